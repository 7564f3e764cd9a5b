// What the code editor starts with when no script is stored: its built-in
// sample, or (Shift held at the opening) a short template; and where the
// caret goes in either: into the line after the first "begin".
#pragma once

#include <QString>
#include <optional>

namespace vx::script {

// The sample as the editor holds it, trimmed.
QString sampleSource();
// The six-line template.
QString templateSource();

struct CaretPlace {
  int line = 0;    // 0-based
  int column = 0;  // 0-based, in characters
};

// The line after the first line containing "begin" (any case), at its first
// character above a blank; column 0 for a line of blanks. Nothing when no
// line has "begin" or that line is the last one.
std::optional<CaretPlace> caretAfterBegin(const QString& source);

}  // namespace vx::script
