// Argument marshalling between the VM's slots and native routines.
#include "pascal/native_call.h"

#include "pascal/host_value.h"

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
    if (p.byRef()) off += 1;
    else if (p.type->kind == TypeKind::OpenArray) off += 2;
    else off += p.type->slots;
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

ScriptProc NativeCall::proc(int i) const { return readValue(&slot(i), paramType(i)).proc; }

ScriptValue NativeCall::value(int i) const { return readValue(&slot(i), paramType(i)); }

ScriptValue NativeCall::arrayValue(int i, int k) const {
  const Type* e = paramType(i)->base;
  return readValue(static_cast<Slot*>(args_[offsets_[size_t(i)]].p) + k * e->slots, e);
}

void NativeCall::setValue(int i, const ScriptValue& v) { writeValue(&slot(i), paramType(i), v); }

void NativeCall::returnValue(const ScriptValue& v) {
  if (fn_.sig->result) writeValue(result_, fn_.sig->result, v);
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
      case 'i': case 'b': it.i = v.i; break;
      case 'f': it.f = v.x; break;
      case 's': it.s = std::string(strView(v.p)); break;
      case 'o': it.o = static_cast<Object*>(v.p); break;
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

const ClassInfo* NativeCall::selfClass() const {
  if (!fn_.cls) return nullptr;
  if (fn_.classMethod) return args_[0].p ? static_cast<const ClassInfo*>(args_[0].p) : fn_.cls;
  const Object* o = self();
  const ClassInfo* c = o ? vm_.classOf(o) : nullptr;
  return c ? c : fn_.cls;
}

const ClassInfo* NativeCall::classRef(int i) const { return static_cast<const ClassInfo*>(slot(i).p); }
void NativeCall::setClassRef(int i, const ClassInfo* c) { slot(i).p = const_cast<ClassInfo*>(c); }
void NativeCall::returnClassRef(const ClassInfo* c) { result_->p = const_cast<ClassInfo*>(c); }

}  // namespace vx::pascal
