// Variants: boxes made from simple values, converted back on assignment,
// and the operators that decide by the values' types at run time. The
// compiler calls the "__var..." routines; scripts see VarType, VarToStr,
// Null and the like.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "pascal/compiler.h"
#include "pascal/currency.h"
#include "pascal/wide_string.h"
#include "pascal/library.h"
#include "pascal/native_call.h"
#include "pascal/rtl/float_text.h"
#include "pascal/rtl/int_text.h"
#include "pascal/rtl/number_parse.h"
#include "pascal/rtl/wide_strings.h"

namespace vx::pascal {

namespace {

// Delphi's variant type codes.
enum : uint16_t {
  varEmpty = 0, varNull = 1, varInteger = 3, varDouble = 5, varCurrency = 6, varOleStr = 8, varBoolean = 11,
  varInt64 = 20, varString = 256
};

VarRep* box(uint16_t vt) {
  auto* v = static_cast<VarRep*>(std::calloc(1, sizeof(VarRep)));
  if (!v) throw OutOfMemory{};
  v->h.refs = 1;
  v->h.kind = HeapKind::Variant;
  v->vt = vt;
  return v;
}

VarRep* ofInt(int64_t i) {
  VarRep* v = box(i >= INT32_MIN && i <= INT32_MAX ? varInteger : varInt64);
  v->i = i;
  return v;
}

VarRep* ofFloat(long double x) {
  VarRep* v = box(varDouble);
  v->x = x;
  return v;
}

// A Currency box keeps the exact count in `i` and the value in `x`.
VarRep* ofCurrency(int64_t scaled) {
  VarRep* v = box(varCurrency);
  v->i = scaled;
  v->x = currencyValue(scaled);
  return v;
}

// A WideString box shares the UTF-16 block it was made from.
VarRep* ofWide(StrRep* wide) {
  VarRep* v = box(varOleStr);
  retain(wide);
  v->s = wide;
  return v;
}

VarRep* ofString(std::string_view s) {
  VarRep* v = box(varString);
  v->s = newString(s);
  return v;
}

VarRep* ofBool(bool b) {
  VarRep* v = box(varBoolean);
  v->i = b ? -1 : 0;
  return v;
}

const VarRep* arg(Call& k, int i) { return static_cast<const VarRep*>(static_cast<NativeCall&>(k).slot(i).p); }

void returnVariant(Call& k, VarRep* v) {
  Slot& r = static_cast<NativeCall&>(k).resultSlot();
  void* old = r.p;
  r.p = v;
  release(old);
}

uint16_t typeOf(const VarRep* v) { return v ? v->vt : uint16_t(varEmpty); }
// Operators and comparisons treat both string kinds alike.
uint16_t operandType(const VarRep* v) { return typeOf(v) == varOleStr ? uint16_t(varString) : typeOf(v); }

const char* typeName(uint16_t vt) {
  switch (vt) {
    case varEmpty: return "Empty";
    case varNull: return "Null";
    case varInteger: return "Integer";
    case varDouble: return "Double";
    case varCurrency: return "Currency";
    case varOleStr: return "OleStr";
    case varBoolean: return "Boolean";
    case varInt64: return "Int64";
    default: return "String";
  }
}

[[noreturn]] void cannotConvert(const VarRep* v, const char* to) {
  throw ScriptException(std::string("Could not convert variant of type (") + typeName(typeOf(v)) + ") into type (" +
                            to + ")",
                        "EVariantError");
}

bool isNumeric(uint16_t vt) {
  return vt == varInteger || vt == varInt64 || vt == varDouble || vt == varCurrency || vt == varBoolean;
}

std::string toStr(const VarRep* v) {
  switch (typeOf(v)) {
    case varEmpty:
    case varNull: return {};
    case varInteger:
    case varInt64: return rtl::intToStr(v->i);
    case varDouble: return rtl::floatToStr(v->x);
    case varCurrency: return rtl::currToStr(rtl::Currency{v->i});
    case varBoolean: return v->i ? "True" : "False";
    case varOleStr: return rtl::wideToAnsi(wideText(v->s));
    default: return std::string(strView(v->s));
  }
}

long double toFloat(const VarRep* v) {
  switch (typeOf(v)) {
    case varEmpty: return 0;
    case varNull: cannotConvert(v, "Double");
    case varInteger:
    case varInt64:
    case varBoolean: return (long double)v->i;
    case varDouble:
    case varCurrency: return v->x;
    default: {
      auto f = rtl::tryStrToFloat(toStr(v));
      if (!f) cannotConvert(v, "Double");
      return *f;
    }
  }
}

int64_t toInt(const VarRep* v) {
  switch (typeOf(v)) {
    case varEmpty: return 0;
    case varNull: cannotConvert(v, "Integer");
    case varInteger:
    case varInt64:
    case varBoolean: return v->i;
    case varDouble:
    case varCurrency: return int64_t(std::nearbyint(v->x));
    default: {
      auto i = rtl::tryStrToInt64(toStr(v));
      if (i) return *i;
      auto f = rtl::tryStrToFloat(toStr(v));
      if (!f) cannotConvert(v, "Integer");
      return int64_t(std::nearbyint(*f));
    }
  }
}

bool toBool(const VarRep* v) {
  if (operandType(v) == varString) {
    std::string s = toStr(v);
    if (strcasecmp(s.c_str(), "true") == 0) return true;
    if (strcasecmp(s.c_str(), "false") == 0) return false;
  }
  if (typeOf(v) == varNull) cannotConvert(v, "Boolean");
  return toFloat(v) != 0;
}

bool isInteger(uint16_t vt) { return vt == varInteger || vt == varInt64 || vt == varBoolean || vt == varEmpty; }

VarRep* operate(const VarRep* a, const VarRep* b, Tok op) {
  uint16_t ta = operandType(a), tb = operandType(b);
  if (ta == varNull || tb == varNull) return box(varNull);
  if (op == Tok::Plus && ta == varString && tb == varString) return ofString(toStr(a) + toStr(b));
  bool ints = isInteger(ta) && isInteger(tb);
  // A string meeting a number is read as a number.
  if (ta == varString && tb != varString) ints = ints && rtl::tryStrToInt64(toStr(a)).has_value();
  if (tb == varString && ta != varString) ints = ints && rtl::tryStrToInt64(toStr(b)).has_value();
  if (ta == varString && tb == varString) ints = rtl::tryStrToInt64(toStr(a)) && rtl::tryStrToInt64(toStr(b));
  if (ta == varDouble || tb == varDouble || ta == varCurrency || tb == varCurrency) ints = false;
  switch (op) {
    case Tok::Plus: case Tok::Minus: case Tok::Star:
      if (ints) {
        uint64_t x = uint64_t(toInt(a)), y = uint64_t(toInt(b));
        return ofInt(int64_t(op == Tok::Plus ? x + y : op == Tok::Minus ? x - y : x * y));
      }
      return ofFloat(op == Tok::Plus ? toFloat(a) + toFloat(b) : op == Tok::Minus ? toFloat(a) - toFloat(b)
                                                                                 : toFloat(a) * toFloat(b));
    case Tok::Slash: {
      long double d = toFloat(b);
      if (d == 0) throw ScriptException("Floating point division by zero", "EZeroDivide");
      return ofFloat(toFloat(a) / d);
    }
    case Tok::KDiv: case Tok::KMod: {
      int64_t x = toInt(a), y = toInt(b);
      if (y == 0) throw ScriptException("Division by zero", "EDivByZero");
      if (y == -1) return ofInt(op == Tok::KDiv ? int64_t(0 - uint64_t(x)) : 0);
      return ofInt(op == Tok::KDiv ? x / y : x % y);
    }
    case Tok::KAnd: case Tok::KOr: case Tok::KXor: {
      if (ta == varBoolean && tb == varBoolean) {
        bool x = toBool(a), y = toBool(b);
        return ofBool(op == Tok::KAnd ? x && y : op == Tok::KOr ? x || y : x != y);
      }
      int64_t x = toInt(a), y = toInt(b);
      return ofInt(op == Tok::KAnd ? x & y : op == Tok::KOr ? x | y : x ^ y);
    }
    case Tok::KShl: return ofInt(int64_t(uint64_t(toInt(a)) << (toInt(b) & 63)));
    case Tok::KShr: return ofInt(int64_t(uint64_t(toInt(a)) >> (toInt(b) & 63)));
    default: throw ScriptException("Invalid variant operation", "EVariantError");
  }
}

bool compare(const VarRep* a, const VarRep* b, Tok op) {
  uint16_t ta = operandType(a), tb = operandType(b);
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
  switch (op) {
    case Tok::Eq: return c == 0;
    case Tok::Ne: return c != 0;
    case Tok::Lt: return c < 0;
    case Tok::Le: return c <= 0;
    case Tok::Gt: return c > 0;
    default: return c >= 0;
  }
}

}  // namespace

void registerVariants(Compiler& c) {
  auto fn = [&](const char* decl, NativeRoutine r) { c.addFunction(decl, std::move(r)); };
  fn("function __VarFromInt(V: Int64): Variant;", [](Call& k) { returnVariant(k, ofInt(k.ordinal(0))); });
  fn("function __VarFromChar(V: Char): Variant;", [](Call& k) { returnVariant(k, ofString(k.string(0))); });
  fn("function __VarFromFloat(V: Extended): Variant;", [](Call& k) { returnVariant(k, ofFloat(k.real(0))); });
  fn("function __VarFromStr(const V: String): Variant;", [](Call& k) { returnVariant(k, ofString(k.string(0))); });
  fn("function __VarFromBool(V: Boolean): Variant;", [](Call& k) { returnVariant(k, ofBool(k.boolean(0))); });
  fn("function __VarNull: Variant;", [](Call& k) { returnVariant(k, box(varNull)); });
  fn("function __VarFromCurr(V: Currency): Variant;",
     [](Call& k) { returnVariant(k, ofCurrency(static_cast<NativeCall&>(k).slot(0).i)); });
  fn("function __VarToCurr(const V: Variant): Currency;", [](Call& k) {
    const VarRep* v = arg(k, 0);
    if (typeOf(v) == varCurrency) static_cast<NativeCall&>(k).resultSlot().i = v->i;
    else k.returnReal(toFloat(v));
  });
  fn("function __VarFromWide(const V: WideString): Variant;",
     [](Call& k) { returnVariant(k, ofWide(static_cast<StrRep*>(static_cast<NativeCall&>(k).slot(0).p))); });
  fn("function __VarToWide(const V: Variant): WideString;", [](Call& k) {
    const VarRep* v = arg(k, 0);
    if (typeOf(v) == varOleStr) assignRef(static_cast<NativeCall&>(k).resultSlot(), v->s);
    else k.returnWide(rtl::ansiToWide(toStr(v)));
  });
  fn("function __VarToInt(const V: Variant): Int64;", [](Call& k) { k.returnOrdinal(toInt(arg(k, 0))); });
  fn("function __VarToFloat(const V: Variant): Extended;", [](Call& k) { k.returnReal(toFloat(arg(k, 0))); });
  fn("function __VarToStr(const V: Variant): String;", [](Call& k) { k.returnString(toStr(arg(k, 0))); });
  fn("function __VarToBool(const V: Variant): Boolean;", [](Call& k) { k.returnOrdinal(toBool(arg(k, 0))); });
  fn("function __VarOp(const A, B: Variant; Op: Integer): Variant;",
     [](Call& k) { returnVariant(k, operate(arg(k, 0), arg(k, 1), Tok(k.ordinal(2)))); });
  fn("function __VarCompare(const A, B: Variant; Op: Integer): Boolean;",
     [](Call& k) { k.returnOrdinal(compare(arg(k, 0), arg(k, 1), Tok(k.ordinal(2)))); });
  fn("function VarType(const V: Variant): Integer;", [](Call& k) { k.returnOrdinal(typeOf(arg(k, 0))); });
  fn("function VarToStr(const V: Variant): String;", [](Call& k) { k.returnString(toStr(arg(k, 0))); });
  fn("function VarIsNull(const V: Variant): Boolean;", [](Call& k) { k.returnOrdinal(typeOf(arg(k, 0)) == varNull); });
  fn("function VarIsEmpty(const V: Variant): Boolean;", [](Call& k) { k.returnOrdinal(typeOf(arg(k, 0)) == varEmpty); });
  fn("function Null: Variant;", [](Call& k) { returnVariant(k, box(varNull)); });
  fn("function Unassigned: Variant;", [](Call& k) { returnVariant(k, nullptr); });
  const std::pair<const char*, int> codes[] = {{"varEmpty", varEmpty},     {"varNull", varNull},
                                               {"varInteger", varInteger}, {"varDouble", varDouble},
                                               {"varCurrency", varCurrency}, {"varOleStr", varOleStr},
                                               {"varBoolean", varBoolean}, {"varInt64", varInt64},
                                               {"varString", varString}};
  for (const auto& [name, code] : codes) c.addConstant(name, "Integer", std::to_string(code));
}

}  // namespace vx::pascal
