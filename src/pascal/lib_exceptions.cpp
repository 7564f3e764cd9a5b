// TObject and the exception classes: Exception with its constructors,
// Message and HelpContext, the classes the run time raises (EDivByZero,
// ERangeError, ...), and Abort.
#include "pascal/compiler.h"
#include "pascal/library.h"
#include "pascal/vm.h"
#include "rtl/case_mapping.h"

namespace vx::pascal {

namespace {

// An exception a script constructs; it may carry a help context. Those the
// run time raises are plain ExceptionObjects, whose help context is 0.
class ScriptRaisedException : public ExceptionObject {
 public:
  int64_t helpContext = 0;
  // Copies the base exception state first, then the help context only when the source is also a
  // ScriptRaisedException. Taking state from a plain ExceptionObject leaves this object's
  // helpContext at whatever value it already had.
  void takeState(const ExceptionObject& from) override {
    ExceptionObject::takeState(from);
    if (auto* e = dynamic_cast<const ScriptRaisedException*>(&from)) helpContext = e->helpContext;
  }
};

// Message and HelpContext both reach the exception through here. A self that is not an
// ExceptionObject, such as a TObject built by TObject.Create, or nil (dynamic_cast of a null
// pointer gives null), raises a script-level EAccessViolation instead of being used.
ExceptionObject* asException(Object* o) {
  auto* e = dynamic_cast<ExceptionObject*>(o);
  if (!e) throw ScriptException("Access violation", "EAccessViolation");
  return e;
}

// All four Exception constructors build a ScriptRaisedException, so HelpContext can be read and
// written on every exception a script creates. Create and CreateFmt take the default of 0.
Object* newException(std::string message, int64_t helpContext = 0) {
  auto* e = new ScriptRaisedException;
  e->message = std::move(message);
  e->helpContext = helpContext;
  return e;
}

void registerExceptionMembers(Compiler& c, ClassInfo* exc) {
  c.addMethod(exc, "constructor Create(const Msg: String);",
              [](Call& k) { k.returnObject(newException(k.string(0))); });
  c.addMethod(exc, "constructor CreateFmt(const Msg: String; const Args: array of const);",
              [](Call& k) {
                // The message is formatted once, at construction, and stored as a plain string, so
                // Message holds the formatted text from then on.
                k.returnObject(newException(formatConstArray(k.string(0), k.constArray(1))));
              });
  // The help context is argument 1 here, but argument 2 in CreateFmtHelp, where Args sits between
  // Msg and AHelpContext.
  c.addMethod(exc, "constructor CreateHelp(const Msg: String; AHelpContext: Integer);",
              [](Call& k) { k.returnObject(newException(k.string(0), k.ordinal(1))); });
  c.addMethod(
      exc,
      "constructor CreateFmtHelp(const Msg: String; const Args: array of const; AHelpContext: "
      "Integer);",
      [](Call& k) {
        k.returnObject(newException(formatConstArray(k.string(0), k.constArray(1)), k.ordinal(2)));
      });
  // Message can be read and written, and is not the default property. Both accessors go through
  // asException, so on a non-exception self they raise EAccessViolation.
  c.addProperty(
      exc, "Message", "String", false,
      [](Call& k) { k.returnString(asException(k.self())->message); },
      [](Call& k) { asException(k.self())->message = k.string(0); }, false);
  // Setting it on an exception the run time raised has nowhere to go; the
  // value read back stays 0 there.
  c.addProperty(
      exc, "HelpContext", "Integer", false,
      [](Call& k) {
        // The cast gives null for an exception the run time raised, which reads as 0.
        auto* e = dynamic_cast<ScriptRaisedException*>(asException(k.self()));
        k.returnOrdinal(e ? e->helpContext : 0);
      },
      [](Call& k) {
        if (auto* e = dynamic_cast<ScriptRaisedException*>(asException(k.self())))
          e->helpContext = k.ordinal(0);
      },
      false);
}

}  // namespace

// TObject is registered first and Exception next, and the table lists each parent before its
// children (EIntError before EDivByZero, EFilerError before EReadError).
void registerExceptions(Compiler& c) {
  ClassInfo* obj = c.addClass("TObject", "");
  c.addType("TClass", "class of TObject");
  // This returns a bare Object, not an ExceptionObject, so Message or HelpContext called on it
  // reach asException's access violation.
  c.addMethod(obj, "constructor Create;", [](Call& k) { k.returnObject(new Object); });
  // This is a class function that works on the self class, so it answers for a class reference as
  // well as for an instance.
  c.addMethod(obj, "class function ClassName: String;",
              [](Call& k) { k.returnString(classNameOf(k.selfClass())); });
  c.addMethod(obj, "function ClassType: TClass;", [](Call& k) { k.returnClassRef(k.selfClass()); });
  c.addMethod(obj, "class function InheritsFrom(AClass: TClass): Boolean;",
              [](Call& k) { k.returnOrdinal(classInherits(k.selfClass(), k.classRef(0))); });
  // A null self class gives nil instead of being dereferenced.
  c.addMethod(obj, "class function ClassParent: TClass;", [](Call& k) {
    const ClassInfo* self = k.selfClass();
    k.returnClassRef(self ? self->parent : nullptr);
  });
  // The comparison goes through rtl::sameText rather than ==, as Delphi's ClassNameIs ignores
  // case.
  c.addMethod(obj, "class function ClassNameIs(const Name: String): Boolean;", [](Call& k) {
    k.returnOrdinal(rtl::sameText(classNameOf(k.selfClass()), k.string(0)));
  });
  // Exception is added before the table below, since many table entries name it as their parent.
  registerExceptionMembers(c, c.addClass("Exception", "TObject"));
  // clang-format off
  const char* const derived[][2] = {
      {"EAbort", "Exception"}, {"EAbstractError", "Exception"},         {"EConvertError", "Exception"},  {"EMathError", "Exception"},
      {"EIntError", "Exception"},      {"EDivByZero", "EIntError"},     {"ERangeError", "EIntError"},
      {"EIntOverflow", "EIntError"},   {"EZeroDivide", "EMathError"},   {"EInvalidOp", "EMathError"},
      {"EOverflow", "EMathError"},     {"EInvalidCast", "Exception"},   {"EAccessViolation", "Exception"},
      {"EOutOfMemory", "Exception"},   {"EStackOverflow", "Exception"}, {"EListError", "Exception"},
      {"EStringListError", "Exception"}, {"EStreamError", "Exception"}, {"EFOpenError", "EStreamError"},
      {"EVariantError", "Exception"},   {"EUnderflow", "EMathError"},    {"EInOutError", "Exception"},
      {"EInvalidPointer", "Exception"}, {"EAssertionFailed", "Exception"}, {"EAbstractError", "Exception"},
      {"EOSError", "Exception"},       {"EFCreateError", "EStreamError"}, {"EFilerError", "EStreamError"},
      {"EReadError", "EFilerError"},   {"EWriteError", "EFilerError"},
  };
  // clang-format on
  for (const auto& d : derived) c.addClass(d[0], d[1]);
  // This never returns normally: it always raises EAbort with the fixed message "Operation
  // aborted".
  c.addFunction("procedure Abort;",
                [](Call&) -> void { throw ScriptException("Operation aborted", "EAbort"); });
}

}  // namespace vx::pascal
