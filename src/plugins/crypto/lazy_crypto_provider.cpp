/*
 * Puts off loading the crypto library until it is needed: both operations go through loaded(),
 * which looks up the library's entry point once and keeps the provider it returns. Without a
 * provider, each operation answers with its failure value.
 */
#include "plugins/crypto/lazy_crypto_provider.h"

#include "plugins/module_entry.h"

namespace velmora {

LazyCryptoProvider::LazyCryptoProvider(QString libraryPath)
    : m_libraryPath(std::move(libraryPath))
{
}

const CryptoProvider* LazyCryptoProvider::loaded() const
{
    // Threads that ask at the same time wait here for a single attempt. One that ends without a
    // provider is not repeated, so m_loaded then stays null.
    std::call_once(m_tried, [this] {
        using Entry = const CryptoProvider* (*)();
        if (auto entry =
                moduleEntry<Entry>(m_libraryPath, "velmora_crypto_provider", "crypto library"))
            m_loaded = entry();
    });
    return m_loaded;
}

std::unique_ptr<SessionCipher> LazyCryptoProvider::createSessionCipher() const
{
    const CryptoProvider* provider = loaded();
    return provider ? provider->createSessionCipher() : nullptr;
}

bool LazyCryptoProvider::verifyEd25519(const QByteArray& publicKey, const QByteArray& message,
                                       const QByteArray& signature) const
{
    const CryptoProvider* provider = loaded();
    return provider && provider->verifyEd25519(publicKey, message, signature);
}

} // namespace velmora
