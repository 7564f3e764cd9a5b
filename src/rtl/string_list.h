// TStringList: a Strings that keeps its items itself, optionally sorted
// (with Find and Duplicates) and case-sensitive. Errors are RtlError of
// class EStringListError with Delphi's messages ("List index out of bounds
// (5)", "String list does not allow duplicates", "Operation not allowed on
// sorted list").
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "rtl/strings.h"

namespace vx::rtl {

class StringList : public Strings {
 public:
  enum class Duplicates { Ignore, Accept, Error };
  // TStringListSortCompare: negative, zero or positive for items i and j.
  using Compare = std::function<int(StringList& list, int i, int j)>;

  int count() const override { return static_cast<int>(items_.size()); }
  std::string get(int index) const override;
  void put(int index, std::string_view s) override;
  void* object(int index) const override;
  void setObject(int index, void* object) override;
  void insert(int index, std::string_view s, void* object = nullptr) override;
  void remove(int index) override;
  void clear() override;

  // On a sorted list its sorted place (or, for an ignored duplicate, the
  // place of the one already there).
  int add(std::string_view s, void* object = nullptr) override;
  void exchange(int i, int j) override;
  void move(int from, int to) override;
  int indexOf(std::string_view s) const override;
  int compareStrings(std::string_view a, std::string_view b) const override;

  bool sorted() const { return sorted_; }
  void setSorted(bool on);
  Duplicates duplicates() const { return duplicates_; }
  void setDuplicates(Duplicates d) { duplicates_ = d; }
  // Off by default: AnsiCompareText; on: AnsiCompareStr. Re-sorts a sorted list.
  bool caseSensitive() const { return caseSensitive_; }
  void setCaseSensitive(bool on);

  // Neither sorts a list whose Sorted is on (it is in order already).
  void sort();
  // Delphi's quicksort, so items that compare equal end up where Delphi
  // puts them.
  void customSort(const Compare& compare);
  // Binary search of a sorted list: true when found; `index` is where the
  // item is or would go.
  bool find(std::string_view s, int& index) const;

 private:
  struct Item {
    std::string text;
    void* object = nullptr;
  };

  void insertItem(int index, std::string_view s, void* object);
  static Compare byCompareStrings();
  void sortItems(const Compare& compare);
  void quickSort(int lo, int hi, const Compare& compare);

  std::vector<Item> items_;
  bool sorted_ = false;
  Duplicates duplicates_ = Duplicates::Ignore;
  bool caseSensitive_ = false;
};

}  // namespace vx::rtl
