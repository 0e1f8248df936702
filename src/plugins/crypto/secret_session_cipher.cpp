/*
 * Performs one side of a Diffie-Hellman exchange and encrypts secrets under the key it yields.
 * create() generates a key pair, publicKey() exports its public half, and agree() combines the
 * pair with the peer's key and stores the derived AES key. Until agree() has succeeded, seal() and
 * open() return nullopt. OpenSSL objects live in owning handles, so the early returns release
 * them.
 */
#include "plugins/crypto/secret_session_cipher.h"

#include "plugins/crypto/openssl_handles.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/dh.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/param_build.h>
#include <openssl/rand.h>
#include <QScopeGuard>

namespace velmora {

namespace {

// This length also marks a usable key: m_aesKey is either empty or exactly 16 bytes long, and
// seal() and open() test for that.
constexpr int kAesKeyBytes = 16;
constexpr int kAesBlockBytes = 16;

using Bignum = openssl::Handle<BIGNUM, BN_free>;
using openssl::PKey;
using PKeyContext = openssl::Handle<EVP_PKEY_CTX, EVP_PKEY_CTX_free>;
using ParamBuilder = openssl::Handle<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free>;
using Params = openssl::Handle<OSSL_PARAM, OSSL_PARAM_free>;
using CipherContext = openssl::Handle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free>;
using Kdf = openssl::Handle<EVP_KDF, EVP_KDF_free>;
using KdfContext = openssl::Handle<EVP_KDF_CTX, EVP_KDF_CTX_free>;

// A DH key of the IETF 1024-bit group (RFC 2409, generator 2): the domain parameters alone, or
// with a public key when `publicKey` is given.
PKey groupKey(const BIGNUM* publicKey)
{
    const Bignum prime(BN_get_rfc2409_prime_1024(nullptr));
    const Bignum generator(BN_new());
    const ParamBuilder builder(OSSL_PARAM_BLD_new());
    if (!prime || !generator || !builder || !BN_set_word(generator.get(), 2)
        || !OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_FFC_P, prime.get())
        || !OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_FFC_G, generator.get())
        || (publicKey
            && !OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_PUB_KEY, publicKey)))
        return nullptr;
    // The builder refers to the numbers pushed into it until this call copies them, so prime,
    // generator and `publicKey` must still be alive here.
    const Params params(OSSL_PARAM_BLD_to_param(builder.get()));
    const PKeyContext context(EVP_PKEY_CTX_new_from_name(nullptr, "DH", nullptr));
    // The selection passed below has to match the parameters: the group alone is enough to
    // generate a key from, while a peer's key needs its public value imported too.
    EVP_PKEY* key = nullptr;
    if (!params || !context || EVP_PKEY_fromdata_init(context.get()) <= 0
        || EVP_PKEY_fromdata(context.get(), &key,
                             publicKey ? EVP_PKEY_PUBLIC_KEY : EVP_PKEY_KEY_PARAMETERS,
                             params.get())
               <= 0)
        return nullptr;
    return PKey(key);
}

// Derives `length` bytes from `input`, or returns an empty array on failure, so a caller can tell
// success by the size.
QByteArray hkdfSha256(const QByteArray& input, int length)
{
    const Kdf kdf(EVP_KDF_fetch(nullptr, "HKDF", nullptr));
    if (!kdf)
        return {};
    const KdfContext context(EVP_KDF_CTX_new(kdf.get()));
    // A writable array because the parameter constructor takes a non-const pointer. The size 0
    // given with it makes OpenSSL measure the string itself.
    char digest[] = "SHA256";
    // No salt and no info: HKDF then keys its extract step with zeros, as the service does.
    const OSSL_PARAM params[] = {
        OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_KEY, const_cast<char*>(input.constData()),
                                          size_t(input.size())),
        OSSL_PARAM_construct_end(),
    };
    QByteArray output(length, Qt::Uninitialized);
    if (!context
        || EVP_KDF_derive(context.get(), reinterpret_cast<unsigned char*>(output.data()),
                          size_t(output.size()), params)
               <= 0) {
        SecretSessionCipher::wipe(output);
        return {};
    }
    return output;
}

} // namespace

// Keeps the OpenSSL types out of the header. The destructor and the move members are defined after
// this struct because unique_ptr needs the complete type to delete it.
struct SecretSessionCipher::KeyPair {
    PKey own;
};

SecretSessionCipher::SecretSessionCipher(std::unique_ptr<KeyPair> keys)
    : m_keys(std::move(keys))
{
}

SecretSessionCipher::~SecretSessionCipher()
{
    wipe(m_aesKey);
}

// The source is left without a key pair and with an empty AES key, so its publicKey() returns an
// empty array and its agree(), seal() and open() fail.
SecretSessionCipher::SecretSessionCipher(SecretSessionCipher&&) noexcept = default;

SecretSessionCipher& SecretSessionCipher::operator=(SecretSessionCipher&& other) noexcept
{
    // The old key is overwritten first, while this object still holds its buffer; the move then
    // lets go of it.
    wipe(m_aesKey);
    m_keys = std::move(other.m_keys);
    m_aesKey = std::move(other.m_aesKey);
    return *this;
}

std::optional<SecretSessionCipher> SecretSessionCipher::create()
{
    // Key generation takes its group from a key object, here one that holds only the domain
    // parameters.
    const PKey domain = groupKey(nullptr);
    if (!domain)
        return std::nullopt;
    const PKeyContext context(EVP_PKEY_CTX_new_from_pkey(nullptr, domain.get(), nullptr));
    EVP_PKEY* key = nullptr;
    if (!context || EVP_PKEY_keygen_init(context.get()) <= 0
        || EVP_PKEY_generate(context.get(), &key) <= 0)
        return std::nullopt;
    return SecretSessionCipher(std::make_unique<KeyPair>(KeyPair{PKey(key)}));
}

QByteArray SecretSessionCipher::publicKey() const
{
    // Starting from null makes OpenSSL allocate the number, which the handle below then owns.
    BIGNUM* raw = nullptr;
    if (!m_keys || EVP_PKEY_get_bn_param(m_keys->own.get(), OSSL_PKEY_PARAM_PUB_KEY, &raw) <= 0)
        return {};
    const Bignum value(raw);
    // Leading zero bytes are not written: a public value whose top byte is zero comes out as 127
    // bytes instead of the prime's 128.
    QByteArray bytes(BN_num_bytes(value.get()), Qt::Uninitialized);
    BN_bn2bin(value.get(), reinterpret_cast<unsigned char*>(bytes.data()));
    return bytes;
}

bool SecretSessionCipher::agree(const QByteArray& peerPublicKey)
{
    const Bignum peerValue(
        BN_bin2bn(reinterpret_cast<const unsigned char*>(peerPublicKey.constData()),
                  int(peerPublicKey.size()), nullptr));
    const PKey peer = peerValue ? groupKey(peerValue.get()) : nullptr;
    if (!m_keys || !peer)
        return false;
    const PKeyContext context(EVP_PKEY_CTX_new_from_pkey(nullptr, m_keys->own.get(), nullptr));
    // The shared secret keeps the prime's full length (leading zeros included) before the key
    // derivation, as the service computes it.
    size_t length = 0;
    // The order is fixed: init, padding, peer, then derive. Setting the peer also validates its
    // key, so an unacceptable one ends here. The derive call with a null buffer only reports the
    // size needed, 128 bytes for this 1024-bit prime.
    if (!context || EVP_PKEY_derive_init(context.get()) <= 0
        || EVP_PKEY_CTX_set_dh_pad(context.get(), 1) <= 0
        || EVP_PKEY_derive_set_peer(context.get(), peer.get()) <= 0
        || EVP_PKEY_derive(context.get(), nullptr, &length) <= 0)
        return false;
    QByteArray shared(qsizetype(length), Qt::Uninitialized);
    // Runs on each return below, including the one after a failed derivation.
    const auto wipeShared = qScopeGuard([&shared] { wipe(shared); });
    if (EVP_PKEY_derive(context.get(), reinterpret_cast<unsigned char*>(shared.data()), &length)
        <= 0)
        return false;
    // A view of what was written, so that the whole buffer stays ours to wipe.
    const QByteArray written = QByteArray::fromRawData(shared.constData(), qsizetype(length));
    // The previous key is gone before the new one is derived, so a failed derivation leaves
    // m_aesKey empty and the cipher unusable. A failure further up leaves an earlier key in place.
    wipe(m_aesKey);
    m_aesKey = hkdfSha256(written, kAesKeyBytes);
    return m_aesKey.size() == kAesKeyBytes;
}

std::optional<SecretSessionCipher::Sealed> SecretSessionCipher::seal(const QByteArray& plain) const
{
    if (m_aesKey.size() != kAesKeyBytes)
        return std::nullopt;
    // Padding adds 1 to 16 bytes, so one extra block is enough room: 20 bytes of plaintext get a
    // 36-byte buffer and encrypt to 32, and 16 bytes also encrypt to 32.
    Sealed sealed{QByteArray(kAesBlockBytes, Qt::Uninitialized),
                  QByteArray(plain.size() + kAesBlockBytes, Qt::Uninitialized)};
    auto* iv = reinterpret_cast<unsigned char*>(sealed.iv.data());
    auto* out = reinterpret_cast<unsigned char*>(sealed.ciphertext.data());
    const CipherContext context(EVP_CIPHER_CTX_new());
    int written = 0;
    int last = 0;
    // Each message gets a fresh random IV. The chain depends on its order: the IV is filled before
    // the init call reads it, and the update call sets `written` before the final call uses it as
    // an offset.
    if (RAND_bytes(iv, kAesBlockBytes) != 1 || !context
        || EVP_EncryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr,
                              reinterpret_cast<const unsigned char*>(m_aesKey.constData()), iv)
               != 1
        || EVP_EncryptUpdate(context.get(), out, &written,
                             reinterpret_cast<const unsigned char*>(plain.constData()),
                             int(plain.size()))
               != 1
        || EVP_EncryptFinal_ex(context.get(), out + written, &last) != 1)
        return std::nullopt;
    // For 20 bytes of plaintext both calls write 16 bytes, so the 36-byte buffer is cut to 32.
    sealed.ciphertext.truncate(written + last);
    return sealed;
}

std::optional<QByteArray> SecretSessionCipher::open(const QByteArray& iv,
                                                    const QByteArray& ciphertext) const
{
    // An empty ciphertext passes the block test, since 0 is a multiple of 16, but then fails in
    // the final call, which needs a padded block.
    if (m_aesKey.size() != kAesKeyBytes || iv.size() != kAesBlockBytes
        || ciphertext.size() % kAesBlockBytes != 0)
        return std::nullopt;
    // OpenSSL asks for room for one block more than the input when decrypting.
    QByteArray plain(ciphertext.size() + kAesBlockBytes, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    const CipherContext context(EVP_CIPHER_CTX_new());
    int written = 0;
    int last = 0;
    if (!context
        || EVP_DecryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr,
                              reinterpret_cast<const unsigned char*>(m_aesKey.constData()),
                              reinterpret_cast<const unsigned char*>(iv.constData()))
               != 1
        || EVP_DecryptUpdate(context.get(), out, &written,
                             reinterpret_cast<const unsigned char*>(ciphertext.constData()),
                             int(ciphertext.size()))
               != 1
        || EVP_DecryptFinal_ex(context.get(), out + written, &last) != 1) {
        // What a wrong key or broken padding left behind may still be most of the secret.
        wipe(plain);
        return std::nullopt;
    }
    // The update call holds back the last block until the final call has checked and removed its
    // padding. A 32-byte ciphertext of a 20-byte secret gives 16 bytes and then 4, so 20 remain.
    plain.truncate(written + last);
    return plain;
}

} // namespace velmora
