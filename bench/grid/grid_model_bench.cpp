// The grid model's goals, each printed as a RATIO line where x >= 1 meets
// the goal:
//   RATIO sortgrid_vs_3x_stable_sort x  3 x std::stable_sort of the same key
//                                       lines with the same comparison,
//                                       over SortGrid's time (100,000 x 10)
//   RATIO save_vs_50mbs x / load_vs_50mbs x   MB/s of SaveToFile and
//                                       LoadFromFile (100,000 rows) over 50
//   RATIO empty_101x201_vs_1mb x        1 MB over the bytes of an empty grid
//   RATIO million_cells_vs_120mb x      120 MB over the bytes of 10^6 filled cells
#include <algorithm>
#include <atomic>
#include <ctime>
#include <cstdio>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "controls/grid/comma_text.h"
#include "controls/grid/grid_text_file.h"
#include "controls/grid/sort_key.h"

namespace {

// Live heap bytes, counted by the global allocation functions below.
std::atomic<long long> liveBytes{0};

}  // namespace

void* operator new(std::size_t n) {
  auto* p = static_cast<std::size_t*>(std::malloc(n + sizeof(std::max_align_t)));
  if (!p) throw std::bad_alloc();
  *p = n;
  liveBytes += static_cast<long long>(n);
  return reinterpret_cast<char*>(p) + sizeof(std::max_align_t);
}

void operator delete(void* q) noexcept {
  if (!q) return;
  auto* p = reinterpret_cast<std::size_t*>(static_cast<char*>(q) - sizeof(std::max_align_t));
  liveBytes -= static_cast<long long>(*p);
  std::free(p);
}

void operator delete(void* q, std::size_t) noexcept { operator delete(q); }

namespace {

// Process CPU time: the machine the benchmarks run on is shared, and wall
// time there measures the neighbours as much as the grid.
struct Clock {
  using time_point = double;
  static double now() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
  }
};
double seconds(double a, double b) { return b - a; }

constexpr int kRows = 100'000;
constexpr int kCols = 10;

void fill(vx::grid::GridModel& g) {
  g.setSize(kCols, kRows + 1);
  unsigned seed = 12345;
  auto next = [&] { return seed = seed * 1103515245u + 12345u; };
  for (int r = 1; r <= kRows; ++r) {
    g.setCell(0, r, std::to_string(r));
    g.setCell(1, r, std::to_string(next() % 100000));
    for (int c = 2; c < kCols; ++c) g.setCell(c, r, "item" + std::to_string(next() % 5000));
  }
}

void benchSort() {
  vx::grid::GridModel g;
  fill(g);
  // The reference: the whole lines SortGrid describes (key, then the row as
  // comma text), stable-sorted with the collation's own comparison.
  std::vector<std::string> lines;
  for (int r = 1; r <= kRows; ++r)
    lines.push_back(vx::grid::sortKeyText(g.cell(2, r), false, r) +
                    vx::grid::joinCommaText(g.rowTexts(r)));
  const auto& coll = vx::grid::gridCollation();
  auto t0 = Clock::now();
  std::stable_sort(lines.begin(), lines.end(), [&](const std::string& a, const std::string& b) {
    return coll.compare(a, b) < 0;
  });
  auto t1 = Clock::now();
  g.sortGrid(2, false, 0);
  auto t2 = Clock::now();
  const double ref = seconds(t0, t1), ours = seconds(t1, t2);
  std::printf("stable_sort of key lines %.3f s, SortGrid %.3f s\n", ref, ours);
  std::printf("RATIO sortgrid_vs_3x_stable_sort %.2f\n", 3 * ref / ours);
}

void benchFile() {
  vx::grid::GridModel g;
  fill(g);
  const auto path = std::filesystem::temp_directory_path() / "vx_grid_bench.txt";
  auto t0 = Clock::now();
  vx::grid::saveGridFile(g, path);
  auto t1 = Clock::now();
  vx::grid::GridModel loaded;
  vx::grid::loadGridFile(loaded, path, false);
  auto t2 = Clock::now();
  const double mb = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
  std::filesystem::remove(path);
  std::printf("file %.1f MB: save %.3f s, load %.3f s\n", mb, seconds(t0, t1), seconds(t1, t2));
  std::printf("RATIO save_vs_50mbs %.2f\n", mb / seconds(t0, t1) / 50);
  std::printf("RATIO load_vs_50mbs %.2f\n", mb / seconds(t1, t2) / 50);
}

void benchMemory() {
  long long before = liveBytes;
  {
    auto* g = new vx::grid::GridModel;
    g->setSize(101, 201);
    const long long empty = liveBytes - before;
    std::printf("empty 101 x 201 grid: %lld bytes\n", empty);
    std::printf("RATIO empty_101x201_vs_1mb %.2f\n", 1e6 / static_cast<double>(empty));
    delete g;
  }
  before = liveBytes;
  auto* g = new vx::grid::GridModel;
  g->setSize(10, 100'000);
  for (int r = 0; r < 100'000; ++r)
    for (int c = 0; c < 10; ++c) g->setCell(c, r, std::to_string(r * 10 + c));
  const long long filled = liveBytes - before;
  std::printf("1,000,000 filled cells: %.1f MB\n", static_cast<double>(filled) / 1e6);
  std::printf("RATIO million_cells_vs_120mb %.2f\n", 120e6 / static_cast<double>(filled));
  delete g;
}

}  // namespace

int main() {
  benchMemory();
  benchFile();
  benchSort();
}
