// Operands: what an expression's value is while it is compiled (a
// constant, a register, a global, an address, a condition, or a property or
// element not yet read or written), the factories that make them, and the
// code that turns one kind into another: loading into registers, storing,
// taking addresses, and conditions with their short-circuit jumps.
#include <cstring>

#include "pascal/compiler.h"
#include "pascal/compiler_state.h"

namespace vx::pascal {

// --- factories ----------------------------------------------------------------

Operand elementAt(int reg, const Type* t, bool assignable) {
  Operand o;
  o.kind = Operand::Ptr;
  o.reg = reg;
  o.temp = true;
  o.type = t;
  o.assignable = assignable;
  return o;
}

Operand regOperand(int reg, const Type* t, bool temp) {
  Operand o;
  o.kind = Operand::Reg;
  o.reg = reg;
  o.type = t;
  o.temp = temp;
  return o;
}

Operand constOperand(const Type* t) {
  Operand o;
  o.kind = Operand::Const;
  o.type = t;
  return o;
}

// An untyped integer constant: Integer when it fits, else Int64.
Operand intOperand(int64_t v) {
  Operand o =
      constOperand((v >= INT32_MIN && v <= INT32_MAX) ? &builtins().integerT : &builtins().int64T);
  o.k.i = v;
  return o;
}

// The no-value of a procedure call.
Operand voidOperand() {
  Operand o;
  o.type = &builtins().voidT;
  return o;
}

// A string literal: a Char, a WideChar, a String or a WideString.
Operand textOperand(const Token& t) {
  const BuiltinTypes& bt = builtins();
  Operand o = constOperand(&bt.stringT);
  if (t.wide) {
    o.type = t.text.size() == 2 ? &bt.wideCharT : &bt.wideStringT;
    o.k.s = t.text;
    if (t.text.size() == 2) o.k.i = uint8_t(t.text[0]) | uint8_t(t.text[1]) << 8;
  } else if (t.text.size() == 1) {
    o.type = &bt.charT;
    o.k.i = uint8_t(t.text[0]);
  } else {
    o.k.s = t.text;
  }
  return o;
}

// [a, b, c] for an open array parameter, elements to come.
Operand Compiler::arrayConstructorOperand() {
  Operand o;
  o.kind = Operand::ArrayCtor;
  o.type = &builtins().voidT;
  o.parts = newParts();
  return o;
}

// A list of operands that lives as long as the compiler.
std::vector<Operand>* Compiler::newParts() {
  partStore_.push_back(std::make_unique<std::vector<Operand>>());
  return partStore_.back().get();
}

// --- operand kinds ----------------------------------------------------------

void Compiler::release(Operand& v) {
  if (v.kind == Operand::Reg && v.temp) freeTemp(v.reg, v.type);
  if (v.kind == Operand::Ptr && v.temp)
    freeTemp(v.reg, v.boxType ? v.boxType : &builtins().pointerT);
  if (v.kind == Operand::Prop && v.parts) {
    for (Operand& a : *v.parts) release(a);
    if (v.propObj >= 0 && v.temp) freeTemp(v.propObj, &builtins().pointerT);
  }
  if ((v.kind == Operand::ArrElem || v.kind == Operand::VarElem) && v.parts) {
    for (Operand& a : *v.parts) release(a);
    v.parts->clear();
  }
  if (v.kind == Operand::StrChar && v.parts) {
    for (Operand& a : *v.parts) release(a);
    v.parts->clear();
    if (v.temp) freeTemp(v.reg, v.type);
  }
  v.temp = false;
}

void Compiler::loadConst(const Operand& v, int reg) {
  const Type* t = v.type;
  if (t->kind == TypeKind::Float && !t->isCurrency()) {
    Slot s{};
    if (t->fkind == FloatKind::Extended)
      s.x = v.k.f;
    else
      s.d = double(v.k.f);
    emit(Op::LOADK, reg, 0, 0, constIndex(s));
  } else if (t->kind == TypeKind::String || t->kind == TypeKind::WString) {
    if (v.k.s.empty())
      emit(Op::CLEAR, reg);
    else
      emit(Op::LOADS, reg, 0, 0, stringIndex(v.k.s));
  } else if (t->kind == TypeKind::Set) {
    Slot halves[2];
    std::memcpy(static_cast<void*>(halves), v.k.s.data(), 32);
    emit(Op::LOADK, reg, 0, 0, constIndex(halves[0]));
    emit(Op::LOADK, reg + 1, 0, 0, constIndex(halves[1]));
  } else if (t->kind == TypeKind::Nil) {
    emit(Op::LOADNIL, reg);
  } else if (t->isManaged()) {
    // nil, the one constant of a managed reference: whatever the register
    // (a variable, or a pooled managed temporary) held must be released.
    emit(Op::CLEAR, reg);
  } else if (v.k.i >= INT32_MIN && v.k.i <= INT32_MAX) {
    emit(Op::LOADI, reg, 0, 0, int32_t(v.k.i));
  } else {
    Slot s{};
    s.i = v.k.i;
    emit(Op::LOADK, reg, 0, 0, constIndex(s));
  }
}

int Compiler::toReg(Operand& v) {
  switch (v.kind) {
    case Operand::Reg: return v.reg;
    case Operand::Const: {
      const Type* t = v.literalFloat ? &builtins().extendedT : v.type;
      v.type = t;
      int r = allocTemp(t);
      loadConst(v, r);
      v.kind = Operand::Reg;
      v.reg = r;
      v.temp = true;
      return r;
    }
    case Operand::Global: return loadGlobal(v);
    case Operand::Ptr: return loadPointed(v);
    case Operand::Cond: return condToReg(v);
    case Operand::Prop: v = readProperty(v); return v.reg;
    case Operand::StrChar:
      for (Operand& a : *v.parts) release(a);
      v.parts->clear();
      v = regOperand(v.reg, v.type, true);
      return v.reg;
    case Operand::ArrElem: return loadArrayElement(v);
    case Operand::VarElem: v = variantElementCall(v, "__vararrayget", nullptr); return v.reg;
    case Operand::Routine: {
      Symbol* s = v.sym;
      v = callRoutine(s, nullptr);
      if (v.kind != Operand::Reg) error("Type mismatch");
      return v.reg;
    }
    case Operand::TypeName: return classReference(v);
    case Operand::None:
    case Operand::ArrayCtor: error("Type mismatch"); break;
  }
  return 0;
}

// A global into a temporary; a value of several slots is copied whole.
int Compiler::loadGlobal(Operand& v) {
  const Type* pt = &builtins().pointerT;
  int r = allocTemp(v.type);
  if (v.type->slots == 1) {
    emit(v.type->isManaged() ? Op::GETGREF : Op::GETG, r, 0, 0, v.offset);
  } else {
    int a = allocTemp(pt), b = allocTemp(pt);
    emit(Op::LADDR, a, r);
    emit(Op::GADDR, b, 0, 0, v.offset);
    emit(Op::COPYP, a, b, 0, typeIndex(v.type));
    freeTemp(a, pt);
    freeTemp(b, pt);
  }
  v = regOperand(r, v.type, true);
  return r;
}

// The value a pointer operand addresses into a temporary.
int Compiler::loadPointed(Operand& v) {
  const Type* pt = &builtins().pointerT;
  int r = allocTemp(v.type);
  if (v.type->slots == 1) {
    emit(v.type->isManaged() ? Op::LOADPREF : Op::LOADP, r, v.reg, 0, v.offset);
  } else {
    int a = allocTemp(pt);
    int b = v.reg;
    if (v.offset) {
      b = allocTemp(pt);
      emit(Op::OFFSET, b, v.reg, 0, v.offset);
    }
    emit(Op::LADDR, a, r);
    emit(Op::COPYP, a, b, 0, typeIndex(v.type));
    freeTemp(a, pt);
    if (b != v.reg) freeTemp(b, pt);
  }
  const Type* t = v.type;
  release(v);
  v = regOperand(r, t, true);
  return r;
}

// A condition's jumps land on loads of True and False.
int Compiler::condToReg(Operand& v) {
  int r = allocTemp(&builtins().booleanT);
  patchHere(v.trueJumps);
  emit(Op::LOADI, r, 0, 0, 1);
  int j = emit(Op::JMP);
  patchHere(v.falseJumps);
  emit(Op::LOADI, r, 0, 0, 0);
  patch(j, pc());
  markTarget();
  v = regOperand(r, &builtins().booleanT, true);
  return r;
}

int Compiler::loadArrayElement(Operand& v) {
  std::vector<Operand>& ai = *v.parts;
  for (Operand& a : ai) release(a);
  int r = allocTemp(v.type);
  if (ai[0].kind == Operand::Global)
    emit(Op::GETGIDX, r, 0, ai[1].reg, ai[0].offset);
  else
    emit(Op::GETIDX, r, ai[0].reg, ai[1].reg);
  ai.clear();
  v = regOperand(r, v.type, true);
  return r;
}

// A class named as a value is a reference to that class.
int Compiler::classReference(Operand& v) {
  if (v.type->kind != TypeKind::Class) error("Variable expected");
  Slot cls{};
  cls.p = v.type->cls;
  int r = allocTemp(v.type->cls->refType);
  emit(Op::LOADK, r, 0, 0, constIndex(cls));
  v = regOperand(r, v.type->cls->refType, true);
  return r;
}

// The value into a given register (argument blocks).
void Compiler::toTemp(Operand& v, int target) {
  const Type* t = v.type;
  if (v.kind == Operand::Const && (t->slots == 1 || t->kind == TypeKind::Set)) {
    if (v.literalFloat) v.type = &builtins().extendedT;
    loadConst(v, target);
    return;
  }
  int r = toReg(v);
  t = v.type;
  if (t->slots > 1)
    emit(Op::COPY, target, r, 0, typeIndex(t));
  else if (r != target && !(v.temp && !t->isManaged() && foldInto(r, target)))
    emit(t->isManaged() ? Op::MOVEREF : Op::MOVE, target, r);
}

// Makes the last instruction write `target` instead of the temporary `r`
// it just computed, when nothing else can observe the difference.
bool Compiler::foldInto(int r, int target) {
  Function& fn = fs_->fn();
  if (fn.code.empty() || fs_->lastTargetPc == pc()) return false;
  Instr& last = fn.code.back();
  if (last.a != r || !writesOnlyA(last.op)) return false;
  last.a = uint16_t(target);
  fs_->elements.forget();
  return true;
}

// The address of an assignable operand, in a register.
int Compiler::addressOf(Operand& v, bool& isTemp) {
  isTemp = true;
  int a = allocTemp(&builtins().pointerT);
  switch (v.kind) {
    case Operand::Reg: emit(Op::LADDR, a, v.reg); return a;
    case Operand::Global: emit(Op::GADDR, a, 0, 0, v.offset); return a;
    case Operand::ArrElem:
      toReg((*v.parts)[0]);
      emit(Op::IDXADDR, a, (*v.parts)[0].reg, (*v.parts)[1].reg, pin());
      return a;
    case Operand::Ptr:
      if (v.offset == 0) {
        freeTemp(a, &builtins().pointerT);
        isTemp = false;
        return v.reg;
      }
      emit(Op::OFFSET, a, v.reg, 0, v.offset);
      return a;
    default: freeTemp(a, &builtins().pointerT); error("Variable expected");
  }
  return 0;
}

void Compiler::storeToReg(int reg, const Type* t, Operand& src) {
  coerce(src, t);
  if (src.kind == Operand::Const && (t->slots == 1 || t->kind == TypeKind::Set)) {
    loadConst(src, reg);
    return;
  }
  int r = toReg(src);
  if (r == reg) return;
  Function& fn = fs_->fn();
  if (t->slots == 1 && !t->isManaged()) {
    // Fold "t := a + b; x := t" into "x := a + b".
    if (src.temp && foldInto(r, reg)) return;
    emit(Op::MOVE, reg, r);
  } else if (t->slots == 1) {
    // "s := s + x" appends in place.
    Instr& last = fn.code.back();
    if (src.temp && last.op == Op::CONCAT && last.a == r && last.b == reg &&
        fs_->lastTargetPc != pc()) {
      last.op = Op::APPEND;
      last.a = uint16_t(reg);
      last.b = last.c;
      last.c = 0;
      return;
    }
    emit(Op::MOVEREF, reg, r);
  } else {
    emit(Op::COPY, reg, r, 0, typeIndex(t));
  }
}

void Compiler::store(Operand& dst, Operand& src) {
  const Type* t = dst.type;
  if (!dst.assignable) error("Left side cannot be assigned to");
  if (heldInBlock(t)) {
    storeLarge(dst, src);
    return;
  }
  switch (dst.kind) {
    case Operand::Reg: storeToReg(dst.reg, t, src); break;
    case Operand::Global:
      coerce(src, t);
      storeGlobal(dst, toReg(src));
      break;
    case Operand::Ptr:
      coerce(src, t);
      storePointed(dst, toReg(src));
      break;
    case Operand::Prop: writeProperty(dst, src); break;
    case Operand::VarElem: variantElementCall(dst, "__vararrayput", &src); break;
    case Operand::ArrElem:
      coerce(src, t);
      storeArrayElement(dst, toReg(src));
      break;
    case Operand::StrChar:
      coerce(src, t);
      storeStringChar(dst, toReg(src));
      break;
    default: error("Left side cannot be assigned to");
  }
  release(src);
  release(dst);
}

// A value held in a block never goes through a register: it is copied from
// address to address.
void Compiler::storeLarge(Operand& dst, Operand& src) {
  const Type* t = dst.type;
  if (src.kind == Operand::Routine) toReg(src);
  coerce(src, t);
  bool dstTemp, srcTemp;
  int a = addressOf(dst, dstTemp);
  int b = addressOf(src, srcTemp);
  emit(Op::COPYP, a, b, 0, typeIndex(t));
  if (dstTemp) freeTemp(a, &builtins().pointerT);
  if (srcTemp) freeTemp(b, &builtins().pointerT);
  release(src);
}

void Compiler::storeGlobal(Operand& dst, int r) {
  const Type* t = dst.type;
  const Type* pt = &builtins().pointerT;
  if (t->slots == 1) {
    emit(t->isManaged() ? Op::SETGREF : Op::SETG, r, 0, 0, dst.offset);
    return;
  }
  int a = allocTemp(pt), b = allocTemp(pt);
  emit(Op::GADDR, a, 0, 0, dst.offset);
  emit(Op::LADDR, b, r);
  emit(Op::COPYP, a, b, 0, typeIndex(t));
  freeTemp(a, pt);
  freeTemp(b, pt);
}

void Compiler::storePointed(Operand& dst, int r) {
  const Type* t = dst.type;
  const Type* pt = &builtins().pointerT;
  if (t->slots == 1) {
    emit(t->isManaged() ? Op::STOREPREF : Op::STOREP, dst.reg, r, 0, dst.offset);
    return;
  }
  bool tmp;
  int a = addressOf(dst, tmp);
  int b = allocTemp(pt);
  emit(Op::LADDR, b, r);
  emit(Op::COPYP, a, b, 0, typeIndex(t));
  if (tmp) freeTemp(a, pt);
  freeTemp(b, pt);
}

void Compiler::storeArrayElement(Operand& dst, int v) {
  std::vector<Operand>& ai = *dst.parts;
  if (ai[0].kind == Operand::Global)
    emit(Op::SETGIDX, 0, ai[1].reg, v, ai[0].offset);
  else
    emit(Op::SETIDX, ai[0].reg, ai[1].reg, v);
  for (Operand& x : ai) release(x);
  ai.clear();
}

// s[i] := c writes into the string itself; the string as loaded to read
// s[i] (parts[2]) is let go first, so it no longer shares what is written.
void Compiler::storeStringChar(Operand& dst, int v) {
  std::vector<Operand>& parts = *dst.parts;
  Operand& base = parts[0];
  if (parts.size() > 2) emit(Op::CLEAR, parts[2].reg);
  bool tmp;
  int a = addressOf(base, tmp);
  emit(base.type->kind == TypeKind::WString ? Op::SETWCHAR : Op::SETCHAR, a, parts[1].reg, v);
  if (tmp) freeTemp(a, &builtins().pointerT);
  for (Operand& x : parts) release(x);
  parts.clear();
  freeTemp(dst.reg, dst.type);
  dst.temp = false;
}

// Result (or the routine's name) as an assignment target.
// Result (or the routine's name) as an assignment target.
Operand Compiler::resultOperand() {
  const Symbol* r = fs_->result;
  Operand d;
  d.kind = r->onHeap ? Operand::Ptr : Operand::Reg;
  d.reg = r->slot;
  d.type = r->type;
  d.assignable = true;
  return d;
}

// --- conditions -------------------------------------------------------------

void Compiler::toCond(Operand& v) {
  if (v.kind == Operand::Cond) return;
  if (v.kind == Operand::Routine) toReg(v);
  if (v.type->kind == TypeKind::Variant) coerce(v, &builtins().booleanT);
  if (v.type->kind != TypeKind::Bool) error("Type mismatch");
  Operand c;
  c.kind = Operand::Cond;
  c.type = &builtins().booleanT;
  if (v.kind == Operand::Const) {
    if (!v.k.i) c.falseJumps.push_back(emit(Op::JMP));
  } else {
    int r = toReg(v);
    c.falseJumps.push_back(emit(Op::JF, r));
    release(v);
  }
  v = std::move(c);
}

Operand Compiler::logical(Tok op, Operand l, Operand r) {
  Operand c;
  c.kind = Operand::Cond;
  c.type = &builtins().booleanT;
  if (op == Tok::KAnd) {
    // l's code is already emitted and ends with fall-through = true.
    c.falseJumps = std::move(l.falseJumps);
    toCond(r);
    for (int j : r.falseJumps) c.falseJumps.push_back(j);
    c.trueJumps = std::move(r.trueJumps);
  } else {
    c.trueJumps = std::move(l.trueJumps);
    toCond(r);
    c.falseJumps = std::move(r.falseJumps);
    for (int j : r.trueJumps) c.trueJumps.push_back(j);
  }
  return c;
}

// `and` / `or` on Booleans: the right operand (read by `operand`) runs only
// when the left one leaves the result open. A constant left operand needs no
// test: it either yields the right operand alone or decides the result, and
// then the right operand's code is jumped over (or, when it is a constant
// too, not emitted at all).
Operand Compiler::shortCircuit(Tok op, Operand l, Operand (Compiler::*operand)()) {
  bool isAnd = op == Tok::KAnd;
  if (l.kind == Operand::Const) {
    if ((l.k.i != 0) == isAnd) {
      Operand r = (this->*operand)();
      if (r.kind != Operand::Const || r.type->kind != TypeKind::Bool) toCond(r);
      return r;
    }
    int skip = emit(Op::JMP);
    Operand r = (this->*operand)();
    if (r.kind == Operand::Const && r.type->kind == TypeKind::Bool && pc() == skip + 1) {
      fs_->fn().code.pop_back();
      fs_->fn().pos.pop_back();
      return l;
    }
    toCond(r);
    std::vector<int> ends = std::move(r.trueJumps);
    ends.insert(ends.end(), r.falseJumps.begin(), r.falseJumps.end());
    ends.push_back(skip);
    patchHere(ends);
    return l;
  }
  toCond(l);
  if (isAnd) {
    patchHere(l.trueJumps);
  } else {
    l.trueJumps.push_back(emit(Op::JMP));
    patchHere(l.falseJumps);
  }
  Operand r = (this->*operand)();
  return logical(op, std::move(l), std::move(r));
}

}  // namespace vx::pascal
