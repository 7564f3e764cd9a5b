// Image savers, statements in JavaScript, and code pages through scripts.
#include <gtest/gtest.h>

#include <QImage>

#include "ext_fixture.h"
#include "script/ext/code_pages.h"
#include "script/ext/gif_writer.h"
#include "script/ext/js_statement.h"

namespace vx::script::test {

TEST(ExtImages, SaversWriteReadableFilesAndStreams) {
  ExtScript s;
  std::string dir = s.folder.string() + "/";
  EXPECT_EQ(s.run("var b: TBitmap; m: TStringStream; begin b := TBitmap.Create(40, 30, $FF3366CC);"
                  "  if SaveBmpToPngFile(b, '" +
                  dir + "a.png') and SaveBmpToJpgFile(b, 90, '" + dir +
                  "a.jpg') and"
                  "     SaveBmpToGifFile(b, '" +
                  dir +
                  "a.gif') then Writeln('files');"
                  "  m := TStringStream.Create('');"
                  "  if SaveBmpToGifStream(b, m) then Writeln(Copy(m.DataString, 1, 6));"
                  "end."),
            "files\nGIF87a\n");
  for (const char* name : {"a.png", "a.jpg", "a.gif"}) {
    QImage img(QString::fromStdString(dir + name));
    ASSERT_FALSE(img.isNull()) << name;
    EXPECT_EQ(img.size(), QSize(40, 30)) << name;
  }
  EXPECT_EQ(QImage(QString::fromStdString(dir + "a.png")).pixel(5, 5), 0xFF3366CCu);
  EXPECT_EQ(QImage(QString::fromStdString(dir + "a.gif")).pixel(5, 5), 0xFF3366CCu);
}

TEST(ExtImages, FailuresAreShownAndReturnFalse) {
  struct Case {
    const char* call;
    const char* message;
  } cases[] = {
      {"SaveBmpToJpgFile(b, 0, 'x.jpg')", "Quality の有効値は 1 から 100 です。"},
      {"SaveBmpToJpgStream(b, 101, m)", "Quality の有効値は 1 から 100 です。"},
      {"SaveBmpToPngStream(b, nil)", "Stream が不正です。事前に生成して下さい。"},
      {"SaveBmpToGifFile(nil, 'x.gif')", "Bitmap が不正です。"},
      {"SaveBmpToPngFile(TBitmap.Create(0, 0, 0), 'x.png')", "Bitmap が不正です。"},
  };
  for (const Case& c : cases) {
    ExtScript s;
    EXPECT_EQ(
        s.run(std::string("var b: TBitmap; m: TStringStream; begin b := TBitmap.Create(2, 2, 0);"
                          " m := TStringStream.Create(''); if not ") +
              c.call + " then Writeln('false'); end."),
        "false\n")
        << c.call;
    ASSERT_FALSE(s.host.messages().empty());
    EXPECT_EQ(sjis::toUtf8(s.host.messages().back()), std::string(c.message) + "\r\n\r\n");
    EXPECT_EQ(sjis::toUtf8(s.host.lastCaption), "エラー発生！");
  }
}

TEST(GifWriter, ManyColoursAreReducedToAGoodPalette) {
  RgbImage img{64, 64, {}};
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      img.pixels.push_back(0xFF000000u | uint32_t(x * 4) << 16 | uint32_t(y * 4) << 8 | 128);
  std::string gif = encodeGif(img);
  QImage back =
      QImage::fromData(reinterpret_cast<const uchar*>(gif.data()), int(gif.size()), "GIF");
  ASSERT_FALSE(back.isNull());
  int worst = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      QRgb p = back.pixel(x, y);
      worst = std::max({worst, std::abs(qRed(p) - x * 4), std::abs(qGreen(p) - y * 4),
                        std::abs(qBlue(p) - 128)});
    }
  EXPECT_LE(worst, 20);  // median cut alone: 32
}

TEST(JsStatements, StatementThenExpressionOnAFreshEngine) {
  EXPECT_EQ(std::get<double>(execStatement("JScript", "var x = 6 * 7;", "x")), 42.0);
  EXPECT_EQ(std::get<std::string>(execStatement("javascript", "var s = 'a' + 'b';", "s + 'c'")),
            "abc");
  EXPECT_TRUE(std::get<bool>(execStatement("JavaScript", "", "1 < 2")));
  EXPECT_TRUE(std::holds_alternative<NullValue>(execStatement("JScript", "", "null")));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(execStatement("JScript", "var x = 1;", "")));
  EXPECT_THROW(execStatement("JScript", "", "x"),
               StatementError);  // nothing survives from the last engine
}

TEST(JsStatements, ErrorsLoopsAndOtherLanguagesRaiseClearErrors) {
  auto message = [](const std::string& lang, const std::string& stmt) {
    try {
      execStatement(lang, stmt, "", std::chrono::milliseconds(300));
    } catch (const StatementError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(message("JScript", "throw new Error('boom');"), "JavaScript のエラー: Error: boom");
  EXPECT_EQ(message("JScript", "while (true) {}"),
            "JavaScript の実行が制限時間を超えたため中断しました。");
  EXPECT_EQ(message("", "x = 1"),
            "VBScript のステートメントは実行できません。使える言語は JScript と JavaScript です。");
}

TEST(ExtStatements, ScriptsRunStatementsAndSeeErrors) {
  ExtScript s;
  EXPECT_EQ(s.run("begin WScriptExecStatement('JScript', 'var a = 1;', ''); Writeln('ran');"
                  " WScriptExecStatement('VBScript', 'a = 1', ''); end."),
            "ran\nerror: VBScript のステートメントは実行できません。使える言語は JScript と "
            "JavaScript です。");
}

// The evaluated expression comes back as a Variant of the type the script
// control would give it: whole numbers as Integer, text as OleStr.
TEST(ExtStatements, ExpressionResultsAreVariants) {
  ExtScript s;
  EXPECT_EQ(
      s.run("procedure Show(v: Variant); begin Writeln(VarTypeToString(v) + ' ' + VarToStr(v)); "
            "end;\n"
            "begin\n"
            "  Show(WScriptExecStatement('JavaScript', 'var a = 20;', 'a + 22'));\n"
            "  Show(WScriptExecStatement('JScript', '', '1 / 4'));\n"
            "  Show(WScriptExecStatement('JScript', '', '2147483648'));\n"
            "  Show(WScriptExecStatement('JScript', 'var t = \"漢字\";', 't + \"!\"'));\n"
            "  Show(WScriptExecStatement('JScript', '', '3 > 2'));\n"
            "  if VarIsNull(WScriptExecStatement('JScript', '', 'null')) then Writeln('null');\n"
            "  Show(WScriptExecStatement('JScript', '', ''));\n"
            "end."),
      "varInteger 42\nvarDouble 0.25\nvarDouble 2147483648\nvarOleStr 漢字!\nvarBoolean "
      "True\nnull\nvarEmpty \n");
}

TEST(CodePages, DetectionNamesTheWindowsCodePage) {
  const std::string japanese =
      "日本語の文章です。これはテストのための少し長めの文章で、判定しやすくしています。";
  EXPECT_EQ(detectCodePage(sjis::fromUtf8(japanese)), 932u);
  EXPECT_EQ(detectCodePage(japanese), 65001u);
  EXPECT_EQ(detectCodePage(*convertCodePage(65001, 51932, japanese)), 51932u);
  EXPECT_EQ(detectCodePage(*convertCodePage(65001, 50220, japanese)), 50220u);
  EXPECT_EQ(detectCodePage("\xFF\xFE" + *convertCodePage(65001, 1200, japanese)), 1200u);
  EXPECT_EQ(detectCodePage(std::string("\xFE\xFF", 2)), 1201u);
  EXPECT_FALSE(detectCodePage(""));
}

TEST(CodePages, ConversionRoundTripsAndReplacesBadBytes) {
  const std::string text = "漢字とかな ABC";
  for (unsigned cp : {932u, 51932u, 50220u, 1200u, 1201u, 65001u})
    EXPECT_EQ(convertCodePage(cp, 65001, *convertCodePage(65001, cp, text)), text) << cp;
  EXPECT_EQ(convertCodePage(65001, 932,
                            "a\xFF"
                            "b"),
            "a?b");
  EXPECT_FALSE(convertCodePage(12345, 65001, "x"));
}

TEST(ExtCodePages, ScriptsDetectAndConvertStreams) {
  ExtScript s;
  EXPECT_EQ(
      s.run("var a, b: TStringStream; cp: Cardinal; name: String; begin"
            "  a := "
            "TStringStream.Create('日本語の文章です。これはテストのための少し長めの文章です。');"
            "  name := DetectCodePage(a, cp); Writeln(name + ' ' + IntToStr(cp)); "
            "Writeln(IntToStr(a.Position));"
            "  b := TStringStream.Create('');"
            "  if ConvertCharset(932, 65001, a, b) then Writeln(IntToStr(Length(b.DataString)));"
            "  if not ConvertCharset(0, 65001, a, b) then Writeln('zero');"
            "  name := DetectCodePage(nil, cp); Writeln('[' + name + '] ' + IntToStr(cp));"
            "  name := DetectCodePage(TStringStream.Create(#$82), cp); Writeln('one byte');"
            "end."),
      "日本語 (シフト JIS) 932\n0\n87\nzero\n[] 0\none byte\n");
}

}  // namespace vx::script::test
