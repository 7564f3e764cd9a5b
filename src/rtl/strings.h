// TStrings: a list of byte strings, each with an opaque object pointer, as
// Delphi's Classes unit defines it: a few primitives (Count, Strings[],
// Objects[], Insert, Delete, Clear) that a descendant stores as it likes,
// and everything else (Text, CommaText, DelimitedText, Names and Values,
// IndexOf, Assign, AddStrings, files and streams) worked out from them.
// StringList stores its own items; a host's list can store them in a widget.
// Errors are RtlError of class EStringListError with Delphi's messages
// ("List index out of bounds (5)").
#pragma once

#include <string>
#include <string_view>

namespace vx::rtl {

class Stream;

class Strings {
 public:
  virtual ~Strings() = default;

  // --- the primitives a descendant stores --------------------------------
  virtual int count() const = 0;
  virtual std::string get(int index) const = 0;  // Strings[i]
  virtual void put(int index, std::string_view s) = 0;
  virtual void* object(int index) const = 0;  // Objects[i]
  virtual void setObject(int index, void* object) = 0;
  virtual void insert(int index, std::string_view s, void* object = nullptr) = 0;
  virtual void remove(int index) = 0;  // Delete
  virtual void clear() = 0;

  // Index of the new item (a sorted list puts it in its place).
  virtual int add(std::string_view s, void* object = nullptr);
  virtual void exchange(int i, int j);
  virtual void move(int from, int to);
  // -1 when absent; compares as CompareStrings does.
  virtual int indexOf(std::string_view s) const;
  // AnsiCompareText for TStrings; a string list may be case-sensitive.
  virtual int compareStrings(std::string_view a, std::string_view b) const;

  int indexOfName(std::string_view name) const;
  int indexOfObject(const void* object) const;

  // The items of `from` in place of these (Assign), or after them
  // (AddStrings); `from` may be this list.
  void assign(const Strings& from);
  void addStrings(const Strings& from);

  // A change of many items tells the storage once: it hears setUpdateState
  // (true) at the outermost beginUpdate and (false) at the matching
  // endUpdate. Text, CommaText, Assign and the like run inside one.
  void beginUpdate();
  void endUpdate();
  int updateCount() const { return updateCount_; }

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

  // The bytes as stored (CP932 text), no conversion.
  void loadFromStream(Stream& stream);
  void saveToStream(Stream& stream) const;
  void loadFromFile(std::string_view fileName);
  void saveToFile(std::string_view fileName) const;

 protected:
  virtual void setUpdateState(bool /*updating*/) {}
  // EStringListError "List index out of bounds (i)" unless 0 <= i < limit.
  static void checkIndex(int index, int limit);
  [[noreturn]] static void listError(const std::string& message);

 private:
  struct Item {
    std::string text;
    void* object;
  };
  std::string delimited(char delimiter, char quote, bool strict) const;
  void parseDelimited(std::string_view text, char delimiter, char quote, bool strict);
  void replaceWith(const Strings& from, bool keep);

  char delimiter_ = ',';
  char quoteChar_ = '"';
  bool strictDelimiter_ = false;
  char nameValueSeparator_ = '=';
  int updateCount_ = 0;
};

// beginUpdate for a scope: endUpdate however it is left.
class UpdateScope {
 public:
  explicit UpdateScope(Strings& s) : s_(s) { s_.beginUpdate(); }
  ~UpdateScope() { s_.endUpdate(); }
  UpdateScope(const UpdateScope&) = delete;
  UpdateScope& operator=(const UpdateScope&) = delete;

 private:
  Strings& s_;
};

}  // namespace vx::rtl
