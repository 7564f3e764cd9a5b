// The display settings of one field as data files and "_Vantrix.ini" keep
// them, and the order in which the seven fields are stored.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/files/binary_io.h"

namespace vx::files {

// Eight bytes on disk: PutAComma (0 or 1), three bytes of padding, FixDecimal
// as a 32-bit integer. FixDecimal is kept as read: the field clamps it to
// -1..14 when it is applied, and a file read and written again stays the same.
struct DisplayRecord {
  bool putAComma = true;
  std::int32_t fixDecimal = -1;

  bool operator==(const DisplayRecord&) const = default;
};

constexpr int kFieldCount = 7;
constexpr std::size_t kDisplayRecordSize = 8;
constexpr std::size_t kDisplayBlockSize = kFieldCount * kDisplayRecordSize;

// Fields are numbered by their Tag (Main 0, A 1, ..., F 6), but files store
// them as A, Main, B, C, D, E, F: entry i of this table is the Tag of the
// field at stored position i. The swap of the first two is its own inverse,
// so the same table also maps a Tag to its stored position.
constexpr std::array<int, kFieldCount> kStoredOrder = {1, 0, 2, 3, 4, 5, 6};

// Seven records in stored order, all at the factory setting.
using DisplayBlock = std::array<DisplayRecord, kFieldCount>;

DisplayBlock readDisplayBlock(ByteReader& in);
void appendDisplayBlock(std::string& out, const DisplayBlock& block);

}  // namespace vx::files
