// The run-time library a script sees, registered through the same
// declaration strings a host uses. One file per unit.
#pragma once

namespace vx::pascal {

class Compiler;

void registerSystemLibrary(Compiler& c);   // lib_system.cpp: strings, conversions, math
void registerExceptions(Compiler& c);      // lib_exceptions.cpp: TObject, Exception, E...
void registerDateUtils(Compiler& c);       // lib_dateutils.cpp: dates and times
void registerClasses(Compiler& c);         // lib_classes.cpp: TStrings, TStringList, streams
void registerVariants(Compiler& c);        // lib_variants.cpp: Variant conversions and operators
void registerCurrency(Compiler& c);        // lib_currency.cpp: CurrToStr, StrToCurr, ...
void registerWideStrings(Compiler& c);     // lib_widestring.cpp: WideString overloads

}  // namespace vx::pascal
