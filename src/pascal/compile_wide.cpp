// WideString in expressions: conversions between the two string types and
// their characters, concatenation and comparison of mixes. Whenever a
// WideString or WideChar meets text, the text becomes UTF-16 (as in
// Delphi), so nothing is lost before the result is stored.
#include "pascal/compiler.h"
#include "pascal/compiler_state.h"
#include "rtl/wide_strings.h"
#include "pascal/wide_string.h"

namespace vx::pascal {

namespace {

bool textKind(TypeKind k) {
  return k == TypeKind::String || k == TypeKind::Char || k == TypeKind::WString ||
         k == TypeKind::WChar;
}

// The UTF-16 text of a constant of one of the text kinds.
std::u16string constWide(const Operand& v) {
  switch (v.type->kind) {
    case TypeKind::WString:
      return std::u16string(reinterpret_cast<const char16_t*>(v.k.s.data()), v.k.s.size() / 2);
    case TypeKind::WChar: return std::u16string(1, char16_t(v.k.i));
    case TypeKind::Char: return std::u16string(1, wideCharOf(char(v.k.i)));
    default: return rtl::ansiToWide(v.k.s);
  }
}

}  // namespace

bool Compiler::wideMix(const Type* a, const Type* b) {
  if (!textKind(a->kind) || !textKind(b->kind)) return false;
  bool wide = a->kind == TypeKind::WString || b->kind == TypeKind::WString ||
              a->kind == TypeKind::WChar || b->kind == TypeKind::WChar;
  // Two characters are ordinals, except that + joins them.
  bool chars = (a->kind == TypeKind::Char || a->kind == TypeKind::WChar) &&
               (b->kind == TypeKind::Char || b->kind == TypeKind::WChar);
  return wide && !chars;
}

bool Compiler::wideConversion(const Type* to, const Type* from) {
  if (!textKind(to->kind) || !textKind(from->kind) || to->kind == from->kind) return false;
  return to->kind == TypeKind::WString || from->kind == TypeKind::WString ||
         from->kind == TypeKind::WChar || to->kind == TypeKind::WChar;
}

void Compiler::wideConvert(Operand& op, const Type* to) {
  const TypeKind from = op.type->kind;
  if (op.kind == Operand::Const) {
    std::u16string w = constWide(op);
    if (to->kind == TypeKind::WString)
      op.k.s = wideBytes(w);
    else if (to->kind == TypeKind::WChar)
      op.k.i = w.empty() ? 0 : w[0];
    else if (to->kind == TypeKind::Char)
      op.k.i = uint8_t(ansiCharOf(w.empty() ? 0 : w[0]));
    else
      op.k.s = rtl::wideToAnsi(w);
    op.type = to;
    return;
  }
  int src = toReg(op);
  int dst = allocTemp(to);
  if (to->kind == TypeKind::WChar || to->kind == TypeKind::Char) {
    emit(to->kind == TypeKind::WChar ? Op::C2W : Op::W2C, dst, src);
  } else if (from == TypeKind::WChar) {
    emit(Op::WCHRSTR, dst, src);
    if (to->kind == TypeKind::String) emit(Op::W2A, dst, dst);
  } else if (from == TypeKind::Char) {
    emit(Op::CHRSTR, dst, src);
    emit(Op::A2W, dst, dst);
  } else {
    emit(from == TypeKind::String ? Op::A2W : Op::W2A, dst, src);
  }
  release(op);
  op = regOperand(dst, to);
}

Operand Compiler::wideConcat(Operand l, Operand r) {
  const Type* wt = &builtins().wideStringT;
  coerce(l, wt);
  coerce(r, wt);
  int a = toReg(l), b = toReg(r);
  release(l);
  release(r);
  int t = allocTemp(wt);
  emit(Op::CONCAT, t, a, b);
  return regOperand(t, wt);
}

Operand Compiler::wideCompare(Tok op, Operand l, Operand r) {
  const BuiltinTypes& bt = builtins();
  coerce(l, &bt.wideStringT);
  coerce(r, &bt.wideStringT);
  int a = toReg(l), b = toReg(r);
  int t = allocTemp(&bt.booleanT);
  switch (op) {
    case Tok::Eq: emit(Op::EQS, t, a, b); break;
    case Tok::Ne: emit(Op::NES, t, a, b); break;
    case Tok::Lt: emit(Op::LTW, t, a, b); break;
    case Tok::Le: emit(Op::LEW, t, a, b); break;
    case Tok::Gt: emit(Op::LTW, t, b, a); break;
    case Tok::Ge: emit(Op::LEW, t, b, a); break;
    default: error("Type mismatch");
  }
  release(l);
  release(r);
  Operand c;
  c.kind = Operand::Cond;
  c.type = &bt.booleanT;
  c.falseJumps.push_back(emit(Op::JF, t));
  freeTemp(t, &bt.booleanT);
  return c;
}

// Among overloads that need conversions, one taking every WideString or
// WideChar argument as WideString is preferred: Pos('a', ws) counts
// characters, not CP932 bytes.
bool Compiler::keepsWide(const Signature& sig, const std::vector<Operand>& args) const {
  bool any = false;
  for (size_t k = 0; k < args.size() && k < sig.params.size(); ++k) {
    if (!args[k].type) continue;
    TypeKind a = args[k].type->kind;
    if (a != TypeKind::WString && a != TypeKind::WChar) continue;
    if (sig.params[k].type->kind != TypeKind::WString) return false;
    any = true;
  }
  return any;
}

}  // namespace vx::pascal
