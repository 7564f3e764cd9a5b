// The numeric built-in functions whose rule is more than one expression:
// trigonometry, hyperbolic functions, logarithms, rounding and integer
// arithmetic, random numbers and the date.
#pragma once

#include <cstdint>

namespace vx::fx {

// The value PI yields: significand C90FDAA22168C234, binary exponent 1, one
// unit in the last place below the extended value nearest to pi.
inline constexpr long double kPi = 0xC90FDAA22168C234p-62L;

long double Sin(long double x);
long double Cos(long double x);
long double ArcSin(long double x);
long double ArcCos(long double x);
long double HyPot(long double a, long double b);

long double Cosh(long double x);
long double Sinh(long double x);
long double Tanh(long double x);
long double ArcCosh(long double x);
long double ArcSinh(long double x);
long double ArcTanh(long double x);

long double LnXP1(long double x);
long double Poly10(const long double* xAndCoefficients);
long double FrexpMantissa(long double x);
long double FrexpExponent(long double x);

long double Ceil(long double x);
long double Floor(long double x);
long double BRound(long double x);
long double Round(long double x, long double digits);
long double RoundUp(long double x, long double digits);
long double RoundDown(long double x, long double digits);
long double Div(long double a, long double b);
long double Mod(long double a, long double b);
long double MulDiv(long double a, long double b, long double c);
long double Combi(long double n, long double k);
long double Gcd(long double a, long double b);
long double SquareMetresToTsubo(long double x);
long double TsuboToSquareMetres(long double x);

long double Random(long double n);
long double RandGauss(long double mean, long double sd);

// Today's local date.
long double Year();
long double Month();
long double Day();

}  // namespace vx::fx
