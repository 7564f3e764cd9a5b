// The host-facing engine: holds the source, runs the compiler with the
// host's registration hooks, keeps the compiled program loaded, runs it.
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <deque>

#include "pascal/compiler.h"
#include "pascal/host_value.h"
#include "pascal/native_call.h"
#include "pascal/pascal.h"
#include "pascal/vm.h"

namespace vx::pascal {

namespace {

// The word put in brackets before a message; a value outside the three kinds reads as Error.
const char* kindWord(MessageKind k) {
  switch (k) {
    case MessageKind::Error: return "Error";
    case MessageKind::Warning: return "Warning";
    case MessageKind::Hint: return "Hint";
  }
  return "Error";
}

}  // namespace

// Module "Main", row 12, column 5 and kind Warning give "[Warning] Main(12:5): " followed by the
// text.
std::string CompilerMessage::formatted() const {
  return "[" + std::string(kindWord(kind)) + "] " + module + "(" + std::to_string(row) + ":" +
         std::to_string(col) + "): " + text;
}

// An object with no script class reports the root class name.
std::string Object::className() const { return scriptClass ? scriptClass->name : "TObject"; }

// A null class has an empty name and inherits from nothing.
std::string classNameOf(const ClassInfo* c) { return c ? c->name : std::string(); }
bool classInherits(const ClassInfo* c, const ClassInfo* ancestor) {
  return c && c->inheritsFrom(ancestor);
}

// Everything the engine keeps between calls: source lines, the loaded program and its VM, the last
// compile's messages and completion data, and the flag that refuses re-entry.
struct Engine::Impl {
  std::vector<std::string> lines;
  std::string mainModule;
  std::vector<CompilerMessage> messages;
  std::unique_ptr<Program> program;
  std::unique_ptr<VM> vm;
  // Registration calls test this and fail, or are ignored, whenever no compile is in progress.
  Compiler* compiler = nullptr;  // only while compiling
  RuntimeError error;
  // Handed to the VM at the start of each execute().
  uint64_t stepLimit = 0;
  // What code completion knows from the last compile, successful or not.
  std::vector<std::pair<std::string, std::string>> globalNames;
  std::vector<Compiler::ScopeInfo> scopes;
  // The program of a failed compile, kept only so completion can resolve types from it; reset when
  // a compile succeeds.
  std::unique_ptr<Program> lastProgram;
  bool running = false;

  // Passes member registration to the compiler; calls made with no compiler or no class are
  // ignored but still return the builder for chaining.
  struct Builder : ClassBuilder {
    Impl* impl = nullptr;
    ClassInfo* cls = nullptr;
    ClassBuilder& method(std::string_view declaration, NativeRoutine fn) override {
      if (impl->compiler && cls) impl->compiler->addMethod(cls, declaration, std::move(fn));
      return *this;
    }
    ClassBuilder& property(std::string_view name, std::string_view typeText, bool readOnly,
                           NativeRoutine getter, NativeRoutine setter, bool isDefault) override {
      if (impl->compiler && cls)
        impl->compiler->addProperty(cls, name, typeText, readOnly, std::move(getter),
                                    std::move(setter), isDefault);
      return *this;
    }
  };
  // One builder per class registered during the compile, so that a host may
  // add members to a class after registering others (a property typed by a
  // later class).
  std::deque<Builder> builders;

  const Signature* signatureOf(const ScriptProc& proc) const;
  // A routine of a program compiled before the one loaded now (or before
  // a compile that failed): its indices mean nothing any more.
  bool replaced(const ScriptProc& proc) const {
    // With no program loaded, any non-empty routine counts as replaced.
    return proc && (!program || proc.program != program->serial);
  }

  // The end of a run completes the line a Write began.
  void completeLine(Engine& e) {
    // A negative lineSink means the program has no line sink, so there is nothing to complete.
    if (!program || !vm || program->lineSink < 0) return;
    Slot& line = vm->globals()[program->pendingLine];
    std::string text = slotText(line, &builtins().stringT);
    if (text.empty()) return;
    // The pending text is cleared before the sink runs, so it is handed over only once.
    storeText(line, &builtins().stringT, "");
    std::vector<ScriptValue> args{ScriptValue::ofString(std::move(text))};
    // Tagged with the current serial so that replaced() lets it through.
    e.invoke(ScriptProc{-1, program->lineSink, nullptr, program->serial}, args);
  }

  // Looks the global up by its case-folded name; on failure *type is left untouched, so callers
  // must test the slot before the type.
  Slot* globalSlot(std::string_view name, const Type** type) const {
    if (!program || !vm) return nullptr;
    auto it = program->globals.find(identifierKey(name));
    if (it == program->globals.end()) return nullptr;
    *type = it->second.type;
    return vm->globals() + it->second.index;
  }
};

Engine::Engine() : impl_(std::make_unique<Impl>()) {}
Engine::~Engine() = default;

void Engine::setScript(std::vector<std::string> lines) { impl_->lines = std::move(lines); }

// Splits on LF and drops one CR before each; a final unterminated line is kept only if non-empty,
// so "a\n\n" gives "a" and "", and "a\nb" gives "a" and "b".
void Engine::setScriptText(std::string_view text) {
  std::vector<std::string> lines;
  std::string cur;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\n') {
      if (!cur.empty() && cur.back() == '\r') cur.pop_back();
      lines.push_back(std::move(cur));
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) lines.push_back(std::move(cur));
  impl_->lines = std::move(lines);
}

const std::vector<std::string>& Engine::script() const { return impl_->lines; }
void Engine::setMainModuleName(std::string name) { impl_->mainModule = std::move(name); }

// These work only while compile() runs its compile hooks; onExecImport runs before the compiler
// exists, so calls from it return false.
bool Engine::setUnit(std::string_view name) {
  return impl_->compiler && impl_->compiler->setUnit(name);
}
bool Engine::addFunction(std::string_view declaration, NativeRoutine fn) {
  return impl_->compiler && impl_->compiler->addFunction(declaration, std::move(fn));
}
bool Engine::addType(std::string_view name, std::string_view typeText) {
  return impl_->compiler && impl_->compiler->addType(name, typeText);
}
bool Engine::addVariable(std::string_view name, std::string_view typeName) {
  return impl_->compiler && impl_->compiler->addVariable(name, typeName);
}
bool Engine::addConstant(std::string_view name, std::string_view typeName,
                         std::string_view valueText) {
  return impl_->compiler && impl_->compiler->addConstant(name, typeName, valueText);
}
// Builders sit in a deque so references handed out earlier stay valid as more are added.
ClassBuilder& Engine::addClass(std::string_view name, std::string_view parent) {
  Impl::Builder& b = impl_->builders.emplace_back();
  b.impl = impl_.get();
  b.cls = impl_->compiler ? impl_->compiler->addClass(name, parent) : nullptr;
  return b;
}

bool Engine::compile() {
  if (impl_->running) throw EngineUsageError("Script engine already running");
  Impl& m = *impl_;
  // The VM is built on the program, so it goes before the program is replaced.
  m.vm.reset();
  m.program = std::make_unique<Program>();
  // Unique across engines too, so that no handler of another program passes.
  static std::atomic<uint64_t> serials{0};
  m.program->serial = ++serials;
  m.messages.clear();
  // Only onCompImport and onCompile run with m.compiler set, so only they can register names,
  // types and classes.
  if (onExecImport) onExecImport(*this);
  Compiler compiler(*m.program, m.lines, m.mainModule, onNeedFile);
  m.compiler = &compiler;
  if (onCompImport) onCompImport(*this);
  if (onCompile) onCompile(*this);
  bool ok = compiler.compileProgram();
  m.compiler = nullptr;
  // The builders' class pointers belong to this compile, so they are dropped with it.
  m.builders.clear();
  m.messages = compiler.messages;
  m.globalNames = compiler.globalNames;
  m.scopes = compiler.scopeInfos;
  // The failed program moves to lastProgram, leaving program null, so execute(), findProc() and
  // disassemble() see nothing loaded.
  if (!ok) {
    m.lastProgram = std::move(m.program);
    return false;
  }
  m.lastProgram.reset();
  m.vm = std::make_unique<VM>(*m.program, *this);
  return true;
}

const std::vector<CompilerMessage>& Engine::messages() const { return impl_->messages; }

std::string Engine::disassemble() const {
  return impl_->program ? vx::pascal::disassemble(*impl_->program) : "";
}

bool Engine::execute() {
  Impl& m = *impl_;
  if (m.running) throw EngineUsageError("Script engine already running");
  // Without a successful compile there is no VM, and execute() fails at once.
  if (!m.vm) return false;
  m.running = true;
  m.error = RuntimeError{};
  if (onExecute) onExecute(*this);
  m.vm->lineHook = &onLine;
  m.vm->stepLimit = m.stepLimit;
  bool ok = m.vm->runMain();
  // Taken before completeLine(), whose invoke resets m.error.
  RuntimeError failure = ok ? RuntimeError{} : m.vm->error;
  m.completeLine(*this);
  m.running = false;
  // Errors of handlers the host called during the run were reported to it
  // by their invoke; a run that went on to succeed has no error.
  m.error = RuntimeError{};
  if (!ok) {
    m.error = failure;
    // For an error in the main module, sourcePos counts two end-of-line characters per line: row
    // 3, column 5 after lines of 10 and 4 characters gives 12 + 6 + 4 = 22.
    if (m.error.module.empty()) {
      int pos = 0;
      for (int r = 1; r < m.error.row && r <= int(m.lines.size()); ++r)
        pos += int(m.lines[size_t(r - 1)].size()) + 2;
      m.error.sourcePos = pos + std::max(m.error.col - 1, 0);
    }
  }
  if (onAfterExecute) onAfterExecute(*this);
  return ok;
}

// Only sets the VM's stop flag; the call returns at once and the run ends inside the VM.
void Engine::stop() {
  if (!impl_->running || !impl_->vm) throw EngineUsageError("Not running");
  impl_->vm->stopRequested = true;
}

bool Engine::running() const { return impl_->running; }
const RuntimeError& Engine::runtimeError() const { return impl_->error; }
void Engine::setStepLimit(uint64_t steps) { impl_->stepLimit = steps; }

// A null object clears the global without binding any class to it.
bool Engine::bindObject(std::string_view name, Object* object) {
  const Type* t;
  Slot* s = impl_->globalSlot(name, &t);
  if (!s || t->kind != TypeKind::Class) return false;
  if (object) impl_->vm->bindClass(object, t->cls);
  s->p = object;
  return true;
}

// The integer is stored as is.
bool Engine::setOrdinal(std::string_view name, int64_t v) {
  const Type* t;
  Slot* s = impl_->globalSlot(name, &t);
  if (!s || !t->isOrdinal()) return false;
  s->i = v;
  return true;
}

bool Engine::setReal(std::string_view name, long double v) {
  const Type* t;
  Slot* s = impl_->globalSlot(name, &t);
  // Integer globals are accepted as well; storeReal does the conversion.
  if (!s || (!t->isFloat() && !t->isInt())) return false;
  try {
    storeReal(*s, t, v);
  } catch (const ScriptException&) {
    return false;  // outside the Currency range
  }
  return true;
}

bool Engine::setString(std::string_view name, std::string_view v) {
  const Type* t;
  Slot* s = impl_->globalSlot(name, &t);
  if (!s || (t->kind != TypeKind::String && t->kind != TypeKind::WString)) return false;
  storeText(*s, t, v);
  return true;
}

bool Engine::getOrdinal(std::string_view name, int64_t& v) const {
  const Type* t;
  Slot* s = impl_->globalSlot(name, &t);
  if (!s || !t->isOrdinal()) return false;
  v = s->i;
  return true;
}

bool Engine::getReal(std::string_view name, long double& v) const {
  const Type* t;
  Slot* s = impl_->globalSlot(name, &t);
  if (!s || (!t->isFloat() && !t->isInt())) return false;
  v = slotReal(*s, t);
  return true;
}

bool Engine::getString(std::string_view name, std::string& v) const {
  const Type* t;
  Slot* s = impl_->globalSlot(name, &t);
  if (!s || (t->kind != TypeKind::String && t->kind != TypeKind::WString)) return false;
  v = slotText(*s, t);
  return true;
}

// Case-insensitive linear search over the loaded program's classes.
const ClassInfo* Engine::findClass(std::string_view name) const {
  if (!impl_->program) return nullptr;
  for (const auto& c : impl_->program->classes)
    if (identifierKey(c->name) == identifierKey(name)) return c.get();
  return nullptr;
}

// With no program loaded or no such routine, the ScriptProc comes back default-constructed.
ScriptProc Engine::findProc(std::string_view name) const {
  ScriptProc p;
  if (!impl_->program) return p;
  auto it = impl_->program->routines.find(identifierKey(name));
  if (it != impl_->program->routines.end()) {
    p.function = it->second;
    p.program = impl_->program->serial;
  }
  return p;
}

// A method's own signature wins over the plain one; a native is tried only when the function index
// is out of range.
const Signature* Engine::Impl::signatureOf(const ScriptProc& proc) const {
  if (!program) return nullptr;
  if (proc.function >= 0 && size_t(proc.function) < program->functions.size()) {
    const Function& f = program->functions[size_t(proc.function)];
    return f.methodSig ? f.methodSig : f.sig;
  }
  if (proc.native >= 0 && size_t(proc.native) < program->natives.size())
    return program->natives[size_t(proc.native)].sig;
  return nullptr;
}

namespace {

// Restores the engine's running state after a call the host made, also a
// nested one.
struct RunningFlag {
  // Restoring the earlier value keeps the engine marked as running when the host calls in during a
  // script run.
  bool& flag;
  bool was;
  explicit RunningFlag(bool& f) : flag(f), was(f) { flag = true; }
  ~RunningFlag() { flag = was; }
  RunningFlag(const RunningFlag&) = delete;
  RunningFlag& operator=(const RunningFlag&) = delete;
};

}  // namespace

bool Engine::invoke(const ScriptProc& proc, std::vector<ScriptValue>& args, ScriptValue* result) {
  Impl& m = *impl_;
  // A routine of a replaced program is skipped and the call reports success.
  if (m.replaced(proc)) return true;
  const Signature* sig = m.signatureOf(proc);
  // The argument count must match the signature exactly.
  if (!m.vm || !sig || args.size() != sig->params.size()) return false;
  // A result held in a block cannot be passed back to the host, so such calls fail.
  if (result && sig->result && heldInBlock(sig->result)) return false;
  bool script = proc.function >= 0;
  const Function* f = script ? &m.program->functions[size_t(proc.function)] : nullptr;
  const NativeFunction* nf = script ? nullptr : &m.program->natives[size_t(proc.native)];
  // Argument block: a script routine's sits where its frame will be; a
  // native routine's is built here, its instance first for a method.
  int selfSlots = (nf && nf->cls) || (f && f->methodSig) ? 1 : 0;
  int paramSlots = selfSlots, refSlots = 0;
  for (const Param& p : sig->params) {
    if (p.type->kind == TypeKind::OpenArray || heldInBlock(p.type)) return false;
    // A var or out parameter takes one slot, a pointer into refs; a value parameter its type's
    // full width. A method taking (Integer; var T), with one-slot types, needs 3 parameter slots
    // and 1 ref slot.
    paramSlots += p.byRef() ? 1 : p.type->slots;
    if (p.byRef()) refSlots += p.type->slots;
  }
  // A script routine's argument slots are its result slots followed by its parameters; any other
  // count means an extra slot the host cannot supply.
  if (f && f->argSlots != f->resultSlots + paramSlots)
    return false;  // a nested routine's static link
  // A handler that fires itself again through the host ends here instead
  // of exhausting the stack.
  if (!m.vm->hasRoom(f ? f->frameSize : 0)) {
    m.error = RuntimeError{};
    m.error.message = "Stack overflow";
    m.error.exceptionClass = "EStackOverflow";
    return false;
  }
  std::vector<Slot> nativeBlock(script ? 0 : static_cast<size_t>(paramSlots));
  std::vector<Slot> refs(static_cast<size_t>(refSlots));
  // A script function's large result comes back boxed; it is only released.
  const Type* resultType = f ? f->resultType : sig->result;
  std::vector<Slot> resultSlots(resultType ? static_cast<size_t>(resultType->slots) : 0);
  // A script routine's arguments go straight onto the VM stack, just above its result slots.
  Slot* block = f ? m.vm->argsBase() + f->resultSlots : nativeBlock.data();
  std::memset(static_cast<void*>(block), 0, sizeof(Slot) * size_t(paramSlots));
  if (selfSlots) block[0].p = proc.self;
  int off = selfSlots, ref = 0;
  for (size_t k = 0; k < args.size(); ++k) {
    const Param& p = sig->params[k];
    if (p.byRef()) {
      // The pointer is set before writeValue fills refs, so the callee reads and writes through
      // the host-owned copy.
      block[off++].p = &refs[size_t(ref)];
      writeValue(&refs[size_t(ref)], p.type, args[k], proc.program);
      ref += p.type->slots;
    } else {
      writeValue(&block[off], p.type, args[k], proc.program);
      off += p.type->slots;
    }
  }
  bool ok;
  {
    // Scoped so the running flag is restored before results are read back.
    RunningFlag running(m.running);
    m.error = RuntimeError{};
    m.vm->lineHook = &onLine;
    ok = script ? m.vm->runFunction(proc.function, resultSlots.data())
                : m.vm->runNative(proc.native, block, resultSlots.data());
  }
  // The VM's error is kept for the host; the read-back below still runs on failure, releasing refs
  // without copying them out.
  if (!ok) m.error = m.vm->error;
  // Read back var/out arguments; release what the call's own copies hold.
  off = selfSlots;
  ref = 0;
  for (size_t k = 0; k < args.size(); ++k) {
    const Param& p = sig->params[k];
    if (p.byRef()) {
      if (ok) args[k] = readValue(&refs[size_t(ref)], p.type, proc.program);
      finalizeValue(&refs[size_t(ref)], p.type);
      ref += p.type->slots;
      ++off;
    } else {
      if (!script) finalizeValue(&block[off], p.type);
      off += p.type->slots;
    }
  }
  // The result is finalized even when the host did not ask for it, so no held value is left
  // behind.
  if (!resultSlots.empty()) {
    if (ok && result) *result = readValue(resultSlots.data(), resultType, proc.program);
    finalizeValue(resultSlots.data(), resultType);
  }
  return ok;
}

// Class parameters receive sender; string and ordinal parameters take stringArgs in order,
// ordinals via atoll, so text that is not a number gives 0. (Sender: TObject; S: String; N:
// Integer) with {"x", "42"} passes sender, "x" and 42.
bool Engine::invoke(const ScriptProc& proc, const std::vector<std::string>& stringArgs,
                    Object* sender) {
  if (impl_->replaced(proc)) return true;
  const Signature* sig = impl_->signatureOf(proc);
  if (!sig) return false;
  std::vector<ScriptValue> args;
  size_t next = 0;
  for (const Param& p : sig->params) {
    ScriptValue v;
    if (p.type->kind == TypeKind::Class)
      v.object = sender;
    else if (p.type->kind == TypeKind::String && next < stringArgs.size())
      v.string = stringArgs[next++];
    else if (p.type->isOrdinal() && next < stringArgs.size())
      v.ordinal = std::atoll(stringArgs[next++].c_str());
    args.push_back(std::move(v));
  }
  return invoke(proc, args);
}

namespace {

// Case-insensitive prefix test; an empty prefix matches every name.
bool startsWith(const std::string& name, std::string_view prefix) {
  return identifierKey(name).rfind(identifierKey(prefix), 0) == 0;
}

// "procedure Add(n: Integer)" from a native's name and signature.
std::string declarationOf(const NativeFunction& f) {
  // A constructor's declaration begins with "constructor" even when its signature has a result.
  return std::string(f.isConstructor ? "constructor "
                     : f.sig->result ? "function "
                                     : "procedure ") +
         f.name + f.sig->text();
}

// The members of a type: fields of records; methods and properties of
// classes and their ancestors.
void listMembers(const Type* t, std::string_view prefix, const Program& p,
                 std::vector<Completion>& out) {
  if (t->kind == TypeKind::Record) {
    for (const Field& f : t->fields)
      if (startsWith(f.name, prefix)) out.push_back({f.name, f.name + ": " + f.type->name});
    return;
  }
  if (t->kind != TypeKind::Class && t->kind != TypeKind::ClassRef) return;
  // Walks up the ancestors, so a member redeclared in a descendant is listed once per class.
  for (const ClassInfo* c = t->cls; c; c = c->parent) {
    for (const auto& [key, overloads] : c->methods)
      for (int n : overloads) {
        const NativeFunction& f = p.natives[size_t(n)];
        if (startsWith(f.name, prefix)) out.push_back({f.name, declarationOf(f)});
      }
    for (const auto& [key, prop] : c->properties)
      if (startsWith(prop.name, prefix))
        out.push_back({prop.name, "property " + prop.name + ": " + prop.type->name});
  }
}

// Classes are searched before other types.
const Type* typeNamed(const Program& p, const std::string& name) {
  for (const auto& c : p.classes)
    if (identifierKey(c->name) == identifierKey(name)) return c->type;
  for (const auto& t : p.types)
    if (identifierKey(t->name) == identifierKey(name)) return t.get();
  return nullptr;
}

}  // namespace

std::vector<Completion> Engine::listIdentifiers(std::string_view prefix, std::string_view qualifier,
                                                int row) const {
  const Impl& m = *impl_;
  std::vector<Completion> out;
  // After a failed compile, the program kept from it still answers completion.
  const Program* p = m.program ? m.program.get() : m.lastProgram.get();
  if (!qualifier.empty()) {
    if (!p) return out;
    std::string q = identifierKey(qualifier);
    const Type* t = nullptr;
    // Each scope covering the row is searched; a later matching scope overrides an earlier one,
    // and the text after ": " in the declaration names the type.
    for (const Compiler::ScopeInfo& s : m.scopes)
      if (row >= s.firstRow && row <= s.lastRow)
        for (const auto& [name, decl] : s.names)
          if (identifierKey(name) == q) t = typeNamed(*p, decl.substr(decl.find(": ") + 2));
    if (!t) {
      auto g = p->globals.find(q);
      if (g != p->globals.end()) t = g->second.type;
    }
    // Finally the qualifier itself may name a type, as in a class name before a constructor.
    if (!t) t = typeNamed(*p, q);
    if (t) listMembers(t, prefix, *p, out);
    return out;
  }
  // Unqualified names come from the scopes covering the row, then from globals, where names
  // beginning with "__" are hidden.
  for (const Compiler::ScopeInfo& s : m.scopes)
    if (row >= s.firstRow && row <= s.lastRow)
      for (const auto& [name, decl] : s.names)
        if (startsWith(name, prefix)) out.push_back({name, decl});
  for (const auto& [name, decl] : m.globalNames)
    if (startsWith(name, prefix) && name.rfind("__", 0) != 0) out.push_back({name, decl});
  return out;
}

}  // namespace vx::pascal
