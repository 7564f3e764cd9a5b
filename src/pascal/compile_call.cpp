// Calls: choosing an overload, laying out the argument block, passing each
// argument as its parameter takes it, the static link and the result;
// procedural values and method pointers.
#include "pascal/compiler.h"
#include "pascal/compiler_state.h"
#include "pascal/currency.h"

namespace vx::pascal {

bool Compiler::matchArgs(const Signature& sig, std::vector<Operand>& args, bool exact) const {
  size_t required = 0;
  for (const Param& p : sig.params)
    if (!p.hasDefault) ++required;
  if (args.size() < required || args.size() > sig.params.size()) return false;
  for (size_t k = 0; k < args.size(); ++k) {
    const Param& p = sig.params[k];
    const Operand& a = args[k];
    if (p.type->kind == TypeKind::OpenArray) {
      if (p.type->base == nullptr) continue;       // array of const
      if (a.kind == Operand::ArrayCtor) continue;  // array constructor, checked later
      if (!(a.type->kind == TypeKind::DynArray || a.type->kind == TypeKind::StaticArray ||
            a.type->kind == TypeKind::OpenArray) ||
          !a.type->base || !sameType(a.type->base, p.type->base))
        return false;
      continue;
    }
    if (a.kind == Operand::ArrayCtor && p.type->kind == TypeKind::Set) continue;  // [a, b] as a set
    if (p.byRef()) {
      if (!sameType(p.type, a.type) &&
          !(a.type->kind == TypeKind::Class && p.type->kind == TypeKind::Class))
        return false;
      continue;
    }
    if (exact ? !sameType(p.type, a.type) : !assignable(p.type, a)) return false;
  }
  return true;
}

namespace {

// How an argument fits a parameter that takes it: the same type, a number
// widened without loss (an integer into a wider integer, any number into a
// wider real), or any other conversion. Lower is better.
enum class Fit { Same, WidenInteger, WidenReal, Convert };

Fit argumentFit(const Param& p, const Operand& a, bool same) {
  if (same) return Fit::Same;
  const Type* to = p.type;
  const Type* from = a.type;
  if (to->isInt() && from->isInt()) {
    // A constant fits by its value, as Delphi types a literal by it.
    bool constant = a.kind == Operand::Const;
    int64_t lo = constant ? a.k.i : from->low, hi = constant ? a.k.i : from->high;
    return lo >= to->low && hi <= to->high ? Fit::WidenInteger : Fit::Convert;
  }
  if (to->isFloat() && !to->isCurrency()) {
    if (from->isInt()) return Fit::WidenReal;
    if (from->isFloat() && !from->isCurrency() && byteSize(from) <= byteSize(to))
      return Fit::WidenReal;
  }
  return Fit::Convert;
}

}  // namespace

// Delphi's choice among overloads that all take the arguments after
// conversions: the one whose conversions are the fewest and mildest, then
// the narrowest parameters (a Byte goes to Integer before Int64, a Cardinal
// to Int64 before Integer, which would lose half its range); on a tie the
// first declared.
const Overload* Compiler::closestOverload(const std::vector<Overload>& overloads,
                                          std::vector<Operand>& args) const {
  const Overload* best = nullptr;
  int64_t bestFit = 0, bestWidth = 0;
  for (const Overload& o : overloads) {
    if (!matchArgs(*o.sig, args, false)) continue;
    int64_t fit = 0, width = 0;
    for (size_t k = 0; k < args.size(); ++k) {
      const Param& p = o.sig->params[k];
      if (p.type->kind == TypeKind::OpenArray) continue;
      Fit f = argumentFit(p, args[k], sameType(p.type, args[k].type));
      fit += int64_t(f);
      if (f == Fit::WidenInteger || f == Fit::WidenReal) width += byteSize(p.type);
    }
    if (!best || fit < bestFit || (fit == bestFit && width < bestWidth)) {
      best = &o;
      bestFit = fit;
      bestWidth = width;
    }
  }
  return best;
}

// The call of `s` with the arguments read: the first overload that takes
// them exactly, else one that keeps WideStrings wide, else the closest of
// those that take them after conversions.
Operand Compiler::callOverload(Symbol* s, std::vector<Operand>& args,
                               const std::vector<Token>& argAt, const Token& at, Operand* self) {
  for (Operand& a : args)
    if (a.kind == Operand::Cond || a.kind == Operand::Prop || a.kind == Operand::Routine ||
        (a.kind == Operand::TypeName && a.type->kind == TypeKind::Class))
      toReg(a);
  const Overload* chosen = nullptr;
  for (const Overload& o : s->overloads)
    if (matchArgs(*o.sig, args, true)) {
      chosen = &o;
      break;
    }
  if (!chosen)
    for (const Overload& o : s->overloads)
      if (keepsWide(*o.sig, args) && matchArgs(*o.sig, args, false)) {
        chosen = &o;
        break;
      }
  if (!chosen) chosen = closestOverload(s->overloads, args);
  if (!chosen) {
    bool countOk = false;
    for (const Overload& o : s->overloads)
      if (args.size() <= o.sig->params.size()) countOk = true;
    errorAt(at, countOk ? "Type mismatch" : "Invalid number of parameters");
  }
  Overload o = *chosen;
  checkArguments(*o.sig, args, argAt);
  return emitCall(o, args, self);
}

// What matching by type lets through: routines of another signature for a
// procedural parameter, an array constructor for a var open array.
void Compiler::checkArguments(const Signature& sig, const std::vector<Operand>& args,
                              const std::vector<Token>& argAt) {
  for (size_t k = 0; k < args.size() && k < argAt.size(); ++k) {
    const Param& p = sig.params[k];
    if (p.type->kind == TypeKind::Proc && args[k].type->kind == TypeKind::Proc)
      checkProcAssignment(p.type, args[k], argAt[k]);
    if (args[k].kind == Operand::ArrayCtor && p.byRef()) errorAt(argAt[k], "Variable required");
  }
}

// A routine symbol for the host methods `natives` named `name`.
Symbol* Compiler::methodSymbol(const std::string& name, const std::vector<int>& natives) {
  symbols_.emplace_back();
  Symbol* s = &symbols_.back();
  s->kind = SymKind::Routine;
  s->name = name;
  for (int n : natives) s->overloads.push_back({prog_.natives[size_t(n)].sig, n, true});
  return s;
}

Operand Compiler::emitCall(const Overload& o, std::vector<Operand>& args, Operand* self) {
  const Signature& sig = *o.sig;
  const NativeFunction* nf = o.native ? &prog_.natives[size_t(o.index)] : nullptr;
  bool withSelf = (nf && nf->cls) || o.method;
  fillDefaults(sig, args);
  std::string layout;
  std::vector<int> offsets = argumentLayout(sig, withSelf, layout);
  int linkOffset = -1;
  int calleeLinkLevel = o.native || o.method ? 0 : funcLevels_[size_t(o.index)];
  if (calleeLinkLevel >= 2) {
    linkOffset = int(layout.size());
    layout += 's';
  }
  int block = layout.empty() ? 0 : allocBlock(layout);
  std::vector<Operand> keepAlive;  // values passed by address, freed after the call
  if (withSelf) passSelf(*self, block);
  for (size_t k = 0; k < sig.params.size(); ++k)
    passArgument(sig.params[k], args[k], block + offsets[k], keepAlive);
  if (linkOffset >= 0) passStaticLink(calleeLinkLevel - 1, block + linkOffset);
  const Type* rt = sig.result;
  int dst = rt ? allocResult(rt) : 0;
  if (o.native)
    emit(Op::CALLN, block, 0, dst, o.index);
  else if (o.vslot >= 0)
    emit(Op::CALLVIRT, block, o.onClass, dst, virtualSite(o));
  else
    emit(Op::CALL, block, 0, dst, o.index);
  if (!layout.empty()) freeBlock(block, layout);
  for (Operand& k : keepAlive) release(k);
  if (self && self->kind != Operand::Const) release(*self);
  if (!rt) {
    return voidOperand();
  }
  return resultValue(dst, rt);
}

// The arguments left out take their parameters' defaults.
void Compiler::fillDefaults(const Signature& sig, std::vector<Operand>& args) {
  for (size_t k = args.size(); k < sig.params.size(); ++k) {
    Operand d;
    d.kind = Operand::Const;
    d.type = sig.params[k].type;
    d.k.i = sig.params[k].defInt;
    if (d.type->isFloat()) d.k.f = (long double)d.k.i;
    if (d.type->isCurrency()) d.k.i *= kCurrencyScale;
    args.push_back(d);
  }
}

// Lays out the argument block (one letter a slot: 's' plain, 'm' managed)
// and returns where each parameter starts in it. An open array takes its
// address and length; a large value passed by value is a managed block
// unless it is const.
std::vector<int> Compiler::argumentLayout(const Signature& sig, bool withSelf,
                                          std::string& layout) {
  if (withSelf) layout += 's';
  std::vector<int> offsets;
  for (const Param& p : sig.params) {
    offsets.push_back(int(layout.size()));
    if (p.type->kind == TypeKind::OpenArray) {
      layout += "ss";
    } else if (p.byRef()) {
      layout += 's';
    } else if (heldInBlock(p.type)) {
      layout += p.mode == ParamMode::Const ? 's' : 'm';
    } else {
      std::string part(size_t(p.type->slots), 's');
      for (int off : p.type->managed) part[size_t(off)] = 'm';
      layout += part;
    }
  }
  return offsets;
}

void Compiler::passSelf(Operand& self, int slot) {
  if (self.kind == Operand::Const) {
    // Called on a class: constructors learn which class to make.
    Slot cls{};
    cls.p = self.type->cls;
    emit(Op::LOADK, slot, 0, 0, constIndex(cls));
  } else
    toTemp(self, slot);
}

void Compiler::passArgument(const Param& p, Operand& a, int slot, std::vector<Operand>& keepAlive) {
  if (p.type->kind == TypeKind::OpenArray) {
    if (a.kind == Operand::ArrayCtor)
      passArrayConstructor(p, a, slot);
    else
      passOpenArray(p, a, slot, keepAlive);
    return;
  }
  if (a.kind == Operand::ArrayCtor && p.type->kind == TypeKind::Set) {
    passSetConstructor(p, a, slot);
    return;
  }
  if (heldInBlock(p.type) && !p.byRef()) {
    passLarge(p, a, slot, keepAlive);
    return;
  }
  if (p.byRef()) {
    if (!a.assignable) error("Variable expected");
    if (a.kind == Operand::Prop) error("Variable expected");
    bool tmp;
    int adr = addressOf(a, tmp);
    emit(Op::MOVE, slot, adr);
    if (tmp) freeTemp(adr, &builtins().pointerT);
    release(a);
    return;
  }
  coerce(a, p.type);
  toTemp(a, slot);
  release(a);
}

// [a, b, c] for an open array: a temporary static array in the frame (for
// array of const, kind/value pairs).
void Compiler::passArrayConstructor(const Param& p, Operand& a, int slot) {
  std::vector<Operand>& elems = *a.parts;
  bool ofConst = p.type->base == nullptr;
  // The constructor is built in the frame, where large values do not go.
  if (!ofConst && heldInBlock(p.type->base)) error("Expression too complex");
  Type* tmp = newType(TypeKind::Record, "");
  tmp->slots = int(elems.size()) * (ofConst ? 2 : std::max(1, p.type->base->slots));
  if (tmp->slots == 0) tmp->slots = 1;
  std::string kinds;
  if (ofConst) {
    const auto at = elemTokens_.find(a.parts);
    for (size_t e = 0; e < elems.size(); ++e) {
      kinds += constArrayKind(elems[e], at == elemTokens_.end() ? nullptr : &at->second[e]);
      if (kinds.back() == 's' || kinds.back() == 'v') tmp->managed.push_back(int(e) * 2 + 1);
    }
  } else {
    for (size_t e = 0; e < elems.size(); ++e)
      for (int off : p.type->base->managed)
        tmp->managed.push_back(int(e) * p.type->base->slots + off);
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
}

// An array variable for an open array: its address and length.
void Compiler::passOpenArray(const Param& p, Operand& a, int slot,
                             std::vector<Operand>& keepAlive) {
  const BuiltinTypes& bt = builtins();
  if (p.byRef() && !a.assignable) error("Variable expected");
  if (a.type->kind == TypeKind::DynArray) {
    // The callee may resize or clear the variable the array came from
    // (SetLength on the global passed in): a reference held for the call
    // keeps the elements it goes on reading and writing alive.
    const bool owned = a.kind == Operand::Reg && a.temp;
    int r = toReg(a);
    if (!owned) {
      int held = allocTemp(a.type);
      emit(Op::MOVEREF, held, r);
      keepAlive.push_back(regOperand(held, a.type, true));
      r = held;
    }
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
}

// A set constructor read as an array constructor: an empty set with its
// elements added.
void Compiler::passSetConstructor(const Param& p, Operand& a, int slot) {
  const BuiltinTypes& bt = builtins();
  Operand empty;
  empty.kind = Operand::Const;
  empty.type = p.type;
  empty.k.s = std::string(32, '\0');
  loadConst(empty, slot);
  int adr = allocTemp(&bt.pointerT);
  emit(Op::LADDR, adr, slot);
  for (Operand& e : *a.parts) {
    if (e.kind == Operand::Const && e.type->kind == TypeKind::String && e.k.s.size() == 1)
      coerce(e, &bt.charT);
    if (!e.type->isOrdinal()) error("Type mismatch");
    int r = toReg(e);
    emit(Op::SETINCL, adr, r);
    release(e);
  }
  freeTemp(adr, &bt.pointerT);
}

// Static link: the frame of the callee's enclosing routine, at nesting
// level `target`, found by following the links up from this one.
void Compiler::passStaticLink(int target, int slot) {
  if (target == fs_->level) {
    emit(Op::LADDR, slot, 0);
    return;
  }
  emit(Op::MOVE, slot, fs_->linkSlot);
  for (int lvl = fs_->level - 1; lvl > target; --lvl)
    emit(Op::LOADP, slot, slot, 0, fsStack_[size_t(lvl)]->linkSlot);
}

// Where a call puts its result: a register, or for a large value a register
// that receives the block holding it.
// Where a call puts its result: a register, or for a large value a register
// that receives the block holding it.
int Compiler::allocResult(const Type* t) { return allocTemp(heldInBlock(t) ? boxTypeOf(t) : t); }

Operand Compiler::resultValue(int reg, const Type* t) {
  if (!heldInBlock(t)) return regOperand(reg, t, true);
  Operand v = elementAt(reg, t, false);
  v.offset = kBoxDataSlot;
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

// Whether the method `s`, just named after an instance, is a value (a
// method pointer) rather than a call: the designator holds nothing more and
// a procedural value is wanted there.
bool Compiler::namedAsValue(const Symbol* s) const {
  return nesting_ == procValueNesting_ && !check(Tok::LParen) && !check(Tok::Dot) &&
         !check(Tok::LBracket) && !callsForProc(s);
}

// A parameterless function that returns a procedural value, named where
// one is expected and fitting it no other way, is called for its result.
bool Compiler::callsForProc(const Symbol* s) const {
  if (!procTarget_ || !procTarget_->sig) return false;
  bool returnsProc = false;
  for (const Overload& o : s->overloads) {
    if (!procMismatch(*procTarget_->sig, *o.sig)) return false;
    if (o.sig->params.empty() && o.sig->result && o.sig->result->kind == TypeKind::Proc)
      returnsProc = true;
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
  if (v.kind == Operand::TypeName && (t->kind == TypeKind::Class || t->kind == TypeKind::ClassRef))
    return 'r';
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
  emit(Op::PROCVAL, r, 0, o.native ? kProcNative : 0, o.index);
  Operand v = regOperand(r, t, true);
  v.sym = s;
  return v;
}

int Compiler::virtualSite(const Overload& o) {
  prog_.virtualSites.push_back({o.vslot, o.owner});
  return int(prog_.virtualSites.size() - 1);
}

// obj.Method as a value: the method together with its instance (the class
// for class methods). A virtual script method is looked up in the class of
// the instance now, as Delphi binds it when the pointer is taken.
Operand Compiler::methodPointer(Symbol* s, Operand& self) {
  const Overload& o = procOverload(s);
  if (o.native) {
    const NativeFunction& nf = prog_.natives[size_t(o.index)];
    if (nf.isConstructor || nf.isDestructor) error("Type mismatch");
  }
  Type* t = newType(TypeKind::Proc, s->name);
  t->sig = o.sig;
  t->ofObject = true;
  // A class named as Self (TShape.Kind) is the class itself.
  bool onClassName = self.kind == Operand::Const;
  int obj = onClassName ? allocTemp(&builtins().pointerT) : toReg(self);
  if (onClassName) passSelf(self, obj);
  int r = allocTemp(t);
  int how = kProcWithSelf | (o.native ? kProcNative : 0);
  if (o.vslot >= 0) how |= kProcVirtual | (o.onClass ? kProcOnClass : 0);
  emit(Op::PROCVAL, r, obj, how, o.vslot >= 0 ? virtualSite(o) : o.index);
  if (onClassName)
    freeTemp(obj, &builtins().pointerT);
  else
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
    if (a.mode != b.mode || !sameType(a.type, b.type))
      return "Incompatible types: 'Parameter lists differ'";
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
  if (f->ofObject && !to->ofObject)
    errorAt(at, "Incompatible types: 'method pointer and regular procedure'");
  if (!f->ofObject && to->ofObject && !routineName)
    errorAt(at, "Incompatible types: 'regular procedure and method pointer'");
  if (const char* why = procMismatch(*to->sig, *f->sig)) errorAt(at, why);
}

// The call through the procedural value `fn` with the arguments read.
Operand Compiler::emitProcCall(Operand fn, std::vector<Operand>& args,
                               const std::vector<Token>& argAt) {
  const Signature* sig = fn.type->sig;
  bool ofObject = fn.type->ofObject;
  int f = toReg(fn);
  for (Operand& a : args)
    if (a.kind == Operand::Cond || a.kind == Operand::Prop || a.kind == Operand::Routine) toReg(a);
  if (!matchArgs(*sig, args, false)) error("Type mismatch");
  checkArguments(*sig, args, argAt);
  // A method pointer's call passes the instance first; the VM drops it for
  // plain routines.
  std::string layout;
  std::vector<int> offsets = argumentLayout(*sig, ofObject, layout);
  int block = layout.empty() ? 0 : allocBlock(layout);
  std::vector<Operand> keepAlive;
  for (size_t k = 0; k < args.size(); ++k)
    passArgument(sig->params[k], args[k], block + offsets[k], keepAlive);
  int dst = sig->result ? allocResult(sig->result) : 0;
  Type* st = newType(TypeKind::Proc, "");
  st->sig = sig;
  st->ofObject = ofObject;
  emit(Op::CALLV, block, f, dst, typeIndex(st));
  if (!layout.empty()) freeBlock(block, layout);
  for (Operand& k : keepAlive) release(k);
  release(fn);
  if (!sig->result) {
    return voidOperand();
  }
  return resultValue(dst, sig->result);
}

}  // namespace vx::pascal
