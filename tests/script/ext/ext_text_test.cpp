// Dialogs, formulas, file names, text conversion and Base64 through scripts.
#include <gtest/gtest.h>

#include "ext_fixture.h"

namespace vx::script::test {

// One row of the parameterised table: a script body and the exact text its Writeln calls must
// print.
struct Case {
  // Becomes the gtest name of the instantiated case through the lambda given to
  // INSTANTIATE_TEST_SUITE_P, so it must be unique across kCases and use only characters valid in
  // a test name.
  const char* name;
  // Spliced between the begin and end. that the test adds, so it may use t, w and i from the fixed
  // var section but cannot declare variables of its own.
  const char* body;      // statements of the script
  // Compared as one whole string with what the run returns, so every Writeln's line break,
  // including the last, must be present.
  const char* expected;  // its output
};

// Holds no state; each case builds its own ExtScript, so no host setting or output from one case
// reaches another.
class ExtScriptCases : public ::testing::TestWithParam<Case> {};

// The body is wrapped into a whole program: for the body "Writeln('x');" the compiled source is
// the var line, then begin, the body and end., each on its own line.
TEST_P(ExtScriptCases, PrintsExpectedOutput) {
  // A new host for this case alone, so dialog answers and earlier output never carry over between
  // rows.
  ExtScript s;
  // The var section covers the three types the table uses: String for t, WideString for w and
  // Integer for i.
  std::string source = std::string("var t: String; w: WideString; i: Integer;\nbegin\n") +
                       GetParam().body + "\nend.";
  // run returns everything the script printed, so one equality checks the content, the order and
  // the line breaks together.
  EXPECT_EQ(s.run(source), GetParam().expected);
}

// clang-format off
const Case kCases[] = {
    {"MaskedBase64OfAbcIsFourCharsAndRoundTrips",
     "t := Base64Encode('abc'); Writeln(IntToStr(Length(t))); Writeln(Base64Decode(t));", "4\nabc\n"},
    {"MaskedBase64PadsShortGroupsAndSkipsLeadingSpaces",
     "t := Base64Encode('abcd'); Writeln(Copy(t, 7, 2)); Writeln(Base64Decode('  ' + t + ' junk'));", "==\nabcd\n"},
    {"MaskedBase64DecodeOfEmptyOrShortTextIsEmpty", "Writeln('[' + Base64Decode('') + Base64Decode('QQ') + ']');",
     "[]\n"},
    {"StreamBase64IsStandardAndDecodesGroups",
     "Writeln(StreamBase64Encode(TStringStream.Create('abc'), 3));"
     "Writeln(StreamBase64Encode(TStringStream.Create('ab'), 100));"
     "Writeln(IntToStr(StreamBase64Decode(TStringStream.Create(''), 'YWJj')));"
     "Writeln(IntToStr(StreamBase64Decode(TStringStream.Create(''), 'YQ==')));"
     "Writeln(IntToStr(StreamBase64Decode(TStringStream.Create(''), 'YWJ')));",
     "YWJj\nYWI=\n3\n1\n0\n"},
    {"StreamBase64DecodeWritesAtThePosition",
     "Writeln(IntToStr(StreamBase64Decode(TStringStream.Create(''), 'YWJjZGVm')));", "6\n"},
    {"StringReplaceFlags",
     "Writeln(StringReplace('aXbxc', 'x', '-', []));"
     "Writeln(StringReplace('aXbxc', 'x', '-', [rfReplaceAll]));"
     "Writeln(StringReplace('aXbxc', 'x', '-', [rfReplaceAll, rfIgnoreCase]));",
     "aXb-c\naXb-c\na-b-c\n"},
    {"StringReplaceDoesNotMatchInsideADoubleByteCharacter",
     // ソ is 83 5C in CP932: its trail byte is a backslash.
     "Writeln(StringReplace('ソ\\', '\\', '/', [rfReplaceAll]));", "ソ/\n"},
    {"ArithmeticHelpers",
     "Writeln(IntToStr(Sqr_Int(70000))); Writeln(FloatToStr(Sqr_Extended(1.5)));"
     "Writeln(FloatToStr(Frac(-2.25)));",
     "605032704\n2.25\n-0.25\n"},
    {"FileNameParts",
     "t := '/home/user/data.file.txt';"
     "Writeln(ExtractFilePath(t)); Writeln(ExtractFileDir(t)); Writeln(ExtractFileName(t));"
     "Writeln(ExtractFileExt(t)); Writeln(ChangeFileExt(t, '.bak')); Writeln('[' + ExtractFileDrive(t) + ']');"
     "Writeln(ExtractFileDrive('//server/share/x')); Writeln(ExtractFileDir('/x'));",
     "/home/user/\n/home/user\ndata.file.txt\n.txt\n/home/user/data.file.bak\n[]\n//server/share\n/\n"},
    {"StrConvMapsKanaWidthAndCase",
     "Writeln(StrConv('ひらがな', $200000)); Writeln(StrConv('カタカナ', $100000));"
     "Writeln(StrConv('ｶﾞｷﾞｸﾞ ABC', $800000)); Writeln(StrConv('ガギ', $400000));"
     "Writeln(StrConv('abc', $200)); Writeln(StrConv('ABC', $100)); Writeln(StrConv('abc', $300));"
     "Writeln(StrConv('abc', 0));",
     "ヒラガナ\nかたかな\nガギグ　ＡＢＣ\nｶﾞｷﾞ\nABC\nabc\nabc\nabc\n"},
    {"WideStrConvertsFromTheAnsiCodePage", "w := WideStr('漢字'); Writeln(IntToStr(Length(w)));", "2\n"},
    {"ByteTypeFollowsCp932LeadBytes",
     "t := 'a漢'; Writeln(IntToStr(Ord(ByteType(t, 1))) + IntToStr(Ord(ByteType(t, 2))) + "
     "IntToStr(Ord(ByteType(t, 3))) + IntToStr(Ord(ByteType(t, 9))));",
     "0120\n"},
    {"IntToHexIsUpperCaseAndPadded", "Writeln(IntToHex(255, 4)); Writeln(IntToHex(-1, 1));", "00FF\nFFFFFFFF\n"},
    {"IntToHexOfInt64StaysTheLibrarys",
     "Writeln(IntToHex(Int64(1) shl 62, 16)); Writeln(IntToHex($DEADBEEF, 8));", "4000000000000000\nDEADBEEF\n"},
    {"VarTypeToStringNamesTheTypeCode",
     "Writeln(VarTypeToString(5)); Writeln(VarTypeToString('s')); Writeln(VarTypeToString(Null));"
     "Writeln(VarTypeToString(Unassigned)); Writeln(VarTypeToString(True)); Writeln(VarTypeToString(2.5));"
     "Writeln(VarTypeToString(VarFromDateTime(Now))); Writeln(VarTypeToString(VarArrayCreate([0, 1], varVariant)));"
     "Writeln(VarTypeToString(VarAsType(1, varByte)));",
     "varInteger\nvarString\nvarNull\nvarEmpty\nvarBoolean\nvarDouble\nvarDate\narray of varVariant\nvarByte\n"},
    {"ReadlnCancelledGivesEmptyText", "Writeln('[' + Readln('質問') + ']');", "[]\n"},
    {"MessageBoxCancelledIsFalse", "if MessageBox('続けますか') then Writeln('ok') else Writeln('cancel');",
     "cancel\n"},
    {"FileHelpersOnMissingFiles",
     "if FileExists('/nonexistent/x') or DeleteFile('/nonexistent/x') or RenameFile('/nonexistent/x', '/tmp/y')"
     " then Writeln('wrong') else Writeln('none');",
     "none\n"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Ext, ExtScriptCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Checks both the result the script sees and what reached the host: the prompt is shown with
// trailing spaces and two CR LF pairs, under a fixed caption, with OK and Cancel.
TEST(ExtDialogs, MessageBoxWidensTextAndAsksOkCancel) {
  ExtScript s;
  // The host answers every dialog of the run with this value, so it must be set before run; mrOk
  // is what turns MessageBox into True.
  s.host.dialogAnswer = mrOk;
  EXPECT_EQ(s.run("begin if MessageBox('続行') then Writeln('ok'); end."), "ok\n");
  // The host records messages in its own code page, so they are converted with sjis::toUtf8 before
  // being compared with UTF-8 literals; back() is the latest message.
  EXPECT_EQ(sjis::toUtf8(s.host.messages().back()), "続行          \r\n\r\n");
  EXPECT_EQ(sjis::toUtf8(s.host.lastCaption), "確認");
  // Buttons arrive as one bit set, so the expected value is the OR of the two flags.
  EXPECT_EQ(s.host.lastButtons, unsigned(mbOK | mbCancel));
}

TEST(ExtDialogs, MessageBoxExPassesTypeButtonsAndReturnsTheResult) {
  ExtScript s;
  // MessageBoxEx returns the modal result itself rather than a Boolean, so the script compares it
  // with mrYes and sees exactly the answer given here.
  s.host.dialogAnswer = mrYes;
  EXPECT_EQ(s.run("begin if MessageBoxEx('m', 'c', mtWarning, [mbYes, mbNo]) = mrYes then "
                  "Writeln('yes'); end."),
            "yes\n");
  // The script's set [mbYes, mbNo] reaches the host as the bitwise OR of its members.
  EXPECT_EQ(s.host.lastButtons, unsigned(mbYes | mbNo));
}

// Traced steps: '1+2*3' gives 7; two calls with the same text 'Random(1)' return equal values,
// since the evaluated text is cached; '2*3' gives 6; the malformed '2*(' raises no script error
// and returns 6, the last good value.
TEST(ExtFormulas, DoCalcExpressionCachesTheTextAndKeepsTheLastValueOnError) {
  ExtScript s;
  // Extended variables keep the full values returned, so a = b compares the two cached results
  // exactly.
  EXPECT_EQ(s.run("var a, b: Extended; begin"
                  "  Writeln(FloatToStr(DoCalcExpression('1+2*3')));"
                  "  a := DoCalcExpression('Random(1)'); b := DoCalcExpression('Random(1)');"
                  "  if a = b then Writeln('same');"
                  "  Writeln(FloatToStr(DoCalcExpression('2*3')));"
                  "  Writeln(FloatToStr(DoCalcExpression('2*(')));"
                  "end."),
            "7\nsame\n6\n6\n");
}

}  // namespace vx::script::test
