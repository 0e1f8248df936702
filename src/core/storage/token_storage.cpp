#include "core/storage/token_storage.h"

#include "core/async/futures.h"
#include "core/platform/secure_storage.h"

namespace velmora {

TokenStorage::TokenStorage(SecureStorage& storage)
    : m_storage(storage)
{
}

QFuture<void> TokenStorage::saveTokens(const QString& accessToken, const QString& refreshToken)
{
    return whenBoth(m_storage.write(kAccessTokenKey.toString(), accessToken),
                    m_storage.write(kRefreshTokenKey.toString(), refreshToken));
}

QFuture<std::optional<QString>> TokenStorage::readAccessToken()
{
    return m_storage.read(kAccessTokenKey.toString());
}

QFuture<std::optional<QString>> TokenStorage::readRefreshToken()
{
    return m_storage.read(kRefreshTokenKey.toString());
}

QFuture<void> TokenStorage::clear()
{
    return whenBoth(m_storage.remove(kAccessTokenKey.toString()),
                    m_storage.remove(kRefreshTokenKey.toString()));
}

} // namespace velmora
