// Variables, fields, elements and properties as operands: where a named
// variable lives (its frame, the globals, an enclosing routine's frame
// through static links), record fields, string characters and array
// elements, and host properties, read and written through their routines.
#include <algorithm>

#include "pascal/compiler.h"
#include "pascal/compiler_state.h"

namespace vx::pascal {

// A variable named in the source, where it lives.
Operand Compiler::variable(Symbol* s) {
  Operand o;
  o.sym = s;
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

// The field `f` of the record `base`.
Operand Compiler::fieldOf(Operand base, const Field& f) {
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
    case Operand::Ptr: o.offset = base.offset + f.offset; return o;
    default: break;
  }
  error("Variable expected");
  return o;
}

// A property of the object `base`, read or written once the use is known;
// its indices are added to `parts`.
Operand Compiler::propertyOf(Operand base, const PropertyInfo& p) {
  Operand o;
  o.kind = Operand::Prop;
  o.type = p.type;
  o.prop = &p;
  int obj = toReg(base);
  o.propObj = allocTemp(&builtins().pointerT);
  emit(Op::MOVE, o.propObj, obj);
  release(base);
  o.temp = true;
  o.parts = newParts();
  o.assignable = true;
  return o;
}

// The class of the object `self`.
Operand Compiler::classOf(Operand self) {
  const Type* t = self.type;
  int obj = toReg(self);
  release(self);
  int r = allocTemp(t->cls->refType);
  emit(Op::CLASSOF, r, obj, 0, typeIndex(t));
  return regOperand(r, t->cls->refType, true);
}

Operand Compiler::freeInstance(Operand obj) {
  int r = toReg(obj);
  // Objects of script classes with a destructor may be behind the variable.
  const ClassInfo* declared = obj.type->cls;
  bool destructible = std::any_of(prog_.classes.begin(), prog_.classes.end(), [&](const auto& c) {
    return c->script && c->destructor >= 0 && c->inheritsFrom(declared);
  });
  if (destructible) {
    int block = allocBlock("s");
    emit(Op::MOVE, block, r);
    emit(Op::CALLDTOR, block);
    freeBlock(block, "s");
  }
  emit(Op::FREEOBJ, r);
  release(obj);
  return voidOperand();
}

Operand Compiler::readProperty(Operand& p) {
  if (p.prop && (p.prop->readField >= 0 || p.prop->readMethod)) return readScriptProperty(p);
  if (!p.prop || p.prop->getter < 0) error("Property is write-only");
  const NativeFunction& g = prog_.natives[size_t(p.prop->getter)];
  std::vector<Operand> args = std::move(*p.parts);
  Operand self = regOperand(p.propObj, &builtins().pointerT, true);
  self.type = g.cls->type;
  Overload o{g.sig, p.prop->getter, true};
  return emitCall(o, args, &self);
}

void Compiler::writeProperty(Operand& p, Operand& value) {
  if (p.prop && (p.prop->writeField >= 0 || p.prop->writeMethod))
    return writeScriptProperty(p, value);
  if (!p.prop || p.prop->setter < 0 || p.prop->readOnly) error("Property is read-only");
  const NativeFunction& s = prog_.natives[size_t(p.prop->setter)];
  std::vector<Operand> args = std::move(*p.parts);
  coerce(value, p.prop->type);
  args.push_back(value);
  value = Operand{};
  Operand self = regOperand(p.propObj, s.cls->type, true);
  Overload o{s.sig, p.prop->setter, true};
  emitCall(o, args, &self);
  p.temp = false;
  p.parts->clear();
}

// A character of a string: read through GETCHAR, written through the
// string's address.
Operand Compiler::charOf(Operand base, Operand idx) {
  const Type* t = base.type;
  const BuiltinTypes& bt = builtins();
  if (!idx.type->isInt()) error("Type mismatch");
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
    o.parts = newParts();
    o.parts->push_back(base);
    o.parts->push_back(idx);
    if (text.temp) o.parts->push_back(text);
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

// An element of a dynamic array.
Operand Compiler::dynElement(Operand base, Operand idx) {
  const Type* t = base.type;
  const BuiltinTypes& bt = builtins();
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
    o.parts = newParts();
    o.parts->push_back(base);
    o.parts->push_back(idx);
    return o;
  }
  if (base.kind == Operand::Reg && !base.temp && idx.kind == Operand::Reg && !idx.temp) {
    // A variable element: its address may be known from earlier in the
    // statement (see element_addresses.h), which then holds the register.
    int p = fs_->elements.find(a, i);
    if (p < 0) {
      p = allocTemp(&bt.pointerT);
      emit(Op::IDXADDR, p, a, i, pin());
      fs_->elements.remember(a, i, p);
    }
    Operand o = elementAt(p, e, true);
    o.temp = false;
    return o;
  }
  int p = allocTemp(&bt.pointerT);
  emit(Op::IDXADDR, p, a, i, pin());
  release(base);
  release(idx);
  return elementAt(p, e, true);
}

// An element of an open array parameter.
Operand Compiler::openElement(Operand base, Operand idx) {
  const Type* t = base.type;
  const BuiltinTypes& bt = builtins();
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

// An element of a static array: at a fixed place for a constant index.
Operand Compiler::staticElement(Operand base, Operand idx) {
  const Type* t = base.type;
  const BuiltinTypes& bt = builtins();
  const Type* e = t->base;
  if (idx.kind == Operand::Const) {
    // Compared with the bounds before the offset is taken: an index far
    // outside them (Low(Int64) into array[1..2]) would overflow it.
    if (idx.k.i < t->arrLow || idx.k.i > t->arrLow + (t->arrCount - 1))
      error("Constant expression violates subrange bounds");
    int64_t k = idx.k.i - t->arrLow;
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

// Reads (value null) or writes a variant array element through the
// library's routine: (array, indices) or (var array, indices, value).
Operand Compiler::variantElementCall(Operand& elem, const char* routine, Operand* value) {
  std::vector<Operand>& parts = *elem.parts;
  if (value && !elem.assignable) error("Variable expected");
  Operand indices = arrayConstructorOperand();
  for (size_t k = 1; k < parts.size(); ++k) indices.parts->push_back(std::move(parts[k]));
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
  return emitCall(lookup(routine)->overloads[0], args, nullptr);
}

}  // namespace vx::pascal
