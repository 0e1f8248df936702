#include "core/storage/token_storage.h"

#include "core/async/futures.h"
#include "core/network/api_client.h"

namespace velmora {

TokenStorage::TokenStorage(SecureStorage& storage, const QUrl& serviceAddress)
    : m_storage(storage)
    , m_owner(ownerOf(serviceAddress))
{
}

SecureItemOwner TokenStorage::ownerOf(const QUrl& serviceAddress)
{
    const QUrl address = serviceAddress.adjusted(QUrl::RemoveUserInfo);
    return {address.toString(QUrl::FullyEncoded), address == ApiClient::defaultBaseUrl()};
}

QFuture<void> TokenStorage::saveTokens(const QString& accessToken, const QString& refreshToken)
{
    return whenBoth(m_storage.write(kAccessTokenKey.toString(), accessToken, m_owner),
                    m_storage.write(kRefreshTokenKey.toString(), refreshToken, m_owner));
}

QFuture<std::optional<QString>> TokenStorage::readAccessToken()
{
    return m_storage.read(kAccessTokenKey.toString(), m_owner);
}

QFuture<std::optional<QString>> TokenStorage::readRefreshToken()
{
    return m_storage.read(kRefreshTokenKey.toString(), m_owner);
}

QFuture<void> TokenStorage::clear()
{
    return whenBoth(m_storage.remove(kAccessTokenKey.toString(), m_owner),
                    m_storage.remove(kRefreshTokenKey.toString(), m_owner));
}

} // namespace velmora
