// for-in loops: `for X in Y do S` over the elements of an array, the
// characters of a string, the members of a set in ascending order, or the
// strings of a TStrings. Y is evaluated once; each round X takes the next
// element and S runs. Every form counts an index with FORPREP/FORLOOP from
// its first value to a limit, as `for .. to` does.
#include "pascal/compiler.h"
#include "pascal/compiler_state.h"

namespace vx::pascal {

// for-in -> 'for' variable 'in' expression 'do' statement
void Compiler::forInStatement(Operand var, const Token& at) {
  expect(Tok::KIn);
  // Delphi takes a variable named alone, which may also be assigned in S:
  // the next round's element does not depend on it.
  bool plain =
      var.sym && var.sym->kind == SymKind::Var && lookup(at.lower) == var.sym &&
      (var.kind == Operand::Reg || var.kind == Operand::Global || var.kind == Operand::Ptr);
  if (!plain) errorAt(at, "Variable expected");
  if (!var.assignable) errorAt(at, "Left side cannot be assigned to");
  Token collectionAt = tok_;
  Operand c = expression();
  if (c.kind == Operand::Cond || c.kind == Operand::Routine || c.kind == Operand::Prop) toReg(c);
  const Type* elem = collectionElement(c, collectionAt);
  if (!assignable(var.type, regOperand(0, elem, false)))
    errorAt(at, "Incompatible types: '" + typeName(var.type) + "' and '" + typeName(elem) + "'");
  Operand held = heldCollection(std::move(c));
  const Type* it = &builtins().int64T;
  ForIn loop{var, held, allocTemp(it), allocTemp(it)};
  switch (held.type->kind) {
    case TypeKind::Set: forInSet(loop, elem); break;
    case TypeKind::Class: forInStrings(loop); break;
    default: forInIndexed(loop); break;
  }
  freeTemp(loop.limit, it);
  freeTemp(loop.counter, it);
  const Type* holder = held.boxType ? held.boxType : held.type;
  // The loop's hold on a string or an array ends with it, not with the routine.
  if (held.temp && holder->slots == 1 && holder->isManaged()) emit(Op::CLEAR, held.reg);
  release(held);
  release(var);
}

// What a round of the loop assigns, as Delphi defines it for each kind of
// collection.
const Type* Compiler::collectionElement(const Operand& c, const Token& at) {
  const BuiltinTypes& bt = builtins();
  const Type* t = c.type;
  if (c.kind != Operand::TypeName) {
    switch (t->kind) {
      case TypeKind::DynArray:
      case TypeKind::StaticArray:
      case TypeKind::OpenArray:
        if (t->base) return t->base;  // not `array of const`
        break;
      case TypeKind::String: return &bt.charT;
      case TypeKind::WString: return &bt.wideCharT;
      // A set of integers built from a constructor ranges over 0..255.
      case TypeKind::Set: return t->base ? t->base : &bt.byteT;
      case TypeKind::Class:
        if (const ClassInfo* strings = findClass("TStrings");
            strings && t->cls->inheritsFrom(strings))
          return &bt.stringT;
        break;
      default: break;
    }
  }
  errorAt(at, "for-in statement cannot operate on collection type '" + typeName(t) + "'");
  return t;
}

// The collection as the loop reads it. A static or open array variable is
// read in place, so that S sees its own changes, as in Delphi. Anything
// else is taken into a temporary of the loop's own: a string or dynamic
// array then stays held, so that S may resize or reassign the variable
// without the loop reading freed memory; an array reached through an
// address (an element, an object's field) is copied, as that address may
// not outlive S.
Operand Compiler::heldCollection(Operand c) {
  const Type* t = c.type;
  if (c.temp && (c.kind == Operand::Reg || c.boxType)) return c;
  bool array = t->kind == TypeKind::StaticArray || t->kind == TypeKind::OpenArray;
  bool variable = c.kind == Operand::Reg || c.kind == Operand::Global || c.kind == Operand::Ptr;
  if (array && variable && !c.temp) return c;
  int owner = allocResult(t);
  if (heldInBlock(t)) {
    bool tmp;
    int a = addressOf(c, tmp);
    emit(Op::BOXCOPY, owner, a, 0, typeIndex(t));
    if (tmp) freeTemp(a, &builtins().pointerT);
  } else {
    toTemp(c, owner);
  }
  release(c);
  return resultValue(owner, t);
}

// Arrays from their low bound, strings from 1, to the length fixed when the
// loop starts.
void Compiler::forInIndexed(const ForIn& loop) {
  const Type* t = loop.held.type;
  bool text = t->kind == TypeKind::String || t->kind == TypeKind::WString;
  auto collection = [&] {
    Operand c = loop.held;
    c.temp = false;
    return c;
  };
  if (t->kind == TypeKind::StaticArray) {
    loadConst(intOperand(t->arrLow), loop.counter);
    loadConst(intOperand(t->arrLow + t->arrCount - 1), loop.limit);
  } else {
    loadConst(intOperand(text ? 1 : 0), loop.counter);
    Operand c = collection();
    Operand n = runtimeLength(c);
    emit(Op::ADDLK, loop.limit, toReg(n), 0, text ? 0 : -1);
    release(n);
  }
  countedLoopBody(loop.counter, loop.limit, false, &loop.var, [&] {
    Operand idx = regOperand(loop.counter, &builtins().int64T, false);
    switch (t->kind) {
      case TypeKind::DynArray: return dynElement(collection(), idx);
      case TypeKind::StaticArray: return staticElement(collection(), idx);
      case TypeKind::OpenArray: return openElement(collection(), idx);
      default: return charOf(collection(), idx);
    }
  });
}

// Every value of the element type, skipping those not in the set.
void Compiler::forInSet(const ForIn& loop, const Type* elem) {
  const Type* boolean = &builtins().booleanT;
  loadConst(intOperand(std::max<int64_t>(elem->low, 0)), loop.counter);
  loadConst(intOperand(std::min<int64_t>(elem->high, 255)), loop.limit);
  countedLoopBody(loop.counter, loop.limit, false, &loop.var, [&] {
    int in = allocTemp(boolean);
    emit(Op::SETIN, in, loop.counter, loop.held.reg);
    fs_->loops.back().continues.push_back(emit(Op::JF, in));
    freeTemp(in, boolean);
    return regOperand(loop.counter, elem, false);
  });
}

// Strings[0] to Strings[Count - 1], with Count read before every round, as
// Delphi's TStrings enumerator does: S may add or delete strings.
void Compiler::forInStrings(const ForIn& loop) {
  const ClassInfo* strings = findClass("TStrings");
  auto read = [&](const char* name, const Operand* index) {
    Operand list = loop.held;
    list.temp = false;
    Operand p = propertyOf(list, strings->properties.at(identifierKey(name)));
    if (index) p.parts->push_back(*index);
    return readProperty(p);
  };
  auto lastIndex = [&] {
    Operand n = read("Count", nullptr);
    emit(Op::ADDLK, loop.limit, toReg(n), 0, -1);
    release(n);
  };
  loadConst(intOperand(0), loop.counter);
  lastIndex();
  countedLoopBody(
      loop.counter, loop.limit, false, &loop.var,
      [&] {
        Operand idx = regOperand(loop.counter, &builtins().integerT, false);
        return read("Strings", &idx);
      },
      lastIndex);
}

}  // namespace vx::pascal
