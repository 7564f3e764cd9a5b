// TList of the Classes unit and the lists of the Contnrs unit: TObjectList,
// TStack, TQueue, TObjectStack and TObjectQueue.
//
// Every list keeps its items as the script's pointer values (an object as
// Pointer(Obj) gives it), so one object serves them all and a TObjectList
// is a TList as in Delphi. An item read back as an object is the object the
// script still has at that address, else an integer (as TObject(P) gives),
// so an object freed while listed is an access violation when used, never
// freed memory.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "pascal/classes_objects.h"
#include "pascal/compiler.h"
#include "pascal/library.h"
#include "pascal/native_call.h"

namespace vx::pascal {

namespace {

struct ListObject : Object, ObjectOwner {
  std::vector<int64_t> items;
  int capacity = 0;
  bool ownsObjects = false;

  // Last to first, as Delphi's Clear deletes them.
  std::vector<int64_t> releaseOwned() override {
    std::vector<int64_t> owned;
    if (ownsObjects) owned.assign(items.rbegin(), items.rend());
    items.clear();
    return owned;
  }
  int count() const { return static_cast<int>(items.size()); }
};

[[noreturn]] void listError(const char* what, int64_t n) {
  throw ScriptException(std::string("List ") + what + " out of bounds (" + std::to_string(n) + ")",
                        "EListError");
}

void checkIndex(const ListObject& l, int64_t index) {
  if (index < 0 || index >= l.count()) listError("index", index);
}

ListObject& listOfSelf(Call& k) {
  auto* l = dynamic_cast<ListObject*>(k.self());
  if (!l) raiseInvalidCast();
  return *l;
}

NativeCall& native(Call& k) { return static_cast<NativeCall&>(k); }

// Items go in and out as Pointer (TList, TStack, TQueue) or as TObject
// (TObjectList, TObjectStack, TObjectQueue).
enum class Item { Pointer, Object };

int64_t itemArg(Call& k, int i, Item kind) {
  if (kind == Item::Pointer) return k.ordinal(i);
  const void* o = native(k).slot(i).p;
  return taggedInteger(o) ? untagInteger(o) : reinterpret_cast<intptr_t>(o);
}

void returnItem(Call& k, int64_t item, Item kind) {
  if (kind == Item::Pointer)
    k.returnOrdinal(item);
  else
    native(k).resultSlot().p = native(k).objectAt(item);
}

// Delphi's growth, so that Capacity reads as it does there.
void grow(ListObject& l) {
  if (l.count() < l.capacity) return;
  l.capacity += l.capacity > 64 ? l.capacity / 4 : l.capacity > 8 ? 16 : 4;
}

void insertItem(ListObject& l, int64_t index, int64_t item) {
  if (index < 0 || index > l.count()) listError("index", index);
  grow(l);
  l.items.insert(l.items.begin() + index, item);
}

// Items left a list that owns its objects: the objects are freed, last to
// first as Delphi deletes them, after the list is done with them, since a
// destructor may use the list.
void dropped(Call& k, bool owns, const std::vector<int64_t>& items) {
  if (!owns) return;
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    native(k).destroyObject(native(k).objectAt(*it));
}

int64_t takeAt(ListObject& l, int64_t index) {
  checkIndex(l, index);
  const int64_t item = l.items[size_t(index)];
  l.items.erase(l.items.begin() + index);
  return item;
}

void deleteAt(Call& k, ListObject& l, int64_t index) {
  const bool owns = l.ownsObjects;
  dropped(k, owns, {takeAt(l, index)});
}

int indexOf(const ListObject& l, int64_t item) {
  auto it = std::find(l.items.begin(), l.items.end(), item);
  return it == l.items.end() ? -1 : static_cast<int>(it - l.items.begin());
}

void setCount(Call& k, ListObject& l, int64_t n) {
  if (n < 0 || n > std::numeric_limits<int32_t>::max() / 2) listError("count", n);
  if (n > l.capacity) l.capacity = int(n);
  std::vector<int64_t> cut;
  if (n < l.count()) cut.assign(l.items.begin() + n, l.items.end());
  l.items.resize(size_t(n), 0);
  dropped(k, l.ownsObjects, cut);
}

void setCapacity(ListObject& l, int64_t n) {
  if (n < l.count() || n > std::numeric_limits<int32_t>::max() / 2) listError("capacity", n);
  l.capacity = int(n);
}

// Delphi's TList quicksort (the pivot taken by value), so items that
// compare equal end up where Delphi puts them.
template <class Compare>
void quickSort(std::vector<int64_t>& a, int lo, int hi, const Compare& compare) {
  int i = lo;
  do {
    i = lo;
    int j = hi;
    const int64_t pivot = a[size_t(lo + hi) / 2];
    do {
      while (compare(a[size_t(i)], pivot) < 0) ++i;
      while (compare(a[size_t(j)], pivot) > 0) --j;
      if (i <= j) {
        std::swap(a[size_t(i)], a[size_t(j)]);
        ++i;
        --j;
      }
    } while (i <= j);
    if (lo < j) quickSort(a, lo, j, compare);
    lo = i;
  } while (i < hi);
}

// The script's compare function may raise, stop the run, change the list
// or free it; each ends the sort before it touches the list again.
void sortList(Call& k) {
  const ScriptProc compare = k.proc(0);
  if (!compare) throw ScriptException("Access violation", "EAccessViolation");
  ListObject& l = listOfSelf(k);
  const size_t n = l.items.size();
  if (n < 2) return;
  quickSort(l.items, 0, int(n) - 1, [&](int64_t a, int64_t b) {
    std::vector<ScriptValue> args = {ScriptValue::ofOrdinal(a), ScriptValue::ofOrdinal(b)};
    const int result = scriptCompare(k, compare, args);
    if (l.items.size() != n)
      throw ScriptException("List changed while it was sorted", "EListError");
    return result;
  });
}

class ListClasses {
 public:
  explicit ListClasses(Compiler& c) : c_(c) {}

  void method(ClassInfo* cls, const char* decl, NativeRoutine r) {
    c_.addMethod(cls, decl, std::move(r));
  }
  void prop(ClassInfo* cls, const char* name, const char* type, NativeRoutine get,
            NativeRoutine set = {}, bool isDefault = false) {
    const bool readOnly = !set;
    c_.addProperty(cls, name, type, readOnly, std::move(get), std::move(set), isDefault);
  }

  // The methods TList and TObjectList declare with their item type.
  void typedMethods(ClassInfo* cls, Item kind) {
    const std::string t = kind == Item::Pointer ? "Pointer" : "TObject";
    const std::string p = kind == Item::Pointer ? "Item" : "AObject";
    const std::string decl = p + ": " + t;
    method(cls, ("function Add(" + decl + "): Integer;").c_str(), [kind](Call& k) {
      ListObject& l = listOfSelf(k);
      insertItem(l, l.count(), itemArg(k, 0, kind));
      k.returnOrdinal(l.count() - 1);
    });
    method(cls, ("procedure Insert(Index: Integer; " + decl + ");").c_str(),
           [kind](Call& k) { insertItem(listOfSelf(k), k.ordinal(0), itemArg(k, 1, kind)); });
    method(cls, ("function IndexOf(" + decl + "): Integer;").c_str(),
           [kind](Call& k) { k.returnOrdinal(indexOf(listOfSelf(k), itemArg(k, 0, kind))); });
    method(cls, ("function Remove(" + decl + "): Integer;").c_str(), [kind](Call& k) {
      ListObject& l = listOfSelf(k);
      const int i = indexOf(l, itemArg(k, 0, kind));
      k.returnOrdinal(i);
      if (i >= 0) deleteAt(k, l, i);
    });
    method(cls, ("function Extract(" + decl + "): " + t + ";").c_str(), [kind](Call& k) {
      ListObject& l = listOfSelf(k);
      const int i = indexOf(l, itemArg(k, 0, kind));
      returnItem(k, i >= 0 ? takeAt(l, i) : 0, kind);
    });
    method(cls, ("function First: " + t + ";").c_str(), [kind](Call& k) {
      ListObject& l = listOfSelf(k);
      checkIndex(l, 0);
      returnItem(k, l.items.front(), kind);
    });
    method(cls, ("function Last: " + t + ";").c_str(), [kind](Call& k) {
      ListObject& l = listOfSelf(k);
      checkIndex(l, l.count() - 1);
      returnItem(k, l.items.back(), kind);
    });
    prop(
        cls, "Items[Index: Integer]", t.c_str(),
        [kind](Call& k) {
          ListObject& l = listOfSelf(k);
          checkIndex(l, k.ordinal(0));
          returnItem(k, l.items[size_t(k.ordinal(0))], kind);
        },
        [kind](Call& k) {
          ListObject& l = listOfSelf(k);
          checkIndex(l, k.ordinal(0));
          int64_t& slot = l.items[size_t(k.ordinal(0))];
          const int64_t old = slot;
          slot = itemArg(k, 1, kind);
          if (old != slot) dropped(k, l.ownsObjects, {old});
        },
        true);
  }

  void list() {
    ClassInfo* list = c_.addClass("TList", "TObject");
    method(list, "constructor Create;", [](Call& k) { k.returnObject(new ListObject); });
    c_.addType("TListSortCompare", "function(Item1, Item2: Pointer): Integer");
    typedMethods(list, Item::Pointer);
    method(list, "procedure Delete(Index: Integer);",
           [](Call& k) { deleteAt(k, listOfSelf(k), k.ordinal(0)); });
    method(list, "procedure Clear;", [](Call& k) {
      ListObject& l = listOfSelf(k);
      l.capacity = 0;
      const bool owns = l.ownsObjects;
      std::vector<int64_t> items;
      items.swap(l.items);
      dropped(k, owns, items);
    });
    method(list, "procedure Exchange(Index1, Index2: Integer);", [](Call& k) {
      ListObject& l = listOfSelf(k);
      checkIndex(l, k.ordinal(0));
      checkIndex(l, k.ordinal(1));
      std::swap(l.items[size_t(k.ordinal(0))], l.items[size_t(k.ordinal(1))]);
    });
    method(list, "procedure Move(CurIndex, NewIndex: Integer);", [](Call& k) {
      ListObject& l = listOfSelf(k);
      const int64_t from = k.ordinal(0), to = k.ordinal(1);
      if (from == to) return;
      checkIndex(l, to);
      const int64_t item = takeAt(l, from);
      l.items.insert(l.items.begin() + to, item);
    });
    method(list, "procedure Pack;", [](Call& k) {
      auto& items = listOfSelf(k).items;
      items.erase(std::remove(items.begin(), items.end(), 0), items.end());
    });
    method(list, "procedure Sort(Compare: TListSortCompare);", sortList);
    prop(
        list, "Count", "Integer", [](Call& k) { k.returnOrdinal(listOfSelf(k).count()); },
        [](Call& k) { setCount(k, listOfSelf(k), k.ordinal(0)); });
    prop(
        list, "Capacity", "Integer", [](Call& k) { k.returnOrdinal(listOfSelf(k).capacity); },
        [](Call& k) { setCapacity(listOfSelf(k), k.ordinal(0)); });

    ClassInfo* objects = c_.addClass("TObjectList", "TList");
    method(objects, "constructor Create(AOwnsObjects: Boolean = True);", [](Call& k) {
      auto* l = new ListObject;
      l->ownsObjects = k.boolean(0);
      k.returnObject(l);
    });
    typedMethods(objects, Item::Object);
    prop(
        objects, "OwnsObjects", "Boolean",
        [](Call& k) { k.returnOrdinal(listOfSelf(k).ownsObjects); },
        [](Call& k) { listOfSelf(k).ownsObjects = k.boolean(0); });
  }

  // TStack and TQueue differ only in which end Pop and Peek take.
  void orderedLists() {
    ClassInfo* ordered = c_.addClass("TOrderedList", "TObject");
    prop(ordered, "Count", "Integer", [](Call& k) { k.returnOrdinal(listOfSelf(k).count()); });
    method(ordered, "function AtLeast(ACount: Integer): Boolean;",
           [](Call& k) { k.returnOrdinal(listOfSelf(k).count() >= k.ordinal(0)); });
    for (bool stack : {true, false}) {
      ClassInfo* plain = c_.addClass(stack ? "TStack" : "TQueue", "TOrderedList");
      method(plain, "constructor Create;", [](Call& k) { k.returnObject(new ListObject); });
      orderedMethods(plain, stack, Item::Pointer);
      ClassInfo* objects = c_.addClass(stack ? "TObjectStack" : "TObjectQueue", plain->name);
      orderedMethods(objects, stack, Item::Object);
    }
  }

 private:
  // Pop and Peek of an empty list fail on the index they would take, as
  // in Delphi (-1 for a stack, 0 for a queue).
  void orderedMethods(ClassInfo* cls, bool stack, Item kind) {
    const std::string t = kind == Item::Pointer ? "Pointer" : "TObject";
    const std::string p = kind == Item::Pointer ? "AItem" : "AObject";
    auto next = [stack](const ListObject& l) { return stack ? l.count() - 1 : 0; };
    method(cls, ("function Push(" + p + ": " + t + "): " + t + ";").c_str(), [kind](Call& k) {
      ListObject& l = listOfSelf(k);
      const int64_t item = itemArg(k, 0, kind);
      insertItem(l, l.count(), item);
      returnItem(k, item, kind);
    });
    method(cls, ("function Pop: " + t + ";").c_str(), [kind, next](Call& k) {
      ListObject& l = listOfSelf(k);
      returnItem(k, takeAt(l, next(l)), kind);
    });
    method(cls, ("function Peek: " + t + ";").c_str(), [kind, next](Call& k) {
      ListObject& l = listOfSelf(k);
      checkIndex(l, next(l));
      returnItem(k, l.items[size_t(next(l))], kind);
    });
  }

  Compiler& c_;
};

}  // namespace

void registerLists(Compiler& c) {
  ListClasses lists(c);
  lists.list();
  lists.orderedLists();
}

}  // namespace vx::pascal
