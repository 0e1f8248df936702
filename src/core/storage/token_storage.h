#pragma once

#include <optional>
#include <QFuture>
#include <QString>

namespace velmora {

class SecureStorage;

// The session's access and refresh tokens in protected storage, written and deleted together.
class TokenStorage final {
public:
    static constexpr QStringView kAccessTokenKey = u"parlune_access_token";
    static constexpr QStringView kRefreshTokenKey = u"parlune_refresh_token";

    explicit TokenStorage(SecureStorage& storage);

    QFuture<void> saveTokens(const QString& accessToken, const QString& refreshToken);
    QFuture<std::optional<QString>> readAccessToken();
    QFuture<std::optional<QString>> readRefreshToken();
    QFuture<void> clear();

private:
    SecureStorage& m_storage;
};

} // namespace velmora
