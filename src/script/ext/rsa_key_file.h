// Our RSA key files (RSAGenKeyPair and the RSAEncrypt/RSADecrypt
// functions): PKCS #1 keys (RFC 8017, appendix A.1) in DER, Base64 in PEM
// armour (RFC 7468), lines of 64 characters:
//
//   -----BEGIN RSA PUBLIC KEY-----      RSAPublicKey  { n, e }
//   -----BEGIN RSA PRIVATE KEY-----     RSAPrivateKey { 0, n, e, d, p, q, dp, dq, qinv }
//
// Common tools read them (openssl rsa -RSAPublicKey_in ...), and a reader
// can tell a public from a private key file by its first line.
#pragma once

#include <cryptopp/rsa.h>

#include <optional>
#include <string>
#include <string_view>

namespace vx::script {

// The modulus sizes of the script's TKeyBit, in its order. Below 1024 bits
// a key is weak: it is there for old files and for play.
inline constexpr unsigned kKeyBitSizes[] = {128, 256, 512, 768, 1024};

CryptoPP::RSA::PrivateKey generateRsaKey(unsigned bits);

std::string publicKeyFileText(const CryptoPP::RSA::PublicKey& key);
std::string privateKeyFileText(const CryptoPP::RSA::PrivateKey& key);

// nullopt for anything but a well-formed key file of that kind; a private
// key file also gives its public key.
std::optional<CryptoPP::RSA::PublicKey> readPublicKeyFile(std::string_view text);
std::optional<CryptoPP::RSA::PrivateKey> readPrivateKeyFile(std::string_view text);

}  // namespace vx::script
