#include "files/ini_file.h"

#include <charconv>
#include <climits>

namespace vx::files {
namespace {

constexpr std::size_t npos = std::string::npos;

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The name of a "[name]" line, or nothing for any other line.
std::optional<std::string_view> sectionName(std::string_view line) {
  line = trim(line);
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  std::size_t close = line.find(']');
  if (close == npos) return std::nullopt;
  return trim(line.substr(1, close - 1));
}

// The key of a "key=value" line, or nothing.
std::optional<std::string_view> keyName(std::string_view line) {
  std::size_t eq = line.find('=');
  if (eq == npos || sectionName(line)) return std::nullopt;
  return trim(line.substr(0, eq));
}

}  // namespace

IniFile::IniFile(std::string_view text) {
  while (!text.empty()) {
    std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines_.emplace_back(line);
    text.remove_prefix(nl == npos ? text.size() : nl + 1);
  }
}

std::size_t IniFile::findSection(std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (auto name = sectionName(lines_[i]); name && sameName(*name, section)) return i;
  return npos;
}

std::size_t IniFile::sectionEnd(std::size_t header) const {
  std::size_t i = header + 1;
  while (i < lines_.size() && !sectionName(lines_[i])) ++i;
  return i;
}

std::size_t IniFile::findKey(std::size_t header, std::string_view key) const {
  for (std::size_t i = header + 1, end = sectionEnd(header); i < end; ++i)
    if (auto name = keyName(lines_[i]); name && sameName(*name, key)) return i;
  return npos;
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
  std::size_t header = findSection(section);
  if (header == npos) return std::nullopt;
  std::size_t line = findKey(header, key);
  if (line == npos) return std::nullopt;
  std::string_view l = lines_[line];
  return std::string(trim(l.substr(l.find('=') + 1)));
}

int IniFile::integer(std::string_view section, std::string_view key, int fallback) const {
  std::optional<std::string> v = value(section, key);
  if (!v) return fallback;
  std::string_view s = trim(*v);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int n = 0;
  auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (err != std::errc() || end != s.data() + s.size() || s.empty()) return fallback;
  return n;
}

bool IniFile::boolean(std::string_view section, std::string_view key, bool fallback) const {
  return integer(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::set(std::string_view section, std::string_view key, std::string_view value) {
  std::string line(key);
  line.append("=").append(value);
  std::size_t header = findSection(section);
  if (header == npos) {
    if (!lines_.empty() && !trim(lines_.back()).empty()) lines_.emplace_back();
    std::string head("[");
    lines_.push_back(head.append(section).append("]"));
    lines_.push_back(line);
    return;
  }
  if (std::size_t at = findKey(header, key); at != npos) {
    lines_[at] = line;
    return;
  }
  // After the section's last non-blank line, so the blank line that
  // separates it from the next section stays where it is.
  std::size_t at = sectionEnd(header);
  while (at > header + 1 && trim(lines_[at - 1]).empty()) --at;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), line);
}

std::string IniFile::text() const {
  std::string out;
  for (const std::string& l : lines_) out += l + "\r\n";
  return out;
}

}  // namespace vx::files
