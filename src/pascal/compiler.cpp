// Compiler infrastructure: the token cursor, messages, scopes, the register
// allocator, code emission, type rules and the registration entry points.
#include "pascal/compiler.h"

#include <algorithm>
#include <cctype>

#include "pascal/compiler_state.h"
#include "rtl/wide_strings.h"

namespace vx::pascal {

namespace {

// Adds a routine to an overload set, in place of the one `same` finds: a
// later declaration with the very same parameters replaces the earlier one.
template <typename Item, typename Same>
void joinOverloads(std::vector<Item>& set, const Item& item, Same same) {
  auto earlier = std::find_if(set.begin(), set.end(), same);
  if (earlier != set.end())
    *earlier = item;
  else
    set.push_back(item);
}

}  // namespace

Compiler::Compiler(Program& program, const std::vector<std::string>& lines, std::string mainModule,
                   Preprocessor::NeedFile needFile)
    : prog_(program) {
  std::string text;
  for (const std::string& l : lines) {
    text += l;
    text += '\n';
  }
  pp_ = std::make_unique<Preprocessor>(
      std::move(text), std::move(mainModule), std::move(needFile),
      [this](int module, int row, int col, const std::string& msg) {
        ++faults_;
        if (errors_ >= kMaxErrors) return;
        ++errors_;
        // Scanning errors belong to the token being read.
        scanErrorSeq_ = tokenSeq_ + 1;
        addMessage(MessageKind::Error, module, row, col, scanErrorSeq_, msg);
      });
  source_ = [this] { return pp_->next(); };
  Type* error = newType(TypeKind::Int, "<error>");
  *error = builtins().integerT;
  error->name = "<error>";
  errorT_ = error;
  pushScope();  // system scope
  registerSystem();
  pushScope();  // host scope
}

Compiler::~Compiler() = default;

// --- tokens -----------------------------------------------------------------

void Compiler::next() {
  switch (tok_.kind) {
    case Tok::KCase:
      // A record's variant part ends with the record.
      if (recordDepths_.empty() || recordDepths_.back() != blockDepth_) ++blockDepth_;
      break;
    case Tok::KRecord: recordDepths_.push_back(++blockDepth_); break;
    case Tok::KBegin:
    case Tok::KTry:
    case Tok::KRepeat: ++blockDepth_; break;
    case Tok::KEnd:
      if (!recordDepths_.empty() && recordDepths_.back() == blockDepth_) recordDepths_.pop_back();
      --blockDepth_;
      break;
    case Tok::KUntil: --blockDepth_; break;
    default: break;
  }
  prev_ = std::move(tok_);
  tok_ = source_();
  tok_.seq = ++tokenSeq_;
}

bool Compiler::accept(Tok t) {
  if (tok_.kind != t) return false;
  next();
  return true;
}

void Compiler::expect(Tok t) {
  if (tok_.kind == t) {
    next();
    return;
  }
  std::string what = tokenText(t);
  if (t == Tok::Ident) what = "Identifier";
  error(what + " expected");
}

std::string Compiler::expectIdent() {
  if (tok_.kind == Tok::Ident) {
    std::string s = tok_.text;
    next();
    return s;
  }
  error("Identifier expected");
  return "_";
}

void Compiler::addMessage(MessageKind kind, int module, int row, int col, int seq,
                          const std::string& text) {
  // The preprocessor may report while it is being set up.
  bool known = pp_ && module >= 0 && module < int(pp_->modules().size());
  messages.push_back(
      {kind, known ? pp_->modules()[size_t(module)] : std::string(), row, col, text});
  messageSeq_.push_back(seq);
}

void Compiler::report(const Token& t, const std::string& text) {
  ++faults_;
  // A host's declaration with an error is left out whole (withSource).
  if (registering_) throw CompileAbort{};
  if (muted_) return;
  // A token cut short (an unterminated string or comment) leaves the next
  // one out of place: the scanning error says it all.
  if (scanErrorSeq_ && (t.seq == scanErrorSeq_ || t.seq == scanErrorSeq_ + 1)) {
    scanErrorSeq_ = 0;
    return;
  }
  if (errors_ < kMaxErrors) addMessage(MessageKind::Error, t.module, t.row, t.col, t.seq, text);
  if (++errors_ >= kMaxErrors) throw CompileAbort{};
}

// The statement or declaration being read is given up; recover() skips
// the rest of it.
void Compiler::errorAt(const Token& t, const std::string& text) {
  report(t, text);
  throw CompileAbort{};
}

void Compiler::error(const std::string& text) { errorAt(tok_, text); }

void Compiler::abandon() {
  ++faults_;
  throw CompileAbort{};
}

// Compiles a registration text (a declaration string from the host) with the
// same parser, then returns to the script's tokens.
void Compiler::withSource(std::string_view text, const std::function<void()>& body) {
  auto lexer = std::make_shared<Lexer>(std::string(text), 0,
                                       [this](int row, int col, const std::string& msg) {
                                         Token t;
                                         t.row = row;
                                         t.col = col;
                                         errorAt(t, msg);
                                       });
  auto savedSource = source_;
  Token savedTok = tok_, savedPrev = prev_;
  source_ = [lexer] { return lexer->next(); };
  size_t savedMessages = messages.size();
  int savedErrors = errors_, savedFaults = faults_, savedDepth = blockDepth_;
  size_t savedRecords = recordDepths_.size();
  bool savedRegistering = registering_;
  auto restore = [&] {
    source_ = savedSource;
    tok_ = savedTok;
    prev_ = savedPrev;
    blockDepth_ = savedDepth;
    recordDepths_.resize(savedRecords);
    registering_ = savedRegistering;
  };
  registering_ = true;
  tok_ = source_();
  try {
    body();
  } catch (CompileAbort&) {
    // A declaration the host got wrong is left out; the script still
    // compiles, and only a use of the missing name fails.
    restore();
    messages.resize(savedMessages);
    messageSeq_.resize(savedMessages);
    errors_ = savedErrors;
    faults_ = savedFaults;
    throw;
  }
  restore();
}

void Compiler::relocateErrors(const Token& at, const std::function<void()>& body) {
  size_t before = messages.size();
  try {
    body();
  } catch (CompileAbort&) {
    if (messages.size() > before && (messages.back().text == "Type mismatch" ||
                                     messages.back().text.rfind("Incompatible types", 0) == 0)) {
      messages.back().row = at.row;
      messages.back().col = at.col;
    }
    throw;
  }
}

// --- scopes -----------------------------------------------------------------

void Compiler::pushScope() { scopes_.emplace_back(); }
void Compiler::popScope() { scopes_.pop_back(); }

Symbol* Compiler::lookup(const std::string& lowerName) {
  for (auto it = scopes_.rbegin(); it != scopes_.rend(); ++it) {
    auto f = it->find(lowerName);
    if (f != it->end()) return f->second;
  }
  return nullptr;
}

Symbol* Compiler::librarySymbol(const std::string& lowerName) {
  for (size_t k = kLibraryScopes; k-- > 0;) {
    auto f = scopes_[k].find(lowerName);
    if (f != scopes_[k].end()) return f->second;
  }
  return nullptr;
}

// unitMember -> '.' name, after a unit's name: the name the unit declares.
// Every routine, type and constant of the library belongs to each of the
// system's units, so `SysUtils.Copy` is read as `System.Copy`; a host's
// registration unit holds the names registered under it.
Symbol* Compiler::unitMember(const Symbol* unit) {
  // `System.)` reads as `System` and the bracket `.)`: the name is missing
  // where the dot stands, as it is in `System. )`.
  if (check(Tok::RBracket) && tok_.text == ".)") error("Identifier expected");
  Token dot = tok_;
  expect(Tok::Dot);
  Token at = tok_;
  if (!check(Tok::Ident)) errorAt(dot, "Identifier expected");
  next();
  Symbol* s = librarySymbol(at.lower);
  auto members = hostUnits_.find(identifierKey(unit->name));
  if (s && members != hostUnits_.end() && !members->second.count(at.lower)) s = nullptr;
  if (!s || s->kind == SymKind::Unit) errorAt(at, "Undeclared identifier: '" + at.text + "'");
  return s;
}

bool Compiler::setUnit(std::string_view name) {
  unit_ = nullptr;
  if (name.empty()) return true;
  std::string key = identifierKey(name);
  Symbol* s = librarySymbol(key);
  if (!s) {
    declare(SymKind::Unit, std::string(name), Token{});
    s = librarySymbol(key);
    hostUnits_[key];
  }
  if (s->kind != SymKind::Unit) return false;
  auto members = hostUnits_.find(key);
  if (members != hostUnits_.end()) unit_ = &members->second;
  return true;
}

Symbol* Compiler::declare(SymKind kind, const std::string& name, const Token& at) {
  std::string key = identifierKey(name);
  auto& scope = scopes_.back();
  symbols_.emplace_back();
  Symbol* s = &symbols_.back();
  s->kind = kind;
  s->name = name;
  s->row = at.row;
  s->col = at.col;
  s->module = at.module;
  s->seq = at.seq;
  s->level = fs_ ? fs_->level : 0;
  // The second declaration is reported and read on, out of every scope.
  if (scope.count(key))
    report(at, "Duplicate identifier '" + name + "'");
  else
    scope[key] = s;
  if (unit_) unit_->insert(key);
  return s;
}

// --- registers --------------------------------------------------------------

int Compiler::allocLocal(const Type* t) {
  FuncState& f = *fs_;
  int reg = f.frameSize;
  f.frameSize += t->slots;
  if (f.frameSize > kMaxFrameSlots) error("Too many variables");
  for (int off : t->managed) f.fn().managedSlots.push_back(reg + off);
  return reg;
}

// Operands reach 65,000 slots, so a variable larger than a frame should hold
// (a big static array) lives in a block the routine allocates on entry,
// released with the frame like any managed local. The returned slot holds
// the address of the value, so the variable is reached like a var parameter.
int Compiler::heapVariable(const Type* t) {
  int owner = allocLocal(boxTypeOf(t));
  int data = allocLocal(&builtins().pointerT);
  emit(Op::NEWBOX, owner, 0, 0, typeIndex(t));
  emit(Op::OFFSET, data, owner, 0, kBoxDataSlot);
  return data;
}

// The managed one-slot type of a register holding a large value's block.
const Type* Compiler::boxTypeOf(const Type* t) {
  const Type*& box = boxTypes_[t];
  if (!box) {
    Type* b = newType(TypeKind::DynArray, "array of " + t->name);
    b->base = t;
    b->managed = {0};
    box = b;
  }
  return box;
}

int Compiler::allocTemp(const Type* t) {
  FuncState& f = *fs_;
  std::vector<int>* pool;
  if (t->slots == 1)
    pool = t->isManaged() ? &f.freeManaged : &f.freeScalar;
  else
    pool = &f.freeMulti[t];
  if (!pool->empty()) {
    int r = pool->back();
    pool->pop_back();
    return r;
  }
  return allocLocal(t->slots ? t : &builtins().int64T);
}

// A register to hold the block an address is taken into, for the rest of
// the statement: a call in between (`a[i].x := Grow`, `P(obj.F)` where P
// frees obj) may then drop the array or free the object without the
// address reaching freed memory; a write through it is lost with the
// block, as Delphi's would be undefined.
int Compiler::pin() {
  int r = allocTemp(&builtins().stringT);  // any managed slot serves
  fs_->pins.push_back(r);
  return r;
}

// The statement that took the pins from `mark` on ends: the blocks go.
void Compiler::unpin(size_t mark) {
  FuncState& f = *fs_;
  for (size_t k = mark; k < f.pins.size(); ++k) {
    emit(Op::CLEAR, f.pins[k]);
    freeTemp(f.pins[k], &builtins().stringT);
  }
  f.pins.resize(std::min(mark, f.pins.size()));
}

void Compiler::freeTemp(int reg, const Type* t) {
  FuncState& f = *fs_;
  if (t->slots == 1)
    (t->isManaged() ? f.freeManaged : f.freeScalar).push_back(reg);
  else if (t->slots > 1)
    f.freeMulti[t].push_back(reg);
}

// An argument block: consecutive slots; `layout` has 's' for a plain slot
// and 'm' for a managed one, so that blocks are reused only alike.
int Compiler::allocBlock(const std::string& layout) {
  FuncState& f = *fs_;
  auto& pool = f.freeBlocks[layout];
  if (!pool.empty()) {
    int r = pool.back();
    pool.pop_back();
    return r;
  }
  int reg = f.frameSize;
  f.frameSize += int(layout.size());
  if (f.frameSize > kMaxFrameSlots) error("Expression too complex");
  for (size_t k = 0; k < layout.size(); ++k)
    if (layout[k] == 'm') f.fn().managedSlots.push_back(reg + int(k));
  return reg;
}

void Compiler::freeBlock(int reg, const std::string& layout) {
  fs_->freeBlocks[layout].push_back(reg);
}

// --- code -------------------------------------------------------------------

int Compiler::emit(Op op, int a, int b, int c, int32_t d) {
  Function& fn = fs_->fn();
  if (a < 0 || a > 0xFFFF || b < 0 || b > 0xFFFF || c < -0x8000 || c > 0xFFFF)
    error("Expression too complex");
  fn.code.push_back(Instr{op, uint16_t(a), uint16_t(b), uint16_t(c), d});
  fn.pos.push_back(fs_->stmtPos);
  fs_->elements.emitted(op, a);
  return int(fn.code.size() - 1);
}

int Compiler::pc() const { return int(fs_->fn().code.size()); }

void Compiler::patch(int at, int target) { fs_->fn().code[size_t(at)].d = target - (at + 1); }

void Compiler::patchHere(std::vector<int>& jumps) {
  if (jumps.empty()) return;
  for (int j : jumps) patch(j, pc());
  jumps.clear();
  markTarget();
}

void Compiler::markTarget() {
  targetSinceLine_ = true;
  fs_->lastTargetPc = pc();
  fs_->elements.forget();
}

void Compiler::emitLine(int row, bool force) {
  if (!force && !targetSinceLine_ && row == fs_->lastLineRow) return;
  emit(Op::LINE, 0, 0, 0, row);
  fs_->lastLineRow = row;
  targetSinceLine_ = false;
}

int Compiler::constIndex(const Slot& s) {
  auto& k = prog_.constants;
  for (size_t i = 0; i < k.size(); ++i)
    if (std::memcmp(&k[i], &s, sizeof(Slot)) == 0) return int(i);
  k.push_back(s);
  return int(k.size() - 1);
}

int Compiler::stringIndex(const std::string& s) {
  auto it = stringConsts_.find(s);
  if (it != stringConsts_.end()) return it->second;
  prog_.strings.push_back(newImmortalString(s));
  int idx = int(prog_.strings.size() - 1);
  stringConsts_[s] = idx;
  return idx;
}

// --- types ------------------------------------------------------------------

Type* Compiler::newType(TypeKind kind, std::string name) {
  auto t = std::make_unique<Type>();
  t->kind = kind;
  t->name = std::move(name);
  prog_.types.push_back(std::move(t));
  return prog_.types.back().get();
}

const Signature* Compiler::newSignature(Signature s) {
  prog_.signatures.push_back(std::make_unique<Signature>(std::move(s)));
  return prog_.signatures.back().get();
}

std::string Compiler::typeName(const Type* t) const {
  return t->name.empty() ? "<anonymous>" : t->name;
}

bool Compiler::sameType(const Type* a, const Type* b) const {
  if (a == b) return true;
  if (a->kind != b->kind) return false;
  switch (a->kind) {
    case TypeKind::Int:
    case TypeKind::Char:
    case TypeKind::Bool:
    case TypeKind::WChar: return a->low == b->low && a->high == b->high;
    case TypeKind::Float: return a->fkind == b->fkind;
    case TypeKind::String:
    case TypeKind::WString:
    case TypeKind::Variant: return true;
    case TypeKind::DynArray:
    case TypeKind::OpenArray: return a->base && b->base && sameType(a->base, b->base);
    case TypeKind::Set:
      // A set constructor of integers fits any set type.
      return !a->base || !b->base || sameType(a->base, b->base);
    case TypeKind::Enum:
      return a->base == b->base || (a->base && a->base == b) || (b->base && b->base == a);
    default: return false;
  }
}

// Result type of integer arithmetic: Int64 when either side needs it or
// signedness differs at 32 bits; Cardinal for two Cardinals; else Integer.
const Type* Compiler::commonIntType(const Type* a, const Type* b) const {
  const BuiltinTypes& bt = builtins();
  if (a->size == 8 || b->size == 8) return &bt.int64T;
  bool aU32 = !a->isSigned && a->size == 4, bU32 = !b->isSigned && b->size == 4;
  if (aU32 && bU32) return &bt.cardinalT;
  if (aU32 || bU32) return &bt.int64T;
  return &bt.integerT;
}

bool Compiler::assignable(const Type* to, const Operand& from) const {
  const Type* f = from.type;
  if (!f || !to) return false;
  if (sameType(to, f)) return true;
  // Variants convert to and from every simple value at run time.
  auto simple = [](const Type* t) {
    return t->isOrdinal() || t->isFloat() || t->kind == TypeKind::String ||
           t->kind == TypeKind::WString || t->kind == TypeKind::Variant;
  };
  if (to->kind == TypeKind::Variant)
    return simple(f) || (from.kind == Operand::Const && f->kind == TypeKind::Nil);
  if (f->kind == TypeKind::Variant) return simple(to);
  switch (to->kind) {
    case TypeKind::Int: return f->kind == TypeKind::Int;
    case TypeKind::Float: return f->kind == TypeKind::Int || f->kind == TypeKind::Float;
    case TypeKind::String:
    case TypeKind::WString:
      return f->kind == TypeKind::Char || f->kind == TypeKind::String ||
             f->kind == TypeKind::WChar || f->kind == TypeKind::WString ||
             (to->nullTerminated && f->kind == TypeKind::Nil);
    case TypeKind::Char:
      return (from.kind == Operand::Const && f->kind == TypeKind::String && from.k.s.size() == 1) ||
             f->kind == TypeKind::Char || f->kind == TypeKind::WChar;
    case TypeKind::WChar:
      // A one-character literal, also one of two CP932 bytes.
      if (from.kind == Operand::Const &&
          (f->kind == TypeKind::String || f->kind == TypeKind::WString))
        return (f->kind == TypeKind::WString ? from.k.s.size() / 2
                                             : rtl::ansiToWide(from.k.s).size()) == 1;
      return f->kind == TypeKind::Char || f->kind == TypeKind::WChar;
    case TypeKind::Bool: return f->kind == TypeKind::Bool;
    case TypeKind::Enum:
      return f->kind == TypeKind::Enum && (to->base ? to->base : to) == (f->base ? f->base : f);
    case TypeKind::Class:
      return f->kind == TypeKind::Nil ||
             (f->kind == TypeKind::Class && f->cls->inheritsFrom(to->cls));
    case TypeKind::ClassRef:
      return f->kind == TypeKind::Nil ||
             (f->kind == TypeKind::ClassRef && f->cls->inheritsFrom(to->cls));
    case TypeKind::DynArray:
      return f->kind == TypeKind::Nil ||
             (f->kind == TypeKind::DynArray && sameType(to->base, f->base));
    case TypeKind::Pointer:
      // A typed pointer takes nil, Pointer (what @x gives) and its own type.
      if (to->base)
        return f->kind == TypeKind::Nil ||
               (f->kind == TypeKind::Pointer && (!f->base || sameType(to->base, f->base)));
      return f->kind == TypeKind::Nil || f->kind == TypeKind::Pointer || f->kind == TypeKind::Class;
    case TypeKind::Proc: return f->kind == TypeKind::Nil || f->kind == TypeKind::Proc;
    case TypeKind::Set:
      return f->kind == TypeKind::Set && (!f->base || !to->base || sameType(f->base, to->base));
    default: return false;
  }
}

// Converts an operand to the target type (after assignable() said yes).
void Compiler::coerce(Operand& op, const Type* to) {
  if (op.kind == Operand::TypeName && op.type->kind == TypeKind::Class) toReg(op);
  const Type* from = op.type;
  if (from == to) return;
  if (to->maxLength) {
    shortString(op, to);
    return;
  }
  if (to->nullTerminated && !from->nullTerminated) {
    nullTerminated(op, to);
    return;
  }
  if (to->kind == TypeKind::Proc && from->kind == TypeKind::Proc) checkProcAssignment(to, op, tok_);
  if (!assignable(to, op)) error("Type mismatch");
  if (to->kind == TypeKind::Variant || from->kind == TypeKind::Variant) {
    if (to->kind == TypeKind::Variant && from->kind == TypeKind::Variant) return;
    variantConvert(op, to);
    return;
  }
  if (to->isCurrency() != from->isCurrency()) {
    currencyConvert(op, to);
    return;
  }
  if (wideConversion(to, from)) {
    wideConvert(op, to);
    return;
  }
  if (op.kind == Operand::Const) {
    if (to->kind == TypeKind::Float && from->kind == TypeKind::Int) op.k.f = (long double)op.k.i;
    if (to->kind == TypeKind::Char && from->kind == TypeKind::String) op.k.i = uint8_t(op.k.s[0]);
    if (to->kind == TypeKind::String && from->kind == TypeKind::Char)
      op.k.s = std::string(1, char(op.k.i));
    if (to->isOrdinal() && to->kind != TypeKind::Bool && (op.k.i < to->low || op.k.i > to->high) &&
        to->size < 8 && from->kind != TypeKind::String)
      error("Constant expression violates subrange bounds");
    if (to->kind == TypeKind::Float && to->fkind == FloatKind::Single) op.k.f = (float)op.k.f;
    op.type = to;
    op.literalFloat = false;
    return;
  }
  if (to->kind == TypeKind::Float) {
    int src = toReg(op);
    int dst = allocTemp(to);
    bool ext = to->fkind == FloatKind::Extended;
    if (from->kind == TypeKind::Int) {
      emit(ext ? Op::ITOX : Op::ITOD, dst, src);
      if (to->fkind == FloatKind::Single) emit(Op::DTOS, dst, dst);
    } else {
      bool fromExt = from->fkind == FloatKind::Extended;
      if (ext && !fromExt)
        emit(Op::DTOX, dst, src);
      else if (!ext && fromExt)
        emit(to->fkind == FloatKind::Single ? Op::XTOS : Op::XTOD, dst, src);
      else if (to->fkind == FloatKind::Single && from->fkind != FloatKind::Single)
        emit(Op::DTOS, dst, src);
      else
        emit(Op::MOVE, dst, src);
    }
    release(op);
    op = regOperand(dst, to);
    return;
  }
  if (to->kind == TypeKind::String && from->kind == TypeKind::Char) {
    int src = toReg(op);
    int dst = allocTemp(to);
    emit(Op::CHRSTR, dst, src);
    release(op);
    op = regOperand(dst, to);
    return;
  }
  if (to->kind == TypeKind::Int && from->kind == TypeKind::Int &&
      (from->low < to->low || from->high > to->high) && to->size < 8) {
    int src = toReg(op);
    int dst = allocTemp(to);
    emit(Op::WRAP, dst, src, 0, typeIndex(to));
    release(op);
    op = regOperand(dst, to);
    return;
  }
  op.type = to;
}

// A value stored into a string[N]: converted to a String and cut to N
// characters, at compile time when it is a constant.
void Compiler::shortString(Operand& op, const Type* to) {
  const BuiltinTypes& bt = builtins();
  const int fromLength = op.type->maxLength;
  coerce(op, &bt.stringT);
  if (fromLength && fromLength <= to->maxLength) {
    op.type = to;
    return;
  }
  if (op.kind == Operand::Const) {
    if (op.k.s.size() > size_t(to->maxLength)) op.k.s.resize(size_t(to->maxLength));
    op.type = to;
    return;
  }
  Operand from, count;
  from.kind = count.kind = Operand::Const;
  from.type = count.type = &bt.integerT;
  from.k.i = 1;
  count.k.i = to->maxLength;
  std::vector<Operand> args{std::move(op), from, count};
  op = emitCall(lookup("__copystr")->overloads[0], args, nullptr);
  op.type = to;
}

// A value stored into a PChar: a String up to its first #0, cut at compile
// time when it is a constant; nil gives the empty string.
void Compiler::nullTerminated(Operand& op, const Type* to) {
  if (op.kind == Operand::Const && op.type->kind == TypeKind::Nil)
    op = constOperand(&builtins().stringT);
  coerce(op, &builtins().stringT);
  if (op.kind == Operand::Const) {
    op.k.s.resize(std::min(op.k.s.size(), op.k.s.find('\0')));
  } else {
    std::vector<Operand> args{std::move(op)};
    op = emitCall(lookup("__pcharof")->overloads[0], args, nullptr);
  }
  op.type = to;
}

// Conversions to and from Variant go through the library's hidden routines.
void Compiler::variantConvert(Operand& op, const Type* to) {
  const BuiltinTypes& bt = builtins();
  const Type* from = op.type;
  const char* routine;
  const Type* via = nullptr;  // the routine's parameter or result type
  if (to->kind == TypeKind::Variant) {
    if (from->kind == TypeKind::Nil)
      routine = "__varnull";
    else if (from->kind == TypeKind::Bool)
      routine = "__varfrombool", via = &bt.booleanT;
    else if (from->kind == TypeKind::WString || from->kind == TypeKind::WChar)
      routine = "__varfromwide", via = &bt.wideStringT;
    else if (from->isOrdinal())
      routine = from->kind == TypeKind::Char ? "__varfromchar" : "__varfromint", via = &bt.int64T;
    else if (from->isCurrency())
      routine = "__varfromcurr", via = &bt.currencyT;
    else if (from->isFloat())
      routine = "__varfromfloat", via = &bt.extendedT;
    else
      routine = "__varfromstr", via = &bt.stringT;
    if (from->kind == TypeKind::Char) via = &bt.charT;
  } else {
    if (to->kind == TypeKind::Bool)
      routine = "__vartobool";
    else if (to->isOrdinal())
      routine = "__vartoint";
    else if (to->isCurrency())
      routine = "__vartocurr";
    else if (to->kind == TypeKind::WString)
      routine = "__vartowide";
    else if (to->isFloat())
      routine = "__vartofloat";
    else
      routine = "__vartostr";
  }
  Symbol* s = lookup(routine);
  std::vector<Operand> args;
  if (via) {
    if (op.kind == Operand::Const && op.literalFloat) op.type = &bt.extendedT;
    coerce(op, via);
  }
  if (from->kind != TypeKind::Nil) args.push_back(op);
  Operand r = emitCall(s->overloads[0], args, nullptr);
  if (to->kind != TypeKind::Variant) coerce(r, to);
  op = r;
}

// --- registration -----------------------------------------------------------

// A host routine reads its arguments and writes its result in place, so a
// value kept in a block of its own (see heldInBlock) can only reach it by
// reference.
void Compiler::checkHostSignature(const Signature& sig) {
  bool fits = !sig.result || !heldInBlock(sig.result);
  for (const Param& p : sig.params) fits = fits && (p.byRef() || !heldInBlock(p.type));
  if (!fits) error("Type too large for a host routine");
}

// Runs one host registration: false when withSource left it out.
bool Compiler::registration(const std::function<void()>& body) {
  try {
    body();
  } catch (CompileAbort&) {
    return false;
  }
  return true;
}

bool Compiler::sameParameters(const Signature& a, const Signature& b) const {
  if (a.params.size() != b.params.size()) return false;
  for (size_t k = 0; k < a.params.size(); ++k)
    if (a.params[k].mode != b.params[k].mode || !sameType(a.params[k].type, b.params[k].type))
      return false;
  return true;
}

// The routine a registration adds to. A name the system's library (or an
// earlier registration) declares keeps its overloads: the host's routine
// joins them, and replaces the one with its very parameters, so that a
// host's IntToHex(Integer, Integer) leaves the Int64 one in place.
Symbol* Compiler::registeredRoutine(const std::string& name, const Token& at) {
  std::string key = identifierKey(name);
  auto own = scopes_.back().find(key);
  if (own != scopes_.back().end() && own->second->kind == SymKind::Routine) {
    if (unit_) unit_->insert(key);
    return own->second;
  }
  Symbol* earlier = lookup(key);
  Symbol* s = declare(SymKind::Routine, name, at);
  if (earlier && earlier->kind == SymKind::Routine) s->overloads = earlier->overloads;
  return s;
}

bool Compiler::addFunction(std::string_view declaration, NativeRoutine fn) {
  return registration([&] {
    withSource(declaration, [&] {
      bool isFunction = check(Tok::KFunction);
      if (!isFunction && !check(Tok::KProcedure)) error("'PROCEDURE' expected");
      next();
      Token at = tok_;
      std::string name = expectIdent();
      const Signature* sig = formalParameters(isFunction, false);
      checkHostSignature(*sig);
      accept(Tok::Semicolon);
      prog_.natives.push_back(NativeFunction{name, sig, std::move(fn)});
      globalNames.emplace_back(name, std::string(declaration));
      if (takeLineSink(name, sig)) return;
      Symbol* s = registeredRoutine(name, at);
      joinOverloads(s->overloads, Overload{sig, int(prog_.natives.size() - 1), true},
                    [&](const Overload& e) { return sameParameters(*e.sig, *sig); });
    });
  });
}

bool Compiler::addType(std::string_view name, std::string_view typeText) {
  return registration([&] {
    withSource(typeText, [&] {
      Token at = tok_;
      const Type* t = typeSpec(std::string(name));
      Symbol* s = declare(SymKind::Type, std::string(name), at);
      s->type = t;
      globalNames.emplace_back(std::string(name),
                               std::string(name) + " = " + std::string(typeText));
    });
  });
}

bool Compiler::addVariable(std::string_view name, std::string_view typeName) {
  return registration([&] {
    withSource(typeName, [&] {
      Token at = tok_;
      const Type* t = typeSpec();
      Symbol* s = declare(SymKind::Var, std::string(name), at);
      s->type = t;
      s->storage = Symbol::Storage::Global;
      s->slot = allocLocal(t);
      s->used = true;
      s->level = 0;
      prog_.globals[identifierKey(name)] = GlobalVar{std::string(name), t, s->slot};
      globalNames.emplace_back(std::string(name), std::string(name) + ": " + std::string(typeName));
    });
  });
}

bool Compiler::addConstant(std::string_view name, std::string_view typeName,
                           std::string_view valueText) {
  return registration([&] {
    const Type* t = nullptr;
    withSource(typeName, [&] { t = typeSpec(); });
    withSource(valueText, [&] {
      Token at = tok_;
      Operand v = constExpression();
      coerce(v, t);
      Symbol* s = declare(SymKind::Const, std::string(name), at);
      s->type = t;
      s->value = v.k;
    });
  });
}

ClassInfo* Compiler::findClass(std::string_view name) const {
  for (const auto& c : prog_.classes)
    if (identifierKey(c->name) == identifierKey(name)) return c.get();
  return nullptr;
}

ClassInfo* Compiler::addClass(std::string_view name, std::string_view parent) {
  if (ClassInfo* existing = findClass(name)) return existing;
  prog_.classes.push_back(std::make_unique<ClassInfo>());
  ClassInfo* c = prog_.classes.back().get();
  c->name = std::string(name);
  c->parent = parent.empty() ? nullptr : findClass(parent);
  c->type = newType(TypeKind::Class, c->name);
  c->type->cls = c;
  c->refType = newType(TypeKind::ClassRef, "class of " + c->name);
  c->refType->cls = c;
  Token at;
  try {
    Symbol* s = declare(SymKind::Type, c->name, at);
    s->type = c->type;
  } catch (CompileAbort&) {
  }
  globalNames.emplace_back(c->name, c->name + " = class(" + std::string(parent) + ")");
  return c;
}

bool Compiler::addMethod(ClassInfo* cls, std::string_view declaration, NativeRoutine fn) {
  return registration([&] {
    withSource(declaration, [&] {
      bool classMethod = accept(Tok::KClass);
      bool ctor = check(Tok::KConstructor), dtor = check(Tok::KDestructor);
      bool isFunction = check(Tok::KFunction);
      if (!ctor && !dtor && !isFunction && !check(Tok::KProcedure)) error("'PROCEDURE' expected");
      next();
      std::string name = expectIdent();
      const Signature* sig = formalParameters(isFunction, false);
      checkHostSignature(*sig);
      if (ctor) {
        Signature s = *sig;
        s.result = cls->type;
        sig = newSignature(std::move(s));
      }
      accept(Tok::Semicolon);
      NativeFunction nf{name, sig, std::move(fn), cls, ctor, dtor, classMethod || ctor};
      prog_.natives.push_back(std::move(nf));
      joinOverloads(cls->methods[identifierKey(name)], int(prog_.natives.size() - 1),
                    [&](int n) { return sameParameters(*prog_.natives[size_t(n)].sig, *sig); });
    });
  });
}

bool Compiler::addProperty(ClassInfo* cls, std::string_view name, std::string_view typeText,
                           bool readOnly, NativeRoutine getter, NativeRoutine setter,
                           bool isDefault) {
  return registration([&] {
    PropertyInfo p;
    std::string text(name);
    size_t br = text.find('[');
    p.name = text.substr(0, br);
    while (!p.name.empty() && p.name.back() == ' ') p.name.pop_back();
    if (br != std::string::npos) {
      std::string params = "(" + text.substr(br + 1);
      size_t close = params.rfind(']');
      if (close != std::string::npos) params[close] = ')';
      withSource(params, [&] { p.indexParams = formalParameters(false, false)->params; });
    }
    withSource(typeText, [&] { p.type = typeSpec(); });
    p.readOnly = readOnly || !setter;
    Signature gs;
    gs.params = p.indexParams;
    gs.result = p.type;
    withSource(typeText, [&] { checkHostSignature(gs); });
    prog_.natives.push_back(
        NativeFunction{cls->name + "." + p.name, newSignature(gs), std::move(getter), cls});
    p.getter = int(prog_.natives.size() - 1);
    if (setter) {
      Signature ss;
      ss.params = p.indexParams;
      ss.params.push_back(Param{"Value", p.type});
      prog_.natives.push_back(
          NativeFunction{cls->name + "." + p.name, newSignature(ss), std::move(setter), cls});
      p.setter = int(prog_.natives.size() - 1);
    }
    std::string key = identifierKey(p.name);
    if (isDefault) cls->defaultProperty = key;
    cls->properties[key] = std::move(p);
  });
}

// --- the whole program --------------------------------------------------------

bool Compiler::compileProgram() {
  unit_ = nullptr;  // the script's own names belong to no registration unit
  try {
    next();
    programHeading();
  } catch (CompileAbort&) {
  }
  prog_.modules = pp_->modules();
  // Hints of a routine come when its end is read; the host lists all
  // messages in the order of the source.
  std::vector<size_t> order(messages.size());
  for (size_t k = 0; k < order.size(); ++k) order[k] = k;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return messageSeq_[a] < messageSeq_[b]; });
  std::vector<CompilerMessage> sorted;
  for (size_t k : order) sorted.push_back(std::move(messages[k]));
  messages = std::move(sorted);
  return errors_ == 0 && faults_ == 0;
}

}  // namespace vx::pascal
