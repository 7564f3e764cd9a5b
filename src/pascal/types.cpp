// Built-in types and the layout of composite ones.
#include "pascal/types.h"

#include <algorithm>
#include <map>

namespace vx::pascal {

namespace {

// Ordinal types keep the default of one slot. `size` is the byte width used for wrapping, and
// low/high give the range.
Type ordinal(TypeKind k, const char* name, int64_t lo, int64_t hi, int size, bool isSigned) {
  Type t;
  t.kind = k;
  t.name = name;
  t.low = lo;
  t.high = hi;
  t.size = size;
  t.isSigned = isSigned;
  return t;
}

Type floating(const char* name, FloatKind fk) {
  Type t;
  t.kind = TypeKind::Float;
  t.name = name;
  t.fkind = fk;
  return t;
}

Type plain(TypeKind k, const char* name) {
  Type t;
  t.kind = k;
  t.name = name;
  return t;
}

}  // namespace

BuiltinTypes::BuiltinTypes()
    : byteT(ordinal(TypeKind::Int, "Byte", 0, 255, 1, false)),
      shortIntT(ordinal(TypeKind::Int, "ShortInt", -128, 127, 1, true)),
      wordT(ordinal(TypeKind::Int, "Word", 0, 65535, 2, false)),
      smallIntT(ordinal(TypeKind::Int, "SmallInt", -32768, 32767, 2, true)),
      integerT(ordinal(TypeKind::Int, "Integer", INT32_MIN, INT32_MAX, 4, true)),
      cardinalT(ordinal(TypeKind::Int, "Cardinal", 0, UINT32_MAX, 4, false)),
      int64T(ordinal(TypeKind::Int, "Int64", INT64_MIN, INT64_MAX, 8, true)),
      booleanT(ordinal(TypeKind::Bool, "Boolean", 0, 1, 1, false)),
      charT(ordinal(TypeKind::Char, "Char", 0, 255, 1, false)),
      wideCharT(ordinal(TypeKind::WChar, "WideChar", 0, 65535, 2, false)),
      singleT(floating("Single", FloatKind::Single)),
      doubleT(floating("Double", FloatKind::Double)),
      extendedT(floating("Extended", FloatKind::Extended)),
      currencyT(floating("Currency", FloatKind::Currency)),
      dateTimeT(floating("TDateTime", FloatKind::Double)),
      stringT(plain(TypeKind::String, "String")),
      wideStringT(plain(TypeKind::WString, "WideString")),
      pointerT(plain(TypeKind::Pointer, "Pointer")),
      nilT(plain(TypeKind::Nil, "nil")),
      voidT(plain(TypeKind::Void, "")),
      variantT(plain(TypeKind::Variant, "Variant")) {
  // These three hold their reference in their one slot, so slot 0 is the managed offset.
  stringT.managed = {0};
  wideStringT.managed = {0};
  variantT.managed = {0};
  // Void takes no slots; every other built-in keeps the default of one.
  voidT.slots = 0;
}

const BuiltinTypes& builtins() {
  // Built on the first call and shared afterwards, so every built-in type has one fixed address
  // that can be compared by pointer.
  static const BuiltinTypes b;
  return b;
}

namespace {

// A packed record aligns to 1. An unpacked one aligns to its most aligned field. Extended is 10
// bytes but aligned to 16.
int64_t alignment(const Type* t) {
  switch (t->kind) {
    case TypeKind::Record: {
      int64_t a = 1;
      if (!t->packed)
        for (const Field& f : t->fields) a = std::max(a, alignment(f.type));
      return a;
    }
    case TypeKind::StaticArray: return alignment(t->base);
    case TypeKind::Set: {
      // As in Delphi; Free Pascal aligns the odd sizes too.
      const int64_t bytes = byteSize(t);
      // byteSize turns 3 into 4, so a set of 5 to 32 bytes aligns to 1.
      return bytes == 1 || bytes == 2 || bytes == 4 ? bytes : 1;
    }
    case TypeKind::Float: return t->fkind == FloatKind::Extended ? 16 : byteSize(t);
    case TypeKind::Variant: return 8;
    case TypeKind::Proc: return 8;
    default: return byteSize(t);
  }
}

// Rounds up to a multiple of a (which must be at least 1): alignUp(5, 4) = 8.
int64_t alignUp(int64_t at, int64_t a) { return (at + a - 1) / a * a; }

// A field that does not follow the one before it starts a variant of a
// variant part: it goes back to the byte where the first field in its slot
// started, and the record ends after its longest variant.
int64_t recordBytes(const Type* t) {
  // Maps a field's slot offset to the byte where the first field at that slot began. For variants
  // (x: Byte; y: Int64) and (z: Integer), x is at 0 and y is aligned to 8 and ends at 16. z has
  // slot 0 again, so it restarts at byte 0 and ends at 4, and the record is 16 bytes.
  std::map<int, int64_t> startOfSlot;
  int64_t at = 0, end = 0, previousEnd = 0;
  for (const Field& f : t->fields) {
    auto start = startOfSlot.find(f.offset);
    // A field restarts only if it does not follow the previous field's slots and its slot offset
    // was already seen.
    if (f.offset != previousEnd && start != startOfSlot.end()) at = start->second;
    if (!t->packed) at = alignUp(at, alignment(f.type));
    startOfSlot.emplace(f.offset, at);
    at += byteSize(f.type);
    end = std::max(end, at);
    // Measured in slots, like f.offset, not in bytes.
    previousEnd = int64_t(f.offset) + f.type->slots;
  }
  // Trailing padding to the record's alignment: {Int64; Byte} takes 9 bytes and rounds to 16.
  return alignUp(end, alignment(t));
}

}  // namespace

int64_t byteSize(const Type* t) {
  switch (t->kind) {
    case TypeKind::Int:
    case TypeKind::Bool:
    case TypeKind::Char:
    case TypeKind::WChar:
    case TypeKind::Enum: return t->size;
    case TypeKind::Float:
      switch (t->fkind) {
        case FloatKind::Single: return 4;
        case FloatKind::Extended: return 10;
        default: return 8;
      }
    case TypeKind::Record: return recordBytes(t);
    case TypeKind::StaticArray: return t->arrCount * byteSize(t->base);
    case TypeKind::Set: {
      // The bytes from the one holding the lowest element to the one holding
      // the highest; three are rounded up to four.
      if (!t->base) return 32;
      // A set of 10..20 gives 20/8 - 10/8 + 1 = 2 bytes. A set of 0..20 gives 3, which becomes 4.
      const int64_t bytes = t->base->high / 8 - t->base->low / 8 + 1;
      return bytes == 3 ? 4 : bytes;
    }
    // A method pointer holds the code and the instance.
    case TypeKind::Proc: return t->ofObject ? 16 : 8;
    case TypeKind::Variant: return 24;
    case TypeKind::OpenArray: return 16;
    case TypeKind::Void: return 0;
    default: return 8;  // references: strings, dynamic arrays, objects, pointers
  }
}

void computeManaged(Type& t) {
  // Cleared first, so building the list again does not duplicate entries.
  t.managed.clear();
  switch (t.kind) {
    case TypeKind::String:
    case TypeKind::WString:
    case TypeKind::DynArray:
    case TypeKind::Variant: t.managed = {0}; break;
    case TypeKind::Record:
      for (const Field& f : t.fields)
        for (int off : f.type->managed) t.managed.push_back(f.offset + off);
      break;
    case TypeKind::StaticArray:
      // never allocated, or nothing to walk 100 million elements for
      if (t.slots >= kOversizeSlots || t.base->managed.empty()) break;
      for (int64_t k = 0; k < t.arrCount; ++k)
        for (int off : t.base->managed) t.managed.push_back(int(k * t.base->slots + off));
      break;
    default: break;
  }
}

// Void's address is used as a marker that differs from null and from every reference type's tag.
SlotTag unreachableSlot() { return &builtins().voidT; }

void appendSlotTags(const Type* t, std::vector<SlotTag>& out) {
  const BuiltinTypes& bt = builtins();
  switch (t->kind) {
    case TypeKind::Record: {
      size_t at = out.size();
      // All of the record's slots start null. Each field's tags are then copied at its slot
      // offset. A later variant overwrites an earlier one at the same slots, and slots no field
      // covers stay null.
      out.resize(at + size_t(t->slots), nullptr);
      std::vector<SlotTag> field;
      for (const Field& f : t->fields) {
        field.clear();
        appendSlotTags(f.type, field);
        std::copy(field.begin(), field.end(), out.begin() + ptrdiff_t(at) + f.offset);
      }
      break;
    }
    case TypeKind::StaticArray:
      for (int64_t k = 0; k < t->arrCount; ++k) appendSlotTags(t->base, out);
      break;
    // A string[N] holds Strings; the other references are told apart by
    // their type.
    case TypeKind::String: out.push_back(&bt.stringT); break;
    case TypeKind::WString: out.push_back(&bt.wideStringT); break;
    case TypeKind::Variant: out.push_back(&bt.variantT); break;
    case TypeKind::DynArray:
    case TypeKind::Class:
    case TypeKind::ClassRef:
    case TypeKind::Proc: out.push_back(t); break;
    // An open array's pair of slots (pointer and count) may never be reached through a pointer.
    case TypeKind::OpenArray: out.insert(out.end(), 2, unreachableSlot()); break;
    default: out.insert(out.end(), size_t(t->slots), nullptr); break;
  }
}

int paramSlots(const Param& p) {
  // An open array takes two slots in any mode. A var or out parameter, or a value too large to be
  // inline, takes one.
  if (p.type->kind == TypeKind::OpenArray) return 2;
  if (p.byRef() || heldInBlock(p.type)) return 1;
  return p.type->slots;
}

std::string Signature::text() const {
  std::string s;
  // A routine with no parameters prints no parentheses, so a function with no parameters returning
  // Integer gives ": Integer".
  if (!params.empty()) {
    s += "(";
    for (size_t k = 0; k < params.size(); ++k) {
      const Param& p = params[k];
      if (k) s += "; ";
      if (p.mode == ParamMode::Var) s += "var ";
      if (p.mode == ParamMode::Const) s += "const ";
      if (p.mode == ParamMode::Out) s += "out ";
      s += p.name + ": " + p.type->name;
    }
    s += ")";
  }
  if (result) s += ": " + result->name;
  return s;
}

}  // namespace vx::pascal
