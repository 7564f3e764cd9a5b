// Lines on their way to a file (standard output of a headless run): taken
// on the run's thread without waiting for the file, written by a thread of
// their own at least every tenth of a second. So a script's first line is
// out while the script still computes, and a hundred thousand lines cost
// one write per batch instead of one per line.
#pragma once

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace vx::script {

class LineStream {
 public:
  explicit LineStream(std::FILE* file);
  // Writes what is left, then ends the writer.
  ~LineStream();
  LineStream(const LineStream&) = delete;
  LineStream& operator=(const LineStream&) = delete;

  void add(std::string_view line);  // without its line break

 private:
  void writeLoop();

  std::FILE* file_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::string pending_;
  bool closing_ = false;
  std::thread writer_;
};

}  // namespace vx::script
