/*
 * Gathers the OpenSSL functions that the crypto code calls into one struct, reached through
 * Crypto(). A function needs its entry here before it can be called that way, while types and
 * constants come from the OpenSSL headers.
 */
#pragma once

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/base/LazyLibrary.h"

struct CryptoLibrary {
  /* EVP_MD_get_size and EVP_MD_get0_name bear these names only from OpenSSL 3 on. */
  static constexpr const char* kFile = "libcrypto.so.3";
  LAZY_FUNCTION(EVP_CIPHER_CTX_ctrl);
  LAZY_FUNCTION(EVP_CIPHER_CTX_free);
  LAZY_FUNCTION(EVP_CIPHER_CTX_new);
  LAZY_FUNCTION(EVP_CipherFinal_ex);
  LAZY_FUNCTION(EVP_CipherInit);
  LAZY_FUNCTION(EVP_CipherUpdate);
  LAZY_FUNCTION(EVP_DecodeBlock);
  LAZY_FUNCTION(EVP_Digest);
  LAZY_FUNCTION(EVP_EncodeBlock);
  LAZY_FUNCTION(EVP_MD_get0_name);
  LAZY_FUNCTION(EVP_MD_get_size);
  LAZY_FUNCTION(EVP_get_cipherbyname);
  LAZY_FUNCTION(EVP_md5);
  LAZY_FUNCTION(EVP_sha256);
  LAZY_FUNCTION(OPENSSL_hexstr2buf_ex);
  LAZY_FUNCTION(RAND_bytes);
};

inline const CryptoLibrary& Crypto() { return Loaded<CryptoLibrary>(); }
