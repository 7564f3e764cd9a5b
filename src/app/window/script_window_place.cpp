#include "app/window/script_window_place.h"

#include <algorithm>

namespace vx {

namespace {

// The title bar's height on common window managers: this much of the
// frame's top must be on the work area for the caption to be seen.
constexpr int kTitleBarHeight = 24;
// This much of the title bar's width (all of a narrower one) must be on
// the work area for the window to be grabbed and moved.
constexpr int kGrabWidth = 100;

bool titleBarOn(const QRect& frame, const QRect& area) {
  if (frame.top() < area.top() || frame.top() + kTitleBarHeight > area.bottom() + 1) return false;
  const int overlap =
      std::min(frame.right(), area.right()) - std::max(frame.left(), area.left()) + 1;
  return overlap >= std::min(kGrabWidth, frame.width());
}

}  // namespace

std::optional<QPoint> storedScriptWindowPosition(const files::TextSettings& s, int width,
                                                 const QList<QRect>& workAreas) {
  if (s.windowLeft == -1 || s.windowTop == -1) return std::nullopt;
  const QRect frame(s.windowLeft, s.windowTop, std::max(width, 1), kTitleBarHeight);
  for (const QRect& area : workAreas)
    if (titleBarOn(frame, area)) return frame.topLeft();
  return std::nullopt;
}

}  // namespace vx
