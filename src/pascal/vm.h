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

#include "pascal/pointer_blocks.h"
#include "pascal/program.h"

namespace vx::pascal {

// Slots of the VM stack: the globals, then every active frame. Deep
// recursion ends in a "Stack overflow" error when it is used up.
constexpr size_t kStackSlots = size_t(1) << 20;
// Deepest chain of active calls.
constexpr size_t kMaxCallDepth = 100000;
// Deepest nesting of routines the host calls while the script runs (an
// event handler whose host call fires the handler again). Each level also
// takes room on the host's own stack, so this stays well below what fits
// there.
constexpr int kMaxNestedRuns = 64;

// The object behind every exception a script raises or catches.
class ExceptionObject : public Object {
 public:
  std::string message;
  // What a host constructor called by `inherited` in a script constructor
  // set up: it made a fresh object, whose state Self takes over.
  virtual void takeState(const ExceptionObject& from) { message = from.message; }
};

// A host object that owns objects of the script (a TObjectList with
// OwnsObjects): freeing it frees them too, each as its Free would.
class ObjectOwner {
 public:
  // The owned objects as the script's pointer values; it keeps none after.
  virtual std::vector<int64_t> releaseOwned() = 0;

 protected:
  ~ObjectOwner() = default;
};

// An error found while running (division by zero, bad index, ...). It
// becomes a script exception of class `cls`.
struct RunError {
  std::string message;
  std::string cls = "Exception";
};

class VM {
  static inline const std::function<void(Engine&)> kNoLineHook;

 public:
  VM(Program& program, Engine& engine);
  ~VM();

  // Runs the main block. False after an unhandled exception (see error).
  bool runMain();
  // Runs a routine with arguments already in place (see argsBase()). When
  // `result` is given, the routine's result slots are moved there (the
  // caller finalizes them); else they are released. Called while a run is
  // in progress (from a native routine or the line callback) it runs nested
  // above the running frames, shares their step count and stop request, and
  // leaves them as they were.
  bool runFunction(int func, Slot* result = nullptr);
  // Calls a native routine for the host (a method pointer it was handed).
  // False after an exception (see error).
  bool runNative(int index, Slot* args, Slot* result);
  // The first slot above the running frames: where the host writes the
  // arguments of a routine it calls; just above the globals when idle.
  Slot* argsBase() { return top_; }
  // Whether a routine of `frameSlots` slots may start now without
  // overflowing the stack or the nesting limit.
  bool hasRoom(int frameSlots) const {
    return nested_ < kMaxNestedRuns && stackEnd_ - top_ >= frameSlots;
  }
  Slot* globals() { return stack_; }

  // The host's line callback (Engine::onLine), called as each source line
  // starts. Never null: a VM no engine ran yet has an empty one.
  const std::function<void(Engine&)>* lineHook = &kNoLineHook;
  bool stopRequested = false;
  uint64_t stepLimit = 0;  // line starts per run; 0: none
  RuntimeError error;
  bool running = false;

  ExceptionObject* newException(const std::string& cls, const std::string& message);
  Object* adopt(Object* o, const ClassInfo* cls);  // script-owned instance
  // Free of an object the byte code does not free itself (one a list
  // owns): its script destructor, then the memory. Nil, integers, objects
  // freed already and the host's objects are left alone.
  void destroyObject(Object* o);
  // TObject(address): the object the script made or the host bound at that
  // address (an address Int64(obj) gave), else the integer itself, tagged.
  Object* objectAt(int64_t address) const;
  ClassInfo* classNamed(const std::string& name) const;
  // The class of an instance: its own when the script made it, else the
  // class of the variable the host bound it to (nullptr when neither).
  const ClassInfo* classOf(const Object* o) const {
    if (unusable(o)) throw RunError{"Access violation", "EAccessViolation"};
    if (o->scriptClass) return o->scriptClass;
    auto it = bound_.find(o);
    return it == bound_.end() ? nullptr : it->second;
  }
  // Host objects keep no pointer into the program, which a recompile frees;
  // their classes are remembered here for ClassName, ClassType and `is`.
  void bindClass(const Object* o, const ClassInfo* cls) { bound_[o] = cls; }
  // Binds a host object to `cls` unless it is bound to that class or a
  // descendant already.
  void bindHostObject(const Object* o, const ClassInfo* cls) {
    const ClassInfo*& known = bound_[o];
    if (!known || cls->inheritsFrom(known)) known = cls;
  }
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
  // Marks a run (main block, or a routine the host calls) as active for its
  // lifetime and gives the frames below back their free top afterwards. The
  // outermost one starts the step count and clears an old stop request.
  struct RunScope {
    VM& vm;
    Slot* top;
    explicit RunScope(VM& v) : vm(v), top(v.top_) {
      if (v.nested_++ == 0) {
        v.steps_ = 0;
        v.stopRequested = false;
      }
    }
    ~RunScope() {
      --vm.nested_;
      vm.top_ = top;
    }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;
  };
  bool execute(const Function* fn, Slot* base);
  bool lineCallback();
  bool lineStarts();
  [[noreturn, gnu::noinline]] static void stepLimitExceeded();
  void releaseFrame(const Function* fn, Slot* base, bool withResult);
  void unwindTo(size_t depth, const Function*& fn, Slot*& base);
  void leaveRun(const Function* fn, Slot* base, size_t entryDepth, size_t entryHandlers);
  void callNative(int index, Slot* args, Slot* result);
  int virtualConstructor(int index, const ClassInfo* target) const;
  int virtualMethod(const void* self, bool selfIsClass, int site) const;
  // An integer kept as an object, or an object freed since (non-nil p).
  static bool unusable(const void* p) {
    return taggedInteger(p) || static_cast<const Object*>(p)->freed();
  }
  static bool unusableSelf(const void* p) { return p && unusable(p); }
  void freeObject(Object* o);
  Object* newInstance(const ClassInfo* cls);
  ArrRep* fieldsOf(const Object* o, const ClassInfo* declared);
  void takeState(Object* self, Object* made);

  Program& program_;
  Engine& engine_;
  // The program's routines by index, for calls: indexing the deque they
  // live in costs a division.
  std::vector<const Function*> functions_;
  Slot* stack_ = nullptr;
  Slot* stackEnd_ = nullptr;
  // The end of the running frame, kept up as frames are entered and left
  // rather than worked out before each call into the host (native routines,
  // the line callback, host constructors): a routine the host calls from
  // there starts above it.
  Slot* top_ = nullptr;
  int nested_ = 0;  // active runs, the outermost included
  std::vector<CallInfo> calls_;
  std::vector<Handler> handlers_;
  std::unordered_set<Object*> owned_;
  std::unordered_map<const Object*, const ClassInfo*> bound_;
  // The fields of instances of script classes: a one-element array of the
  // class's field record, released when the object is freed.
  std::unordered_map<const Object*, Slot> fields_;
  uint64_t steps_ = 0;
  // Where each exception in flight was first raised, for the error of one
  // no handler takes. `raise;`, the end of a finally block, an except block
  // whose `on` clauses do not match and a constructor's cleanup raise it
  // again from there, as Delphi keeps an exception's address; `raise E`
  // raises it anew. An exception is in flight while a handler holds it, so
  // the list is as long as handlers nest; past kRaisePointsKept the oldest
  // are dropped, and such an exception raised again reports that place.
  struct RaisePoint {
    const Object* exception;
    const Function* fn;
    const Instr* at;
  };
  static constexpr size_t kRaisePointsKept = 256;
  std::vector<RaisePoint> raised_;
  std::vector<RaisePoint>::iterator raisePointOf(const Object* exception);
  void noteRaise(const Object* exception, const Function* fn, const Instr* at);
  void forgetRaise(const Object* exception);
  void reportUncaught(const Object* exception);
  PointerBlocks pointers_;
  friend class NativeCall;
};

}  // namespace vx::pascal
