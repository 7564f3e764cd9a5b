// Currency in expressions. Currency meets Currency, integers and constants
// in exact scaled-integer ops; a float variable is met in
// Extended on the scaled value, so the result is rounded once, when it
// becomes Currency again. Every arithmetic result is Currency.
#include "pascal/compiler.h"
#include "pascal/compiler_state.h"
#include "pascal/currency.h"

namespace vx::pascal {

namespace {

long double constValue(const Operand& v) { return v.type->isInt() ? (long double)v.k.i : v.k.f; }

// Operands Currency arithmetic takes without going through Extended:
// constants become Currency first, so c * 1e-5 multiplies by 0 as Delphi
// compilers do.
bool currencyOperand(const Operand& v) {
  return v.type->isCurrency() || v.type->isInt() || v.kind == Operand::Const;
}

}  // namespace

int Compiler::constReg(const Type* t, long double v) {
  Operand k;
  k.kind = Operand::Const;
  k.type = t;
  k.k.f = v;
  int r = allocTemp(t);
  loadConst(k, r);
  return r;
}

// The operand times 10000 as an Extended temporary: a Currency's count, or
// a number scaled the way its conversion to Currency scales it (Single and
// Double in their own precision, as the SSE conversion on x86-64 does).
int Compiler::scaledExtended(Operand& v) {
  const BuiltinTypes& bt = builtins();
  int x = allocTemp(&bt.extendedT);
  if (v.type->isCurrency() || v.type->isInt()) {
    int src = toReg(v);
    emit(Op::ITOX, x, src);
    if (v.type->isInt()) {
      int k = constReg(&bt.extendedT, kCurrencyScale);
      emit(Op::MULX, x, x, k);
      freeTemp(k, &bt.extendedT);
    }
  } else if (v.type->fkind == FloatKind::Extended || v.literalFloat) {
    coerce(v, &bt.extendedT);
    int src = toReg(v);
    int k = constReg(&bt.extendedT, kCurrencyScale);
    emit(Op::MULX, x, src, k);
    freeTemp(k, &bt.extendedT);
  } else {
    int src = toReg(v);
    int k = constReg(&bt.doubleT, kCurrencyScale);
    emit(Op::MULD, k, src, k);
    if (v.type->fkind == FloatKind::Single) emit(Op::DTOS, k, k);
    emit(Op::DTOX, x, k);
    freeTemp(k, &bt.doubleT);
  }
  release(v);
  return x;
}

void Compiler::currencyConvert(Operand& op, const Type* to) {
  const BuiltinTypes& bt = builtins();
  if (op.kind == Operand::Const) {
    if (to->isCurrency()) {
      std::optional<int64_t> s = currencyFromConstant(constValue(op));
      if (!s) error("Constant expression violates subrange bounds");
      op.k.i = *s;
      op.k.f = currencyValue(*s);
    } else if (to->fkind == FloatKind::Single) {
      op.k.f = (float)op.k.f;
    }
    op.type = to;
    op.literalFloat = false;
    return;
  }
  int dst = allocTemp(to);
  if (to->isCurrency()) {
    int x = scaledExtended(op);
    emit(Op::RNDC, dst, x);
    freeTemp(x, &bt.extendedT);
  } else {
    int src = toReg(op);
    int x = to->fkind == FloatKind::Extended ? dst : allocTemp(&bt.extendedT);
    int k = constReg(&bt.extendedT, kCurrencyScale);
    emit(Op::ITOX, x, src);
    emit(Op::DIVX, x, x, k);
    freeTemp(k, &bt.extendedT);
    if (x != dst) {
      emit(to->fkind == FloatKind::Single ? Op::XTOS : Op::XTOD, dst, x);
      freeTemp(x, &bt.extendedT);
    }
    release(op);
  }
  op = regOperand(dst, to);
}

Operand Compiler::currencyArith(Tok op, Operand l, Operand r) {
  const BuiltinTypes& bt = builtins();
  const Type* ct = &bt.currencyT;
  auto numeric = [](const Type* t) { return t->isInt() || t->isFloat(); };
  if (!numeric(l.type) || !numeric(r.type)) error("Type mismatch");
  if (op != Tok::Plus && op != Tok::Minus && op != Tok::Star && op != Tok::Slash)
    error("Type mismatch");
  int t = allocTemp(ct);
  if (currencyOperand(l) && currencyOperand(r)) {
    coerce(l, ct);
    coerce(r, ct);
    int a = toReg(l), b = toReg(r);
    static const Op ops[] = {Op::ADDC, Op::SUBC, Op::MULC, Op::DIVC};
    emit(ops[op == Tok::Plus ? 0 : op == Tok::Minus ? 1 : op == Tok::Star ? 2 : 3], t, a, b);
    release(l);
    release(r);
    return regOperand(t, ct);
  }
  // One side is a float: scaled + scaled, scaled * factor, scaled / divisor.
  bool curLeft = l.type->isCurrency();
  Operand& cur = curLeft ? l : r;
  Operand& other = curLeft ? r : l;
  int c = scaledExtended(cur);
  int x;
  if (op == Tok::Plus || op == Tok::Minus || (op == Tok::Slash && !curLeft)) {
    x = scaledExtended(other);
  } else {
    coerce(other, &bt.extendedT);
    int src = toReg(other);
    x = allocTemp(&bt.extendedT);
    emit(Op::MOVE, x, src);
    release(other);
  }
  int a = curLeft ? c : x, b = curLeft ? x : c;
  switch (op) {
    case Tok::Plus: emit(Op::ADDX, a, a, b); break;
    case Tok::Minus: emit(Op::SUBX, a, a, b); break;
    case Tok::Star: emit(Op::MULX, a, a, b); break;
    default: {
      // float / Currency: both scaled, so the quotient needs its scale back.
      emit(Op::DIVX, a, a, b);
      if (!curLeft) {
        int k = constReg(&bt.extendedT, kCurrencyScale);
        emit(Op::MULX, a, a, k);
        freeTemp(k, &bt.extendedT);
      }
    }
  }
  emit(Op::RNDC, t, a);
  freeTemp(c, &bt.extendedT);
  freeTemp(x, &bt.extendedT);
  return regOperand(t, ct);
}

Operand Compiler::currencyCompare(Tok op, Operand l, Operand r) {
  const BuiltinTypes& bt = builtins();
  auto numeric = [](const Type* t) { return t->isInt() || t->isFloat(); };
  if (!numeric(l.type) || !numeric(r.type)) error("Type mismatch");
  if (currencyOperand(l) && currencyOperand(r)) {
    coerce(l, &bt.currencyT);
    coerce(r, &bt.currencyT);
    l.type = r.type = &bt.int64T;
    return compare(op, std::move(l), std::move(r));
  }
  int a = scaledExtended(l);
  int b = scaledExtended(r);
  return compare(op, regOperand(a, &bt.extendedT), regOperand(b, &bt.extendedT));
}

Operand Compiler::currencyNegate(Operand v) {
  const BuiltinTypes& bt = builtins();
  if (v.kind == Operand::Const) {
    v.k.i = -v.k.i;
    v.k.f = -v.k.f;
    return v;
  }
  int src = toReg(v);
  int zero = allocTemp(&bt.int64T);
  emit(Op::LOADI, zero, 0, 0, 0);
  int d = allocTemp(&bt.currencyT);
  emit(Op::SUBC, d, zero, src);
  freeTemp(zero, &bt.int64T);
  release(v);
  return regOperand(d, &bt.currencyT);
}

}  // namespace vx::pascal
