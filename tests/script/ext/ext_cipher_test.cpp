// Hashes and ciphers by name through scripts: digests, the lists, round
// trips in our cipher-text format, and its refusal of wrong passwords and
// damaged texts.
#include <gtest/gtest.h>

#include <fstream>

#include "ext_fixture.h"
#include "script/ext/hash_catalog.h"

namespace vx::script::test {

TEST(ExtHashes, DigestsMatchPublishedVectors) {
  ExtScript s;
  EXPECT_EQ(s.run("var h, b: String; begin"
                  "  CalcHashString('THash_SHA1', 'abc', h, b); Writeln(h); Writeln(b);"
                  "  CalcHashString('thash_md5', 'abc', h, b); Writeln(h);"
                  "  CalcHashStream('THash_SHA256', TStringStream.Create('abc'), h, b); Writeln(h);"
                  "end."),
            "A9993E364706816ABA3E25717850C26C9CD0D89D\nqZk+NkcGgWq6PiVxeFDCbJzQ2J0=\n"
            "900150983CD24FB0D6963F7D28E17F72\n"
            "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD\n");
}

TEST(ExtHashes, ParameterChecksRaiseTheDesignedMessage) {
  // clang-format off
  const char* calls[] = {
      "CalcHashString('THash_SHA1', '   ', h, b);",
      "CalcHashString('  ', 'abc', h, b);",
      "CalcHashStream('THash_SHA1', nil, h, b);",
      "CalcHashStream('THash_SHA1', TStringStream.Create(''), h, b);",
      "CalcHashFile('THash_SHA1', '', h, b);",
      "h := EncryptString('TCipher_Blowfish', ' ', 'x');",
      "EncryptStream('TCipher_Blowfish', 'pw', nil, TStringStream.Create(''));",
      "EncryptStream('TCipher_Blowfish', 'pw', TStringStream.Create('x'), nil);",
      "EncryptFile('TCipher_Blowfish', 'pw', 'a', '');",
  };
  // clang-format on
  for (const char* call : calls) {
    ExtScript s;
    EXPECT_EQ(s.run(std::string("var h, b: String; begin ") + call + " end."),
              "error: パラメータが不正です。")
        << call;
  }
}

TEST(ExtHashes, UnknownAlgorithmIsNamedInTheError) {
  ExtScript s;
  EXPECT_EQ(s.run("var h, b: String; begin CalcHashString('THash_Nope', 'abc', h, b); end."),
            "error: ハッシュアルゴリズムが見つかりません: THash_Nope");
}

TEST(ExtCiphers, ListsNameEveryAlgorithmWithItsSize) {
  ExtScript s;
  std::string out = s.run(
      "var l: TStringList; begin"
      "  l := TStringList.Create; GetHashAlgorithmList(l); Writeln(IntToStr(l.Count));"
      "  l := TStringList.Create; GetCipherAlgorithmListEx(l); Writeln(Joined(l));"
      "  l := TStringList.Create; GetHashAlgorithmListEx(l); Writeln(Joined(l));"
      "  GetHashAlgorithmList(nil);"
      "end.");
  EXPECT_NE(out.find("TCipher_Blowfish [Blowfish, 256 bit]|"), std::string::npos) << out;
  EXPECT_NE(out.find("TCipher_3DES [Triple DES, 192 bit]|"), std::string::npos) << out;
  EXPECT_NE(out.find("THash_RipeMD256 [RACE Integrity Primitives Evaluation MD, 256 bit]|"),
            std::string::npos);
  EXPECT_NE(out.find("THash_Whirlpool [Whirlpool, 512 bit]|"), std::string::npos);
}

TEST(ExtCiphers, EveryCipherRoundTripsStringsOfEveryShortLength) {
  ExtScript s;
  std::string out = s.run(
      "var l: TStringList; names, name, plain, sealed: String; i, n, bad: Integer; begin"
      "  l := TStringList.Create; GetCipherAlgorithmList(l); names := Joined(l); bad := 0;"
      "  while names <> '' do begin"
      "    i := Pos('|', names); name := Copy(names, 1, i - 1); Delete(names, 1, i);"
      "    for n := 0 to 4 do begin"
      "      plain := StringOfChar('x', n * 8 - 1) + #0 + 'z';"
      "      sealed := EncryptString(name, 'パスワード', plain);"
      "      if (DecryptString(name, 'パスワード', sealed) <> plain) or (Pos('xxx', sealed) > 0) "
      "then begin"
      "        Writeln(name); Inc(bad); end;"
      "    end;"
      "  end;"
      "  Writeln(IntToStr(bad));"
      "end.");
  EXPECT_EQ(out, "0\n");
}

TEST(ExtCiphers, WrongPasswordDamageAndForeignTextRaiseClearErrors) {
  ExtScript s;
  const std::string setup =
      "var c: String; begin c := EncryptString('TCipher_Rijndael', 'right', 'secret text');";
  EXPECT_EQ(s.run(setup + "Writeln(DecryptString('TCipher_Rijndael', 'right', c)); end."),
            "secret text\n");
  EXPECT_EQ(s.run(setup + "c := DecryptString('TCipher_Rijndael', 'wrong', c); end."),
            "error: パスワードが違うか、暗号文が壊れています。");
  EXPECT_EQ(s.run(setup + "c[Length(c) - 40] := Chr(Ord(c[Length(c) - 40]) xor 1);"
                          "c := DecryptString('TCipher_Rijndael', 'right', c); end."),
            "error: パスワードが違うか、暗号文が壊れています。");
  EXPECT_EQ(s.run(setup + "c := DecryptString('TCipher_Twofish', 'right', c); end."),
            "error: 暗号化に使われたアルゴリズムと違います。");
  EXPECT_EQ(s.run(setup + "c := DecryptString('TCipher_Rijndael', 'right', Copy(c, 1, 20)); end."),
            "error: 暗号文の形式が不正です。");
  EXPECT_EQ(s.run("var c: String; begin c := DecryptString('TCipher_Blowfish', 'pw', 'not a cipher "
                  "text at all, "
                  "but long enough to hold a header and a tag.....'); end."),
            "error: 暗号文の形式が不正です。");
}

TEST(ExtCiphers, StreamsAndFilesRoundTripAndTheChoiceIsRemembered) {
  ExtScript s;
  std::string src = (s.folder / "plain.bin").string(), enc = (s.folder / "sealed.bin").string(),
              dec = (s.folder / "back.bin").string();
  std::string data(300000, '\0');
  for (size_t i = 0; i < data.size(); ++i) data[i] = char(i * 7 + i / 256);
  std::ofstream(src, std::ios::binary) << data;
  EXPECT_EQ(s.run("var a, b: TStringStream; h, x, b64: String; begin"
                  "  a := TStringStream.Create('stream data'); b := TStringStream.Create('');"
                  "  EncryptStream('TCipher_Serpent', 'pw', a, b); b.Position := 0;"
                  "  a := TStringStream.Create('');"
                  "  DecryptStream('TCipher_Serpent', 'pw', b, a); Writeln(a.DataString);"
                  "  EncryptFile('TCipher_Cast128', 'pw', '" +
                  src + "', '" + enc +
                  "');"
                  "  DecryptFile('TCipher_Cast128', 'pw', '" +
                  enc + "', '" + dec +
                  "');"
                  "  CalcHashFile('THash_SHA512', '" +
                  src +
                  "', h, x);"
                  "  CalcHashFile('THash_SHA512', '" +
                  dec +
                  "', x, b64); if x = h then Writeln(h);"
                  "end."),
            "stream data\n" + hexUpper(hashBytes(*findHash("THash_SHA512"), data)) + "\n");
  std::ifstream choice(s.folder / "ExtAlgorithms.ini");
  std::string text((std::istreambuf_iterator<char>(choice)), {});
  EXPECT_EQ(text, "Hash=THash_SHA512\nCipher=TCipher_Cast128\n");
}

TEST(ExtCiphers, AFailedFileDecryptionLeavesNoPlainText) {
  ExtScript s;
  std::string enc = (s.folder / "sealed.bin").string(), dec = (s.folder / "back.bin").string();
  std::ofstream(enc, std::ios::binary)
      << "VXC1 damaged beyond repair, and long enough for a header...........";
  EXPECT_EQ(
      s.run("begin DecryptFile('TCipher_Blowfish', 'pw', '" + enc + "', '" + dec + "'); end."),
      "error: 暗号文の形式が不正です。");
  EXPECT_FALSE(std::filesystem::exists(dec));
  for (const auto& f : std::filesystem::directory_iterator(s.folder))
    EXPECT_TRUE(f.path().filename() == "sealed.bin" || f.path().filename() == "ExtAlgorithms.ini")
        << f.path();
}

}  // namespace vx::script::test
