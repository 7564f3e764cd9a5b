// The run-time library a script sees, registered through the same
// declaration strings a host uses. One file per unit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pascal/pascal.h"
#include "rtl/random.h"

namespace vx::pascal {

class Compiler;

void registerSystemLibrary(Compiler& c);  // lib_system.cpp: System's strings, Str, Val, Random
void registerBasicTypes(Compiler& c);     // lib_types.cpp: pointer and handle types, TPoint, TRect
void registerConversions(Compiler& c);    // lib_conversions.cpp: IntToStr, StrToFloat, Format, ...
void registerStrings(Compiler& c);      // lib_strings.cpp: SysUtils' string and file name routines
void registerStrUtils(Compiler& c);     // lib_strutils.cpp: StrUtils
void registerMath(Compiler& c);         // lib_math.cpp: System's and Math's arithmetic
void registerExceptions(Compiler& c);   // lib_exceptions.cpp: TObject, Exception, E...
void registerDateUtils(Compiler& c);    // lib_dateutils.cpp: dates and times
void registerClasses(Compiler& c);      // lib_classes.cpp: TStrings, TStringList, streams
void registerLists(Compiler& c);        // lib_lists.cpp: TList and Contnrs' lists
void registerVariants(Compiler& c);     // lib_variants.cpp: Variant conversions and operators
void registerCurrency(Compiler& c);     // lib_currency.cpp: CurrToStr, StrToCurr, ...
void registerWideStrings(Compiler& c);  // lib_widestring.cpp: WideString overloads

// The width Str and Write pass for a value written without one: any width
// written, even a negative one, narrows a real to its fewest digits.
constexpr int64_t kNoWidth = INT32_MIN;

// Format over the items of an `array of const` argument.
std::string formatConstArray(const std::string& fmt, const std::vector<Call::ConstItem>& items);

// Runs `draw` on the generator of the engine making the call. Its state is
// the script's RandSeed variable, as in Delphi, so each engine has its own
// and a script may read or set it.
template <typename Draw>
auto drawRandom(Call& k, Draw draw) {
  int64_t seed = 0;
  k.engine().getOrdinal("RandSeed", seed);
  rtl::RandomGenerator g(static_cast<int32_t>(seed));
  auto result = draw(g);
  k.engine().setOrdinal("RandSeed", g.seed());
  return result;
}

}  // namespace vx::pascal
