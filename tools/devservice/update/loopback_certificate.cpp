/*
 * Makes a fresh P-256 key and a certificate signed with that same key, all in memory through
 * OpenSSL, and hands both to Qt as PEM text. generate() fills in the certificate field by field
 * and signs it last, because the signature covers what was set before it. A failed check throws
 * through require(), and the smart pointers below then free the key, certificate, extension or BIO
 * they hold.
 */
#include "update/loopback_certificate.h"

#include <memory>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace devservice {

namespace {

template <typename T, void (*Free)(T*)> struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using PKey = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using Extension = std::unique_ptr<X509_EXTENSION, Deleter<X509_EXTENSION, X509_EXTENSION_free>>;
using Bio = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;

void require(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(what);
}

void addExtension(X509* certificate, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is its own issuer and subject here. The "hash" key identifier is computed
    // from the subject's public key, so the key must be set before this runs.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    const Extension extension(
        X509V3_EXT_conf_nid(nullptr, &context, nid, const_cast<char*>(value)));
    // X509_add_ext stores a copy at the end of the list (-1), so the local extension is still ours
    // to free.
    require(extension && X509_add_ext(certificate, extension.get(), -1) == 1,
            "OpenSSL could not add a certificate extension");
}

template <typename Write> QByteArray pem(Write write)
{
    const Bio bio(BIO_new(BIO_s_mem()));
    require(bio && write(bio.get()) == 1, "OpenSSL could not write PEM");
    // The data pointer leads into the BIO's own buffer, so the bytes are copied out before the BIO
    // is freed on return.
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, qsizetype(length));
}

} // namespace

LoopbackCertificate LoopbackCertificate::generate()
{
    const PKey key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    require(bool(key), "OpenSSL could not generate a P-256 key");
    const Certificate certificate(X509_new());
    require(bool(certificate), "OpenSSL could not make a certificate");
    unsigned char serial[16];
    require(RAND_bytes(serial, sizeof serial) == 1, "OpenSSL could not draw a serial number");
    // The bytes are read as big-endian, so this is the most significant one: 0xC3 becomes 0x43.
    serial[0] &= 0x7F; // a positive number
    BIGNUM* serialNumber = BN_bin2bn(serial, sizeof serial, nullptr);
    require(serialNumber
                && BN_to_ASN1_INTEGER(serialNumber, X509_get_serialNumber(certificate.get())),
            "OpenSSL could not set the serial number");
    BN_free(serialNumber);
    X509_set_version(certificate.get(), X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 30L * 24 * 60 * 60);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Velmora stand-in"), -1, -1,
                               0);
    // The issuer is a copy of the subject, so both name entries must be in place by now.
    X509_set_issuer_name(certificate.get(), name);
    require(X509_set_pubkey(certificate.get(), key.get()) == 1,
            "OpenSSL could not set the certificate's key");
    addExtension(certificate.get(), NID_basic_constraints, "critical,CA:TRUE");
    addExtension(certificate.get(), NID_key_usage, "critical,digitalSignature,keyCertSign");
    addExtension(certificate.get(), NID_ext_key_usage, "serverAuth");
    addExtension(certificate.get(), NID_subject_key_identifier, "hash");
    addExtension(certificate.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    // X509_sign returns the signature's length, not 1, hence the test for more than zero.
    require(X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0,
            "OpenSSL could not sign the certificate");

    const QByteArray certificatePem =
        pem([&](BIO* bio) { return PEM_write_bio_X509(bio, certificate.get()); });
    const QByteArray keyPem = pem([&](BIO* bio) {
        return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    LoopbackCertificate result{QSslCertificate(certificatePem, QSsl::Pem),
                               QSslKey(keyPem, QSsl::Ec, QSsl::Pem, QSsl::PrivateKey)};
    // Qt reports unreadable PEM with a null object instead of an exception.
    require(!result.certificate.isNull() && !result.key.isNull(),
            "Qt could not read the generated certificate");
    return result;
}

} // namespace devservice
