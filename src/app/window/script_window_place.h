// Where the script window opens. The settings keep the top-left corner of
// its frame as it was when it last closed; that place is taken again only
// while its title bar is still on a screen (a monitor may have gone, the
// resolution shrunk), else the window system places the window, as it does
// when no place is stored.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <optional>

#include "files/text_settings.h"

namespace vx {

// The stored frame position when `s` holds one (top and left both other
// than -1) and a frame of `width` there keeps its title bar on one of the
// screens' work areas; nothing when the window system is to place it.
std::optional<QPoint> storedScriptWindowPosition(const files::TextSettings& s, int width,
                                                 const QList<QRect>& workAreas);

}  // namespace vx
