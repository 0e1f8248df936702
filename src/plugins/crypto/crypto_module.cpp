// The loadable crypto library (data/crypto.so): one C entry point handing out the provider.
#include "plugins/crypto/openssl_crypto_provider.h"

extern "C" __attribute__((visibility("default"))) const velmora::CryptoProvider*
velmora_crypto_provider()
{
    static const velmora::OpenSslCryptoProvider provider;
    return &provider;
}
