// Currency: a signed 64-bit count of ten-thousandths. Conversions into it
// round halves to even, as the FPU's integer store does; a result outside
// the Int64 range is an invalid floating point operation.
#pragma once

#include <cstdint>
#include <optional>

namespace vx::pascal {

constexpr int64_t kCurrencyScale = 10000;

// A value already multiplied by 10000, rounded to a Currency count; empty
// when it is NaN or out of range.
std::optional<int64_t> roundScaled(long double scaled);

// A compile-time constant as Currency, rounded on its decimal digits so that
// a literal such as 1.00005 is the exact half it reads as.
std::optional<int64_t> currencyFromConstant(long double value);

inline long double currencyValue(int64_t scaled) { return (long double)scaled / kCurrencyScale; }

// Exact products and quotients of two Currency counts, rounded like
// conversions; empty on overflow. The quotient of a zero divisor is empty
// too (the caller tells division by zero from 0/0).
std::optional<int64_t> currencyAdd(int64_t a, int64_t b);
std::optional<int64_t> currencySub(int64_t a, int64_t b);
std::optional<int64_t> currencyMul(int64_t a, int64_t b);
std::optional<int64_t> currencyDiv(int64_t a, int64_t b);

}  // namespace vx::pascal
