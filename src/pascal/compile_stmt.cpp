// Statements: assignment and calls, the structured statements, exceptions.
// Every statement that starts a new source line (or follows a jump target)
// begins with a LINE instruction, which drives the host's line callback;
// once the routine is complete, each is folded into the instruction after it.
#include <exception>

#include "pascal/compiler.h"
#include "pascal/compiler_state.h"

namespace vx::pascal {

std::vector<int> Compiler::condJumps(Operand c) {
  if (c.kind == Operand::Prop || c.kind == Operand::Routine) toReg(c);
  toCond(c);
  patchHere(c.trueJumps);
  return std::move(c.falseJumps);
}

bool Compiler::statement() {
  // An error in an if statement's condition or branch leaves the rest of it,
  // its `else` part too, unread.
  return recover([this] { statementBody(); },
                 check(Tok::KIf) ? Sync::IfStatement : Sync::Statement);
}

void Compiler::statementBody() {
  // Element addresses are shared within a statement, never across one; the
  // blocks they point into are held until it ends.
  struct ElementScope {
    Compiler& c;
    FuncState& f;
    size_t mark, pins;
    int errors = std::uncaught_exceptions();
    explicit ElementScope(Compiler& c)
        : c(c), f(*c.fs_), mark(f.elements.enter()), pins(f.pins.size()) {}
    ~ElementScope() {
      if (std::uncaught_exceptions() == errors) c.unpin(pins);
      for (int r : f.elements.leave(mark)) c.freeTemp(r, &builtins().pointerT);
    }
  } elements(*this);
  fs_->stmtPos = SourcePos{tok_.module, tok_.row, tok_.col};
  switch (tok_.kind) {
    case Tok::Eof: error("Unexpected end of file"); return;
    case Tok::Semicolon:
    case Tok::KEnd:
    case Tok::KUntil:
    case Tok::KExcept:
    case Tok::KFinally:
    case Tok::KElse:
      // An empty statement, also where nesting has reached its limit: the
      // rest of a block cut off there still ends cleanly.
      return;
    default: break;
  }
  Nesting guard(*this);
  switch (tok_.kind) {
    case Tok::KBegin: compoundStatement(); return;
    case Tok::KWhile: whileStatement(); return;
    case Tok::KRepeat: repeatStatement(); return;
    default: break;
  }
  emitLine(tok_.row);
  switch (tok_.kind) {
    case Tok::KIf: ifStatement(); return;
    case Tok::KFor: forStatement(); return;
    case Tok::KCase: caseStatement(); return;
    case Tok::KTry: tryStatement(); return;
    case Tok::KRaise: raiseStatement(); return;
    case Tok::KWith: withStatement(); return;
    case Tok::Ident:
    case Tok::KInherited: assignmentOrCall(); return;
    case Tok::LParen: assignmentOrCall(); return;
    default: error("Syntax error");
  }
}

void Compiler::compoundStatement() {
  expect(Tok::KBegin);
  statementList(Tok::KEnd);
  expect(Tok::KEnd);
}

void Compiler::statementList(Tok terminator1, Tok terminator2) {
  for (;;) {
    bool read = statement();
    if (accept(Tok::Semicolon)) continue;
    if (check(terminator1) || check(terminator2)) return;
    if (check(Tok::Eof)) error("Unexpected end of file");
    // Read on as if the ';' were there; a word that ends some other block
    // here (`else` after a ';', a stray `end`) is passed over. After a
    // statement with an error, what stopped the skipping belongs to that
    // error, and so does the rest up to the next ';'.
    if (read) report(tok_, "';' expected");
    if (read && startsStatement()) continue;
    bool closer = check(Tok::KEnd) || check(Tok::KUntil) || check(Tok::KExcept) ||
                  check(Tok::KFinally) || check(Tok::KElse);
    if (closer) next();
    if (!read || !closer) skipTo(Sync::Statement, blockDepth_);
  }
}

void Compiler::assignmentOrCall() {
  Token first = tok_;
  // A statement may begin with a parenthesised expression:
  // `(Sender as TButton).Click`.
  Operand base = check(Tok::LParen) ? parenthesized() : identifierOperand();
  // `x := ...`: a write of the whole variable that reads nothing of it.
  if (check(Tok::Assign) && base.sym && base.sym->kind == SymKind::Var &&
      lookup(first.lower) == base.sym)
    base.sym->assignments.push_back(first);
  Operand d = designator(base);
  if (check(Tok::Assign)) {
    if (d.kind == Operand::Routine && fs_->result && d.sym && d.sym == fs_->funcSym) {
      ++fs_->result->refs;
      d = resultOperand();
    }
    Token assignTok = tok_;
    next();
    bool toProc = d.type && d.type->kind == TypeKind::Proc;
    Operand v = toProc ? procExpression(d.type) : expression();
    if (v.kind == Operand::Routine || v.kind == Operand::Prop) toReg(v);
    relocateErrors(assignTok, [&] { store(d, v); });
    return;
  }
  if (d.kind == Operand::Routine) {
    Operand r = callRoutine(d.sym, nullptr);
    release(r);
    return;
  }
  if (d.type && d.type->kind == TypeKind::Proc && d.kind != Operand::None) {
    // A parameterless procedural value named as a statement is called.
    Operand r = callProcValue(std::move(d));
    release(r);
    return;
  }
  if (d.kind == Operand::Reg && d.temp) {
    release(d);
    return;
  }
  if (d.kind == Operand::None) return;
  error("Statement expected");
}

void Compiler::ifStatement() {
  expect(Tok::KIf);
  std::vector<int> falseJumps = condJumps(expression());
  expect(Tok::KThen);
  statement();
  if (accept(Tok::KElse)) {
    int j = emit(Op::JMP);
    patchHere(falseJumps);
    statement();
    std::vector<int> end{j};
    patchHere(end);
  } else {
    patchHere(falseJumps);
  }
}

void Compiler::whileStatement() {
  int row = tok_.row;
  expect(Tok::KWhile);
  int top = pc();
  markTarget();
  emitLine(row, true);
  std::vector<int> exits = condJumps(expression());
  expect(Tok::KDo);
  fs_->loops.push_back({{}, {}, fs_->tries.size()});
  statement();
  FuncState::Loop loop = std::move(fs_->loops.back());
  fs_->loops.pop_back();
  for (int j : loop.continues) patch(j, top);
  patch(emit(Op::JMP), top);
  for (int j : loop.breaks) exits.push_back(j);
  patchHere(exits);
}

void Compiler::repeatStatement() {
  expect(Tok::KRepeat);
  int top = pc();
  markTarget();
  fs_->loops.push_back({{}, {}, fs_->tries.size()});
  statementList(Tok::KUntil);
  int row = tok_.row;
  expect(Tok::KUntil);
  patchHere(fs_->loops.back().continues);
  fs_->stmtPos = SourcePos{prev_.module, row, prev_.col};
  emitLine(row, true);
  std::vector<int> again = condJumps(expression());
  for (int j : again) patch(j, top);
  FuncState::Loop loop = std::move(fs_->loops.back());
  fs_->loops.pop_back();
  patchHere(loop.breaks);
}

void Compiler::forStatement() {
  expect(Tok::KFor);
  Token at = tok_;
  Operand v = identifierOperand();
  if (check(Tok::KIn)) {
    forInStatement(std::move(v), at);
    return;
  }
  v = designator(std::move(v));
  if (!v.type || !v.type->isOrdinal() || !v.assignable || v.kind == Operand::Prop)
    errorAt(at, "Variable expected");
  expect(Tok::Assign);
  bool direct = v.kind == Operand::Reg && !v.temp;
  int counter = direct ? v.reg : allocTemp(&builtins().int64T);
  Operand start = expression();
  if (start.kind == Operand::Cond || start.kind == Operand::Routine || start.kind == Operand::Prop)
    toReg(start);
  if (!assignable(v.type, start) && !(start.type->isOrdinal() && v.type->isOrdinal()))
    error("Type mismatch");
  if (start.kind == Operand::Const) {
    start.type = v.type;
    loadConst(start, counter);
  } else {
    int r = toReg(start);
    if (r != counter) emit(Op::MOVE, counter, r);
  }
  release(start);
  bool down = check(Tok::KDownto);
  if (!down)
    expect(Tok::KTo);
  else
    next();
  Operand limit = expression();
  if (limit.kind == Operand::Cond || limit.kind == Operand::Routine || limit.kind == Operand::Prop)
    toReg(limit);
  if (!limit.type->isOrdinal()) error("Type mismatch");
  int lim = allocTemp(&builtins().int64T);
  if (limit.kind == Operand::Const) {
    Operand c = limit;
    c.type = &builtins().int64T;
    loadConst(c, lim);
  } else {
    int r = toReg(limit);
    emit(Op::MOVE, lim, r);
  }
  release(limit);
  auto value = [&] { return regOperand(counter, v.type, false); };
  countedLoopBody(counter, lim, down, direct ? nullptr : &v, value);
  freeTemp(lim, &builtins().int64T);
  if (!direct) freeTemp(counter, &builtins().int64T);
  release(v);
}

// From `do` on, the rounds of a counted loop. Each round assigns `var`, when
// given, the value `element` reads (which may instead jump on to the next
// round through the loop's continues); `beforeNext`, when given, runs
// before the counter is compared with the limit for the next round.
void Compiler::countedLoopBody(int counter, int limit, bool down, const Operand* var,
                               const std::function<Operand()>& element,
                               const std::function<void()>& beforeNext) {
  int row = tok_.row;
  expect(Tok::KDo);
  int prep = emit(down ? Op::FORPREPD : Op::FORPREP, counter, limit);
  int body = pc();
  markTarget();
  fs_->loops.push_back({{}, {}, fs_->tries.size()});
  Operand e = var ? element() : Operand{};
  // An empty body still reports its line, so that the loop can be stopped:
  // on the assignment, which the rounds `element` skips do not reach.
  if (check(Tok::Semicolon) || check(Tok::KEnd) || check(Tok::KElse) || check(Tok::KUntil))
    emitLine(row, true);
  if (var) {
    Operand dst = *var;
    dst.temp = false;
    store(dst, e);
  }
  statement();
  FuncState::Loop loop = std::move(fs_->loops.back());
  fs_->loops.pop_back();
  patchHere(loop.continues);
  if (beforeNext) beforeNext();
  patch(emit(down ? Op::FORLOOPD : Op::FORLOOP, counter, limit), body);
  std::vector<int> exits = std::move(loop.breaks);
  exits.push_back(prep);
  patchHere(exits);
}

void Compiler::caseStatement() {
  const BuiltinTypes& bt = builtins();
  expect(Tok::KCase);
  Operand sel = expression();
  if (sel.kind == Operand::Cond || sel.kind == Operand::Routine || sel.kind == Operand::Prop)
    toReg(sel);
  bool isString = sel.type->kind == TypeKind::String || sel.type->kind == TypeKind::Char;
  if (!sel.type->isOrdinal() && !isString) error("Ordinal type required");
  if (sel.type->kind == TypeKind::Char) isString = false;
  // The selector is evaluated once, into a temporary of its own.
  int s = allocTemp(sel.type);
  toTemp(sel, s);
  release(sel);
  const Type* selType = sel.type;
  expect(Tok::KOf);
  std::vector<int> ends;
  while (!check(Tok::KElse) && !check(Tok::KEnd)) {
    std::vector<int> toBody;
    do {
      Operand lo = constExpression();
      if (isString) {
        coerce(lo, &bt.stringT);
        int t = allocTemp(&bt.stringT), b = allocTemp(&bt.booleanT);
        loadConst(lo, t);
        emit(Op::EQS, b, s, t);
        toBody.push_back(emit(Op::JT, b));
        freeTemp(t, &bt.stringT);
        freeTemp(b, &bt.booleanT);
        continue;
      }
      if (!assignable(selType, lo) &&
          !(lo.type->isOrdinal() && selType->isOrdinal() && lo.type->kind == selType->kind))
        error("Type mismatch");
      if (lo.type->kind == TypeKind::String) coerce(lo, &bt.charT);
      if (accept(Tok::DotDot)) {
        Operand hi = constExpression();
        if (hi.type->kind == TypeKind::String) coerce(hi, &bt.charT);
        int tl = allocTemp(&bt.int64T), th = allocTemp(&bt.int64T);
        lo.type = &bt.int64T;
        hi.type = &bt.int64T;
        loadConst(lo, tl);
        loadConst(hi, th);
        int skip = emit(Op::JLT, s, tl);
        toBody.push_back(emit(Op::JLE, s, th));
        patch(skip, pc());
        markTarget();
        freeTemp(tl, &bt.int64T);
        freeTemp(th, &bt.int64T);
      } else if (lo.k.i >= -32768 && lo.k.i <= 32767) {
        toBody.push_back(emit(Op::JEQK, s, 0, uint16_t(int16_t(lo.k.i))));
      } else {
        int t = allocTemp(&bt.int64T);
        lo.type = &bt.int64T;
        loadConst(lo, t);
        toBody.push_back(emit(Op::JEQ, s, t));
        freeTemp(t, &bt.int64T);
      }
    } while (accept(Tok::Comma));
    expect(Tok::Colon);
    int next = emit(Op::JMP);
    patchHere(toBody);
    statement();
    ends.push_back(emit(Op::JMP));
    std::vector<int> n{next};
    patchHere(n);
    if (!accept(Tok::Semicolon)) break;
  }
  if (accept(Tok::KElse)) {
    statementList(Tok::KEnd);
  }
  expect(Tok::KEnd);
  patchHere(ends);
  freeTemp(s, selType);
}

// Leaves loops, try blocks and except handlers on the way to a Break,
// Continue or Exit target; finally blocks run on the way out.
void Compiler::jumpOut(Leave to) {
  size_t depth = 0;
  if (to != Leave::Exit) {
    if (fs_->loops.empty())
      error(to == Leave::Break ? "BREAK outside a loop" : "CONTINUE outside a loop");
    depth = fs_->loops.back().tryDepth;
  }
  for (size_t i = fs_->tries.size(); i > depth; --i) {
    FuncState::Try& t = fs_->tries[i - 1];
    if (t.handling) {
      emit(Op::EXCFREE, t.excReg);
      continue;
    }
    // Whether this try ends in finally or except is not known until its
    // body is read: the detour through the finally block is emitted
    // always and turned into jumps to the next instruction for except.
    emit(Op::POPTRY);
    t.pendingSets.push_back(emit(Op::SETPEND, t.excReg, 0, 0, 1));
    t.entries.push_back(emit(Op::JMP));
  }
  int j = emit(Op::JMP);
  if (to == Leave::Break)
    fs_->loops.back().breaks.push_back(j);
  else if (to == Leave::Continue)
    fs_->loops.back().continues.push_back(j);
  else
    fs_->exitJumps.push_back(j);
}

void Compiler::tryStatement() {
  const BuiltinTypes& bt = builtins();
  expect(Tok::KTry);
  // The exception slot, and for finally blocks the pending-jump slot after it.
  Type* pair = newType(TypeKind::Record, "");
  pair->slots = 2;
  int exc = allocLocal(pair);
  int tryAt = emit(Op::TRY, exc);
  fs_->tries.push_back({false, exc, {}, false, {}});
  size_t myTry = fs_->tries.size() - 1;
  statementList(Tok::KExcept, Tok::KFinally);
  if (accept(Tok::KFinally)) {
    fs_->fn().code.at(size_t(tryAt)).op = Op::TRYF;
    fs_->tries[myTry].isFinally = true;
    emit(Op::POPTRY);
    emit(Op::LOADNIL, exc);
    emit(Op::LOADI, exc + 1, 0, 0, -1);
    std::vector<int> entries = std::move(fs_->tries[myTry].entries);
    fs_->tries.pop_back();
    patchHere(entries);
    patch(tryAt, pc());
    statementList(Tok::KEnd);
    expect(Tok::KEnd);
    fs_->stmtPos = SourcePos{prev_.module, prev_.row, prev_.col};
    emit(Op::ENDFIN, exc);
    return;
  }
  expect(Tok::KExcept);
  for (int at : fs_->tries[myTry].pendingSets)
    fs_->fn().code[size_t(at)] = Instr{Op::JMP, 0, 0, 0, 0};
  for (int at : fs_->tries[myTry].entries) fs_->fn().code[size_t(at)].d = 0;
  emit(Op::POPTRY);
  fs_->tries.pop_back();
  std::vector<int> ends{emit(Op::JMP)};
  patch(tryAt, pc());
  markTarget();
  fs_->tries.push_back({false, exc, {}, true, {}});
  if (isWord("on")) {
    while (isWord("on")) {
      fs_->stmtPos = SourcePos{tok_.module, tok_.row, tok_.col};
      next();
      std::string varName;
      Token at = tok_;
      std::string first = expectIdent();
      std::string className = first;
      if (accept(Tok::Colon)) {
        varName = first;
        at = tok_;
        className = expectIdent();
      }
      Symbol* cs = lookup(identifierKey(className));
      if (cs && cs->kind == SymKind::Unit) cs = unitMember(cs);
      if (!cs || cs->kind != SymKind::Type || cs->type->kind != TypeKind::Class)
        errorAt(at, "Unknown identifier '" + className + "'");
      expect(Tok::KDo);
      int b = allocTemp(&bt.booleanT);
      emit(Op::ISCLASS, b, exc, 0, typeIndex(cs->type));
      int skip = emit(Op::JF, b);
      freeTemp(b, &bt.booleanT);
      pushScope();
      if (!varName.empty()) {
        Symbol* v = declare(SymKind::Var, varName, at);
        v->type = cs->type;
        v->slot = exc;
        v->used = true;
        v->readOnly = true;
        if (fs_->level == 0) v->storage = Symbol::Storage::Global;
      }
      statement();
      popScope();
      emit(Op::EXCFREE, exc);
      ends.push_back(emit(Op::JMP));
      std::vector<int> n{skip};
      patchHere(n);
      accept(Tok::Semicolon);
    }
    if (accept(Tok::KElse)) {
      statementList(Tok::KEnd);
      emit(Op::EXCFREE, exc);
    } else {
      emit(Op::RERAISE, exc);
    }
  } else {
    statementList(Tok::KEnd);
    emit(Op::EXCFREE, exc);
  }
  fs_->tries.pop_back();
  expect(Tok::KEnd);
  patchHere(ends);
}

void Compiler::raiseStatement() {
  expect(Tok::KRaise);
  if (check(Tok::Semicolon) || check(Tok::KEnd) || check(Tok::KElse) || check(Tok::KExcept) ||
      check(Tok::KFinally) || check(Tok::KUntil)) {
    for (size_t i = fs_->tries.size(); i > 0; --i)
      if (fs_->tries[i - 1].handling) {
        emit(Op::RERAISE, fs_->tries[i - 1].excReg);
        return;
      }
    error("RAISE without an exception outside an exception handler");
  }
  Operand e = expression();
  if (e.kind == Operand::Routine || e.kind == Operand::Prop) toReg(e);
  if (e.type->kind != TypeKind::Class) error("Class type required");
  int r = toReg(e);
  emit(Op::RAISE, r);
  release(e);
}

void Compiler::withStatement() {
  expect(Tok::KWith);
  size_t count = 0;
  std::vector<int> temps;
  do {
    Operand b = designator(identifierOperand());
    if (b.kind == Operand::Prop || b.kind == Operand::Routine) toReg(b);
    if (b.type->kind == TypeKind::Class) {
      // The instance is evaluated once and kept for the whole statement.
      const Type* ct = b.type;
      int r = toReg(b);
      int t = allocTemp(&builtins().pointerT);
      emit(Op::MOVE, t, r);
      release(b);
      b = Operand{};
      b.kind = Operand::Reg;
      b.reg = t;
      b.type = ct;
      temps.push_back(t);
    } else if (b.type->kind != TypeKind::Record) {
      error("Record, object or class type required");
    }
    withs_.push_back({int(scopes_.size()), b});
    ++count;
  } while (accept(Tok::Comma));
  expect(Tok::KDo);
  statement();
  for (size_t k = 0; k < count; ++k) {
    release(withs_.back().base);
    withs_.pop_back();
  }
  for (int t : temps) freeTemp(t, &builtins().pointerT);
}

}  // namespace vx::pascal
