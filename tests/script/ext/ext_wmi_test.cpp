// System queries: the WQL subset on fixed objects, and the WMI functions on
// this machine through scripts.
#include <gtest/gtest.h>

#include "ext_fixture.h"
#include "script/ext/wql.h"

namespace vx::script::test {

// Each WHERE clause is tried against one fixed object; per the table, property names and string
// values match regardless of case, LIKE takes % for any run and _ for one character, and a null or
// absent property never matches, not even with <> NULL.
TEST(Wql, ConditionsSelectTheExpectedObjects) {
  // Label is present but holds std::nullopt, while Missing is not in the object at all; the two
  // rows show that both cases fail to match.
  const WmiObject disk{
      {{"DeviceID", "/home"}, {"Size", "1000"}, {"FileSystem", "ext4"}, {"Label", std::nullopt}}};
  struct Case {
    const char* where;
    bool matches;
  } cases[] = {
      {"Size = 1000", true},
      {"size > 999", true},
      {"Size < 200", false},
      {"Size >= 1000", true},
      {"Size <= 999", false},
      {"Size <> 1000", false},
      {"Size != 5", true},
      {"FileSystem = 'EXT4'", true},
      {"DeviceID LIKE '/h%'", true},
      {"DeviceID LIKE '/h_me'", true},
      {"DeviceID LIKE '%x%'", false},
      {"NOT FileSystem = \"ext4\"", false},
      {"Size = 1 OR FileSystem = 'ext4'", true},
      {"Size = 1000 AND FileSystem = 'xfs'", false},
      {"(Size = 1 OR Size = 1000) AND NOT (DeviceID = '/')", true},
      {"Label = 'x'", false},
      {"Missing = 'x'", false},
      {"Label <> NULL", false},
  };
  // Each clause follows the same fixed SELECT, so only the condition varies from row to row; the
  // class name must come back exactly as written after FROM.
  for (const Case& c : cases) {
    auto q = parseWql(std::string("select * from Win32_LogicalDisk where ") + c.where);
    // ASSERT ends the test at the first clause that fails to parse; otherwise q-> would
    // dereference an empty result.
    ASSERT_TRUE(q) << c.where;
    EXPECT_EQ(q->className, "Win32_LogicalDisk");
    EXPECT_EQ(q->matches(disk), c.matches) << c.where;
  }
}

// parseWql returns an empty result for anything outside the subset: no text, a column list instead
// of *, a missing class or condition, an unclosed quote or bracket, leftover tokens, or a
// statement other than SELECT.
TEST(Wql, TextsOutsideTheSubsetAreRefused) {
  const char* bad[] = {"",
                       "SELECT Name FROM X",
                       "SELECT * FROM",
                       "SELECT * FROM X WHERE",
                       "SELECT * FROM X WHERE a = 'open",
                       "SELECT * FROM X WHERE (a = 1",
                       "SELECT * FROM X WHERE a",
                       "SELECT * FROM X WHERE a = 1 b",
                       "SELECT * FROM X WHERE a LIKE",
                       "DELETE FROM X"};
  for (const char* text : bad) EXPECT_FALSE(parseWql(text)) << text;
  // Ten thousand nested brackets around a valid condition are refused too, so nesting that deep
  // must end in a refusal rather than be parsed.
  EXPECT_FALSE(parseWql("SELECT * FROM X WHERE " + std::string(10000, '(') + "a=1" +
                        std::string(10000, ')')));
}

// Runs on the real machine. Each expectation holds on any host: a UUID is 36 characters; another
// host name, an unknown class and an unknown property all give empty text; process 1 exists; a
// query that matches nothing leaves the list with no entries; and a nil list is accepted without
// error.
TEST(ExtWmi, ScriptsQueryThisMachine) {
  ExtScript s;
  std::string out = s.run(
      "var l: TStringList; begin"
      "  Writeln(IntToStr(Length(GetWMIString('', 'Win32_ComputerSystemProduct', 'UUID'))));"
      "  Writeln('[' + GetWMIString('otherhost', 'Win32_OperatingSystem', 'Caption') + ']');"
      "  Writeln('[' + GetWMIString('', 'Win32_NoSuchClass', 'Name') + ']');"
      "  Writeln('[' + GetWMIString('', 'Win32_OperatingSystem', 'NoSuchProperty') + ']');"
      "  l := TStringList.Create;"
      "  GetWMIPropertyWhere('', 'Win32_Process', 'ProcessId = 1', 'ProcessId', l); "
      "Writeln(Joined(l));"
      "  GetWMIPropertyWhere('', 'Win32_Process', 'Name = ''no such process''', '', l);"
      "  Writeln(IntToStr(l.Count));"
      "  GetWMIProperty('.', 'Win32_OperatingSystem', l); if l.Count > 5 then Writeln('os');"
      "  GetWMIProperty('', 'Win32_OperatingSystem', nil);"
      "end.");
  // The fifth line shows the list holding ProcessId=1 as its only entry, and the 0 after it shows
  // that a query matching nothing empties the list again.
  EXPECT_EQ(out, "36\n[]\n[]\n[]\nProcessId=1|\n0\nos\n");
}

}  // namespace vx::script::test
