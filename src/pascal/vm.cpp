// The dispatch loop. Computed goto where the compiler has it, a switch
// elsewhere; no virtual calls per instruction. Errors inside helpers arrive
// as C++ exceptions and are turned into script exceptions here.
#include "pascal/vm.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "pascal/currency.h"
#include "pascal/lexer.h"
#include "pascal/native_call.h"
#include "pascal/wide_string.h"
#include "rtl/rtl_error.h"

#if defined(__GNUC__) || defined(__clang__)
#define VX_COMPUTED_GOTO 1
#endif

namespace vx::pascal {

namespace {

int64_t wrapTo(int64_t v, const Type* t) {
  switch (t->size) {
    case 1: return t->isSigned ? int64_t(int8_t(v)) : int64_t(uint8_t(v));
    case 2: return t->isSigned ? int64_t(int16_t(v)) : int64_t(uint16_t(v));
    case 4: return t->isSigned ? int64_t(int32_t(v)) : int64_t(uint32_t(v));
    default: return v;
  }
}

inline int64_t i32(uint64_t v) { return int64_t(int32_t(uint32_t(v))); }

// Copies a slot in two 8-byte halves. Most slots were just written through
// .i or .d; a 16-byte load of one cannot take its value from that pending
// 8-byte store and waits a dozen cycles for it, on every move of a loop
// counter or argument. The empty asm keeps the compiler from merging the
// halves back into one 16-byte move.
inline void copySlot(Slot& dst, const Slot& src) {
  uint64_t half[2];
  std::memcpy(half, &src, sizeof half);
#if defined(__GNUC__) || defined(__clang__)
  asm("" : "+r"(half[0]), "+r"(half[1]));
#endif
  std::memcpy(&dst, half, sizeof half);
}

[[noreturn]] void rangeError() { throw RunError{"Range check error", "ERangeError"}; }

[[noreturn, gnu::noinline]] void divisionByZero() {
  throw RunError{"Division by zero", "EDivByZero"};
}

[[noreturn, gnu::noinline]] void floatDivisionError(bool invalid) {
  if (invalid) throw RunError{"Invalid floating point operation", "EInvalidOp"};
  throw RunError{"Floating point division by zero", "EZeroDivide"};
}

// Double and Extended division: 0/0 and NaN/0 are invalid, anything else
// over zero divides by zero.
template <typename F>
inline F divide(F a, F b) {
  if (b == 0) floatDivisionError(a == 0 || std::isnan(a));
  return a / b;
}

// div and mod of two Integers, in 32 bits when both fit: a 64-bit hardware
// division is much slower on many processors. The caller has ruled out a
// zero divisor and -1 (whose MinInt case overflows the hardware).
inline int64_t intQuotient(int64_t a, int64_t b) {
  if (a == int32_t(a) && b == int32_t(b)) [[likely]]
    return int32_t(a) / int32_t(b);
  return a / b;
}
inline int64_t intRemainder(int64_t a, int64_t b) {
  if (a == int32_t(a) && b == int32_t(b)) [[likely]]
    return int32_t(a) % int32_t(b);
  return a % b;
}

int64_t currencyResult(std::optional<int64_t> v) {
  if (!v) throw RunError{"Invalid floating point operation", "EInvalidOp"};
  return *v;
}

void replaceRef(Slot& dst, StrRep* r) {
  void* old = dst.p;
  dst.p = r;
  release(old);
}

// The C++ exception being handled as the script error it stands for; the
// one place the VM translates them. An EngineUsageError (a misuse by the host)
// is not the script's and passes on.
RunError caughtError() {
  try {
    throw;
  } catch (const RunError& e) {
    return e;
  } catch (const ScriptException& e) {
    return RunError{e.what(), e.className};
  } catch (const OutOfMemory&) {
    return RunError{"Out of memory", "EOutOfMemory"};
  } catch (const std::bad_alloc&) {
    return RunError{"Out of memory", "EOutOfMemory"};
  } catch (const EngineUsageError&) {
    throw;
  } catch (const std::exception& e) {
    return RunError{e.what()};
  }
}

// A value open array parameter's own copy of its elements, held in `owner`
// (a managed local of the routine); the pair (elements, count) is turned to
// the copy. Out of line: routine entry only.
[[gnu::noinline]] void copyOpenArray(Slot* pair, Slot& owner, const Type* elem) {
  const auto* from = static_cast<const Slot*>(pair[0].p);
  setArrayLength(owner, elem, pair[1].i);
  auto* copy = static_cast<ArrRep*>(owner.p);
  for (int64_t k = 0; k < arrLen(copy); ++k)
    copyValue(copy->data + k * elem->slots, from + k * elem->slots, elem);
  pair[0].p = copy ? copy->data : nullptr;
}

// An out open array parameter's elements, cleared on entry.
[[gnu::noinline]] void finalizeOpenArray(Slot* pair, const Type* elem) {
  auto* elems = static_cast<Slot*>(pair[0].p);
  for (int64_t k = 0; k < pair[1].i; ++k) finalizeValue(elems + k * elem->slots, elem);
}

// Currency and WideString ops. They run out of line so that their code
// (conversions, 128-bit arithmetic, throws) does not crowd the registers
// of the dispatch loop the plain Integer and Double ops live in.
[[gnu::noinline]] void typedOp(const Instr& in, Slot* base) {
  Slot& a = base[in.a];
  const Slot& b = base[in.b];
  const Slot& c = base[in.c];
  switch (baseOp(in.op)) {
    case Op::RNDC: a.i = currencyResult(roundScaled(b.x)); break;
    case Op::ADDC: a.i = currencyResult(currencyAdd(b.i, c.i)); break;
    case Op::SUBC: a.i = currencyResult(currencySub(b.i, c.i)); break;
    case Op::MULC: a.i = currencyResult(currencyMul(b.i, c.i)); break;
    case Op::DIVC:
      if (c.i == 0) {
        if (b.i == 0) throw RunError{"Invalid floating point operation", "EInvalidOp"};
        throw RunError{"Floating point division by zero", "EZeroDivide"};
      }
      a.i = currencyResult(currencyDiv(b.i, c.i));
      break;
    case Op::LENW: a.i = wideLen(b.p); break;
    case Op::GETWCHAR:
      if (c.i < 1 || c.i > wideLen(b.p)) rangeError();
      a.i = wideAt(b.p, c.i - 1);
      break;
    case Op::SETWCHAR: {
      Slot& s = *static_cast<Slot*>(a.p);
      if (b.i < 1 || b.i > wideLen(s.p)) rangeError();
      char16_t u = char16_t(c.i);
      std::memcpy(uniqueString(s)->data + 2 * (b.i - 1), &u, 2);
      break;
    }
    case Op::SETLENW:
      if (b.i > int64_t(kMaxStringBytes / 2)) throw OutOfMemory{};
      setStringLength(*static_cast<Slot*>(a.p), b.i > 0 ? b.i * 2 : 0);
      break;
    case Op::WCHRSTR: replaceRef(a, newWideString(std::u16string(1, char16_t(b.i)))); break;
    case Op::LTW: a.i = compareWide(b.p, c.p) < 0; break;
    case Op::LEW: a.i = compareWide(b.p, c.p) <= 0; break;
    case Op::A2W: replaceRef(a, ansiToWideString(b.p)); break;
    case Op::W2A: replaceRef(a, wideToAnsiString(b.p)); break;
    case Op::C2W: a.i = wideCharOf(char(b.i)); break;
    case Op::W2C: a.i = uint8_t(ansiCharOf(char16_t(b.i))); break;
    default: break;
  }
}

// SetLength(a, n, m, ...): every element array gets the next length.
void setLengths(Slot& slot, const Type* arrayType, const Slot* lengths, int count) {
  setArrayLength(slot, arrayType->base, lengths[0].i);
  if (count == 1 || !slot.p || arrayType->base->kind != TypeKind::DynArray) return;
  auto* a = static_cast<ArrRep*>(slot.p);
  for (int64_t k = 0; k < a->length; ++k)
    setLengths(a->data[k], arrayType->base, lengths + 1, count - 1);
}

// slot := a new block for a value of type t, copied from `from` when given.
void assignBox(Slot& slot, const Type* t, const Slot* from) {
  ArrRep* box = newBox(t);
  if (!box) throw RunError{"Stack overflow", "EStackOverflow"};
  if (from) copyValue(box->data, from, t);
  void* old = slot.p;
  slot.p = box;
  release(old);
}

}  // namespace

VM::VM(Program& program, Engine& engine) : program_(program), engine_(engine) {
  stack_ = static_cast<Slot*>(std::calloc(kStackSlots, sizeof(Slot)));
  if (!stack_) throw std::bad_alloc();
  stackEnd_ = stack_ + kStackSlots;
  top_ = stack_ + program_.globalSlots;
  for (const Function& f : program_.functions) functions_.push_back(&f);
}

VM::~VM() {
  if (!program_.functions.empty()) releaseFrame(&program_.functions[0], stack_, false);
  for (auto& [o, f] : fields_) release(f.p);
  for (Object* o : owned_) delete o;
  std::free(stack_);
}

ClassInfo* VM::classNamed(const std::string& name) const {
  for (const auto& c : program_.classes)
    if (c->name == name) return c.get();
  return nullptr;
}

ExceptionObject* VM::newException(const std::string& cls, const std::string& message) {
  auto* e = new ExceptionObject;
  e->message = message;
  ClassInfo* c = classNamed(cls);
  if (!c) c = classNamed("Exception");
  adopt(e, c);
  return e;
}

Object* VM::adopt(Object* o, const ClassInfo* cls) {
  if (!o) return o;
  // A host constructor inherited by a script class makes the instance; it
  // is of the script class and carries its fields.
  if (!o->scriptClass || (cls && cls->script)) o->scriptClass = cls;
  if (cls && cls->script && cls->fields && !fields_.count(o))
    setArrayLength(fields_[o], cls->fields, 1);
  owned_.insert(o);
  return o;
}

// The instance a script class's constructor starts from, made by the host
// constructor its nearest host ancestor allows (with empty arguments).
Object* VM::newInstance(const ClassInfo* cls) {
  if (!cls || cls->allocator < 0) throw RunError{"Access violation", "EAccessViolation"};
  const NativeFunction& nf = program_.natives[size_t(cls->allocator)];
  std::vector<Slot> args(nf.sig->params.size() + 1);
  args[0].p = const_cast<ClassInfo*>(cls);
  Slot result{};
  callNative(cls->allocator, args.data(), &result);
  return static_cast<Object*>(result.p);
}

// A reference kept past Free may by now reach another object that took the
// freed one's memory; it reaches fields only of the class it was declared
// with.
ArrRep* VM::fieldsOf(const Object* o, const ClassInfo* declared) {
  auto it = fields_.find(o);
  if (it == fields_.end() || !o->scriptClass->inheritsFrom(declared))
    throw RunError{"Access violation", "EAccessViolation"};
  return static_cast<ArrRep*>(it->second.p);
}

// `inherited Create(...)` of a host constructor made `made` for Self.
void VM::takeState(Object* self, Object* made) {
  if (!made || made == self) return;
  if (taggedInteger(self)) throw RunError{"Access violation", "EAccessViolation"};
  auto* to = dynamic_cast<ExceptionObject*>(self);
  auto* from = dynamic_cast<ExceptionObject*>(made);
  if (to && from) to->takeState(*from);
  owned_.erase(made);
  delete made;
}

void VM::freeObject(Object* o) {
  if (!o) return;
  if (taggedInteger(o)) throw RunError{"Access violation", "EAccessViolation"};
  auto it = owned_.find(o);
  // Objects the host bound to variables are the host's; Free leaves them.
  if (it == owned_.end()) return;
  owned_.erase(it);
  if (auto f = fields_.find(o); f != fields_.end()) {
    release(f->second.p);
    fields_.erase(f);
  }
  // Its memory may hold the next exception raised.
  forgetRaise(o);
  std::vector<int64_t> owned;
  if (auto* owner = dynamic_cast<ObjectOwner*>(o)) owned = owner->releaseOwned();
  delete o;
  for (int64_t item : owned) destroyObject(objectAt(item));
}

void VM::destroyObject(Object* o) {
  if (!o || unusable(o) || !owned_.count(o)) return;
  const ClassInfo* c = classOf(o);
  if (c && c->destructor >= 0) {
    const Function* fn = functions_[size_t(c->destructor)];
    if (!hasRoom(fn->frameSize)) throw RunError{"Stack overflow", "EStackOverflow"};
    argsBase()[fn->resultSlots].p = o;
    if (!runFunction(c->destructor)) throw RunError{error.message};
    // The destructor may have freed it already (Free of Self).
    if (!owned_.count(o)) return;
  }
  freeObject(o);
}

void VM::releaseFrame(const Function* fn, Slot* base, bool withResult) {
  if (!fn->addressable.empty()) pointers_.frameEnds(base);
  for (int s : fn->managedSlots) {
    release(base[s].p);
    base[s].p = nullptr;
  }
  if (withResult && fn->resultType) finalizeValue(base, fn->resultType);
}

// Releases the frames called above `depth`; fn and base end at the frame
// that is left running.
void VM::unwindTo(size_t depth, const Function*& fn, Slot*& base) {
  while (calls_.size() > depth) {
    releaseFrame(fn, base, true);
    CallInfo ci = calls_.back();
    calls_.pop_back();
    fn = ci.fn;
    base = ci.base;
  }
}

// Ends a run that stopped or failed: every frame it entered and its handlers
// go; the main block's frame holds the globals and stays for the host.
void VM::leaveRun(const Function* fn, Slot* base, size_t entryDepth, size_t entryHandlers) {
  unwindTo(entryDepth, fn, base);
  if (fn != &program_.functions[0]) releaseFrame(fn, base, true);
  handlers_.resize(entryHandlers);
}

// Constructors are virtual: called through a class reference holding a
// descendant, the descendant's constructor of the same name and parameters
// makes the object.
int VM::virtualConstructor(int index, const ClassInfo* target) const {
  const NativeFunction& nf = program_.natives[size_t(index)];
  const std::string key = identifierKey(nf.name);
  auto sameParams = [&](const Signature* s) {
    if (s->params.size() != nf.sig->params.size()) return false;
    for (size_t k = 0; k < s->params.size(); ++k)
      if (s->params[k].mode != nf.sig->params[k].mode ||
          s->params[k].type->name != nf.sig->params[k].type->name)
        return false;
    return true;
  };
  for (const ClassInfo* c = target; c && c != nf.cls; c = c->parent) {
    auto it = c->methods.find(key);
    if (it == c->methods.end()) continue;
    for (int n : it->second) {
      const NativeFunction& other = program_.natives[size_t(n)];
      if (other.isConstructor && sameParams(other.sig)) return n;
    }
  }
  return index;
}

// The routine in the virtual slot a call site names, of the class of Self
// (Self itself for class methods). Self must still be of the class the site
// was compiled for: a reference kept past Free may reach another object by
// now, whose slot would take other arguments.
int VM::virtualMethod(const void* self, bool selfIsClass, int site) const {
  const VirtualSite& v = program_.virtualSites[size_t(site)];
  auto* o = static_cast<const Object*>(self);
  const ClassInfo* c = selfIsClass ? static_cast<const ClassInfo*>(self) : o ? classOf(o) : nullptr;
  if (!c || !c->inheritsFrom(v.declared)) throw RunError{"Access violation", "EAccessViolation"};
  int slot = v.slot;
  int f = size_t(slot) < c->vtable.size() ? c->vtable[size_t(slot)] : -1;
  if (f < 0) throw RunError{"Abstract Error", "EAbstractError"};
  return f;
}

Object* VM::objectAt(int64_t address) const {
  auto* o = reinterpret_cast<Object*>(address);
  if (!address || (!taggedInteger(o) && (owned_.count(o) || bound_.count(o)))) return o;
  return static_cast<Object*>(tagInteger(address));
}

void VM::callNative(int index, Slot* args, Slot* result) {
  if (program_.natives[size_t(index)].isConstructor && args[0].p)
    index = virtualConstructor(index, static_cast<const ClassInfo*>(args[0].p));
  const NativeFunction& nf = program_.natives[size_t(index)];
  // A method called on nil (directly or through a method pointer taken from
  // nil) would hand the host's routine a null instance.
  if (nf.cls && !nf.classMethod && (!args[0].p || unusable(args[0].p)))
    throw RunError{"Access violation", "EAccessViolation"};
  NativeCall call(*this, nf, args, result);
  try {
    nf.fn(call);
  } catch (const rtl::RtlError& e) {
    throw ScriptException(e.what(), e.className());
  }
  if (nf.isConstructor && result->p) {
    // Self of a constructor call is the class it was called on.
    auto* target = static_cast<const ClassInfo*>(args[0].p);
    adopt(static_cast<Object*>(result->p), target ? target : nf.cls);
  }
}

bool VM::runMain() {
  calls_.reserve(256);
  calls_.clear();
  handlers_.clear();
  RunScope scope(*this);
  return execute(&program_.functions[0], stack_);
}

bool VM::runFunction(int func, Slot* result) {
  const Function* fn = &program_.functions[size_t(func)];
  Slot* base = argsBase();
  // Arguments were written at argsBase() + resultSlots by the caller.
  std::memset(static_cast<void*>(base), 0, sizeof(Slot) * size_t(fn->resultSlots));
  std::memset(static_cast<void*>(base + fn->argSlots), 0,
              sizeof(Slot) * size_t(fn->frameSize - fn->argSlots));
  // The host calls a method through the pointer it kept, whose instance
  // the script may have freed since.
  if (fn->methodSig && !fn->classMethod && unusableSelf(base[fn->resultSlots].p)) {
    releaseFrame(fn, base, true);
    error = RuntimeError{};
    error.message = "Access violation";
    error.exceptionClass = "EAccessViolation";
    return false;
  }
  RunScope scope(*this);
  bool ok = execute(fn, base);
  // The result stays in the frame (already released after an error or a
  // stop) until it is handed over here.
  if (fn->resultType && result)
    std::memcpy(static_cast<void*>(result), base, sizeof(Slot) * size_t(fn->resultSlots));
  else if (fn->resultType)
    finalizeValue(base, fn->resultType);
  return ok;
}

bool VM::runNative(int index, Slot* args, Slot* result) {
  error = RuntimeError{};
  RunScope scope(*this);
  try {
    callNative(index, args, result);
    return true;
  } catch (...) {
    const RunError e = caughtError();
    error.message = e.message;
    error.exceptionClass = e.cls;
  }
  return false;
}

// A source line starts: the host's callback, then a stop it asked for. True
// when the run is to stop. Inline: it runs for every line, and its call
// would cost a good part of what a short line does.
inline bool VM::lineCallback() {
  if (*lineHook) {
    (*lineHook)(engine_);
    // Only the host asks for a stop, from its callbacks; after a native
    // routine the call instruction looks.
    if (stopRequested) return true;
  }
  return false;
}

// The same, then the step limit.
inline bool VM::lineStarts() {
  if (lineCallback()) return true;
  if (stepLimit && ++steps_ > stepLimit) stepLimitExceeded();
  return false;
}

[[noreturn]] void VM::stepLimitExceeded() { throw RunError{"Step limit exceeded", "Exception"}; }

std::vector<VM::RaisePoint>::iterator VM::raisePointOf(const Object* exception) {
  return std::find_if(raised_.begin(), raised_.end(),
                      [&](const RaisePoint& r) { return r.exception == exception; });
}

// Records where `exception` is raised from: the instruction that raises it,
// unless that one raises it again (RERAISE, ENDFIN) and its first raise is
// known.
void VM::noteRaise(const Object* exception, const Function* fn, const Instr* at) {
  const Op op = baseOp(at->op);
  const bool again = op == Op::RERAISE || op == Op::ENDFIN;
  auto it = raisePointOf(exception);
  if (it != raised_.end()) {
    if (!again) *it = {exception, fn, at};
    return;
  }
  if (raised_.size() == kRaisePointsKept) raised_.erase(raised_.begin());
  raised_.push_back({exception, fn, at});
}

void VM::forgetRaise(const Object* exception) {
  auto it = raisePointOf(exception);
  if (it != raised_.end()) raised_.erase(it);
}

// The run's error for an exception no handler takes, at the place it was
// first raised (noteRaise has recorded it).
void VM::reportUncaught(const Object* exception) {
  auto* ex = dynamic_cast<const ExceptionObject*>(exception);
  error = RuntimeError{};
  error.message = ex ? ex->message : std::string("Exception");
  error.exceptionClass = exception ? exception->className() : std::string("Exception");
  auto it = raisePointOf(exception);
  const RaisePoint at = *it;
  raised_.erase(it);
  const Program& P = program_;
  int pos = int(at.at - at.fn->code.data());
  if (pos < 0 || size_t(pos) >= at.fn->code.size()) pos = 0;
  for (size_t k = 0; k < P.functions.size(); ++k)
    if (&P.functions[k] == at.fn) error.procNo = int(k);
  error.position = pos;
  if (size_t(pos) < at.fn->pos.size()) {
    const SourcePos& sp = at.fn->pos[size_t(pos)];
    error.module = size_t(sp.module) < P.modules.size() ? P.modules[size_t(sp.module)] : "";
    error.row = sp.row;
    error.col = sp.col;
  }
}

bool VM::execute(const Function* entryFn, Slot* entryBase) {
  const size_t entryDepth = calls_.size();
  const size_t entryHandlers = handlers_.size();
  const Function* fn = entryFn;
  Slot* base = entryBase;
  const Instr* pc = fn->code.data();
  const Instr* i = pc;
  Object* pending = nullptr;  // exception being raised
  top_ = base + fn->frameSize;
  const Program& P = program_;

  for (;;) {
    try {
#ifdef VX_COMPUTED_GOTO
      // clang-format off
      // An op moved up by kOpCount starts a source line: its entry runs the
      // line callback and goes on to the op's own code by a direct jump.
      static void* const kLabels[] = {
#define X(name, props, effect) &&L_##name,
          PASCAL_OPCODES(X)
#undef X
#define X(name, props, effect) &&LINE_##name,
          PASCAL_OPCODES(X)
#undef X
      };
      // Without a step limit a line start needs only the callback: these
      // entries leave out the count and its test, a good share of what a
      // short line costs.
      static void* const kUnlimitedLabels[] = {
#define X(name, props, effect) &&L_##name,
          PASCAL_OPCODES(X)
#undef X
#define X(name, props, effect) &&CALLBACK_##name,
          PASCAL_OPCODES(X)
#undef X
      };
      void* const* const labels = stepLimit ? kLabels : kUnlimitedLabels;
      // clang-format on
#define vmdispatch(o) goto* labels[int(o)];
#define vmcase(n) L_##n:
// clang-format off
#define vmbreak \
  i = pc++;     \
  goto* labels[int(i->op)]
// clang-format on
#else
#define vmdispatch(o)               \
  if (startsLine(o)) {              \
    if (lineStarts()) goto stopped; \
  }                                 \
  switch (baseOp(o))
#define vmcase(n) case Op::n:
#define vmbreak break
#endif
#define RA base[i->a]
#define RB base[i->b]
#define RC base[i->c]
      if (pending) goto raise;
      for (;;) {
        i = pc++;
        // clang-format off
        vmdispatch(i->op) {
          vmcase(MOVE) { copySlot(RA, RB); } vmbreak;
          vmcase(MOVEREF) { assignRef(RA, RB.p); } vmbreak;
          vmcase(COPY) { copyValue(&RA, &RB, P.typeTable[size_t(i->d)]); } vmbreak;
          vmcase(LOADI) { RA.i = i->d; } vmbreak;
          vmcase(LOADK) { RA = P.constants[size_t(i->d)]; } vmbreak;
          vmcase(LOADS) {
            void* old = RA.p;
            RA.p = P.strings[size_t(i->d)];
            release(old);
          } vmbreak;
          vmcase(LOADNIL) { RA.p = nullptr; } vmbreak;
          vmcase(CLEAR) {
            release(RA.p);
            RA.p = nullptr;
          } vmbreak;
          vmcase(GETG) { copySlot(RA, stack_[i->d]); } vmbreak;
          vmcase(SETG) { copySlot(stack_[i->d], RA); } vmbreak;
          vmcase(GETGREF) { assignRef(RA, stack_[i->d].p); } vmbreak;
          vmcase(SETGREF) { assignRef(stack_[i->d], RA.p); } vmbreak;
          vmcase(LADDR) { RA.p = &RB; } vmbreak;
          vmcase(GADDR) { RA.p = &stack_[i->d]; } vmbreak;
          vmcase(OFFSET) { RA.p = static_cast<Slot*>(RB.p) + i->d; } vmbreak;
          vmcase(LOADP) { copySlot(RA, static_cast<Slot*>(RB.p)[i->d]); } vmbreak;
          vmcase(LOADPREF) { assignRef(RA, static_cast<Slot*>(RB.p)[i->d].p); } vmbreak;
          vmcase(STOREP) { copySlot(static_cast<Slot*>(RA.p)[i->d], RB); } vmbreak;
          vmcase(STOREPREF) { assignRef(static_cast<Slot*>(RA.p)[i->d], RB.p); } vmbreak;
          vmcase(COPYP) { copyValue(static_cast<Slot*>(RA.p), static_cast<Slot*>(RB.p), P.typeTable[size_t(i->d)]); } vmbreak;
          vmcase(FINALP) { finalizeValue(static_cast<Slot*>(RA.p), P.typeTable[size_t(i->d)]); } vmbreak;
          vmcase(NEWBOX) { assignBox(RA, P.typeTable[size_t(i->d)], nullptr); } vmbreak;
          vmcase(BOXCOPY) { assignBox(RA, P.typeTable[size_t(i->d)], static_cast<const Slot*>(RB.p)); } vmbreak;
          vmcase(ADDI) { RA.i = i32(uint64_t(RB.i) + uint64_t(RC.i)); } vmbreak;
          vmcase(SUBI) { RA.i = i32(uint64_t(RB.i) - uint64_t(RC.i)); } vmbreak;
          vmcase(MULI) { RA.i = i32(uint64_t(RB.i) * uint64_t(RC.i)); } vmbreak;
          vmcase(ADDL) { RA.i = int64_t(uint64_t(RB.i) + uint64_t(RC.i)); } vmbreak;
          vmcase(SUBL) { RA.i = int64_t(uint64_t(RB.i) - uint64_t(RC.i)); } vmbreak;
          vmcase(MULL) { RA.i = int64_t(uint64_t(RB.i) * uint64_t(RC.i)); } vmbreak;
          vmcase(ADDIK) { RA.i = i32(uint64_t(RB.i) + uint64_t(int64_t(i->d))); } vmbreak;
          vmcase(ADDLK) { RA.i = int64_t(uint64_t(RB.i) + uint64_t(int64_t(i->d))); } vmbreak;
          vmcase(DIV) {
            int64_t b = RC.i;
            if (b == 0) divisionByZero();
            RA.i = (b == -1) ? int64_t(0 - uint64_t(RB.i)) : intQuotient(RB.i, b);
          } vmbreak;
          vmcase(MOD) {
            int64_t b = RC.i;
            if (b == 0) divisionByZero();
            RA.i = (b == -1) ? 0 : intRemainder(RB.i, b);
          } vmbreak;
          vmcase(NEGI) { RA.i = i32(0 - uint64_t(RB.i)); } vmbreak;
          vmcase(NEGL) { RA.i = int64_t(0 - uint64_t(RB.i)); } vmbreak;
          vmcase(AND) { RA.i = RB.i & RC.i; } vmbreak;
          vmcase(OR) { RA.i = RB.i | RC.i; } vmbreak;
          vmcase(XOR) { RA.i = RB.i ^ RC.i; } vmbreak;
          vmcase(SHLI) { RA.i = i32(uint64_t(RB.i) << (RC.i & 31)); } vmbreak;
          vmcase(SHRI) { RA.i = int64_t(uint32_t(RB.i) >> (RC.i & 31)); } vmbreak;
          vmcase(SHLL) { RA.i = int64_t(uint64_t(RB.i) << (RC.i & 63)); } vmbreak;
          vmcase(SHRL) { RA.i = int64_t(uint64_t(RB.i) >> (RC.i & 63)); } vmbreak;
          vmcase(NOT) { RA.i = ~RB.i; } vmbreak;
          vmcase(NOTB) { RA.i = RB.i ? 0 : 1; } vmbreak;
          vmcase(WRAP) { RA.i = wrapTo(RB.i, P.typeTable[size_t(i->d)]); } vmbreak;
          vmcase(ADDD) { RA.d = RB.d + RC.d; } vmbreak;
          vmcase(SUBD) { RA.d = RB.d - RC.d; } vmbreak;
          vmcase(MULD) { RA.d = RB.d * RC.d; } vmbreak;
          vmcase(DIVD) { RA.d = divide(RB.d, RC.d); } vmbreak;
          vmcase(NEGD) { RA.d = -RB.d; } vmbreak;
          vmcase(ADDDK) { RA.d = RB.d + P.constants[size_t(i->d)].d; } vmbreak;
          vmcase(SUBDK) { RA.d = RB.d - P.constants[size_t(i->d)].d; } vmbreak;
          vmcase(MULDK) { RA.d = RB.d * P.constants[size_t(i->d)].d; } vmbreak;
          vmcase(DIVDK) { RA.d = divide(RB.d, P.constants[size_t(i->d)].d); } vmbreak;
          vmcase(ADDX) { RA.x = RB.x + RC.x; } vmbreak;
          vmcase(SUBX) { RA.x = RB.x - RC.x; } vmbreak;
          vmcase(MULX) { RA.x = RB.x * RC.x; } vmbreak;
          vmcase(DIVX) { RA.x = divide(RB.x, RC.x); } vmbreak;
          vmcase(NEGX) { RA.x = -RB.x; } vmbreak;
          vmcase(ITOD) { RA.d = double(RB.i); } vmbreak;
          vmcase(ITOX) { RA.x = (long double)RB.i; } vmbreak;
          vmcase(DTOX) { RA.x = RB.d; } vmbreak;
          vmcase(XTOD) { RA.d = double(RB.x); } vmbreak;
          vmcase(DTOS) { RA.d = double(float(RB.d)); } vmbreak;
          vmcase(XTOS) { RA.d = double(float(RB.x)); } vmbreak;
          vmcase(EQI) { RA.i = RB.i == RC.i; } vmbreak;
          vmcase(NEI) { RA.i = RB.i != RC.i; } vmbreak;
          vmcase(LTI) { RA.i = RB.i < RC.i; } vmbreak;
          vmcase(LEI) { RA.i = RB.i <= RC.i; } vmbreak;
          vmcase(EQD) { RA.i = RB.d == RC.d; } vmbreak;
          vmcase(NED) { RA.i = RB.d != RC.d; } vmbreak;
          vmcase(LTD) { RA.i = RB.d < RC.d; } vmbreak;
          vmcase(LED) { RA.i = RB.d <= RC.d; } vmbreak;
          vmcase(EQX) { RA.i = RB.x == RC.x; } vmbreak;
          vmcase(NEX) { RA.i = RB.x != RC.x; } vmbreak;
          vmcase(LTX) { RA.i = RB.x < RC.x; } vmbreak;
          vmcase(LEX) { RA.i = RB.x <= RC.x; } vmbreak;
          vmcase(EQS) { RA.i = compareStrings(RB.p, RC.p) == 0; } vmbreak;
          vmcase(NES) { RA.i = compareStrings(RB.p, RC.p) != 0; } vmbreak;
          vmcase(LTS) { RA.i = compareStrings(RB.p, RC.p) < 0; } vmbreak;
          vmcase(LES) { RA.i = compareStrings(RB.p, RC.p) <= 0; } vmbreak;
          vmcase(JMP) { pc += i->d; } vmbreak;
          vmcase(JT) { if (RA.i) pc += i->d; } vmbreak;
          vmcase(JF) { if (!RA.i) pc += i->d; } vmbreak;
          vmcase(JEQ) { if (RA.i == RB.i) pc += i->d; } vmbreak;
          vmcase(JNE) { if (RA.i != RB.i) pc += i->d; } vmbreak;
          vmcase(JLT) { if (RA.i < RB.i) pc += i->d; } vmbreak;
          vmcase(JLE) { if (RA.i <= RB.i) pc += i->d; } vmbreak;
          vmcase(JEQK) { if (RA.i == int16_t(i->c)) pc += i->d; } vmbreak;
          vmcase(JNEK) { if (RA.i != int16_t(i->c)) pc += i->d; } vmbreak;
          vmcase(JLTK) { if (RA.i < int16_t(i->c)) pc += i->d; } vmbreak;
          vmcase(JLEK) { if (RA.i <= int16_t(i->c)) pc += i->d; } vmbreak;
          vmcase(JGTK) { if (RA.i > int16_t(i->c)) pc += i->d; } vmbreak;
          vmcase(JGEK) { if (RA.i >= int16_t(i->c)) pc += i->d; } vmbreak;
          vmcase(JEQD) { if (RA.d == RB.d) pc += i->d; } vmbreak;
          vmcase(JNED) { if (RA.d != RB.d) pc += i->d; } vmbreak;
          vmcase(JNLTD) { if (!(RA.d < RB.d)) pc += i->d; } vmbreak;
          vmcase(JNLED) { if (!(RA.d <= RB.d)) pc += i->d; } vmbreak;
          vmcase(FORPREP) { if (RA.i > RB.i) pc += i->d; } vmbreak;
          vmcase(FORLOOP) {
            if (RA.i < RB.i) {
              ++RA.i;
              pc += i->d;
            }
          } vmbreak;
          vmcase(FORPREPD) { if (RA.i < RB.i) pc += i->d; } vmbreak;
          vmcase(FORLOOPD) {
            if (RA.i > RB.i) {
              --RA.i;
              pc += i->d;
            }
          } vmbreak;
          vmcase(LINE) {
            if (lineStarts()) goto stopped;
          } vmbreak;
          vmcase(MULIK) { RA.i = i32(uint64_t(RB.i) * uint64_t(int64_t(i->d))); } vmbreak;
          vmcase(MULLK) { RA.i = int64_t(uint64_t(RB.i) * uint64_t(int64_t(i->d))); } vmbreak;
          vmcase(DIVK) { RA.i = intQuotient(RB.i, i->d); } vmbreak;
          vmcase(MODK) { RA.i = intRemainder(RB.i, i->d); } vmbreak;
          // Only MinInt div -1 overflows, and traps in hardware.
          vmcase(DIVI) {
            const int32_t b = int32_t(RC.i);
            if (b == 0) divisionByZero();
            RA.i = b == -1 ? i32(0 - uint64_t(RB.i)) : int32_t(RB.i) / b;
          } vmbreak;
          vmcase(MODI) {
            const int32_t b = int32_t(RC.i);
            if (b == 0) divisionByZero();
            RA.i = b == -1 ? 0 : int32_t(RB.i) % b;
          } vmbreak;
          vmcase(ADDIDK) { RA.d = double(RB.i) + P.constants[size_t(i->d)].d; } vmbreak;
          vmcase(SUBIDK) { RA.d = double(RB.i) - P.constants[size_t(i->d)].d; } vmbreak;
          vmcase(MULIDK) { RA.d = double(RB.i) * P.constants[size_t(i->d)].d; } vmbreak;
          vmcase(DIVIDK) { RA.d = divide(double(RB.i), P.constants[size_t(i->d)].d); } vmbreak;
          vmcase(JEQDK) { if (RA.d == P.constants[i->c].d) pc += i->d; } vmbreak;
          vmcase(JNEDK) { if (RA.d != P.constants[i->c].d) pc += i->d; } vmbreak;
          vmcase(JNLTDK) { if (!(RA.d < P.constants[i->c].d)) pc += i->d; } vmbreak;
          vmcase(JNLEDK) { if (!(RA.d <= P.constants[i->c].d)) pc += i->d; } vmbreak;
          vmcase(JNGTDK) { if (!(RA.d > P.constants[i->c].d)) pc += i->d; } vmbreak;
          vmcase(JNGEDK) { if (!(RA.d >= P.constants[i->c].d)) pc += i->d; } vmbreak;
          vmcase(CONCAT) {
            std::string_view a = strView(RB.p), b = strView(RC.p);
            if (uint64_t(a.size()) + b.size() > kMaxStringBytes) throw OutOfMemory{};
            StrRep* r = nullptr;
            if (!a.empty() || !b.empty()) {
              r = newStringUninit(a.size() + b.size());
              if (!a.empty()) std::memcpy(r->data, a.data(), a.size());
              if (!b.empty()) std::memcpy(r->data + a.size(), b.data(), b.size());
            }
            void* old = RA.p;
            RA.p = r;
            release(old);
          } vmbreak;
          vmcase(APPEND) {
            if (RA.p == RB.p) {
              std::string copy(strView(RB.p));
              appendString(RA, copy);
            } else {
              appendString(RA, strView(RB.p));
            }
          } vmbreak;
          vmcase(CHRSTR) {
            char c = char(RB.i);
            StrRep* r = newString(std::string_view(&c, 1));
            void* old = RA.p;
            RA.p = r;
            release(old);
          } vmbreak;
          vmcase(LENS) { RA.i = strLen(RB.p); } vmbreak;
          vmcase(GETCHAR) {
            int64_t k = RC.i;
            if (k < 1 || k > int64_t(strLen(RB.p))) rangeError();
            RA.i = uint8_t(static_cast<StrRep*>(RB.p)->data[k - 1]);
          } vmbreak;
          vmcase(SETCHAR) {
            Slot& s = *static_cast<Slot*>(RA.p);
            int64_t k = RB.i;
            if (k < 1 || k > int64_t(strLen(s.p))) rangeError();
            uniqueString(s)->data[k - 1] = char(RC.i);
          } vmbreak;
          vmcase(SETLENS) { setStringLength(*static_cast<Slot*>(RA.p), RB.i); } vmbreak;
          vmcase(RNDC) vmcase(ADDC) vmcase(SUBC) vmcase(MULC) vmcase(DIVC) vmcase(LENW) vmcase(GETWCHAR)
          vmcase(SETWCHAR) vmcase(SETLENW) vmcase(WCHRSTR) vmcase(LTW) vmcase(LEW) vmcase(A2W) vmcase(W2A)
          vmcase(C2W) vmcase(W2C) { typedOp(*i, base); } vmbreak;
          vmcase(LENA) { RA.i = arrLen(RB.p); } vmbreak;
          vmcase(GETIDX) {
            auto* a = static_cast<ArrRep*>(RB.p);
            uint64_t k = uint64_t(RC.i);
            if (!a || k >= uint64_t(a->length)) rangeError();
            copySlot(RA, a->data[k]);
          } vmbreak;
          vmcase(SETIDX) {
            auto* a = static_cast<ArrRep*>(RA.p);
            uint64_t k = uint64_t(RB.i);
            if (!a || k >= uint64_t(a->length)) rangeError();
            copySlot(a->data[k], RC);
          } vmbreak;
          vmcase(GETGIDX) {
            auto* a = static_cast<ArrRep*>(stack_[i->d].p);
            uint64_t k = uint64_t(RC.i);
            if (!a || k >= uint64_t(a->length)) rangeError();
            copySlot(RA, a->data[k]);
          } vmbreak;
          vmcase(SETGIDX) {
            auto* a = static_cast<ArrRep*>(stack_[i->d].p);
            uint64_t k = uint64_t(RB.i);
            if (!a || k >= uint64_t(a->length)) rangeError();
            copySlot(a->data[k], RC);
          } vmbreak;
          vmcase(IDXADDR) {
            auto* a = static_cast<ArrRep*>(RB.p);
            uint64_t k = uint64_t(RC.i);
            if (!a || k >= uint64_t(a->length)) rangeError();
            assignRef(base[i->d], a);
            RA.p = a->data + k * uint64_t(a->elem->slots);
          } vmbreak;
          vmcase(SIDXADDR) {
            const Type* t = P.typeTable[size_t(i->d)];
            int64_t k = RC.i - t->arrLow;
            if (k < 0 || k >= t->arrCount) rangeError();
            RA.p = static_cast<Slot*>(RB.p) + k * t->base->slots;
          } vmbreak;
          vmcase(SETLENA) {
            setArrayLength(*static_cast<Slot*>(RA.p), P.typeTable[size_t(i->d)], RB.i);
          } vmbreak;
          vmcase(SETLENAN) {
            setLengths(*static_cast<Slot*>(RA.p), P.typeTable[size_t(i->d)], &RB, i->c);
          } vmbreak;
          vmcase(ARRCOPY) {
            auto* a = static_cast<ArrRep*>(RB.p);
            int64_t len = arrLen(a);
            int64_t from = base[i->c].i, count = base[i->c + 1].i;
            if (from < 0) from = 0;
            if (from > len) from = len;
            if (count > len - from) count = len - from;
            ArrRep* r = (a && count > 0) ? copyArray(a, from, count) : nullptr;
            void* old = RA.p;
            RA.p = r;
            release(old);
          } vmbreak;
          vmcase(OPENARR) {
            auto* a = static_cast<ArrRep*>(RB.p);
            base[i->a].p = a ? a->data : nullptr;
            base[i->a + 1].i = arrLen(a);
          } vmbreak;
          vmcase(OPENIDX) {
            Slot* oa = static_cast<Slot*>(RB.p);
            uint64_t k = uint64_t(RC.i);
            if (k >= uint64_t(oa[1].i)) rangeError();
            RA.p = static_cast<Slot*>(oa[0].p) + k * uint64_t(P.typeTable[size_t(i->d)]->slots);
          } vmbreak;
          vmcase(OPENCOPY) { copyOpenArray(&RA, RB, P.typeTable[size_t(i->d)]); } vmbreak;
          vmcase(OPENFINAL) { finalizeOpenArray(&RA, P.typeTable[size_t(i->d)]); } vmbreak;
          vmcase(SETIN) {
            uint64_t k = uint64_t(RB.i);
            const auto* bits = reinterpret_cast<const uint64_t*>(&RC);
            RA.i = k < 256 && ((bits[k >> 6] >> (k & 63)) & 1);
          } vmbreak;
          vmcase(SETINCL) {
            uint64_t k = uint64_t(RB.i);
            if (k < 256) static_cast<uint64_t*>(RA.p)[k >> 6] |= uint64_t(1) << (k & 63);
          } vmbreak;
          vmcase(SETEXCL) {
            uint64_t k = uint64_t(RB.i);
            if (k < 256) static_cast<uint64_t*>(RA.p)[k >> 6] &= ~(uint64_t(1) << (k & 63));
          } vmbreak;
          vmcase(SETRANGE) {
            auto* bits = static_cast<uint64_t*>(RA.p);
            int64_t lo = std::max<int64_t>(RB.i, 0), hi = std::min<int64_t>(RC.i, 255);
            for (int64_t k = lo; k <= hi; ++k) bits[k >> 6] |= uint64_t(1) << (k & 63);
          } vmbreak;
          vmcase(SETUNION) {
            uint64_t r[4];
            const auto* a = reinterpret_cast<const uint64_t*>(&RB);
            const auto* b = reinterpret_cast<const uint64_t*>(&RC);
            for (int k = 0; k < 4; ++k) r[k] = a[k] | b[k];
            std::memcpy(static_cast<void*>(&RA), r, sizeof r);
          } vmbreak;
          vmcase(SETDIFF) {
            uint64_t r[4];
            const auto* a = reinterpret_cast<const uint64_t*>(&RB);
            const auto* b = reinterpret_cast<const uint64_t*>(&RC);
            for (int k = 0; k < 4; ++k) r[k] = a[k] & ~b[k];
            std::memcpy(static_cast<void*>(&RA), r, sizeof r);
          } vmbreak;
          vmcase(SETINTER) {
            uint64_t r[4];
            const auto* a = reinterpret_cast<const uint64_t*>(&RB);
            const auto* b = reinterpret_cast<const uint64_t*>(&RC);
            for (int k = 0; k < 4; ++k) r[k] = a[k] & b[k];
            std::memcpy(static_cast<void*>(&RA), r, sizeof r);
          } vmbreak;
          vmcase(SETEQ) { RA.i = std::memcmp(&RB, &RC, 32) == 0; } vmbreak;
          vmcase(SETLE) {
            const auto* a = reinterpret_cast<const uint64_t*>(&RB);
            const auto* b = reinterpret_cast<const uint64_t*>(&RC);
            bool sub = true;
            for (int k = 0; k < 4; ++k) sub = sub && (a[k] & ~b[k]) == 0;
            RA.i = sub;
          } vmbreak;
          vmcase(CALL) {
          call_script : {
            const Function* f = functions_[size_t(i->d)];
            Slot* nb = base + fn->frameSize;
            const int resultSlots = f->resultSlots, argSlots = f->argSlots, frameSize = f->frameSize;
            if (nb + frameSize > stackEnd_ || calls_.size() >= kMaxCallDepth)
              throw RunError{"Stack overflow", "EStackOverflow"};
            // Arguments move into the new frame; the block is left empty so
            // that it owns nothing. Result and locals start zeroed.
            Slot* args = &RA;
            for (int k = resultSlots; k < argSlots; ++k, ++args) {
              copySlot(nb[k], *args);
              args->i = 0;
            }
            for (int k = 0; k < resultSlots; ++k) std::memset(static_cast<void*>(nb + k), 0, sizeof(Slot));
            for (int k = argSlots; k < frameSize; ++k) std::memset(static_cast<void*>(nb + k), 0, sizeof(Slot));
            calls_.push_back({fn, pc, base, i->c});
            fn = f;
            base = nb;
            top_ = nb + frameSize;
            pc = f->code.data();
          }
          } vmbreak;
          vmcase(CALLN) {
            callNative(i->d, &RA, &RC);
            if (stopRequested) goto stopped;
          } vmbreak;
          vmcase(CALLV) {
            int64_t v = RB.i;
            if (v == 0) throw RunError{"Access violation", "EAccessViolation"};
            // The block of an `of object` call starts with a Self slot, which
            // only methods take.
            bool selfSlot = P.typeTable[size_t(i->d)]->ofObject;
            if (v > 0) {
              // A script method takes the instance as Self; a plain routine
              // the value names starts after the slot.
              const Function* callee = functions_[size_t(v - 1)];
              bool takesSelf = selfSlot && callee->methodSig;
              if (takesSelf) {
                RA.p = methodSelf(RB);
                if (!callee->classMethod && unusableSelf(RA.p))
                  throw RunError{"Access violation", "EAccessViolation"};
              }
              // Re-dispatch as a CALL of the routine the value names.
              static thread_local Instr tmp;
              tmp = Instr{Op::CALL, uint16_t(i->a + (selfSlot && !takesSelf ? 1 : 0)), 0, i->c,
                          int32_t(v - 1)};
              i = &tmp;
              goto call_script;
            }
            int n = int(-v - 1);
            Slot* args = &RA;
            if (selfSlot && P.natives[size_t(n)].cls) args->p = methodSelf(RB);
            else if (selfSlot) ++args;
            callNative(n, args, &RC);
            if (stopRequested) goto stopped;
          } vmbreak;
          vmcase(PROCVAL) {
            void* self = (i->c & kProcWithSelf) ? RB.p : nullptr;
            int64_t n = (i->c & kProcVirtual) ? virtualMethod(self, i->c & kProcOnClass, i->d) : i->d;
            RA.i = (i->c & kProcNative) ? -(n + 1) : n + 1;
            setMethodSelf(RA, self);
          } vmbreak;
          vmcase(RET) {
            releaseFrame(fn, base, false);
            if (calls_.size() == entryDepth) {
              // The entry routine's result is runFunction's to hand over.
              handlers_.resize(entryHandlers);
              return true;
            }
            CallInfo ci = calls_.back();
            calls_.pop_back();
            if (const int resultSlots = fn->resultSlots) {
              Slot* dst = ci.base + ci.dest;
              if (!fn->resultType->managed.empty()) finalizeValue(dst, fn->resultType);
              for (int k = 0; k < resultSlots; ++k) copySlot(dst[k], base[k]);
            }
            fn = ci.fn;
            base = ci.base;
            top_ = base + fn->frameSize;
            pc = ci.pc;
          } vmbreak;
          vmcase(HALT) {
            // Halt inside a routine the host called during the run ends the
            // run around it too.
            stopRequested = true;
            goto stopped;
          }
          vmcase(ISCLASS) {
            auto* o = static_cast<Object*>(RB.p);
            const ClassInfo* c = P.typeTable[size_t(i->d)]->cls;
            RA.i = o && classOf(o) && classOf(o)->inheritsFrom(c);
          } vmbreak;
          vmcase(ISCLASSR) {
            auto* o = static_cast<Object*>(RB.p);
            const auto* c = static_cast<const ClassInfo*>(RC.p);
            RA.i = o && c && classOf(o) && classOf(o)->inheritsFrom(c);
          } vmbreak;
          vmcase(CLASSOF) {
            auto* o = static_cast<Object*>(RB.p);
            if (!o) throw RunError{"Access violation", "EAccessViolation"};
            const ClassInfo* c = classOf(o);
            RA.p = const_cast<ClassInfo*>(c ? c : P.typeTable[size_t(i->d)]->cls);
          } vmbreak;
          vmcase(ASCLASS) {
            auto* o = static_cast<Object*>(RB.p);
            const ClassInfo* c = P.typeTable[size_t(i->d)]->cls;
            if (o && !(classOf(o) && classOf(o)->inheritsFrom(c)))
              throw RunError{"Invalid class typecast", "EInvalidCast"};
            RA.p = o;
          } vmbreak;
          vmcase(INTOBJ) { RA.p = objectAt(RB.i); } vmbreak;
          vmcase(OBJINT) {
            RA.i = taggedInteger(RB.p) ? untagInteger(RB.p) : reinterpret_cast<intptr_t>(RB.p);
          } vmbreak;
          vmcase(FREEOBJ) {
            freeObject(static_cast<Object*>(RA.p));
          } vmbreak;
          vmcase(NEWOBJ) { RA.p = newInstance(static_cast<const ClassInfo*>(RB.p)); } vmbreak;
          vmcase(FIELDS) {
            ArrRep* fields = fieldsOf(static_cast<const Object*>(RB.p), P.typeTable[size_t(i->d)]->cls);
            assignRef(RC, fields);
            RA.p = fields->data;
          } vmbreak;
          vmcase(CALLVIRT) {
            static thread_local Instr virt;
            virt = Instr{Op::CALL, i->a, 0, i->c, virtualMethod(RA.p, i->b, i->d)};
            i = &virt;
            goto call_script;
          }
          vmcase(CALLDTOR) {
            auto* o = static_cast<const Object*>(RA.p);
            // A second Free leaves the object alone, as it does host objects.
            const ClassInfo* c = o && !unusable(o) ? classOf(o) : nullptr;
            if (c && c->destructor >= 0) {
              static thread_local Instr dtor;
              dtor = Instr{Op::CALL, i->a, 0, 0, c->destructor};
              i = &dtor;
              goto call_script;
            }
          } vmbreak;
          vmcase(INITOBJ) {
            takeState(static_cast<Object*>(RA.p), static_cast<Object*>(RB.p));
            RB.p = nullptr;
          } vmbreak;
          vmcase(TRY) { handlers_.push_back({calls_.size(), pc + i->d, base, i->a}); } vmbreak;
          vmcase(TRYF) { handlers_.push_back({calls_.size(), pc + i->d, base, i->a}); } vmbreak;
          vmcase(POPTRY) { handlers_.pop_back(); } vmbreak;
          vmcase(RAISE) {
            pending = static_cast<Object*>(RA.p);
            if (!pending || unusable(pending)) throw RunError{"Access violation", "EAccessViolation"};
            goto raise;
          }
          vmcase(RERAISE) {
            pending = static_cast<Object*>(RA.p);
            RA.p = nullptr;
            if (pending) goto raise;
          } vmbreak;
          vmcase(ENDFIN) {
            if (RA.p) {
              pending = static_cast<Object*>(RA.p);
              RA.p = nullptr;
              goto raise;
            }
            if (base[i->a + 1].i >= 0) pc = fn->code.data() + base[i->a + 1].i;
          } vmbreak;
          vmcase(SETPEND) {
            RA.p = nullptr;
            base[i->a + 1].i = (pc - fn->code.data()) + i->d;
          } vmbreak;
          vmcase(EXCFREE) {
            freeObject(static_cast<Object*>(RA.p));
            RA.p = nullptr;
          } vmbreak;
          // typed pointers (see pointer_blocks.h)
          vmcase(LPTR) { RA.i = pointers_.frameAddress(base, fn->addressable, i->b); } vmbreak;
          vmcase(GPTR) { RA.i = pointers_.frameAddress(stack_, P.functions[0].addressable, i->d); } vmbreak;
          vmcase(PTRADD) { RA.i = PointerBlocks::advance(RB.i, i->d); } vmbreak;
          vmcase(PTRIDX) {
            const Type* t = P.typeTable[size_t(i->d)];
            int64_t k = RC.i - t->arrLow;
            if (k < 0 || k >= t->arrCount) rangeError();
            RA.i = PointerBlocks::advance(RB.i, k * t->base->slots);
          } vmbreak;
          vmcase(DEREF) { RA.p = pointers_.resolve(RB.i, P.typeTable[size_t(i->d)]); } vmbreak;
          vmcase(NEWPTR) { RA.i = pointers_.allocate(P.typeTable[size_t(i->d)]); } vmbreak;
          vmcase(DISPOSE) { pointers_.dispose(RA.i); } vmbreak;
          vmcase(PTRCLASS) {
            if (PointerBlocks::isPointer(RB.i)) throw RunError{"Invalid class typecast", "EInvalidCast"};
            copySlot(RA, RB);
          } vmbreak;
#ifndef VX_COMPUTED_GOTO
          default:
            break;
#endif
        }
#ifdef VX_COMPUTED_GOTO
#define X(name, props, effect)                        \
  LINE_##name: if (lineStarts()) goto stopped;       \
  goto L_##name;                                     \
  CALLBACK_##name: if (lineCallback()) goto stopped; \
  goto L_##name;
        PASCAL_OPCODES(X)
#undef X
#endif
        // clang-format on
      }
    } catch (...) {
      const RunError e = caughtError();
      pending = newException(e.cls, e.message);
    }
    continue;

  raise:
    noteRaise(pending, fn, i);
    // Find the innermost handler of this run and unwind to it.
    if (handlers_.size() > entryHandlers) {
      Handler h = handlers_.back();
      handlers_.pop_back();
      // Through copies: taking the address of fn or base themselves would
      // keep them out of registers in the whole dispatch loop.
      const Function* handlerFn = fn;
      Slot* handlerBase = base;
      unwindTo(h.callDepth, handlerFn, handlerBase);
      fn = handlerFn;
      base = handlerBase;
      top_ = base + fn->frameSize;
      pc = h.target;
      base[h.excReg].p = pending;
      base[h.excReg + 1].i = -1;
      pending = nullptr;
      continue;
    }
    reportUncaught(pending);
    freeObject(pending);
    pending = nullptr;
    leaveRun(fn, base, entryDepth, entryHandlers);
    return false;

  stopped:
    leaveRun(fn, base, entryDepth, entryHandlers);
    return true;
  }
}

}  // namespace vx::pascal
