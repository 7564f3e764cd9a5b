// TStrings after Delphi's Classes unit: everything but the storage.
#include "rtl/strings.h"

#include <vector>

#include "rtl/case_mapping.h"
#include "rtl/mbcs.h"
#include "rtl/quoting.h"
#include "rtl/rtl_error.h"
#include "rtl/streams.h"
#include "rtl/substrings.h"

namespace vx::rtl {

namespace {

// Any byte up to and including space counts, so control characters are blanks too.
bool isBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Delphi reads these texts as null-terminated, so a NUL byte ends them.
std::string_view toNul(std::string_view text) { return text.substr(0, text.find('\0')); }

}  // namespace

void Strings::listError(const std::string& message) { throw RtlError("EStringListError", message); }

// The limit is exclusive; insert callers pass count() + 1 so an index equal to count() appends.
void Strings::checkIndex(int index, int limit) {
  if (index < 0 || index >= limit)
    listError("List index out of bounds (" + std::to_string(index) + ")");
}

int Strings::add(std::string_view s, void* object) {
  const int index = count();
  insert(index, s, object);
  return index;
}

// Built only from the primitives, so it works for any storage. Item i is saved before it is
// overwritten, and the update scope reports the four writes to the storage as one change.
void Strings::exchange(int i, int j) {
  checkIndex(i, count());
  checkIndex(j, count());
  UpdateScope update(*this);
  const std::string s = get(i);
  void* o = object(i);
  put(i, get(j));
  setObject(i, object(j));
  put(j, s);
  setObject(j, o);
}

// The item is read before remove, then inserted at `to` in the shortened list, so it ends at index
// `to`.
void Strings::move(int from, int to) {
  if (from == to) return;
  checkIndex(from, count());
  checkIndex(to, count());
  UpdateScope update(*this);
  const std::string s = get(from);
  void* o = object(from);
  remove(from);
  insert(to, s, o);
}

int Strings::compareStrings(std::string_view a, std::string_view b) const {
  return ansiCompareText(a, b);
}

// Calls the virtual compareStrings, so a case-sensitive StringList is searched case-sensitively.
int Strings::indexOf(std::string_view s) const {
  for (int i = 0; i < count(); ++i) {
    if (compareStrings(get(i), s) == 0) return i;
  }
  return -1;
}

// ansiPos gives the 1-based position of the first separator at a character start; items without
// one are skipped. For "Key=Val", sep is 4 and the name compared is "Key".
int Strings::indexOfName(std::string_view name) const {
  for (int i = 0; i < count(); ++i) {
    const std::string s = get(i);
    const auto sep = ansiPos(std::string_view(&nameValueSeparator_, 1), s);
    if (sep > 0 && compareStrings(std::string_view(s).substr(0, sep - 1), name) == 0) return i;
  }
  return -1;
}

int Strings::indexOfObject(const void* object) const {
  for (int i = 0; i < count(); ++i) {
    // Matches by pointer identity only.
    if (this->object(i) == object) return i;
  }
  return -1;
}

void Strings::assign(const Strings& from) { replaceWith(from, false); }
void Strings::addStrings(const Strings& from) { replaceWith(from, true); }

// The items are read before any is written, so a list may take its own.
void Strings::replaceWith(const Strings& from, bool keep) {
  std::vector<Item> items;
  items.reserve(static_cast<std::size_t>(from.count()));
  for (int i = 0; i < from.count(); ++i) items.push_back({from.get(i), from.object(i)});
  UpdateScope update(*this);
  if (!keep) clear();
  // Goes through add, so a sorted target places each item itself and applies its duplicate rule.
  for (const Item& item : items) add(item.text, item.object);
}

void Strings::beginUpdate() {
  // Only the step from 0 to 1 notifies the storage; nested calls just count.
  if (updateCount_++ == 0) setUpdateState(true);
}

void Strings::endUpdate() {
  // An endUpdate with no matching beginUpdate is ignored.
  if (updateCount_ > 0 && --updateCount_ == 0) setUpdateState(false);
}

std::string Strings::text() const {
  std::string out;
  // The last line also gets CR LF; an empty list gives "".
  for (int i = 0; i < count(); ++i) out.append(get(i)).append("\r\n");
  return out;
}

void Strings::setText(std::string_view text) {
  UpdateScope update(*this);
  clear();
  text = toNul(text);
  std::size_t i = 0;
  while (i < text.size()) {
    // When no break is left, the rest of the text is the last line.
    const std::size_t end = std::min(text.find_first_of("\r\n", i), text.size());
    add(text.substr(i, end - i));
    i = end;
    // At most one CR then one LF is skipped, so CR LF is one break but LF CR is two: "a", LF, CR,
    // "b" gives "a", "", "b".
    if (i < text.size() && text[i] == '\r') ++i;
    if (i < text.size() && text[i] == '\n') ++i;
  }
}

// An item is quoted when it holds the quote, the delimiter or (unless the
// delimiter is strict) a blank or control character; a list of one empty
// item is written as two quotes so it reads back as one item.
std::string Strings::delimited(char delimiter, char quote, bool strict) const {
  if (count() == 1 && get(0).empty()) return std::string(2, quote);
  std::string out;
  for (int i = 0; i < count(); ++i) {
    const std::string s = get(i);
    bool needsQuotes = false;
    // Stepping by character tests only single-byte characters, so a trail byte equal to the quote
    // or delimiter does not force quotes.
    for (std::size_t k = 0; k < s.size() && !needsQuotes; k += charLength(s, k)) {
      const char c = s[k];
      needsQuotes = charLength(s, k) == 1 && (c == quote || c == delimiter ||
                                              (!strict && static_cast<unsigned char>(c) <= ' '));
    }
    if (i > 0) out += delimiter;
    out += needsQuotes ? ansiQuotedStr(s, quote) : s;
  }
  return out;
}

void Strings::parseDelimited(std::string_view text, char delimiter, char quote, bool strict) {
  UpdateScope update(*this);
  clear();
  text = toNul(text);
  std::size_t p = 0;
  // Blanks around items are skipped only when the delimiter is not strict.
  auto skipBlanks = [&] {
    if (!strict)
      while (p < text.size() && isBlank(text[p])) ++p;
  };
  skipBlanks();
  while (p < text.size()) {
    std::string item;
    if (text[p] == quote) {
      item = ansiExtractQuotedStr(text, p, quote);
    } else {
      const std::size_t start = p;
      // Without a strict delimiter a blank also ends an unquoted item, so "a b" reads as "a" and
      // "b".
      while (p < text.size() && text[p] != delimiter &&
             (strict || static_cast<unsigned char>(text[p]) > ' '))
        p += charLength(text, p);
      item = text.substr(start, p - start);
    }
    add(item);
    skipBlanks();
    // A delimiter straight after another yields an empty item: "a,,b" gives "a", "", "b". A
    // delimiter as the last byte adds a final empty item.
    if (p < text.size() && text[p] == delimiter) {
      if (p + 1 == text.size()) add("");
      ++p;
      skipBlanks();
    }
  }
}

// CommaText ignores the Delimiter, QuoteChar and StrictDelimiter settings.
std::string Strings::commaText() const { return delimited(',', '"', false); }
void Strings::setCommaText(std::string_view text) { parseDelimited(text, ',', '"', false); }

std::string Strings::delimitedText() const {
  return delimited(delimiter_, quoteChar_, strictDelimiter_);
}

void Strings::setDelimitedText(std::string_view text) {
  parseDelimited(text, delimiter_, quoteChar_, strictDelimiter_);
}

std::string Strings::name(int index) const {
  const std::string s = get(index);
  const auto sep = ansiPos(std::string_view(&nameValueSeparator_, 1), s);
  // The sep - 1 bytes before the separator are the name.
  return sep > 0 ? s.substr(0, sep - 1) : std::string();
}

std::string Strings::value(std::string_view name) const {
  // Takes the first item whose name matches.
  const int i = indexOfName(name);
  return i < 0 ? std::string() : valueFromIndex(i);
}

void Strings::setValue(std::string_view name, std::string_view value) {
  int i = indexOfName(name);
  if (value.empty()) {
    if (i >= 0) remove(i);
    return;
  }
  // A missing name gets a new empty item, which put then fills with name, separator and value.
  if (i < 0) i = add("");
  put(i, std::string(name) + nameValueSeparator_ + std::string(value));
}

std::string Strings::valueFromIndex(int index) const {
  const std::string s = get(index);
  const auto sep = ansiPos(std::string_view(&nameValueSeparator_, 1), s);
  // sep is 1-based, so substr(sep) starts just after the separator: "Key=Val" gives "Val". No
  // separator gives "".
  return sep > 0 ? s.substr(sep) : std::string();
}

void Strings::setValueFromIndex(int index, std::string_view value) {
  if (value.empty()) {
    remove(index);
    return;
  }
  // An item without a separator has name "", so it becomes the separator followed by the value.
  put(index, name(index) + nameValueSeparator_ + std::string(value));
}

void Strings::loadFromStream(Stream& stream) {
  // Reads from the current position to the end; a position past the end reads nothing.
  const std::int64_t size = stream.size() - stream.position();
  std::string bytes(static_cast<std::size_t>(std::max<std::int64_t>(size, 0)), '\0');
  stream.readBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  setText(bytes);
}

void Strings::saveToStream(Stream& stream) const {
  const std::string bytes = text();
  stream.writeBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
}

void Strings::loadFromFile(std::string_view fileName) {
  FileStream file(fileName, file_mode::kOpenRead | file_mode::kShareDenyWrite);
  loadFromStream(file);
}

void Strings::saveToFile(std::string_view fileName) const {
  FileStream file(fileName, file_mode::kCreate);
  saveToStream(file);
}

}  // namespace vx::rtl
