// A speech synthesiser instance, as the read-out uses it. Creating one is
// the job of a concrete synthesiser (which returns none when it cannot
// speak); destroying it stops and releases it.
#pragma once

#include <string_view>

namespace vx::speech {

class Synthesiser {
 public:
  virtual ~Synthesiser() = default;

  // Starts speaking a phrase in the phonetic notation and returns at once.
  virtual void play(std::string_view notation) = 0;
  // Speaks a phrase and returns when it has been spoken.
  virtual void playSync(std::string_view notation) = 0;
  virtual bool isPlaying() const = 0;
  virtual void stop() = 0;
};

}  // namespace vx::speech
