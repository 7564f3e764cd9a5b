// The script objects of the Classes unit: a run-time library string list or
// stream inside an engine Object. The unit's methods reach them through
// these, and so do host routines (Call::stream, Call::stringList).
#pragma once

#include <memory>
#include <vector>

#include "pascal/pascal.h"
#include "rtl/streams.h"
#include "rtl/string_list.h"

namespace vx::pascal {

struct StringsObject : Object {
  rtl::StringList list;
};

// Never without a stream.
struct StreamObject : Object {
  explicit StreamObject(std::unique_ptr<rtl::Stream> s) : stream(std::move(s)) {}
  std::unique_ptr<rtl::Stream> stream;
};

// The list or stream behind an object, as a method or argument meets it:
// nil raises EAccessViolation, an object of another class EInvalidCast.
// stringsOf takes any TStrings (a TStringList or a host's LiveStrings),
// listOf only a TStringList.
rtl::Strings& stringsOf(Object* o);
rtl::StringList& listOf(Object* o);
rtl::Stream& streamOf(Object* o);

[[noreturn]] void raiseInvalidCast();

// One call of a script's compare function for a sort of the list that is
// Self of `k`: its result, or a script exception when the function raised
// or stopped the run, or freed the list (the sort must end before it
// touches the list again).
int scriptCompare(Call& k, const ScriptProc& compare, std::vector<ScriptValue>& args);

// The stream as the kind a method needs (TMemoryStream's own methods on a
// memory stream, ...); EInvalidCast for another kind.
template <class Kind>
Kind& streamAs(Object* o) {
  auto* s = dynamic_cast<Kind*>(&streamOf(o));
  if (!s) raiseInvalidCast();
  return *s;
}

// The Classes unit's class of a stream: TMemoryStream, TFileStream,
// TStringStream, else TStream.
const char* streamClassName(const rtl::Stream& s);

}  // namespace vx::pascal
