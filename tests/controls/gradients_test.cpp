// The two gradient controls: strip edge colours and the banded panel's bands.
#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/varos_grad_ex.h"
#include "controls/vrsi_grad_g.h"
#include "offscreen_app.h"

namespace vx {
namespace {

QImage render(QWidget& w) {
  QImage img(w.size(), QImage::Format_RGB32);
  img.fill(Qt::magenta);
  w.render(&img);
  return img;
}

// Both panels: a left release over the panel clicks, one dragged off it or
// of another button does not; a left double click is reported on its own.
TEST(ClickablePanel, ClicksOnALeftReleaseOverThePanel) {
  TVarosGradEx strip;
  TVrsiGradG panel;
  for (ClickablePanel* w : std::initializer_list<ClickablePanel*>{&strip, &panel}) {
    w->resize(100, 20);
    QSignalSpy clicks(w, &ClickablePanel::clicked);
    QSignalSpy doubleClicks(w, &ClickablePanel::doubleClicked);
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(50, 10));
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(150, 10));
    QTest::mouseRelease(w, Qt::RightButton, {}, QPoint(50, 10));
    EXPECT_EQ(clicks.count(), 1) << w->metaObject()->className();
    QTest::mouseDClick(w, Qt::RightButton, {}, QPoint(50, 10));
    QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(50, 10));
    EXPECT_EQ(doubleClicks.count(), 1) << w->metaObject()->className();
  }
}

TEST(TVarosGradEx, EdgesCarryTheTwoColoursInItsDirection) {
  TVarosGradEx strip;
  strip.resize(100, 20);
  strip.setGradStartColor(Qt::black);
  strip.setGradEndColor(QColor(192, 192, 192));
  QImage img = render(strip);
  EXPECT_EQ(img.pixelColor(0, 10), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(99, 10), QColor(192, 192, 192));

  strip.setGradDirection(TGradDirection::gdVertical);
  img = render(strip);
  EXPECT_EQ(img.pixelColor(50, 0), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(50, 19), QColor(192, 192, 192));
  EXPECT_EQ(img.pixelColor(0, 0), img.pixelColor(99, 0));
}

// Colours given in another model (HSV, CMYK) are painted as their RGB
// values, and the pixels between the edges blend the two evenly.
TEST(TVarosGradEx, ColoursOfAnyModelBlendEvenlyAcross) {
  TVarosGradEx strip;
  strip.resize(101, 10);
  strip.setGradStartColor(QColor::fromHsv(240, 255, 255));  // blue
  strip.setGradEndColor(QColor::fromCmyk(0, 255, 255, 0));  // red
  const QImage img = render(strip);
  EXPECT_EQ(img.pixelColor(0, 5), QColor(0, 0, 255));
  EXPECT_EQ(img.pixelColor(100, 5), QColor(255, 0, 0));
  const QColor middle = img.pixelColor(50, 5);
  EXPECT_NEAR(middle.red(), 128, 2);
  EXPECT_EQ(middle.green(), 0);
  EXPECT_NEAR(middle.blue(), 128, 2);
  for (int x = 1; x < 101; ++x)
    EXPECT_GE(img.pixelColor(x, 5).red(), img.pixelColor(x - 1, 5).red()) << x;
}

TEST(TVrsiGradG, StepZeroGivesStartThenEndBand) {
  BandLayout l;
  l.gradationStep = 0;
  l.startColor = Qt::blue;
  l.endColor = Qt::black;
  l.startPoint = 0;
  l.endPoint = 100;
  const auto bands = gradientBands(l, QSize(10, 100));
  ASSERT_GE(bands.size(), 3u);
  EXPECT_EQ(bands[1].color, QColor(Qt::blue));
  EXPECT_EQ(bands[2].color, QColor(Qt::black));
  EXPECT_EQ(bands[1].rect, QRect(0, 0, 10, 100));
}

TEST(TVrsiGradG, AutoPointZeroOn223PixelPanel) {
  TVrsiGradG panel;
  panel.resize(10, 223);
  panel.setAutoPoint(0);
  panel.setStartColor(QColor(0, 0, 255));
  panel.setEndColor(QColor(0, 0, 0));
  const QImage img = render(panel);
  EXPECT_EQ(panel.StartPoint(), 0);
  EXPECT_EQ(panel.EndPoint(), 223);
  // 202 one-pixel bands stepping from blue to black, then black to the end.
  EXPECT_EQ(img.pixelColor(5, 0), QColor(0, 0, 255));
  EXPECT_EQ(img.pixelColor(5, 201), QColor(0, 0, 0));
  EXPECT_GT(img.pixelColor(5, 100).blue(), 0);
  EXPECT_LT(img.pixelColor(5, 100).blue(), 255);
  EXPECT_EQ(img.pixelColor(5, 222), QColor(0, 0, 0));
  const auto bands =
      gradientBands({QColor(0, 0, 255), QColor(0, 0, 0), 200, 0, 223}, QSize(10, 223));
  EXPECT_EQ(bands.size(), 1u + 202u + 1u);
  EXPECT_EQ(bands.back().rect, QRect(QPoint(0, 202), QPoint(9, 222)));
}

TEST(TVrsiGradG, StartEqualToEndFallsBack) {
  TVrsiGradG panel;
  panel.setAutoPointSet(false);
  panel.resize(50, 120);
  panel.setEndPoint(40);
  panel.setStartPoint(40);
  EXPECT_EQ(panel.StartPoint(), 0);
  panel.setStartPoint(30);
  panel.setEndPoint(30);
  EXPECT_EQ(panel.EndPoint(), 120);
}

}  // namespace
}  // namespace vx
