#pragma once

#include "core/platform/secure_storage.h"

#include <optional>
#include <QFuture>
#include <QString>
#include <QUrl>

namespace velmora {

// The session's access and refresh tokens in protected storage, written and deleted together,
// in items tied to the service that issued them (the client's base address): a client started
// against another address neither reads nor deletes them.
class TokenStorage final {
public:
    static constexpr QStringView kAccessTokenKey = u"parlune_access_token";
    static constexpr QStringView kRefreshTokenKey = u"parlune_refresh_token";

    TokenStorage(SecureStorage& storage, const QUrl& serviceAddress);

    // The owner of the tokens of the service at `serviceAddress`. Only the build's default
    // service owns the tokens that earlier builds stored without an address.
    static SecureItemOwner ownerOf(const QUrl& serviceAddress);
    const SecureItemOwner& owner() const { return m_owner; }

    QFuture<void> saveTokens(const QString& accessToken, const QString& refreshToken);
    QFuture<std::optional<QString>> readAccessToken();
    QFuture<std::optional<QString>> readRefreshToken();
    QFuture<void> clear();

private:
    SecureStorage& m_storage;
    SecureItemOwner m_owner;
};

} // namespace velmora
