// Currency, WideString, Val and for-in loops where a script or a host meets
// them beyond what Free Pascal can vouch for: values crossing the
// registration interface, CP932 text, and the places where Delphi behaves
// otherwise.
#include <gtest/gtest.h>

#include <limits>

#include "script_host.h"

namespace vx::pascal::test {
namespace {

std::string runLines(const std::string& body, const std::string& decls = {}) {
  ScriptHost host;
  return host.run("program T;\nuses SysUtils;\n" + decls + "\nbegin\n" + body + "\nend.\n");
}

// Free Pascal reports these late (the x87 raises them at its next
// instruction); they follow Delphi, which raises at the faulty conversion.
TEST(PascalCurrency, LeavingTheRangeIsAnInvalidOperation) {
  const std::string invalid = "EInvalidOp: Invalid floating point operation\n";
  struct Case {
    const char* body;
    std::string expected;
  } cases[] = {
      {"x := 1e20; c := x;", invalid},
      {"e := -1e19; c := e;", invalid},
      {"i64 := 1000000000000000; c := i64;", invalid},
      {"c := 900000000000000; d := c; c := c + d;", invalid},
      {"c := 900000000000000; c := c * 20;", invalid},
      {"c := -922337203685477.5807; c := c - 1;", invalid},
      {"x := 0; x := x / x; c := x;", invalid},
      {"c := 1; d := 0; c := c / d;", "EZeroDivide: Floating point division by zero\n"},
      {"c := 0; d := 0; c := c / d;", invalid},
      {"c := 922337203685477.5807; c := c + 0.0001;", invalid},
      {"c := 922337203685477.5807; Writeln(CurrToStr(c));", "922337203685477.5807\n"},
  };
  for (const Case& k : cases) {
    std::string body = std::string("try\n") + k.body +
                       "\nexcept on E: Exception do Writeln(E.ClassName + ': ' + E.Message); end;";
    EXPECT_EQ(runLines(body, "var c, d: Currency; x: Double; e: Extended; i64: Int64;"), k.expected)
        << k.body;
  }
}

TEST(PascalCurrency, FormatTakesCurrencyAsCurrency) {
  // %m uses the currency settings (yen sign, no decimals); the digits come
  // from the exact count, not from an Extended near it.
  EXPECT_EQ(runLines("c := 1234.5; Writeln(Format('%m|%.2m|%g', [c, c, c]));\n"
                     "c := 922337203685477.5807; Writeln(Format('%.4f', [c]));",
                     "var c: Currency;"),
            "\\1,235|\\1,234.50|1234.5\n922337203685477.5807\n");
}

TEST(PascalCurrency, HostSeesValuesAndScalesWhatItSets) {
  ScriptHost host;
  long double seen = 0;
  host.extraDeclarations = [&](Engine& e) {
    e.addVariable("Price", "Currency");
    e.addFunction("procedure Observe(c: Currency);", [&](Call& k) { seen = k.real(0); });
    e.addFunction("procedure Halve(var c: Currency);",
                  [](Call& k) { k.setReal(0, k.real(0) / 2); });
    e.addFunction("function Third: Currency;", [](Call& k) { k.returnReal(1.0L / 3); });
  };
  ASSERT_TRUE(
      host.compile("begin Observe(Price); Halve(Price); Writeln(CurrToStr(Price)); "
                   "Writeln(CurrToStr(Third)); end."));
  ASSERT_TRUE(host.engine.setReal("Price", 0.00050000001L));
  EXPECT_FALSE(host.engine.setReal("Price", 1e20L));
  ASSERT_TRUE(host.engine.execute());
  EXPECT_EQ(seen, 0.0005L);
  // 0.0005 / 2 is the half 0.00025: to even.
  EXPECT_EQ(host.output, (std::vector<std::string>{"0.0002", "0.3333"}));
  long double back = 0;
  ASSERT_TRUE(host.engine.getReal("Price", back));
  EXPECT_EQ(back, 0.0002L);
}

// CP932 text crosses into UTF-16 and back through the codec: "あ" is the
// two bytes 82 A0 and one WideChar, half-width "ｶ" (B6) is U+FF76, and
// characters CP932 lacks come back as '?'.
TEST(PascalWideString, ConvertsThroughCp932) {
  EXPECT_EQ(
      runLines(
          "w := '\x82\xa0\xb6x'; Writeln(IntToStr(Length(w)) + ' ' + IntToStr(Ord(w[1])) + ' ' +\n"
          "  IntToStr(Ord(w[2])));\n"
          "s := w; Writeln(s + ' ' + IntToStr(Length(s)));\n"
          "c := '\x82\xa2'; Writeln(IntToStr(Ord(c)));\n"
          "w := WideChar($00E9) + w + WideChar($4E02); Writeln(w);\n"
          "Writeln(IntToStr(Pos('x', w)) + ' ' + IntToStr(Pos('x', AnsiString(w))));",
          "var w: WideString; s: String; c: WideChar;"),
      "3 12354 65398\n\x82\xa0\xb6x 4\n12356\n?\x82\xa0\xb6x?\n4 5\n");
  // Single characters too: half-width katakana is one byte and one unit.
  EXPECT_EQ(runLines("ch := #$B6; c := ch; Writeln(IntToStr(Ord(c)));\n"
                     "c := WideChar($FF71); ch := c; Writeln(IntToStr(Ord(ch)));\n"
                     "c := WideChar($3042); ch := c; Writeln(ch);",
                     "var c: WideChar; ch: Char;"),
            "65398\n177\n?\n");
}

TEST(PascalWideString, HostRoutinesAndVariables) {
  ScriptHost host;
  std::u16string seen;
  host.extraDeclarations = [&](Engine& e) {
    e.addVariable("Title", "WideString");
    e.addFunction("procedure Observe(const W: WideString);", [&](Call& k) { seen = k.wide(0); });
    e.addFunction("procedure Mark(var W: WideString);",
                  [](Call& k) { k.setWide(0, k.wide(0) + u"\u3042"); });
    e.addFunction("function Greek: WideString;", [](Call& k) { k.returnWide(u"\u03b1\u03b2"); });
    e.addFunction("function Narrow(const W: WideString): String;",
                  [](Call& k) { k.returnString(k.string(0)); });
  };
  ASSERT_TRUE(
      host.compile("begin Observe(Title); Mark(Title); Writeln(IntToStr(Length(Title)));\n"
                   "Writeln(IntToStr(Ord(Greek[2]))); Writeln(Narrow(Title)); end."));
  ASSERT_TRUE(host.engine.setString("Title", "ab"));
  ASSERT_TRUE(host.engine.execute());
  EXPECT_EQ(seen, u"ab");
  EXPECT_EQ(host.output, (std::vector<std::string>{"3", "946", "ab\x82\xa0"}));
  std::string title;
  ASSERT_TRUE(host.engine.getString("Title", title));
  EXPECT_EQ(title, "ab\x82\xa0");
}

TEST(PascalWideString, VariantsKeepUtf16) {
  EXPECT_EQ(
      runLines("w := WideChar($3042); v := w; Writeln(IntToStr(VarType(v)) + ' ' + VarToStr(v));\n"
               "w := ''; w := v; Writeln(IntToStr(Ord(w[1])));\n"
               "v := v + 'x'; Writeln(VarToStr(v));",
               "var w: WideString; v: Variant;"),
      "8 \x82\xa0\n12354\n\x82\xa0x\n");
}

// Where Free Pascal's Val differs from Delphi's: Delphi reads every target
// up to Cardinal as an Integer (a sign is allowed, the value must fit
// Integer, the error code is the position of the digit that overflowed)
// and keeps the low bits.
TEST(PascalVal, SmallTargetsReadAsDelphiIntegers) {
  struct Case {
    const char* target;
    const char* text;
    const char* expected;
  } cases[] = {
      {"b", "-1", "255 0"},
      {"w", "-2", "65534 0"},
      {"c", "-1", "4294967295 0"},
      {"i", "4294967295", "0 10"},
      {"sm", "99999999999", "0 10"},
      {"c", "4294967295", "0 10"},
      {"c", "$FFFFFFFF", "4294967295 0"},
      {"i", "-2147483649", "0 11"},
      {"i", "-2147483648", "-2147483648 0"},
  };
  for (const Case& k : cases) {
    std::string body = std::string("Val('") + k.text + "', " + k.target +
                       ", code); Writeln(IntToStr(" + k.target + ") + ' ' + IntToStr(code));";
    EXPECT_EQ(runLines(body, "var b: Byte; w: Word; c: Cardinal; i, code: Integer; sm: SmallInt;"),
              std::string(k.expected) + "\n")
        << k.target << " " << k.text;
  }
}

// Delphi holds the string or dynamic array a for-in loop walks, so the body
// may resize, clear or reassign the variable: the loop goes on over the
// elements it started with (Free Pascal reads the variable again and fails).
// Delphi also lets the body assign the loop variable, which the next round
// overwrites; Free Pascal refuses that.
TEST(PascalForIn, TheLoopHoldsItsCollection) {
  struct Case {
    const char* body;
    const char* expected;
  } cases[] = {
      {"for k in a do begin s := s + IntToStr(k); if k = 1 then SetLength(a, 0); end;"
       "Writeln(s + ' ' + IntToStr(Length(a)));",
       "123 0\n"},
      {"for k in a do begin s := s + IntToStr(k); a := nil; SetLength(a, 9); end;"
       "Writeln(s + ' ' + IntToStr(Length(a)));",
       "123 9\n"},
      {"t := 'abc'; for c in t do begin s := s + c; t := ''; end; Writeln(s);", "abc\n"},
      {"for k in a do begin s := s + IntToStr(k); k := 10; end; Writeln(s + IntToStr(k));",
       "12310\n"},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(runLines(std::string("SetLength(a, 3); a[0] := 1; a[1] := 2; a[2] := 3;") + k.body,
                       "var a: array of Integer; k: Integer; s, t: String; c: Char;"),
              k.expected)
        << k.body;
  }
}

// A comparison with a constant folds the constant into its jump; a NaN must
// still fail each comparison, whichever side the constant is on. Free Pascal
// cannot make a NaN without raising, so the host hands one in. Integer over
// a constant divisor converts in the dividing instruction and keeps Delphi's
// errors for a zero one.
TEST(PascalDouble, NaNAndZeroAgainstFoldedConstants) {
  ScriptHost host;
  host.extraDeclarations = [](Engine& e) {
    e.addFunction("function NaNValue: Double;",
                  [](Call& k) { k.returnReal(std::numeric_limits<double>::quiet_NaN()); });
  };
  EXPECT_EQ(host.run(R"(
var
  x: Double;
  i: Integer;
  s: String;
begin
  x := NaNValue;
  s := '';
  if x = 1.5 then s := s + '='; if x <> 1.5 then s := s + '#';
  if x < 1.5 then s := s + '<'; if x <= 1.5 then s := s + 'l';
  if x > 1.5 then s := s + '>'; if x >= 1.5 then s := s + 'g';
  if 1.5 < x then s := s + '<'; if 1.5 >= x then s := s + 'g';
  if not (x < 0.0) then s := s + '!';
  while x < 2.0 do x := 3.0;
  Writeln(s + ' ' + FloatToStr(x));
  i := 3;
  try
    x := i / 0.0;
  except
    on E: Exception do Writeln(E.ClassName + ': ' + E.Message);
  end;
  i := 0;
  x := i / 0.0;
end.
)"),
            "#! NAN\n"
            "EZeroDivide: Floating point division by zero\n"
            "error: Invalid floating point operation");
  EXPECT_EQ(host.engine.runtimeError().row, 23);
}

}  // namespace
}  // namespace vx::pascal::test
