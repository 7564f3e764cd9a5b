// The display settings of one field as data files and "_Vantrix.ini" keep
// them, and the block of all seven in stored order.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "files/binary_io.h"
#include "files/field_order.h"

namespace vx::files {

// Eight bytes on disk: PutAComma (0 or 1), three bytes of padding, FixDecimal
// as a 32-bit integer. FixDecimal is kept as read: the field clamps it to
// -1..14 when it is applied, and a file read and written again stays the same.
struct DisplayRecord {
  bool putAComma = true;
  std::int32_t fixDecimal = -1;

  bool operator==(const DisplayRecord&) const = default;
};

constexpr std::size_t kDisplayRecordSize = 8;
constexpr std::size_t kDisplayBlockSize = kFieldCount * kDisplayRecordSize;

// Seven records in stored order, all at the factory setting.
using DisplayBlock = std::array<DisplayRecord, kFieldCount>;

DisplayBlock readDisplayBlock(ByteReader& in);
void appendDisplayBlock(std::string& out, const DisplayBlock& block);

}  // namespace vx::files
