// TObject and the exception classes: Exception with its Message, and the
// classes the run time raises (EDivByZero, ERangeError, ...).
#include "pascal/compiler.h"
#include "pascal/library.h"
#include "pascal/vm.h"

namespace vx::pascal {

namespace {

ExceptionObject* asException(Object* o) {
  auto* e = dynamic_cast<ExceptionObject*>(o);
  if (!e) throw ScriptException("Access violation", "EAccessViolation");
  return e;
}

}  // namespace

void registerExceptions(Compiler& c) {
  ClassInfo* obj = c.addClass("TObject", "");
  c.addType("TClass", "class of TObject");
  c.addMethod(obj, "constructor Create;", [](Call& k) { k.returnObject(new Object); });
  c.addMethod(obj, "class function ClassName: String;", [](Call& k) { k.returnString(classNameOf(k.selfClass())); });
  c.addMethod(obj, "function ClassType: TClass;", [](Call& k) { k.returnClassRef(k.selfClass()); });
  c.addMethod(obj, "class function InheritsFrom(AClass: TClass): Boolean;",
              [](Call& k) { k.returnOrdinal(classInherits(k.selfClass(), k.classRef(0))); });
  ClassInfo* exc = c.addClass("Exception", "TObject");
  c.addMethod(exc, "constructor Create(const Msg: String);", [](Call& k) {
    auto* e = new ExceptionObject;
    e->message = k.string(0);
    k.returnObject(e);
  });
  c.addProperty(
      exc, "Message", "String", false, [](Call& k) { k.returnString(asException(k.self())->message); },
      [](Call& k) { asException(k.self())->message = k.string(0); }, false);
  const char* const derived[][2] = {
      {"EAbort", "Exception"},         {"EConvertError", "Exception"},  {"EMathError", "Exception"},
      {"EIntError", "Exception"},      {"EDivByZero", "EIntError"},     {"ERangeError", "EIntError"},
      {"EIntOverflow", "EIntError"},   {"EZeroDivide", "EMathError"},   {"EInvalidOp", "EMathError"},
      {"EOverflow", "EMathError"},     {"EInvalidCast", "Exception"},   {"EAccessViolation", "Exception"},
      {"EOutOfMemory", "Exception"},   {"EStackOverflow", "Exception"}, {"EListError", "Exception"},
      {"EStringListError", "Exception"}, {"EStreamError", "Exception"}, {"EFOpenError", "EStreamError"},
      {"EVariantError", "Exception"},
  };
  for (const auto& d : derived) c.addClass(d[0], d[1]);
}

}  // namespace vx::pascal
