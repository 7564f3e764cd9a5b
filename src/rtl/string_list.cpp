// TStringList after Delphi's Classes unit.
#include "rtl/string_list.h"

#include "rtl/case_mapping.h"

namespace vx::rtl {

// On an unsorted list the item goes at the end. On a sorted one, find gives the insertion index
// whether it matches or not. With Accept a duplicate goes before the equal items already there;
// with Error nothing is inserted.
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
  // An explicit position could break a sorted list's order. The limit count() + 1 lets index equal
  // count(), which appends.
  if (sorted_) listError("Operation not allowed on sorted list");
  checkIndex(index, count() + 1);
  insertItem(index, s, object);
}

void StringList::insertItem(int index, std::string_view s, void* object) {
  items_.insert(items_.begin() + index, Item{std::string(s), object});
}

void StringList::remove(int index) {
  checkIndex(index, count());
  items_.erase(items_.begin() + index);
}

void StringList::clear() { items_.clear(); }

void StringList::exchange(int i, int j) {
  checkIndex(i, count());
  checkIndex(j, count());
  std::swap(items_[i], items_[j]);
}

// The item is taken out, then inserted at `to` in the shortened list, so it ends at index `to`:
// moving 0 to 2 in [a, b, c] gives [b, c, a].
void StringList::move(int from, int to) {
  if (from == to) return;
  checkIndex(from, count());
  checkIndex(to, count());
  Item item = std::move(items_[from]);
  items_.erase(items_.begin() + from);
  items_.insert(items_.begin() + to, std::move(item));
}

std::string StringList::get(int index) const {
  checkIndex(index, count());
  return items_[index].text;
}

void StringList::put(int index, std::string_view s) {
  if (sorted_) listError("Operation not allowed on sorted list");
  checkIndex(index, count());
  items_[index].text = s;
}

void* StringList::object(int index) const {
  checkIndex(index, count());
  return items_[index].object;
}

void StringList::setObject(int index, void* object) {
  checkIndex(index, count());
  items_[index].object = object;
}

int StringList::compareStrings(std::string_view a, std::string_view b) const {
  return caseSensitive_ ? ansiCompareStr(a, b) : ansiCompareText(a, b);
}

int StringList::indexOf(std::string_view s) const {
  if (!sorted_) return Strings::indexOf(s);
  int index = 0;
  return find(s, index) ? index : -1;
}

void StringList::setSorted(bool on) {
  // The items are sorted before the flag is set. Turning Sorted off leaves them in their current
  // order.
  if (on && !sorted_) sortItems(byCompareStrings());
  sorted_ = on;
}

void StringList::setCaseSensitive(bool on) {
  if (on == caseSensitive_) return;
  caseSensitive_ = on;
  // The new compare rule can order the items differently, so a sorted list is re-sorted under it.
  if (sorted_) sortItems(byCompareStrings());
}

StringList::Compare StringList::byCompareStrings() {
  return [](StringList& list, int i, int j) {
    return list.compareStrings(list.items_[i].text, list.items_[j].text);
  };
}

void StringList::sort() {
  if (!sorted_) sortItems(byCompareStrings());
}

// A sorted list keeps its own order, so sorting it does nothing. A compare
// function that adds or deletes items ends the sort, which would otherwise
// go on with indexes that no longer exist.
void StringList::customSort(const Compare& compare) {
  if (sorted_) return;
  const int n = count();
  sortItems([&](StringList& list, int i, int j) {
    const int result = compare(list, i, j);
    if (count() != n) listError("List changed while it was sorted");
    return result;
  });
}

void StringList::sortItems(const Compare& compare) {
  // Zero or one item is already in order and would give quickSort an empty or single range.
  if (count() > 1) quickSort(0, count() - 1, compare);
}

// Partitions around the item at the middle index, recurses on the left part and loops on the
// right. The pivot is tracked by index, so when a swap moves the pivot item the index follows it:
// in [c, a, b] swapping c and a moves the pivot to 0.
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

// Assumes the items are in compareStrings order. On a match, unless Accept, lo = mid ends the
// search there; Accept runs on to the first equal item. For [b, b, b, c] and "b", index is 1, or 0
// with Accept. When absent, lo ends where the item would go.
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

}  // namespace vx::rtl
