// Whole-file reading and crash-safe writing. Every file the program writes
// goes through writeFileReplacing, so a failed write never leaves a
// half-written file where the old one was.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace vx::files {

// Reads a whole regular file. Anything else (a folder, a pipe, a device) and a
// file longer than `maxSize` is refused with `notThisKindMessage`; a file that
// cannot be opened or read throws FileError with the reason.
std::string readWholeFile(const std::filesystem::path& path, std::size_t maxSize,
                          const std::string& notThisKindMessage);

// Replaces the content of `target` by `bytes`: a temporary file beside it is
// written and flushed, given the old file's permissions and renamed over it.
// A symbolic link is followed, so the file it names is replaced, not the link.
// Throws FileError; on failure the old file is untouched and the temporary
// file removed.
void writeFileReplacing(const std::filesystem::path& target, std::string_view bytes);

// Copies `source` over `destination` the same safe way; false when it could
// not be done (the caller decides whether that matters).
bool copyFileReplacing(const std::filesystem::path& source,
                       const std::filesystem::path& destination) noexcept;

}  // namespace vx::files
