// Declarations: types, constants, variables, routines, and the program as a
// whole (heading, uses clause, declarations, main block).
#include <algorithm>

#include "pascal/compiler.h"
#include "pascal/compiler_state.h"
#include "pascal/line_marks.h"

namespace vx::pascal {

namespace {

struct ScopeExit {
  std::function<void()> run;
  ~ScopeExit() { run(); }
};

// Largest type SizeOf can measure, in bytes, as in 64-bit Free Pascal.
constexpr int64_t kMaxDataBytes = int64_t(1) << 62;

}  // namespace

// --- routines' frames -----------------------------------------------------------

int Compiler::newFunction(const std::string& name, const Signature* sig, int level) {
  prog_.functions.emplace_back();
  Function& f = prog_.functions.back();
  f.name = name;
  f.sig = sig;
  funcLevels_.push_back(level);
  return int(prog_.functions.size() - 1);
}

void Compiler::beginFunction(int index, int level) {
  auto st = std::make_unique<FuncState>();
  st->prog = &prog_;
  st->index = index;
  st->level = level;
  st->faultsAtStart = faults_;
  if (fsStack_.size() <= size_t(level)) fsStack_.resize(size_t(level) + 1);
  fsStack_[size_t(level)] = std::move(st);
  fs_ = fsStack_[size_t(level)].get();
  targetSinceLine_ = true;
}

void Compiler::finishFunction() {
  patchHere(fs_->exitJumps);
  emit(fs_->level == 0 ? Op::HALT : Op::RET);
  Function& f = fs_->fn();
  foldLineMarks(f);
  shortenJumps(f);
  f.frameSize = fs_->frameSize;
  f.defined = true;
}

void Compiler::endFunction() {
  int level = fs_->level;
  fsStack_[size_t(level)].reset();
  fs_ = level > 0 ? fsStack_[size_t(level - 1)].get() : nullptr;
}

// --- the program --------------------------------------------------------------

void Compiler::programHeading() {
  if (accept(Tok::KProgram)) {
    recover(
        [&] {
          programName_ = expectIdent();
          if (accept(Tok::LParen)) {
            do expectIdent();
            while (accept(Tok::Comma));
            expect(Tok::RParen);
          }
          expect(Tok::Semicolon);
        },
        Sync::Declaration);
  }
  if (accept(Tok::KUses)) recover([&] { usesClause(); }, Sync::Declaration);
  // The program's own names hide the system's and the host's, as a unit's
  // names are hidden in Delphi: a script may declare `a` or `Val` itself.
  pushScope();
  declarations(true);
  blockBegin(true);
  statementList(Tok::KEnd);
  expect(Tok::KEnd);
  Token end = prev_;
  expect(Tok::Dot);
  for (size_t i = 1; i < prog_.functions.size(); ++i) {
    const Function& f = prog_.functions[i];
    if (!f.defined)
      report(funcDecls_[int(i)], "Unsatisfied forward or external declaration: '" + f.name + "'");
  }
  finishFunction();
  usageMessages(end);
  prog_.globalSlots = fs_->frameSize;
  for (const auto& scope : scopes_)
    for (const auto& [key, s] : scope)
      if (s->kind == SymKind::Routine)
        for (const Overload& o : s->overloads)
          if (!o.native) prog_.routines[key] = o.index;
}

void Compiler::usesClause() {
  do {
    Token at = tok_;
    std::string name = identifierKey(expectIdent());
    while (accept(Tok::Dot)) name += "." + identifierKey(expectIdent());
    Symbol* unit = librarySymbol(name);
    if (!unit || unit->kind != SymKind::Unit) report(at, "Unknown unit '" + at.text + "'");
  } while (accept(Tok::Comma));
  expect(Tok::Semicolon);
}

void Compiler::declarations(bool global) {
  for (;;) {
    switch (tok_.kind) {
      case Tok::KConst:
        next();
        constSection();
        break;
      case Tok::KType:
        next();
        typeSection();
        break;
      case Tok::KVar:
        next();
        varSection(global);
        break;
      case Tok::KProcedure:
      case Tok::KFunction:
      case Tok::KConstructor:
      case Tok::KDestructor:
      case Tok::KClass: recover([&] { routineDeclaration(global); }, Sync::Declaration); break;
      case Tok::KLabel:
        report(tok_, "Labels are not supported");
        next();
        skipTo(Sync::Declaration, blockDepth_);
        break;
      default: return;
    }
  }
}

// Reads up to the `begin` of a block. Anything else there is reported once
// and skipped with the declaration it seems to be.
void Compiler::blockBegin(bool global) {
  fs_->stmtPos = SourcePos{tok_.module, tok_.row, tok_.col};
  while (!check(Tok::KBegin)) {
    if (check(Tok::Eof)) error("'BEGIN' expected");
    report(tok_, "'BEGIN' expected");
    next();
    skipTo(Sync::Declaration, blockDepth_);
    declarations(global);
  }
  next();
}

// A name whose declaration failed stands for the error type.
void Compiler::declareFailed(SymKind kind, const Token& at) {
  if (at.kind == Tok::Ident && !scopes_.back().count(at.lower))
    declare(kind, at.text, at)->type = errorT_;
}

bool Compiler::poisoned(const Signature* sig) const {
  if (sig->result == errorT_) return true;
  for (const Param& p : sig->params)
    if (p.type == errorT_) return true;
  return false;
}

Operand Compiler::constExpression() {
  int before = pc();
  Operand v = expression();
  if (v.kind != Operand::Const) error("Constant expression expected");
  if (pc() != before) error("Constant expression expected");
  return v;
}

void Compiler::constSection() {
  while (check(Tok::Ident)) {
    Token at = tok_;
    if (!recover([&] { constDeclaration(at); }, Sync::Declaration))
      declareFailed(SymKind::Const, at);
  }
}

// One value of a typed constant: a routine or nil for a procedural type, a
// class or nil for a class reference, else a constant expression.
Operand Compiler::typedConstantValue(const Type* t) {
  if (t->kind != TypeKind::Proc && t->kind != TypeKind::ClassRef) return constExpression();
  Operand v = t->kind == TypeKind::Proc ? procExpression(t) : expression();
  if (v.sym && v.sym->kind == SymKind::Var) error("Constant expression expected");
  return v;
}

void Compiler::constDeclaration(const Token& at) {
  std::string name = expectIdent();
  const Type* t = nullptr;
  if (accept(Tok::Colon)) t = typeSpec();
  expect(Tok::Eq);
  if (t && (t->kind == TypeKind::StaticArray || t->kind == TypeKind::Record ||
            t->kind == TypeKind::Proc || t->kind == TypeKind::ClassRef)) {
    // A typed constant of a structured type, a routine or a class is an
    // initialized variable.
    Symbol* s = declare(SymKind::Var, name, at);
    s->type = t;
    s->used = true;
    s->onHeap = heldInBlock(t);
    s->slot = s->onHeap ? heapVariable(t) : allocLocal(t);
    s->storage = fs_->level == 0 ? Symbol::Storage::Global : Symbol::Storage::Local;
    // Slot k of the constant: a register, or an offset from its block.
    auto place = [&](const Type* ty, int slot) {
      Operand o;
      o.type = ty;
      o.assignable = true;
      o.kind = s->onHeap ? Operand::Ptr : Operand::Reg;
      o.reg = s->onHeap ? s->slot : slot;
      o.offset = s->onHeap ? slot : 0;
      return o;
    };
    std::function<void(const Type*, int)> init = [&](const Type* ty, int slot) {
      if (ty->kind == TypeKind::StaticArray) {
        expect(Tok::LParen);
        for (int64_t k = 0; k < ty->arrCount; ++k) {
          if (k) expect(Tok::Comma);
          init(ty->base, slot + int(k) * ty->base->slots);
        }
        expect(Tok::RParen);
      } else if (ty->kind == TypeKind::Record) {
        expect(Tok::LParen);
        while (check(Tok::Ident)) {
          Token ft = tok_;
          std::string fname = identifierKey(expectIdent());
          expect(Tok::Colon);
          const Field* f = nullptr;
          for (const Field& x : ty->fields)
            if (identifierKey(x.name) == fname) f = &x;
          if (!f) errorAt(ft, "Unknown identifier '" + ft.text + "'");
          init(f->type, slot + f->offset);
          if (!accept(Tok::Semicolon)) break;
        }
        expect(Tok::RParen);
      } else {
        Operand v = typedConstantValue(ty);
        Operand dst = place(ty, slot);
        store(dst, v);
      }
    };
    init(t, s->onHeap ? 0 : s->slot);
    expect(Tok::Semicolon);
    return;
  }
  Operand v = constExpression();
  if (t) coerce(v, t);
  Symbol* s = declare(SymKind::Const, name, at);
  s->type = v.literalFloat ? &builtins().extendedT : v.type;
  s->value = v.k;
  expect(Tok::Semicolon);
  if (fs_->level == 0) globalNames.emplace_back(name, "const " + name);
}

void Compiler::typeSection() {
  readingTypes_ = true;
  while (check(Tok::Ident)) {
    Token at = tok_;
    Symbol* s = nullptr;
    bool read = recover(
        [&] {
          std::string name = expectIdent();
          expect(Tok::Eq);
          accept(Tok::KType);
          // The class `class;` announced is declared in full here.
          Symbol* announced = lookup(identifierKey(name));
          bool forward = announced && announced->kind == SymKind::Type &&
                         announced->type->kind == TypeKind::Class && announced->type->cls->forward;
          s = forward ? announced : declare(SymKind::Type, name, at);
          if (!forward) s->type = &builtins().voidT;
          const Type* t = typeSpec(name);
          s->type = t;
          expect(Tok::Semicolon);
          if (fs_->level == 0) globalNames.emplace_back(name, "type " + name);
        },
        Sync::Declaration);
    if (read) continue;
    if (s && s->type == &builtins().voidT)
      s->type = errorT_;
    else
      declareFailed(SymKind::Type, at);
  }
  readingTypes_ = false;
  resolvePointerTargets();
  // A class announced with `class;` is declared in the same section.
  for (const auto& c : prog_.classes)
    if (c->script && c->forward) {
      report(prev_, "Type '" + c->name + "' is not yet completely defined");
      c->forward = false;
    }
}

// `a, b, c: T` of a var section or a record: the names go to `names` as
// they are read, so that after an error the ones read can still be
// declared.
const Type* Compiler::namesAndType(std::vector<Token>& names) {
  do {
    names.push_back(tok_);
    expectIdent();
  } while (accept(Tok::Comma));
  expect(Tok::Colon);
  return typeSpec();
}

void Compiler::varSection(bool global) {
  while (check(Tok::Ident)) {
    std::vector<Token> names;
    bool read = recover(
        [&] {
          const Type* t = namesAndType(names);
          std::vector<Symbol*> syms;
          for (const Token& n : names) {
            Symbol* s = declare(SymKind::Var, n.text, n);
            s->type = t;
            s->onHeap = heldInBlock(t);
            s->slot = s->onHeap ? heapVariable(t) : allocLocal(t);
            s->storage = global ? Symbol::Storage::Global : Symbol::Storage::Local;
            // A name the host registered keeps reaching the host's variable
            // by name, even where the script hides it with its own.
            if (global && !s->onHeap)
              prog_.globals.emplace(identifierKey(n.text), GlobalVar{n.text, t, s->slot});
            fs_->locals.push_back(s);
            syms.push_back(s);
            if (global) globalNames.emplace_back(n.text, n.text + ": " + t->name);
          }
          if (accept(Tok::Eq)) {
            Operand v = constExpression();
            for (Symbol* s : syms) {
              Operand c = v;
              storeToReg(s->slot, t, c);
            }
          }
          expect(Tok::Semicolon);
        },
        Sync::Declaration);
    if (!read)
      for (const Token& n : names) declareFailed(SymKind::Var, n);
  }
}

const Signature* Compiler::formalParameters(bool isFunction, bool allowOfObject, bool* ofObject) {
  Signature sig;
  if (accept(Tok::LParen)) {
    if (!check(Tok::RParen)) {
      do {
        ParamMode mode = ParamMode::Value;
        if (accept(Tok::KVar))
          mode = ParamMode::Var;
        else if (accept(Tok::KConst))
          mode = ParamMode::Const;
        else if (isWord("out")) {
          next();
          mode = ParamMode::Out;
        }
        std::vector<std::string> names;
        do names.push_back(expectIdent());
        while (accept(Tok::Comma));
        const Type* t = nullptr;
        if (accept(Tok::Colon)) {
          if (check(Tok::KArray)) {
            next();
            expect(Tok::KOf);
            Type* open = newType(TypeKind::OpenArray, "array of ");
            open->slots = 2;
            if (accept(Tok::KConst)) {
              open->base = nullptr;
              open->name = "array of const";
            } else {
              open->base = typeSpec();
              open->name += open->base->name;
            }
            t = open->base == errorT_ ? errorT_ : open;
          } else {
            t = typeSpec();
          }
        } else {
          error("':' expected");
        }
        bool hasDefault = false;
        int64_t def = 0;
        if (accept(Tok::Eq)) {
          Operand v = constExpression();
          hasDefault = true;
          def = v.k.i;
        }
        for (const std::string& n : names) sig.params.push_back(Param{n, t, mode, hasDefault, def});
      } while (accept(Tok::Semicolon));
    }
    expect(Tok::RParen);
  }
  if (isFunction) {
    expect(Tok::Colon);
    sig.result = typeSpec();
  }
  if (allowOfObject && accept(Tok::KOf)) {
    expect(Tok::KObject);
    sig.ofObject = true;
    if (ofObject) *ofObject = true;
  }
  return newSignature(std::move(sig));
}

void Compiler::routineDeclaration(bool global) {
  (void)global;
  int row = tok_.row;
  accept(Tok::KClass);  // class methods: the class says which they are
  bool isFunction = check(Tok::KFunction);
  next();
  Token at = tok_;
  std::string name;
  const Signature* sig = nullptr;
  bool forward = false;
  bool method = false;
  bool headerRead = recover(
      [&] {
        name = expectIdent();
        if (check(Tok::Dot)) {
          next();
          method = true;
          methodImplementation(name, isFunction, row);
          return;
        }
        sig = formalParameters(isFunction, false);
        expect(Tok::Semicolon);
        for (;;) {
          if (isWord("forward"))
            forward = true;
          else if (!(isWord("overload") || isWord("stdcall") || isWord("register") ||
                     isWord("cdecl") || isWord("pascal") || isWord("inline") || isWord("safecall")))
            break;
          next();
          expect(Tok::Semicolon);
        }
      },
      Sync::Declaration);
  if (method) return;
  if (!headerRead) {
    brokenRoutine(at, name, isFunction, row);
    return;
  }
  std::string key = identifierKey(name);
  int level = fs_->level + 1;
  Symbol* s = nullptr;
  int index = -1;
  auto it = scopes_.back().find(key);
  if (it != scopes_.back().end() && it->second->kind == SymKind::Routine) {
    s = it->second;
    for (const Overload& o : s->overloads) {
      if (o.native) continue;
      const Function& f = prog_.functions[size_t(o.index)];
      if (!f.defined && o.sig->params.size() == sig->params.size()) {
        bool same = true;
        for (size_t k = 0; k < sig->params.size(); ++k)
          if (!sameType(o.sig->params[k].type, sig->params[k].type) ||
              o.sig->params[k].mode != sig->params[k].mode)
            same = false;
        if (same) {
          index = o.index;
          sig = o.sig;
        }
      }
    }
    if (index < 0 && forward) {
      index = newFunction(name, sig, level);
      s->overloads.push_back({sig, index, false});
    }
    if (index < 0) {
      // A second routine of the same name: an overload.
      index = newFunction(name, sig, level);
      s->overloads.push_back({sig, index, false});
    }
  } else {
    s = declare(SymKind::Routine, name, at);
    index = newFunction(name, sig, level);
    s->overloads.push_back({sig, index, false});
  }
  // Calls of a routine with a parameter or result of an unknown type are
  // left unchecked.
  if (poisoned(sig)) s->type = errorT_;
  if (fs_->level == 0)
    globalNames.emplace_back(name, (isFunction ? "function " : "procedure ") + name + sig->text());
  if (!funcDecls_.count(index)) funcDecls_[index] = at;
  if (forward) return;
  routineBody(s, index, sig, name, row);
}

// A routine whose header could not be read: its parameters are unknown, so
// its body is read for its structure only, and its calls are not checked.
void Compiler::brokenRoutine(const Token& at, const std::string& name, bool isFunction, int row) {
  Signature unknown;
  if (isFunction) unknown.result = errorT_;
  const Signature* sig = newSignature(std::move(unknown));
  Symbol* s = nullptr;
  if (!name.empty()) {
    auto it = scopes_.back().find(identifierKey(name));
    s = it != scopes_.back().end() ? it->second : declare(SymKind::Routine, name, at);
    s->type = errorT_;
    // This body may be the one a forward declaration promised.
    for (const Overload& o : s->overloads)
      if (!o.native) prog_.functions[size_t(o.index)].defined = true;
  }
  int index = newFunction(name, sig, fs_->level + 1);
  funcDecls_[index] = at;
  while (check(Tok::Ident)) {  // directives
    next();
    accept(Tok::Semicolon);
  }
  if (!check(Tok::KBegin) && !check(Tok::KVar) && !check(Tok::KConst) && !check(Tok::KType)) return;
  Muted muted(*this);
  routineBody(s, index, sig, name, row);
}

void Compiler::routineBody(Symbol* sym, int funcIndex, const Signature* sig,
                           const std::string& name, int row) {
  Nesting guard(*this);
  int level = fs_->level + 1;
  FuncState* parent = fs_;
  std::unique_ptr<FuncState> saved;
  if (fsStack_.size() > size_t(level) && fsStack_[size_t(level)])
    saved = std::move(fsStack_[size_t(level)]);
  beginFunction(funcIndex, level);
  const size_t scopes = scopes_.size();
  // Also when an error leaves the body unfinished.
  ScopeExit leave{[&] {
    scopes_.resize(scopes);
    endFunction();
    if (saved) fsStack_[size_t(level)] = std::move(saved);
    fs_ = parent;
  }};
  fs_->funcSym = sym;
  fs_->stmtPos = SourcePos{tok_.module, tok_.row, tok_.col};
  Function& fn = fs_->fn();
  fn.sig = sig;
  // A forward declaration is satisfied even by a body with errors.
  fn.defined = true;
  pushScope();
  ScopeInfo info;
  info.firstRow = row;
  // Frame: Result, parameters, static link, then locals and temporaries.
  // A large result or value parameter arrives as the block holding it (the
  // caller made the parameter's copy); its address is taken after the
  // arguments, which must stay contiguous.
  std::vector<Symbol*> boxed;
  if (sig->result) {
    const bool large = heldInBlock(sig->result);
    fn.resultType = large ? boxTypeOf(sig->result) : sig->result;
    fn.resultSlots = fn.resultType->slots;
    fs_->frameSize = fn.resultSlots;
    Token at = prev_;
    Symbol* r = declare(SymKind::Var, "Result", at);
    r->type = sig->result;
    r->slot = 0;
    fs_->result = r;
    if (large) boxed.push_back(r);
  }
  std::vector<Symbol*> params;
  for (const Param& p : sig->params) {
    Token at = prev_;
    Symbol* s = declare(SymKind::Var, p.name, at);
    params.push_back(s);
    s->type = p.type;
    s->used = true;
    s->readOnly = p.mode == ParamMode::Const;
    if (p.type->kind == TypeKind::OpenArray) {
      s->slot = fs_->frameSize;
      fs_->frameSize += 2;
    } else if (p.byRef() || (p.mode == ParamMode::Const && heldInBlock(p.type))) {
      s->storage = Symbol::Storage::RefParam;
      s->slot = fs_->frameSize++;
    } else if (heldInBlock(p.type)) {
      s->slot = allocLocal(boxTypeOf(p.type));
      boxed.push_back(s);
    } else {
      s->slot = allocLocal(p.type);
    }
    info.names.emplace_back(p.name, p.name + ": " + p.type->name);
  }
  if (level >= 2) fs_->linkSlot = fs_->frameSize++;
  fn.argSlots = fs_->frameSize;
  parameterEntry(*sig, params);
  for (Symbol* s : boxed) {
    const int block = s->slot;
    s->slot = allocLocal(&builtins().pointerT);
    s->onHeap = true;
    if (s == fs_->result) emit(Op::NEWBOX, block, 0, 0, typeIndex(s->type));
    emit(Op::OFFSET, s->slot, block, 0, kBoxDataSlot);
  }
  declarations(false);
  blockBegin(false);
  statementList(Tok::KEnd);
  expect(Tok::KEnd);
  Token end = prev_;
  info.lastRow = end.row;
  if (!accept(Tok::Semicolon)) report(tok_, "';' expected");
  finishFunction();
  usageMessages(end);
  for (Symbol* s : fs_->locals) info.names.emplace_back(s->name, s->name + ": " + s->type->name);
  scopeInfos.push_back(std::move(info));
  (void)name;
}

// What a routine does with its parameters before its body: a value open
// array gets a copy of its own (writes stay in the routine), and out
// parameters of managed types start cleared, as the caller's value is no
// input.
void Compiler::parameterEntry(const Signature& sig, const std::vector<Symbol*>& params) {
  for (size_t k = 0; k < params.size(); ++k) {
    const Param& p = sig.params[k];
    const Symbol* s = params[k];
    const Type* elem = p.type->base;
    if (p.type->kind == TypeKind::OpenArray && elem) {
      if (p.mode == ParamMode::Value) {
        Type* owner = newType(TypeKind::DynArray, "array of " + elem->name);
        owner->base = elem;
        owner->managed = {0};
        emit(Op::OPENCOPY, s->slot, allocLocal(owner), 0, typeIndex(elem));
      } else if (p.mode == ParamMode::Out && elem->isManaged()) {
        emit(Op::OPENFINAL, s->slot, 0, 0, typeIndex(elem));
      }
    } else if (p.mode == ParamMode::Out && p.type->isManaged()) {
      emit(Op::FINALP, s->slot, 0, 0, typeIndex(p.type));
    }
  }
}

// --- types --------------------------------------------------------------------

const Type* Compiler::typeSpec(const std::string& name) {
  Nesting guard(*this);
  switch (tok_.kind) {
    case Tok::KString: return stringType(name);
    case Tok::LParen: return enumType(name);
    case Tok::KArray: return arrayType(name);
    case Tok::KPacked: next(); return check(Tok::KRecord) ? recordType(name, true) : typeSpec(name);
    case Tok::KRecord: return recordType(name);
    case Tok::KSet: return setType(name);
    case Tok::KProcedure:
    case Tok::KFunction: return procType(name);
    case Tok::KClass: return classType(name);
    case Tok::KInterface: return interfaceType();
    case Tok::Caret: return pointerType(name);
    case Tok::Ident:
      if (const Type* t = namedType()) return t;
      break;
    default: break;
  }
  return subrangeType(name);
}

// Interfaces are not part of the language: one message says so, and the
// declaration is passed over to its `end`, so that what follows compiles.
const Type* Compiler::interfaceType() {
  report(tok_, "Interface types are not supported");
  ++blockDepth_;
  while (!check(Tok::KEnd) && !check(Tok::Eof)) next();
  expect(Tok::KEnd);
  return errorType();
}

// String, or string[N]: a String that assignments cut to N characters.
const Type* Compiler::stringType(const std::string& name) {
  const BuiltinTypes& bt = builtins();
  next();
  if (!accept(Tok::LBracket)) return &bt.stringT;
  Operand n = constExpression();
  expect(Tok::RBracket);
  if (!n.type->isInt() || n.k.i < 1 || n.k.i > 255)
    error("Constant expression violates subrange bounds");
  Type* t = newType(TypeKind::String);
  *t = bt.stringT;
  t->name = name.empty() ? "string[" + std::to_string(n.k.i) + "]" : name;
  t->maxLength = int(n.k.i);
  return t;
}

const Type* Compiler::setType(const std::string& name) {
  next();
  expect(Tok::KOf);
  const Type* base = typeSpec();
  if (base == errorT_) return errorT_;
  if (!base->isOrdinal() || base->low < 0 || base->high > 255)
    error("Sets may have at most 256 elements");
  Type* t = newType(TypeKind::Set, name.empty() ? "set of " + base->name : name);
  t->base = base;
  t->slots = 2;
  return t;
}

// procedure(...) or function(...): T, either `of object`.
const Type* Compiler::procType(const std::string& name) {
  bool isFunction = check(Tok::KFunction);
  next();
  bool ofObject = false;
  const Signature* sig = formalParameters(isFunction, true, &ofObject);
  if (poisoned(sig)) return errorT_;
  Type* t = newType(TypeKind::Proc, name.empty() ? (isFunction ? "function" : "procedure") : name);
  t->sig = sig;
  t->ofObject = ofObject;
  return t;
}

// `class of T`, or a class declared here.
const Type* Compiler::classType(const std::string& name) {
  Token at = tok_;
  next();
  if (accept(Tok::KOf)) {
    const Type* c = typeSpec();
    if (c == errorT_) return errorT_;
    if (c->kind != TypeKind::Class) error("Class type required");
    return c->cls->refType;
  }
  if (name.empty() || fs_->level > 0) errorAt(at, "Classes can only be declared as global types");
  return classDeclaration(name);
}

// A type's name; null when the identifier names something else (a
// constant starting a subrange).
const Type* Compiler::namedType() {
  Token at = tok_;
  Symbol* s = lookup(tok_.lower);
  if (s && s->kind == SymKind::Unit) {
    next();
    s = unitMember(s);
    if (s->kind != SymKind::Type) errorAt(prev_, "Type identifier expected");
    return s->type;
  }
  if (s && s->kind == SymKind::Type) {
    if (s->type == &builtins().voidT) error("Type '" + s->name + "' is not yet completely defined");
    next();
    return s->type;
  }
  if (!s) {
    // What is declared with it is read on, with the error type; a name
    // after an unknown unit goes with it.
    report(at, "Unknown identifier '" + at.text + "'");
    next();
    if (accept(Tok::Dot)) expectIdent();
    return errorT_;
  }
  return nullptr;
}

// A subrange: lo..hi of constants.
const Type* Compiler::subrangeType(const std::string& name) {
  const BuiltinTypes& bt = builtins();
  Operand lo = constExpression();
  expect(Tok::DotDot);
  Operand hi = constExpression();
  if (!lo.type->isOrdinal() || !hi.type->isOrdinal()) {
    if (lo.type->kind == TypeKind::String && hi.type->kind == TypeKind::String &&
        lo.k.s.size() == 1 && hi.k.s.size() == 1) {
      coerce(lo, &bt.charT);
      coerce(hi, &bt.charT);
    } else {
      error("Ordinal type required");
    }
  }
  if (lo.k.i > hi.k.i) error("Lower bound greater than upper bound");
  const Type* host = lo.type;
  Type* t = newType(host->kind,
                    name.empty() ? std::to_string(lo.k.i) + ".." + std::to_string(hi.k.i) : name);
  *t = *host;
  t->name = name.empty() ? std::to_string(lo.k.i) + ".." + std::to_string(hi.k.i) : name;
  t->low = lo.k.i;
  t->high = hi.k.i;
  if (host->kind == TypeKind::Int) narrowSubrange(*t);
  if (host->kind == TypeKind::Enum) t->base = host->base ? host->base : host;
  return t;
}

// Arithmetic on a subrange happens in Integer; values keep their range in
// the smallest size that holds it.
void Compiler::narrowSubrange(Type& t) {
  t.size = (t.low >= INT32_MIN && t.high <= INT32_MAX) ? 4 : 8;
  t.isSigned = true;
  if (t.low >= 0 && t.high <= 255) {
    t.size = 1;
    t.isSigned = false;
  } else if (t.low >= -128 && t.high <= 127) {
    t.size = 1;
  } else if (t.low >= 0 && t.high <= 65535) {
    t.size = 2;
    t.isSigned = false;
  } else if (t.low >= -32768 && t.high <= 32767) {
    t.size = 2;
  }
}

const Type* Compiler::enumType(const std::string& name) {
  expect(Tok::LParen);
  Type* t = newType(TypeKind::Enum, name.empty() ? "enum" : name);
  t->size = 1;
  t->isSigned = false;
  int64_t n = 0;
  do {
    Token at = tok_;
    std::string id = expectIdent();
    if (accept(Tok::Eq)) {
      Operand v = constExpression();
      n = v.k.i;
    }
    Symbol* s = declare(SymKind::Const, id, at);
    s->type = t;
    s->value.i = n;
    t->enumNames.push_back(id);
    ++n;
  } while (accept(Tok::Comma));
  expect(Tok::RParen);
  t->low = 0;
  t->high = n - 1;
  if (t->high > 255) t->size = 2;
  return t;
}

const Type* Compiler::arrayType(const std::string& name) {
  expect(Tok::KArray);
  if (accept(Tok::KOf)) {
    const Type* e = typeSpec();
    if (e == errorT_) return errorT_;
    Type* t = newType(TypeKind::DynArray, name.empty() ? "array of " + e->name : name);
    t->base = e;
    t->managed = {0};
    return t;
  }
  expect(Tok::LBracket);
  std::vector<const Type*> indexes;
  do indexes.push_back(typeSpec());
  while (accept(Tok::Comma));
  expect(Tok::RBracket);
  expect(Tok::KOf);
  const Type* e = typeSpec();
  if (e == errorT_ || std::find(indexes.begin(), indexes.end(), errorT_) != indexes.end())
    return errorT_;
  // array[a, b] of T is array[a] of array[b] of T.
  for (size_t k = indexes.size(); k-- > 0;) {
    const Type* ix = indexes[k];
    if (!ix->isOrdinal()) error("Ordinal type required");
    const int64_t count = int64_t(uint64_t(ix->high) - uint64_t(ix->low) + 1);
    if (count <= 0) error("Array is too large");
    if (count > kMaxDataBytes / std::max<int64_t>(byteSize(e), 1)) error("Data element too large");
    Type* t = newType(TypeKind::StaticArray,
                      k == 0 && !name.empty() ? name
                                              : "array[" + std::to_string(ix->low) + ".." +
                                                    std::to_string(ix->high) + "] of " + e->name);
    t->base = e;
    t->index = ix;
    t->arrLow = ix->low;
    t->arrCount = count;
    t->slots = count > kOversizeSlots / e->slots ? kOversizeSlots : int(count * e->slots);
    computeManaged(*t);
    e = t;
  }
  return e;
}

// record -> 'record' fieldList 'end' (after 'packed': its fields leave no gaps)
const Type* Compiler::recordType(const std::string& name, bool packed) {
  expect(Tok::KRecord);
  Type* t = newType(TypeKind::Record, name.empty() ? "record" : name);
  t->packed = packed;
  FieldPlace end = fieldList(t, FieldPlace{}, false);
  expect(Tok::KEnd);
  for (const Field& f : t->fields)
    if (f.type == errorT_) return errorT_;
  t->slots = std::max(end.slot, 1);
  computeManaged(*t);
  return t;
}

// fieldList -> [names ':' type {';' names ':' type}] [';'] [variantPart [';']]
// Returns where the fields end; `inVariant`: they belong to a variant.
Compiler::FieldPlace Compiler::fieldList(Type* t, FieldPlace at, bool inVariant) {
  while (check(Tok::Ident)) {
    std::vector<Token> names;
    const Type* ft = namesAndType(names);
    for (const Token& n : names) at = addField(t, n, ft, at, inVariant);
    if (!accept(Tok::Semicolon)) return at;
  }
  if (!check(Tok::KCase)) return at;
  at = variantPart(t, at, inVariant);
  accept(Tok::Semicolon);
  return at;
}

Compiler::FieldPlace Compiler::addField(Type* t, const Token& n, const Type* ft, FieldPlace at,
                                        bool inVariant) {
  for (const Field& f : t->fields)
    if (identifierKey(f.name) == n.lower) errorAt(n, "Duplicate identifier '" + n.text + "'");
  // Variants share their slots, so nothing in them may be what the engine
  // releases (as in Delphi) or follows as an address: plain data of another
  // variant could otherwise forge it.
  if (inVariant && ft->isManaged())
    errorAt(n, "Type '" + typeName(ft) + "' needs finalization - not allowed in variant record");
  if (inVariant && holdsReference(ft))
    errorAt(n, "Type '" + typeName(ft) + "' holds a reference - not allowed in variant record");
  t->fields.push_back(Field{n.text, ft, at.slot});
  if (byteSize(ft) > kMaxDataBytes - at.bytes) errorAt(n, "Data element too large");
  return {int(std::min<int64_t>(int64_t(at.slot) + ft->slots, kOversizeSlots)),
          at.bytes + byteSize(ft)};
}

bool Compiler::holdsReference(const Type* t) {
  switch (t->kind) {
    case TypeKind::Class:
    case TypeKind::ClassRef:
    case TypeKind::Pointer:
    case TypeKind::Proc: return true;
    case TypeKind::StaticArray: return holdsReference(t->base);
    case TypeKind::Record:
      return std::any_of(t->fields.begin(), t->fields.end(),
                         [](const Field& f) { return holdsReference(f.type); });
    default: return false;
  }
}

// variantPart -> 'case' [ident ':'] typeName 'of' variant {';' variant} [';']
// variant -> constant {',' constant} ':' '(' fieldList ')'
// Every variant starts where the part starts, overlaying the others; the
// named tag is a field before them.
Compiler::FieldPlace Compiler::variantPart(Type* t, FieldPlace at, bool inVariant) {
  expect(Tok::KCase);
  Token first = tok_;
  expectIdent();
  const Type* tag;
  if (accept(Tok::Colon)) {
    tag = typeSpec();
    at = addField(t, first, tag, at, inVariant);
  } else {
    const Symbol* s = lookup(first.lower);
    if (!s) errorAt(first, "Unknown identifier '" + first.text + "'");
    if (s->kind != SymKind::Type) errorAt(first, "Type identifier expected");
    tag = s->type;
  }
  if (!tag->isOrdinal()) errorAt(first, "Ordinal type required");
  expect(Tok::KOf);
  FieldPlace end = at;
  while (!check(Tok::KEnd) && !check(Tok::RParen)) {
    do {
      Operand label = constExpression();
      if (!assignable(tag, label)) error("Type mismatch");
    } while (accept(Tok::Comma));
    expect(Tok::Colon);
    expect(Tok::LParen);
    FieldPlace variantEnd = fieldList(t, at, true);
    expect(Tok::RParen);
    end = {std::max(end.slot, variantEnd.slot), std::max(end.bytes, variantEnd.bytes)};
    if (!accept(Tok::Semicolon)) break;
  }
  return end;
}

}  // namespace vx::pascal
