#pragma once

#include <QSslCertificate>
#include <QSslKey>

namespace devservice {

// A self-signed certificate for 127.0.0.1 and localhost with its key, made at start so that the
// stand-in's update server speaks https. Only a client told to trust this very certificate (the
// demo's, the tests') accepts it.
struct LoopbackCertificate {
    QSslCertificate certificate;
    QSslKey key;

    // A new P-256 key and a certificate valid for 30 days; throws std::runtime_error when OpenSSL
    // cannot make them.
    static LoopbackCertificate generate();
};

} // namespace devservice
