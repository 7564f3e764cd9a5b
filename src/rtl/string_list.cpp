// TStringList after Delphi's Classes unit.
#include "rtl/string_list.h"

#include "rtl/case_mapping.h"
#include "rtl/mbcs.h"
#include "rtl/quoting.h"
#include "rtl/streams.h"
#include "rtl/rtl_error.h"
#include "rtl/substrings.h"

namespace vx::rtl {

namespace {

[[noreturn]] void listError(const std::string& message) {
  throw RtlError("EStringListError", message);
}

bool isBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Delphi reads these texts as null-terminated, so a NUL byte ends them.
std::string_view toNul(std::string_view text) { return text.substr(0, text.find('\0')); }

}  // namespace

void StringList::checkIndex(int index) const {
  if (index < 0 || index >= count())
    listError("List index out of bounds (" + std::to_string(index) + ")");
}

int StringList::add(std::string_view s, void* object) {
  int index = count();
  if (sorted_ && find(s, index)) {
    if (duplicates_ == Duplicates::Ignore) return index;
    if (duplicates_ == Duplicates::Error) listError("String list does not allow duplicates");
  }
  insertItem(index, s, object);
  return index;
}

void StringList::insert(int index, std::string_view s, void* object) {
  if (sorted_) listError("Operation not allowed on sorted list");
  if (index < 0 || index > count())
    listError("List index out of bounds (" + std::to_string(index) + ")");
  insertItem(index, s, object);
}

void StringList::insertItem(int index, std::string_view s, void* object) {
  items_.insert(items_.begin() + index, Item{std::string(s), object});
}

void StringList::remove(int index) {
  checkIndex(index);
  items_.erase(items_.begin() + index);
}

void StringList::clear() { items_.clear(); }

void StringList::exchange(int i, int j) {
  checkIndex(i);
  checkIndex(j);
  std::swap(items_[i], items_[j]);
}

void StringList::move(int from, int to) {
  if (from == to) return;
  checkIndex(from);
  checkIndex(to);
  Item item = std::move(items_[from]);
  items_.erase(items_.begin() + from);
  items_.insert(items_.begin() + to, std::move(item));
}

const std::string& StringList::get(int index) const {
  checkIndex(index);
  return items_[index].text;
}

void StringList::put(int index, std::string_view s) {
  if (sorted_) listError("Operation not allowed on sorted list");
  checkIndex(index);
  items_[index].text = s;
}

void* StringList::object(int index) const {
  checkIndex(index);
  return items_[index].object;
}

void StringList::setObject(int index, void* object) {
  checkIndex(index);
  items_[index].object = object;
}

int StringList::compareStrings(std::string_view a, std::string_view b) const {
  return caseSensitive_ ? ansiCompareStr(a, b) : ansiCompareText(a, b);
}

int StringList::indexOf(std::string_view s) const {
  if (sorted_) {
    int index = 0;
    return find(s, index) ? index : -1;
  }
  for (int i = 0; i < count(); ++i) {
    if (compareStrings(items_[i].text, s) == 0) return i;
  }
  return -1;
}

int StringList::indexOfName(std::string_view name) const {
  for (int i = 0; i < count(); ++i) {
    const std::string& s = items_[i].text;
    const auto sep = ansiPos(std::string_view(&nameValueSeparator_, 1), s);
    if (sep > 0 && compareStrings(std::string_view(s).substr(0, sep - 1), name) == 0) return i;
  }
  return -1;
}

int StringList::indexOfObject(const void* object) const {
  for (int i = 0; i < count(); ++i) {
    if (items_[i].object == object) return i;
  }
  return -1;
}

std::string StringList::text() const {
  std::string out;
  for (const Item& item : items_) out.append(item.text).append("\r\n");
  return out;
}

void StringList::setText(std::string_view text) {
  clear();
  text = toNul(text);
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t end = std::min(text.find_first_of("\r\n", i), text.size());
    add(text.substr(i, end - i));
    i = end;
    if (i < text.size() && text[i] == '\r') ++i;
    if (i < text.size() && text[i] == '\n') ++i;
  }
}

// An item is quoted when it holds the quote, the delimiter or (unless the
// delimiter is strict) a blank or control character; a list of one empty
// item is written as two quotes so it reads back as one item.
std::string StringList::delimited(char delimiter, char quote, bool strict) const {
  if (count() == 1 && items_[0].text.empty()) return std::string(2, quote);
  std::string out;
  for (int i = 0; i < count(); ++i) {
    const std::string& s = items_[i].text;
    bool needsQuotes = false;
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

void StringList::parseDelimited(std::string_view text, char delimiter, char quote, bool strict) {
  clear();
  text = toNul(text);
  std::size_t p = 0;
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
      while (p < text.size() && text[p] != delimiter &&
             (strict || static_cast<unsigned char>(text[p]) > ' '))
        p += charLength(text, p);
      item = text.substr(start, p - start);
    }
    add(item);
    skipBlanks();
    if (p < text.size() && text[p] == delimiter) {
      if (p + 1 == text.size()) add("");
      ++p;
      skipBlanks();
    }
  }
}

std::string StringList::commaText() const { return delimited(',', '"', false); }
void StringList::setCommaText(std::string_view text) { parseDelimited(text, ',', '"', false); }

std::string StringList::delimitedText() const {
  return delimited(delimiter_, quoteChar_, strictDelimiter_);
}

void StringList::setDelimitedText(std::string_view text) {
  parseDelimited(text, delimiter_, quoteChar_, strictDelimiter_);
}

std::string StringList::name(int index) const {
  const std::string& s = get(index);
  const auto sep = ansiPos(std::string_view(&nameValueSeparator_, 1), s);
  return sep > 0 ? s.substr(0, sep - 1) : std::string();
}

std::string StringList::value(std::string_view name) const {
  const int i = indexOfName(name);
  return i < 0 ? std::string() : valueFromIndex(i);
}

void StringList::setValue(std::string_view name, std::string_view value) {
  int i = indexOfName(name);
  if (value.empty()) {
    if (i >= 0) remove(i);
    return;
  }
  if (i < 0) i = add("");
  put(i, std::string(name) + nameValueSeparator_ + std::string(value));
}

std::string StringList::valueFromIndex(int index) const {
  const std::string& s = get(index);
  const auto sep = ansiPos(std::string_view(&nameValueSeparator_, 1), s);
  return sep > 0 ? s.substr(sep) : std::string();
}

void StringList::setValueFromIndex(int index, std::string_view value) {
  if (value.empty()) {
    remove(index);
    return;
  }
  put(index, name(index) + nameValueSeparator_ + std::string(value));
}

void StringList::setSorted(bool on) {
  if (on && !sorted_) sortItems(byCompareStrings());
  sorted_ = on;
}

void StringList::setCaseSensitive(bool on) {
  if (on == caseSensitive_) return;
  caseSensitive_ = on;
  if (sorted_) sortItems(byCompareStrings());
}

StringList::Compare StringList::byCompareStrings() {
  return [](StringList& list, int i, int j) {
    return list.compareStrings(list.items_[i].text, list.items_[j].text);
  };
}

void StringList::sort() { customSort(byCompareStrings()); }

// A sorted list keeps its own order, so sorting it does nothing.
void StringList::customSort(const Compare& compare) {
  if (!sorted_) sortItems(compare);
}

void StringList::sortItems(const Compare& compare) {
  if (count() > 1) quickSort(0, count() - 1, compare);
}

void StringList::quickSort(int lo, int hi, const Compare& compare) {
  int i = lo;
  do {
    i = lo;
    int j = hi;
    int pivot = (lo + hi) / 2;
    do {
      while (compare(*this, i, pivot) < 0) ++i;
      while (compare(*this, j, pivot) > 0) --j;
      if (i <= j) {
        if (i != j) std::swap(items_[i], items_[j]);
        if (pivot == i) {
          pivot = j;
        } else if (pivot == j) {
          pivot = i;
        }
        ++i;
        --j;
      }
    } while (i <= j);
    if (lo < j) quickSort(lo, j, compare);
    lo = i;
  } while (i < hi);
}

bool StringList::find(std::string_view s, int& index) const {
  int lo = 0;
  int hi = count() - 1;
  bool found = false;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    const int c = compareStrings(items_[mid].text, s);
    if (c < 0) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
      if (c == 0) {
        found = true;
        if (duplicates_ != Duplicates::Accept) lo = mid;
      }
    }
  }
  index = lo;
  return found;
}

void StringList::loadFromStream(Stream& stream) {
  const std::int64_t size = stream.size() - stream.position();
  std::string bytes(static_cast<std::size_t>(std::max<std::int64_t>(size, 0)), '\0');
  stream.readBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  setText(bytes);
}

void StringList::saveToStream(Stream& stream) const {
  const std::string bytes = text();
  stream.writeBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
}

void StringList::loadFromFile(std::string_view fileName) {
  FileStream file(fileName, file_mode::kOpenRead | file_mode::kShareDenyWrite);
  loadFromStream(file);
}

void StringList::saveToFile(std::string_view fileName) const {
  FileStream file(fileName, file_mode::kCreate);
  saveToStream(file);
}

}  // namespace vx::rtl
