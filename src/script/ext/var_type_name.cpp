// Variant type code names.
#include "script/ext/var_type_name.h"

#include <cstdio>
#include <utility>

namespace vx::script {

std::string varTypeName(int code) {
  // clang-format off
  static const std::pair<int, const char*> kNames[] = {
      {0, "varEmpty"},    {1, "varNull"},      {2, "varSmallint"}, {3, "varInteger"},  {4, "varSingle"},
      {5, "varDouble"},   {6, "varCurrency"},  {7, "varDate"},     {8, "varOleStr"},   {9, "varDispatch"},
      {10, "varError"},   {11, "varBoolean"},  {12, "varVariant"}, {13, "varUnknown"}, {17, "varByte"},
      {72, "varStrArg"},  {256, "varString"},
  };
  // clang-format on
  std::string text;
  if (code & 0x4000) text += "Byref ";
  if (code & 0x2000) text += "array of ";
  int base = code & 0xFFF;
  for (const auto& [c, name] : kNames)
    if (c == base) return text + name;
  char buf[40];
  std::snprintf(buf, sizeof buf, "unknown typecode $%X", unsigned(base));
  return text + buf;
}

}  // namespace vx::script
