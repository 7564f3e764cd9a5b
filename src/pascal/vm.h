// The virtual machine: one frame of slots per active routine on a fixed
// stack, a dispatch loop over the byte code, exception handlers, and native
// calls through the host's routines.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "pascal/program.h"

namespace vx::pascal {

// Slots of the VM stack: the globals, then every active frame. Deep
// recursion ends in a "Stack overflow" error when it is used up.
constexpr size_t kStackSlots = size_t(1) << 20;
// Deepest chain of active calls.
constexpr size_t kMaxCallDepth = 100000;

// The object behind every exception a script raises or catches.
class ExceptionObject : public Object {
 public:
  std::string message;
};

// An error found while running (division by zero, bad index, ...). It
// becomes a script exception of class `cls`.
struct RunError {
  std::string message;
  const char* cls = "Exception";
};

class VM {
 public:
  VM(Program& program, Engine& engine);
  ~VM();

  // Runs the main block. False after an unhandled exception (see error).
  bool runMain();
  // Runs a routine with arguments already in place (see argsBase()).
  bool runFunction(int func);
  // Calls a native routine for the host (a method pointer it was handed).
  // False after an exception (see error).
  bool runNative(int index, Slot* args, Slot* result);
  Slot* argsBase() { return stack_ + program_.globalSlots; }
  Slot* globals() { return stack_; }

  // The host's line callback (Engine::onLine), called by every LINE.
  const std::function<void(Engine&)>* lineHook = nullptr;
  bool stopRequested = false;
  uint64_t stepLimit = 0;  // LINE instructions per run; 0: none
  RuntimeError error;
  bool running = false;

  ExceptionObject* newException(const std::string& cls, const std::string& message);
  Object* adopt(Object* o, const ClassInfo* cls);  // script-owned instance
  ClassInfo* classNamed(const std::string& name) const;
  // The class of an instance: its own when the script made it, else the
  // class of the variable the host bound it to (nullptr when neither).
  const ClassInfo* classOf(const Object* o) const {
    if (o->scriptClass) return o->scriptClass;
    auto it = bound_.find(o);
    return it == bound_.end() ? nullptr : it->second;
  }
  // Host objects keep no pointer into the program, which a recompile frees;
  // their classes are remembered here for ClassName, ClassType and `is`.
  void bindClass(const Object* o, const ClassInfo* cls) { bound_[o] = cls; }
  Engine& engine() { return engine_; }
  Program& program() { return program_; }

 private:
  struct CallInfo {
    const Function* fn;
    const Instr* pc;
    Slot* base;
    int dest;
  };
  struct Handler {
    size_t callDepth;
    const Instr* target;
    Slot* base;
    int excReg;
  };
  bool execute(const Function* fn, Slot* base);
  void releaseFrame(const Function* fn, Slot* base, bool withResult);
  void unwindTo(size_t depth, const Function*& fn, Slot*& base);
  void leaveRun(const Function* fn, Slot* base, size_t entryDepth, size_t entryHandlers);
  void callNative(int index, Slot* args, Slot* result);
  int virtualConstructor(int index, const ClassInfo* target) const;
  void freeObject(Object* o);

  Program& program_;
  Engine& engine_;
  Slot* stack_ = nullptr;
  Slot* stackEnd_ = nullptr;
  std::vector<CallInfo> calls_;
  std::vector<Handler> handlers_;
  std::unordered_set<Object*> owned_;
  std::unordered_map<const Object*, const ClassInfo*> bound_;
  uint64_t steps_ = 0;
  friend class NativeCall;
};

}  // namespace vx::pascal
