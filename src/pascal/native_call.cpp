// Argument marshalling between the VM's slots and native routines.
#include "pascal/native_call.h"

#include "pascal/classes_objects.h"
#include "pascal/currency.h"
#include "rtl/wide_strings.h"
#include "pascal/wide_string.h"
#include "pascal/host_value.h"
#include "pascal/variants.h"

namespace vx::pascal {

// Currency is tested before the Float kind so that a Currency slot, which keeps a scaled integer
// in .i, is never read as a float. Extended values live in .x, while Single and Double both live
// in .d. Any other type is taken as an ordinal in .i and widened.
long double slotReal(const Slot& s, const Type* t) {
  if (t->isCurrency()) return currencyValue(s.i);
  if (t->kind == TypeKind::Float) return t->fkind == FloatKind::Extended ? s.x : (long double)s.d;
  return (long double)s.i;
}

// This is the reverse of slotReal, with the same slot for each type. A Single is rounded through
// float and then kept as a double, so its slot holds only what a Single can hold. Ordinal targets
// truncate toward zero: 2.9 stores 2 and -2.9 stores -2.
void storeReal(Slot& s, const Type* t, long double v) {
  if (t->isCurrency()) {
    // roundScaled yields no value when the scaled amount cannot be held as an Int64 count. The
    // script then sees Delphi's EInvalidOp rather than a wrapped amount.
    std::optional<int64_t> c = roundScaled(v * kCurrencyScale);
    if (!c) throw ScriptException("Invalid floating point operation", "EInvalidOp");
    s.i = *c;
  } else if (t->kind != TypeKind::Float)
    s.i = int64_t(v);
  else if (t->fkind == FloatKind::Extended)
    s.x = v;
  else if (t->fkind == FloatKind::Single)
    s.d = double(float(v));
  else
    s.d = double(v);
}

// The new string is built before the old one is released, so v may view the bytes of the very
// string it replaces. Releasing first would leave v dangling.
void storeString(Slot& s, std::string_view v) {
  void* old = s.p;
  s.p = newString(v);
  release(old);
}

// A Char slot holds its code in .i and becomes a one-character string. WideChar and WideString
// slots go through wideToAnsi. Every other kind is read as a string pointer in .p.
std::string slotText(const Slot& s, const Type* t) {
  switch (t->kind) {
    case TypeKind::Char: return std::string(1, char(s.i));
    case TypeKind::WChar: return rtl::wideToAnsi(std::u16string(1, char16_t(s.i)));
    case TypeKind::WString: return rtl::wideToAnsi(wideText(s.p));
    default: return std::string(strView(s.p));
  }
}

// For null-terminated types the text stops at its first NUL, so "ab\0cd" stores "ab". When there
// is no NUL, find returns npos and substr keeps the whole text. Every kind except WideString is
// stored by storeString.
void storeText(Slot& s, const Type* t, std::string_view v) {
  if (t->nullTerminated) v = v.substr(0, v.find('\0'));
  if (t->kind != TypeKind::WString) return storeString(s, v);
  // The order is the same as in storeString: the new WideString is made first, then the old value
  // is released.
  void* old = s.p;
  s.p = newWideString(rtl::ansiToWide(v));
  release(old);
}

// Each parameter's first slot in the argument block is worked out once, up front. Methods keep
// Self in slot 0, so their parameters start at 1. For example, a method whose parameters take 1, 2
// and 1 slots gets offsets 1, 2 and 4.
NativeCall::NativeCall(VM& vm, const NativeFunction& fn, Slot* args, Slot* result)
    : vm_(vm), fn_(fn), args_(args), result_(result) {
  int off = fn.cls ? 1 : 0;
  for (const Param& p : fn.sig->params) {
    offsets_.push_back(off);
    off += paramSlots(p);
  }
}

// A var or out parameter's slot holds the address of the caller's slot. Following it makes reads
// and writes reach the caller's variable. i must be below count().
Slot& NativeCall::slot(int i) const {
  const Param& p = fn_.sig->params[size_t(i)];
  Slot& s = args_[offsets_[size_t(i)]];
  return p.byRef() ? *static_cast<Slot*>(s.p) : s;
}

const Type* NativeCall::paramType(int i) const { return fn_.sig->params[size_t(i)].type; }

// A float argument is truncated toward zero when it is asked for as an ordinal.
int64_t NativeCall::ordinal(int i) const {
  const Type* t = paramType(i);
  if (t->kind == TypeKind::Float) return int64_t(slotReal(slot(i), t));
  return slot(i).i;
}

long double NativeCall::real(int i) const { return slotReal(slot(i), paramType(i)); }

std::string NativeCall::string(int i) const { return slotText(slot(i), paramType(i)); }

// WideString and WideChar arguments are read as UTF-16 directly. Everything else is read as ANSI
// text by string(i) and then widened.
std::u16string NativeCall::wide(int i) const {
  if (paramType(i)->kind == TypeKind::WString) return wideText(slot(i).p);
  if (paramType(i)->kind == TypeKind::WChar) return std::u16string(1, char16_t(slot(i).i));
  return rtl::ansiToWide(string(i));
}

// An integer cast to an object, or an object freed since, is no object to
// work on; lists that only keep it take it as a value.
Object* NativeCall::object(int i) const {
  // A nil slot passes through as nullptr. Only a non-nil address that the VM reports as unusable
  // raises EAccessViolation.
  void* p = slot(i).p;
  if (p && VM::unusable(p)) throw ScriptException("Access violation", "EAccessViolation");
  return static_cast<Object*>(p);
}

ScriptProc NativeCall::proc(int i) const { return value(i).proc; }

ScriptValue NativeCall::value(int i) const {
  return readValue(&slot(i), paramType(i), vm_.program().serial);
}

// Open-array elements are e->slots wide and start at the pointer in the parameter's first slot.
// Element k is therefore at k * e->slots. k must be below arrayLength(i).
ScriptValue NativeCall::arrayValue(int i, int k) const {
  const Type* e = paramType(i)->base;
  return readValue(static_cast<Slot*>(args_[offsets_[size_t(i)]].p) + k * e->slots, e,
                   vm_.program().serial);
}

// A nil argument gives nullptr. Otherwise the result is the stream the object holds.
rtl::Stream* NativeCall::stream(int i) const {
  Object* o = object(i);
  return o ? &streamOf(o) : nullptr;
}

rtl::Strings* NativeCall::stringList(int i) const {
  Object* o = object(i);
  return o ? &stringsOf(o) : nullptr;
}

// The list moves into a new StringsObject. The VM then adopts that object as an instance of the
// script's TStringList class.
Object* NativeCall::newStringList(rtl::StringList list) {
  auto* o = new StringsObject;
  o->list = std::move(list);
  return vm_.adopt(o, vm_.classNamed("TStringList"));
}

// The script class the stream is adopted as is chosen from the stream itself, by streamClassName.
Object* NativeCall::newStream(std::unique_ptr<rtl::Stream> stream) {
  if (!stream) throw EngineUsageError("newStream needs a stream");
  const char* cls = streamClassName(*stream);
  return vm_.adopt(new StreamObject(std::move(stream)), vm_.classNamed(cls));
}

void NativeCall::setValue(int i, const ScriptValue& v) {
  writeValue(&slot(i), paramType(i), v, vm_.program().serial);
}

// When the routine has no result type, as for a procedure, the value is dropped.
void NativeCall::returnValue(const ScriptValue& v) {
  if (fn_.sig->result) writeValue(result_, fn_.sig->result, v, vm_.program().serial);
}

// An open array takes two slots: the element pointer, then the count in the slot after it.
int NativeCall::arrayLength(int i) const { return int(args_[offsets_[size_t(i)] + 1].i); }

// For example, with 2-slot elements, element 3 is at slot 6 of the block.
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
  return slotText(static_cast<Slot*>(args_[offsets_[size_t(i)]].p)[k * e->slots], e);
}

// An array of const is stored as pairs of slots, a kind tag and then a value, so element k is at
// 2k and 2k+1. A 'y' item fills both i (the raw count) and f (its currency value). Items with
// unknown tags are still added with their fields left default, so the vector's size always equals
// arrayLength(i).
std::vector<Call::ConstItem> NativeCall::constArray(int i) const {
  std::vector<ConstItem> items;
  const Slot* a = static_cast<const Slot*>(args_[offsets_[size_t(i)]].p);
  int n = arrayLength(i);
  for (int k = 0; k < n; ++k) {
    ConstItem it;
    it.kind = char(a[2 * k].i);
    const Slot& v = a[2 * k + 1];
    switch (it.kind) {
      case 'i':
      case 'b':
      case 'c':
      case 'w': it.i = v.i; break;
      case 'f': it.f = v.x; break;
      case 'y':
        it.i = v.i;
        it.f = currencyValue(v.i);
        break;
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

// A float parameter receives the integer converted by storeReal. Any other parameter receives it
// raw in .i.
void NativeCall::setOrdinal(int i, int64_t v) {
  const Type* t = paramType(i);
  if (t->kind == TypeKind::Float)
    storeReal(slot(i), t, (long double)v);
  else
    slot(i).i = v;
}

void NativeCall::setReal(int i, long double v) { storeReal(slot(i), paramType(i), v); }
void NativeCall::setString(int i, std::string_view v) { storeText(slot(i), paramType(i), v); }

// A target that is not a WideString receives the text converted to ANSI through setString. A
// WideString gets its new block before the old one is released.
void NativeCall::setWide(int i, std::u16string_view v) {
  if (paramType(i)->kind != TypeKind::WString) return setString(i, rtl::wideToAnsi(v));
  void* old = slot(i).p;
  slot(i).p = newWideString(v);
  release(old);
}
// The pointer is stored as it is; nothing is retained or released here.
void NativeCall::setObject(int i, Object* v) { slot(i).p = v; }

// When there is no declared result type, the value goes raw into .i.
void NativeCall::returnOrdinal(int64_t v) {
  const Type* t = fn_.sig->result;
  if (t && t->kind == TypeKind::Float)
    storeReal(*result_, t, (long double)v);
  else
    result_->i = v;
}

// Without a declared result type the value is stored as Extended, so no precision is lost.
void NativeCall::returnReal(long double v) {
  const Type* t = fn_.sig->result;
  storeReal(*result_, t ? t : &builtins().extendedT, v);
}

// Without a declared result type the text is stored as a plain String.
void NativeCall::returnString(std::string_view v) {
  storeText(*result_, fn_.sig->result ? fn_.sig->result : &builtins().stringT, v);
}

// The result is widened only when the declared result is a WideString. Otherwise, including when
// there is no result type, it is converted to ANSI.
void NativeCall::returnWide(std::u16string_view v) {
  if (!fn_.sig->result || fn_.sig->result->kind != TypeKind::WString)
    return returnString(rtl::wideToAnsi(v));
  void* old = result_->p;
  result_->p = newWideString(v);
  release(old);
}
// A host object the script did not make has no class of its own; the most
// derived declared type it is handed out as stands in, so that `is` and
// `as` see it as what the host said it is.
void NativeCall::returnObject(Object* v) {
  result_->p = v;
  const Type* t = fn_.sig->result;
  // Binding is skipped for nil, for tagged integers, for objects that already have a script class,
  // and for results not declared as a class type.
  if (v && !taggedInteger(v) && !v->scriptClass && t && t->kind == TypeKind::Class && t->cls)
    vm_.bindHostObject(v, t->cls);
}

// Only instance methods have an object in slot 0. For class methods slot 0 holds a class, so
// self() returns nullptr there.
Object* NativeCall::self() const {
  return fn_.cls && !fn_.classMethod ? static_cast<Object*>(args_[0].p) : nullptr;
}

const ClassInfo* NativeCall::selfClass() const {
  if (!fn_.cls) return nullptr;
  // For a class method, slot 0 holds the class reference. When it is nil, the class declaring the
  // method stands in.
  if (fn_.classMethod) return args_[0].p ? static_cast<const ClassInfo*>(args_[0].p) : fn_.cls;
  const Object* o = self();
  // For an instance method, the runtime class of Self is used. The declaring class is the fallback
  // when Self is nil or classOf finds no class.
  const ClassInfo* c = o ? vm_.classOf(o) : nullptr;
  return c ? c : fn_.cls;
}

const ClassInfo* NativeCall::classRef(int i) const {
  return static_cast<const ClassInfo*>(slot(i).p);
}
// A class reference is stored as a plain pointer in .p, and the const is cast away only to fit the
// slot.
void NativeCall::setClassRef(int i, const ClassInfo* c) { slot(i).p = const_cast<ClassInfo*>(c); }
void NativeCall::returnClassRef(const ClassInfo* c) { result_->p = const_cast<ClassInfo*>(c); }

}  // namespace vx::pascal
