// A text settings file of sections and KEY=value lines. Section and key names
// match in any letter case; values are trimmed. Setting a key changes its
// line in place and leaves every other line (comments, keys of other
// programs' versions) as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx::files {

class IniFile {
 public:
  IniFile() = default;
  explicit IniFile(std::string_view text);

  std::optional<std::string> value(std::string_view section, std::string_view key) const;
  // Decimal integer with optional sign and surrounding blanks; anything else
  // (a missing key, a word, a number out of range) gives `fallback`.
  int integer(std::string_view section, std::string_view key, int fallback) const;
  // Stored as an integer, non-zero is true.
  bool boolean(std::string_view section, std::string_view key, bool fallback) const;

  void set(std::string_view section, std::string_view key, std::string_view value);

  // The file's text; lines end in CR LF, as the settings files always have.
  std::string text() const;

 private:
  // Index of the section's header line, or npos.
  std::size_t findSection(std::string_view section) const;
  // Index of the key's line inside the section starting at `header`, or npos.
  std::size_t findKey(std::size_t header, std::string_view key) const;
  std::size_t sectionEnd(std::size_t header) const;

  std::vector<std::string> lines_;
};

}  // namespace vx::files
