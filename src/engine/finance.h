// The finance functions. Rate r, periods n, payment pmt, present value pv,
// future value fv and timing t (1: payments at the start of each period, 0:
// at the end) are tied by pv*C + pmt*A + fv = 0, C the compound factor and A
// the annuity factor of r, n and t. Money paid out is negative. Failures
// carry the function's short text as their whole message.
#pragma once

#include <span>

namespace vx::fin {

long double Payment(long double r, long double n, long double pv, long double fv, long double t);
long double FutureValue(long double r, long double n, long double pmt, long double pv,
                        long double t);
long double PresentValue(long double r, long double n, long double pmt, long double fv,
                         long double t);
long double NumberOfPeriods(long double r, long double pmt, long double pv, long double fv,
                            long double t);
long double InterestRate(long double n, long double pmt, long double pv, long double fv,
                         long double t);
long double InterestPayment(long double r, long double per, long double n, long double pv,
                            long double fv, long double t);
long double PeriodPayment(long double r, long double per, long double n, long double pv,
                          long double fv, long double t);

// Cash flows cf0 ... cf(m-1): the present value at rate r (end of periods:
// cf_i / (1+r)^(i+1); start: cf_i / (1+r)^i).
long double NetPresentValue(long double r, std::span<const double> flows, long double t);

// The rate at which the flows' present value at the start of periods is 0,
// found from `guess`.
long double InternalRateOfReturn(long double guess, std::span<const double> flows);

long double SLNDepreciation(long double cost, long double salvage, long double life);
long double SYDDepreciation(long double cost, long double salvage, long double life,
                            long double per);
long double DoubleDecliningBalance(long double cost, long double salvage, long double life,
                                   long double per);

}  // namespace vx::fin
