// Access to the string lists and streams inside Classes unit objects.
#include "pascal/classes_objects.h"

namespace vx::pascal {

void raiseInvalidCast() { throw ScriptException("Invalid class typecast", "EInvalidCast"); }

namespace {

template <class Wanted>
Wanted& checkedCast(Object* o) {
  if (!o) throw ScriptException("Access violation", "EAccessViolation");
  auto* w = dynamic_cast<Wanted*>(o);
  if (!w) raiseInvalidCast();
  return *w;
}

}  // namespace

rtl::StringList& listOf(Object* o) { return checkedCast<StringsObject>(o).list; }

rtl::Stream& streamOf(Object* o) { return *checkedCast<StreamObject>(o).stream; }

const char* streamClassName(const rtl::Stream& s) {
  if (dynamic_cast<const rtl::MemoryStream*>(&s)) return "TMemoryStream";
  if (dynamic_cast<const rtl::FileStream*>(&s)) return "TFileStream";
  if (dynamic_cast<const rtl::StringStream*>(&s)) return "TStringStream";
  return "TStream";
}

}  // namespace vx::pascal
