// RecalculateAll over seven fields with realistic formulas and 50 constants
// each. Prints the mean time of one pass and its ratio to the 1 ms goal.
#include <chrono>
#include <ctime>
#include <cstdio>
#include <string>
#include <vector>

#include "model/field_network.h"

namespace {

constexpr int kConstants = 50;
constexpr int kWarmUp = 50;
constexpr int kPasses = 2000;
constexpr double kGoalMs = 1.0;

std::vector<std::string> constants(int tag) {
  std::vector<std::string> lines;
  for (int i = 0; i < kConstants; ++i) {
    const std::string name = "K" + std::to_string(tag) + "_" + std::to_string(i);
    // Every fifth constant builds on the one before, as rate tables do.
    if (i % 5 == 4)
      lines.push_back(name + " := K" + std::to_string(tag) + "_" + std::to_string(i - 1) +
                      " * 1.08 + " + std::to_string(i) + ";");
    else
      lines.push_back(name + " := " + std::to_string(i) + "." + std::to_string(tag) + "5;");
  }
  return lines;
}

}  // namespace

int main() {
  vx::FieldNetwork net;
  // clang-format off
  const char* formulas[vx::kFieldCount] = {
      "A+B+C+D+E+F",
      "K1_4*1.1+Sqrt(K1_10)-Int(K1_20/3)",
      "A*(1+K2_3/100)^12",
      "Sin(K3_7)*Cos(B)+Ln(K3_49+1)",
      "(A+B)/2+Abs(C-K4_33)",
      "Max(A,B)+Min(C,D)+K5_24",
      "Round(E*K6_1,2)+A*B/(C+1)",
  };
  // clang-format on
  for (int tag = 0; tag < vx::kFieldCount; ++tag) {
    net.setConstants(tag, constants(tag));
    net.field(tag).setExpression(formulas[tag]);
  }
  for (int i = 0; i < kWarmUp; ++i) net.RecalculateAll();
  for (int tag = 0; tag < vx::kFieldCount; ++tag)
    if (net.field(tag).showsError())
      std::fprintf(stderr, "field %d: %s\n", tag, net.field(tag).ValueString().c_str());

  // CPU time next to wall time: on a busy machine the wall time also counts
  // the wait for a core.
  const std::clock_t cpuStart = std::clock();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kPasses; ++i) net.RecalculateAll();
  const std::chrono::duration<double, std::milli> total = std::chrono::steady_clock::now() - start;
  const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  const double perPass = total.count() / kPasses;
  std::printf("RecalculateAll (7 fields, %d constants each): %.4f ms per pass (CPU %.4f ms)\n",
              kConstants, perPass, cpuMs / kPasses);
  std::printf("RATIO recalculate_all_vs_1ms_goal %.2f\n", kGoalMs / perPass);
  return 0;
}
