/*
 * Turns whatever C++ exception is being handled into the script exception the engine can deliver.
 * Catch order matters: HostError and std::out_of_range derive from std::exception and must come
 * before its catch-all.
 */
#include "script/objects/host_errors.h"

#include <new>
#include <stdexcept>

#include "files/file_error.h"
#include "rtl/rtl_error.h"
#include "text/sjis.h"

namespace vx::script {

using pascal::ScriptException;

void rethrowForScript() {
  try {
    throw;
  } catch (const ScriptException&) {
    throw;
  } catch (const files::FileError& e) {
    // The module's messages are UTF-8, ready for the window.
    throw ScriptException(sjis::fromUtf8(e.what()), e.failure() == files::FileFailure::Write
                                                         ? "EFCreateError"
                                                         : "EFOpenError");
  } catch (const HostError& e) {
    // HostError and FileError messages are UTF-8 and are converted; RtlError and standard messages
    // pass through as they are.
    throw ScriptException(sjis::fromUtf8(e.what()), e.exceptionClass);
  } catch (const rtl::RtlError& e) {
    throw ScriptException(e.what(), e.className());
  } catch (const std::bad_alloc&) {
    throw ScriptException("Out of memory", "EOutOfMemory");
  } catch (const std::out_of_range& e) {
    throw ScriptException(e.what(), "ERangeError");
  } catch (const std::exception& e) {
    // The one-argument ScriptException leaves the class to its default.
    throw ScriptException(e.what());
  }
}

}  // namespace vx::script
