// Operators: constant folding, then the code of arithmetic, comparison,
// set and Variant operations, unary operators, class tests and casts. The
// grammar (compile_expr.cpp) has read the operands; these combine them.
#include <cmath>
#include <cstring>

#include "pascal/compiler.h"
#include "pascal/compiler_state.h"
#include "pascal/currency.h"

namespace vx::pascal {

namespace {

// True only for a Float of the Extended kind. Both compare and arith use it to decide between
// Extended and Double code.
bool isExtended(const Type* t) {
  return t->kind == TypeKind::Float && t->fkind == FloatKind::Extended;
}

}  // namespace

namespace {

// The six comparisons of two constants of one kind; false for any other
// operator.
template <class T>
bool compareConstants(Tok op, const T& a, const T& b, int64_t& result) {
  // The result is stored as 0 or 1. T is std::string for text, long double for reals and int64_t
  // for ordinals, so each kind compares by its own operators; strings compare through
  // std::string's ordering.
  switch (op) {
    case Tok::Eq: result = a == b; return true;
    case Tok::Ne: result = a != b; return true;
    case Tok::Lt: result = a < b; return true;
    case Tok::Le: result = a <= b; return true;
    case Tok::Gt: result = a > b; return true;
    case Tok::Ge: result = a >= b; return true;
    default: return false;
  }
}

// Only the narrow kinds count here, so a WChar or WString constant is not folded as text and goes
// on to the real or ordinal folders, which fail it.
bool isTextual(const Type* t) { return t->kind == TypeKind::String || t->kind == TypeKind::Char; }

std::string constantText(const Operand& v) {
  // A Char constant keeps its code in k.i and is narrowed to char here, so 'a' + 'b' folds to the
  // two-character String "ab".
  return v.type->kind == TypeKind::Char ? std::string(1, char(v.k.i)) : v.k.s;
}

// String and Char constants: concatenation and comparison.
Operand foldText(Tok op, const Operand& l, const Operand& r, bool& ok) {
  // The caller has already set ok to true; this only clears it. Any operator other than + becomes
  // a Boolean comparison. An operator that is neither, such as -, leaves ok false, and binary then
  // falls back to code generation.
  Operand o;
  o.kind = Operand::Const;
  const std::string a = constantText(l), b = constantText(r);
  if (op == Tok::Plus) {
    o.type = &builtins().stringT;
    o.k.s = a + b;
    return o;
  }
  o.type = &builtins().booleanT;
  ok = compareConstants(op, a, b, o.k.i);
  return o;
}

// Real arithmetic in Extended, as the run time does for constants; division
// by zero is left to the run time.
Operand foldReal(Tok op, const Operand& l, const Operand& r, bool& ok) {
  // Integer operands are widened to long double, so 1 + 2.5 folds to 3.5. The result is Extended
  // with literalFloat set, so compare and arith later let it take the precision of the other side.
  Operand o;
  o.kind = Operand::Const;
  const Type* lt = l.type;
  const Type* rt = r.type;
  if (!(lt->isFloat() || lt->isInt()) || !(rt->isFloat() || rt->isInt())) {
    ok = false;
    return o;
  }
  long double a = lt->isFloat() ? l.k.f : (long double)l.k.i;
  long double b = rt->isFloat() ? r.k.f : (long double)r.k.i;
  o.type = &builtins().extendedT;
  o.literalFloat = true;
  switch (op) {
    case Tok::Plus: o.k.f = a + b; return o;
    case Tok::Minus: o.k.f = a - b; return o;
    case Tok::Star: o.k.f = a * b; return o;
    case Tok::Slash:
      // Leaving ok false makes binary emit the division, so 1 / 0 is not folded.
      if (b == 0) {
        ok = false;
        return o;
      }
      o.k.f = a / b;
      return o;
    default: break;
  }
  // Reached only for non-arithmetic operators. Comparisons give a Boolean that is no longer a
  // float literal. div, mod and the others fail in compareConstants, which clears ok.
  o.type = &builtins().booleanT;
  o.literalFloat = false;
  ok = compareConstants(op, a, b, o.k.i);
  return o;
}

// Integer arithmetic wraps as at run time; div and mod by zero (and the one
// quotient that overflows) are left to the run time.
bool foldIntegerArithmetic(Tok op, const Operand& l, const Operand& r, Operand& o) {
  // + - * work on the unsigned copies, so overflow wraps modulo 2^64 without signed-overflow
  // behaviour; for example, 9223372036854775807 + 1 folds to -9223372036854775808. Division and
  // the bit operators use the signed copies.
  uint64_t a = uint64_t(l.k.i), b = uint64_t(r.k.i);
  int64_t sa = l.k.i, sb = r.k.i;
  switch (op) {
    case Tok::Plus: o.k.i = int64_t(a + b); return true;
    case Tok::Minus: o.k.i = int64_t(a - b); return true;
    case Tok::Star: o.k.i = int64_t(a * b); return true;
    case Tok::KDiv:
    case Tok::KMod:
      // Returning false sends foldOrdinal into compareConstants, which also fails for div and mod,
      // so ok ends false and the run time meets the zero divisor or the MinInt div -1.
      if (!sb || (sa == INT64_MIN && sb == -1)) return false;
      o.k.i = op == Tok::KDiv ? sa / sb : sa % sb;
      return true;
    case Tok::KAnd: o.k.i = sa & sb; return true;
    case Tok::KOr: o.k.i = sa | sb; return true;
    case Tok::KXor: o.k.i = sa ^ sb; return true;
    // Shifts of 32-bit values stay 32-bit, as at run time (1 shl 31 < 0).
    case Tok::KShl:
      // o.type must already be set by the caller; it picks the width. The count is masked to 63 or
      // 31. For a 4-byte type, 1 shl 31 gives bit pattern 0x80000000, read as a signed 32-bit
      // value.
      o.k.i =
          o.type->size == 8 ? int64_t(a << (b & 63)) : int64_t(int32_t(uint32_t(a << (b & 31))));
      // An unsigned 4-byte type reads the same bits as unsigned, so 1 shl 31 becomes 2147483648
      // instead of a negative number.
      if (!o.type->isSigned && o.type->size == 4) o.k.i = int64_t(uint32_t(o.k.i));
      return true;
    case Tok::KShr:
      // The 32-bit shift is logical on the low 32 bits and zero-extends: -1 shr 28 in a 4-byte
      // type gives 0xFFFFFFFF >> 28 = 15.
      o.k.i = o.type->size == 8 ? int64_t(a >> (b & 63)) : int64_t(uint32_t(a) >> (b & 31));
      return true;
    default: return false;
  }
}

// Of the jumps for =, <>, <, <=, >, >= (in that order), each taken when its
// comparison is false, the one for `op`; JMP when `op` compares nothing.
Op falseJump(Tok op, const Op (&jumps)[6]) {
  // Each caller passes its own table of inverted jumps in this order. compare passes the integer
  // immediate forms and doubleCompare the Double constant forms.
  switch (op) {
    case Tok::Eq: return jumps[0];
    case Tok::Ne: return jumps[1];
    case Tok::Lt: return jumps[2];
    case Tok::Le: return jumps[3];
    case Tok::Gt: return jumps[4];
    case Tok::Ge: return jumps[5];
    default: return Op::JMP;
  }
}

}  // namespace

// The folders are tried in a fixed order: text pairs, then reals, then ordinals. / on two integers
// goes to foldReal because the quotient is real: 7 / 2 folds to Extended 3.5. ok starts true, and
// only the folders clear it.
Operand Compiler::foldConst(Tok op, const Operand& l, const Operand& r, bool& ok) {
  ok = true;
  const Type* lt = l.type;
  const Type* rt = r.type;
  if (isTextual(lt) && isTextual(rt)) return foldText(op, l, r, ok);
  if (lt->isFloat() || rt->isFloat() || (op == Tok::Slash && lt->isInt() && rt->isInt()))
    return foldReal(op, l, r, ok);
  return foldOrdinal(op, l, r, ok);
}

Operand Compiler::foldOrdinal(Tok op, const Operand& l, const Operand& r, bool& ok) {
  Operand o;
  o.kind = Operand::Const;
  const Type* lt = l.type;
  const Type* rt = r.type;
  // Reals, strings and other non-ordinals that reach here cannot be folded.
  if (!lt->isOrdinal() || !rt->isOrdinal()) {
    ok = false;
    return o;
  }
  bool isCompare = op == Tok::Eq || op == Tok::Ne || op == Tok::Lt || op == Tok::Le ||
                   op == Tok::Gt || op == Tok::Ge;
  bool bothInt = lt->isInt() && rt->isInt();
  bool bothBool = lt->kind == TypeKind::Bool && rt->kind == TypeKind::Bool;
  bool logicalOp = op == Tok::KAnd || op == Tok::KOr || op == Tok::KXor;
  // A comparison needs two operands of the same kind. Arithmetic needs two integers, or two
  // Booleans under and, or or xor. Anything else, such as Boolean + Boolean, is left to arith,
  // which reports the mismatch.
  if (isCompare ? lt->kind != rt->kind : !(bothInt || (bothBool && logicalOp))) {
    ok = false;
    return o;
  }
  // lt is used only for same-kind comparisons that are neither Int nor Bool. Those never reach
  // foldIntegerArithmetic's arithmetic cases, and their result becomes Boolean below.
  o.type = bothBool ? &builtins().booleanT : (bothInt ? commonIntType(lt, rt) : lt);
  // foldIntegerArithmetic returns false for the six comparisons, which are folded here, and for a
  // faulting div or mod, which compareConstants then rejects.
  if (!foldIntegerArithmetic(op, l, r, o)) {
    o.type = &builtins().booleanT;
    ok = compareConstants(op, l.k.i, r.k.i, o.k.i);
    return o;
  }
  // Untyped integer constants keep the smallest of Integer and Int64.
  if (o.type->isInt()) {
    // The result is retyped by its value, whatever the operand types were. 2 + 3 becomes Integer
    // even from Int64 operands, and 100000 * 100000 = 10000000000 becomes Int64. Boolean results
    // keep their type.
    o.type = (o.k.i >= INT32_MIN && o.k.i <= INT32_MAX) ? &builtins().integerT : &builtins().int64T;
  }
  return o;
}

// A comparison that computes a Boolean and jumps on false; Gt and Ge are
// Lt and Le with the operands swapped.
Operand Compiler::compareToBoolean(Tok op, Operand& l, Operand& r, const ComparisonOps& ops,
                                   Operand c) {
  // Used for String and Extended operands, whose comparison ops write a Boolean into a register.
  // The JF then jumps when that Boolean is false. t is freed right after the JF, which is its only
  // reader. c arrives as a Cond, and its false jumps are patched by the caller.
  int a = toReg(l), b = toReg(r);
  int t = allocTemp(&builtins().booleanT);
  switch (op) {
    case Tok::Eq: emit(ops.eq, t, a, b); break;
    case Tok::Ne: emit(ops.ne, t, a, b); break;
    case Tok::Lt: emit(ops.lt, t, a, b); break;
    case Tok::Le: emit(ops.le, t, a, b); break;
    case Tok::Gt: emit(ops.lt, t, b, a); break;
    case Tok::Ge: emit(ops.le, t, b, a); break;
    default: error("Type mismatch");
  }
  release(l);
  release(r);
  c.falseJumps.push_back(emit(Op::JF, t));
  freeTemp(t, &builtins().booleanT);
  return c;
}

Operand Compiler::compare(Tok op, Operand l, Operand r) {
  const Type* lt = l.type;
  const Type* rt = r.type;
  Operand c;
  c.kind = Operand::Cond;
  c.type = &builtins().booleanT;
  // The checks run in this order: wide-text mixes, narrow text, Currency, reals, reference kinds,
  // then ordinals. An earlier match takes precedence.
  if (wideMix(lt, rt)) return wideCompare(op, std::move(l), std::move(r));
  // A Char counts as text only beside a String. Two Chars go through the ordinal path as single
  // values.
  bool lstr =
      lt->kind == TypeKind::String || (lt->kind == TypeKind::Char && rt->kind == TypeKind::String);
  bool rstr =
      rt->kind == TypeKind::String || (rt->kind == TypeKind::Char && lt->kind == TypeKind::String);
  if (lstr || rstr) {
    // `p <> nil` of a PChar: nil is its empty string.
    if (lt->nullTerminated && rt->kind == TypeKind::Nil) coerce(r, lt);
    if (rt->nullTerminated && lt->kind == TypeKind::Nil) coerce(l, rt);
    if (lt->kind == TypeKind::Char) coerce(l, &builtins().stringT);
    if (rt->kind == TypeKind::Char) coerce(r, &builtins().stringT);
    // The check reads the coerced types, so a Char beside a String passes, and any non-text side
    // left over is rejected.
    if (l.type->kind != TypeKind::String || r.type->kind != TypeKind::String)
      error("Type mismatch");
    return compareToBoolean(op, l, r, {Op::EQS, Op::NES, Op::LTS, Op::LES}, std::move(c));
  }
  if (lt->isCurrency() || rt->isCurrency()) return currencyCompare(op, std::move(l), std::move(r));
  if (lt->isFloat() || rt->isFloat()) {
    if (!(lt->isFloat() || lt->isInt()) || !(rt->isFloat() || rt->isInt())) error("Type mismatch");
    // Extended is used when a side is a typed Extended or both sides are untyped literals.
    // Otherwise the comparison is Double: a Double variable compared with the literal 0.1 compares
    // it as a Double.
    bool ext = (isExtended(lt) && !l.literalFloat) || (isExtended(rt) && !r.literalFloat) ||
               (l.literalFloat && r.literalFloat);
    const Type* ft = ext ? &builtins().extendedT : &builtins().doubleT;
    coerce(l, ft);
    coerce(r, ft);
    if (!ext) return doubleCompare(op, std::move(l), std::move(r));
    return compareToBoolean(op, l, r, {Op::EQX, Op::NEX, Op::LTX, Op::LEX}, std::move(c));
  }
  // References compare only for identity. Any kind in this list may meet any other, and nil may
  // meet any of them.
  bool pointers = (lt->kind == TypeKind::Class || lt->kind == TypeKind::Nil ||
                   lt->kind == TypeKind::Pointer || lt->kind == TypeKind::ClassRef ||
                   lt->kind == TypeKind::DynArray || lt->kind == TypeKind::Proc) &&
                  (rt->kind == TypeKind::Class || rt->kind == TypeKind::Nil ||
                   rt->kind == TypeKind::Pointer || rt->kind == TypeKind::ClassRef ||
                   rt->kind == TypeKind::DynArray || rt->kind == TypeKind::Proc);
  if (pointers) {
    if (op != Tok::Eq && op != Tok::Ne) error("Type mismatch");
  } else if (!lt->isOrdinal() || !rt->isOrdinal() ||
             (lt->kind != rt->kind &&
              !(lt->kind == TypeKind::Char && rt->kind == TypeKind::WChar) &&
              !(lt->kind == TypeKind::WChar && rt->kind == TypeKind::Char))) {
    error("Type mismatch");
  }
  // Jump when the comparison is false: !(a < b) is b <= a, and so on.
  if (r.kind == Operand::Const && r.k.i >= -32768 && r.k.i <= 32767 && rt->kind != TypeKind::Nil) {
    int a = toReg(l);
    // For x < 10, this emits JGEK x, 10, which jumps out when x >= 10.
    const Op jop = falseJump(op, {Op::JNEK, Op::JEQK, Op::JGEK, Op::JGTK, Op::JLEK, Op::JLTK});
    if (jop == Op::JMP) error("Type mismatch");
    // The cast keeps the bit pattern, so -1 is stored as 0xFFFF.
    c.falseJumps.push_back(emit(jop, a, 0, uint16_t(int16_t(r.k.i))));
    release(l);
    return c;
  }
  int a = toReg(l), b = toReg(r);
  switch (op) {
    case Tok::Eq: c.falseJumps.push_back(emit(Op::JNE, a, b)); break;
    case Tok::Ne: c.falseJumps.push_back(emit(Op::JEQ, a, b)); break;
    // a < b is false exactly when b <= a; Gt below uses a <= b the same way.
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

// A Double comparison as one jump taken when it is false. Spelled "not
// less" rather than "greater or equal" so that a NaN, which compares false
// every way, takes it like any other false comparison.
Operand Compiler::doubleCompare(Tok op, Operand l, Operand r) {
  Operand c;
  c.kind = Operand::Cond;
  c.type = &builtins().booleanT;
  // A constant on the left is moved right and the comparison mirrored, so 1.5 < x becomes x > 1.5.
  // = and <> are symmetric and stay as they are.
  if (l.kind == Operand::Const && r.kind != Operand::Const) {
    std::swap(l, r);
    op = op == Tok::Lt   ? Tok::Gt
         : op == Tok::Gt ? Tok::Lt
         : op == Tok::Le ? Tok::Ge
         : op == Tok::Ge ? Tok::Le
                         : op;
  }
  if (r.kind == Operand::Const) {
    // The constant is stored in the table as a Double, even if it was folded in Extended.
    Slot s{};
    s.d = double(r.k.f);
    const int k = constIndex(s);
    // The constant's index goes in C; past its 16 bits it takes a register.
    if (k <= 0xFFFF) {
      const int a = toReg(l);
      release(l);
      const Op jop =
          falseJump(op, {Op::JNEDK, Op::JEQDK, Op::JNLTDK, Op::JNLEDK, Op::JNGTDK, Op::JNGEDK});
      if (jop == Op::JMP) error("Type mismatch");
      c.falseJumps.push_back(emit(jop, a, 0, k));
      return c;
    }
  }
  int a = toReg(l), b = toReg(r);
  release(l);
  release(r);
  switch (op) {
    case Tok::Eq: c.falseJumps.push_back(emit(Op::JNED, a, b)); break;
    case Tok::Ne: c.falseJumps.push_back(emit(Op::JEQD, a, b)); break;
    case Tok::Lt: c.falseJumps.push_back(emit(Op::JNLTD, a, b)); break;
    case Tok::Le: c.falseJumps.push_back(emit(Op::JNLED, a, b)); break;
    // x > y is tested as "not y < x", so a NaN on either side still takes the jump.
    case Tok::Gt: c.falseJumps.push_back(emit(Op::JNLTD, b, a)); break;
    case Tok::Ge: c.falseJumps.push_back(emit(Op::JNLED, b, a)); break;
    default: error("Type mismatch");
  }
  return c;
}

// Double `x op k` for a constant k: one instruction reading K[] instead of
// loading the constant into a register first.
// An Integer x is converted by the op itself, in the same dispatch.
Operand Compiler::doubleByConst(Tok op, Operand l, const Operand& k) {
  Slot s{};
  s.d = double(k.k.f);
  const bool fromInt = l.type->kind == TypeKind::Int;
  if (!fromInt) coerce(l, &builtins().doubleT);
  int a = toReg(l);
  release(l);
  int t = allocTemp(&builtins().doubleT);
  static const Op kops[] = {Op::ADDDK, Op::SUBDK, Op::MULDK, Op::DIVDK};
  static const Op iops[] = {Op::ADDIDK, Op::SUBIDK, Op::MULIDK, Op::DIVIDK};
  // Any operator other than + - * maps to index 3, divide. arith has already limited the operator
  // to + - * /. For example, x / 2.0 emits DIVDK.
  const size_t n = op == Tok::Plus ? 0 : op == Tok::Minus ? 1 : op == Tok::Star ? 2 : 3;
  emit(fromInt ? iops[n] : kops[n], t, a, 0, constIndex(s));
  return regOperand(t, &builtins().doubleT, true);
}

Operand Compiler::arith(Tok op, Operand l, Operand r) {
  const Type* lt = l.type;
  const Type* rt = r.type;
  const BuiltinTypes& bt = builtins();
  // For +, wide-text mixes and WChar pairs are concatenated as wide strings before the narrow
  // String path below.
  if (op == Tok::Plus &&
      (wideMix(lt, rt) || (lt->kind == TypeKind::WChar && rt->kind == TypeKind::WChar) ||
       (lt->kind == TypeKind::WChar && rt->kind == TypeKind::Char) ||
       (lt->kind == TypeKind::Char && rt->kind == TypeKind::WChar)))
    return wideConcat(std::move(l), std::move(r));
  // Strings and characters: + concatenates.
  if ((lt->kind == TypeKind::String || lt->kind == TypeKind::Char) &&
      (rt->kind == TypeKind::String || rt->kind == TypeKind::Char)) {
    // -, * and the others on text are rejected.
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
  // / always makes a real, even from two integers, so 7 / 2 is 3.5 here as in foldReal.
  if (lt->isFloat() || rt->isFloat() || op == Tok::Slash) {
    if (!(lt->isFloat() || lt->isInt()) || !(rt->isFloat() || rt->isInt())) error("Type mismatch");
    if (op != Tok::Plus && op != Tok::Minus && op != Tok::Star && op != Tok::Slash)
      error("Type mismatch");
    // Untyped float literals take the precision of the other side.
    bool ext = (isExtended(lt) && !l.literalFloat) || (isExtended(rt) && !r.literalFloat) ||
               (lt->isInt() && rt->isInt());
    const Type* ft = ext ? &bt.extendedT : &bt.doubleT;
    // x op constant reads the constant in place; + and * commute exactly.
    if (!ext && l.kind == Operand::Const && r.kind != Operand::Const &&
        (op == Tok::Plus || op == Tok::Star))
      std::swap(l, r);
    if (!ext && r.kind == Operand::Const && l.kind != Operand::Const) {
      coerce(r, ft);
      return doubleByConst(op, std::move(l), r);
    }
    coerce(l, ft);
    coerce(r, ft);
    int a = toReg(l), b = toReg(r);
    release(l);
    release(r);
    int t = allocTemp(ft);
    static const Op dops[] = {Op::ADDD, Op::SUBD, Op::MULD, Op::DIVD};
    static const Op xops[] = {Op::ADDX, Op::SUBX, Op::MULX, Op::DIVX};
    // This index must match the order of the dops and xops tables.
    int k = op == Tok::Plus ? 0 : op == Tok::Minus ? 1 : op == Tok::Star ? 2 : 3;
    emit(ext ? xops[k] : dops[k], t, a, b);
    return regOperand(t, ft, true);
  }
  bool boolean = lt->kind == TypeKind::Bool && rt->kind == TypeKind::Bool;
  if (!boolean && (!lt->isInt() || !rt->isInt())) error("Type mismatch");
  // Booleans only combine through and, or and xor; for example, True + True is rejected.
  if (boolean && op != Tok::KXor && op != Tok::KAnd && op != Tok::KOr) error("Type mismatch");
  const Type* it = boolean ? &bt.booleanT : commonIntType(lt, rt);
  bool wide = it->size == 8;
  // x + constant and x - constant take an immediate.
  if ((op == Tok::Plus || op == Tok::Minus) && r.kind == Operand::Const && r.k.i > INT32_MIN &&
      r.k.i <= INT32_MAX && it->isSigned) {
    int a = toReg(l);
    release(l);
    int t = allocTemp(it);
    emit(wide ? Op::ADDLK : Op::ADDIK, t, a, 0, int32_t(op == Tok::Plus ? r.k.i : -r.k.i));
    return regOperand(t, it, true);
  }
  // 3 * x becomes x * 3, so the constant can be read from D below.
  if (op == Tok::Star && l.kind == Operand::Const && r.kind != Operand::Const) std::swap(l, r);
  bool rConst = r.kind == Operand::Const;
  int64_t rValue = r.k.i;
  // A constant multiplier or divisor that fits D is read in place; div and
  // mod by one that cannot fault need no checks either.
  const bool inD =
      rConst && rValue >= INT32_MIN && rValue <= INT32_MAX &&
      (op == Tok::Star || ((op == Tok::KDiv || op == Tok::KMod) && rValue != 0 && rValue != -1));
  // When the constant is read from D, r never gets a register and b stays 0.
  int a = toReg(l), b = inD ? 0 : toReg(r);
  release(l);
  release(r);
  int t = allocTemp(it);
  const auto d = int32_t(rValue);
  // Integer operands divide in 32 bits, where MinInt div -1 wraps.
  const bool narrow = it == &bt.integerT;
  switch (op) {
    case Tok::Plus: emit(wide ? Op::ADDL : Op::ADDI, t, a, b); break;
    case Tok::Minus: emit(wide ? Op::SUBL : Op::SUBI, t, a, b); break;
    case Tok::Star:
      if (inD)
        emit(wide ? Op::MULLK : Op::MULIK, t, a, 0, d);
      else
        emit(wide ? Op::MULL : Op::MULI, t, a, b);
      break;
    case Tok::KDiv:
      // DIVK and MODK serve every width. The register forms pick the 32-bit op only for Integer
      // itself and the 64-bit op for any other type.
      inD ? emit(Op::DIVK, t, a, 0, d) : emit(narrow ? Op::DIVI : Op::DIV, t, a, b);
      break;
    case Tok::KMod:
      inD ? emit(Op::MODK, t, a, 0, d) : emit(narrow ? Op::MODI : Op::MOD, t, a, b);
      break;
    case Tok::KAnd: emit(Op::AND, t, a, b); break;
    case Tok::KOr: emit(Op::OR, t, a, b); break;
    case Tok::KXor: emit(Op::XOR, t, a, b); break;
    case Tok::KShl: emit(wide ? Op::SHLL : Op::SHLI, t, a, b); break;
    case Tok::KShr: emit(wide ? Op::SHRL : Op::SHRI, t, a, b); break;
    default: error("Type mismatch");
  }
  // Cardinal results wrap to 32 unsigned bits; the I ops wrap signed.
  if (!it->isSigned && it->size == 4) emit(Op::WRAP, t, t, 0, typeIndex(it));
  return regOperand(t, it, true);
}

Operand Compiler::binary(Tok op, Operand l, Operand r) {
  // When folding fails (ok false), such as 1 div 0, code is emitted instead as though the operands
  // were variables.
  if (l.kind == Operand::Const && r.kind == Operand::Const) {
    bool ok;
    Operand f = foldConst(op, l, r, ok);
    if (ok) return f;
  }
  // Properties, routines and type names go through toReg before the type tests below. This happens
  // on both sides.
  if (l.kind == Operand::Prop || l.kind == Operand::Routine || l.kind == Operand::TypeName)
    toReg(l);
  if (r.kind == Operand::Prop || r.kind == Operand::Routine || r.kind == Operand::TypeName)
    toReg(r);
  // A set on either side takes the set path before any Variant check. setBinary then rejects a set
  // mixed with a non-set.
  if (l.type->kind == TypeKind::Set || r.type->kind == TypeKind::Set)
    return setBinary(op, std::move(l), std::move(r));
  if (l.type->kind == TypeKind::Variant || r.type->kind == TypeKind::Variant)
    return variantBinary(op, std::move(l), std::move(r));
  switch (op) {
    case Tok::Eq:
    case Tok::Ne:
    case Tok::Lt:
    case Tok::Le:
    case Tok::Gt:
    case Tok::Ge: return compare(op, std::move(l), std::move(r));
    default: return arith(op, std::move(l), std::move(r));
  }
}

Operand Compiler::unaryNot(Operand v) {
  if (v.kind == Operand::Const) {
    // A constant Boolean is flipped logically and an integer constant bitwise, so not 5 folds to
    // -6.
    if (v.type->kind == TypeKind::Bool)
      v.k.i = !v.k.i;
    else if (v.type->isInt())
      v.k.i = ~v.k.i;
    else
      error("Type mismatch");
    return v;
  }
  if (v.type->isInt()) {
    int r = toReg(v);
    release(v);
    int t = allocTemp(v.type);
    emit(Op::NOT, t, r);
    // Types narrower than 8 bytes are wrapped back into their range after the 64-bit complement.
    if (v.type->size < 8) emit(Op::WRAP, t, t, 0, typeIndex(v.type));
    return regOperand(t, v.type, true);
  }
  // The condition's lists are swapped. Its true exits become false exits. Its fall-through, where
  // v was true, gets a JMP to the false side. Its false exits are patched to land here, which
  // becomes the new fall-through, where not v holds.
  toCond(v);
  Operand c;
  c.kind = Operand::Cond;
  c.type = &builtins().booleanT;
  c.falseJumps = std::move(v.trueJumps);
  c.falseJumps.push_back(emit(Op::JMP));
  patchHere(v.falseJumps);
  return c;
}

// -v
Operand Compiler::negate(Operand v) {
  const BuiltinTypes& bt = builtins();
  if (v.type->kind == TypeKind::Variant) {
    // For a Variant, -v is computed by the run time as 0 - v.
    return variantBinary(Tok::Minus, intOperand(0), v);
  }
  if (v.type->isCurrency()) return currencyNegate(v);
  if (v.kind == Operand::Const) {
    if (v.type->isFloat())
      v.k.f = -v.k.f;
    else if (v.type->isInt()) {
      // The negation goes through unsigned arithmetic, so -(-9223372036854775808) wraps to itself.
      // The result is retyped by value, so negating -2147483648 gives the Int64 2147483648.
      v.k.i = int64_t(0 - uint64_t(v.k.i));
      v.type = (v.k.i >= INT32_MIN && v.k.i <= INT32_MAX) ? &bt.integerT : &bt.int64T;
    } else
      error("Type mismatch");
    return v;
  }
  if (v.type->isFloat()) {
    // An Extended operand is negated in Extended; every other float kind is negated as a Double.
    bool ext = isExtended(v.type);
    int r = toReg(v);
    release(v);
    const Type* t = ext ? &bt.extendedT : &bt.doubleT;
    int d = allocTemp(t);
    emit(ext ? Op::NEGX : Op::NEGD, d, r);
    return regOperand(d, t, true);
  }
  if (!v.type->isInt()) error("Type mismatch");
  // The common type with Integer gives the width of the negation. When that type is Cardinal, the
  // result is wrapped back to 32 unsigned bits.
  const Type* t = commonIntType(v.type, &bt.integerT);
  int r = toReg(v);
  release(v);
  int d = allocTemp(t);
  emit(t->size == 8 ? Op::NEGL : Op::NEGI, d, r);
  if (t == &bt.cardinalT) emit(Op::WRAP, d, d, 0, typeIndex(t));
  return regOperand(d, t, true);
}

// The set [elements] of `elem` values: the constant `bits`, and the
// elements known only at run time added to it.
Operand Compiler::setValue(const Type* elem, const std::string& bits,
                           std::vector<SetElement>& dynamic) {
  const BuiltinTypes& bt = builtins();
  // Each call creates a new set type. The base is null for Integer elements or an absent element
  // type; setBinary then skips its base check, so such a set mixes with any other.
  Type* t = newType(TypeKind::Set, "set");
  t->slots = 2;
  t->base = elem && elem->kind != TypeKind::Int ? (elem->base ? elem->base : elem) : nullptr;
  Operand c = constOperand(t);
  c.k.s = bits;
  // A set with only constant elements stays a constant holding the bits.
  if (dynamic.empty()) return c;
  int r = allocTemp(t);
  loadConst(c, r);
  // SETRANGE and SETINCL change the set in place through its address, one dynamic element or range
  // at a time, starting from the constant bits.
  int adr = allocTemp(&bt.pointerT);
  emit(Op::LADDR, adr, r);
  for (SetElement& d : dynamic) {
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

Operand Compiler::setBinary(Tok op, Operand l, Operand r) {
  const BuiltinTypes& bt = builtins();
  if (l.type->kind != TypeKind::Set || r.type->kind != TypeKind::Set) error("Type mismatch");
  // The bases are compared only when both are known; a set with no base is compatible with any
  // other set.
  if (l.type->base && r.type->base && !sameType(l.type->base, r.type->base)) error("Type mismatch");
  // The result takes the type that has a base, so the element type is kept.
  const Type* t = l.type->base ? l.type : r.type;
  int a = toReg(l), b = toReg(r);
  Op which;
  bool boolean = true, swap = false, negate = false;
  switch (op) {
    case Tok::Plus:
      which = Op::SETUNION;
      boolean = false;
      break;
    case Tok::Minus:
      which = Op::SETDIFF;
      boolean = false;
      break;
    case Tok::Star:
      which = Op::SETINTER;
      boolean = false;
      break;
    case Tok::Eq: which = Op::SETEQ; break;
    case Tok::Ne:
      // a <> b is computed as the negation of SETEQ.
      which = Op::SETEQ;
      negate = true;
      break;
    case Tok::Le: which = Op::SETLE; break;
    case Tok::Ge:
      // a >= b means b is a subset of a, so SETLE runs on swapped operands. Only <= and >= are
      // supported; < and > are rejected.
      which = Op::SETLE;
      swap = true;
      break;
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

// Variant operators dispatch on the values' types at run time.
Operand Compiler::variantBinary(Tok op, Operand l, Operand r) {
  const BuiltinTypes& bt = builtins();
  // The operator's token value is passed as an integer third argument, so the run-time routine
  // gets the operator itself.
  coerce(l, &bt.variantT);
  coerce(r, &bt.variantT);
  bool isCompare = op == Tok::Eq || op == Tok::Ne || op == Tok::Lt || op == Tok::Le ||
                   op == Tok::Gt || op == Tok::Ge;
  Operand code;
  code.kind = Operand::Const;
  code.type = &bt.integerT;
  code.k.i = int64_t(op);
  std::vector<Operand> args{l, r, code};
  Symbol* s = lookup(isCompare ? "__varcompare" : "__varop");
  // The routine is called through the first overload of the named symbol.
  Operand v = emitCall(s->overloads[0], args, nullptr);
  if (!isCompare) return v;
  // A comparison result is turned into a condition so it can drive jumps like any other
  // comparison.
  toCond(v);
  return v;
}

// e in set
Operand Compiler::inSet(Operand l, Operand r) {
  // Only the element's ordinality is checked, not whether it matches the set's base.
  if (!l.type->isOrdinal() || r.type->kind != TypeKind::Set) error("Type mismatch");
  int e = toReg(l), set = toReg(r);
  release(l);
  release(r);
  int b = allocTemp(&builtins().booleanT);
  emit(Op::SETIN, b, e, set);
  return regOperand(b, &builtins().booleanT);
}

// obj is T
Operand Compiler::isClass(Operand obj, const Type* t) {
  int o = toReg(obj);
  // The object is loaded into a register before its type is checked. The target type is encoded as
  // a type index in the instruction.
  if (obj.type->kind != TypeKind::Class || t->kind != TypeKind::Class) error("Type mismatch");
  release(obj);
  int r = allocTemp(&builtins().booleanT);
  emit(Op::ISCLASS, r, o, 0, typeIndex(t));
  return regOperand(r, &builtins().booleanT, true);
}

// obj is ClassRef: the class known only at run time.
Operand Compiler::isClassRef(Operand obj, Operand cls) {
  int o = toReg(obj);
  // The class reference is a value evaluated at run time, so both operands are loaded into
  // registers.
  if (obj.type->kind != TypeKind::Class || cls.type->kind != TypeKind::ClassRef)
    error("Type mismatch");
  int cr = toReg(cls);
  release(obj);
  release(cls);
  int r = allocTemp(&builtins().booleanT);
  emit(Op::ISCLASSR, r, o, cr);
  return regOperand(r, &builtins().booleanT, true);
}

// obj as T
Operand Compiler::asClass(Operand obj, const Type* t) {
  int o = toReg(obj);
  // The result is given type t directly; ASCLASS does the check at run time.
  if (obj.type->kind != TypeKind::Class || t->kind != TypeKind::Class) error("Type mismatch");
  release(obj);
  int r = allocTemp(t);
  emit(Op::ASCLASS, r, o, 0, typeIndex(t));
  return regOperand(r, t, true);
}

// TObject(n) and Integer(obj), the casts of the Objects[] idiom: an integer
// kept as an object reference and read back.
Operand Compiler::objectIntegerCast(Operand v, const Type* t) {
  const bool toObject = t->kind == TypeKind::Class;
  int r = toReg(v);
  release(v);
  // OBJINT always yields an Int64. castTo then narrows it, so Integer(obj) reads an Int64 and
  // wraps it to Integer.
  const Type* made = toObject ? t : &builtins().int64T;
  int d = allocTemp(made);
  emit(toObject ? Op::INTOBJ : Op::OBJINT, d, r);
  Operand o = regOperand(d, made, true);
  return toObject ? o : castTo(std::move(o), t);
}

// T(v): the conversions a type cast makes.
Operand Compiler::castTo(Operand v, const Type* t) {
  const Type* f = v.type;
  // The order matters. Pointer conversions and object/integer casts are tried before the general
  // ordinal rule. Text, reference and Variant casts are tried before the same-type fallback.
  if (pointerConversion(t, f)) return pointerCast(std::move(v), t);
  if ((t->kind == TypeKind::Class && f->isInt()) || (t->isInt() && f->kind == TypeKind::Class))
    return objectIntegerCast(std::move(v), t);
  if (t->isOrdinal() && f->isOrdinal()) {
    if (v.kind == Operand::Const) {
      v.type = t;
      if (t->size < 8) {
        Operand tmp = v;
        // Wrap like the run-time conversion does.
        int bits = t->size * 8;
        uint64_t mask = (uint64_t(1) << bits) - 1;
        uint64_t u = uint64_t(v.k.i) & mask;
        // The value is masked to the target's width and sign-extended if the target is signed and
        // its top bit is set. Byte(300) gives 300 & 0xFF = 44. ShortInt(200) has its top bit set
        // and gives -56.
        v.k.i = (t->isSigned && (u >> (bits - 1))) ? int64_t(u | ~mask) : int64_t(u);
        // A Boolean is tested against the original value, not the masked one, so Boolean(256)
        // gives 1 where masking would give 0.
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
    // A class reference is only retyped; no code is emitted.
    v.type = t;
    return v;
  }
  bool text = f->kind == TypeKind::String || f->kind == TypeKind::Char ||
              f->kind == TypeKind::WString || f->kind == TypeKind::WChar;
  if ((t->kind == TypeKind::String || t->kind == TypeKind::WString) && text) {
    coerce(v, t);
    return v;
  }
  if ((t->kind == TypeKind::Class || t->kind == TypeKind::Pointer) &&
      (f->kind == TypeKind::Class || f->kind == TypeKind::Pointer || f->kind == TypeKind::Nil)) {
    // Class and pointer casts are only retyped, with no check, unlike as.
    v.type = t;
    return v;
  }
  // Variant(x), String(v), Integer(v): the conversions assignment makes.
  if (t->kind == TypeKind::Variant || f->kind == TypeKind::Variant) {
    coerce(v, t);
    return v;
  }
  // A cast to the source's own type returns the value unchanged. Any other pair is rejected as an
  // invalid type cast.
  if (sameType(t, f)) return v;
  error("Invalid type cast");
  return v;
}

}  // namespace vx::pascal
