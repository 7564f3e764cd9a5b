// RSA over a whole stream, block by block, with PKCS #1 v1.5 padding: each
// piece of k - 11 plain bytes (k = the modulus size in bytes) becomes one
// k-byte cipher block. CryptoAPI writes every cipher block with its bytes
// reversed (least significant first); our key files' functions keep the
// usual big-endian order.
#pragma once

#include <cryptopp/rsa.h>

#include <functional>
#include <stdexcept>

#include "script/ext/byte_stream.h"

namespace vx::script {

enum class BlockOrder { BigEndian, Reversed };

struct RsaError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Bytes of plain text per block: k - 11, 0 when the key is too small.
size_t rsaPlainBlockBytes(const CryptoPP::RSA::PublicKey& key);

void rsaEncryptBlocks(const CryptoPP::RSA::PublicKey& key, ByteStream& in, ByteStream& out,
                      BlockOrder order);

// `proceed` is asked before blocks 100, 200, ... (counted from 1); when it
// answers false the decryption stops and the function returns false.
// Throws RsaError for a cipher text that is not whole blocks of this key or
// does not decrypt.
bool rsaDecryptBlocks(const CryptoPP::RSA::PrivateKey& key, ByteStream& in, ByteStream& out,
                      BlockOrder order, const std::function<bool()>& proceed = {});

}  // namespace vx::script
