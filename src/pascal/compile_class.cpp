// Classes declared in the script: their declarations (fields, methods,
// properties, virtual tables), the bodies of their methods, and the members
// of their instances as operands. A method is a script routine whose first
// parameter is Self; a constructor called on a class first makes the
// instance (NEWOBJ) and then runs as a method of it.
#include <algorithm>

#include "pascal/compiler.h"
#include "pascal/compiler_state.h"

namespace vx::pascal {

namespace {

bool visibilityWord(const Token& t) {
  static const char* const kWords[] = {"private", "protected", "public", "published", "strict"};
  return t.kind == Tok::Ident &&
         std::find_if(std::begin(kWords), std::end(kWords),
                      [&](const char* w) { return t.lower == w; }) != std::end(kWords);
}

const Field* fieldNamed(const Type* fields, const std::string& key) {
  if (!fields) return nullptr;
  for (const Field& f : fields->fields)
    if (identifierKey(f.name) == key) return &f;
  return nullptr;
}

// The nearest script class at or above `c`: its field record holds all.
const ClassInfo* nearestScriptClass(const ClassInfo* c) {
  while (c && !c->script) c = c->parent;
  return c;
}

// Host constructors a script class can start from: their arguments may all
// be left empty.
bool emptyArgumentsFit(const Signature& sig) {
  for (const Param& p : sig.params)
    if (p.byRef() || (!p.type->isSimpleScalar() && !p.type->isString())) return false;
  return true;
}

// Sets the method being compiled for the lifetime of the object.
struct InMethod {
  InMethod(const ClassInfo*& cls, const ScriptMethod*& method, const ClassInfo* c,
           const ScriptMethod* m)
      : cls_(cls), method_(method), savedCls_(cls), savedMethod_(method) {
    cls = c;
    method = m;
  }
  ~InMethod() {
    cls_ = savedCls_;
    method_ = savedMethod_;
  }
  const ClassInfo*& cls_;
  const ScriptMethod*& method_;
  const ClassInfo* savedCls_;
  const ScriptMethod* savedMethod_;
};

}  // namespace

// --- declarations ---------------------------------------------------------------

// `class(TParent) members end`, `class(TParent);` adding nothing to its
// parent, or `class;` announcing one declared later.
const Type* Compiler::classDeclaration(const std::string& name) {
  ClassInfo* c = scriptClass(name);
  // Its members may name the class itself.
  if (Symbol* s = lookup(identifierKey(name)); s && s->type == &builtins().voidT) s->type = c->type;
  if (check(Tok::Semicolon)) {
    c->forward = true;
    return c->type;
  }
  c->parent = classParent();
  Type* fields = newType(TypeKind::Record, name + " fields");
  if (const ClassInfo* base = nearestScriptClass(c->parent)) {
    // A parent whose declaration broke off has no field record yet; its
    // errors are reported already.
    if (base->fields) fields->fields = base->fields->fields;
    c->vtable = base->vtable;
    c->destructor = base->destructor;
  }
  if (!check(Tok::Semicolon)) {
    ++blockDepth_;
    classMembers(c, fields);
    expect(Tok::KEnd);
    --blockDepth_;
  }
  finishClass(c, fields);
  return c->type;
}

// The class of that name announced by `class;`, or a new one.
ClassInfo* Compiler::scriptClass(const std::string& name) {
  Symbol* s = lookup(identifierKey(name));
  if (s && s->kind == SymKind::Type && s->type && s->type->kind == TypeKind::Class &&
      s->type->cls->forward)
    return s->type->cls;
  prog_.classes.push_back(std::make_unique<ClassInfo>());
  ClassInfo* c = prog_.classes.back().get();
  c->name = name;
  c->script = true;
  c->type = newType(TypeKind::Class, name);
  c->type->cls = c;
  c->refType = newType(TypeKind::ClassRef, "class of " + name);
  c->refType->cls = c;
  return c;
}

ClassInfo* Compiler::classParent() {
  if (!accept(Tok::LParen)) return findClass("TObject");
  Token at = tok_;
  const Type* t = typeSpec();
  expect(Tok::RParen);
  if (t == errorT_) abandon();
  if (t->kind != TypeKind::Class) errorAt(at, "Class type required");
  if (t->cls->forward) errorAt(at, "Type '" + t->name + "' is not yet completely defined");
  return t->cls;
}

void Compiler::classMembers(ClassInfo* c, Type* fields) {
  while (!check(Tok::KEnd)) {
    if (check(Tok::Eof)) error("'END' expected");
    if (visibilityWord(tok_)) {
      next();
    } else if (check(Tok::Ident)) {
      classFields(fields);
    } else if (check(Tok::KProperty)) {
      propertyDeclaration(c, fields);
    } else if (accept(Tok::KClass)) {
      methodDeclaration(c, true);
    } else if (check(Tok::KProcedure) || check(Tok::KFunction) || check(Tok::KConstructor) ||
               check(Tok::KDestructor)) {
      methodDeclaration(c, false);
    } else {
      error("Syntax error");
    }
  }
}

// `a, b: T;`, placed after the fields already there (the inherited first).
void Compiler::classFields(Type* fields) {
  std::vector<Token> names;
  const Type* t = namesAndType(names);
  if (t == errorT_) abandon();
  expect(Tok::Semicolon);
  for (const Token& n : names) {
    if (fieldNamed(fields, n.lower)) errorAt(n, "Duplicate identifier '" + n.text + "'");
    const Field* last = fields->fields.empty() ? nullptr : &fields->fields.back();
    int offset = last ? last->offset + last->type->slots : 0;
    fields->fields.push_back(Field{n.text, t, offset});
  }
}

void Compiler::methodDeclaration(ClassInfo* c, bool classMethod) {
  Tok kind = tok_.kind;
  next();
  Token at = tok_;
  std::string name = expectIdent();
  const Signature* sig = formalParameters(kind == Tok::KFunction, false);
  expect(Tok::Semicolon);
  prog_.methods.emplace_back();
  ScriptMethod& m = prog_.methods.back();
  m.name = name;
  m.sig = sig;
  m.isConstructor = kind == Tok::KConstructor;
  m.isDestructor = kind == Tok::KDestructor;
  m.classMethod = classMethod;
  m.owner = c;
  std::string key = identifierKey(name);
  m.function = newFunction(c->name + "." + name, withSelf(m, c), 1);
  prog_.functions[size_t(m.function)].methodSig = sig;
  prog_.functions[size_t(m.function)].classMethod = classMethod;
  funcDecls_[m.function] = at;
  methodDirectives(c, m, key);
  if (m.isDestructor && key == "destroy" && sig->params.empty()) c->destructor = m.function;
  c->scriptMethods[key].push_back(&m);
}

// virtual, override, abstract and the directives that change nothing here.
void Compiler::methodDirectives(ClassInfo* c, ScriptMethod& m, const std::string& key) {
  static const char* const kIgnored[] = {"reintroduce", "overload", "stdcall", "register", "cdecl"};
  for (;;) {
    if (isWord("virtual") || isWord("dynamic")) {
      m.vslot = int(c->vtable.size());
      c->vtable.push_back(m.function);
    } else if (isWord("override")) {
      const ScriptMethod* base = inheritedMethod(c->parent, key, m.sig);
      if (base && base->vslot < 0) base = nullptr;  // a static method has no slot to take
      // TObject's destructor is the host's: Free finds the script's own.
      if (!base && !m.isDestructor)
        error("There is no method in an ancestor class to be overridden");
      // A parent's table is short only where its declaration broke off.
      if (base && size_t(base->vslot) < c->vtable.size()) {
        m.vslot = base->vslot;
        c->vtable[size_t(m.vslot)] = m.function;
      }
    } else if (isWord("abstract")) {
      if (m.vslot < 0) error("Abstract methods must be virtual");
      // Its body is never written; calling it is an error at run time.
      c->vtable[size_t(m.vslot)] = -1;
      prog_.functions[size_t(m.function)].defined = true;
      m.function = -1;
    } else if (!std::any_of(std::begin(kIgnored), std::end(kIgnored),
                            [&](const char* w) { return isWord(w); })) {
      return;
    }
    next();
    expect(Tok::Semicolon);
  }
}

// The virtual method of an ancestor that `key` with `sig` overrides.
const ScriptMethod* Compiler::inheritedMethod(const ClassInfo* c, const std::string& key,
                                              const Signature* sig) const {
  for (const ScriptMethod* m : scriptMethods(c, key))
    if (m->vslot >= 0 && m->sig->params.size() == sig->params.size()) return m;
  return nullptr;
}

// property Name[Index: T]: T read X write Y; default;
void Compiler::propertyDeclaration(ClassInfo* c, const Type* fields) {
  next();
  PropertyInfo p;
  p.owner = c;
  p.name = expectIdent();
  if (accept(Tok::LBracket)) {
    do {
      ParamMode mode = accept(Tok::KConst) ? ParamMode::Const : ParamMode::Value;
      std::vector<std::string> names;
      do names.push_back(expectIdent());
      while (accept(Tok::Comma));
      expect(Tok::Colon);
      const Type* t = typeSpec();
      for (const std::string& n : names) p.indexParams.push_back(Param{n, t, mode});
    } while (accept(Tok::Semicolon));
    expect(Tok::RBracket);
  }
  expect(Tok::Colon);
  p.type = typeSpec();
  if (isWord("index")) {
    next();
    Operand n = constExpression();
    if (n.kind != Operand::Const || !n.type->isOrdinal()) error("Ordinal type required");
    p.hasIndex = true;
    p.index = n.k.i;
  }
  if (isWord("read")) propertyAccessor(c, fields, p, false);
  if (isWord("write")) propertyAccessor(c, fields, p, true);
  p.readOnly = p.writeField < 0 && !p.writeMethod;
  expect(Tok::Semicolon);
  std::string key = identifierKey(p.name);
  if (isWord("default")) {
    if (p.indexParams.empty()) error("Only array properties can be default");
    next();
    expect(Tok::Semicolon);
    c->defaultProperty = key;
  }
  c->properties[key] = std::move(p);
}

// `read X` / `write X`: a field, or a method taking the indices (and the
// value when writing).
void Compiler::propertyAccessor(ClassInfo* c, const Type* fields, PropertyInfo& p, bool write) {
  next();
  Token at = tok_;
  std::string key = identifierKey(expectIdent());
  if (const Field* f = fieldNamed(fields, key)) {
    if (!p.indexParams.empty() || p.hasIndex || !sameType(f->type, p.type))
      errorAt(at, "Incompatible types");
    (write ? p.writeField : p.readField) = f->offset;
    return;
  }
  size_t wanted = p.indexParams.size() + (p.hasIndex ? 1 : 0) + (write ? 1 : 0);
  for (const ScriptMethod* m : scriptMethods(c, key))
    if (m->sig->params.size() == wanted && !m->classMethod && (write != bool(m->sig->result))) {
      (write ? p.writeMethod : p.readMethod) = m;
      return;
    }
  errorAt(at, "Unknown identifier '" + at.text + "'");
}

void Compiler::finishClass(ClassInfo* c, Type* fields) {
  const Field* last = fields->fields.empty() ? nullptr : &fields->fields.back();
  fields->slots = last ? std::max(last->offset + last->type->slots, 1) : 1;
  computeManaged(*fields);
  c->fields = fields;
  c->forward = false;
  c->allocator = classAllocator(c);
  if (c->allocator < 0) error("Cannot derive a script class from '" + c->parent->name + "'");
}

// The host constructor making instances of `c`: the first of its nearest
// host ancestor (or that class's ancestors) that takes empty arguments.
int Compiler::classAllocator(const ClassInfo* c) const {
  for (const ClassInfo* h = c; h; h = h->parent) {
    if (h->script) continue;
    for (const auto& [key, natives] : h->methods)
      for (int n : natives) {
        const NativeFunction& nf = prog_.natives[size_t(n)];
        if (nf.isConstructor && emptyArgumentsFit(*nf.sig)) return n;
      }
  }
  return -1;
}

// The routine's signature: Self (the class for class methods) first.
const Signature* Compiler::withSelf(const ScriptMethod& m, const ClassInfo* c) {
  Signature s;
  s.params.push_back(Param{"Self", m.classMethod ? c->refType : c->type});
  s.params.insert(s.params.end(), m.sig->params.begin(), m.sig->params.end());
  s.result = m.isConstructor ? nullptr : m.sig->result;
  return newSignature(std::move(s));
}

// `function TShape.Area: Double; begin .. end;` once `TShape.` is read: the
// body of a method the class declared.
void Compiler::methodImplementation(const std::string& className, bool isFunction, int row) {
  Symbol* cs = lookup(identifierKey(className));
  if (!cs || cs->kind != SymKind::Type || cs->type->kind != TypeKind::Class ||
      !cs->type->cls->script)
    error("Unknown identifier '" + className + "'");
  const ClassInfo* c = cs->type->cls;
  Token at = tok_;
  std::string name = expectIdent();
  const Signature* sig = formalParameters(isFunction, false);
  expect(Tok::Semicolon);
  while (isWord("overload") || isWord("reintroduce")) {
    next();
    expect(Tok::Semicolon);
  }
  auto own = c->scriptMethods.find(identifierKey(name));
  const ScriptMethod* m = nullptr;
  if (own != c->scriptMethods.end())
    for (const ScriptMethod* k : own->second) {
      bool bare = sig->params.empty() && !sig->result && own->second.size() == 1;
      bool same = k->sig->params.size() == sig->params.size();
      for (size_t i = 0; same && i < sig->params.size(); ++i)
        same = sameType(k->sig->params[i].type, sig->params[i].type) &&
               k->sig->params[i].mode == sig->params[i].mode;
      if ((same || bare) && k->function >= 0) m = k;
    }
  if (!m) errorAt(at, "Method identifier expected");
  const Function& f = prog_.functions[size_t(m->function)];
  if (f.defined) errorAt(at, "Duplicate identifier '" + name + "'");
  InMethod scope(selfClass_, method_, c, m);
  routineBody(nullptr, m->function, f.sig, c->name + "." + name, row);
}

// --- members as operands -----------------------------------------------------------

// The overloads of `key` the nearest class at or above `c` declares.
std::vector<const ScriptMethod*> Compiler::scriptMethods(const ClassInfo* c,
                                                         const std::string& key) {
  for (; c; c = c->parent) {
    auto it = c->scriptMethods.find(key);
    if (it != c->scriptMethods.end()) return it->second;
  }
  return {};
}

bool Compiler::isScriptMember(const ClassInfo* c, const std::string& key) const {
  const ClassInfo* s = nearestScriptClass(c);
  return s && (fieldNamed(s->fields, key) || !scriptMethods(s, key).empty());
}

// Whether `key` names a member of instances of `c`, a host's or the script's.
bool Compiler::classMember(const ClassInfo* c, const std::string& key) const {
  if (isScriptMember(c, key)) return true;
  for (; c; c = c->parent)
    if (c->methods.count(key) || c->properties.count(key)) return true;
  return false;
}

// A constructor or class method called on a class: `cls` is its name or a
// class reference.
Operand Compiler::classCall(const std::vector<const ScriptMethod*>& ms, Operand cls,
                            const std::string& name, const Token& at) {
  const ScriptMethod* first = ms.front();
  const ClassInfo* c = cls.type->cls;
  if (first->isConstructor) return construct(ms, std::move(cls), c->type, name);
  if (!first->classMethod) errorAt(at, "This form of method call only allowed for class methods");
  Operand self = cls.kind == Operand::TypeName ? constOperand(c->refType) : cls;
  Symbol* s = scriptMethodSymbol(name, ms, true);
  if (namedAsValue(s)) return methodPointer(s, self);
  return callRoutine(s, &self);
}

// A field or method of the script object `base`.
Operand Compiler::scriptMember(Operand base, const std::string& key, const std::string& name) {
  const ClassInfo* c = nearestScriptClass(base.type->cls);
  if (const Field* f = fieldNamed(c->fields, key))
    return scriptFieldOf(std::move(base), f->offset, f->type, true);
  std::vector<const ScriptMethod*> ms = scriptMethods(c, key);
  const ScriptMethod* first = ms.front();
  // Destroy frees the object, as Free does.
  if (first->isDestructor) return freeInstance(std::move(base));
  Operand self = base;
  if (first->classMethod) self = classOf(std::move(self));
  Symbol* s = scriptMethodSymbol(name, ms, true);
  if (!first->isConstructor && namedAsValue(s)) return methodPointer(s, self);
  return callRoutine(s, &self);
}

// A field of the object `base`, reached through the address of its fields.
Operand Compiler::scriptFieldOf(Operand base, int offset, const Type* t, bool assignable) {
  int obj = toReg(base);
  int r = allocTemp(&builtins().pointerT);
  emit(Op::FIELDS, r, obj, pin(), typeIndex(base.type));
  release(base);
  Operand o = elementAt(r, t, assignable);
  o.offset = offset;
  return o;
}

// A property of a script class read: its field, or its method given the
// indices.
Operand Compiler::readScriptProperty(Operand& p) {
  Operand self = regOperand(p.propObj, p.prop->owner->type, true);
  if (p.prop->readField >= 0) {
    Operand f = scriptFieldOf(std::move(self), p.prop->readField, p.prop->type, false);
    int r = allocTemp(p.prop->type);
    toTemp(f, r);
    return regOperand(r, p.prop->type, true);
  }
  std::vector<Operand> args = std::move(*p.parts);
  if (p.prop->hasIndex) args.push_back(intOperand(p.prop->index));
  Symbol* s = scriptMethodSymbol(p.prop->name, {p.prop->readMethod}, true);
  return emitCall(s->overloads.front(), args, &self);
}

void Compiler::writeScriptProperty(Operand& p, Operand& value) {
  Operand self = regOperand(p.propObj, p.prop->owner->type, true);
  coerce(value, p.prop->type);
  if (p.prop->writeField >= 0) {
    Operand f = scriptFieldOf(std::move(self), p.prop->writeField, p.prop->type, true);
    store(f, value);
    release(f);
  } else {
    std::vector<Operand> args = std::move(*p.parts);
    if (p.prop->hasIndex) args.push_back(intOperand(p.prop->index));
    args.push_back(value);
    value = Operand{};
    Symbol* s = scriptMethodSymbol(p.prop->name, {p.prop->writeMethod}, true);
    emitCall(s->overloads.front(), args, &self);
  }
  p.temp = false;
  p.parts->clear();
}

// The methods as a routine to call; `dispatch` calls virtual ones through
// the class of Self (`inherited` does not).
Symbol* Compiler::scriptMethodSymbol(const std::string& name,
                                     const std::vector<const ScriptMethod*>& methods,
                                     bool dispatch) {
  symbols_.emplace_back();
  Symbol* s = &symbols_.back();
  s->kind = SymKind::Routine;
  s->name = name;
  for (const ScriptMethod* m : methods) {
    if (!dispatch && m->function < 0) error("Abstract methods cannot be called directly");
    s->overloads.push_back(
        {m->sig, m->function, false, true, dispatch ? m->vslot : -1, m->classMethod, m->owner});
  }
  return s;
}

// A constructor called on a class (a type name or a class reference): a new
// instance of that class, initialized by the constructor, is the value.
Operand Compiler::construct(const std::vector<const ScriptMethod*>& ctors, Operand cls,
                            const Type* instance, const std::string& name) {
  int clsReg;
  if (cls.kind == Operand::TypeName) {
    clsReg = allocTemp(&builtins().pointerT);
    Slot k{};
    k.p = instance->cls;
    emit(Op::LOADK, clsReg, 0, 0, constIndex(k));
    cls.kind = Operand::Reg;
    cls.reg = clsReg;
    cls.temp = true;
  } else {
    clsReg = toReg(cls);
  }
  Symbol* s = scriptMethodSymbol(name, ctors, true);
  Token at = tok_;
  std::vector<Token> argAt;
  // As in Delphi the instance is made once the arguments are read, and an
  // exception in the constructor destroys and frees it before it goes on.
  std::vector<Operand> args = callArguments(s, argAt);
  int obj = allocTemp(instance);
  emit(Op::NEWOBJ, obj, clsReg);
  release(cls);
  const char* const kExceptionPair = "ss";
  int exc = allocBlock(kExceptionPair);
  int guard = emit(Op::TRY, exc);
  Operand self = regOperand(obj, instance, false);
  Operand r = callOverload(s, args, argAt, at, &self);
  release(r);
  emit(Op::POPTRY);
  std::vector<int> made{emit(Op::JMP)};
  patch(guard, pc());
  markTarget();
  freeInstance(regOperand(obj, instance, false));
  emit(Op::RERAISE, exc);
  patchHere(made);
  freeBlock(exc, kExceptionPair);
  return regOperand(obj, instance, true);
}

// `inherited Name(args)`, or bare `inherited` (the method being compiled,
// with its own arguments): the ancestor's method, called statically on Self.
Operand Compiler::inheritedCall() {
  Token at = tok_;
  next();
  if (!selfClass_ || !method_) errorAt(at, "'inherited' is only allowed in methods");
  bool bare = !check(Tok::Ident);
  std::string name = bare ? method_->name : expectIdent();
  std::string key = identifierKey(name);
  Symbol* selfSym = lookup("self");
  Operand self = variable(selfSym);
  std::vector<const ScriptMethod*> ms = scriptMethods(selfClass_->parent, key);
  Symbol* s = nullptr;
  const NativeFunction* host = nullptr;
  if (!ms.empty()) {
    s = scriptMethodSymbol(name, ms, false);
  } else {
    for (const ClassInfo* c = selfClass_->parent; c && !s; c = c->parent) {
      auto it = c->methods.find(key);
      if (it == c->methods.end()) continue;
      s = methodSymbol(name, it->second);
      host = &prog_.natives[size_t(it->second[0])];
    }
    // The ancestor has nothing to add (TObject's destructor).
    if (!s && (bare || (key == "destroy" && method_->isDestructor))) return voidOperand();
    if (!s) errorAt(at, "Unknown identifier '" + name + "'");
  }
  Operand target = self;
  // A host constructor makes a new object, whose state Self then takes.
  if (host && host->isConstructor) target = constOperand(host->cls->type);
  if (host && host->classMethod && !host->isConstructor) target = classOf(self);
  Operand r;
  if (bare) {
    std::vector<Operand> args;
    std::vector<Token> argAt;
    for (const Param& p : method_->sig->params) {
      args.push_back(variable(lookup(identifierKey(p.name))));
      argAt.push_back(at);
    }
    r = callOverload(s, args, argAt, at, &target);
  } else {
    r = callRoutine(s, &target);
  }
  if (host && host->isConstructor) {
    int made = toReg(r);
    emit(Op::INITOBJ, toReg(self), made);
    release(r);
    return voidOperand();
  }
  return r;
}

}  // namespace vx::pascal
