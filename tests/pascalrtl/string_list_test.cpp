// TStringList; expected values from reference/string_list_ref.pas, with
// Delphi's messages, CR LF line breaks, Delphi's ValueFromIndex (empty
// without a separator) and Delphi's deletion by an empty Values[] write.
#include "rtl/string_list.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "rtl/rtl_error.h"
#include "rtl/streams.h"

namespace {

using vx::rtl::RtlError;
using vx::rtl::StringList;

// Wraps each item in angle brackets, so empty items and spaces stay visible: "<a><><b>".
std::string dump(const StringList& l) {
  std::string out;
  for (int i = 0; i < l.count(); ++i) out += "<" + l.get(i) + ">";
  return out;
}

// Adds the items one by one to an unsorted list, so their order is kept.
StringList listOf(std::initializer_list<const char*> items) {
  StringList l;
  for (const char* s : items) l.add(s);
  return l;
}

// Requires call to throw an RtlError of class EStringListError with exactly this message. A normal
// return is a failure.
void expectListError(const std::function<void()>& call, const char* message) {
  try {
    call();
    ADD_FAILURE() << message;
  } catch (const RtlError& e) {
    EXPECT_EQ(e.className(), "EStringListError");
    EXPECT_STREQ(e.what(), message);
  }
}

// indexOf ignores case by default, so "A" is found at 2 until setCaseSensitive(true). The object
// set on "b" moves with its item: exchange(0,2) gives a,b,c, and move(0,1) gives b,a,c, leaving
// the object at index 0.
TEST(StringList, AddsInsertsAndFinds) {
  StringList l;
  l.add("b");
  l.add("a");
  l.insert(0, "c");
  EXPECT_EQ(dump(l), "<c><b><a>");
  EXPECT_EQ(l.indexOf("A"), 2);
  EXPECT_EQ(l.indexOf("x"), -1);
  l.setCaseSensitive(true);
  EXPECT_EQ(l.indexOf("A"), -1);
  EXPECT_EQ(l.indexOf("a"), 2);
  int token = 0;
  l.setObject(1, &token);
  EXPECT_EQ(l.object(1), &token);
  EXPECT_EQ(l.indexOfObject(&token), 1);
  l.exchange(0, 2);
  l.move(0, 1);
  EXPECT_EQ(dump(l), "<b><a><c>");
  EXPECT_EQ(l.object(0), &token);
  l.remove(1);
  EXPECT_EQ(dump(l), "<b><c>");
}

// text ends every item with CR LF, the last one included. setText accepts CR LF, a lone LF or a
// lone CR. A final break adds no empty item, "" gives no items, and "\r\n\r\n" gives two empty
// ones.
TEST(StringList, ReadsAndWritesText) {
  StringList l = listOf({"c", "b", "a"});
  EXPECT_EQ(l.text(), "c\r\nb\r\na\r\n");
  const struct {
    const char* text;
    const char* items;
  } cases[] = {
      {"x\r\ny\nz\rw", "<x><y><z><w>"}, {"x\r\n", "<x>"}, {"", ""}, {"\r\n\r\n", "<><>"},
      {"a\n\nb", "<a><><b>"},
  };
  for (const auto& c : cases) {
    l.setText(c.text);
    EXPECT_EQ(dump(l), c.items) << c.text;
  }
}

// commaText quotes items holding a space, a comma or a quote, and doubles any embedded quote. An
// empty item in the middle is written as nothing between two commas. On reading, unquoted spaces
// split items and are dropped, and a trailing comma adds an empty item. Text right after a closing
// quote starts a new item.
TEST(StringList, QuotesCommaAndDelimitedText) {
  StringList l = listOf({"a b", "c,d", "e\"f", "", "g"});
  EXPECT_EQ(l.commaText(), "\"a b\",\"c,d\",\"e\"\"f\",,g");
  const struct {
    const char* text;
    const char* items;
  } cases[] = {
      {"a,b c,\"d,e\" f,\"g\"\"h\",, i ,", "<a><b><c><d,e><f><g\"h><><i><>"},
      {"  ", ""},
      {"a, b", "<a><b>"},
      {"\"a\"b,c", "<a><b><c>"},
  };
  for (const auto& c : cases) {
    l.setCommaText(c.text);
    EXPECT_EQ(dump(l), c.items) << c.text;
  }
  // With strictDelimiter off, a space still splits "b c" on reading. On writing, only the item
  // that holds the delimiter is quoted.
  l.setDelimiter(';');
  l.setQuoteChar('\'');
  l.setDelimitedText("a;b c;'d;e';f");
  EXPECT_EQ(dump(l), "<a><b><c><d;e><f>");
  EXPECT_EQ(l.delimitedText(), "a;b;c;'d;e';f");
  // Strict mode splits only at the delimiter and keeps spaces inside items, so " d " survives and
  // "x y" is written unquoted.
  l.setStrictDelimiter(true);
  l.setDelimitedText("a;b c; d ;'e;f'");
  EXPECT_EQ(dump(l), "<a><b c>< d ><e;f>");
  l = listOf({"x y", "z"});
  l.setDelimiter(';');
  l.setStrictDelimiter(true);
  EXPECT_EQ(l.delimitedText(), "x y;z");
  l.add("");
  EXPECT_EQ(l.delimitedText(), "x y;z;");
  // A NUL byte ends the text, as in Delphi's null-terminated reading.
  l.setCommaText(std::string("a,\0b,c", 6));
  EXPECT_EQ(dump(l), "<a><>");
  l.setText(std::string("x\r\ny\0z", 6));
  EXPECT_EQ(dump(l), "<x><y>");
  // One empty item must read back as one item.
  EXPECT_EQ(listOf({""}).commaText(), "\"\"");
}

// A name is the text before the first '='. An item without '=', or starting with '=', has an empty
// name, so indexOfName cannot find "novalue". value matches names without regard to case and
// returns everything after the first '=', as in "v=w". setValue replaces an existing value,
// appends a missing name at the end, and deletes the item when the value is empty.
TEST(StringList, SplitsNamesAndValues) {
  StringList l = listOf({"name=val", "k=v=w", "novalue", "=empty"});
  EXPECT_EQ(l.name(0), "name");
  EXPECT_EQ(l.name(1), "k");
  EXPECT_EQ(l.name(2), "");
  EXPECT_EQ(l.name(3), "");
  EXPECT_EQ(l.value("name"), "val");
  EXPECT_EQ(l.value("K"), "v=w");
  EXPECT_EQ(l.value("novalue"), "");
  EXPECT_EQ(l.valueFromIndex(1), "v=w");
  EXPECT_EQ(l.valueFromIndex(2), "");
  EXPECT_EQ(l.indexOfName("K"), 1);
  EXPECT_EQ(l.indexOfName("novalue"), -1);
  l.setValue("name", "new");
  l.setValue("added", "x");
  l.setValue("k", "");
  EXPECT_EQ(dump(l), "<name=new><novalue><=empty><added=x>");
  l = listOf({"a:1"});
  l.setNameValueSeparator(':');
  EXPECT_EQ(l.name(0), "a");
  EXPECT_EQ(l.value("a"), "1");
}

// A sorted list ignores duplicates by default, comparing without case, so "B" is dropped. A hit in
// find gives the item's index. A miss gives the insertion point: "bb" belongs before "C", at 2.
// add of an existing "a" returns its index 0 and adds nothing.
TEST(StringList, KeepsSortedListsInOrder) {
  StringList l;
  l.setSorted(true);
  for (const char* s : {"b", "C", "a", "B"}) l.add(s);
  EXPECT_EQ(dump(l), "<a><b><C>");
  int index = -1;
  EXPECT_TRUE(l.find("c", index));
  EXPECT_EQ(index, 2);
  EXPECT_FALSE(l.find("bb", index));
  EXPECT_EQ(index, 2);
  EXPECT_EQ(l.add("a"), 0);
  EXPECT_EQ(l.count(), 3);
  l.setDuplicates(StringList::Duplicates::Error);
  expectListError([&] { l.add("A"); }, "String list does not allow duplicates");
  // insert and put could break the order, so a sorted list refuses both.
  expectListError([&] { l.insert(0, "z"); }, "Operation not allowed on sorted list");
  expectListError([&] { l.put(0, "z"); }, "Operation not allowed on sorted list");
  StringList accept;
  accept.setSorted(true);
  accept.setDuplicates(StringList::Duplicates::Accept);
  // In Accept mode all three equal keys are kept, here in the order they were added.
  for (const char* s : {"x", "X", "x"}) accept.add(s);
  EXPECT_EQ(dump(accept), "<x><X><x>");
  // Text read into a sorted list goes through Add, duplicates and all.
  l.setDuplicates(StringList::Duplicates::Ignore);
  l.setText("q\r\np\r\nQ");
  EXPECT_EQ(dump(l), "<p><q>");
}

// Each bad index appears in the message. An insert at count, one past the last item, is allowed.
TEST(StringList, ReportsBadIndexes) {
  StringList l = listOf({"a", "b"});
  expectListError([&] { l.remove(10); }, "List index out of bounds (10)");
  expectListError([&] { l.get(-1); }, "List index out of bounds (-1)");
  expectListError([&] { l.insert(20, "x"); }, "List index out of bounds (20)");
  expectListError([&] { l.setObject(5, nullptr); }, "List index out of bounds (5)");
  expectListError([&] { l.put(7, "q"); }, "List index out of bounds (7)");
  l.insert(2, "c");  // at the end is allowed
  EXPECT_EQ(dump(l), "<a><b><c>");
}

// Case-insensitive sorting puts "C" between "b" and "d". Case-sensitive sorting puts uppercase "B"
// before every lowercase item. Digits compare as text, so "100" comes before "9".
TEST(StringList, SortsAsDelphi) {
  const struct {
    std::initializer_list<const char*> items;
    bool caseSensitive;
    const char* sorted;
  } cases[] = {
      // Free Pascal picks its pivot at random, so no case has equal keys.
      {{"b", "a", "C", "d"}, false, "<a><b><C><d>"},
      {{"b", "a", "c", "B"}, true, "<B><a><b><c>"},
      {{"10", "9", "100"}, false, "<10><100><9>"},
      {{"a_b", "aC", "a-b", "ab"}, false, "<a-b><a_b><ab><aC>"},
  };
  for (const auto& c : cases) {
    StringList l = listOf(c.items);
    l.setCaseSensitive(c.caseSensitive);
    l.sort();
    EXPECT_EQ(dump(l), c.sorted);
  }
  StringList l = listOf({"ccc", "a", "bb"});
  // The comparator returns a negative, zero or positive difference of the two lengths, giving
  // shortest first.
  l.customSort([](StringList& list, int i, int j) {
    return static_cast<int>(list.get(i).size()) - static_cast<int>(list.get(j).size());
  });
  EXPECT_EQ(dump(l), "<a><bb><ccc>");
  // Switching case sensitivity re-sorts a sorted list.
  StringList s = listOf({"b", "B", "a"});
  s.setSorted(true);
  s.setCaseSensitive(true);
  EXPECT_EQ(dump(s), "<B><a><b>");
}

// saveToFile writes each item's bytes unchanged followed by CR LF, and loadFromFile reads the same
// bytes back. A missing file raises EFOpenError with the message format FileStream uses.
TEST(StringList, LoadsAndSavesTheBytesAsStored) {
  // The directory name carries the process id, so runs in parallel do not share it.
  const auto dir = std::filesystem::temp_directory_path() /
                   ("vx_pascalrtl_string_list_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "list.txt").string();
  StringList l = listOf({"\x8C\x76\x8E\x5A", "b"});
  l.saveToFile(path);
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(bytes, "\x8C\x76\x8E\x5A\r\nb\r\n");
  StringList back;
  back.loadFromFile(path);
  EXPECT_EQ(dump(back), "<\x8C\x76\x8E\x5A><b>");
  try {
    back.loadFromFile((dir / "missing.txt").string());
    ADD_FAILURE();
  } catch (const RtlError& e) {
    EXPECT_EQ(e.className(), "EFOpenError");
    EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + (dir / "missing.txt").string() +
                                         "\". No such file or directory");
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
