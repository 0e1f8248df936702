/*
 * Keeps a token pair in secure storage under one owner, derived from the service address at
 * construction. Saving and clearing issue both storage operations and lift the removal mark in a
 * continuation; clearing also sets it beforehand. The mark is one preference list shared between
 * addresses, so an instance edits only its own entry.
 */
#include "core/storage/token_storage.h"

#include "core/async/futures.h"
#include "core/network/api_client.h"
#include "core/platform/preferences.h"

#include <QStringList>

namespace velmora {

TokenStorage::TokenStorage(SecureStorage& storage, Preferences& preferences,
                           const QUrl& serviceAddress)
    : m_storage(storage)
    , m_preferences(preferences)
    , m_owner(ownerOf(serviceAddress))
{
}

SecureItemOwner TokenStorage::ownerOf(const QUrl& serviceAddress)
{
    // User info is dropped, so an address with or without a login gives the same owner.
    const QUrl address = serviceAddress.adjusted(QUrl::RemoveUserInfo);
    // Full encoding writes a space as %20, which keeps an address a single entry in the
    // space-separated mark list.
    return {address.toString(QUrl::FullyEncoded), address == ApiClient::defaultBaseUrl()};
}

QFuture<void> TokenStorage::saveTokens(const QString& accessToken, const QString& refreshToken)
{
    // The new pair replaced the one that was to go.
    return whenBoth(m_storage.write(kAccessTokenKey.toString(), accessToken, m_owner),
                    m_storage.write(kRefreshTokenKey.toString(), refreshToken, m_owner))
        .then([this] { setMarked(false); });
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
    setMarked(true);
    return whenBoth(m_storage.remove(kAccessTokenKey.toString(), m_owner),
                    m_storage.remove(kRefreshTokenKey.toString(), m_owner))
        .then([this] { setMarked(false); });
}

bool TokenStorage::removalPending() const
{
    return markedAddresses().contains(m_owner.address);
}

QStringList TokenStorage::markedAddresses() const
{
    return m_preferences.value(kRemovalMarkKey.toString())
        .value_or(QString())
        .split(u' ', Qt::SkipEmptyParts);
}

void TokenStorage::setMarked(bool marked)
{
    QStringList addresses = markedAddresses();
    // Nothing is written when the list already agrees, as when tokens are saved with no mark set.
    if (addresses.contains(m_owner.address) == marked)
        return;
    if (marked)
        addresses.append(m_owner.address);
    else
        addresses.removeAll(m_owner.address);
    // Lifting A from "A B" stores "B"; lifting the last address deletes the key.
    if (addresses.isEmpty())
        m_preferences.remove(kRemovalMarkKey.toString());
    else
        m_preferences.setValue(kRemovalMarkKey.toString(), addresses.join(u' '));
}

} // namespace velmora
