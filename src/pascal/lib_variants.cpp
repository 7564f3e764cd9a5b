// Variants: boxes made from simple values, converted back on assignment,
// and the operators that decide by the values' types at run time. The
// compiler calls the "__var..." routines; scripts see the Variants unit
// (VarType, VarToStr, VarArrayCreate, Null and the like).
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "pascal/compiler.h"
#include "pascal/currency.h"
#include "pascal/wide_string.h"
#include "pascal/library.h"
#include "pascal/native_call.h"
#include "pascal/pointer_blocks.h"
#include "rtl/date_format.h"
#include "rtl/date_parse.h"
#include "rtl/float_text.h"
#include "rtl/int_text.h"
#include "rtl/number_parse.h"
#include "pascal/variant_arrays.h"
#include "rtl/wide_strings.h"
#include "pascal/variants.h"

namespace vx::pascal {

// calloc zeroes the whole box, so i, x and s start as 0 or null. The box starts with one
// reference, owned by the caller. A failed allocation throws OutOfMemory.
VarRep* newVariant(uint16_t vt) {
  auto* v = static_cast<VarRep*>(std::calloc(1, sizeof(VarRep)));
  if (!v) throw OutOfMemory{};
  v->h.refs = 1;
  v->h.kind = HeapKind::Variant;
  v->vt = vt;
  return v;
}

namespace {

using enum ScriptVariant::Code;

// What a type code holds, for the conversions and operators.
enum class Holds { Empty, Null, Int, Float, Bool, Str, Array };

// TVariantRelationship, in its declared order.
enum class TVariantRelationship { Equal, LessThan, GreaterThan, NotEqual };

// The array flag is tested before the switch, so an array of Integer counts as Array, not Int.
// Every code not listed, varString and varOleStr among them, counts as Str.
Holds holds(uint16_t vt) {
  if (vt & kVarArrayFlag) return Holds::Array;
  switch (vt) {
    case varEmpty: return Holds::Empty;
    case varNull: return Holds::Null;
    case varSmallint:
    case varInteger:
    case varShortInt:
    case varByte:
    case varWord:
    case varLongWord:
    case varInt64: return Holds::Int;
    case varSingle:
    case varDouble:
    case varCurrency:
    case varDate: return Holds::Float;
    case varBoolean: return Holds::Bool;
    default: return Holds::Str;
  }
}

// Picks the narrowest of the two integer codes. For example, 5 becomes varInteger and 3000000000
// becomes varInt64.
VarRep* ofInt(int64_t i) {
  VarRep* v = newVariant(i >= INT32_MIN && i <= INT32_MAX ? varInteger : varInt64);
  v->i = i;
  return v;
}

VarRep* ofFloat(long double x) {
  VarRep* v = newVariant(varDouble);
  v->x = x;
  return v;
}

// A Currency box keeps the exact count in `i` and the value in `x`.
VarRep* ofCurrency(int64_t scaled) {
  // The float copy in x is derived from the scaled count, so the two never disagree.
  VarRep* v = newVariant(varCurrency);
  v->i = scaled;
  v->x = currencyValue(scaled);
  return v;
}

// A WideString box shares the UTF-16 block it was made from.
VarRep* ofWide(StrRep* wide) {
  VarRep* v = newVariant(varOleStr);
  // The box takes its own reference; the caller's reference to the block is left untouched.
  retain(wide);
  v->s = wide;
  return v;
}

VarRep* ofString(std::string_view s) {
  VarRep* v = newVariant(varString);
  // newString gives the box a block of its own holding the text.
  v->s = newString(s);
  return v;
}

VarRep* ofBool(bool b) {
  VarRep* v = newVariant(varBoolean);
  // True is stored as -1 (all bits set); every reader tests for nonzero.
  v->i = b ? -1 : 0;
  return v;
}

// A null slot pointer is an Unassigned variant, which typeOf reports as varEmpty.
const VarRep* arg(Call& k, int i) {
  return static_cast<const VarRep*>(static_cast<NativeCall&>(k).slot(i).p);
}

// Takes over the caller's reference to v. The old result is released only after the slot holds the
// new value.
void returnVariant(Call& k, VarRep* v) {
  Slot& r = static_cast<NativeCall&>(k).resultSlot();
  void* old = r.p;
  r.p = v;
  release(old);
}

// Unassigned is represented by a null pointer rather than a box.
uint16_t typeOf(const VarRep* v) { return v ? v->vt : uint16_t(varEmpty); }

// VarTypeAsText: the names Free Pascal gives; "$" and four hex digits for
// codes it has no name for.
std::string typeName(uint16_t vt) {
  // An array's name is built from its element code. For example, the array flag with varInteger
  // gives "Array of Integer".
  if (vt & kVarArrayFlag) return "Array of " + typeName(vt & kVarTypeMask);
  switch (vt) {
    case varEmpty: return "Empty";
    case varNull: return "Null";
    case varSmallint: return "Smallint";
    case varInteger: return "Integer";
    case varSingle: return "Single";
    case varDouble: return "Double";
    case varCurrency: return "Currency";
    case varDate: return "Date";
    case varOleStr: return "OleStr";
    case varBoolean: return "Boolean";
    case varVariant: return "Variant";
    case varShortInt: return "ShortInt";
    case varByte: return "Byte";
    case varWord: return "Word";
    case varLongWord: return "DWord";
    case varInt64: return "Int64";
    case varString: return "String";
    default: {
      static const char hex[] = "0123456789ABCDEF";
      std::string r = "$";
      // Shifts of 12, 8, 4 and 0 take the nibbles from the most significant down, so the text
      // always has four zero-padded digits.
      for (int shift = 12; shift >= 0; shift -= 4) r += hex[(vt >> shift) & 15];
      return r;
    }
  }
}

// Declared [[noreturn]], so the switch cases that call it need no return after it.
[[noreturn]] void cannotConvert(const VarRep* v, const char* to) {
  throw ScriptException(
      "Could not convert variant of type (" + typeName(typeOf(v)) + ") into type (" + to + ")",
      "EVariantTypeCastError");
}

// A float rounded to an integer; none beyond Int64 or for NaN.
std::optional<int64_t> roundedInt64(long double x) {
  // nearbyint uses the current rounding mode; with the default mode, halves go to the even
  // neighbour, so 2.5 gives 2 and 3.5 gives 4.
  x = std::nearbyint(x);
  // The negated test also rejects NaN, since every comparison with NaN is false. The upper bound
  // is exclusive because 2^63 itself does not fit in an Int64.
  if (!(x >= -0x1p63L && x < 0x1p63L)) return std::nullopt;
  return int64_t(x);
}

// A float variant as an integer; Delphi reports one beyond range as an
// overflow.
int64_t roundedToInt(const VarRep* v, long double x) {
  // Raises EVariantOverflowError, naming v's type, when the rounded value is NaN or outside Int64.
  std::optional<int64_t> i = roundedInt64(x);
  if (!i)
    throw ScriptException("Overflow while converting variant of type (" + typeName(typeOf(v)) +
                              ") into type (Integer)",
                          "EVariantOverflowError");
  return *i;
}

// Bool counts as numeric, as do Currency and Date through Holds::Float.
bool isNumeric(uint16_t vt) {
  const Holds h = holds(vt);
  return h == Holds::Int || h == Holds::Float || h == Holds::Bool;
}

// Empty and Null both give ''. Currency goes through currToStr on the exact scaled count, and Date
// through dateTimeToStr.
std::string toStr(const VarRep* v) {
  switch (holds(typeOf(v))) {
    case Holds::Empty:
    case Holds::Null: return {};
    case Holds::Int: return rtl::intToStr(v->i);
    case Holds::Float:
      if (v->vt == varCurrency) return rtl::currToStr(rtl::Currency{v->i});
      return v->vt == varDate ? rtl::dateTimeToStr(double(v->x)) : rtl::floatToStr(v->x);
    case Holds::Bool: return v->i ? "True" : "False";
    // Arrays raise here, so control never falls into the Str case.
    case Holds::Array: cannotConvert(v, "String");
    case Holds::Str: break;
  }
  // An OleStr box holds UTF-16 and is converted to ANSI; any other Str-class box is returned as
  // its bytes.
  if (v->vt == varOleStr) return rtl::wideToAnsi(wideText(v->s));
  return std::string(strView(v->s));
}

// Unlike toStr, Null raises instead of giving a neutral value. Text must parse as a float; for
// example, '1.5' gives 1.5 and 'abc' raises.
long double toFloat(const VarRep* v) {
  switch (holds(typeOf(v))) {
    case Holds::Empty: return 0;
    case Holds::Null:
    case Holds::Array: cannotConvert(v, "Double");
    case Holds::Int:
    case Holds::Bool: return (long double)v->i;
    case Holds::Float: return v->x;
    default: {
      auto f = rtl::tryStrToFloat(toStr(v));
      if (!f) cannotConvert(v, "Double");
      return *f;
    }
  }
}

// Text is tried as an Int64 first so a plain integer string never passes through floating point.
// Text with a fraction is then rounded: '7' gives 7 and '2.5' gives 2.
int64_t toInt(const VarRep* v) {
  switch (holds(typeOf(v))) {
    case Holds::Empty: return 0;
    case Holds::Null:
    case Holds::Array: cannotConvert(v, "Integer");
    case Holds::Int:
    case Holds::Bool: return v->i;
    case Holds::Float: return roundedToInt(v, v->x);
    default: {
      auto i = rtl::tryStrToInt64(toStr(v));
      if (i) return *i;
      auto f = rtl::tryStrToFloat(toStr(v));
      if (!f) cannotConvert(v, "Integer");
      return roundedToInt(v, *f);
    }
  }
}

bool toBool(const VarRep* v) {
  // "true" and "false" in any case are recognized first. Other text goes through toFloat, so '0'
  // is False, '2' is True and 'yes' raises.
  if (holds(typeOf(v)) == Holds::Str) {
    std::string s = toStr(v);
    if (strcasecmp(s.c_str(), "true") == 0) return true;
    if (strcasecmp(s.c_str(), "false") == 0) return false;
  }
  // Null is refused here; Empty reaches toFloat as 0 and gives False.
  if (typeOf(v) == varNull) cannotConvert(v, "Boolean");
  return toFloat(v) != 0;
}

// VarToDateTime: numbers as day counts, text as StrToDateTime reads it.
long double toDateTime(const VarRep* v) {
  // Text is read as a date and time; Bool is refused. Numbers are used as day counts unchanged, so
  // Empty gives 0 and Null raises through toFloat.
  if (holds(typeOf(v)) == Holds::Str) {
    auto d = rtl::tryStrToDateTime(toStr(v));
    if (!d) cannotConvert(v, "Date");
    return *d;
  }
  if (holds(typeOf(v)) == Holds::Bool) cannotConvert(v, "Date");
  return toFloat(v);
}

// Empty counts as an integer, so Empty + 5 stays integer and gives 5 as varInteger.
bool isInteger(uint16_t vt) {
  const Holds h = holds(vt);
  return h == Holds::Int || h == Holds::Bool || h == Holds::Empty;
}

[[noreturn]] void invalidOperation() {
  throw ScriptException("Invalid variant operation", "EVariantInvalidOpError");
}

// Arrays are refused, Null in either operand gives Null for every operator, and string + string
// concatenates. Otherwise an integer or float result is chosen from the operand kinds.
VarRep* operate(const VarRep* a, const VarRep* b, Tok op) {
  if (isVarArray(a) || isVarArray(b)) invalidOperation();
  uint16_t ta = typeOf(a), tb = typeOf(b);
  // Strings of either kind meet as strings.
  if (holds(ta) == Holds::Str) ta = varString;
  if (holds(tb) == Holds::Str) tb = varString;
  // This check comes before op is examined, so even an unsupported operator returns Null when an
  // operand is Null.
  if (ta == varNull || tb == varNull) return newVariant(varNull);
  // For example, '1' + '2' gives '12' as a varString.
  if (op == Tok::Plus && ta == varString && tb == varString) return ofString(toStr(a) + toStr(b));
  // For example, '3' * 4 gives 12 (varInteger), '3.5' * 4 gives 14.0 (varDouble), and '3' - '1'
  // gives 2 as an integer.
  bool ints = isInteger(ta) && isInteger(tb);
  // A string meeting a number is read as a number.
  if (ta == varString && tb != varString) ints = ints && rtl::tryStrToInt64(toStr(a)).has_value();
  if (tb == varString && ta != varString) ints = ints && rtl::tryStrToInt64(toStr(b)).has_value();
  // When both are strings, ints is recomputed from scratch, because isInteger never holds for
  // varString.
  if (ta == varString && tb == varString)
    ints = rtl::tryStrToInt64(toStr(a)) && rtl::tryStrToInt64(toStr(b));
  // Any Float operand, Currency and Date included, forces float arithmetic.
  if (holds(ta) == Holds::Float || holds(tb) == Holds::Float) ints = false;
  switch (op) {
    case Tok::Plus:
    case Tok::Minus:
    case Tok::Star:
      if (ints) {
        // Unsigned arithmetic wraps on overflow instead of being undefined. For example, Int64's
        // maximum + 1 becomes its minimum, boxed as varInt64.
        uint64_t x = uint64_t(toInt(a)), y = uint64_t(toInt(b));
        return ofInt(int64_t(op == Tok::Plus ? x + y : op == Tok::Minus ? x - y : x * y));
      }
      return ofFloat(op == Tok::Plus    ? toFloat(a) + toFloat(b)
                     : op == Tok::Minus ? toFloat(a) - toFloat(b)
                                        : toFloat(a) * toFloat(b));
    // Slash always yields a float, even for integers; 7 / 2 gives 3.5. A zero divisor raises
    // EZeroDivide.
    case Tok::Slash: {
      long double d = toFloat(b);
      if (d == 0) throw ScriptException("Floating point division by zero", "EZeroDivide");
      return ofFloat(toFloat(a) / d);
    }
    case Tok::KDiv:
    case Tok::KMod: {
      int64_t x = toInt(a), y = toInt(b);
      if (y == 0) throw ScriptException("Division by zero", "EDivByZero");
      // A divisor of -1 is handled apart because Int64's minimum div -1 overflows. The unsigned
      // negation wraps, so that quotient is the minimum itself and mod gives 0.
      if (y == -1) return ofInt(op == Tok::KDiv ? int64_t(0 - uint64_t(x)) : 0);
      // C++ truncates toward zero, so -7 div 2 gives -3 and -7 mod 2 gives -1.
      return ofInt(op == Tok::KDiv ? x / y : x % y);
    }
    case Tok::KAnd:
    case Tok::KOr:
    case Tok::KXor: {
      // Only two Booleans combine logically; anything else combines bitwise on integers. For
      // example, True and 1 is -1 & 1, which is 1.
      if (ta == varBoolean && tb == varBoolean) {
        bool x = toBool(a), y = toBool(b);
        return ofBool(op == Tok::KAnd ? x && y : op == Tok::KOr ? x || y : x != y);
      }
      int64_t x = toInt(a), y = toInt(b);
      return ofInt(op == Tok::KAnd ? x & y : op == Tok::KOr ? x | y : x ^ y);
    }
    // The shift count is masked to 0..63, so 1 shl 65 gives 2. Both shifts work on the unsigned
    // value, so -1 shr 60 gives 15.
    case Tok::KShl: return ofInt(int64_t(uint64_t(toInt(a)) << (toInt(b) & 63)));
    case Tok::KShr: return ofInt(int64_t(uint64_t(toInt(a)) >> (toInt(b) & 63)));
    default: throw ScriptException("Invalid variant operation", "EVariantError");
  }
}

// -1, 0 or 1 for two variants neither of which is an array.
int order(const VarRep* a, const VarRep* b) {
  // Null sorts below every non-Null value. Two strings compare bytewise, and if either side is
  // numeric both are compared as floats: '10' vs 9 gives 1, while 'abc' vs 9 raises. Anything
  // else, such as Empty vs text, compares as text.
  uint16_t ta = typeOf(a), tb = typeOf(b);
  if (holds(ta) == Holds::Str) ta = varString;
  if (holds(tb) == Holds::Str) tb = varString;
  int c;
  if (ta == varNull || tb == varNull) {
    c = (ta == tb) ? 0 : (ta == varNull ? -1 : 1);
  } else if (ta == varString && tb == varString) {
    c = toStr(a).compare(toStr(b));
  } else if (isNumeric(ta) || isNumeric(tb)) {
    long double x = toFloat(a), y = toFloat(b);
    c = x < y ? -1 : x > y ? 1 : 0;
  } else {
    c = toStr(a).compare(toStr(b));
  }
  // std::string::compare may return any magnitude, so the sign is reduced to -1, 0 or 1.
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

bool compare(const VarRep* a, const VarRep* b, Tok op) {
  if (isVarArray(a) || isVarArray(b)) invalidOperation();
  const int c = order(a, b);
  switch (op) {
    case Tok::Eq: return c == 0;
    case Tok::Ne: return c != 0;
    case Tok::Lt: return c < 0;
    case Tok::Le: return c <= 0;
    case Tok::Gt: return c > 0;
    // This case also serves Tok::Ge, which VarInRange passes.
    default: return c >= 0;
  }
}

// An integer cut to the width of an integer type code.
int64_t wrapInt(int64_t i, uint16_t vt) {
  // Conversion to the narrower type keeps the low bits. For example, 300 as varByte gives 44 and
  // 40000 as varSmallint gives -25536.
  switch (vt) {
    case varShortInt: return int8_t(i);
    case varByte: return uint8_t(i);
    case varSmallint: return int16_t(i);
    case varWord: return uint16_t(i);
    case varInteger: return int32_t(i);
    case varLongWord: return uint32_t(i);
    default: return i;
  }
}

// VarAsType: the value converted to type code `vt`.
VarRep* asType(const VarRep* v, uint16_t vt) {
  // A target of varEmpty gives Unassigned (null). Int targets keep the exact requested code, so
  // varByte stays varByte, unlike ofInt.
  switch (holds(vt)) {
    case Holds::Empty: return nullptr;
    case Holds::Null: return newVariant(varNull);
    case Holds::Bool: return ofBool(toBool(v));
    case Holds::Int: {
      const int64_t i = wrapInt(toInt(v), vt);
      VarRep* r = newVariant(vt);
      r->i = i;
      return r;
    }
    case Holds::Float: {
      if (vt == varCurrency) {
        // Currency to Currency copies the scaled count, so no precision is lost through floating
        // point.
        if (typeOf(v) == varCurrency) return ofCurrency(v->i);
        std::optional<int64_t> scaled = roundScaled(toFloat(v) * kCurrencyScale);
        // A value too large for the scaled count raises EInvalidOp.
        if (!scaled) throw ScriptException("Invalid floating point operation", "EInvalidOp");
        return ofCurrency(*scaled);
      }
      // A Date target parses text as a date. A Single target is narrowed through float so it keeps
      // only single precision.
      long double x = vt == varDate ? toDateTime(v) : toFloat(v);
      if (vt == varSingle) x = float(x);
      VarRep* r = newVariant(vt);
      r->x = x;
      return r;
    }
    case Holds::Str: {
      if (vt == varString) return ofString(toStr(v));
      // Str-class codes other than varString and varOleStr leave the switch and reach the cast
      // error.
      if (vt != varOleStr) break;
      StrRep* wide = newWideString(rtl::ansiToWide(toStr(v)));
      VarRep* r = ofWide(wide);
      // ofWide took its own reference, so the one from newWideString is dropped here.
      release(wide);
      return r;
    }
    default: break;
  }
  throw ScriptException("Invalid variant type cast", "EVariantTypeCastError");
}

// Element types a variant array may have (not varString, as in Delphi).
bool arrayElementType(uint16_t vt) {
  // The ranges rely on the numeric order of the type codes; varString lies outside them.
  return (vt >= varSmallint && vt <= varOleStr) || vt == varBoolean || vt == varVariant ||
         (vt >= varShortInt && vt <= varInt64);
}

// The value a new element of an array of `vt` starts with.
VarRep* initialItem(uint16_t vt) { return vt == varVariant ? nullptr : asType(nullptr, vt); }

// Raises EVariantInvalidArgError for anything but an array, Unassigned included.
const VarRep* arrayArg(Call& k, int i) {
  const VarRep* a = arg(k, i);
  if (!isVarArray(a)) throw ScriptException("Invalid argument", "EVariantInvalidArgError");
  return a;
}

std::vector<int64_t> indexList(Call& k, int i) {
  std::vector<int64_t> r(size_t(k.arrayLength(i)));
  for (size_t n = 0; n < r.size(); ++n) r[n] = k.arrayOrdinal(i, int(n));
  return r;
}

// Element of the array argument `a` at the open array of indices `i`.
Slot& item(Call& k, int a, int i) {
  // The index vector lives until varArrayItem returns, so the pointer from data() stays valid
  // during the call.
  const std::vector<int64_t> at = indexList(k, i);
  return varArrayItem(arrayArg(k, a), at.data(), int(at.size()));
}

// The element of argument 0 at the indices of argument 1, as the result.
void returnItem(Call& k) {
  Slot& cell = item(k, 0, 1);
  // The element stays in the array, so the result needs a reference of its own.
  retain(cell.p);
  returnVariant(k, static_cast<VarRep*>(cell.p));
}

// Writes an element, converted to the array's element type, after making the
// array in `target` a copy of its own.
void putItem(Slot& target, const std::vector<int64_t>& at, const VarRep* value) {
  if (!isVarArray(static_cast<const VarRep*>(target.p)))
    throw ScriptException("Invalid argument", "EVariantInvalidArgError");
  // The array is made unique first, so other variants sharing it do not see the write.
  VarRep* a = uniqueVarArray(target);
  Slot& cell = varArrayItem(a, at.data(), int(at.size()));
  const uint16_t elem = a->vt & kVarTypeMask;
  // Variant elements take the value as it is, shared by reference.
  if (elem == varVariant) {
    assignRef(cell, const_cast<VarRep*>(value));
    return;
  }
  // The conversion happens before the old element is released, so a failing cast leaves the cell
  // unchanged.
  VarRep* converted = asType(value, elem);
  release(cell.p);
  cell.p = converted;
}

// Bounds come as low/high pairs, one pair per dimension. For example, [0, 9] is one dimension of
// ten elements and [1, 3, 0, 1] is 3×2. An empty or odd-length list, or a disallowed element type,
// raises.
VarRep* createArray(Call& k) {
  const int n = k.arrayLength(0);
  const auto vt = uint16_t(k.ordinal(1));
  if (n == 0 || n % 2 != 0 || !arrayElementType(vt))
    throw ScriptException("Variant array cannot be created", "EVariantArrayCreateError");
  VarBounds bounds;
  for (int d = 0; d < n; d += 2)
    bounds.emplace_back(k.arrayOrdinal(0, d), k.arrayOrdinal(0, d + 1));
  VarRep* initial = initialItem(vt);
  // Our reference to the initial element is dropped whether newVarArray returns or throws.
  try {
    VarRep* a = newVarArray(vt, bounds, initial);
    release(initial);
    return a;
  } catch (...) {
    release(initial);
    throw;
  }
}

VarRep* arrayOf(Call& k) {
  auto& call = static_cast<NativeCall&>(k);
  const int n = k.arrayLength(0);
  // The array is one-dimensional over 0..n-1, so an empty argument gives the bounds {0, -1}.
  VarRep* a = newVarArray(varVariant, {{0, n - 1}}, nullptr);
  const Slot* values = static_cast<const Slot*>(call.slot(0).p);
  // Each value is read straight from the open array's slots and shared by reference, not
  // converted.
  for (int e = 0; e < n; ++e) assignRef(a->items->data[e], values[e].p);
  return a;
}

// Empty and Null compare only by kind: Null vs Null is Equal, and Null vs 5 or Empty vs Null is
// NotEqual. These never give LessThan or GreaterThan.
TVariantRelationship relation(const VarRep* a, const VarRep* b) {
  const Holds ha = holds(typeOf(a)), hb = holds(typeOf(b));
  if (ha == Holds::Empty || ha == Holds::Null || hb == Holds::Empty || hb == Holds::Null)
    return ha == hb ? TVariantRelationship::Equal : TVariantRelationship::NotEqual;
  if (ha == Holds::Array || hb == Holds::Array) invalidOperation();
  const int c = order(a, b);
  return c < 0   ? TVariantRelationship::LessThan
         : c > 0 ? TVariantRelationship::GreaterThan
                 : TVariantRelationship::Equal;
}

// True when v's code equals any listed code exactly; an empty list gives False.
bool isType(const VarRep* v, Call& k, int listArg) {
  for (int n = 0; n < k.arrayLength(listArg); ++n)
    if (typeOf(v) == uint16_t(k.arrayOrdinal(listArg, n))) return true;
  return false;
}

}  // namespace

namespace {

void registerVariantArrays(Compiler& c) {
  const char* const errors[] = {"EVariantTypeCastError",    "EVariantBadIndexError",
                                "EVariantArrayCreateError", "EVariantInvalidArgError",
                                "EVariantInvalidOpError",   "EVariantOverflowError"};
  // Each class is added with EVariantError as its parent, so a handler for EVariantError catches
  // all of them.
  for (const char* e : errors) c.addClass(e, "EVariantError");
  auto fn = [&](const char* decl, NativeRoutine r) { c.addFunction(decl, std::move(r)); };
  fn("function __VarArrayGet(const A: Variant; const Indices: array of Int64): Variant;",
     [](Call& k) { returnItem(k); });
  fn("procedure __VarArrayPut(var A: Variant; const Indices: array of Int64; const Value: "
     "Variant);",
     [](Call& k) { putItem(static_cast<NativeCall&>(k).slot(0), indexList(k, 1), arg(k, 2)); });
  fn("function VarArrayCreate(const Bounds: array of Integer; AVarType: Integer): Variant;",
     [](Call& k) { returnVariant(k, createArray(k)); });
  fn("function VarArrayOf(const Values: array of Variant): Variant;",
     [](Call& k) { returnVariant(k, arrayOf(k)); });
  fn("function VarArrayGet(const A: Variant; const Indices: array of Integer): Variant;",
     [](Call& k) { returnItem(k); });
  // Unlike __VarArrayPut, Value is argument 1 and the indices are argument 2.
  fn("procedure VarArrayPut(var A: Variant; const Value: Variant; const Indices: array of "
     "Integer);",
     [](Call& k) { putItem(static_cast<NativeCall&>(k).slot(0), indexList(k, 2), arg(k, 1)); });
  // A non-array gives 0 instead of raising.
  fn("function VarArrayDimCount(const A: Variant): Integer;",
     [](Call& k) { k.returnOrdinal(isVarArray(arg(k, 0)) ? varArrayDims(arg(k, 0)) : 0); });
  fn("function VarArrayLowBound(const A: Variant; Dim: Integer): Integer;",
     [](Call& k) { k.returnOrdinal(varArrayBounds(arrayArg(k, 0), int(k.ordinal(1))).first); });
  fn("function VarArrayHighBound(const A: Variant; Dim: Integer): Integer;",
     [](Call& k) { k.returnOrdinal(varArrayBounds(arrayArg(k, 0), int(k.ordinal(1))).second); });
  // New elements start from the same initial value VarArrayCreate uses; our reference to it is
  // dropped afterwards.
  fn("procedure VarArrayRedim(var A: Variant; HighBound: Integer);", [](Call& k) {
    Slot& target = static_cast<NativeCall&>(k).slot(0);
    const VarRep* a = static_cast<const VarRep*>(target.p);
    if (!isVarArray(a)) throw ScriptException("Invalid argument", "EVariantInvalidArgError");
    VarRep* initial = initialItem(a->vt & kVarTypeMask);
    redimVarArray(target, k.ordinal(1), initial);
    release(initial);
  });
  // Scripts reach memory only through their own pointers, so the array is
  // not pinned: Lock hands out a pointer that names nothing (dereferenced or
  // cast to an object it raises) and Unlock does nothing. VarArrayRef gives
  // the array itself, copied on write like any assignment.
  fn("function VarArrayLock(const A: Variant): Pointer;", [](Call& k) {
    // Called only so a non-array raises; the pointer is written straight into the result slot.
    arrayArg(k, 0);
    static_cast<NativeCall&>(k).resultSlot().i = PointerBlocks::unreachable();
  });
  fn("procedure VarArrayUnlock(const A: Variant);", [](Call& k) { arrayArg(k, 0); });
  fn("function VarArrayRef(const A: Variant): Variant;", [](Call& k) {
    // The array is shared with the result, not copied.
    auto* a = const_cast<VarRep*>(arrayArg(k, 0));
    retain(a);
    returnVariant(k, a);
  });
  fn("function VarIsArray(const A: Variant): Boolean;",
     [](Call& k) { k.returnOrdinal(isVarArray(arg(k, 0))); });
}

void registerVariantTests(Compiler& c) {
  c.addType("TVarType", "Word");
  c.addType("TVariantRelationship", "(vrEqual, vrLessThan, vrGreaterThan, vrNotEqual)");
  auto fn = [&](const char* decl, NativeRoutine r) { c.addFunction(decl, std::move(r)); };
  auto test = [&](const char* name, bool (*pred)(uint16_t)) {
    c.addFunction(std::string("function ") + name + "(const V: Variant): Boolean;",
                  [pred](Call& k) { k.returnOrdinal(pred(typeOf(arg(k, 0)))); });
  };
  test("VarIsClear", [](uint16_t vt) { return vt == varEmpty; });
  // varDate is left out even though it is held as a float.
  test("VarIsFloat",
       [](uint16_t vt) { return vt == varSingle || vt == varDouble || vt == varCurrency; });
  // Includes Bool and Currency but excludes Date.
  test("VarIsNumeric", [](uint16_t vt) { return vt != varDate && isNumeric(vt); });
  test("VarIsOrdinal", [](uint16_t vt) { return holds(vt) == Holds::Int || vt == varBoolean; });
  test("VarIsStr", [](uint16_t vt) { return holds(vt) == Holds::Str; });
  // Reports False for every variant.
  test("VarIsByRef", [](uint16_t) { return false; });
  fn("function VarTypeAsText(AType: Integer): String;",
     [](Call& k) { k.returnString(typeName(uint16_t(k.ordinal(0)))); });
  fn("function VarAsType(const V: Variant; AVarType: Integer): Variant;",
     [](Call& k) { returnVariant(k, asType(arg(k, 0), uint16_t(k.ordinal(1)))); });
  fn("procedure VarClear(var V: Variant);", [](Call& k) {
    Slot& target = static_cast<NativeCall&>(k).slot(0);
    // Releasing and nulling the slot leaves the variant Unassigned.
    release(target.p);
    target.p = nullptr;
  });
  // The local enum follows the declared order of TVariantRelationship, so its int value is the
  // script's ordinal.
  fn("function VarCompareValue(const A, B: Variant): TVariantRelationship;",
     [](Call& k) { k.returnOrdinal(int(relation(arg(k, 0), arg(k, 1)))); });
  fn("function VarSameValue(const A, B: Variant): Boolean;", [](Call& k) {
    k.returnOrdinal(relation(arg(k, 0), arg(k, 1)) == TVariantRelationship::Equal);
  });
  // Both ends are inclusive, using the same order as comparisons.
  fn("function VarInRange(const AValue, AMin, AMax: Variant): Boolean;", [](Call& k) {
    k.returnOrdinal(compare(arg(k, 0), arg(k, 1), Tok::Ge) &&
                    compare(arg(k, 0), arg(k, 2), Tok::Le));
  });
  fn("function VarFromDateTime(DateTime: TDateTime): Variant;", [](Call& k) {
    VarRep* v = newVariant(varDate);
    v->x = k.real(0);
    returnVariant(k, v);
  });
  fn("function VarToDateTime(const V: Variant): TDateTime;",
     [](Call& k) { k.returnReal(toDateTime(arg(k, 0))); });
  fn("function VarToStrDef(const V: Variant; const ADefault: String): String;", [](Call& k) {
    // Only Null takes the default; Empty gives ''.
    k.returnString(typeOf(arg(k, 0)) == varNull ? k.string(1) : toStr(arg(k, 0)));
  });
  fn("function VarIsType(const V: Variant; AVarType: Integer): Boolean;",
     [](Call& k) { k.returnOrdinal(typeOf(arg(k, 0)) == uint16_t(k.ordinal(1))); });
  fn("function VarIsType(const V: Variant; const AVarTypes: array of Integer): Boolean;",
     [](Call& k) { k.returnOrdinal(isType(arg(k, 0), k, 1)); });
}

}  // namespace

// Integer and Bool boxes fill both ordinal and real. A Float box's ordinal is its rounded value,
// or 0 when it is NaN or beyond Int64. Every kind but Array also gets its text.
ScriptVariant hostVariant(const VarRep* v) {
  ScriptVariant r;
  r.type = typeOf(v);
  switch (holds(typeOf(v))) {
    case Holds::Int:
      r.ordinal = v->i;
      r.real = (long double)v->i;
      break;
    case Holds::Bool:
      // True is reported as 1 even though the box holds -1.
      r.ordinal = v->i != 0;
      r.real = (long double)r.ordinal;
      break;
    case Holds::Float:
      r.real = v->x;
      r.ordinal = roundedInt64(v->x).value_or(0);
      break;
    default: break;
  }
  if (holds(typeOf(v)) != Holds::Array) r.string = toStr(v);
  return r;
}

VarRep* variantFromHost(const ScriptVariant& v) {
  const auto vt = uint16_t(v.type);
  // A type that does not fit in 16 bits raises EVariantTypeCastError.
  if (v.type != vt) throw ScriptException("Invalid variant type cast", "EVariantTypeCastError");
  // The host's value in its plain box, then cast as VarAsType would.
  VarRep* plain = nullptr;
  // For Empty, Null and Array, plain stays null and asType builds the result from nothing. A Bool
  // goes through ofInt, so any nonzero ordinal becomes True.
  switch (holds(vt)) {
    case Holds::Int:
    case Holds::Bool: plain = ofInt(v.ordinal); break;
    case Holds::Float: plain = ofFloat(v.real); break;
    case Holds::Str: plain = ofString(v.string); break;
    default: break;
  }
  VarRep* r = nullptr;
  // The plain box is released whether asType returns or throws.
  try {
    r = asType(plain, vt);
  } catch (...) {
    release(plain);
    throw;
  }
  release(plain);
  return r;
}

void describeVariant(const VarRep* v, Call::ConstItem& item) {
  ScriptVariant h = hostVariant(v);
  item.varType = h.type;
  item.i = h.ordinal;
  item.f = h.real;
  item.s = std::move(h.string);
}

void registerVariants(Compiler& c) {
  auto fn = [&](const char* decl, NativeRoutine r) { c.addFunction(decl, std::move(r)); };
  fn("function __VarFromInt(V: Int64): Variant;",
     [](Call& k) { returnVariant(k, ofInt(k.ordinal(0))); });
  // A Char becomes a one-character varString.
  fn("function __VarFromChar(V: Char): Variant;",
     [](Call& k) { returnVariant(k, ofString(k.string(0))); });
  fn("function __VarFromFloat(V: Extended): Variant;",
     [](Call& k) { returnVariant(k, ofFloat(k.real(0))); });
  fn("function __VarFromStr(const V: String): Variant;",
     [](Call& k) { returnVariant(k, ofString(k.string(0))); });
  fn("function __VarFromBool(V: Boolean): Variant;",
     [](Call& k) { returnVariant(k, ofBool(k.boolean(0))); });
  fn("function __VarNull: Variant;", [](Call& k) { returnVariant(k, newVariant(varNull)); });
  // A Currency argument's slot holds the scaled count, which is stored unchanged.
  fn("function __VarFromCurr(V: Currency): Variant;",
     [](Call& k) { returnVariant(k, ofCurrency(static_cast<NativeCall&>(k).slot(0).i)); });
  fn("function __VarToCurr(const V: Variant): Currency;", [](Call& k) {
    const VarRep* v = arg(k, 0);
    // A Currency box hands back its exact scaled count; any other type goes back as a float.
    if (typeOf(v) == varCurrency)
      static_cast<NativeCall&>(k).resultSlot().i = v->i;
    else
      k.returnReal(toFloat(v));
  });
  fn("function __VarFromWide(const V: WideString): Variant;", [](Call& k) {
    // The box shares the caller's UTF-16 block.
    returnVariant(k, ofWide(static_cast<StrRep*>(static_cast<NativeCall&>(k).slot(0).p)));
  });
  fn("function __VarToWide(const V: Variant): WideString;", [](Call& k) {
    const VarRep* v = arg(k, 0);
    // An OleStr box returns its own block shared; other types are converted from their text.
    if (typeOf(v) == varOleStr)
      assignRef(static_cast<NativeCall&>(k).resultSlot(), v->s);
    else
      k.returnWide(rtl::ansiToWide(toStr(v)));
  });
  fn("function __VarToInt(const V: Variant): Int64;",
     [](Call& k) { k.returnOrdinal(toInt(arg(k, 0))); });
  fn("function __VarToFloat(const V: Variant): Extended;",
     [](Call& k) { k.returnReal(toFloat(arg(k, 0))); });
  fn("function __VarToStr(const V: Variant): String;",
     [](Call& k) { k.returnString(toStr(arg(k, 0))); });
  fn("function __VarToBool(const V: Variant): Boolean;",
     [](Call& k) { k.returnOrdinal(toBool(arg(k, 0))); });
  // Op carries a Tok value.
  fn("function __VarOp(const A, B: Variant; Op: Integer): Variant;",
     [](Call& k) { returnVariant(k, operate(arg(k, 0), arg(k, 1), Tok(k.ordinal(2)))); });
  fn("function __VarCompare(const A, B: Variant; Op: Integer): Boolean;",
     [](Call& k) { k.returnOrdinal(compare(arg(k, 0), arg(k, 1), Tok(k.ordinal(2)))); });
  fn("function VarType(const V: Variant): Integer;",
     [](Call& k) { k.returnOrdinal(typeOf(arg(k, 0))); });
  fn("function VarToStr(const V: Variant): String;",
     [](Call& k) { k.returnString(toStr(arg(k, 0))); });
  fn("function VarIsNull(const V: Variant): Boolean;",
     [](Call& k) { k.returnOrdinal(typeOf(arg(k, 0)) == varNull); });
  fn("function VarIsEmpty(const V: Variant): Boolean;",
     [](Call& k) { k.returnOrdinal(typeOf(arg(k, 0)) == varEmpty); });
  // Each call makes a new Null box.
  fn("function Null: Variant;", [](Call& k) { returnVariant(k, newVariant(varNull)); });
  // Unassigned is the null pointer.
  fn("function Unassigned: Variant;", [](Call& k) { returnVariant(k, nullptr); });
  // clang-format off
  const std::pair<const char*, int> codes[] = {
      {"varEmpty", varEmpty},       {"varNull", varNull},         {"varSmallint", varSmallint},
      {"varInteger", varInteger},   {"varSingle", varSingle},     {"varDouble", varDouble},
      {"varCurrency", varCurrency}, {"varDate", varDate},         {"varOleStr", varOleStr},
      {"varBoolean", varBoolean},   {"varVariant", varVariant},   {"varShortInt", varShortInt},
      {"varByte", varByte},         {"varWord", varWord},         {"varLongWord", varLongWord},
      {"varInt64", varInt64},       {"varString", varString},     {"varArray", kVarArrayFlag},
      {"varTypeMask", kVarTypeMask}, {"varByRef", 0x4000}};
  // clang-format on
  for (const auto& [name, code] : codes) c.addConstant(name, "Integer", std::to_string(code));
  // The error classes and array routines come after the type-code constants.
  registerVariantArrays(c);
  registerVariantTests(c);
}

}  // namespace vx::pascal
