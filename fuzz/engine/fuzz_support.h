// Shared by the engine's fuzz targets: input split into lines, and a
// component of each class to refer to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/components.h"

namespace vx::fuzz {

inline std::vector<std::string> lines(const uint8_t* data, size_t size) {
  std::vector<std::string> out(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == '\n') {
      out.emplace_back();
    } else {
      out.back() += static_cast<char>(data[i]);
    }
  }
  return out;
}

class Component : public ReferencedComponent {
 public:
  Component(ComponentClass cls, long double value) : cls_(cls), value_(value) {}
  ComponentClass componentClass() const override { return cls_; }
  long double referenceValue() const override { return value_; }

 private:
  ComponentClass cls_;
  long double value_;
};

}  // namespace vx::fuzz
