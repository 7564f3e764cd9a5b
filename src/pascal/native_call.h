// The Call a native routine receives: its arguments read from the argument
// block by their declared types, its result written to the result slot.
#pragma once

#include "pascal/vm.h"

namespace vx::pascal {

class NativeCall : public Call {
 public:
  NativeCall(VM& vm, const NativeFunction& fn, Slot* args, Slot* result);

  int count() const override { return int(fn_.sig->params.size()); }
  int64_t ordinal(int i) const override;
  long double real(int i) const override;
  std::string string(int i) const override;
  std::u16string wide(int i) const override;
  Object* object(int i) const override;
  ScriptProc proc(int i) const override;
  int arrayLength(int i) const override;
  int64_t arrayOrdinal(int i, int k) const override;
  long double arrayReal(int i, int k) const override;
  std::string arrayString(int i, int k) const override;
  std::vector<ConstItem> constArray(int i) const override;
  ScriptValue value(int i) const override;
  ScriptValue arrayValue(int i, int k) const override;
  rtl::Stream* stream(int i) const override;
  rtl::Strings* stringList(int i) const override;
  Object* newStringList(rtl::StringList list) override;
  Object* newStream(std::unique_ptr<rtl::Stream> stream) override;
  void setValue(int i, const ScriptValue& v) override;
  void returnValue(const ScriptValue& v) override;
  void setOrdinal(int i, int64_t v) override;
  void setReal(int i, long double v) override;
  void setString(int i, std::string_view v) override;
  void setWide(int i, std::u16string_view v) override;
  void setObject(int i, Object* v) override;
  void returnOrdinal(int64_t v) override;
  void returnReal(long double v) override;
  void returnString(std::string_view v) override;
  void returnWide(std::u16string_view v) override;
  void returnObject(Object* v) override;
  Object* self() const override;
  const ClassInfo* selfClass() const override;
  const ClassInfo* classRef(int i) const override;
  void setClassRef(int i, const ClassInfo* c) override;
  void returnClassRef(const ClassInfo* c) override;
  Engine& engine() const override { return vm_.engine(); }

  // The slot of a parameter (through the address for var parameters).
  Slot& slot(int i) const;
  const Type* paramType(int i) const;
  Slot& resultSlot() const { return *result_; }
  // For lists that keep objects as pointer values (TList, TObjectList).
  Object* objectAt(int64_t address) const { return vm_.objectAt(address); }
  void destroyObject(Object* o) { vm_.destroyObject(o); }

 private:
  VM& vm_;
  const NativeFunction& fn_;
  Slot* args_;
  Slot* result_;
  std::vector<int> offsets_;
};

// Reads or writes a value of a given type in a slot.
long double slotReal(const Slot& s, const Type* t);
void storeReal(Slot& s, const Type* t, long double v);
void storeString(Slot& s, std::string_view v);
// Text of a String, WideString or character slot as CP932 bytes, and back;
// WideStrings convert through the codec.
std::string slotText(const Slot& s, const Type* t);
void storeText(Slot& s, const Type* t, std::string_view v);

}  // namespace vx::pascal
