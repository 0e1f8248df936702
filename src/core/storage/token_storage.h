#pragma once

#include "core/platform/secure_storage.h"

#include <optional>
#include <QFuture>
#include <QString>
#include <QUrl>

namespace velmora {

class Preferences;

// The session's access and refresh tokens in protected storage, written and deleted together,
// in items tied to the service that issued them (the client's base address): a client started
// against another address neither reads nor deletes them.
//
// A deletion marks the tokens for removal in the preferences first and lifts the mark once both
// are gone, so tokens that a locked keyring kept are known at the next start; storing new tokens
// lifts it too.
class TokenStorage final {
public:
    static constexpr QStringView kAccessTokenKey = u"parlune_access_token";
    static constexpr QStringView kRefreshTokenKey = u"parlune_refresh_token";
    // The addresses whose tokens are marked for removal, separated by spaces.
    static constexpr QStringView kRemovalMarkKey = u"parlune.tokens_pending_removal";

    TokenStorage(SecureStorage& storage, Preferences& preferences, const QUrl& serviceAddress);

    // The owner of the tokens of the service at `serviceAddress`. Only the build's default
    // service owns the tokens that earlier builds stored without an address.
    static SecureItemOwner ownerOf(const QUrl& serviceAddress);
    const SecureItemOwner& owner() const { return m_owner; }

    QFuture<void> saveTokens(const QString& accessToken, const QString& refreshToken);
    QFuture<std::optional<QString>> readAccessToken();
    QFuture<std::optional<QString>> readRefreshToken();
    QFuture<void> clear();
    // Whether a deletion of this service's tokens has not finished yet.
    bool removalPending() const;

private:
    QStringList markedAddresses() const;
    void setMarked(bool marked);

    SecureStorage& m_storage;
    Preferences& m_preferences;
    SecureItemOwner m_owner;
};

} // namespace velmora
