// Painting one full 1280 x 1024 viewport of formatted N and D columns,
// offscreen; the goal is 8 ms:
//   RATIO paint_vs_8ms x   (8 ms over the mean time of one full paint)
// With --png FILE it also writes a showcase grid (every column type, a
// subtotal and a grand-total row, merged columns, the fixed-cell gradient).
#include <QApplication>
#include <QImage>
#include <ctime>
#include <cstdio>
#include <string>

#include "controls/grid/vrsl_grid_ex.h"
#include "text/sjis.h"

namespace {

using vx::TVrslGridEx;

void benchPaint() {
  TVrslGridEx g;
  g.resize(1280, 1024);
  auto& m = g.model();
  m.setSize(21, 2000);
  std::string types, formats;
  for (int c = 1; c < 21; ++c) {
    types += c % 2 ? "N," : "D,";
    formats += c % 2 ? "#_##0.00," : "yyyy/mm/dd,";
    m.setColWidth(c, 80);
  }
  m.setDisplayDataType(types);
  m.setDisplayFormat(formats);
  m.gradientFillFixedCell = true;
  for (int r = 1; r < 2000; ++r) {
    m.setCell(0, r, std::to_string(r));
    for (int c = 1; c < 21; ++c)
      m.setCell(c, r,
                c % 2 ? std::to_string(r * 1234.5 + c) : "2024" + std::to_string(1010 + r % 18));
  }
  g.show();
  QImage img(g.viewport()->size(), QImage::Format_RGB32);
  g.viewport()->render(&img);  // warm-up: fonts and glyph caches
  // Process CPU time: the machine is shared, and wall time there measures
  // the neighbours as much as the painting.
  auto cpuMs = [] {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
  };
  constexpr int kRuns = 50;
  const double t0 = cpuMs();
  for (int i = 0; i < kRuns; ++i) g.viewport()->render(&img);
  const double ms = (cpuMs() - t0) / kRuns;
  std::printf("one full 1280 x 1024 paint: %.2f ms\n", ms);
  std::printf("RATIO paint_vs_8ms %.2f\n", 8.0 / ms);
}

std::string sj(const char* utf8) { return vx::sjis::fromUtf8(utf8); }

void showcase(const char* file) {
  TVrslGridEx g;
  g.resize(760, 300);
  auto& m = g.model();
  m.setSize(9, 10);
  m.setDisplayTitle(sj("^部門,^品名,>金額,^日付,^時刻,^済,^メモ,^単価"));
  m.setDisplayDataType("C,C,N,D,T,K,C,N");
  m.setDisplayFormat("<,<,#_##0,yyyy/mm/dd,,^,,0.___");
  m.setDisplayColumnFixedBorder("3");
  m.setDisplayColors(
      "$00F4F4F4,$00FFF0E0,clHighlight,clHighlightText,clAqua,$00C0E0FF,clBlack,$00D0D0D0");
  m.gradientFillFixedCell = true;
  m.setCellMerge(1);
  // clang-format off
  const char* rows[][8] = {
      {"食品", "りんご", "1200", "20240115", "0930", "1", "", "1.5"},
      {"食品", "みかん", "-", "20240116", "101530", "", "箱", "2"},
      {"食品", "計", "1200計", "", "", "", "", ""},
      {"雑貨", "ノート", "35000", "00991231", "1200", "0", "", "0.125"},
      {"雑貨", "ペン", "abc", "20240201", "12", "", "在庫", "10"},
      {"雑貨", "計", "35000計", "", "", "", "", ""},
      {"", "", "36200", "", "", "", "", ""},
  };
  // clang-format on
  for (int i = 0; i < 7; ++i) {
    const int r = i + 1;
    m.setCell(0, r, i == 2 || i == 5 ? sj("計1") : i == 6 ? sj("合計") : std::to_string(r));
    for (int c = 0; c < 8; ++c) m.setCell(c + 1, r, sj(rows[i][c]));
  }
  m.setObject(0, 3, 1);
  m.setObject(0, 6, 1);
  m.setDisplayCursor(true);
  m.colSizing("1/4,2/6,3/8,4/10,5/8,6/2,7/4,8/6", 4);
  g.show();
  g.setFocus();
  m.setRow(2);
  QApplication::processEvents();
  g.grab().save(file);
  std::printf("showcase written to %s\n", file);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc == 3 && std::string(argv[1]) == "--png") {
    showcase(argv[2]);
    return 0;
  }
  benchPaint();
}
