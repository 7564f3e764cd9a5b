// Routines the compiler expands itself because their arguments do not fit a
// declaration: Inc, Length, High, SetLength, Exit, Break and the like.
#include "pascal/compiler.h"
#include "pascal/compiler_state.h"

namespace vx::pascal {

Operand Compiler::callIntrinsic(Symbol* s) {
  const BuiltinTypes& bt = builtins();
  Token at = prev_;
  Intrinsic which = s->intrinsic;
  // Exit, Break and Continue may stand without parentheses.
  if (which == Intrinsic::Break || which == Intrinsic::Continue) {
    jumpOut(which == Intrinsic::Break ? Leave::Break : Leave::Continue);
    return voidOperand();
  }
  if (which == Intrinsic::Halt) {
    // Halt ends the whole run, from any depth; an exit code is accepted.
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
  if (which == Intrinsic::Exit) {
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
  if (which == Intrinsic::Str) return strIntrinsic();
  expect(Tok::LParen);
  std::vector<Operand> args;
  if (!check(Tok::RParen)) {
    do args.push_back(expression());
    while (accept(Tok::Comma));
  }
  expect(Tok::RParen);
  auto need = [&](size_t lo, size_t hi) {
    if (args.size() < lo || args.size() > hi) errorAt(at, "Invalid number of parameters");
  };
  for (Operand& a : args)
    if (a.kind == Operand::Cond || a.kind == Operand::Prop ||
        (a.kind == Operand::Routine && which != Intrinsic::Assigned))
      toReg(a);

  switch (which) {
    case Intrinsic::Inc:
    case Intrinsic::Dec:
    case Intrinsic::Succ:
    case Intrinsic::Pred: {
      bool isStep = which == Intrinsic::Inc || which == Intrinsic::Dec;
      need(1, isStep ? 2 : 1);
      Operand x = args[0];
      if (!x.type->isOrdinal()) error("Ordinal type required");
      if (isStep && !x.assignable) error("Variable expected");
      Operand n = args.size() > 1 ? args[1] : intOperand(1);
      Operand v = x;
      v.temp = false;
      v.assignable = false;
      const Type* xt = x.type;
      v.type = xt->size == 8 ? &bt.int64T : &bt.integerT;
      if (n.kind == Operand::Const && (which == Intrinsic::Dec || which == Intrinsic::Pred)) n.k.i = -n.k.i;
      Operand r = (n.kind != Operand::Const && (which == Intrinsic::Dec || which == Intrinsic::Pred))
                      ? arith(Tok::Minus, v, n)
                      : arith(Tok::Plus, v, n);
      if (xt->kind == TypeKind::Int) {
        if (xt->size < 4 || (!xt->isSigned && xt->size == 4)) {
          int t = toReg(r);
          emit(Op::WRAP, t, t, 0, typeIndex(xt));
        }
      }
      r.type = xt;
      if (!isStep) return r;
      store(x, r);
      return voidOperand();
    }
    case Intrinsic::Ord: {
      need(1, 1);
      Operand x = args[0];
      if (!x.type->isOrdinal()) error("Ordinal type required");
      x.type = x.type->size == 8 ? &bt.int64T : &bt.integerT;
      x.assignable = false;
      return x;
    }
    case Intrinsic::Chr: {
      need(1, 1);
      Operand x = args[0];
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
    case Intrinsic::Length: {
      need(1, 1);
      Operand x = args[0];
      const Type* t = x.type;
      if (x.kind == Operand::Const && t->kind == TypeKind::String) return intOperand(int64_t(x.k.s.size()));
      if (x.kind == Operand::Const && t->kind == TypeKind::WString) return intOperand(int64_t(x.k.s.size() / 2));
      if (t->kind == TypeKind::Char || t->kind == TypeKind::WChar) return intOperand(1);
      if (t->kind == TypeKind::StaticArray) {
        release(x);
        return intOperand(t->arrCount);
      }
      if (t->kind == TypeKind::OpenArray) {
        bool tmp;
        int a = addressOf(x, tmp);
        int d = allocTemp(&bt.integerT);
        emit(Op::LOADP, d, a, 0, 1);
        if (tmp) freeTemp(a, &bt.pointerT);
        release(x);
        return regOperand(d, &bt.integerT);
      }
      if (t->kind != TypeKind::String && t->kind != TypeKind::WString && t->kind != TypeKind::DynArray)
        error("Type mismatch");
      int r = toReg(x);
      release(x);
      int d = allocTemp(&bt.integerT);
      emit(t->kind == TypeKind::String ? Op::LENS : t->kind == TypeKind::WString ? Op::LENW : Op::LENA, d, r);
      return regOperand(d, &bt.integerT);
    }
    case Intrinsic::High:
    case Intrinsic::Low: {
      need(1, 1);
      Operand x = args[0];
      const Type* t = x.type;
      bool high = which == Intrinsic::High;
      if (t->isOrdinal() && (x.kind == Operand::TypeName || true) && t->kind != TypeKind::String &&
          x.kind == Operand::TypeName) {
        Operand c = intOperand(high ? t->high : t->low);
        c.type = t;
        return c;
      }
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
      if (!high && (t->kind == TypeKind::DynArray || t->kind == TypeKind::OpenArray)) {
        release(x);
        return intOperand(0);
      }
      if (!high && (t->kind == TypeKind::String || t->kind == TypeKind::WString)) {
        release(x);
        return intOperand(1);
      }
      bool text = t->kind == TypeKind::String || t->kind == TypeKind::WString;
      if (t->kind == TypeKind::DynArray || text || t->kind == TypeKind::OpenArray) {
        Operand len;
        if (t->kind == TypeKind::OpenArray) {
          bool tmp;
          int a = addressOf(x, tmp);
          int d = allocTemp(&bt.integerT);
          emit(Op::LOADP, d, a, 0, 1);
          if (tmp) freeTemp(a, &bt.pointerT);
          len = regOperand(d, &bt.integerT);
        } else {
          int r = toReg(x);
          int d = allocTemp(&bt.integerT);
          emit(t->kind == TypeKind::String ? Op::LENS : t->kind == TypeKind::WString ? Op::LENW : Op::LENA, d, r);
          len = regOperand(d, &bt.integerT);
        }
        release(x);
        if (text) return len;
        return arith(Tok::Minus, len, intOperand(1));
      }
      error("Type mismatch");
      break;
    }
    case Intrinsic::SetLength: {
      need(2, 8);
      if (args.size() > 2) {
        // SetLength(a, n, m, ...) on an array of arrays.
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
      Operand x = args[0];
      Operand n = args[1];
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
    case Intrinsic::Assigned: {
      need(1, 1);
      Operand x = args[0];
      Operand nil;
      nil.kind = Operand::Const;
      nil.type = &bt.nilT;
      if (x.kind == Operand::Routine) error("Type mismatch");
      return compare(Tok::Ne, x, nil);
    }
    case Intrinsic::Abs: {
      need(1, 1);
      Operand x = args[0];
      if (x.kind == Operand::Const) {
        if (x.type->isCurrency()) x.k.i = x.k.i < 0 ? -x.k.i : x.k.i;
        if (x.type->isFloat()) x.k.f = x.k.f < 0 ? -x.k.f : x.k.f;
        else if (x.type->isInt()) x.k.i = x.k.i < 0 ? -x.k.i : x.k.i;
        else error("Type mismatch");
        return x;
      }
      if (x.type->isInt() || x.type->isCurrency()) {
        const Type* t = x.type->isCurrency() ? &bt.currencyT : x.type->size == 8 ? &bt.int64T : &bt.integerT;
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
      if (x.type->isFloat()) {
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
      error("Type mismatch");
      break;
    }
    case Intrinsic::Sqr: {
      need(1, 1);
      Operand x = args[0];
      if (!x.type->isInt() && !x.type->isFloat()) error("Type mismatch");
      Operand y = x;
      y.temp = false;
      Operand r = binary(Tok::Star, y, x);
      return r;
    }
    case Intrinsic::Odd: {
      need(1, 1);
      Operand x = args[0];
      if (!x.type->isInt()) error("Type mismatch");
      Operand r = binary(Tok::KAnd, x, intOperand(1));
      return compare(Tok::Ne, r, intOperand(0));
    }
    case Intrinsic::Copy: {
      need(1, 3);
      Operand x = args[0];
      // Copy(a) of a dynamic array copies it whole; a string needs an index.
      if (x.type->kind != TypeKind::DynArray) need(2, 3);
      if (x.type->kind == TypeKind::DynArray) {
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
      // Strings: the declared routine.
      bool wide = x.type->kind == TypeKind::WString || x.type->kind == TypeKind::WChar;
      Symbol* cs = lookup(wide ? "__copywide" : "__copystr");
      std::vector<Operand> a = args;
      if (a.size() == 2) a.push_back(intOperand(INT32_MAX));
      coerce(a[0], wide ? &bt.wideStringT : &bt.stringT);
      return emitCall(cs->overloads[0], a, nullptr);
    }
    case Intrinsic::Include:
    case Intrinsic::Exclude: {
      need(2, 2);
      Operand set = args[0];
      Operand e = args[1];
      if (set.type->kind != TypeKind::Set || !set.assignable) error("Variable expected");
      if (!e.type->isOrdinal()) error("Type mismatch");
      bool tmp;
      int a = addressOf(set, tmp);
      int r = toReg(e);
      emit(which == Intrinsic::Include ? Op::SETINCL : Op::SETEXCL, a, r);
      if (tmp) freeTemp(a, &bt.pointerT);
      release(e);
      release(set);
      return voidOperand();
    }
    case Intrinsic::SizeOf: {
      need(1, 1);
      release(args[0]);
      return intOperand(byteSize(args[0].type));
    }
    case Intrinsic::Val: {
      need(3, 3);
      Operand v = args[1];
      if (!v.assignable) error("Variable expected");
      const char* reader = v.type->isFloat() ? "__valfloat" : v.type->isInt() && v.type->size == 8 ? "__valint64"
                           : v.type->isInt()                                                ? "__valint"
                                                                                            : nullptr;
      if (!reader) error("Type mismatch");
      std::vector<Operand> a{args[0], args[2]};
      coerce(a[0], &bt.stringT);
      Operand r = emitCall(lookup(reader)->overloads[0], a, nullptr);
      coerce(r, v.type);
      store(v, r);
      return voidOperand();
    }
    default:
      error("Not supported yet");
  }
  return voidOperand();
}

// Str(x[:width[:decimals]], s): the width and decimals follow the value as
// in Write, so the arguments are read here rather than as a list.
Operand Compiler::strIntrinsic() {
  const BuiltinTypes& bt = builtins();
  expect(Tok::LParen);
  Operand x = expression();
  if (x.kind == Operand::Cond || x.kind == Operand::Prop || x.kind == Operand::Routine) toReg(x);
  Operand width = intOperand(0), decimals = intOperand(-1);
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
  std::vector<Operand> a{x, width};
  Operand text;
  if (x.type->isInt()) {
    text = emitCall(lookup("__strint")->overloads[0], a, nullptr);
  } else if (x.type->isCurrency()) {
    a.push_back(decimals);
    text = emitCall(lookup("__strcurr")->overloads[0], a, nullptr);
  } else if (x.type->isFloat()) {
    // Without decimals the value shows in exponent form with as many
    // digits as its type holds.
    int precision = x.type->fkind == FloatKind::Single ? 10 : x.type->fkind == FloatKind::Extended ? 21 : 17;
    a.push_back(decimals);
    a.push_back(intOperand(precision));
    coerce(a[0], &bt.extendedT);
    text = emitCall(lookup("__strfloat")->overloads[0], a, nullptr);
  } else {
    error("Type mismatch");
  }
  store(target, text);
  return voidOperand();
}

}  // namespace vx::pascal
