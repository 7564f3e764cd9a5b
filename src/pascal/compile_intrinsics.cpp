// Routines the compiler expands itself because their arguments do not fit a
// declaration: Inc, Length, High, SetLength, Exit, Break and the like. Each
// has a row in intrinsicRule saying how its arguments are read and which
// handler expands the call.
#include <cstdint>

#include "pascal/compiler.h"
#include "pascal/compiler_state.h"
#include "pascal/library.h"

namespace vx::pascal {

struct Compiler::IntrinsicRule {
  Intrinsic which;
  Operand (Compiler::*handler)(IntrinsicCall& call);
  // Reads its own arguments: it may stand without parentheses, or its
  // arguments are not a plain list.
  bool ownSyntax;
  size_t minArgs, maxArgs;
};

const Compiler::IntrinsicRule& Compiler::intrinsicRule(Intrinsic which) {
  using C = Compiler;
  // clang-format off
  static constexpr IntrinsicRule kRules[] = {
      {Intrinsic::Inc, &C::stepIntrinsic, false, 1, 2},
      {Intrinsic::Dec, &C::stepIntrinsic, false, 1, 2},
      {Intrinsic::Ord, &C::ordIntrinsic, false, 1, 1},
      {Intrinsic::Chr, &C::chrIntrinsic, false, 1, 1},
      {Intrinsic::Length, &C::lengthIntrinsic, false, 1, 1},
      {Intrinsic::SetLength, &C::setLengthIntrinsic, false, 2, 8},
      {Intrinsic::High, &C::boundIntrinsic, false, 1, 1},
      {Intrinsic::Low, &C::boundIntrinsic, false, 1, 1},
      {Intrinsic::Exit, &C::exitIntrinsic, true, 0, 0},
      {Intrinsic::Break, &C::leaveIntrinsic, true, 0, 0},
      {Intrinsic::Continue, &C::leaveIntrinsic, true, 0, 0},
      {Intrinsic::Assigned, &C::assignedIntrinsic, false, 1, 1},
      {Intrinsic::Succ, &C::stepIntrinsic, false, 1, 1},
      {Intrinsic::Pred, &C::stepIntrinsic, false, 1, 1},
      {Intrinsic::Abs, &C::absIntrinsic, false, 1, 1},
      {Intrinsic::Sqr, &C::sqrIntrinsic, false, 1, 1},
      {Intrinsic::Odd, &C::oddIntrinsic, false, 1, 1},
      // Copy(a) copies a whole dynamic array; a string needs an index too.
      {Intrinsic::Copy, &C::copyIntrinsic, false, 1, 3},
      {Intrinsic::Halt, &C::haltIntrinsic, true, 0, 0},
      {Intrinsic::Include, &C::setMemberIntrinsic, false, 2, 2},
      {Intrinsic::Exclude, &C::setMemberIntrinsic, false, 2, 2},
      {Intrinsic::SizeOf, &C::sizeOfIntrinsic, false, 1, 1},
      {Intrinsic::Str, &C::strIntrinsic, true, 0, 0},
      {Intrinsic::Val, &C::valIntrinsic, false, 3, 3},
      {Intrinsic::FreeAndNil, &C::freeAndNilIntrinsic, false, 1, 1},
      {Intrinsic::New, &C::newIntrinsic, false, 1, 1},
      {Intrinsic::Dispose, &C::disposeIntrinsic, false, 1, 1},
      {Intrinsic::Write, &C::writeIntrinsic, true, 0, 0},
      {Intrinsic::Writeln, &C::writeIntrinsic, true, 0, 0},
  };
  // clang-format on
  // Intrinsic::None marks a symbol that is no intrinsic, so the rows start
  // at the one after it, in the order of the enum.
  static_assert([] {
    for (size_t i = 0; i < std::size(kRules); ++i)
      if (kRules[i].which != Intrinsic(i + 1)) return false;
    return true;
  }());
  return kRules[size_t(which) - 1];
}

Operand Compiler::callIntrinsic(Symbol* s) {
  const IntrinsicRule& rule = intrinsicRule(s->intrinsic);
  IntrinsicCall call{s->intrinsic, prev_, {}};
  if (rule.ownSyntax) return (this->*rule.handler)(call);
  expect(Tok::LParen);
  if (!check(Tok::RParen)) {
    do call.args.push_back(expression());
    while (accept(Tok::Comma));
  }
  expect(Tok::RParen);
  for (Operand& a : call.args)
    if (a.kind == Operand::Cond || a.kind == Operand::Prop ||
        (a.kind == Operand::Routine && call.which != Intrinsic::Assigned))
      toReg(a);
  intrinsicArity(call, rule.minArgs, rule.maxArgs);
  return (this->*rule.handler)(call);
}

void Compiler::intrinsicArity(const IntrinsicCall& call, size_t lo, size_t hi) {
  if (call.args.size() < lo || call.args.size() > hi)
    errorAt(call.at, "Invalid number of parameters");
}

// Break and Continue, which stand without parentheses.
Operand Compiler::leaveIntrinsic(IntrinsicCall& call) {
  jumpOut(call.which == Intrinsic::Break ? Leave::Break : Leave::Continue);
  return voidOperand();
}

// Halt ends the whole run, from any depth; an exit code is accepted.
Operand Compiler::haltIntrinsic(IntrinsicCall&) {
  if (accept(Tok::LParen)) {
    if (!check(Tok::RParen)) {
      Operand code = expression();
      release(code);
    }
    expect(Tok::RParen);
  }
  emit(Op::HALT);
  return voidOperand();
}

// Exit or Exit(result).
Operand Compiler::exitIntrinsic(IntrinsicCall&) {
  if (accept(Tok::LParen)) {
    if (!check(Tok::RParen)) {
      if (!fs_->result) error("Invalid number of parameters");
      if (fs_->result->type == errorT_) abandon();
      ++fs_->result->refs;
      Operand v = expression();
      Operand r = resultOperand();
      store(r, v);
    }
    expect(Tok::RParen);
  }
  jumpOut(Leave::Exit);
  return voidOperand();
}

// Inc and Dec store the stepped value back; Succ and Pred return it.
Operand Compiler::stepIntrinsic(IntrinsicCall& call) {
  const BuiltinTypes& bt = builtins();
  bool isStep = call.which == Intrinsic::Inc || call.which == Intrinsic::Dec;
  bool down = call.which == Intrinsic::Dec || call.which == Intrinsic::Pred;
  Operand x = call.args[0];
  if (x.type->kind == TypeKind::Pointer) errorAt(call.at, "Pointer arithmetic is not supported");
  if (!x.type->isOrdinal()) error("Ordinal type required");
  if (isStep && !x.assignable) error("Variable expected");
  Operand n = call.args.size() > 1 ? call.args[1] : intOperand(1);
  Operand v = x;
  v.temp = false;
  v.assignable = false;
  const Type* xt = x.type;
  v.type = xt->size == 8 ? &bt.int64T : &bt.integerT;
  if (n.kind == Operand::Const && down) n.k.i = -n.k.i;
  Operand r = n.kind != Operand::Const && down ? arith(Tok::Minus, v, n) : arith(Tok::Plus, v, n);
  // Types narrower than the register wrap around as the variable would.
  if (xt->kind == TypeKind::Int && (xt->size < 4 || (!xt->isSigned && xt->size == 4))) {
    int t = toReg(r);
    emit(Op::WRAP, t, t, 0, typeIndex(xt));
  }
  r.type = xt;
  if (!isStep) return r;
  store(x, r);
  return voidOperand();
}

Operand Compiler::ordIntrinsic(IntrinsicCall& call) {
  const BuiltinTypes& bt = builtins();
  Operand x = call.args[0];
  if (x.type->kind == TypeKind::Pointer) errorAt(call.at, "Pointer arithmetic is not supported");
  if (!x.type->isOrdinal()) error("Ordinal type required");
  x.type = x.type->size == 8 ? &bt.int64T : &bt.integerT;
  x.assignable = false;
  return x;
}

Operand Compiler::chrIntrinsic(IntrinsicCall& call) {
  const BuiltinTypes& bt = builtins();
  Operand x = call.args[0];
  if (!x.type->isInt()) error("Type mismatch");
  if (x.kind == Operand::Const) {
    x.k.i = uint8_t(x.k.i);
    x.type = &bt.charT;
    return x;
  }
  int r = toReg(x);
  release(x);
  int d = allocTemp(&bt.charT);
  emit(Op::WRAP, d, r, 0, typeIndex(&bt.charT));
  return regOperand(d, &bt.charT);
}

// The length of an open array, a dynamic array or a string, read at run
// time; releases x.
Operand Compiler::runtimeLength(Operand& x) {
  const BuiltinTypes& bt = builtins();
  const Type* t = x.type;
  int d;
  if (t->kind == TypeKind::OpenArray) {
    bool tmp;
    int a = addressOf(x, tmp);
    d = allocTemp(&bt.integerT);
    emit(Op::LOADP, d, a, 0, 1);
    if (tmp) freeTemp(a, &bt.pointerT);
  } else {
    int r = toReg(x);
    d = allocTemp(&bt.integerT);
    emit(t->kind == TypeKind::String    ? Op::LENS
         : t->kind == TypeKind::WString ? Op::LENW
                                        : Op::LENA,
         d, r);
  }
  release(x);
  return regOperand(d, &bt.integerT);
}

Operand Compiler::lengthIntrinsic(IntrinsicCall& call) {
  Operand x = call.args[0];
  const Type* t = x.type;
  if (x.kind == Operand::Const && t->kind == TypeKind::String)
    return intOperand(int64_t(x.k.s.size()));
  if (x.kind == Operand::Const && t->kind == TypeKind::WString)
    return intOperand(int64_t(x.k.s.size() / 2));
  if (t->kind == TypeKind::Char || t->kind == TypeKind::WChar) return intOperand(1);
  if (t->kind == TypeKind::StaticArray) {
    release(x);
    return intOperand(t->arrCount);
  }
  if (t->kind != TypeKind::OpenArray && t->kind != TypeKind::String &&
      t->kind != TypeKind::WString && t->kind != TypeKind::DynArray)
    error("Type mismatch");
  return runtimeLength(x);
}

// High and Low of an ordinal type, an array or a string.
Operand Compiler::boundIntrinsic(IntrinsicCall& call) {
  Operand x = call.args[0];
  const Type* t = x.type;
  bool high = call.which == Intrinsic::High;
  if (t->isOrdinal()) {
    release(x);
    Operand c = intOperand(high ? t->high : t->low);
    c.type = t;
    return c;
  }
  if (t->kind == TypeKind::StaticArray) {
    release(x);
    Operand c = intOperand(high ? t->arrLow + t->arrCount - 1 : t->arrLow);
    c.type = t->index;
    return c;
  }
  bool text = t->kind == TypeKind::String || t->kind == TypeKind::WString;
  if (!text && t->kind != TypeKind::DynArray && t->kind != TypeKind::OpenArray)
    error("Type mismatch");
  if (!high) {
    release(x);
    return intOperand(text ? 1 : 0);
  }
  Operand len = runtimeLength(x);
  return text ? len : arith(Tok::Minus, len, intOperand(1));
}

// SetLength(s, n) of a string or dynamic array.
Operand Compiler::setLengthIntrinsic(IntrinsicCall& call) {
  const BuiltinTypes& bt = builtins();
  if (call.args.size() > 2) return setLengthNested(call.args);
  Operand x = call.args[0];
  Operand n = call.args[1];
  if (!x.assignable) error("Variable expected");
  if (!n.type->isInt()) error("Type mismatch");
  bool tmp;
  int a = addressOf(x, tmp);
  int nr = toReg(n);
  if (x.type->kind == TypeKind::String)
    emit(Op::SETLENS, a, nr);
  else if (x.type->kind == TypeKind::WString)
    emit(Op::SETLENW, a, nr);
  else if (x.type->kind == TypeKind::DynArray)
    emit(Op::SETLENA, a, nr, 0, typeIndex(x.type->base));
  else
    error("Type mismatch");
  if (tmp) freeTemp(a, &bt.pointerT);
  release(n);
  release(x);
  return voidOperand();
}

// SetLength(a, n, m, ...) on an array of arrays: the lengths go to the VM
// as one block.
Operand Compiler::setLengthNested(std::vector<Operand>& args) {
  const BuiltinTypes& bt = builtins();
  Operand x = args[0];
  const Type* t = x.type;
  for (size_t k = 1; k < args.size(); ++k) {
    if (!t || t->kind != TypeKind::DynArray) error("Type mismatch");
    t = t->base;
  }
  Type* lens = newType(TypeKind::Record, "");
  lens->slots = int(args.size() - 1);
  int block = allocLocal(lens);
  for (size_t k = 1; k < args.size(); ++k) {
    if (!args[k].type->isInt()) error("Type mismatch");
    coerce(args[k], &bt.int64T);
    toTemp(args[k], block + int(k - 1));
    release(args[k]);
  }
  if (!x.assignable) error("Variable expected");
  bool tmp;
  int a = addressOf(x, tmp);
  emit(Op::SETLENAN, a, block, int(args.size() - 1), typeIndex(x.type));
  if (tmp) freeTemp(a, &bt.pointerT);
  release(x);
  return voidOperand();
}

Operand Compiler::assignedIntrinsic(IntrinsicCall& call) {
  Operand x = call.args[0];
  Operand nil;
  nil.kind = Operand::Const;
  nil.type = &builtins().nilT;
  if (x.kind == Operand::Routine) error("Type mismatch");
  return compare(Tok::Ne, x, nil);
}

Operand Compiler::absIntrinsic(IntrinsicCall& call) {
  Operand x = call.args[0];
  if (x.kind == Operand::Const) {
    if (x.type->isCurrency()) x.k.i = x.k.i < 0 ? -x.k.i : x.k.i;
    if (x.type->isFloat())
      x.k.f = x.k.f < 0 ? -x.k.f : x.k.f;
    else if (x.type->isInt())
      x.k.i = x.k.i < 0 ? -x.k.i : x.k.i;
    else
      error("Type mismatch");
    return x;
  }
  if (x.type->isInt() || x.type->isCurrency()) return absInteger(x);
  if (x.type->isFloat()) return absFloat(x);
  error("Type mismatch");
  return voidOperand();
}

// A Currency is an integer count of ten-thousandths, so it negates as one.
Operand Compiler::absInteger(Operand& x) {
  const BuiltinTypes& bt = builtins();
  const Type* t = x.type->isCurrency() ? &bt.currencyT
                  : x.type->size == 8  ? &bt.int64T
                                       : &bt.integerT;
  int r = toReg(x);
  int d = allocTemp(t);
  emit(Op::MOVE, d, r);
  release(x);
  int skip = emit(Op::JGEK, d, 0, 0);
  emit(t->size == 8 ? Op::NEGL : Op::NEGI, d, d);
  patch(skip, pc());
  markTarget();
  return regOperand(d, t);
}

Operand Compiler::absFloat(Operand& x) {
  const BuiltinTypes& bt = builtins();
  bool ext = x.type->fkind == FloatKind::Extended;
  const Type* t = ext ? &bt.extendedT : &bt.doubleT;
  coerce(x, t);
  int r = toReg(x);
  int d = allocTemp(t);
  int z = allocTemp(t), b = allocTemp(&bt.booleanT);
  Operand zero;
  zero.kind = Operand::Const;
  zero.type = t;
  loadConst(zero, z);
  emit(Op::MOVE, d, r);
  emit(ext ? Op::LTX : Op::LTD, b, r, z);
  int skip = emit(Op::JF, b);
  emit(ext ? Op::NEGX : Op::NEGD, d, d);
  patch(skip, pc());
  markTarget();
  freeTemp(z, t);
  freeTemp(b, &bt.booleanT);
  release(x);
  return regOperand(d, t);
}

Operand Compiler::sqrIntrinsic(IntrinsicCall& call) {
  Operand x = call.args[0];
  if (!x.type->isInt() && !x.type->isFloat()) error("Type mismatch");
  Operand y = x;
  y.temp = false;
  return binary(Tok::Star, y, x);
}

Operand Compiler::oddIntrinsic(IntrinsicCall& call) {
  Operand x = call.args[0];
  if (!x.type->isInt()) error("Type mismatch");
  Operand r = binary(Tok::KAnd, x, intOperand(1));
  return compare(Tok::Ne, r, intOperand(0));
}

// Copy of a string calls the declared routine; of a dynamic array it is an
// instruction.
Operand Compiler::copyIntrinsic(IntrinsicCall& call) {
  const BuiltinTypes& bt = builtins();
  Operand x = call.args[0];
  if (x.type->kind == TypeKind::DynArray) return copyArray(call.args);
  intrinsicArity(call, 2, 3);
  bool wide = x.type->kind == TypeKind::WString || x.type->kind == TypeKind::WChar;
  Symbol* cs = lookup(wide ? "__copywide" : "__copystr");
  std::vector<Operand> a = call.args;
  if (a.size() == 2) a.push_back(intOperand(INT32_MAX));
  coerce(a[0], wide ? &bt.wideStringT : &bt.stringT);
  return emitCall(cs->overloads[0], a, nullptr);
}

// Copy(a[, from[, count]]): the start and count go to the VM as a pair.
Operand Compiler::copyArray(std::vector<Operand>& args) {
  const BuiltinTypes& bt = builtins();
  Operand x = args[0];
  int a = toReg(x);
  Type* pair = newType(TypeKind::Record, "");
  pair->slots = 2;
  int p = allocTemp(pair);
  Operand from = args.size() > 1 ? args[1] : intOperand(0);
  coerce(from, &bt.int64T);
  toTemp(from, p);
  release(from);
  if (args.size() > 2) {
    Operand cnt = args[2];
    coerce(cnt, &bt.int64T);
    toTemp(cnt, p + 1);
    release(cnt);
  } else {
    Operand big = intOperand(INT32_MAX);
    loadConst(big, p + 1);
  }
  int d = allocTemp(x.type);
  emit(Op::ARRCOPY, d, a, p);
  freeTemp(p, pair);
  const Type* t = x.type;
  release(x);
  return regOperand(d, t);
}

// Include and Exclude.
Operand Compiler::setMemberIntrinsic(IntrinsicCall& call) {
  Operand set = call.args[0];
  Operand e = call.args[1];
  if (set.type->kind != TypeKind::Set || !set.assignable) error("Variable expected");
  if (!e.type->isOrdinal()) error("Type mismatch");
  bool tmp;
  int a = addressOf(set, tmp);
  int r = toReg(e);
  emit(call.which == Intrinsic::Include ? Op::SETINCL : Op::SETEXCL, a, r);
  if (tmp) freeTemp(a, &builtins().pointerT);
  release(e);
  release(set);
  return voidOperand();
}

Operand Compiler::sizeOfIntrinsic(IntrinsicCall& call) {
  release(call.args[0]);
  return intOperand(byteSize(call.args[0].type));
}

// Val(s, v, code): the declared reader for v's type, stored into v.
Operand Compiler::valIntrinsic(IntrinsicCall& call) {
  Operand v = call.args[1];
  if (!v.assignable) error("Variable expected");
  const char* reader = v.type->isFloat()                      ? "__valfloat"
                       : v.type->isInt() && v.type->size == 8 ? "__valint64"
                       : v.type->isInt()                      ? "__valint"
                                                              : nullptr;
  if (!reader) error("Type mismatch");
  std::vector<Operand> a{call.args[0], call.args[2]};
  coerce(a[0], &builtins().stringT);
  Operand r = emitCall(lookup(reader)->overloads[0], a, nullptr);
  coerce(r, v.type);
  store(v, r);
  return voidOperand();
}

// Str(x[:width[:decimals]], s): the width and decimals follow the value as
// in Write, so the arguments are read here rather than as a list.
Operand Compiler::strIntrinsic(IntrinsicCall&) {
  expect(Tok::LParen);
  Operand x = expression();
  if (x.kind == Operand::Cond || x.kind == Operand::Prop || x.kind == Operand::Routine) toReg(x);
  Operand width = intOperand(kNoWidth), decimals = intOperand(-1);
  if (accept(Tok::Colon)) {
    width = expression();
    if (accept(Tok::Colon)) decimals = expression();
  }
  expect(Tok::Comma);
  Token targetAt = tok_;
  Operand target = expression();
  expect(Tok::RParen);
  if (!target.assignable || !target.type->isString()) errorAt(targetAt, "Variable expected");
  if (!width.type->isInt() || !decimals.type->isInt()) error("Type mismatch");
  if (!x.type->isInt() && !x.type->isFloat()) error("Type mismatch");
  Operand text = formattedNumber(x, width, decimals);
  store(target, text);
  return voidOperand();
}

// A number as Str and Write show it: an integer right-aligned in `width`;
// a real in fixed form with `decimals`, or (decimals < 0) in exponent form
// with as many digits as its type holds or, when a width is given, as it
// leaves room for.
Operand Compiler::formattedNumber(Operand x, Operand width, Operand decimals) {
  std::vector<Operand> a{x, width};
  if (x.type->isInt()) return emitCall(lookup("__strint")->overloads[0], a, nullptr);
  a.push_back(decimals);
  if (x.type->isCurrency()) return emitCall(lookup("__strcurr")->overloads[0], a, nullptr);
  int precision = x.type->fkind == FloatKind::Single     ? 10
                  : x.type->fkind == FloatKind::Extended ? 21
                                                         : 17;
  a.push_back(intOperand(precision));
  coerce(a[0], &builtins().extendedT);
  return emitCall(lookup("__strfloat")->overloads[0], a, nullptr);
}

// The variable is nil before the object goes, as its destructor may look.
Operand Compiler::freeAndNilIntrinsic(IntrinsicCall& call) {
  Operand x = call.args[0];
  if (!x.assignable || x.type->kind != TypeKind::Class) errorAt(call.at, "Variable required");
  Operand held = x;
  held.temp = false;
  int r = allocTemp(x.type);
  toTemp(held, r);
  Operand nil = constOperand(&builtins().nilT);
  store(x, nil);
  release(x);
  return freeInstance(regOperand(r, x.type, true));
}

// New(p): p points at a new value of its type, zeroed (managed parts empty).
Operand Compiler::newIntrinsic(IntrinsicCall& call) {
  Operand x = call.args[0];
  if (!x.assignable) errorAt(call.at, "Variable required");
  if (x.type->kind != TypeKind::Pointer || !x.type->base)
    errorAt(call.at, "Typed pointer required");
  int r = allocTemp(x.type);
  emit(Op::NEWPTR, r, 0, 0, typeIndex(x.type->base));
  Operand made = regOperand(r, x.type, true);
  store(x, made);
  return voidOperand();
}

// Dispose(p): the value New made goes, its managed parts released.
Operand Compiler::disposeIntrinsic(IntrinsicCall& call) {
  Operand x = call.args[0];
  if (x.type->kind != TypeKind::Pointer && x.type->kind != TypeKind::Nil)
    errorAt(call.at, "Typed pointer required");
  emit(Op::DISPOSE, toReg(x));
  release(x);
  return voidOperand();
}

}  // namespace vx::pascal
