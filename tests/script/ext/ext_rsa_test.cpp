// RSA with our key files through scripts: every key size round-trips, the
// files are PKCS #1 that openssl reads, and bad names, keys and cipher texts
// raise clear errors.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "ext_fixture.h"

namespace vx::script::test {

TEST(ExtRsa, EveryKeySizeRoundTripsFilesStreamsAndStrings) {
  ExtScript s;
  std::string dir = s.folder.string() + "/";
  std::ofstream(dir + "plain.txt") << std::string(1000, 'r');
  std::string out = s.run(
      "var k: TKeyBit; src, enc: String; a, b, c: TStringStream; begin"
      "  for k := ks128bit to ks1024bit do begin"
      "    RSAGenKeyPair(k, '" +
      dir + "pub.pem', '" + dir +
      "priv.pem');"
      "    src := 'テキスト' + IntToStr(Ord(k));"
      "    RSAEncryptString(k, '" +
      dir +
      "pub.pem', src, enc);"
      "    RSADecryptString(k, '" +
      dir +
      "priv.pem', enc, src); Writeln(src);"
      "    a := TStringStream.Create(StringOfChar('s', 200)); b := TStringStream.Create(''); c := "
      "TStringStream.Create('');"
      "    RSAEncryptStream(k, '" +
      dir +
      "pub.pem', a, b); b.Position := 0;"
      "    RSADecryptStream(k, '" +
      dir +
      "priv.pem', b, c); if c.DataString = a.DataString then Writeln('stream');"
      "  end;"
      "  RSAEncryptFile(ks1024bit, '" +
      dir + "pub.pem', '" + dir + "plain.txt', '" + dir +
      "enc.bin');"
      "  RSADecryptFile(ks1024bit, '" +
      dir + "priv.pem', '" + dir + "enc.bin', '" + dir +
      "back.txt');"
      "end.");
  EXPECT_EQ(out,
            "テキスト0\nstream\nテキスト1\nstream\nテキスト2\nstream\nテキスト3\nstream\nテキスト4"
            "\nstream\n");
  std::ifstream back(dir + "back.txt");
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(back)), {}), std::string(1000, 'r'));
  if (std::system("command -v openssl >/dev/null") == 0) {
    EXPECT_EQ(
        std::system(("openssl rsa -in " + dir + "priv.pem -check -noout >/dev/null 2>&1").c_str()),
        0);
    EXPECT_EQ(
        std::system(
            ("openssl rsa -RSAPublicKey_in -in " + dir + "pub.pem -noout >/dev/null 2>&1").c_str()),
        0);
  }
}

TEST(ExtRsa, BadNamesKeysAndCipherTextsRaiseClearErrors) {
  ExtScript s;
  std::string dir = s.folder.string() + "/";
  const std::string gen = "RSAGenKeyPair(ks512bit, '" + dir + "pub.pem', '" + dir + "priv.pem');";
  std::ofstream(dir + "truncated.pem")
      << "-----BEGIN RSA PRIVATE KEY-----\nMIIBOgIBAAJBAK\n-----END RSA PRIVATE KEY-----\n";
  struct Case {
    std::string statements, error;
  } cases[] = {
      {"RSAGenKeyPair(ks512bit, ' ', 'x');", "ファイル名が不正です。"},
      {"RSAEncryptFile(ks512bit, 'k', '', 'd');", "ファイル名が不正です。"},
      {"RSADecryptFile(ks512bit, 'k', 's', '  ');", "ファイル名が不正です。"},
      {"RSAEncryptStream(ks512bit, '', a, a);", "パラメータが不正です。"},
      {"RSADecryptStream(ks512bit, 'k', nil, a);", "パラメータが不正です。"},
      {"t := ''; RSAEncryptString(ks512bit, 'k', t, u);", "パラメータが不正です。"},
      {gen + "RSADecryptString(ks512bit, '" + dir + "pub.pem', t, u);",
       "秘密鍵ファイルが不正です: " + dir + "pub.pem"},
      {gen + "RSAEncryptString(ks1024bit, '" + dir + "pub.pem', t, u);",
       "鍵ファイルの鍵長が KeySize と違います: " + dir + "pub.pem"},
      {"RSADecryptString(ks512bit, '" + dir + "truncated.pem', t, u);",
       "秘密鍵ファイルが不正です: " + dir + "truncated.pem"},
      {"RSAEncryptString(ks512bit, '" + dir + "none.pem', t, u);",
       "鍵ファイルを読めません: " + dir + "none.pem"},
      {gen + "t := 'AAAA'; RSADecryptString(ks512bit, '" + dir + "priv.pem', t, u);",
       "暗号文の長さが鍵に合いません。"},
      {gen + "t := StringOfChar('A', 88); RSADecryptString(ks512bit, '" + dir + "priv.pem', t, u);",
       "暗号文を復号できません。鍵が違うか、暗号文が壊れています。"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(
        s.run(
            "var a: TStringStream; t, u: String; begin a := TStringStream.Create('x'); t := 'x'; " +
            c.statements + " end."),
        "error: " + c.error)
        << c.statements;
}

}  // namespace vx::script::test
