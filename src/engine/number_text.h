// Decimal number text to an extended value, without allocating for the
// usual short numbers: digits, an optional point with more digits (either
// run may be empty) and an optional exponent part (letter, optional sign,
// digits; no digits means exponent 0). Used for numbers in formulas and for
// list cells.
#pragma once

#include <string_view>

namespace vx {

// True and the value when `text` is such a number; false when it is not, or
// when its value is beyond the extended range (an underflow gives 0).
// `allowSign` admits one leading '+' or '-' (list cells; in formulas a sign
// is an operator).
bool convertDecimal(std::string_view text, long double& value, bool allowSign = false);

}  // namespace vx
