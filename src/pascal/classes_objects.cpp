// Access to the string lists and streams inside Classes unit objects.
#include "pascal/classes_objects.h"

namespace vx::pascal {

void raiseInvalidCast() { throw ScriptException("Invalid class typecast", "EInvalidCast"); }

namespace {

// Nil is tested before the cast, so a null object raises EAccessViolation and only a non-null
// object of another class reaches EInvalidCast.
template <class Wanted>
Wanted& checkedCast(Object* o) {
  if (!o) throw ScriptException("Access violation", "EAccessViolation");
  auto* w = dynamic_cast<Wanted*>(o);
  if (!w) raiseInvalidCast();
  return *w;
}

}  // namespace

rtl::StringList& listOf(Object* o) { return checkedCast<StringsObject>(o).list; }

// A host's LiveStrings is tried first; anything else goes through listOf, which gives nil and
// foreign classes their exceptions.
rtl::Strings& stringsOf(Object* o) {
  if (auto* live = dynamic_cast<LiveStrings*>(o)) return live->strings();
  return listOf(o);
}

rtl::Stream& streamOf(Object* o) { return *checkedCast<StreamObject>(o).stream; }

int scriptCompare(Call& k, const ScriptProc& compare, std::vector<ScriptValue>& args) {
  Object* list = k.self();
  ScriptValue result;
  // A failed invoke carries the engine's runtime error message into the script exception.
  if (!k.engine().invoke(compare, args, &result))
    throw ScriptException(k.engine().runtimeError().message);
  // The compare function ran script code that may have freed Self, so this is checked after the
  // call returns and before the sort goes on.
  if (list->freed()) throw ScriptException("Access violation", "EAccessViolation");
  return int(result.ordinal);
}

const char* streamClassName(const rtl::Stream& s) {
  if (dynamic_cast<const rtl::MemoryStream*>(&s)) return "TMemoryStream";
  if (dynamic_cast<const rtl::FileStream*>(&s)) return "TFileStream";
  if (dynamic_cast<const rtl::StringStream*>(&s)) return "TStringStream";
  return "TStream";
}

}  // namespace vx::pascal
