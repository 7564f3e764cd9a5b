// A script's TStream as the library's ByteStream: reads, writes and moves
// go to the engine's stream object itself, so the script sees the bytes and
// the position the library leaves.
#include "rtl/streams.h"
#include "script/ext/register_context.h"

namespace vx::script {

namespace {

class ScriptStream : public ByteStream {
 public:
  explicit ScriptStream(rtl::Stream& s) : s_(s) {}
  using ByteStream::write;
  int64_t size() const override { return s_.size(); }
  int64_t position() const override { return s_.position(); }
  void setPosition(int64_t pos) override { s_.setPosition(pos); }
  size_t read(void* buffer, size_t n) override { return size_t(s_.read(buffer, int64_t(n))); }
  // A short write (a read-only file stream, a full disk) raises EWriteError.
  void write(const void* buffer, size_t n) override { s_.writeBuffer(buffer, int64_t(n)); }

 private:
  rtl::Stream& s_;
};

}  // namespace

std::unique_ptr<ByteStream> streamArg(pascal::Call& c, int i) {
  rtl::Stream* s = c.stream(i);
  return s ? std::make_unique<ScriptStream>(*s) : nullptr;
}

}  // namespace vx::script
