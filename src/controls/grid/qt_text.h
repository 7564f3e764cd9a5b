// Grid texts as Qt shows them: CP932 cell texts turned into QString and back.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace vx::grid {

// ASCII passes straight through; anything else goes through the CP932 codec.
QString toQString(std::string_view cp932);
std::string fromQString(const QString& s);

}  // namespace vx::grid
