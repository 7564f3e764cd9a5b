#include "files/display_record.h"

namespace vx::files {

DisplayBlock readDisplayBlock(ByteReader& in) {
  DisplayBlock block;
  for (DisplayRecord& r : block) {
    std::string flag = in.bytes(4);  // the flag byte and its padding
    r.putAComma = flag[0] != 0;
    r.fixDecimal = in.int32();
  }
  return block;
}

void appendDisplayBlock(std::string& out, const DisplayBlock& block) {
  for (const DisplayRecord& r : block) {
    out.push_back(r.putAComma ? 1 : 0);
    out.append(3, '\0');
    appendInt32(out, r.fixDecimal);
  }
}

}  // namespace vx::files
