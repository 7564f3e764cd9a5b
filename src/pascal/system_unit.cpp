// The names every script sees before its own: built-in types, constants,
// the routines the compiler expands itself, the exception classes, and the
// run-time library routines (lib_*.cpp).
#include "pascal/compiler.h"
#include "pascal/compiler_state.h"
#include "pascal/library.h"

namespace vx::pascal {

void Compiler::registerSystem() {
  // The main block owns the globals: its frame is the global area.
  int mainIndex = newFunction("(main)", newSignature(Signature{}), 0);
  beginFunction(mainIndex, 0);
  const BuiltinTypes& bt = builtins();
  Token at;
  auto type = [&](const char* name, const Type* t) { declare(SymKind::Type, name, at)->type = t; };
  type("Byte", &bt.byteT);
  type("ShortInt", &bt.shortIntT);
  type("Word", &bt.wordT);
  type("SmallInt", &bt.smallIntT);
  type("Integer", &bt.integerT);
  type("LongInt", &bt.integerT);
  type("Cardinal", &bt.cardinalT);
  type("LongWord", &bt.cardinalT);
  type("DWORD", &bt.cardinalT);
  type("Int64", &bt.int64T);
  type("Boolean", &bt.booleanT);
  type("Char", &bt.charT);
  type("AnsiChar", &bt.charT);
  type("WideChar", &bt.wideCharT);
  // `String` is a keyword, but String(x) is a cast like AnsiString(x).
  type("String", &bt.stringT);
  type("AnsiString", &bt.stringT);
  type("WideString", &bt.wideStringT);
  type("Single", &bt.singleT);
  type("Double", &bt.doubleT);
  type("Real", &bt.doubleT);
  type("Extended", &bt.extendedT);
  type("Currency", &bt.currencyT);
  type("TDateTime", &bt.dateTimeT);
  type("Pointer", &bt.pointerT);
  // PChar is the null-terminated text native code takes and gives: a String
  // that ends at its first #0. Strings convert to it and back; nil is ''.
  Type* pchar = newType(TypeKind::String);
  *pchar = bt.stringT;
  pchar->name = "PChar";
  pchar->nullTerminated = true;
  type("PChar", pchar);
  type("PAnsiChar", pchar);
  type("Variant", &bt.variantT);
  type("OleVariant", &bt.variantT);

  auto constant = [&](const char* name, const Type* t, int64_t v) {
    Symbol* s = declare(SymKind::Const, name, at);
    s->type = t;
    s->value.i = v;
  };
  constant("True", &bt.booleanT, 1);
  constant("False", &bt.booleanT, 0);
  constant("MaxInt", &bt.integerT, INT32_MAX);
  constant("MaxLongInt", &bt.integerT, INT32_MAX);
  Symbol* pi = declare(SymKind::Const, "Pi", at);
  pi->type = &bt.extendedT;
  pi->value.f = 3.14159265358979323846264338327950288L;

  // clang-format off
  const std::pair<const char*, Intrinsic> intrinsics[] = {
      {"Inc", Intrinsic::Inc},       {"Dec", Intrinsic::Dec},         {"Ord", Intrinsic::Ord},
      {"Chr", Intrinsic::Chr},       {"Length", Intrinsic::Length},   {"SetLength", Intrinsic::SetLength},
      {"High", Intrinsic::High},     {"Low", Intrinsic::Low},         {"Exit", Intrinsic::Exit},
      {"Break", Intrinsic::Break},   {"Continue", Intrinsic::Continue}, {"Assigned", Intrinsic::Assigned},
      {"Succ", Intrinsic::Succ},     {"Pred", Intrinsic::Pred},       {"Abs", Intrinsic::Abs},
      {"Sqr", Intrinsic::Sqr},       {"Odd", Intrinsic::Odd},         {"Copy", Intrinsic::Copy},
      {"SetArrayLength", Intrinsic::SetLength}, {"GetArrayLength", Intrinsic::Length},
      {"Include", Intrinsic::Include}, {"Exclude", Intrinsic::Exclude}, {"Halt", Intrinsic::Halt},
      {"SizeOf", Intrinsic::SizeOf}, {"Str", Intrinsic::Str},         {"Val", Intrinsic::Val},
      {"FreeAndNil", Intrinsic::FreeAndNil}, {"New", Intrinsic::New}, {"Dispose", Intrinsic::Dispose},
      {"Write", Intrinsic::Write},   {"Writeln", Intrinsic::Writeln},
  };
  // clang-format on
  for (const auto& [name, which] : intrinsics)
    declare(SymKind::Intrinsic, name, at)->intrinsic = which;

  // Units a script may name in `uses` or before a name (`SysUtils.IntToStr`).
  // Their routines are always there.
  for (const char* unit :
       {"System",   "SysUtils", "Classes",  "Math",     "StrUtils", "DateUtils", "Windows",
        "Forms",    "Dialogs",  "Variants", "Types",    "Controls", "Graphics",  "StdCtrls",
        "ExtCtrls", "Messages", "ComObj",   "Printers", "Clipbrd",  "DB",        "Buttons",
        "Menus",    "ShellAPI", "IniFiles", "Registry", "Contnrs"})
    declare(SymKind::Unit, unit, at);

  registerSystemLibrary(*this);
}

}  // namespace vx::pascal
