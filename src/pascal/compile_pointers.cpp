// Typed pointers in the compiler: `^T` types (also of a record declared
// later in the same type section), `p^` and `p.field`, `@x` of variables,
// fields and elements, and casts between pointer types. A pointer value is
// a handle the VM checks on every dereference (see pointer_blocks.h): `@x`
// makes one for x's frame or the globals, and tells the routine which of
// its slots pointers may reach.
#include "pascal/compiler.h"
#include "pascal/compiler_state.h"

namespace vx::pascal {

namespace {

bool isTypedPointer(const Type* t) { return t->kind == TypeKind::Pointer && t->base; }

}  // namespace

// pointerType -> '^' typeName
const Type* Compiler::pointerType(const std::string& name) {
  next();
  Token at = tok_;
  Type* t = newType(TypeKind::Pointer, name.empty() ? "^" + at.text : name);
  Symbol* s = check(Tok::Ident) ? lookup(tok_.lower) : nullptr;
  // Not declared yet, or being declared (a record with a field pointing to
  // its own type): the type section declares it further on.
  if (readingTypes_ && check(Tok::Ident) &&
      (!s || (s->kind == SymKind::Type && s->type == &builtins().voidT))) {
    next();
    pendingPointers_.push_back({t, at});
    return t;
  }
  t->base = typeSpec();
  return t;
}

// The targets of the pointer types a type section named before declaring.
void Compiler::resolvePointerTargets() {
  for (auto& [t, at] : pendingPointers_) {
    Symbol* s = lookup(at.lower);
    if (s && s->kind == SymKind::Type && s->type != &builtins().voidT) {
      t->base = s->type;
      continue;
    }
    t->base = errorT_;
    report(at, s ? "Type '" + at.text + "' is not yet completely defined"
                 : "Unknown identifier '" + at.text + "'");
  }
  pendingPointers_.clear();
}

// p^: the value a typed pointer points at, reached through the address the
// VM gives after checking the pointer.
Operand Compiler::dereference(Operand p) {
  if (p.kind == Operand::Prop || p.kind == Operand::Cond || p.kind == Operand::Routine) toReg(p);
  if (p.kind == Operand::TypeName || !p.type || !isTypedPointer(p.type))
    error("Typed pointer required");
  const Type* target = p.type->base;
  int h = toReg(p);
  int a = allocTemp(&builtins().pointerT);
  emit(Op::DEREF, a, h, 0, typeIndex(target));
  release(p);
  return elementAt(a, target, true);
}

// A variable of the running routine, or a global, in its own slots: a
// pointer may be made to it.
bool Compiler::addressableVariable(const Operand& v) const {
  const Symbol* s = v.sym;
  if (!s || s->kind != SymKind::Var || s->onHeap || v.temp) return false;
  if (v.kind == Operand::Global) return true;
  return v.kind == Operand::Reg &&
         (s->storage == Symbol::Storage::Global ||
          (s->storage == Symbol::Storage::Local && s->level == fs_->level));
}

// Whether `@v` takes the address of data (not a routine or method value).
bool Compiler::pointsToData(const Operand& v) const {
  if (!v.sym || v.sym->kind != SymKind::Var) return false;
  if (v.kind != Operand::Reg && v.kind != Operand::Global && v.kind != Operand::Ptr) return false;
  TypeKind k = v.type->kind;
  return k != TypeKind::Proc && k != TypeKind::Class && k != TypeKind::ClassRef;
}

// A pointer to the variable part `v` (see addressableVariable), into a new
// temporary. The whole variable becomes reachable through pointers.
int Compiler::variablePointer(const Operand& v) {
  const Symbol* s = v.sym;
  bool global = s->storage == Symbol::Storage::Global;
  std::vector<SlotTag>& tags = (global ? prog_.functions[0] : fs_->fn()).addressable;
  size_t end = size_t(s->slot + s->type->slots);
  if (tags.size() < end) tags.resize(end, unreachableSlot());
  std::vector<SlotTag> own;
  appendSlotTags(s->type, own);
  std::copy(own.begin(), own.end(), tags.begin() + s->slot);
  int h = allocTemp(&builtins().pointerT);
  if (global)
    emit(Op::GPTR, h, 0, 0, v.kind == Operand::Global ? v.offset : v.reg);
  else
    emit(Op::LPTR, h, v.reg);
  return h;
}

// The selectors after `@x`, with what they designate so far: a part of an
// addressable variable (`var`), or a pointer in `reg` moved by `offset`
// slots, or (neither) a value the selectors read on (a var parameter whose
// pointer is followed).
struct Compiler::AddressPath {
  Operand var;
  int reg = -1;
  int64_t offset = 0;
  const Type* type = nullptr;
};

// @x, @x.f, @x[i], @p^.f, ...: a pointer to a part of a variable or of
// what a pointer points at.
Operand Compiler::variableAddress(Operand v) {
  AddressPath a;
  a.type = v.type;
  if (addressableVariable(v)) a.var = v;
  for (;;) {
    if (accept(Tok::Caret)) {
      followPointer(a, v);
    } else if (check(Tok::Dot)) {
      if (isTypedPointer(a.type) && a.type->base->kind == TypeKind::Record) followPointer(a, v);
      next();
      Token at = tok_;
      std::string name = expectIdent();
      if (a.reg < 0 && !a.var.sym) {
        v = member(std::move(v), name, at);
        a.type = v.type;
        continue;
      }
      addressField(a, name, at);
    } else if (accept(Tok::LBracket)) {
      do addressElement(a, v);
      while (accept(Tok::Comma));
      expect(Tok::RBracket);
    } else {
      break;
    }
  }
  if (a.var.sym) a.reg = variablePointer(a.var);
  if (a.reg < 0) error("Cannot take the address of this variable");
  if (a.offset) emit(Op::PTRADD, a.reg, a.reg, 0, int32_t(a.offset));
  return regOperand(a.reg, &builtins().pointerT, true);
}

// `^` on the path: the pointer it designates, loaded, is where it goes on.
void Compiler::followPointer(AddressPath& a, Operand& value) {
  if (!isTypedPointer(a.type)) error("Typed pointer required");
  if (a.reg >= 0) {
    if (a.offset) emit(Op::PTRADD, a.reg, a.reg, 0, int32_t(a.offset));
    int at = allocTemp(&builtins().pointerT);
    emit(Op::DEREF, at, a.reg, 0, typeIndex(a.type));
    emit(Op::LOADP, a.reg, at, 0, 0);
    freeTemp(at, &builtins().pointerT);
  } else {
    Operand p = a.var.sym ? a.var : value;
    a.reg = allocTemp(&builtins().pointerT);
    toTemp(p, a.reg);
    release(p);
    a.var = Operand{};
  }
  a.offset = 0;
  a.type = a.type->base;
}

void Compiler::addressField(AddressPath& a, const std::string& name, const Token& at) {
  if (a.type->kind != TypeKind::Record) errorAt(at, "Cannot take the address of this variable");
  for (const Field& f : a.type->fields) {
    if (identifierKey(f.name) != identifierKey(name)) continue;
    if (a.var.sym)
      a.var = fieldOf(std::move(a.var), f);
    else
      a.offset += f.offset;
    a.type = f.type;
    return;
  }
  errorAt(at, "Unknown identifier '" + name + "'");
}

// One index of `[..]` on the path: an element of a static array.
void Compiler::addressElement(AddressPath& a, Operand& value) {
  if (a.reg < 0 && !a.var.sym) {
    value = indexValue(std::move(value));
    a.type = value.type;
    return;
  }
  if (a.type->kind != TypeKind::StaticArray) error("Cannot take the address of this variable");
  const Type* t = a.type;
  Operand idx = expression();
  if (idx.kind == Operand::Cond || idx.kind == Operand::Prop || idx.kind == Operand::Routine)
    toReg(idx);
  if (!idx.type->isOrdinal()) error("Type mismatch");
  a.type = t->base;
  if (idx.kind == Operand::Const && a.var.sym) {
    a.var = staticElement(std::move(a.var), std::move(idx));
    return;
  }
  if (idx.kind == Operand::Const) {
    if (idx.k.i < t->arrLow || idx.k.i > t->arrLow + (t->arrCount - 1))
      error("Constant expression violates subrange bounds");
    a.offset += (idx.k.i - t->arrLow) * t->base->slots;
    return;
  }
  if (a.var.sym) {
    a.reg = variablePointer(a.var);
    a.var = Operand{};
  } else if (a.offset) {
    emit(Op::PTRADD, a.reg, a.reg, 0, int32_t(a.offset));
  }
  a.offset = 0;
  emit(Op::PTRIDX, a.reg, a.reg, toReg(idx), typeIndex(t));
  release(idx);
}

// T(p) where a typed pointer is involved, or a Pointer becomes an object:
// between pointer types the handle stays, checked when dereferenced; a
// Pointer made an object or class reference must not be a handle, which no
// object check would catch.
Operand Compiler::pointerCast(Operand v, const Type* t) {
  const Type* f = v.type;
  if ((t->kind == TypeKind::Class || t->kind == TypeKind::ClassRef) &&
      f->kind == TypeKind::Pointer && !f->base) {
    int r = toReg(v);
    release(v);
    int d = allocTemp(t);
    emit(Op::PTRCLASS, d, r);
    return regOperand(d, t, true);
  }
  if (t->kind != TypeKind::Pointer || (f->kind != TypeKind::Pointer && f->kind != TypeKind::Nil))
    error("Invalid type cast");
  v.type = t;
  return v;
}

bool Compiler::pointerConversion(const Type* to, const Type* from) const {
  bool toObject = to->kind == TypeKind::Class || to->kind == TypeKind::ClassRef;
  return isTypedPointer(to) || isTypedPointer(from) ||
         (toObject && from->kind == TypeKind::Pointer);
}

}  // namespace vx::pascal
