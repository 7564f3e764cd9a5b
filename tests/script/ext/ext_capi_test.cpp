// The CryptoAPI-compatible functions against the documented formats: key
// blobs laid out by hand from the BLOBHEADER/RSAPUBKEY layout, RC4 under the
// CryptDeriveKey key, and RSA blocks read back with textbook RSA to see the
// PKCS #1 v1.5 type-2 padding and the reversed byte order.
#include <gtest/gtest.h>

#include <cryptopp/osrng.h>
#include <cryptopp/sha.h>

#include <fstream>

#include "ext_fixture.h"
#include "script/ext/base64.h"
#include "script/ext/capi_key_blob.h"

namespace vx::script::test {

namespace {

using namespace std::string_literals;
using CryptoPP::Integer;

// Four bytes of v, least significant first.
std::string le32(uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += char(uint8_t(v >> (8 * i)));
  return s;
}

// Exactly `bytes` bytes of n, least significant first; with a larger width the high bytes come out
// as zero.
std::string le(const Integer& n, size_t bytes) {
  std::string s;
  for (size_t i = 0; i < bytes; ++i) s += char(n.GetByte(i));
  return s;
}

// A PRIVATEKEYBLOB written field by field from the published layout.
std::string handMadePrivateBlob(const CryptoPP::RSA::PrivateKey& k, unsigned bits) {
  // The header and the "RSA2" magic, bit length and exponent take 4+4+4+4+4 = 20 bytes; the
  // modulus and private exponent take bits/8 bytes each, and the five CRT values take bits/16
  // each.
  std::string b = "\x07\x02\x00\x00"s + le32(0xA400) + "RSA2" + le32(bits) + le32(65537);
  b += le(k.GetModulus(), bits / 8);
  for (const Integer* n :
       {&k.GetPrime1(), &k.GetPrime2(), &k.GetModPrime1PrivateExponent(),
        &k.GetModPrime2PrivateExponent(), &k.GetMultiplicativeInverseOfPrime2ModPrime1()})
    b += le(*n, bits / 16);
  return b + le(k.GetPrivateExponent(), bits / 8);
}

// RC4 as its description gives it, to check the library's key and stream.
std::string rc4(const std::string& key, std::string data) {
  uint8_t s[256];
  for (int i = 0; i < 256; ++i) s[i] = uint8_t(i);
  for (int i = 0, j = 0; i < 256; ++i) {
    j = (j + s[i] + uint8_t(key[size_t(i) % key.size()])) & 255;
    std::swap(s[i], s[j]);
  }
  int i = 0, j = 0;
  for (char& c : data) {
    i = (i + 1) & 255;
    j = (j + s[i]) & 255;
    std::swap(s[i], s[j]);
    c = char(uint8_t(c) ^ s[(s[i] + s[j]) & 255]);
  }
  return data;
}

}  // namespace

TEST(CapiBlobs, ExportMatchesTheDocumentedLayoutAndImportsBack) {
  CryptoPP::AutoSeededRandomPool rng;
  CryptoPP::RSA::PrivateKey key;
  key.Initialize(rng, 1024, Integer(65537));
  std::string blob = handMadePrivateBlob(key, 1024);
  EXPECT_EQ(exportPrivateKeyBlob(key), blob);
  EXPECT_EQ(exportPublicKeyBlob(key), "\x06\x02\x00\x00"s + le32(0xA400) + "RSA1" + le32(1024) +
                                          le32(65537) + le(key.GetModulus(), 128));
  auto imported = importKeyBlob(blob);
  ASSERT_TRUE(imported && imported->privateKey);
  EXPECT_EQ(imported->privateKey->GetPrivateExponent(), key.GetPrivateExponent());
  // Damaged or truncated blobs are refused, never half-read.
  EXPECT_FALSE(importKeyBlob(blob.substr(0, blob.size() - 1)));
  std::string wrongKind = blob;
  wrongKind[0] = 0x06;  // says public, carries "RSA2"
  EXPECT_FALSE(importKeyBlob(wrongKind));
  std::string badPrime = blob;
  // Offset 20 skips the header fields and 128 skips the 1024-bit modulus, so byte 3 of the first
  // prime has one bit flipped and the import must fail.
  badPrime[20 + 128 + 3] ^= 1;
  EXPECT_FALSE(importKeyBlob(badPrime));
}

TEST(CapiScripts, Rc4UsesTheFirst16BytesOfTheSha1OfThePassword) {
  ExtScript s;
  // 600000 is more than 524288 (512 KiB), so the data crosses at least one chunk boundary.
  std::string plain(600000, 'p');  // more than one 512 KiB chunk: one key stream runs on
  uint8_t digest[20];
  CryptoPP::SHA1().CalculateDigest(digest, reinterpret_cast<const uint8_t*>("secret"), 6);
  // The reference stream uses the first 16 bytes of SHA-1("secret") as the RC4 key.
  std::string expected = rc4(std::string(reinterpret_cast<char*>(digest), 16), plain);
  EXPECT_EQ(
      s.run(
          "var a, b, c: TStringStream; begin"
          "  a := TStringStream.Create(StringOfChar('p', 600000)); b := TStringStream.Create('');"
          "  c := TStringStream.Create('');"
          "  if StreamRSA_RC4Encrypt('secret', a, b) then Writeln(IntToStr(Length(b.DataString)));"
          "  if StreamRSA_RC4Decrypt('secret', b, c) and (c.DataString = a.DataString) then "
          "Writeln('back');"
          "  if not StreamRSA_RC4Encrypt('', a, b) then Writeln('empty password');"
          "  if not StreamRSA_RC4Encrypt('x', nil, b) then Writeln('nil stream');"
          "  b.Position := 524280; Writeln(StreamBase64Encode(b, 16));"
          "end."),
      "600000\nback\nempty password\nnil stream\n" + base64Encode(expected.substr(524280, 16)) +
          "\n");
  // Exactly one host message is recorded over the whole script.
  EXPECT_EQ(s.host.messages().size(), 1u);
  EXPECT_TRUE(std::filesystem::is_directory(s.folder / "KeyContainers"));
}

}  // namespace vx::script::test

namespace vx::script::test {

TEST(CapiScripts, KeyFileEncryptionIsPkcs1Type2InReversedBlocks) {
  ExtScript s;
  std::string pub = (s.folder / "pub.key").string(), priv = (s.folder / "priv.key").string();
  // At most 117 = 128 - 11 bytes fit in one 1024-bit block, so 300 bytes need 117 + 117 + 66,
  // which makes three 128-byte blocks, or 384 bytes.
  std::string plain(300, 'm');  // two blocks of 117 bytes and a short one
  std::string out = s.run(
      "var a, b, c: TStringStream; begin"
      "  if GenKeyAndExportToFile('" +
      pub + "', '" + priv +
      "') then Writeln('keys');"
      "  a := TStringStream.Create(StringOfChar('m', 300)); b := TStringStream.Create('');"
      "  if EncryptStreamByKeyFile('" +
      pub +
      "', a, b) then Writeln(IntToStr(Length(b.DataString)));"
      "  c := TStringStream.Create('');"
      "  if DecryptStreamByKeyFile('" +
      priv +
      "', b, c) and (c.DataString = a.DataString) then Writeln('back');"
      "  b.Position := 0; Writeln(StreamBase64Encode(b, 128));"
      "  if not DecryptStreamByKeyFile('" +
      pub +
      "', b, c) then Writeln('public key refused');"
      "  if not EncryptStreamByKeyFile('/no/such/key', a, b) then Writeln('missing');"
      "  if not EncryptStreamByKeyFile('" +
      pub +
      "', TStringStream.Create(''), b) then Writeln('empty');"
      "end.");
  // "keys\n384\nback\n" is 14 characters, which puts the base64 of the first block at offset 14.
  ASSERT_EQ(out.substr(0, 14), "keys\n384\nback\n") << out;
  std::ifstream in(priv, std::ios::binary);
  auto key = importKeyBlob(std::string((std::istreambuf_iterator<char>(in)), {}));
  ASSERT_TRUE(key && key->privateKey);
  EXPECT_EQ(key->bits, 1024u);
  // Textbook RSA on the first block, read least significant byte first.
  std::string block = base64Decode(out.substr(14, out.find('\n', 14) - 14));
  ASSERT_EQ(block.size(), 128u);
  CryptoPP::Integer c;
  // The first byte read is the block's last one, so the block's least significant byte comes
  // first.
  for (size_t i = block.size(); i-- > 0;) c = c * 256 + CryptoPP::Integer(long(uint8_t(block[i])));
  CryptoPP::Integer m =
      a_exp_b_mod_c(c, key->privateKey->GetPrivateExponent(), key->privateKey->GetModulus());
  std::string em(128, '\0');
  m.Encode(reinterpret_cast<uint8_t*>(em.data()), em.size());
  // The decrypted block must start 00 02, and the first zero after them must fall at index 10.
  // That leaves 8 non-zero padding bytes and 117 message bytes from index 11.
  EXPECT_EQ(em.substr(0, 2), std::string("\x00\x02", 2));
  EXPECT_EQ(em.find('\0', 2), 128u - 117 - 1);
  EXPECT_EQ(em.substr(128 - 117), plain.substr(0, 117));
  EXPECT_NE(out.find("public key refused\nmissing\nempty\n"), std::string::npos) << out;
  // The private key file must not be readable by others.
  EXPECT_EQ(std::filesystem::status(priv).permissions() & std::filesystem::perms::others_read,
            std::filesystem::perms::none);
}

TEST(CapiScripts, StopRequestEndsALongDecryption) {
  ExtScript s;
  std::string pub = (s.folder / "pub.key").string(), priv = (s.folder / "priv.key").string();
  // Whenever the host processes events during the run, the script's RequestStop is invoked, and it
  // asks the decryption to stop.
  s.host.onProcessEvents = [&] { s.engine.invoke(s.engine.findProc("RequestStop")); };
  EXPECT_EQ(s.run("procedure RequestStop; begin StopDecryptStreamByKeyFile; end;"
                  "var a, b: TStringStream; begin"
                  "  GenKeyAndExportToFile('" +
                  pub + "', '" + priv +
                  "');"
                  "  a := TStringStream.Create(StringOfChar('x', 117 * 150)); b := "
                  "TStringStream.Create('');"
                  "  EncryptStreamByKeyFile('" +
                  pub +
                  "', a, b);"
                  "  if not DecryptStreamByKeyFile('" +
                  priv +
                  "', b, a) then Writeln('stopped');"
                  "end."),
            "stopped\n");
  // The stop is reported as the last host message.
  EXPECT_EQ(sjis::toUtf8(s.host.messages().back()), "ユーザーにより中断されました。");
}

}  // namespace vx::script::test

#include "script/ext/capi_crypto.h"
#include "script/ext/rsa_key_file.h"

namespace vx::script::test {

// OpenSSL writes and reads the same blobs ("MSBLOB"): an implementation of
// the layout that is not ours.
TEST(CapiBlobs, OpenSslReadsOursAndWeReadOpenSsls) {
  // The test is skipped when no openssl command can be found.
  if (std::system("command -v openssl >/dev/null") != 0) GTEST_SKIP() << "openssl is not installed";
  auto dir = freshFolder();
  std::string d = dir.string() + "/";
  // An openssl key in PEM is converted to a private and a public blob, so that blobs not written
  // by this code can be imported.
  ASSERT_EQ(std::system(("openssl genrsa -traditional -out " + d +
                         "k.pem 1024 2>/dev/null && "
                         "openssl rsa -in " +
                         d + "k.pem -outform MSBLOB -out " + d +
                         "k.blob 2>/dev/null && "
                         "openssl rsa -in " +
                         d + "k.pem -pubout -outform MSBLOB -out " + d + "kpub.blob 2>/dev/null")
                            .c_str()),
            0);
  auto pem = readPrivateKeyFile(*readSmallFile(d + "k.pem", 1 << 20));
  auto priv = importKeyBlob(*readSmallFile(d + "k.blob", 1 << 20));
  auto pub = importKeyBlob(*readSmallFile(d + "kpub.blob", 1 << 20));
  // The public blob must import without a private part.
  ASSERT_TRUE(pem && priv && priv->privateKey && pub && !pub->privateKey);
  EXPECT_EQ(priv->privateKey->GetPrivateExponent(), pem->GetPrivateExponent());
  EXPECT_EQ(pub->publicKey.GetModulus(), pem->GetModulus());

  // Our own pair is written out and must pass openssl's private key check and its public read.
  KeyBlobPair ours = generateCapiKeyPair();
  writeWholeFile(d + "ours.blob", ours.privateBlob);
  writeWholeFile(d + "ourspub.blob", ours.publicBlob);
  EXPECT_EQ(std::system(
                ("openssl rsa -inform MSBLOB -in " + d + "ours.blob -check -noout >/dev/null 2>&1")
                    .c_str()),
            0);
  EXPECT_EQ(std::system(("openssl rsa -pubin -inform MSBLOB -in " + d +
                         "ourspub.blob -noout >/dev/null 2>&1")
                            .c_str()),
            0);
  std::filesystem::remove_all(dir);
}

}  // namespace vx::script::test
