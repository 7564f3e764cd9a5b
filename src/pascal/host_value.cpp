// Conversion between the host's ScriptValue and slots, by declared type.
#include "pascal/host_value.h"

#include "pascal/native_call.h"
#include "pascal/variants.h"

namespace vx::pascal {

namespace {

// Ordinals live sign- or zero-extended from their size.
int64_t fitOrdinal(int64_t v, const Type* t) {
  // Booleans collapse to 0 or 1 whatever their size; other ordinals are cut to `size` bytes and
  // then extended by signedness, so 300 into an unsigned 1-byte type becomes 44 and 200 into a
  // signed 1-byte type becomes -56. Sizes other than 1, 2 and 4 pass the value through unchanged.
  if (t->kind == TypeKind::Bool) return v != 0;
  switch (t->size) {
    case 1: return t->isSigned ? int64_t(int8_t(v)) : int64_t(uint8_t(v));
    case 2: return t->isSigned ? int64_t(int16_t(v)) : int64_t(uint16_t(v));
    case 4: return t->isSigned ? int64_t(int32_t(v)) : int64_t(uint32_t(v));
    default: return v;
  }
}

// Packs a procedural value into one integer: 0 for nil or for a value whose `program` serial
// differs from this one, function index + 1 as a positive number, native index as -(index + 1). So
// function 0 gives 1 and native 0 gives -1; readValue reverses this.
int64_t procCode(const ScriptProc& p, uint64_t program) {
  if (p.program != program) return 0;
  if (p.function >= 0) return int64_t(p.function) + 1;
  if (p.native >= 0) return -(int64_t(p.native) + 1);
  return 0;
}

}  // namespace

// Dispatches on the declared kind. Records and static arrays recurse field by field or element by
// element at their slot offsets. Host items beyond the type's count are ignored, and slots with no
// matching item keep their old contents.
void writeValue(Slot* s, const Type* t, const ScriptValue& v, uint64_t program) {
  switch (t->kind) {
    case TypeKind::Float: storeReal(*s, t, v.real); return;
    case TypeKind::String:
    case TypeKind::WString: storeText(*s, t, v.string); return;
    case TypeKind::Class: s->p = v.object; return;
    case TypeKind::Pointer: s->i = v.ordinal; return;
    case TypeKind::ClassRef: s->p = const_cast<ClassInfo*>(v.classRef); return;
    case TypeKind::Proc:
      s->i = procCode(v.proc, program);
      // The method's self object is stored in the slot's second part, beside the code written
      // above.
      setMethodSelf(*s, v.proc.self);
      return;
    case TypeKind::Set: {
      // 256 bits in two slots, element k at bit k.
      uint8_t bytes[32] = {};
      // Element k goes to byte k/8, bit k%8: element 10 sets bit 2 of byte 1. The memcpy then
      // covers all 32 bytes starting at `s`.
      for (size_t k = 0; k < 256; ++k)
        if (v.set[k]) bytes[k >> 3] = uint8_t(bytes[k >> 3] | (1u << (k & 7)));
      std::memcpy(static_cast<void*>(s), bytes, sizeof bytes);
      return;
    }
    case TypeKind::Variant: {
      void* old = s->p;
      s->p = variantFromHost(v.variant);
      // The previous variant is released only after the slot holds the new one, so the slot never
      // points at released data.
      release(old);
      return;
    }
    case TypeKind::Record:
      for (size_t k = 0; k < t->fields.size() && k < v.items.size(); ++k)
        writeValue(s + t->fields[k].offset, t->fields[k].type, v.items[k], program);
      return;
    case TypeKind::StaticArray:
      for (int64_t k = 0; k < t->arrCount && size_t(k) < v.items.size(); ++k)
        writeValue(s + k * t->base->slots, t->base, v.items[size_t(k)], program);
      return;
    default:
      // Kinds not listed above that are not ordinal are left unwritten.
      if (t->isOrdinal()) s->i = fitOrdinal(v.ordinal, t);
      return;
  }
}

// Mirrors writeValue kind for kind; records and static arrays yield one item per field or element,
// in declaration or index order.
ScriptValue readValue(const Slot* s, const Type* t, uint64_t program) {
  ScriptValue v;
  switch (t->kind) {
    case TypeKind::Float: v.real = slotReal(*s, t); break;
    case TypeKind::String:
    case TypeKind::WString: v.string = slotText(*s, t); break;
    case TypeKind::Class: v.object = static_cast<Object*>(s->p); break;
    case TypeKind::Pointer: v.ordinal = s->i; break;
    case TypeKind::ClassRef: v.classRef = static_cast<const ClassInfo*>(s->p); break;
    case TypeKind::Proc:
      // A code of 0 leaves `v.proc` empty (nil); self and the program serial are filled in only
      // for non-nil codes.
      if (s->i > 0) v.proc.function = int(s->i - 1);
      if (s->i < 0) v.proc.native = int(-s->i - 1);
      if (s->i) v.proc.self = static_cast<Object*>(methodSelf(*s));
      if (s->i) v.proc.program = program;
      break;
    case TypeKind::Set: {
      uint8_t bytes[32];
      std::memcpy(bytes, static_cast<const void*>(s), sizeof bytes);
      // Unpacks the 256 bits in the same byte/bit order that writeValue used.
      for (size_t k = 0; k < 256; ++k) v.set[k] = (bytes[k >> 3] >> (k & 7)) & 1;
      break;
    }
    case TypeKind::Variant: v.variant = hostVariant(static_cast<const VarRep*>(s->p)); break;
    case TypeKind::Record:
      for (const Field& f : t->fields) v.items.push_back(readValue(s + f.offset, f.type, program));
      break;
    case TypeKind::StaticArray:
      for (int64_t k = 0; k < t->arrCount; ++k)
        v.items.push_back(readValue(s + k * t->base->slots, t->base, program));
      break;
    default:
      if (t->isOrdinal()) v.ordinal = s->i;
      break;
  }
  return v;
}

}  // namespace vx::pascal
