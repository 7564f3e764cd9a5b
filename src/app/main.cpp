// Entry point: command-line modes first, so they never need a display.
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kUsage =
    "usage: vantrix [--home DIR] [FILE]\n"
    "       vantrix --eval [--def LINE]... [--lookup LINE]... [--data LINE]...\n"
    "                      [--decimals N] [--no-comma] [--power-right] FORMULA\n"
    "       vantrix --help\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  std::fputs(kUsage, stderr);
  return 2;
}
