#pragma once

#include <memory>
#include <openssl/evp.h>

namespace velmora::openssl {

// OpenSSL objects owned by a unique_ptr that frees them with the library's own function.
template <typename T, void (*Free)(T*)> struct Deleter {
    void operator()(T* p) const { Free(p); }
};
template <typename T, void (*Free)(T*)> using Handle = std::unique_ptr<T, Deleter<T, Free>>;

using PKey = Handle<EVP_PKEY, EVP_PKEY_free>;

} // namespace velmora::openssl
