#include "script/run/line_stream.h"

#include <chrono>

namespace vx::script {

namespace {

// The longest a line waits before it is written: lines that come faster go
// out together.
constexpr std::chrono::milliseconds kBatchInterval{50};

}  // namespace

LineStream::LineStream(std::FILE* file) : file_(file), writer_([this] { writeLoop(); }) {}

LineStream::~LineStream() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  wake_.notify_one();
  writer_.join();
}

void LineStream::add(std::string_view line) {
  std::lock_guard lock(mutex_);
  pending_.append(line);
  pending_.push_back('\n');
}

void LineStream::writeLoop() {
  std::string batch;
  bool closing = false;
  while (!closing) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait_for(lock, kBatchInterval, [this] { return closing_; });
      closing = closing_;
      batch.swap(pending_);
    }
    if (batch.empty()) continue;
    std::fwrite(batch.data(), 1, batch.size(), file_);
    std::fflush(file_);
    batch.clear();
  }
}

}  // namespace vx::script
