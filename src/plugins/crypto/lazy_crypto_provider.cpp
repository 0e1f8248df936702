#include "plugins/crypto/lazy_crypto_provider.h"

#include <QLibrary>

namespace velmora {

LazyCryptoProvider::LazyCryptoProvider(QString libraryPath)
    : m_libraryPath(std::move(libraryPath))
{
}

const CryptoProvider* LazyCryptoProvider::loaded() const
{
    std::call_once(m_tried, [this] {
        // The library stays loaded for the life of the application.
        QLibrary library(m_libraryPath);
        using Entry = const CryptoProvider* (*)();
        if (auto entry = reinterpret_cast<Entry>(library.resolve("velmora_crypto_provider")))
            m_loaded = entry();
        else
            qWarning("velmora: crypto library unavailable: %s", qPrintable(library.errorString()));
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
