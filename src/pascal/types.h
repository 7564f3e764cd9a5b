// The type model shared by compiler and VM: what a type is, how many slots
// its values take and where its managed references sit.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vx::pascal {

struct ClassInfo;
struct Signature;

enum class TypeKind : uint8_t {
  Int,  // Byte .. Int64, Cardinal, and their subranges
  Bool,
  Char,  // AnsiChar
  WChar,
  Enum,
  Float,    // Single, Double, Extended, Currency, TDateTime
  String,   // AnsiString (managed)
  WString,  // WideString (managed): UTF-16 code units
  Record,
  StaticArray,
  DynArray,   // managed
  OpenArray,  // parameters only: a (pointer, high) pair
  Set,        // 256 bits in two slots
  Class,
  ClassRef,  // metaclass value (TStringList as an expression)
  Proc,      // procedural type; `of object` adds the instance
  Pointer,
  Nil,
  Variant,  // managed: a reference to a VarRep box
  Void,
};

enum class FloatKind : uint8_t { Single, Double, Extended, Currency };

struct Field {
  std::string name;
  const struct Type* type;
  int offset;  // in slots
};

struct Type {
  TypeKind kind = TypeKind::Void;
  std::string name;
  int slots = 1;
  // Ordinals: value range; `size` in bytes for wrapping (1, 2, 4, 8).
  int64_t low = 0, high = 0;
  int size = 8;
  bool isSigned = true;
  FloatKind fkind = FloatKind::Double;
  const Type* base = nullptr;        // subrange host, set base, array element, pointer target
  int64_t arrLow = 0, arrCount = 0;  // static arrays
  const Type* index = nullptr;       // static array index type
  int maxLength = 0;                 // string[N]: N (its values are Strings cut to N)
  bool nullTerminated = false;       // PChar: its values are Strings cut at their first #0
  std::vector<Field> fields;         // records
  std::vector<std::string> enumNames;
  ClassInfo* cls = nullptr;        // classes and class references
  const Signature* sig = nullptr;  // procedural types
  bool ofObject = false;
  // A packed record lays its fields out with no gaps (SizeOf only: its
  // slots are the same as unpacked).
  bool packed = false;
  // Slot offsets holding managed references (strings, dynamic arrays) inside
  // a value of this type; a managed scalar has {0}.
  std::vector<int> managed;

  bool isOrdinal() const {
    return kind == TypeKind::Int || kind == TypeKind::Bool || kind == TypeKind::Char ||
           kind == TypeKind::WChar || kind == TypeKind::Enum;
  }
  bool isManaged() const { return !managed.empty(); }
  bool isFloat() const { return kind == TypeKind::Float; }
  // Currency is a Float kind held as a scaled integer in the slot's `i`.
  bool isCurrency() const { return kind == TypeKind::Float && fkind == FloatKind::Currency; }
  bool isInt() const { return kind == TypeKind::Int; }
  bool isString() const { return kind == TypeKind::String; }
  bool isSimpleScalar() const { return slots == 1 && managed.empty(); }
};

// Values larger than this many slots (big static arrays and records) are
// kept out of frames and argument blocks, whose operands are 16-bit: a frame
// holds a reference to a heap block instead (see newBox).
constexpr int kMaxInlineSlots = 4096;
inline bool heldInBlock(const Type* t) { return t->slots > kMaxInlineSlots; }
// The slot count of a type too large for any block. Declaring it is allowed
// (Delphi code declares such types to cast pointers to); a variable of it
// fails to allocate when its routine starts.
constexpr int kOversizeSlots = 1 << 30;

// A parameter or routine signature.
enum class ParamMode : uint8_t { Value, Const, Var, Out };

struct Param {
  std::string name;
  const Type* type;
  ParamMode mode = ParamMode::Value;
  bool hasDefault = false;
  int64_t defInt = 0;
  bool byRef() const { return mode == ParamMode::Var || mode == ParamMode::Out; }
};

// Slots a parameter takes in an argument block: two for an open array of
// any mode (its elements and their count: a var open array shares the
// caller's elements), one for an address or the block of a large value,
// else its value's slots.
int paramSlots(const Param& p);

struct Signature {
  std::vector<Param> params;
  const Type* result = nullptr;  // null for procedures
  bool ofObject = false;
  std::string text() const;  // "(A: Integer; var S: String): Boolean"
};

// The built-in types, created once per process.
struct BuiltinTypes {
  Type byteT, shortIntT, wordT, smallIntT, integerT, cardinalT, int64T;
  Type booleanT, charT, wideCharT;
  Type singleT, doubleT, extendedT, currencyT, dateTimeT;
  Type stringT, wideStringT, pointerT, nilT, voidT, variantT;
  // Untyped constants of a kind adopt the other operand's type.
  BuiltinTypes();
};
const BuiltinTypes& builtins();

// Slot offsets of managed parts, computed after a composite type is built.
void computeManaged(Type& t);

// What a slot holds, as far as reaching it through a pointer goes: null for
// plain data (ordinals, floats, sets, pointers), the type for a reference
// the engine follows (strings, dynamic arrays, variants, objects, routines),
// unreachableSlot() for a slot no pointer may reach.
using SlotTag = const Type*;
SlotTag unreachableSlot();
// Appends one tag per slot of a value of type `t`.
void appendSlotTags(const Type* t, std::vector<SlotTag>& out);

// SizeOf as a native 64-bit Free Pascal/Delphi program lays the type out
// (records naturally aligned), whatever slots the VM gives it.
int64_t byteSize(const Type* t);

}  // namespace vx::pascal
