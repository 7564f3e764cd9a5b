// The one colour table, read both ways, and system colours taking their
// look from the palette of whatever draws them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "controls/color/system_colors.h"

namespace vx {
namespace {

TEST(ColorNames, EveryNameAndValueReadBothWays) {
  // clang-format off
  const struct { const char* name; TColor value; } cases[] = {
      {"clBlack", 0x000000},            {"clMaroon", 0x000080},       {"clGreen", 0x008000},
      {"clOlive", 0x008080},            {"clNavy", 0x800000},         {"clPurple", 0x800080},
      {"clTeal", 0x808000},             {"clGray", 0x808080},         {"clSilver", 0xC0C0C0},
      {"clRed", 0x0000FF},              {"clLime", 0x00FF00},         {"clYellow", 0x00FFFF},
      {"clBlue", 0xFF0000},             {"clFuchsia", 0xFF00FF},      {"clAqua", 0xFFFF00},
      {"clWhite", 0xFFFFFF},            {"clMoneyGreen", 0xC0DCC0},   {"clSkyBlue", 0xF0CAA6},
      {"clCream", 0xF0FBFF},            {"clMedGray", 0xA4A0A0},
      {"clScrollBar", TColor(0xFF000000)},       {"clBackground", TColor(0xFF000001)},
      {"clActiveCaption", TColor(0xFF000002)},   {"clInactiveCaption", TColor(0xFF000003)},
      {"clMenu", TColor(0xFF000004)},            {"clWindow", TColor(0xFF000005)},
      {"clWindowFrame", TColor(0xFF000006)},     {"clMenuText", TColor(0xFF000007)},
      {"clWindowText", TColor(0xFF000008)},      {"clCaptionText", TColor(0xFF000009)},
      {"clActiveBorder", TColor(0xFF00000A)},    {"clInactiveBorder", TColor(0xFF00000B)},
      {"clAppWorkSpace", TColor(0xFF00000C)},    {"clHighlight", TColor(0xFF00000D)},
      {"clHighlightText", TColor(0xFF00000E)},   {"clBtnFace", TColor(0xFF00000F)},
      {"clBtnShadow", TColor(0xFF000010)},       {"clGrayText", TColor(0xFF000011)},
      {"clBtnText", TColor(0xFF000012)},         {"clInactiveCaptionText", TColor(0xFF000013)},
      {"clBtnHighlight", TColor(0xFF000014)},    {"cl3DDkShadow", TColor(0xFF000015)},
      {"cl3DLight", TColor(0xFF000016)},         {"clInfoText", TColor(0xFF000017)},
      {"clInfoBk", TColor(0xFF000018)},          {"clHotLight", TColor(0xFF00001A)},
      {"clGradientActiveCaption", TColor(0xFF00001B)},
      {"clGradientInactiveCaption", TColor(0xFF00001C)},
      {"clMenuHighlight", TColor(0xFF00001D)},   {"clMenuBar", TColor(0xFF00001E)},
      {"clNone", 0x1FFFFFFF},           {"clDefault", 0x20000000},
  };
  // clang-format on
  std::set<std::string> seen;
  for (const auto& c : cases) {
    // Each pair is checked both ways: value to name and name to value.
    EXPECT_EQ(colorToString(c.value), c.name);
    EXPECT_EQ(stringToColor(c.name), c.value) << c.name;
    seen.insert(c.name);
  }
  // The count must equal kColorNameCount, and each name from colorNames() must be in this table,
  // so the table and the library list the same colours.
  ASSERT_EQ(seen.size(), kColorNameCount);
  for (const NamedColor& n : colorNames()) EXPECT_TRUE(seen.count(n.name)) << n.name;
}

TEST(ColorNames, OtherTextIsANumberOrNothing) {
  // Names match regardless of case. A '$' prefix reads hex, and a plain decimal 255 is red because
  // red is the low byte.
  EXPECT_EQ(stringToColor("CLBTNFACE"), clBtnFace);
  EXPECT_EQ(stringToColor("$00123456"), 0x123456);
  EXPECT_EQ(stringToColor("255"), clRed);
  // An unknown name or empty text gives nullopt instead of a colour.
  EXPECT_EQ(stringToColor("clPink"), std::nullopt);
  EXPECT_EQ(stringToColor(""), std::nullopt);
  EXPECT_EQ(colorToString(0x123456), "$00123456");
  // A value with no name, such as system index 0x19, prints as '$' and eight hex digits.
  EXPECT_EQ(colorToString(TColor(0xFF000019)), "$FF000019");
}

TEST(SystemColors, TakeTheirLookFromThePaletteThatDraws) {
  QPalette palette;
  const struct { TColor color; QPalette::ColorRole role; } cases[] = {
      {clBtnFace, QPalette::Button},       {clBtnShadow, QPalette::Dark},
      {clBtnHighlight, QPalette::Light},   {clBtnText, QPalette::ButtonText},
      {clWindow, QPalette::Base},          {clWindowText, QPalette::Text},
      {clHighlight, QPalette::Highlight},  {clHighlightText, QPalette::HighlightedText},
      {clInfoBk, QPalette::ToolTipBase},   {cl3DDkShadow, QPalette::Shadow},
  };
  // Each system colour is checked against two different palette colours, so a fixed colour that
  // matched the first by chance would still fail.
  for (const auto& c : cases) {
    palette.setColor(c.role, QColor(1, 2, 3));
    EXPECT_EQ(toQColor(c.color, palette), QColor(1, 2, 3)) << colorToString(c.color);
    palette.setColor(c.role, QColor(200, 100, 50));
    EXPECT_EQ(toQColor(c.color, palette), QColor(200, 100, 50)) << colorToString(c.color);
  }
  palette.setColor(QPalette::Disabled, QPalette::Text, QColor(9, 9, 9));
  // clGrayText takes the Text role of the disabled group.
  EXPECT_EQ(toQColor(clGrayText, palette), QColor(9, 9, 9));
  // Colours the palette has no role for keep their classic look; an index
  // beyond the table draws as a face.
  EXPECT_EQ(toQColor(clActiveCaption, palette), QColor(153, 180, 209));
  // Index 0xFF lies beyond the table and draws as the face colour 240,240,240.
  EXPECT_EQ(toQColor(TColor(0xFF0000FF), palette), QColor(240, 240, 240));
}

TEST(SystemColors, PlainColoursAndTheSpecials) {
  const QPalette palette;
  // Red sits in the low byte, so 0x123456 maps to QColor(0x56,0x34,0x12), and fromQColor maps it
  // back.
  EXPECT_EQ(toQColor(0x123456, palette), QColor(0x56, 0x34, 0x12));
  EXPECT_EQ(fromQColor(QColor(0x56, 0x34, 0x12)), 0x123456);
  // clNone draws as the fallback colour passed in.
  EXPECT_EQ(toQColor(clNone, palette, Qt::red), QColor(Qt::red));
  // clDefault is fully transparent.
  EXPECT_EQ(toQColor(clDefault, palette).alpha(), 0);
  // Any negative value is a system colour: only its index counts.
  EXPECT_EQ(toQColor(TColor(0x80000005), palette), palette.color(QPalette::Base));
}

}  // namespace
}  // namespace vx
