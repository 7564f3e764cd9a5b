// Built-in types and the layout of composite ones.
#include "pascal/types.h"

namespace vx::pascal {

namespace {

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
      pointerT(plain(TypeKind::Pointer, "Pointer")),
      nilT(plain(TypeKind::Nil, "nil")),
      voidT(plain(TypeKind::Void, "")),
      variantT(plain(TypeKind::Variant, "Variant")) {
  stringT.managed = {0};
  variantT.managed = {0};
  voidT.slots = 0;
}

const BuiltinTypes& builtins() {
  static const BuiltinTypes b;
  return b;
}

void computeManaged(Type& t) {
  t.managed.clear();
  switch (t.kind) {
    case TypeKind::String:
    case TypeKind::DynArray:
    case TypeKind::Variant:
      t.managed = {0};
      break;
    case TypeKind::Record:
      for (const Field& f : t.fields)
        for (int off : f.type->managed) t.managed.push_back(f.offset + off);
      break;
    case TypeKind::StaticArray:
      for (int64_t k = 0; k < t.arrCount; ++k)
        for (int off : t.base->managed) t.managed.push_back(int(k * t.base->slots + off));
      break;
    default:
      break;
  }
}

std::string Signature::text() const {
  std::string s;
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
