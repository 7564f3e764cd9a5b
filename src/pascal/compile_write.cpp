// Write and Writeln. The compiler keeps both names; the host's
// `procedure Writeln(s: String)` becomes the line sink that receives each
// completed line, so a host sees the same lines whether a script writes
// them whole or in pieces. The line Write has begun waits in a hidden
// global until a Writeln completes it, or the end of the run does
// (Engine::execute).
#include "pascal/compiler.h"
#include "pascal/compiler_state.h"
#include "pascal/library.h"

namespace vx::pascal {

// The host's Writeln of one string takes the place of no symbol: the
// intrinsics stay visible and hand it their lines.
bool Compiler::takeLineSink(const std::string& name, const Signature* sig) {
  Symbol* s = lookup(identifierKey(name));
  if (!s || s->kind != SymKind::Intrinsic || s->intrinsic != Intrinsic::Writeln) return false;
  if (sig->result || sig->params.size() != 1 || sig->params[0].byRef() ||
      !sig->params[0].type->isString())
    return false;
  prog_.lineSink = int(prog_.natives.size() - 1);
  if (!pendingLine_) {
    // Registration runs in the main block, whose frame holds the globals.
    Symbol& line = symbols_.emplace_back();
    line.name = "(line)";
    line.type = &builtins().stringT;
    line.storage = Symbol::Storage::Global;
    line.slot = allocLocal(line.type);
    prog_.pendingLine = line.slot;
    pendingLine_ = &line;
  }
  return true;
}

// writeArgument -> expression [':' width [':' decimals]]
// One argument as text, in the form Write gives its type.
Operand Compiler::writeArgument() {
  const BuiltinTypes& bt = builtins();
  Token at = tok_;
  Operand x = expression();
  if (x.kind == Operand::Cond || x.kind == Operand::Prop || x.kind == Operand::Routine) toReg(x);
  Operand width = intOperand(kNoWidth), decimals = intOperand(-1);
  bool hasWidth = false, hasDecimals = false;
  if (accept(Tok::Colon)) {
    hasWidth = true;
    width = expression();
    if (accept(Tok::Colon)) {
      hasDecimals = true;
      decimals = expression();
    }
  }
  if (!width.type->isInt() || !decimals.type->isInt()) error("Type mismatch");
  const Type* t = x.type;
  if (hasDecimals && !t->isFloat()) errorAt(at, "Illegal type in Write/Writeln statement");
  if (t->isInt() || t->isFloat()) return formattedNumber(x, width, decimals);
  if (t->kind == TypeKind::Bool) {
    std::vector<Operand> a{x};
    x = emitCall(lookup("__strbool")->overloads[0], a, nullptr);
  } else if (t->kind == TypeKind::Char || t->kind == TypeKind::WChar ||
             t->kind == TypeKind::String || t->kind == TypeKind::WString ||
             t->kind == TypeKind::Variant) {
    coerce(x, &bt.stringT);
  } else {
    errorAt(at, "Illegal type in Write/Writeln statement");
  }
  if (!hasWidth) return x;
  std::vector<Operand> a{x, width};
  return emitCall(lookup("__strpad")->overloads[0], a, nullptr);
}

// Write(args) / Writeln[(args)]: the arguments' texts join the waiting
// line; Writeln hands the line to the sink and starts a new one.
Operand Compiler::writeIntrinsic(IntrinsicCall& call) {
  if (prog_.lineSink < 0) errorAt(call.at, "Unknown identifier '" + call.at.text + "'");
  Operand line = variable(pendingLine_);
  Operand text = line;
  text.assignable = false;
  if (accept(Tok::LParen)) {
    if (!check(Tok::RParen)) {
      do {
        Nesting guard(*this);
        text = arith(Tok::Plus, text, writeArgument());
      } while (accept(Tok::Comma));
    }
    expect(Tok::RParen);
  }
  if (call.which == Intrinsic::Write) {
    store(line, text);
    return voidOperand();
  }
  const NativeFunction& sink = prog_.natives[size_t(prog_.lineSink)];
  std::vector<Operand> a{text};
  emitCall(Overload{sink.sig, prog_.lineSink, true}, a, nullptr);
  Operand empty = constOperand(&builtins().stringT);
  store(line, empty);
  return voidOperand();
}

}  // namespace vx::pascal
