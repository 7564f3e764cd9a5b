// A list of text lines (CP932) that reports every change, so its owner can
// mark what depends on it as dirty. Lines are read freely and changed only
// through the operations below.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace vx {

class StringList {
 public:
  StringList() = default;
  explicit StringList(std::function<void()> onChange) : onChange_(std::move(onChange)) {}

  size_t size() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }
  const std::string& operator[](size_t i) const { return lines_[i]; }
  const std::vector<std::string>& lines() const { return lines_; }
  auto begin() const { return lines_.begin(); }
  auto end() const { return lines_.end(); }

  void assign(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    changed();
  }
  void set(size_t i, std::string line) {
    lines_.at(i) = std::move(line);
    changed();
  }
  void add(std::string line) {
    lines_.push_back(std::move(line));
    changed();
  }
  void insert(size_t i, std::string line) {
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(std::min(i, lines_.size())),
                  std::move(line));
    changed();
  }
  void erase(size_t i) {
    if (i < lines_.size()) lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
    changed();
  }
  void clear() {
    lines_.clear();
    changed();
  }

 private:
  void changed() {
    if (onChange_) onChange_();
  }

  std::vector<std::string> lines_;
  std::function<void()> onChange_;
};

}  // namespace vx
