// Expressions: operands, operators with Delphi precedence, calls, and the
// conversions between operand kinds (constant, register, global, address,
// condition).
#include <cmath>
#include <cstring>

#include "pascal/compiler.h"
#include "pascal/compiler_state.h"
#include "pascal/currency.h"

namespace vx::pascal {

namespace {

std::string lowerStr(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = char(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

// Free and Destroy, which every object has without a declaration.
bool freesObject(const std::string& key) { return key == "free" || key == "destroy"; }

bool isExtended(const Type* t) { return t->kind == TypeKind::Float && t->fkind == FloatKind::Extended; }

// An element reached through the address in temporary register `reg`.
Operand elementAt(int reg, const Type* t, bool assignable) {
  Operand o;
  o.kind = Operand::Ptr;
  o.reg = reg;
  o.temp = true;
  o.type = t;
  o.assignable = assignable;
  return o;
}

}  // namespace

Operand regOperand(int reg, const Type* t, bool temp) {
  Operand o;
  o.kind = Operand::Reg;
  o.reg = reg;
  o.type = t;
  o.temp = temp;
  return o;
}

// --- operand kinds ----------------------------------------------------------

void Compiler::release(Operand& v) {
  if (v.kind == Operand::Reg && v.temp) freeTemp(v.reg, v.type);
  if (v.kind == Operand::Ptr && v.temp) freeTemp(v.reg, v.boxType ? v.boxType : &builtins().pointerT);
  if (v.kind == Operand::Prop && v.propArgs) {
    for (Operand& a : *v.propArgs) release(a);
    if (v.propObj >= 0 && v.temp) freeTemp(v.propObj, &builtins().pointerT);
  }
  if ((v.kind == Operand::ArrElem || v.kind == Operand::VarElem) && v.propArgs) {
    for (Operand& a : *v.propArgs) release(a);
    v.propArgs->clear();
  }
  if (v.kind == Operand::StrChar && v.propArgs) {
    for (Operand& a : *v.propArgs) release(a);
    v.propArgs->clear();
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
  } else if (v.k.i >= INT32_MIN && v.k.i <= INT32_MAX) {
    emit(Op::LOADI, reg, 0, 0, int32_t(v.k.i));
  } else {
    Slot s{};
    s.i = v.k.i;
    emit(Op::LOADK, reg, 0, 0, constIndex(s));
  }
}

// Materializes a condition into a Boolean register.

int Compiler::toReg(Operand& v) {
  switch (v.kind) {
    case Operand::Reg:
      return v.reg;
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
    case Operand::Global: {
      int r = allocTemp(v.type);
      if (v.type->slots == 1) {
        emit(v.type->isManaged() ? Op::GETGREF : Op::GETG, r, 0, 0, v.offset);
      } else {
        int a = allocTemp(&builtins().pointerT), b = allocTemp(&builtins().pointerT);
        emit(Op::LADDR, a, r);
        emit(Op::GADDR, b, 0, 0, v.offset);
        emit(Op::COPYP, a, b, 0, typeIndex(v.type));
        freeTemp(a, &builtins().pointerT);
        freeTemp(b, &builtins().pointerT);
      }
      v = regOperand(r, v.type, true);
      return r;
    }
    case Operand::Ptr: {
      int r = allocTemp(v.type);
      if (v.type->slots == 1) {
        emit(v.type->isManaged() ? Op::LOADPREF : Op::LOADP, r, v.reg, 0, v.offset);
      } else {
        int a = allocTemp(&builtins().pointerT);
        int b = v.reg;
        if (v.offset) {
          b = allocTemp(&builtins().pointerT);
          emit(Op::OFFSET, b, v.reg, 0, v.offset);
        }
        emit(Op::LADDR, a, r);
        emit(Op::COPYP, a, b, 0, typeIndex(v.type));
        freeTemp(a, &builtins().pointerT);
        if (b != v.reg) freeTemp(b, &builtins().pointerT);
      }
      const Type* t = v.type;
      release(v);
      v = regOperand(r, t, true);
      return r;
    }
    case Operand::Cond: {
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
    case Operand::Prop: {
      v = readProperty(v);
      return v.reg;
    }
    case Operand::StrChar: {
      for (Operand& a : *v.propArgs) release(a);
      v.propArgs->clear();
      v = regOperand(v.reg, v.type, true);
      return v.reg;
    }
    case Operand::ArrElem: {
      std::vector<Operand>& ai = *v.propArgs;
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
    case Operand::VarElem: {
      v = variantElementCall(v, "__vararrayget", nullptr);
      return v.reg;
    }
    case Operand::Routine: {
      Symbol* s = v.sym;
      v = callRoutine(s, nullptr, true);
      if (v.kind != Operand::Reg) error("Type mismatch");
      return v.reg;
    }
    case Operand::TypeName: {
      // A class named as a value is a reference to that class.
      if (v.type->kind != TypeKind::Class) error("Variable expected");
      Slot cls{};
      cls.p = v.type->cls;
      int r = allocTemp(v.type->cls->refType);
      emit(Op::LOADK, r, 0, 0, constIndex(cls));
      v = regOperand(r, v.type->cls->refType, true);
      return r;
    }
    case Operand::None:
      error("Type mismatch");
      break;
  }
  return 0;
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
  return true;
}

// The address of an assignable operand, in a register.
int Compiler::addressOf(Operand& v, bool& isTemp) {
  isTemp = true;
  int a = allocTemp(&builtins().pointerT);
  switch (v.kind) {
    case Operand::Reg:
      emit(Op::LADDR, a, v.reg);
      return a;
    case Operand::Global:
      emit(Op::GADDR, a, 0, 0, v.offset);
      return a;
    case Operand::ArrElem:
      toReg((*v.propArgs)[0]);
      emit(Op::IDXADDR, a, (*v.propArgs)[0].reg, (*v.propArgs)[1].reg);
      return a;
    case Operand::Ptr:
      if (v.offset == 0) {
        freeTemp(a, &builtins().pointerT);
        isTemp = false;
        return v.reg;
      }
      emit(Op::OFFSET, a, v.reg, 0, v.offset);
      return a;
    default:
      freeTemp(a, &builtins().pointerT);
      error("Variable expected");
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
    if (src.temp && last.op == Op::CONCAT && last.a == r && last.b == reg && fs_->lastTargetPc != pc()) {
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
    // Never through a register: copied from address to address.
    if (src.kind == Operand::Routine) toReg(src);
    coerce(src, t);
    bool dstTemp, srcTemp;
    int a = addressOf(dst, dstTemp);
    int b = addressOf(src, srcTemp);
    emit(Op::COPYP, a, b, 0, typeIndex(t));
    if (dstTemp) freeTemp(a, &builtins().pointerT);
    if (srcTemp) freeTemp(b, &builtins().pointerT);
    release(src);
    return;
  }
  switch (dst.kind) {
    case Operand::Reg:
      storeToReg(dst.reg, t, src);
      break;
    case Operand::Global: {
      coerce(src, t);
      int r = toReg(src);
      if (t->slots == 1) {
        emit(t->isManaged() ? Op::SETGREF : Op::SETG, r, 0, 0, dst.offset);
      } else {
        int a = allocTemp(&builtins().pointerT), b = allocTemp(&builtins().pointerT);
        emit(Op::GADDR, a, 0, 0, dst.offset);
        emit(Op::LADDR, b, r);
        emit(Op::COPYP, a, b, 0, typeIndex(t));
        freeTemp(a, &builtins().pointerT);
        freeTemp(b, &builtins().pointerT);
      }
      break;
    }
    case Operand::Ptr: {
      coerce(src, t);
      int r = toReg(src);
      if (t->slots == 1) {
        emit(t->isManaged() ? Op::STOREPREF : Op::STOREP, dst.reg, r, 0, dst.offset);
      } else {
        bool tmp;
        int a = addressOf(dst, tmp);
        int b = allocTemp(&builtins().pointerT);
        emit(Op::LADDR, b, r);
        emit(Op::COPYP, a, b, 0, typeIndex(t));
        if (tmp) freeTemp(a, &builtins().pointerT);
        freeTemp(b, &builtins().pointerT);
      }
      break;
    }
    case Operand::Prop:
      writeProperty(dst, src);
      break;
    case Operand::VarElem:
      variantElementCall(dst, "__vararrayput", &src);
      break;
    case Operand::ArrElem: {
      coerce(src, t);
      int v = toReg(src);
      std::vector<Operand>& ai = *dst.propArgs;
      if (ai[0].kind == Operand::Global)
        emit(Op::SETGIDX, 0, ai[1].reg, v, ai[0].offset);
      else
        emit(Op::SETIDX, ai[0].reg, ai[1].reg, v);
      for (Operand& x : ai) release(x);
      ai.clear();
      break;
    }
    case Operand::StrChar: {
      coerce(src, t);
      int v = toReg(src);
      Operand& base = (*dst.propArgs)[0];
      if (dst.propArgs->size() > 2) emit(Op::CLEAR, (*dst.propArgs)[2].reg);
      bool tmp;
      int a = addressOf(base, tmp);
      emit(base.type->kind == TypeKind::WString ? Op::SETWCHAR : Op::SETCHAR, a, (*dst.propArgs)[1].reg, v);
      if (tmp) freeTemp(a, &builtins().pointerT);
      for (Operand& x : *dst.propArgs) release(x);
      dst.propArgs->clear();
      freeTemp(dst.reg, t);
      dst.temp = false;
      break;
    }
    default:
      error("Left side cannot be assigned to");
  }
  release(src);
  release(dst);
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

Operand Compiler::unaryNot(Operand v) {
  if (v.kind == Operand::Const) {
    if (v.type->kind == TypeKind::Bool) v.k.i = !v.k.i;
    else if (v.type->isInt()) v.k.i = ~v.k.i;
    else error("Type mismatch");
    return v;
  }
  if (v.type->isInt()) {
    int r = toReg(v);
    release(v);
    int t = allocTemp(v.type);
    emit(Op::NOT, t, r);
    if (v.type->size < 8) emit(Op::WRAP, t, t, 0, typeIndex(v.type));
    return regOperand(t, v.type, true);
  }
  toCond(v);
  Operand c;
  c.kind = Operand::Cond;
  c.type = &builtins().booleanT;
  c.falseJumps = std::move(v.trueJumps);
  c.falseJumps.push_back(emit(Op::JMP));
  patchHere(v.falseJumps);
  return c;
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

// --- operators --------------------------------------------------------------

Operand Compiler::foldConst(Tok op, const Operand& l, const Operand& r, bool& ok) {
  ok = true;
  Operand o;
  o.kind = Operand::Const;
  const Type* lt = l.type;
  const Type* rt = r.type;
  bool strs = (lt->kind == TypeKind::String || lt->kind == TypeKind::Char) &&
              (rt->kind == TypeKind::String || rt->kind == TypeKind::Char);
  auto str = [](const Operand& v) { return v.type->kind == TypeKind::Char ? std::string(1, char(v.k.i)) : v.k.s; };
  if (strs) {
    std::string a = str(l), b = str(r);
    o.type = &builtins().booleanT;
    switch (op) {
      case Tok::Plus: o.type = &builtins().stringT; o.k.s = a + b; return o;
      case Tok::Eq: o.k.i = a == b; return o;
      case Tok::Ne: o.k.i = a != b; return o;
      case Tok::Lt: o.k.i = a < b; return o;
      case Tok::Le: o.k.i = a <= b; return o;
      case Tok::Gt: o.k.i = a > b; return o;
      case Tok::Ge: o.k.i = a >= b; return o;
      default: ok = false; return o;
    }
  }
  if (lt->isFloat() || rt->isFloat() || (op == Tok::Slash && lt->isInt() && rt->isInt())) {
    if (!(lt->isFloat() || lt->isInt()) || !(rt->isFloat() || rt->isInt())) { ok = false; return o; }
    long double a = lt->isFloat() ? l.k.f : (long double)l.k.i;
    long double b = rt->isFloat() ? r.k.f : (long double)r.k.i;
    o.type = &builtins().extendedT;
    o.literalFloat = true;
    switch (op) {
      case Tok::Plus: o.k.f = a + b; return o;
      case Tok::Minus: o.k.f = a - b; return o;
      case Tok::Star: o.k.f = a * b; return o;
      case Tok::Slash: if (b == 0) { ok = false; return o; } o.k.f = a / b; return o;
      default: break;
    }
    o.type = &builtins().booleanT;
    o.literalFloat = false;
    switch (op) {
      case Tok::Eq: o.k.i = a == b; return o;
      case Tok::Ne: o.k.i = a != b; return o;
      case Tok::Lt: o.k.i = a < b; return o;
      case Tok::Le: o.k.i = a <= b; return o;
      case Tok::Gt: o.k.i = a > b; return o;
      case Tok::Ge: o.k.i = a >= b; return o;
      default: ok = false; return o;
    }
  }
  if (!lt->isOrdinal() || !rt->isOrdinal()) { ok = false; return o; }
  bool isCompare = op == Tok::Eq || op == Tok::Ne || op == Tok::Lt || op == Tok::Le || op == Tok::Gt || op == Tok::Ge;
  bool bothInt = lt->isInt() && rt->isInt();
  bool bothBool = lt->kind == TypeKind::Bool && rt->kind == TypeKind::Bool;
  bool logicalOp = op == Tok::KAnd || op == Tok::KOr || op == Tok::KXor;
  if (isCompare ? lt->kind != rt->kind : !(bothInt || (bothBool && logicalOp))) { ok = false; return o; }
  uint64_t a = uint64_t(l.k.i), b = uint64_t(r.k.i);
  int64_t sa = l.k.i, sb = r.k.i;
  bool boolean = lt->kind == TypeKind::Bool && rt->kind == TypeKind::Bool;
  o.type = boolean ? &builtins().booleanT : (lt->isInt() && rt->isInt() ? commonIntType(lt, rt) : lt);
  switch (op) {
    case Tok::Plus: o.k.i = int64_t(a + b); break;
    case Tok::Minus: o.k.i = int64_t(a - b); break;
    case Tok::Star: o.k.i = int64_t(a * b); break;
    case Tok::KDiv: if (!sb || (sa == INT64_MIN && sb == -1)) { ok = false; return o; } o.k.i = sa / sb; break;
    case Tok::KMod: if (!sb || (sa == INT64_MIN && sb == -1)) { ok = false; return o; } o.k.i = sa % sb; break;
    case Tok::KAnd: o.k.i = sa & sb; break;
    case Tok::KOr: o.k.i = sa | sb; break;
    case Tok::KXor: o.k.i = sa ^ sb; break;
    // Shifts of 32-bit values stay 32-bit, as at run time (1 shl 31 < 0).
    case Tok::KShl:
      o.k.i = o.type->size == 8 ? int64_t(a << (b & 63)) : int64_t(int32_t(uint32_t(a << (b & 31))));
      if (!o.type->isSigned && o.type->size == 4) o.k.i = int64_t(uint32_t(o.k.i));
      break;
    case Tok::KShr: o.k.i = o.type->size == 8 ? int64_t(a >> (b & 63)) : int64_t(uint32_t(a) >> (b & 31)); break;
    default:
      o.type = &builtins().booleanT;
      switch (op) {
        case Tok::Eq: o.k.i = sa == sb; break;
        case Tok::Ne: o.k.i = sa != sb; break;
        case Tok::Lt: o.k.i = sa < sb; break;
        case Tok::Le: o.k.i = sa <= sb; break;
        case Tok::Gt: o.k.i = sa > sb; break;
        case Tok::Ge: o.k.i = sa >= sb; break;
        default: ok = false; return o;
      }
      return o;
  }
  // Untyped integer constants keep the smallest of Integer and Int64.
  if (o.type->isInt()) {
    o.type = (o.k.i >= INT32_MIN && o.k.i <= INT32_MAX) ? &builtins().integerT : &builtins().int64T;
  }
  return o;
}

Operand Compiler::compare(Tok op, Operand l, Operand r) {
  const Type* lt = l.type;
  const Type* rt = r.type;
  Operand c;
  c.kind = Operand::Cond;
  c.type = &builtins().booleanT;
  if (wideMix(lt, rt)) return wideCompare(op, std::move(l), std::move(r));
  bool lstr = lt->kind == TypeKind::String || (lt->kind == TypeKind::Char && rt->kind == TypeKind::String);
  bool rstr = rt->kind == TypeKind::String || (rt->kind == TypeKind::Char && lt->kind == TypeKind::String);
  if (lstr || rstr) {
    if (lt->kind == TypeKind::Char) coerce(l, &builtins().stringT);
    if (rt->kind == TypeKind::Char) coerce(r, &builtins().stringT);
    if (l.type->kind != TypeKind::String || r.type->kind != TypeKind::String) error("Type mismatch");
    int a = toReg(l), b = toReg(r);
    int t = allocTemp(&builtins().booleanT);
    switch (op) {
      case Tok::Eq: emit(Op::EQS, t, a, b); break;
      case Tok::Ne: emit(Op::NES, t, a, b); break;
      case Tok::Lt: emit(Op::LTS, t, a, b); break;
      case Tok::Le: emit(Op::LES, t, a, b); break;
      case Tok::Gt: emit(Op::LTS, t, b, a); break;
      case Tok::Ge: emit(Op::LES, t, b, a); break;
      default: error("Type mismatch");
    }
    release(l);
    release(r);
    c.falseJumps.push_back(emit(Op::JF, t));
    freeTemp(t, &builtins().booleanT);
    return c;
  }
  if (lt->isCurrency() || rt->isCurrency()) return currencyCompare(op, std::move(l), std::move(r));
  if (lt->isFloat() || rt->isFloat()) {
    if (!(lt->isFloat() || lt->isInt()) || !(rt->isFloat() || rt->isInt())) error("Type mismatch");
    bool ext = (isExtended(lt) && !l.literalFloat) || (isExtended(rt) && !r.literalFloat) ||
               (l.literalFloat && r.literalFloat);
    const Type* ft = ext ? &builtins().extendedT : &builtins().doubleT;
    coerce(l, ft);
    coerce(r, ft);
    int a = toReg(l), b = toReg(r);
    int t = allocTemp(&builtins().booleanT);
    Op eq = ext ? Op::EQX : Op::EQD, ne = ext ? Op::NEX : Op::NED, lt_ = ext ? Op::LTX : Op::LTD,
       le = ext ? Op::LEX : Op::LED;
    switch (op) {
      case Tok::Eq: emit(eq, t, a, b); break;
      case Tok::Ne: emit(ne, t, a, b); break;
      case Tok::Lt: emit(lt_, t, a, b); break;
      case Tok::Le: emit(le, t, a, b); break;
      case Tok::Gt: emit(lt_, t, b, a); break;
      case Tok::Ge: emit(le, t, b, a); break;
      default: error("Type mismatch");
    }
    release(l);
    release(r);
    c.falseJumps.push_back(emit(Op::JF, t));
    freeTemp(t, &builtins().booleanT);
    return c;
  }
  bool pointers = (lt->kind == TypeKind::Class || lt->kind == TypeKind::Nil || lt->kind == TypeKind::Pointer ||
                   lt->kind == TypeKind::ClassRef || lt->kind == TypeKind::DynArray || lt->kind == TypeKind::Proc) &&
                  (rt->kind == TypeKind::Class || rt->kind == TypeKind::Nil || rt->kind == TypeKind::Pointer ||
                   rt->kind == TypeKind::ClassRef || rt->kind == TypeKind::DynArray || rt->kind == TypeKind::Proc);
  if (pointers) {
    if (op != Tok::Eq && op != Tok::Ne) error("Type mismatch");
  } else if (!lt->isOrdinal() || !rt->isOrdinal() ||
             (lt->kind != rt->kind && !(lt->kind == TypeKind::Char && rt->kind == TypeKind::WChar) &&
              !(lt->kind == TypeKind::WChar && rt->kind == TypeKind::Char))) {
    error("Type mismatch");
  }
  // Jump when the comparison is false: !(a < b) is b <= a, and so on.
  if (r.kind == Operand::Const && r.k.i >= -32768 && r.k.i <= 32767 && rt->kind != TypeKind::Nil) {
    int a = toReg(l);
    Op jop = Op::JMP;
    switch (op) {
      case Tok::Eq: jop = Op::JNEK; break;
      case Tok::Ne: jop = Op::JEQK; break;
      case Tok::Lt: jop = Op::JGEK; break;
      case Tok::Le: jop = Op::JGTK; break;
      case Tok::Gt: jop = Op::JLEK; break;
      case Tok::Ge: jop = Op::JLTK; break;
      default: error("Type mismatch");
    }
    c.falseJumps.push_back(emit(jop, a, 0, uint16_t(int16_t(r.k.i))));
    release(l);
    return c;
  }
  int a = toReg(l), b = toReg(r);
  switch (op) {
    case Tok::Eq: c.falseJumps.push_back(emit(Op::JNE, a, b)); break;
    case Tok::Ne: c.falseJumps.push_back(emit(Op::JEQ, a, b)); break;
    case Tok::Lt: c.falseJumps.push_back(emit(Op::JLE, b, a)); break;
    case Tok::Le: c.falseJumps.push_back(emit(Op::JLT, b, a)); break;
    case Tok::Gt: c.falseJumps.push_back(emit(Op::JLE, a, b)); break;
    case Tok::Ge: c.falseJumps.push_back(emit(Op::JLT, a, b)); break;
    default: error("Type mismatch");
  }
  release(l);
  release(r);
  return c;
}

Operand Compiler::arith(Tok op, Operand l, Operand r) {
  const Type* lt = l.type;
  const Type* rt = r.type;
  const BuiltinTypes& bt = builtins();
  if (op == Tok::Plus && (wideMix(lt, rt) || (lt->kind == TypeKind::WChar && rt->kind == TypeKind::WChar) ||
                          (lt->kind == TypeKind::WChar && rt->kind == TypeKind::Char) ||
                          (lt->kind == TypeKind::Char && rt->kind == TypeKind::WChar)))
    return wideConcat(std::move(l), std::move(r));
  // Strings and characters: + concatenates.
  if ((lt->kind == TypeKind::String || lt->kind == TypeKind::Char) &&
      (rt->kind == TypeKind::String || rt->kind == TypeKind::Char)) {
    if (op != Tok::Plus) error("Type mismatch");
    coerce(l, &bt.stringT);
    coerce(r, &bt.stringT);
    int a = toReg(l), b = toReg(r);
    release(l);
    release(r);
    int t = allocTemp(&bt.stringT);
    emit(Op::CONCAT, t, a, b);
    return regOperand(t, &bt.stringT, true);
  }
  if (lt->isCurrency() || rt->isCurrency()) return currencyArith(op, std::move(l), std::move(r));
  if (lt->isFloat() || rt->isFloat() || op == Tok::Slash) {
    if (!(lt->isFloat() || lt->isInt()) || !(rt->isFloat() || rt->isInt())) error("Type mismatch");
    if (op != Tok::Plus && op != Tok::Minus && op != Tok::Star && op != Tok::Slash) error("Type mismatch");
    // Untyped float literals take the precision of the other side.
    bool ext = (isExtended(lt) && !l.literalFloat) || (isExtended(rt) && !r.literalFloat) ||
               (lt->isInt() && rt->isInt());
    const Type* ft = ext ? &bt.extendedT : &bt.doubleT;
    coerce(l, ft);
    coerce(r, ft);
    int a = toReg(l), b = toReg(r);
    release(l);
    release(r);
    int t = allocTemp(ft);
    static const Op dops[] = {Op::ADDD, Op::SUBD, Op::MULD, Op::DIVD};
    static const Op xops[] = {Op::ADDX, Op::SUBX, Op::MULX, Op::DIVX};
    int k = op == Tok::Plus ? 0 : op == Tok::Minus ? 1 : op == Tok::Star ? 2 : 3;
    emit(ext ? xops[k] : dops[k], t, a, b);
    return regOperand(t, ft, true);
  }
  bool boolean = lt->kind == TypeKind::Bool && rt->kind == TypeKind::Bool;
  if (!boolean && (!lt->isInt() || !rt->isInt())) error("Type mismatch");
  if (boolean && op != Tok::KXor && op != Tok::KAnd && op != Tok::KOr) error("Type mismatch");
  const Type* it = boolean ? &bt.booleanT : commonIntType(lt, rt);
  bool wide = it->size == 8;
  // x + constant and x - constant take an immediate.
  if ((op == Tok::Plus || op == Tok::Minus) && r.kind == Operand::Const && r.k.i > INT32_MIN && r.k.i <= INT32_MAX &&
      it->isSigned) {
    int a = toReg(l);
    release(l);
    int t = allocTemp(it);
    emit(wide ? Op::ADDLK : Op::ADDIK, t, a, 0, int32_t(op == Tok::Plus ? r.k.i : -r.k.i));
    return regOperand(t, it, true);
  }
  bool rConst = r.kind == Operand::Const;
  int64_t rValue = r.k.i;
  int a = toReg(l), b = toReg(r);
  release(l);
  release(r);
  int t = allocTemp(it);
  switch (op) {
    case Tok::Plus: emit(wide ? Op::ADDL : Op::ADDI, t, a, b); break;
    case Tok::Minus: emit(wide ? Op::SUBL : Op::SUBI, t, a, b); break;
    case Tok::Star: emit(wide ? Op::MULL : Op::MULI, t, a, b); break;
    case Tok::KDiv: emit(Op::DIV, t, a, b); break;
    case Tok::KMod: emit(Op::MOD, t, a, b); break;
    case Tok::KAnd: emit(Op::AND, t, a, b); break;
    case Tok::KOr: emit(Op::OR, t, a, b); break;
    case Tok::KXor: emit(Op::XOR, t, a, b); break;
    case Tok::KShl: emit(wide ? Op::SHLL : Op::SHLI, t, a, b); break;
    case Tok::KShr: emit(wide ? Op::SHRL : Op::SHRI, t, a, b); break;
    default: error("Type mismatch");
  }
  // Cardinal results wrap to 32 unsigned bits; the I ops wrap signed.
  if (!it->isSigned && it->size == 4) emit(Op::WRAP, t, t, 0, typeIndex(it));
  // Only MinInt div -1 leaves the Integer range.
  if (it == &bt.integerT && op == Tok::KDiv && !(rConst && rValue != -1)) emit(Op::WRAP, t, t, 0, typeIndex(it));
  return regOperand(t, it, true);
}

Operand Compiler::binary(Tok op, Operand l, Operand r) {
  if (l.kind == Operand::Const && r.kind == Operand::Const) {
    bool ok;
    Operand f = foldConst(op, l, r, ok);
    if (ok) return f;
  }
  if (l.kind == Operand::Prop || l.kind == Operand::Routine || l.kind == Operand::TypeName) toReg(l);
  if (r.kind == Operand::Prop || r.kind == Operand::Routine || r.kind == Operand::TypeName) toReg(r);
  if (l.type->kind == TypeKind::Set || r.type->kind == TypeKind::Set) return setBinary(op, std::move(l), std::move(r));
  if (l.type->kind == TypeKind::Variant || r.type->kind == TypeKind::Variant)
    return variantBinary(op, std::move(l), std::move(r));
  switch (op) {
    case Tok::Eq: case Tok::Ne: case Tok::Lt: case Tok::Le: case Tok::Gt: case Tok::Ge:
      return compare(op, std::move(l), std::move(r));
    default:
      return arith(op, std::move(l), std::move(r));
  }
}

// --- grammar ----------------------------------------------------------------

Operand Compiler::expression() {
  Nesting guard(*this);
  Operand l = simpleExpression();
  for (;;) {
    Tok op = tok_.kind;
    if (op == Tok::Eq || op == Tok::Ne || op == Tok::Lt || op == Tok::Le || op == Tok::Gt || op == Tok::Ge) {
      Token opTok = tok_;
      next();
      if (l.kind == Operand::Cond) toReg(l);
      Operand r = simpleExpression();
      if (r.kind == Operand::Cond) toReg(r);
      relocateErrors(opTok, [&] { l = binary(op, std::move(l), std::move(r)); });
    } else if (op == Tok::KIs) {
      next();
      int obj = toReg(l);
      Symbol* named = check(Tok::Ident) ? lookup(tok_.lower) : nullptr;
      if (named && named->kind != SymKind::Type) {
        // `obj is ClassRef`: the class is known only at run time.
        Operand c = simpleExpression();
        if (c.kind == Operand::Prop || c.kind == Operand::Routine) toReg(c);
        if (l.type->kind != TypeKind::Class || c.type->kind != TypeKind::ClassRef) error("Type mismatch");
        int cr = toReg(c);
        release(l);
        release(c);
        int r = allocTemp(&builtins().booleanT);
        emit(Op::ISCLASSR, r, obj, cr);
        l = regOperand(r, &builtins().booleanT, true);
        continue;
      }
      const Type* t = typeSpec();
      if (l.type->kind != TypeKind::Class || t->kind != TypeKind::Class) error("Type mismatch");
      release(l);
      int r = allocTemp(&builtins().booleanT);
      emit(Op::ISCLASS, r, obj, 0, typeIndex(t));
      l = regOperand(r, &builtins().booleanT, true);
    } else if (op == Tok::KIn) {
      Token opTok = tok_;
      next();
      if (l.kind == Operand::Cond || l.kind == Operand::Prop || l.kind == Operand::Routine) toReg(l);
      Operand r = simpleExpression();
      if (r.kind == Operand::Prop || r.kind == Operand::Routine) toReg(r);
      relocateErrors(opTok, [&] {
        if (!l.type->isOrdinal() || r.type->kind != TypeKind::Set) error("Type mismatch");
        int e = toReg(l), set = toReg(r);
        release(l);
        release(r);
        int b = allocTemp(&builtins().booleanT);
        emit(Op::SETIN, b, e, set);
        l = regOperand(b, &builtins().booleanT);
      });
    } else {
      return l;
    }
  }
}

Operand Compiler::simpleExpression() {
  Operand l = term();
  for (;;) {
    Tok op = tok_.kind;
    if (op != Tok::Plus && op != Tok::Minus && op != Tok::KOr && op != Tok::KXor) return l;
    Token opTok = tok_;
    next();
    l = operation(op, opTok, std::move(l), &Compiler::term);
  }
}

Operand Compiler::term() {
  Operand l = factor();
  for (;;) {
    Tok op = tok_.kind;
    if (op != Tok::Star && op != Tok::Slash && op != Tok::KDiv && op != Tok::KMod && op != Tok::KAnd &&
        op != Tok::KShl && op != Tok::KShr && op != Tok::KAs)
      return l;
    Token opTok = tok_;
    next();
    if (op == Tok::KAs) {
      int obj = toReg(l);
      const Type* t = typeSpec();
      if (l.type->kind != TypeKind::Class || t->kind != TypeKind::Class) error("Type mismatch");
      release(l);
      int r = allocTemp(t);
      emit(Op::ASCLASS, r, obj, 0, typeIndex(t));
      l = regOperand(r, t, true);
      continue;
    }
    l = operation(op, opTok, std::move(l), &Compiler::factor);
  }
}

// `l op <operand>`: boolean and/or short-circuit, the rest read both sides
// and combine them.
Operand Compiler::operation(Tok op, const Token& opTok, Operand l, Operand (Compiler::*operand)()) {
  if (op == Tok::KOr || op == Tok::KAnd) {
    if (l.kind == Operand::Routine) toReg(l);
    if (l.type->kind == TypeKind::Bool) return shortCircuit(op, std::move(l), operand);
  }
  if (l.kind == Operand::Cond) toReg(l);
  Operand r = (this->*operand)();
  if (r.kind == Operand::Cond) toReg(r);
  relocateErrors(opTok, [&] { l = binary(op, std::move(l), std::move(r)); });
  return l;
}

Operand Compiler::factor() {
  Nesting guard(*this);
  const BuiltinTypes& bt = builtins();
  Operand o;
  switch (tok_.kind) {
    case Tok::IntLit: {
      o.kind = Operand::Const;
      if (tok_.intValue > uint64_t(INT64_MAX)) error("Integer constant too large");
      o.k.i = int64_t(tok_.intValue);
      o.type = o.k.i <= INT32_MAX ? &bt.integerT : &bt.int64T;
      next();
      return o;
    }
    case Tok::FloatLit:
      o.kind = Operand::Const;
      o.k.f = tok_.floatValue;
      o.type = &bt.extendedT;
      o.literalFloat = true;
      next();
      return o;
    case Tok::StrLit:
      o.kind = Operand::Const;
      if (tok_.wide) {
        o.type = tok_.text.size() == 2 ? &bt.wideCharT : &bt.wideStringT;
        o.k.s = tok_.text;
        if (tok_.text.size() == 2) o.k.i = uint8_t(tok_.text[0]) | uint8_t(tok_.text[1]) << 8;
      } else if (tok_.text.size() == 1) {
        o.type = &bt.charT;
        o.k.i = uint8_t(tok_.text[0]);
      } else {
        o.type = &bt.stringT;
        o.k.s = tok_.text;
      }
      next();
      return o;
    case Tok::KNil:
      next();
      o.kind = Operand::Const;
      o.type = &bt.nilT;
      return o;
    case Tok::LParen: {
      next();
      o = expression();
      expect(Tok::RParen);
      return designator(std::move(o));
    }
    case Tok::KNot: {
      next();
      Operand v = factor();
      if (v.kind == Operand::Prop || v.kind == Operand::Routine) toReg(v);
      return unaryNot(std::move(v));
    }
    case Tok::Minus:
    case Tok::Plus: {
      bool neg = tok_.kind == Tok::Minus;
      next();
      Operand v = factor();
      if (v.kind == Operand::Prop || v.kind == Operand::Routine) toReg(v);
      if (!neg) return v;
      if (v.type->kind == TypeKind::Variant) {
        Operand zero;
        zero.kind = Operand::Const;
        zero.type = &bt.integerT;
        return variantBinary(Tok::Minus, zero, v);
      }
      if (v.type->isCurrency()) return currencyNegate(v);
      if (v.kind == Operand::Const) {
        if (v.type->isFloat()) v.k.f = -v.k.f;
        else if (v.type->isInt()) {
          v.k.i = int64_t(0 - uint64_t(v.k.i));
          v.type = (v.k.i >= INT32_MIN && v.k.i <= INT32_MAX) ? &bt.integerT : &bt.int64T;
        } else error("Type mismatch");
        return v;
      }
      if (v.type->isFloat()) {
        bool ext = isExtended(v.type);
        int r = toReg(v);
        release(v);
        const Type* t = ext ? &bt.extendedT : &bt.doubleT;
        int d = allocTemp(t);
        emit(ext ? Op::NEGX : Op::NEGD, d, r);
        return regOperand(d, t, true);
      }
      if (!v.type->isInt()) error("Type mismatch");
      const Type* t = commonIntType(v.type, &bt.integerT);
      int r = toReg(v);
      release(v);
      int d = allocTemp(t);
      emit(t->size == 8 ? Op::NEGL : Op::NEGI, d, r);
      if (t == &bt.cardinalT) emit(Op::WRAP, d, d, 0, typeIndex(t));
      return regOperand(d, t, true);
    }
    case Tok::At: {
      next();
      Token at = tok_;
      if (!check(Tok::Ident)) error("Identifier expected");
      int saved = procValueNesting_;
      procValueNesting_ = nesting_;
      Operand v = designator(identifierOperand());
      procValueNesting_ = saved;
      if (v.sym && v.sym->type == errorT_) abandon();
      if (v.kind == Operand::Routine) return procValue(v.sym);
      if (v.type && v.type->kind == TypeKind::Proc) return v;
      errorAt(at, "Type mismatch");
      return v;
    }
    case Tok::LBracket:
      return setConstructor();
    case Tok::Ident:
    case Tok::KString:
      return designator(identifierOperand());
    default:
      error("Syntax error");
  }
  return o;
}

// [a, b, c..d]: constant elements are folded into a constant set; the
// others are added at run time.
Operand Compiler::setConstructor() {
  const BuiltinTypes& bt = builtins();
  expect(Tok::LBracket);
  std::string bits(32, '\0');
  auto setBit = [&](int64_t k) {
    if (k < 0 || k > 255) error("Sets may have at most 256 elements");
    bits[size_t(k >> 3)] = char(uint8_t(bits[size_t(k >> 3)]) | (1u << (k & 7)));
  };
  struct Dynamic {
    Operand lo, hi;
    bool range;
  };
  std::vector<Dynamic> dynamic;
  const Type* elem = nullptr;
  if (!check(Tok::RBracket)) {
    do {
      Operand lo = expression();
      if (lo.kind == Operand::Cond || lo.kind == Operand::Prop || lo.kind == Operand::Routine) toReg(lo);
      if (lo.kind == Operand::Const && lo.type->kind == TypeKind::String && lo.k.s.size() == 1) coerce(lo, &bt.charT);
      if (!lo.type->isOrdinal()) error("Ordinal type required");
      if (!elem) elem = lo.type;
      bool range = accept(Tok::DotDot);
      Operand hi;
      if (range) {
        hi = expression();
        if (hi.kind == Operand::Cond || hi.kind == Operand::Prop || hi.kind == Operand::Routine) toReg(hi);
        if (hi.kind == Operand::Const && hi.type->kind == TypeKind::String && hi.k.s.size() == 1) coerce(hi, &bt.charT);
      }
      if (lo.kind == Operand::Const && (!range || hi.kind == Operand::Const)) {
        int64_t a = lo.k.i, b = range ? hi.k.i : lo.k.i;
        for (int64_t k = a; k <= b; ++k) setBit(k);
      } else {
        if (lo.kind != Operand::Const) toReg(lo);
        if (range && hi.kind != Operand::Const) toReg(hi);
        dynamic.push_back({std::move(lo), std::move(hi), range});
      }
    } while (accept(Tok::Comma));
  }
  expect(Tok::RBracket);
  Type* t = newType(TypeKind::Set, "set");
  t->slots = 2;
  t->base = elem && elem->kind != TypeKind::Int ? (elem->base ? elem->base : elem) : nullptr;
  Operand c;
  c.kind = Operand::Const;
  c.type = t;
  c.k.s = bits;
  if (dynamic.empty()) return c;
  int r = allocTemp(t);
  loadConst(c, r);
  int adr = allocTemp(&bt.pointerT);
  emit(Op::LADDR, adr, r);
  for (Dynamic& d : dynamic) {
    int a = toReg(d.lo);
    if (d.range) {
      int b = toReg(d.hi);
      emit(Op::SETRANGE, adr, a, b);
      release(d.hi);
    } else {
      emit(Op::SETINCL, adr, a);
    }
    release(d.lo);
  }
  freeTemp(adr, &bt.pointerT);
  return regOperand(r, t);
}

// Variant operators dispatch on the values' types at run time.
Operand Compiler::variantBinary(Tok op, Operand l, Operand r) {
  const BuiltinTypes& bt = builtins();
  coerce(l, &bt.variantT);
  coerce(r, &bt.variantT);
  bool isCompare = op == Tok::Eq || op == Tok::Ne || op == Tok::Lt || op == Tok::Le || op == Tok::Gt || op == Tok::Ge;
  Operand code;
  code.kind = Operand::Const;
  code.type = &bt.integerT;
  code.k.i = int64_t(op);
  std::vector<Operand> args{l, r, code};
  Symbol* s = lookup(isCompare ? "__varcompare" : "__varop");
  Operand v = emitCall(s->overloads[0], args, nullptr, true);
  if (!isCompare) return v;
  toCond(v);
  return v;
}

Operand Compiler::setBinary(Tok op, Operand l, Operand r) {
  const BuiltinTypes& bt = builtins();
  if (l.type->kind != TypeKind::Set || r.type->kind != TypeKind::Set) error("Type mismatch");
  if (l.type->base && r.type->base && !sameType(l.type->base, r.type->base)) error("Type mismatch");
  const Type* t = l.type->base ? l.type : r.type;
  int a = toReg(l), b = toReg(r);
  Op which;
  bool boolean = true, swap = false, negate = false;
  switch (op) {
    case Tok::Plus: which = Op::SETUNION; boolean = false; break;
    case Tok::Minus: which = Op::SETDIFF; boolean = false; break;
    case Tok::Star: which = Op::SETINTER; boolean = false; break;
    case Tok::Eq: which = Op::SETEQ; break;
    case Tok::Ne: which = Op::SETEQ; negate = true; break;
    case Tok::Le: which = Op::SETLE; break;
    case Tok::Ge: which = Op::SETLE; swap = true; break;
    default: error("Type mismatch"); which = Op::SETEQ;
  }
  release(l);
  release(r);
  if (!boolean) {
    int d = allocTemp(t);
    emit(which, d, a, b);
    return regOperand(d, t);
  }
  int d = allocTemp(&bt.booleanT);
  emit(which, d, swap ? b : a, swap ? a : b);
  if (negate) emit(Op::NOTB, d, d);
  return regOperand(d, &bt.booleanT);
}

// An identifier: variable, constant, type, routine, or a field of a `with`
// record.
Operand Compiler::identifierOperand() {
  Token at = tok_;
  std::string key = tok_.kind == Tok::KString ? "string" : tok_.lower;
  next();
  // Fields of `with` records shadow outer names.
  for (auto it = withs_.rbegin(); it != withs_.rend(); ++it) {
    const Type* t = it->base.type;
    if (t->kind == TypeKind::Record) {
      for (const Field& f : t->fields)
        if (lowerStr(f.name) == key) {
          Operand base = it->base;
          base.temp = false;
          return member(base, f.name, at);
        }
    } else if (t->kind == TypeKind::Class) {
      for (const ClassInfo* c = t->cls; c; c = c->parent)
        if (c->methods.count(key) || c->properties.count(key) || freesObject(key)) {
          Operand base = it->base;
          base.temp = false;
          return member(base, at.text, at);
        }
    }
  }
  Symbol* s = lookup(key);
  if (!s) errorAt(at, "Unknown identifier '" + at.text + "'");
  s->used = true;
  ++s->refs;
  // Its declaration failed and was reported.
  if (s->type == errorT_) abandon();
  Operand o;
  o.sym = s;
  switch (s->kind) {
    case SymKind::Const:
      o.kind = Operand::Const;
      o.type = s->type;
      o.k = s->value;
      return o;
    case SymKind::Type:
      o.kind = Operand::TypeName;
      o.type = s->type;
      return o;
    case SymKind::Routine:
      o.kind = Operand::Routine;
      o.type = &builtins().voidT;
      return o;
    case SymKind::Intrinsic:
      return callIntrinsic(s, true);
    case SymKind::Unit:
      expect(Tok::Dot);
      return identifierOperand();
    case SymKind::Var:
      break;
  }
  o.type = s->type;
  o.assignable = !s->readOnly;
  if (s->storage == Symbol::Storage::Global) {
    if (s->onHeap) {
      o.kind = Operand::Ptr;
      o.offset = 0;
      o.reg = s->slot;
      if (fs_->level > 0) {
        o.reg = allocTemp(&builtins().pointerT);
        o.temp = true;
        emit(Op::GETG, o.reg, 0, 0, s->slot);
      }
    } else if (fs_->level == 0) {
      o.kind = Operand::Reg;
      o.reg = s->slot;
    } else {
      o.kind = Operand::Global;
      o.offset = s->slot;
    }
    return o;
  }
  int reg = s->slot;
  if (s->level != fs_->level) {
    // A local of an enclosing routine: follow the static links.
    int p = allocTemp(&builtins().pointerT);
    emit(Op::MOVE, p, fs_->linkSlot);
    for (int lvl = fs_->level - 1; lvl > s->level; --lvl)
      emit(Op::LOADP, p, p, 0, fsStack_[size_t(lvl)]->linkSlot);
    if (s->storage == Symbol::Storage::RefParam || s->onHeap) {
      emit(Op::LOADP, p, p, 0, reg);
      o.kind = Operand::Ptr;
      o.reg = p;
      o.offset = 0;
    } else {
      o.kind = Operand::Ptr;
      o.reg = p;
      o.offset = reg;
    }
    o.temp = true;
    return o;
  }
  if (s->storage == Symbol::Storage::RefParam || s->onHeap) {
    o.kind = Operand::Ptr;
    o.reg = reg;
    o.offset = 0;
    return o;
  }
  o.kind = Operand::Reg;
  o.reg = reg;
  return o;
}

// Selectors after an operand: .field, [index], (arguments).
Operand Compiler::designator(Operand base) {
  for (;;) {
    if (base.kind == Operand::Routine) {
      if (check(Tok::LParen)) {
        base = callRoutine(base.sym, nullptr, true);
        continue;
      }
      if (check(Tok::Dot) || check(Tok::LBracket)) {
        base = callRoutine(base.sym, nullptr, true);
        continue;
      }
      return base;
    }
    if (base.kind == Operand::TypeName && check(Tok::LParen)) {
      base = typeCast(base.type);
      continue;
    }
    if (check(Tok::Dot)) {
      next();
      Token at = tok_;
      std::string name = expectIdent();
      base = member(std::move(base), name, at);
      continue;
    }
    if (check(Tok::LBracket)) {
      next();
      for (;;) {
        base = indexValue(std::move(base));
        if (!accept(Tok::Comma)) break;
      }
      expect(Tok::RBracket);
      continue;
    }
    if (check(Tok::LParen) && base.type && base.type->kind == TypeKind::Proc) {
      base = callProcValue(std::move(base), true);
      continue;
    }
    return base;
  }
}

Operand Compiler::typeCast(const Type* t) {
  expect(Tok::LParen);
  Operand v = expression();
  expect(Tok::RParen);
  if (v.kind == Operand::Cond || v.kind == Operand::Prop || v.kind == Operand::Routine ||
      (v.kind == Operand::TypeName && v.type->kind == TypeKind::Class))
    toReg(v);
  const Type* f = v.type;
  if (t->isOrdinal() && f->isOrdinal()) {
    if (v.kind == Operand::Const) {
      v.type = t;
      if (t->size < 8) {
        Operand tmp = v;
        // Wrap like the run-time conversion does.
        int bits = t->size * 8;
        uint64_t mask = (uint64_t(1) << bits) - 1;
        uint64_t u = uint64_t(v.k.i) & mask;
        v.k.i = (t->isSigned && (u >> (bits - 1))) ? int64_t(u | ~mask) : int64_t(u);
        if (t->kind == TypeKind::Bool) v.k.i = tmp.k.i != 0;
      }
      return v;
    }
    int r = toReg(v);
    release(v);
    int d = allocTemp(t);
    if (t->size < 8 && t->kind != TypeKind::Bool)
      emit(Op::WRAP, d, r, 0, typeIndex(t));
    else if (t->kind == TypeKind::Bool) {
      int z = allocTemp(&builtins().integerT);
      emit(Op::LOADI, z, 0, 0, 0);
      emit(Op::NEI, d, r, z);
      freeTemp(z, &builtins().integerT);
    } else
      emit(Op::MOVE, d, r);
    return regOperand(d, t, true);
  }
  if (t->isFloat() && (f->isFloat() || f->isInt())) {
    coerce(v, t);
    return v;
  }
  if (t->kind == TypeKind::ClassRef &&
      (f->kind == TypeKind::ClassRef || f->kind == TypeKind::Pointer || f->kind == TypeKind::Nil)) {
    v.type = t;
    return v;
  }
  bool text = f->kind == TypeKind::String || f->kind == TypeKind::Char || f->kind == TypeKind::WString ||
              f->kind == TypeKind::WChar;
  if ((t->kind == TypeKind::String || t->kind == TypeKind::WString) && text) {
    coerce(v, t);
    return v;
  }
  if ((t->kind == TypeKind::Class || t->kind == TypeKind::Pointer) &&
      (f->kind == TypeKind::Class || f->kind == TypeKind::Pointer || f->kind == TypeKind::Nil)) {
    v.type = t;
    return v;
  }
  // Variant(x), String(v), Integer(v): the conversions assignment makes.
  if (t->kind == TypeKind::Variant || f->kind == TypeKind::Variant) {
    coerce(v, t);
    return v;
  }
  if (sameType(t, f)) return v;
  error("Invalid type cast");
  return v;
}

Operand Compiler::member(Operand base, const std::string& name, const Token& at) {
  std::string key = lowerStr(name);
  if (base.kind == Operand::Prop || base.kind == Operand::Cond) toReg(base);
  const Type* t = base.type;
  if (base.kind == Operand::TypeName && t->kind == TypeKind::Class) {
    if (key == "classname") {
      Operand o;
      o.kind = Operand::Const;
      o.type = &builtins().stringT;
      o.k.s = t->cls->name;
      return o;
    }
    // Class method or constructor called on the class: Self is nil.
    for (const ClassInfo* c = t->cls; c; c = c->parent) {
      auto it = c->methods.find(key);
      if (it == c->methods.end()) continue;
      symbols_.emplace_back();
      symbols_.back().kind = SymKind::Routine;
      symbols_.back().name = name;
      Symbol* s = &symbols_.back();
      for (int n : it->second) s->overloads.push_back({prog_.natives[size_t(n)].sig, n, true});
      Operand self;
      self.kind = Operand::Const;
      self.type = t;
      Operand r = callRoutine(s, &self, true);
      if (r.kind == Operand::Reg && prog_.natives[size_t(it->second[0])].isConstructor) r.type = t;
      return r;
    }
    errorAt(at, "Unknown identifier '" + name + "'");
  }
  if (t->kind == TypeKind::ClassRef) return classRefMember(std::move(base), key, name, at);
  if (t->kind == TypeKind::Record) {
    for (const Field& f : t->fields) {
      if (lowerStr(f.name) != key) continue;
      Operand o = base;
      o.type = f.type;
      switch (base.kind) {
        case Operand::Reg:
          if (base.temp) {
            int r = allocTemp(f.type);
            Operand src = regOperand(base.reg + f.offset, f.type, false);
            toTemp(src, r);
            release(base);
            return regOperand(r, f.type, true);
          }
          o.reg = base.reg + f.offset;
          return o;
        case Operand::Global:
        case Operand::Ptr:
          o.offset = base.offset + f.offset;
          return o;
        default:
          break;
      }
      error("Variable expected");
    }
    errorAt(at, "Unknown identifier '" + name + "'");
  }
  if (t->kind == TypeKind::Class) {
    for (const ClassInfo* c = t->cls; c; c = c->parent) {
      auto p = c->properties.find(key);
      if (p != c->properties.end()) {
        Operand o;
        o.kind = Operand::Prop;
        o.type = p->second.type;
        o.prop = &p->second;
        int obj = toReg(base);
        o.propObj = allocTemp(&builtins().pointerT);
        emit(Op::MOVE, o.propObj, obj);
        release(base);
        o.temp = true;
        propArgStore_.push_back(std::make_unique<std::vector<Operand>>());
        o.propArgs = propArgStore_.back().get();
        o.assignable = true;
        if (!p->second.indexParams.empty()) {
          expect(Tok::LBracket);
          for (size_t k = 0; k < p->second.indexParams.size(); ++k) {
            if (k) expect(Tok::Comma);
            Operand a = expression();
            coerce(a, p->second.indexParams[k].type);
            int r = toReg(a);
            (void)r;
            o.propArgs->push_back(std::move(a));
          }
          expect(Tok::RBracket);
        }
        return o;
      }
      auto m = c->methods.find(key);
      if (m != c->methods.end()) {
        symbols_.emplace_back();
      symbols_.back().kind = SymKind::Routine;
      symbols_.back().name = name;
        Symbol* s = &symbols_.back();
        for (int n : m->second) s->overloads.push_back({prog_.natives[size_t(n)].sig, n, true});
        Operand self = base;
        if (prog_.natives[size_t(m->second[0])].classMethod) {
          // A class method called on an instance works on its class.
          int obj = toReg(self);
          release(self);
          int r = allocTemp(t->cls->refType);
          emit(Op::CLASSOF, r, obj, 0, typeIndex(t));
          self = regOperand(r, t->cls->refType, true);
        }
        bool asValue = nesting_ == procValueNesting_ && !check(Tok::LParen) && !check(Tok::Dot) &&
                       !check(Tok::LBracket) && !callsForProc(s);
        if (asValue) return methodPointer(s, self);
        return callRoutine(s, &self, true);
      }
    }
    if (freesObject(key)) {
      int obj = toReg(base);
      emit(Op::FREEOBJ, obj);
      release(base);
      Operand o;
      o.kind = Operand::None;
      o.type = &builtins().voidT;
      return o;
    }
    errorAt(at, "Unknown identifier '" + name + "'");
  }
  errorAt(at, "Record, object or class type required");
  return base;
}

// A member of a class reference value: a class method or a constructor,
// called with the class the reference holds.
Operand Compiler::classRefMember(Operand base, const std::string& key, const std::string& name, const Token& at) {
  const Type* t = base.type;
  for (const ClassInfo* c = t->cls; c; c = c->parent) {
    auto it = c->methods.find(key);
    if (it == c->methods.end()) continue;
    const NativeFunction& first = prog_.natives[size_t(it->second[0])];
    if (!first.classMethod) errorAt(at, "This form of method call only allowed for class methods");
    symbols_.emplace_back();
    symbols_.back().kind = SymKind::Routine;
    symbols_.back().name = name;
    Symbol* s = &symbols_.back();
    for (int n : it->second) s->overloads.push_back({prog_.natives[size_t(n)].sig, n, true});
    Operand self = base;
    Operand r = callRoutine(s, &self, true);
    if (r.kind == Operand::Reg && first.isConstructor) r.type = t->cls->type;
    return r;
  }
  errorAt(at, "Unknown identifier '" + name + "'");
  return base;
}

Operand Compiler::readProperty(Operand& p) {
  if (!p.prop || p.prop->getter < 0) error("Property is write-only");
  const NativeFunction& g = prog_.natives[size_t(p.prop->getter)];
  std::vector<Operand> args = std::move(*p.propArgs);
  Operand self = regOperand(p.propObj, &builtins().pointerT, true);
  self.type = g.cls->type;
  Overload o{g.sig, p.prop->getter, true};
  return emitCall(o, args, &self, true);
}

void Compiler::writeProperty(Operand& p, Operand& value) {
  if (!p.prop || p.prop->setter < 0 || p.prop->readOnly) error("Property is read-only");
  const NativeFunction& s = prog_.natives[size_t(p.prop->setter)];
  std::vector<Operand> args = std::move(*p.propArgs);
  coerce(value, p.prop->type);
  args.push_back(value);
  value = Operand{};
  Operand self = regOperand(p.propObj, s.cls->type, true);
  Overload o{s.sig, p.prop->setter, true};
  emitCall(o, args, &self, false);
  p.temp = false;
  p.propArgs->clear();
}

Operand Compiler::indexValue(Operand base) {
  if (base.kind == Operand::Prop || base.kind == Operand::Routine || base.kind == Operand::VarElem) toReg(base);
  const Type* t = base.type;
  const BuiltinTypes& bt = builtins();
  if (t->kind == TypeKind::Variant) return variantElement(std::move(base));
  if (t->kind == TypeKind::Class) {
    for (const ClassInfo* c = t->cls; c; c = c->parent) {
      if (c->defaultProperty.empty()) continue;
      const PropertyInfo& p = c->properties.at(c->defaultProperty);
      Operand o;
      o.kind = Operand::Prop;
      o.type = p.type;
      o.prop = &p;
      int obj = toReg(base);
      o.propObj = allocTemp(&bt.pointerT);
      emit(Op::MOVE, o.propObj, obj);
      release(base);
      o.temp = true;
      o.assignable = true;
      propArgStore_.push_back(std::make_unique<std::vector<Operand>>());
      o.propArgs = propArgStore_.back().get();
      for (size_t k = 0; k < p.indexParams.size(); ++k) {
        if (k) expect(Tok::Comma);
        Operand a = expression();
        coerce(a, p.indexParams[k].type);
        toReg(a);
        o.propArgs->push_back(std::move(a));
      }
      return o;
    }
    error("Class has no default property");
  }
  Operand idx = expression();
  if (idx.kind == Operand::Cond || idx.kind == Operand::Prop || idx.kind == Operand::Routine) toReg(idx);
  if (!idx.type->isOrdinal()) error("Type mismatch");
  if (t->kind == TypeKind::String || t->kind == TypeKind::WString) {
    if (!idx.type->isInt()) error("Type mismatch");
    // A character of a string: read through GETCHAR, written through the
    // string's address.
    bool wide = t->kind == TypeKind::WString;
    const Type* ct = wide ? &bt.wideCharT : &bt.charT;
    Op get = wide ? Op::GETWCHAR : Op::GETCHAR;
    if (base.assignable) {
      // Keep enough to write back: the string variable, the index, and the
      // string as read (a var parameter's or a global's string is loaded
      // into a temporary, which the write lets go of first so that the
      // string stays unshared and is changed in place).
      Operand text = base;
      text.temp = false;
      int s = toReg(text);
      int i = toReg(idx);
      int r = allocTemp(ct);
      Operand o;
      o.kind = Operand::StrChar;
      o.type = ct;
      propArgStore_.push_back(std::make_unique<std::vector<Operand>>());
      o.propArgs = propArgStore_.back().get();
      o.propArgs->push_back(base);
      o.propArgs->push_back(idx);
      if (text.temp) o.propArgs->push_back(text);
      o.assignable = true;
      o.reg = r;
      emit(get, r, s, i);
      o.temp = true;
      return o;
    }
    int s = toReg(base);
    int i = toReg(idx);
    int r = allocTemp(ct);
    emit(get, r, s, i);
    release(base);
    release(idx);
    return regOperand(r, ct, true);
  }
  if (t->kind == TypeKind::DynArray) {
    const Type* e = t->base;
    // A global array stays in its global: element ops read it each time.
    int a = base.kind == Operand::Global && e->isSimpleScalar() ? 0 : toReg(base);
    int i = toReg(idx);
    if (e->isSimpleScalar()) {
      // Read with GETIDX or written with SETIDX once the use is known.
      Operand o;
      o.kind = Operand::ArrElem;
      o.type = e;
      o.assignable = true;
      propArgStore_.push_back(std::make_unique<std::vector<Operand>>());
      o.propArgs = propArgStore_.back().get();
      o.propArgs->push_back(base);
      o.propArgs->push_back(idx);
      return o;
    }
    int p = allocTemp(&bt.pointerT);
    emit(Op::IDXADDR, p, a, i);
    release(base);
    release(idx);
    return elementAt(p, e, true);
  }
  if (t->kind == TypeKind::OpenArray) {
    bool tmp;
    int a = addressOf(base, tmp);
    int i = toReg(idx);
    int p = allocTemp(&bt.pointerT);
    emit(Op::OPENIDX, p, a, i, typeIndex(t->base));
    if (tmp) freeTemp(a, &bt.pointerT);
    release(base);
    release(idx);
    return elementAt(p, t->base, base.assignable);
  }
  if (t->kind == TypeKind::StaticArray) {
    const Type* e = t->base;
    if (idx.kind == Operand::Const) {
      int64_t k = idx.k.i - t->arrLow;
      if (k < 0 || k >= t->arrCount) error("Constant expression violates subrange bounds");
      int off = int(k * e->slots);
      Operand o = base;
      o.type = e;
      if (base.kind == Operand::Reg && !base.temp) {
        o.reg += off;
        return o;
      }
      if (base.kind == Operand::Global || base.kind == Operand::Ptr) {
        o.offset += off;
        return o;
      }
    }
    if (base.kind == Operand::Reg && base.temp) {
      // Indexing a temporary array value: keep it alive through the address.
      bool tmp;
      int a = addressOf(base, tmp);
      int i = toReg(idx);
      int p = allocTemp(&bt.pointerT);
      emit(Op::SIDXADDR, p, a, i, typeIndex(t));
      if (tmp) freeTemp(a, &bt.pointerT);
      release(idx);
      return elementAt(p, e, false);
    }
    bool tmp;
    int a = addressOf(base, tmp);
    int i = toReg(idx);
    int p = tmp ? a : allocTemp(&bt.pointerT);
    emit(Op::SIDXADDR, p, a, i, typeIndex(t));
    release(idx);
    if (base.kind == Operand::Ptr && base.temp && base.reg != p) freeTemp(base.reg, &bt.pointerT);
    return elementAt(p, e, base.assignable);
  }
  error("Array type required");
  return base;
}

// --- calls ------------------------------------------------------------------

// The arguments of a call through a procedural value, when there are
// parentheses; a procedural parameter takes a routine named as a value.
std::vector<Operand> Compiler::argumentList(const Signature& sig) {
  std::vector<Operand> args;
  if (!accept(Tok::LParen) || accept(Tok::RParen)) return args;
  do {
    const Type* t = args.size() < sig.params.size() ? sig.params[args.size()].type : nullptr;
    args.push_back(t && t->kind == TypeKind::Proc ? procExpression(t) : expression());
  } while (accept(Tok::Comma));
  expect(Tok::RParen);
  return args;
}

bool Compiler::matchArgs(const Signature& sig, std::vector<Operand>& args, bool exact) const {
  size_t required = 0;
  for (const Param& p : sig.params)
    if (!p.hasDefault) ++required;
  if (args.size() < required || args.size() > sig.params.size()) return false;
  for (size_t k = 0; k < args.size(); ++k) {
    const Param& p = sig.params[k];
    const Operand& a = args[k];
    if (p.type->kind == TypeKind::OpenArray) {
      if (p.type->base == nullptr) continue;  // array of const
      if (a.kind == Operand::None) continue;  // array constructor, checked later
      if (!(a.type->kind == TypeKind::DynArray || a.type->kind == TypeKind::StaticArray ||
            a.type->kind == TypeKind::OpenArray) ||
          !a.type->base || !sameType(a.type->base, p.type->base))
        return false;
      continue;
    }
    if (a.kind == Operand::None && p.type->kind == TypeKind::Set) continue;  // [a, b] as a set
    if (p.byRef()) {
      if (!sameType(p.type, a.type) && !(a.type->kind == TypeKind::Class && p.type->kind == TypeKind::Class))
        return false;
      continue;
    }
    if (exact ? !sameType(p.type, a.type) : !assignable(p.type, a)) return false;
  }
  return true;
}

Operand Compiler::callRoutine(Symbol* s, Operand* self, bool wantResult) {
  Token at = tok_;
  std::vector<Operand> args;
  std::vector<Token> argAt;
  // Array constructors [a, b] for open array parameters are read here;
  // elsewhere a bracket starts a set expression ([1..5], [1, 3] + s).
  auto openArrayParam = [&] {
    for (const Overload& o : s->overloads)
      if (args.size() < o.sig->params.size() && o.sig->params[args.size()].type->kind == TypeKind::OpenArray)
        return true;
    return false;
  };
  if (accept(Tok::LParen)) {
    if (!accept(Tok::RParen)) {
      do {
        argAt.push_back(tok_);
        if (check(Tok::LBracket) && openArrayParam()) {
          next();
          Operand arr;
          arr.kind = Operand::None;
          propArgStore_.push_back(std::make_unique<std::vector<Operand>>());
          arr.propArgs = propArgStore_.back().get();
          if (!check(Tok::RBracket)) {
            std::vector<Token>& at = elemTokens_[arr.propArgs];
            do {
              at.push_back(tok_);
              Operand e = expression();
              if (e.kind == Operand::Cond || e.kind == Operand::Prop || e.kind == Operand::Routine ||
                  e.kind == Operand::VarElem)
                toReg(e);
              arr.propArgs->push_back(std::move(e));
            } while (accept(Tok::Comma));
          }
          expect(Tok::RBracket);
          arr.type = &builtins().voidT;
          args.push_back(std::move(arr));
        } else {
          // A routine name is passed as a routine only where a procedural
          // parameter can take it; elsewhere it is a call (IntToStr(F)).
          const Type* procParam = nullptr;
          for (const Overload& o : s->overloads)
            if (args.size() < o.sig->params.size() && o.sig->params[args.size()].type->kind == TypeKind::Proc)
              procParam = o.sig->params[args.size()].type;
          args.push_back(procParam ? procExpression(procParam) : expression());
        }
      } while (accept(Tok::Comma));
      expect(Tok::RParen);
    }
  }
  for (Operand& a : args)
    if (a.kind == Operand::Cond || a.kind == Operand::Prop || a.kind == Operand::Routine ||
        (a.kind == Operand::TypeName && a.type->kind == TypeKind::Class))
      toReg(a);
  const Overload* chosen = nullptr;
  for (const Overload& o : s->overloads)
    if (matchArgs(*o.sig, args, true)) { chosen = &o; break; }
  if (!chosen)
    for (const Overload& o : s->overloads)
      if (keepsWide(*o.sig, args) && matchArgs(*o.sig, args, false)) { chosen = &o; break; }
  if (!chosen)
    for (const Overload& o : s->overloads)
      if (matchArgs(*o.sig, args, false)) { chosen = &o; break; }
  if (!chosen) {
    bool countOk = false;
    for (const Overload& o : s->overloads)
      if (args.size() <= o.sig->params.size()) countOk = true;
    errorAt(at, countOk ? "Type mismatch" : "Invalid number of parameters");
  }
  Overload o = *chosen;
  for (size_t k = 0; k < args.size(); ++k)
    if (o.sig->params[k].type->kind == TypeKind::Proc && args[k].type->kind == TypeKind::Proc)
      checkProcAssignment(o.sig->params[k].type, args[k], argAt[k]);
  return emitCall(o, args, self, wantResult);
}

Operand Compiler::emitCall(const Overload& o, std::vector<Operand>& args, Operand* self, bool wantResult) {
  const Signature& sig = *o.sig;
  const BuiltinTypes& bt = builtins();
  const NativeFunction* nf = o.native ? &prog_.natives[size_t(o.index)] : nullptr;
  bool withSelf = nf && nf->cls;
  // Fill in default parameters.
  for (size_t k = args.size(); k < sig.params.size(); ++k) {
    Operand d;
    d.kind = Operand::Const;
    d.type = sig.params[k].type;
    d.k.i = sig.params[k].defInt;
    if (d.type->isFloat()) d.k.f = (long double)d.k.i;
    if (d.type->isCurrency()) d.k.i *= kCurrencyScale;
    args.push_back(d);
  }
  // Layout of the argument block.
  std::string layout;
  if (withSelf) layout += 's';
  std::vector<int> offsets;
  for (const Param& p : sig.params) {
    offsets.push_back(int(layout.size()));
    if (p.type->kind == TypeKind::OpenArray) {
      layout += "ss";
      continue;
    }
    if (p.byRef()) {
      layout += 's';
      continue;
    }
    if (heldInBlock(p.type)) {
      layout += p.mode == ParamMode::Const ? 's' : 'm';
      continue;
    }
    std::string part(size_t(p.type->slots), 's');
    for (int off : p.type->managed) part[size_t(off)] = 'm';
    layout += part;
  }
  int linkOffset = -1;
  int calleeLinkLevel = o.native ? 0 : funcLevels_[size_t(o.index)];
  if (calleeLinkLevel >= 2) {
    linkOffset = int(layout.size());
    layout += 's';
  }
  int block = layout.empty() ? 0 : allocBlock(layout);
  std::vector<Operand> keepAlive;  // values passed by address, freed after the call
  if (withSelf) {
    if (self->kind == Operand::Const) {
      // Called on a class: constructors learn which class to make.
      Slot cls{};
      cls.p = self->type->cls;
      emit(Op::LOADK, block, 0, 0, constIndex(cls));
    }
    else
      toTemp(*self, block);
  }
  for (size_t k = 0; k < sig.params.size(); ++k) {
    const Param& p = sig.params[k];
    Operand& a = args[k];
    int slot = block + offsets[k];
    if (p.type->kind == TypeKind::OpenArray) {
      if (a.kind == Operand::None) {
        // [a, b, c]: a temporary static array (array of const: kind/value pairs).
        std::vector<Operand>& elems = *a.propArgs;
        bool ofConst = p.type->base == nullptr;
        // The constructor is built in the frame, where large values do not go.
        if (!ofConst && heldInBlock(p.type->base)) error("Expression too complex");
        Type* tmp = newType(TypeKind::Record, "");
        tmp->slots = int(elems.size()) * (ofConst ? 2 : std::max(1, p.type->base->slots));
        if (tmp->slots == 0) tmp->slots = 1;
        std::string kinds;
        if (ofConst) {
          const auto at = elemTokens_.find(a.propArgs);
          for (size_t e = 0; e < elems.size(); ++e) {
            kinds += constArrayKind(elems[e], at == elemTokens_.end() ? nullptr : &at->second[e]);
            if (kinds.back() == 's' || kinds.back() == 'v') tmp->managed.push_back(int(e) * 2 + 1);
          }
        } else {
          for (size_t e = 0; e < elems.size(); ++e)
            for (int off : p.type->base->managed) tmp->managed.push_back(int(e) * p.type->base->slots + off);
        }
        int region = allocLocal(tmp);
        for (size_t e = 0; e < elems.size(); ++e) {
          Operand& v = elems[e];
          if (ofConst) {
            int base = region + int(e) * 2;
            emit(Op::LOADI, base, 0, 0, kinds[e]);
            if (v.kind == Operand::TypeName) {
              Slot cls{};
              cls.p = v.type->cls;
              emit(Op::LOADK, base + 1, 0, 0, constIndex(cls));
            } else {
              toTemp(v, base + 1);
            }
          } else {
            coerce(v, p.type->base);
            toTemp(v, region + int(e) * p.type->base->slots);
          }
          release(v);
        }
        emit(Op::LADDR, slot, region);
        emit(Op::LOADI, slot + 1, 0, 0, int32_t(elems.size()));
        continue;
      }
      if (p.byRef() && !a.assignable) error("Variable expected");
      if (a.type->kind == TypeKind::DynArray) {
        int r = toReg(a);
        emit(Op::OPENARR, slot, r);
      } else if (a.type->kind == TypeKind::StaticArray) {
        bool tmp;
        int adr = addressOf(a, tmp);
        emit(Op::MOVE, slot, adr);
        emit(Op::LOADI, slot + 1, 0, 0, int32_t(a.type->arrCount));
        if (tmp) freeTemp(adr, &bt.pointerT);
      } else if (a.type->kind == TypeKind::OpenArray) {
        bool tmp;
        int adr = addressOf(a, tmp);
        emit(Op::LOADP, slot, adr, 0, 0);
        emit(Op::LOADP, slot + 1, adr, 0, 1);
        if (tmp) freeTemp(adr, &bt.pointerT);
      } else {
        error("Type mismatch");
      }
      release(a);
      continue;
    }
    if (a.kind == Operand::None && p.type->kind == TypeKind::Set) {
      // A set constructor read as an array constructor: add its elements.
      Operand empty;
      empty.kind = Operand::Const;
      empty.type = p.type;
      empty.k.s = std::string(32, '\0');
      loadConst(empty, slot);
      int adr = allocTemp(&bt.pointerT);
      emit(Op::LADDR, adr, slot);
      for (Operand& e : *a.propArgs) {
        if (e.kind == Operand::Const && e.type->kind == TypeKind::String && e.k.s.size() == 1) coerce(e, &bt.charT);
        if (!e.type->isOrdinal()) error("Type mismatch");
        int r = toReg(e);
        emit(Op::SETINCL, adr, r);
        release(e);
      }
      freeTemp(adr, &bt.pointerT);
      continue;
    }
    if (heldInBlock(p.type) && !p.byRef()) {
      passLarge(p, a, slot, keepAlive);
      continue;
    }
    if (p.byRef()) {
      if (!a.assignable) error("Variable expected");
      if (a.kind == Operand::Prop) error("Variable expected");
      bool tmp;
      int adr = addressOf(a, tmp);
      emit(Op::MOVE, slot, adr);
      if (tmp) freeTemp(adr, &bt.pointerT);
      release(a);
      continue;
    }
    coerce(a, p.type);
    toTemp(a, slot);
    release(a);
  }
  if (linkOffset >= 0) {
    // Static link: the frame of the callee's enclosing routine.
    int target = calleeLinkLevel - 1;
    int slot = block + linkOffset;
    if (target == fs_->level) {
      emit(Op::LADDR, slot, 0);
    } else {
      emit(Op::MOVE, slot, fs_->linkSlot);
      for (int lvl = fs_->level - 1; lvl > target; --lvl)
        emit(Op::LOADP, slot, slot, 0, fsStack_[size_t(lvl)]->linkSlot);
    }
  }
  const Type* rt = sig.result;
  int dst = rt ? allocResult(rt) : 0;
  if (o.native)
    emit(Op::CALLN, block, 0, dst, o.index);
  else
    emit(Op::CALL, block, 0, dst, o.index);
  if (!layout.empty()) freeBlock(block, layout);
  for (Operand& k : keepAlive) release(k);
  if (self && self->kind != Operand::Const) release(*self);
  if (!rt) {
    Operand v;
    v.kind = Operand::None;
    v.type = &bt.voidT;
    return v;
  }
  (void)wantResult;
  return resultValue(dst, rt);
}

// Where a call puts its result: a register, or for a large value a register
// that receives the block holding it.
int Compiler::allocResult(const Type* t) { return allocTemp(heldInBlock(t) ? boxTypeOf(t) : t); }

Operand Compiler::resultValue(int reg, const Type* t) {
  if (!heldInBlock(t)) return regOperand(reg, t, true);
  Operand v;
  v.kind = Operand::Ptr;
  v.reg = reg;
  v.offset = kBoxDataSlot;
  v.type = t;
  v.temp = true;
  v.boxType = boxTypeOf(t);
  return v;
}

void Compiler::passLarge(const Param& p, Operand& a, int slot, std::vector<Operand>& keepAlive) {
  if (a.kind == Operand::Routine) toReg(a);
  coerce(a, p.type);
  if (p.mode != ParamMode::Const && a.boxType && a.temp && a.offset == kBoxDataSlot) {
    // A function result's block becomes the callee's copy as it is. The
    // slot may still hold an argument of an earlier native call.
    emit(Op::MOVEREF, slot, a.reg);
    emit(Op::CLEAR, a.reg);
    release(a);
    return;
  }
  bool tmp;
  int adr = addressOf(a, tmp);
  if (p.mode == ParamMode::Const)
    emit(Op::MOVE, slot, adr);
  else
    emit(Op::BOXCOPY, slot, adr, 0, typeIndex(p.type));
  if (tmp) freeTemp(adr, &builtins().pointerT);
  keepAlive.push_back(a);
}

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

// The argument for a large value or const parameter: the caller's copy in a
// block of its own, or the address of the value.
// v[i, j]: all indices at once (a variant array has them as one list), read
// or written once the use is known.
Operand Compiler::variantElement(Operand base) {
  Operand o;
  o.kind = Operand::VarElem;
  o.type = &builtins().variantT;
  o.assignable = base.assignable;
  propArgStore_.push_back(std::make_unique<std::vector<Operand>>());
  o.propArgs = propArgStore_.back().get();
  o.propArgs->push_back(std::move(base));
  do {
    Operand idx = expression();
    if (idx.kind == Operand::Cond || idx.kind == Operand::Prop || idx.kind == Operand::Routine ||
        idx.kind == Operand::VarElem)
      toReg(idx);
    if (!idx.type->isOrdinal() && idx.type->kind != TypeKind::Variant) error("Type mismatch");
    o.propArgs->push_back(std::move(idx));
  } while (accept(Tok::Comma));
  return o;
}

// Reads (value null) or writes a variant array element through the
// library's routine: (array, indices) or (var array, indices, value).
Operand Compiler::variantElementCall(Operand& elem, const char* routine, Operand* value) {
  std::vector<Operand>& parts = *elem.propArgs;
  if (value && !elem.assignable) error("Variable expected");
  propArgStore_.push_back(std::make_unique<std::vector<Operand>>());
  Operand indices;
  indices.kind = Operand::None;
  indices.propArgs = propArgStore_.back().get();
  for (size_t k = 1; k < parts.size(); ++k) indices.propArgs->push_back(std::move(parts[k]));
  std::vector<Operand> args;
  args.push_back(std::move(parts[0]));
  args.push_back(std::move(indices));
  if (value) {
    if (value->kind == Operand::Routine || value->kind == Operand::Prop) toReg(*value);
    coerce(*value, &builtins().variantT);
    args.push_back(std::move(*value));
    *value = Operand{};
  }
  parts.clear();
  elem.temp = false;
  return emitCall(lookup(routine)->overloads[0], args, nullptr, value == nullptr);
}

// Reads an expression whose value goes to a procedural `target`: there a
// routine or method named without arguments is a value, not a call.
Operand Compiler::procExpression(const Type* target) {
  struct Restore {
    Compiler& c;
    const Type* target;
    int nesting;
    ~Restore() {
      c.procTarget_ = target;
      c.procValueNesting_ = nesting;
    }
  } restore{*this, procTarget_, procValueNesting_};
  procTarget_ = target;
  // The designator of the expression's first factor (expression, factor).
  procValueNesting_ = nesting_ + 2;
  Operand v = expression();
  if (v.kind == Operand::Routine) v = callsForProc(v.sym) ? callRoutine(v.sym, nullptr, true) : procValue(v.sym);
  return v;
}

// A parameterless function that returns a procedural value, named where
// one is expected and fitting it no other way, is called for its result.
bool Compiler::callsForProc(const Symbol* s) const {
  if (!procTarget_ || !procTarget_->sig) return false;
  bool returnsProc = false;
  for (const Overload& o : s->overloads) {
    if (!procMismatch(*procTarget_->sig, *o.sig)) return false;
    if (o.sig->params.empty() && o.sig->result && o.sig->result->kind == TypeKind::Proc) returnsProc = true;
  }
  return returnsProc;
}

// The overload of `s` that fits the procedural target being read, else the
// first (whose mismatch is then reported).
const Overload& Compiler::procOverload(const Symbol* s) const {
  if (procTarget_ && procTarget_->sig)
    for (const Overload& o : s->overloads)
      if (!procMismatch(*procTarget_->sig, *o.sig)) return o;
  return s->overloads[0];
}

// The letter an `array of const` element is passed with (see
// Call::ConstItem), after converting the value to what the letter carries.
// Sets, records, arrays and routines have no letter, as in Delphi.
char Compiler::constArrayKind(Operand& v, const Token* at) {
  const BuiltinTypes& bt = builtins();
  const Type* t = v.type;
  if (v.kind == Operand::TypeName && (t->kind == TypeKind::Class || t->kind == TypeKind::ClassRef)) return 'r';
  if (v.kind != Operand::TypeName) {
    switch (t->kind) {
      case TypeKind::String: return 's';
      case TypeKind::Char: return 'c';
      case TypeKind::WChar: return 'w';
      case TypeKind::Int: coerce(v, &bt.int64T); return 'i';
      case TypeKind::Enum: return 'i';
      case TypeKind::WString: coerce(v, &bt.stringT); return 's';
      case TypeKind::Float:
        if (t->isCurrency()) return 'y';
        coerce(v, &bt.extendedT);
        return 'f';
      case TypeKind::Bool: return 'b';
      case TypeKind::Class: return 'o';
      case TypeKind::ClassRef: return 'r';
      case TypeKind::Pointer: return 'p';
      case TypeKind::Nil: return 'n';
      case TypeKind::Variant: return 'v';
      default: break;
    }
  }
  const std::string text = "Wrong type \"" + typeName(t) + "\" in array constructor";
  if (at) errorAt(*at, text);
  error(text);
  return 'n';
}

Operand Compiler::procValue(Symbol* s) {
  if (s->overloads.empty()) error("Type mismatch");
  const Overload& o = procOverload(s);
  // A nested routine needs its enclosing frame, which a stored value
  // would outlive.
  if (!o.native && funcLevels_[size_t(o.index)] >= 2)
    error("Local procedure/function '" + s->name + "' assigned to procedure variable");
  Type* t = newType(TypeKind::Proc, s->name);
  t->sig = o.sig;
  int r = allocTemp(t);
  emit(Op::PROCVAL, r, 0, o.native ? 1 : 0, o.index);
  Operand v = regOperand(r, t, true);
  v.sym = s;
  return v;
}

// obj.Method as a value: the host method together with its instance.
Operand Compiler::methodPointer(Symbol* s, Operand& self) {
  const Overload& o = procOverload(s);
  const NativeFunction& nf = prog_.natives[size_t(o.index)];
  if (nf.isConstructor || nf.isDestructor) error("Type mismatch");
  Type* t = newType(TypeKind::Proc, nf.cls->name + "." + nf.name);
  t->sig = o.sig;
  t->ofObject = true;
  int obj = toReg(self);
  int r = allocTemp(t);
  emit(Op::PROCVAL, r, obj, 3, o.index);
  release(self);
  return regOperand(r, t, true);
}

// Why a routine of signature `from` cannot be called through `to`, or
// nullptr when it can: parameters must agree in count, mode and type.
const char* Compiler::procMismatch(const Signature& to, const Signature& from) const {
  if (to.params.size() != from.params.size()) return "Incompatible types: 'Parameter lists differ'";
  for (size_t k = 0; k < to.params.size(); ++k) {
    const Param& a = to.params[k];
    const Param& b = from.params[k];
    if (a.mode != b.mode || !sameType(a.type, b.type)) return "Incompatible types: 'Parameter lists differ'";
  }
  if (!to.result != !from.result || (to.result && !sameType(to.result, from.result)))
    return "Incompatible types: 'Result types differ'";
  return nullptr;
}

// A procedural value stored into a procedural target. A routine named as a
// value fits both kinds (script event handlers are plain routines); values
// of the two kinds do not mix.
void Compiler::checkProcAssignment(const Type* to, const Operand& from, const Token& at) {
  const Type* f = from.type;
  bool routineName = from.sym && from.sym->kind == SymKind::Routine;
  if (f->ofObject && !to->ofObject) errorAt(at, "Incompatible types: 'method pointer and regular procedure'");
  if (!f->ofObject && to->ofObject && !routineName)
    errorAt(at, "Incompatible types: 'regular procedure and method pointer'");
  if (const char* why = procMismatch(*to->sig, *f->sig)) errorAt(at, why);
}

Operand Compiler::callProcValue(Operand fn, bool wantResult) {
  const Signature* sig = fn.type->sig;
  bool ofObject = fn.type->ofObject;
  int f = toReg(fn);
  std::vector<Operand> args = argumentList(*sig);
  for (Operand& a : args)
    if (a.kind == Operand::Cond || a.kind == Operand::Prop || a.kind == Operand::Routine) toReg(a);
  if (!matchArgs(*sig, args, false)) error("Type mismatch");
  // A method pointer's call passes the instance first; the VM drops it for
  // routines that take none.
  std::string layout = ofObject ? "s" : "";
  std::vector<int> offsets;
  for (const Param& p : sig->params) {
    offsets.push_back(int(layout.size()));
    if (p.byRef() || (heldInBlock(p.type) && p.mode == ParamMode::Const)) {
      layout += 's';
      continue;
    }
    if (heldInBlock(p.type)) {
      layout += 'm';
      continue;
    }
    std::string part(size_t(p.type->slots), 's');
    for (int off : p.type->managed) part[size_t(off)] = 'm';
    layout += part;
  }
  int block = layout.empty() ? 0 : allocBlock(layout);
  std::vector<Operand> keepAlive;
  for (size_t k = 0; k < args.size(); ++k) {
    const Param& p = sig->params[k];
    Operand& a = args[k];
    if (heldInBlock(p.type) && !p.byRef()) {
      passLarge(p, a, block + offsets[k], keepAlive);
      continue;
    }
    if (p.byRef()) {
      bool tmp;
      int adr = addressOf(a, tmp);
      emit(Op::MOVE, block + offsets[k], adr);
      if (tmp) freeTemp(adr, &builtins().pointerT);
    } else {
      coerce(a, p.type);
      toTemp(a, block + offsets[k]);
    }
    release(a);
  }
  int dst = sig->result ? allocResult(sig->result) : 0;
  Type* st = newType(TypeKind::Proc, "");
  st->sig = sig;
  st->ofObject = ofObject;
  emit(Op::CALLV, block, f, dst, typeIndex(st));
  if (!layout.empty()) freeBlock(block, layout);
  for (Operand& k : keepAlive) release(k);
  release(fn);
  (void)wantResult;
  if (!sig->result) {
    Operand v;
    v.kind = Operand::None;
    v.type = &builtins().voidT;
    return v;
  }
  return resultValue(dst, sig->result);
}

}  // namespace vx::pascal
