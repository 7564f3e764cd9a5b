// StrUtils: substrings by position and count, the Contains/Starts/Ends
// tests, replacing, matching against a list, IfThen, RandomFrom and
// SplitString.
#include <string>
#include <vector>

#include "pascal/compiler.h"
#include "pascal/library.h"
#include "pascal/native_call.h"
#include "rtl/string_search.h"
#include "rtl/substrings.h"
#include "pascal/types.h"

namespace vx::pascal {

namespace {

// Copies open-array argument i element by element in index order; an empty array gives an empty
// vector.
std::vector<std::string> stringArray(const Call& k, int i) {
  std::vector<std::string> values;
  for (int n = 0; n < k.arrayLength(i); ++n) values.push_back(k.arrayString(i, n));
  return values;
}

// The array is built apart and then replaces what the result register held,
// which may be any managed value a temporary had before.
void returnStringArray(Call& k, const std::vector<std::string>& values) {
  // The slot starts empty. setArrayLength gives it a String array of values.size() elements, which
  // the loop fills through storeString.
  Slot fresh{};
  setArrayLength(fresh, &builtins().stringT, int64_t(values.size()));
  for (size_t n = 0; n < values.size(); ++n)
    storeString(static_cast<ArrRep*>(fresh.p)->data[n], values[n]);
  // The result slot is reached through NativeCall and takes the new array before the old value is
  // released, so it never points at a freed block.
  Slot& result = static_cast<NativeCall&>(k).resultSlot();
  void* old = result.p;
  result.p = fresh.p;
  release(old);
}

// Registers the position and count slicing routines, ReverseString, StuffString and PosEx.
void registerSlices(Compiler& c) {
  auto fn = [&](const char* decl, NativeRoutine r) { c.addFunction(decl, std::move(r)); };
  using Count = std::string (*)(std::string_view, std::int64_t);
  // LeftBStr and its like count bytes, as LeftStr does on an AnsiString.
  // clang-format off
  const std::pair<const char*, Count> counted[] = {
      {"function LeftStr(const AText: String; const ACount: Integer): String;", rtl::leftStr},
      {"function RightStr(const AText: String; const ACount: Integer): String;", rtl::rightStr},
      {"function LeftBStr(const AText: String; const AByteCount: Integer): String;", rtl::leftStr},
      {"function RightBStr(const AText: String; const AByteCount: Integer): String;", rtl::rightStr},
      {"function AnsiLeftStr(const AText: String; const ACount: Integer): String;", rtl::ansiLeftStr},
      {"function AnsiRightStr(const AText: String; const ACount: Integer): String;", rtl::ansiRightStr},
      {"function DupeString(const AText: String; ACount: Integer): String;", rtl::dupeString},
  };
  // clang-format on
  for (const auto& [decl, f] : counted)
    fn(decl, [f = f](Call& k) { k.returnString(f(k.string(0), k.ordinal(1))); });
  using Mid = std::string (*)(std::string_view, std::int64_t, std::int64_t);
  // clang-format off
  const std::pair<const char*, Mid> mids[] = {
      {"function MidStr(const AText: String; const AStart, ACount: Integer): String;", rtl::midStr},
      {"function MidBStr(const AText: String; const AByteStart, AByteCount: Integer): String;", rtl::midStr},
      {"function AnsiMidStr(const AText: String; const AStart, ACount: Integer): String;", rtl::ansiMidStr},
  };
  // clang-format on
  for (const auto& [decl, f] : mids)
    fn(decl, [f = f](Call& k) { k.returnString(f(k.string(0), k.ordinal(1), k.ordinal(2))); });
  // Both names share rtl::reverseString, so the Ansi form behaves exactly like the plain one.
  for (const char* decl : {"function ReverseString(const AText: String): String;",
                           "function AnsiReverseString(const AText: String): String;"})
    fn(decl, [](Call& k) { k.returnString(rtl::reverseString(k.string(0))); });
  // AStart and ALength are declared Cardinal but read as ordinals like the Integer arguments.
  fn("function StuffString(const AText: String; AStart, ALength: Cardinal; const ASubText: "
     "String): String;",
     [](Call& k) {
       k.returnString(rtl::stuffString(k.string(0), k.ordinal(1), k.ordinal(2), k.string(3)));
     });
  // Offset defaults to 1 when the script omits it.
  fn("function PosEx(const SubStr, S: String; Offset: Integer = 1): Integer;",
     [](Call& k) { k.returnOrdinal(rtl::posEx(k.string(0), k.string(1), k.ordinal(2))); });
}

void registerTests(Compiler& c) {
  auto fn = [&](const char* decl, NativeRoutine r) { c.addFunction(decl, std::move(r)); };
  using Test = bool (*)(std::string_view, std::string_view);
  // clang-format off
  const std::pair<const char*, Test> tests[] = {
      {"function AnsiContainsStr(const AText, ASubText: String): Boolean;", rtl::ansiContainsStr},
      {"function AnsiContainsText(const AText, ASubText: String): Boolean;", rtl::ansiContainsText},
      {"function AnsiStartsStr(const ASubText, AText: String): Boolean;", rtl::ansiStartsStr},
      {"function AnsiStartsText(const ASubText, AText: String): Boolean;", rtl::ansiStartsText},
      {"function AnsiEndsStr(const ASubText, AText: String): Boolean;", rtl::ansiEndsStr},
      {"function AnsiEndsText(const ASubText, AText: String): Boolean;", rtl::ansiEndsText},
      {"function ContainsStr(const AText, ASubText: String): Boolean;", rtl::containsStr},
      {"function ContainsText(const AText, ASubText: String): Boolean;", rtl::containsText},
      {"function StartsStr(const ASubText, AText: String): Boolean;", rtl::startsStr},
      {"function StartsText(const ASubText, AText: String): Boolean;", rtl::startsText},
      {"function EndsStr(const ASubText, AText: String): Boolean;", rtl::endsStr},
      {"function EndsText(const ASubText, AText: String): Boolean;", rtl::endsText},
  };
  // clang-format on
  for (const auto& [decl, test] : tests)
    fn(decl, [test = test](Call& k) { k.returnOrdinal(test(k.string(0), k.string(1))); });
}

void registerReplaceAndMatch(Compiler& c) {
  auto fn = [&](const char* decl, NativeRoutine r) { c.addFunction(decl, std::move(r)); };
  // All four replace every occurrence.
  for (const char* name : {"AnsiReplaceStr", "ReplaceStr", "AnsiReplaceText", "ReplaceText"}) {
    // Names ending in "Text" ignore case. For example, ReplaceText passes {true, true} and
    // ReplaceStr passes {true, false}.
    const bool ignoreCase = std::string_view(name).ends_with("Text");
    fn(("function " + std::string(name) + "(const AText, AFromText, AToText: String): String;")
           .c_str(),
       [ignoreCase](Call& k) {
         k.returnString(
             rtl::stringReplace(k.string(0), k.string(1), k.string(2), {true, ignoreCase}));
       });
  }
  // The eight names cover every combination of the Ansi prefix, Index or Match, and Str or Text.
  for (const char* name : {"AnsiIndexStr", "IndexStr", "AnsiMatchStr", "MatchStr", "AnsiIndexText",
                           "IndexText", "AnsiMatchText", "MatchText"}) {
    const std::string_view n(name);
    const bool ignoreCase = n.ends_with("Text");
    // Match* declare a Boolean result and Index* an Integer.
    const bool match = n.find("Match") != std::string_view::npos;
    fn(("function " + std::string(name) +
        "(const AText: String; const AValues: array of String): " +
        (match ? "Boolean;" : "Integer;"))
           .c_str(),
       [ignoreCase, match](Call& k) {
         // Argument 1 is copied out because the rtl searches take a vector of strings.
         const std::vector<std::string> values = stringArray(k, 1);
         const int64_t index =
             ignoreCase ? rtl::indexText(k.string(0), values) : rtl::indexStr(k.string(0), values);
         // A negative index means no element matched. For example, MatchStr with no hit returns 0
         // (False) while IndexStr returns that negative index.
         k.returnOrdinal(match ? index >= 0 : index);
       });
  }
}

}  // namespace

// Adds the StrUtils groups, then IfThen, RandomFrom and SplitString.
void registerStrUtils(Compiler& c) {
  auto fn = [&](const char* decl, NativeRoutine r) { c.addFunction(decl, std::move(r)); };
  registerSlices(c);
  registerTests(c);
  registerReplaceAndMatch(c);
  // AFalse defaults to '', so IfThen(False, 'x') returns ''.
  fn("function IfThen(AValue: Boolean; const ATrue: String; const AFalse: String = ''): String; "
     "overload;",
     [](Call& k) { k.returnString(k.boolean(0) ? k.string(1) : k.string(2)); });
  // The element index is drawn through drawRandom, the same helper System's Random uses.
  fn("function RandomFrom(const AValues: array of String): String; overload;", [](Call& k) {
    const int n = k.arrayLength(0);
    k.returnString(
        k.arrayString(0, drawRandom(k, [n](rtl::RandomGenerator& g) { return g.next(n); })));
  });
  // TStringDynArray is added before the SplitString declaration that returns it.
  c.addType("TStringDynArray", "array of String");
  // The rtl pieces are turned into a script array by returnStringArray.
  fn("function SplitString(const S, Delimiters: String): TStringDynArray;",
     [](Call& k) { returnStringArray(k, rtl::splitString(k.string(0), k.string(1))); });
}

}  // namespace vx::pascal
