// Argument marshalling between the VM's slots and native routines.
#include "pascal/native_call.h"

#include "pascal/variants.h"

namespace vx::pascal {

long double slotReal(const Slot& s, const Type* t) {
  if (t->kind == TypeKind::Float) return t->fkind == FloatKind::Extended ? s.x : (long double)s.d;
  return (long double)s.i;
}

void storeReal(Slot& s, const Type* t, long double v) {
  if (t->kind != TypeKind::Float) s.i = int64_t(v);
  else if (t->fkind == FloatKind::Extended) s.x = v;
  else if (t->fkind == FloatKind::Single) s.d = double(float(v));
  else s.d = double(v);
}

void storeString(Slot& s, std::string_view v) {
  void* old = s.p;
  s.p = newString(v);
  release(old);
}

NativeCall::NativeCall(VM& vm, const NativeFunction& fn, Slot* args, Slot* result)
    : vm_(vm), fn_(fn), args_(args), result_(result) {
  int off = fn.cls ? 1 : 0;
  for (const Param& p : fn.sig->params) {
    offsets_.push_back(off);
    off += paramSlots(p);
  }
}

Slot& NativeCall::slot(int i) const {
  const Param& p = fn_.sig->params[size_t(i)];
  Slot& s = args_[offsets_[size_t(i)]];
  return p.byRef() ? *static_cast<Slot*>(s.p) : s;
}

const Type* NativeCall::paramType(int i) const { return fn_.sig->params[size_t(i)].type; }

int64_t NativeCall::ordinal(int i) const {
  const Type* t = paramType(i);
  if (t->kind == TypeKind::Float) return int64_t(slotReal(slot(i), t));
  return slot(i).i;
}

long double NativeCall::real(int i) const { return slotReal(slot(i), paramType(i)); }

std::string NativeCall::string(int i) const {
  const Type* t = paramType(i);
  if (t->kind == TypeKind::Char) return std::string(1, char(slot(i).i));
  return std::string(strView(slot(i).p));
}

Object* NativeCall::object(int i) const { return static_cast<Object*>(slot(i).p); }

ScriptProc NativeCall::proc(int i) const {
  ScriptProc p;
  int64_t v = slot(i).i;
  if (v > 0) p.function = int(v - 1);
  return p;
}

int NativeCall::arrayLength(int i) const { return int(args_[offsets_[size_t(i)] + 1].i); }

int64_t NativeCall::arrayOrdinal(int i, int k) const {
  const Type* e = paramType(i)->base;
  return static_cast<Slot*>(args_[offsets_[size_t(i)]].p)[k * e->slots].i;
}

long double NativeCall::arrayReal(int i, int k) const {
  const Type* e = paramType(i)->base;
  return slotReal(static_cast<Slot*>(args_[offsets_[size_t(i)]].p)[k * e->slots], e);
}

std::string NativeCall::arrayString(int i, int k) const {
  const Type* e = paramType(i)->base;
  return std::string(strView(static_cast<Slot*>(args_[offsets_[size_t(i)]].p)[k * e->slots].p));
}

std::vector<Call::ConstItem> NativeCall::constArray(int i) const {
  std::vector<ConstItem> items;
  const Slot* a = static_cast<const Slot*>(args_[offsets_[size_t(i)]].p);
  int n = arrayLength(i);
  for (int k = 0; k < n; ++k) {
    ConstItem it;
    it.kind = char(a[2 * k].i);
    const Slot& v = a[2 * k + 1];
    switch (it.kind) {
      case 'i': case 'b': case 'c': case 'w': it.i = v.i; break;
      case 'f': it.f = v.x; break;
      case 's': it.s = std::string(strView(v.p)); break;
      case 'o': it.o = static_cast<Object*>(v.p); break;
      case 'r': it.s = static_cast<const ClassInfo*>(v.p)->name; break;
      case 'p': it.p = v.p; break;
      case 'v': describeVariant(static_cast<const VarRep*>(v.p), it); break;
      default: break;
    }
    items.push_back(std::move(it));
  }
  return items;
}

void NativeCall::setOrdinal(int i, int64_t v) {
  const Type* t = paramType(i);
  if (t->kind == TypeKind::Float) storeReal(slot(i), t, (long double)v);
  else slot(i).i = v;
}

void NativeCall::setReal(int i, long double v) { storeReal(slot(i), paramType(i), v); }
void NativeCall::setString(int i, std::string_view v) { storeString(slot(i), v); }
void NativeCall::setObject(int i, Object* v) { slot(i).p = v; }

void NativeCall::returnOrdinal(int64_t v) {
  const Type* t = fn_.sig->result;
  if (t && t->kind == TypeKind::Float) storeReal(*result_, t, (long double)v);
  else result_->i = v;
}

void NativeCall::returnReal(long double v) {
  const Type* t = fn_.sig->result;
  storeReal(*result_, t ? t : &builtins().extendedT, v);
}

void NativeCall::returnString(std::string_view v) { storeString(*result_, v); }
void NativeCall::returnObject(Object* v) { result_->p = v; }

Object* NativeCall::self() const {
  return fn_.cls && !fn_.classMethod ? static_cast<Object*>(args_[0].p) : nullptr;
}

}  // namespace vx::pascal
