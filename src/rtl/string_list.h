// TStringList: an ordered list of byte strings, each with an opaque object
// pointer, plus the TStrings views over it (Text, CommaText, DelimitedText,
// Names and Values). Errors are RtlError of class EStringListError with
// Delphi's messages ("List index out of bounds (5)", "String list does not
// allow duplicates", "Operation not allowed on sorted list").
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vx::rtl {

class Stream;

class StringList {
 public:
  enum class Duplicates { Ignore, Accept, Error };
  // TStringListSortCompare: negative, zero or positive for items i and j.
  using Compare = std::function<int(StringList& list, int i, int j)>;

  int count() const { return static_cast<int>(items_.size()); }
  // Index of the new item; on a sorted list its sorted place (or, for an
  // ignored duplicate, the place of the one already there).
  int add(std::string_view s, void* object = nullptr);
  void insert(int index, std::string_view s, void* object = nullptr);
  void remove(int index);  // Delete
  void clear();
  void exchange(int i, int j);
  void move(int from, int to);

  const std::string& get(int index) const;  // Strings[i]
  void put(int index, std::string_view s);
  void* object(int index) const;  // Objects[i]
  void setObject(int index, void* object);

  // -1 when absent; compares as CompareStrings does.
  int indexOf(std::string_view s) const;
  int indexOfName(std::string_view name) const;
  int indexOfObject(const void* object) const;

  // One line per item, each ended by CR LF.
  std::string text() const;
  // Splits at CR LF, LF or CR; a final line break adds no empty item.
  void setText(std::string_view text);
  std::string commaText() const;
  void setCommaText(std::string_view text);
  std::string delimitedText() const;
  void setDelimitedText(std::string_view text);

  // The part before the first separator ("" without one).
  std::string name(int index) const;
  std::string value(std::string_view name) const;
  // An empty value deletes the item, as in Delphi.
  void setValue(std::string_view name, std::string_view value);
  std::string valueFromIndex(int index) const;
  void setValueFromIndex(int index, std::string_view value);

  char delimiter() const { return delimiter_; }
  void setDelimiter(char c) { delimiter_ = c; }
  char quoteChar() const { return quoteChar_; }
  void setQuoteChar(char c) { quoteChar_ = c; }
  bool strictDelimiter() const { return strictDelimiter_; }
  void setStrictDelimiter(bool on) { strictDelimiter_ = on; }
  char nameValueSeparator() const { return nameValueSeparator_; }
  void setNameValueSeparator(char c) { nameValueSeparator_ = c; }

  bool sorted() const { return sorted_; }
  void setSorted(bool on);
  Duplicates duplicates() const { return duplicates_; }
  void setDuplicates(Duplicates d) { duplicates_ = d; }
  // Off by default: AnsiCompareText; on: AnsiCompareStr. Re-sorts a sorted list.
  bool caseSensitive() const { return caseSensitive_; }
  void setCaseSensitive(bool on);

  int compareStrings(std::string_view a, std::string_view b) const;
  // Neither sorts a list whose Sorted is on (it is in order already).
  void sort();
  // Delphi's quicksort, so items that compare equal end up where Delphi
  // puts them.
  void customSort(const Compare& compare);
  // Binary search of a sorted list: true when found; `index` is where the
  // item is or would go.
  bool find(std::string_view s, int& index) const;

  // The bytes as stored (CP932 text), no conversion.
  void loadFromStream(Stream& stream);
  void saveToStream(Stream& stream) const;
  void loadFromFile(std::string_view fileName);
  void saveToFile(std::string_view fileName) const;

 private:
  struct Item {
    std::string text;
    void* object = nullptr;
  };

  void checkIndex(int index) const;
  void insertItem(int index, std::string_view s, void* object);
  static Compare byCompareStrings();
  void sortItems(const Compare& compare);
  void quickSort(int lo, int hi, const Compare& compare);
  std::string delimited(char delimiter, char quote, bool strict) const;
  void parseDelimited(std::string_view text, char delimiter, char quote, bool strict);

  std::vector<Item> items_;
  char delimiter_ = ',';
  char quoteChar_ = '"';
  bool strictDelimiter_ = false;
  char nameValueSeparator_ = '=';
  bool sorted_ = false;
  Duplicates duplicates_ = Duplicates::Ignore;
  bool caseSensitive_ = false;
};

}  // namespace vx::rtl
