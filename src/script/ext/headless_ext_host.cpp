// HeadlessExtHost.
#include "script/ext/headless_ext_host.h"

#include <iostream>

#include "text/sjis.h"

namespace vx::script {

// A null stream means std::cout. The host does not own the stream, so the stream must outlive it.
HeadlessExtHost::HeadlessExtHost(std::filesystem::path programFolder, std::ostream* out)
    : programFolder_(std::move(programFolder)), out_(out ? out : &std::cout) {}

// Converts from CP932 to UTF-8 for the terminal. Each call ends with a newline.
void HeadlessExtHost::writeLine(const std::string& text) { *out_ << sjis::toUtf8(text) << '\n'; }

void HeadlessExtHost::showMessage(const std::string& text) { messages_.push_back(text); }

// Only the text is recorded; the caption, kind and buttons are dropped. The answer is always
// mrCancel.
int HeadlessExtHost::messageDialog(const std::string& text, const std::string&, DialogType,
                                   unsigned) {
  messages_.push_back(text);
  return mrCancel;
}

}  // namespace vx::script
