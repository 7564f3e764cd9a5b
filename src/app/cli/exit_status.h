// The exit statuses every command-line mode shares.
#pragma once

namespace vx::cli {

inline constexpr int kExitOk = 0;
// A formula failed, or a file could not be read.
inline constexpr int kExitFailed = 1;
// The arguments were wrong; the mode's usage text follows the problem.
inline constexpr int kExitUsage = 2;

}  // namespace vx::cli
