// Currency and WideString as a host and a script meet them: values crossing
// the registration interface, and the run-time errors of their limits.
#include <gtest/gtest.h>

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
    EXPECT_EQ(runLines(body, "var c, d: Currency; x: Double; e: Extended; i64: Int64;"), k.expected) << k.body;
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
    e.addFunction("procedure Halve(var c: Currency);", [](Call& k) { k.setReal(0, k.real(0) / 2); });
    e.addFunction("function Third: Currency;", [](Call& k) { k.returnReal(1.0L / 3); });
  };
  ASSERT_TRUE(host.compile(
      "begin Observe(Price); Halve(Price); Writeln(CurrToStr(Price)); Writeln(CurrToStr(Third)); end."));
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

}  // namespace
}  // namespace vx::pascal::test
