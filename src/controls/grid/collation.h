// The case-insensitive, locale-aware order in which the grid sorts rows:
// ICU's Japanese collation at secondary strength (case is ignored, accents
// and kana forms still count), over CP932 text.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace vx::grid {

class Collation {
 public:
  Collation();
  ~Collation();
  Collation(const Collation&) = delete;
  Collation& operator=(const Collation&) = delete;

  // Negative, zero or positive as a sorts before, with or after b.
  int compare(std::string_view a, std::string_view b) const;
  // Bytes whose plain byte order is compare()'s order.
  std::string sortKey(std::string_view text) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vx::grid
