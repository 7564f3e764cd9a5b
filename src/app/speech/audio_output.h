// A sound output as the synthesiser plays on it: 16-bit mono samples at the
// voice's rate. A phrase opens it, writes, lets it play out (or flushes it
// when cut off) and closes it again, so that nothing holds the device
// between phrases and every open meets a closed device.
#pragma once

#include <cstddef>

namespace vx::speech {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // False when the device cannot be opened now.
  virtual bool open(int sampleRate) = 0;
  // Blocks while the device's buffer is full.
  virtual void write(const short* samples, std::size_t count) = 0;
  // Waits until everything written has been heard.
  virtual void drain() = 0;
  // Drops what has not been heard yet.
  virtual void flush() = 0;
  virtual void close() = 0;
};

}  // namespace vx::speech
