// Expressions, the grammar: reads operands, operators with Delphi
// precedence, selectors and argument lists, and hands the code of each
// part to the helpers of the operand (compile_operand.cpp), operator
// (compile_operators.cpp), access (compile_access.cpp) and call
// (compile_call.cpp) files. Each function reading a rule shows it above.
#include "pascal/compiler.h"
#include "pascal/compiler_state.h"

namespace vx::pascal {

namespace {

// Free and Destroy, which every object has without a declaration.
bool freesObject(const std::string& key) { return key == "free" || key == "destroy"; }

}  // namespace

// expression -> simpleExpression { relop simpleExpression | 'is' type | 'in' simpleExpression }
Operand Compiler::expression() {
  Nesting guard(*this);
  Operand l = simpleExpression();
  for (;;) {
    Tok op = tok_.kind;
    if (op == Tok::Eq || op == Tok::Ne || op == Tok::Lt || op == Tok::Le || op == Tok::Gt ||
        op == Tok::Ge) {
      Token opTok = tok_;
      next();
      if (l.kind == Operand::Cond) toReg(l);
      Operand r = simpleExpression();
      if (r.kind == Operand::Cond) toReg(r);
      relocateErrors(opTok, [&] { l = binary(op, std::move(l), std::move(r)); });
    } else if (op == Tok::KIs) {
      next();
      toReg(l);
      Symbol* named = check(Tok::Ident) ? lookup(tok_.lower) : nullptr;
      if (named && named->kind != SymKind::Type && named->kind != SymKind::Unit) {
        // `obj is ClassRef`: the class is known only at run time.
        Operand c = simpleExpression();
        if (c.kind == Operand::Prop || c.kind == Operand::Routine) toReg(c);
        l = isClassRef(std::move(l), std::move(c));
      } else {
        l = isClass(std::move(l), typeSpec());
      }
    } else if (op == Tok::KIn) {
      Token opTok = tok_;
      next();
      if (l.kind == Operand::Cond || l.kind == Operand::Prop || l.kind == Operand::Routine)
        toReg(l);
      Operand r = simpleExpression();
      if (r.kind == Operand::Prop || r.kind == Operand::Routine) toReg(r);
      relocateErrors(opTok, [&] { l = inSet(std::move(l), std::move(r)); });
    } else {
      return l;
    }
  }
}

// simpleExpression -> term { ('+' | '-' | 'or' | 'xor') term }
Operand Compiler::simpleExpression() {
  Operand l = term();
  for (;;) {
    Tok op = tok_.kind;
    if (op != Tok::Plus && op != Tok::Minus && op != Tok::KOr && op != Tok::KXor) return l;
    Token opTok = tok_;
    next();
    l = operation(op, opTok, std::move(l), &Compiler::term);
  }
}

// term -> factor { ('*' | '/' | 'div' | 'mod' | 'and' | 'shl' | 'shr') factor | 'as' type }
Operand Compiler::term() {
  Operand l = factor();
  for (;;) {
    Tok op = tok_.kind;
    if (op != Tok::Star && op != Tok::Slash && op != Tok::KDiv && op != Tok::KMod &&
        op != Tok::KAnd && op != Tok::KShl && op != Tok::KShr && op != Tok::KAs)
      return l;
    Token opTok = tok_;
    next();
    if (op == Tok::KAs) {
      toReg(l);
      l = asClass(std::move(l), typeSpec());
      continue;
    }
    l = operation(op, opTok, std::move(l), &Compiler::factor);
  }
}

// `l op <operand>`: boolean and/or short-circuit, the rest read both sides
// and combine them.
Operand Compiler::operation(Tok op, const Token& opTok, Operand l, Operand (Compiler::*operand)()) {
  if (op == Tok::KOr || op == Tok::KAnd) {
    if (l.kind == Operand::Routine) toReg(l);
    if (l.type->kind == TypeKind::Bool) return shortCircuit(op, std::move(l), operand);
  }
  if (l.kind == Operand::Cond) toReg(l);
  Operand r = (this->*operand)();
  if (r.kind == Operand::Cond) toReg(r);
  if ((op == Tok::Plus || op == Tok::Minus) && l.type && r.type &&
      (l.type->kind == TypeKind::Pointer || r.type->kind == TypeKind::Pointer))
    errorAt(opTok, "Pointer arithmetic is not supported");
  relocateErrors(opTok, [&] { l = binary(op, std::move(l), std::move(r)); });
  return l;
}

// factor -> literal | 'nil' | '(' expression ')' selectors | 'not' factor | ('+' | '-') factor
//         | '@' designator | setConstructor | designator
Operand Compiler::factor() {
  Nesting guard(*this);
  const BuiltinTypes& bt = builtins();
  switch (tok_.kind) {
    case Tok::IntLit: {
      if (tok_.intValue > uint64_t(INT64_MAX)) error("Integer constant too large");
      Operand o = intOperand(int64_t(tok_.intValue));
      next();
      return o;
    }
    case Tok::FloatLit: {
      Operand o = constOperand(&bt.extendedT);
      o.k.f = tok_.floatValue;
      o.literalFloat = true;
      next();
      return o;
    }
    case Tok::StrLit: {
      Operand o = textOperand(tok_);
      next();
      return o;
    }
    case Tok::KNil: next(); return constOperand(&bt.nilT);
    case Tok::LParen: return designator(parenthesized());
    case Tok::KNot: next(); return unaryNot(unaryOperand());
    case Tok::Minus: next(); return negate(unaryOperand());
    case Tok::Plus: next(); return unaryOperand();
    case Tok::At: next(); return addressOperand();
    case Tok::LBracket: return setConstructor();
    case Tok::Ident:
    case Tok::KInherited:
    case Tok::KString: return designator(identifierOperand());
    default: error("Syntax error");
  }
  return Operand{};
}

// The factor after a unary operator, its value loaded when reading it
// takes a call.
Operand Compiler::unaryOperand() {
  Operand v = factor();
  if (v.kind == Operand::Prop || v.kind == Operand::Routine) toReg(v);
  return v;
}

// @name: a routine named here is its value, not a call.
Operand Compiler::addressOperand() {
  Token at = tok_;
  if (!check(Tok::Ident)) error("Identifier expected");
  int saved = procValueNesting_;
  procValueNesting_ = nesting_;
  Operand v = identifierOperand();
  if (pointsToData(v)) {
    procValueNesting_ = saved;
    return variableAddress(std::move(v));
  }
  v = designator(std::move(v));
  procValueNesting_ = saved;
  if (v.sym && v.sym->type == errorT_) abandon();
  if (v.kind == Operand::Routine) return procValue(v.sym);
  if (v.type && v.type->kind == TypeKind::Proc) return v;
  errorAt(at, "Type mismatch");
  return v;
}

// setConstructor -> '[' [ expression ['..' expression] { ',' expression ['..' expression] } ] ']'
// Constant elements are folded into a constant set; the others are added
// at run time.
Operand Compiler::setConstructor() {
  const BuiltinTypes& bt = builtins();
  expect(Tok::LBracket);
  std::string bits(32, '\0');
  auto setBit = [&](int64_t k) {
    if (k < 0 || k > 255) error("Sets may have at most 256 elements");
    bits[size_t(k >> 3)] = char(uint8_t(bits[size_t(k >> 3)]) | (1u << (k & 7)));
  };
  std::vector<SetElement> dynamic;
  const Type* elem = nullptr;
  if (!check(Tok::RBracket)) {
    do {
      Operand lo = expression();
      if (lo.kind == Operand::Cond || lo.kind == Operand::Prop || lo.kind == Operand::Routine)
        toReg(lo);
      if (lo.kind == Operand::Const && lo.type->kind == TypeKind::String && lo.k.s.size() == 1)
        coerce(lo, &bt.charT);
      if (!lo.type->isOrdinal()) error("Ordinal type required");
      if (!elem) elem = lo.type;
      bool range = accept(Tok::DotDot);
      Operand hi;
      if (range) {
        hi = expression();
        if (hi.kind == Operand::Cond || hi.kind == Operand::Prop || hi.kind == Operand::Routine)
          toReg(hi);
        if (hi.kind == Operand::Const && hi.type->kind == TypeKind::String && hi.k.s.size() == 1)
          coerce(hi, &bt.charT);
      }
      if (lo.kind == Operand::Const && (!range || hi.kind == Operand::Const)) {
        int64_t a = lo.k.i, b = range ? hi.k.i : lo.k.i;
        for (int64_t k = a; k <= b; ++k) setBit(k);
      } else {
        if (lo.kind != Operand::Const) toReg(lo);
        if (range && hi.kind != Operand::Const) toReg(hi);
        dynamic.push_back({std::move(lo), std::move(hi), range});
      }
    } while (accept(Tok::Comma));
  }
  expect(Tok::RBracket);
  return setValue(elem, bits, dynamic);
}

// identifier -> name | unit '.' name: a variable, constant, type, routine,
// or a field of a `with` record.
// '(' expression ')', which selectors may follow as after a name.
Operand Compiler::parenthesized() {
  expect(Tok::LParen);
  Operand o = expression();
  expect(Tok::RParen);
  return o;
}

Operand Compiler::identifierOperand() {
  if (check(Tok::KInherited)) return inheritedCall();
  Token at = tok_;
  std::string key = tok_.kind == Tok::KString ? "string" : tok_.lower;
  next();
  // Fields of `with` records shadow outer names.
  for (auto it = withs_.rbegin(); it != withs_.rend(); ++it) {
    const Type* t = it->base.type;
    if (t->kind == TypeKind::Record) {
      for (const Field& f : t->fields)
        if (identifierKey(f.name) == key) {
          Operand base = it->base;
          base.temp = false;
          return member(base, f.name, at);
        }
    } else if (t->kind == TypeKind::Class) {
      for (const ClassInfo* c = t->cls; c; c = c->parent)
        if (c->methods.count(key) || c->properties.count(key) || freesObject(key) ||
            isScriptMember(c, key)) {
          Operand base = it->base;
          base.temp = false;
          return member(base, at.text, at);
        }
    }
  }
  Symbol* s = lookup(key);
  // Inside a method, Self's members come before anything global.
  if (selfClass_ && (!s || s->level == 0) && key != "self" &&
      (classMember(selfClass_, key) || freesObject(key)))
    return member(variable(lookup("self")), at.text, at);
  if (!s) errorAt(at, "Unknown identifier '" + at.text + "'");
  return symbolOperand(s);
}

// The operand a name stands for, once it is looked up.
Operand Compiler::symbolOperand(Symbol* s) {
  s->used = true;
  ++s->refs;
  // Its declaration failed and was reported.
  if (s->type == errorT_) abandon();
  Operand o;
  o.sym = s;
  switch (s->kind) {
    case SymKind::Const:
      o.kind = Operand::Const;
      o.type = s->type;
      o.k = s->value;
      return o;
    case SymKind::Type:
      o.kind = Operand::TypeName;
      o.type = s->type;
      return o;
    case SymKind::Routine:
      o.kind = Operand::Routine;
      o.type = &builtins().voidT;
      return o;
    case SymKind::Intrinsic: return callIntrinsic(s);
    case SymKind::Unit: return symbolOperand(unitMember(s));
    case SymKind::Var: break;
  }
  return variable(s);
}

// designator -> identifier { '.' name | '[' index { ',' index } ']' | '^' | '(' arguments ')' }
// Selectors after an operand: .field, [index], ^ (what a pointer points at), (arguments).
Operand Compiler::designator(Operand base) {
  for (;;) {
    if (base.kind == Operand::Routine) {
      if (check(Tok::LParen) || check(Tok::Dot) || check(Tok::LBracket)) {
        base = callRoutine(base.sym, nullptr);
        continue;
      }
      return base;
    }
    if (base.kind == Operand::TypeName && check(Tok::LParen)) {
      base = typeCast(base.type);
      continue;
    }
    if (check(Tok::Dot)) {
      next();
      Token at = tok_;
      std::string name = expectIdent();
      base = member(std::move(base), name, at);
      continue;
    }
    if (check(Tok::LBracket)) {
      next();
      for (;;) {
        base = indexValue(std::move(base));
        if (!accept(Tok::Comma)) break;
      }
      expect(Tok::RBracket);
      continue;
    }
    if (accept(Tok::Caret)) {
      base = dereference(std::move(base));
      continue;
    }
    if (check(Tok::LParen) && base.type && base.type->kind == TypeKind::Proc) {
      base = callProcValue(std::move(base));
      continue;
    }
    return base;
  }
}

// typeCast -> type '(' expression ')'
Operand Compiler::typeCast(const Type* t) {
  expect(Tok::LParen);
  Operand v = expression();
  expect(Tok::RParen);
  if (v.kind == Operand::Cond || v.kind == Operand::Prop || v.kind == Operand::Routine ||
      (v.kind == Operand::TypeName && v.type->kind == TypeKind::Class))
    toReg(v);
  return castTo(std::move(v), t);
}

// member -> '.' name [ '[' index { ',' index } ']' ]: a field, a property
// (with its indices), a method (called, or a value where one is wanted),
// ClassName on a class, Free.
Operand Compiler::member(Operand base, const std::string& name, const Token& at) {
  std::string key = identifierKey(name);
  if (base.kind == Operand::Prop || base.kind == Operand::Cond) toReg(base);
  // p.field for p^.field.
  if (base.kind != Operand::TypeName && base.type && base.type->kind == TypeKind::Pointer &&
      base.type->base && base.type->base->kind == TypeKind::Record)
    base = dereference(std::move(base));
  const Type* t = base.type;
  if (base.kind == Operand::TypeName && t->kind == TypeKind::Class) {
    if (key == "classname") {
      Operand o = constOperand(&builtins().stringT);
      o.k.s = t->cls->name;
      return o;
    }
    if (std::vector<const ScriptMethod*> ms = scriptMethods(t->cls, key); !ms.empty())
      return classCall(ms, std::move(base), name, at);
    // Class method or constructor called on the class: Self is nil.
    for (const ClassInfo* c = t->cls; c; c = c->parent) {
      auto it = c->methods.find(key);
      if (it == c->methods.end()) continue;
      Symbol* s = methodSymbol(name, it->second);
      Operand self = constOperand(t);
      Operand r = callRoutine(s, &self);
      if (r.kind == Operand::Reg && prog_.natives[size_t(it->second[0])].isConstructor) r.type = t;
      return r;
    }
    errorAt(at, "Unknown identifier '" + name + "'");
  }
  if (t->kind == TypeKind::ClassRef) return classRefMember(std::move(base), key, name, at);
  if (t->kind == TypeKind::Record) {
    for (const Field& f : t->fields)
      if (identifierKey(f.name) == key) return fieldOf(std::move(base), f);
    errorAt(at, "Unknown identifier '" + name + "'");
  }
  if (t->kind == TypeKind::Class) {
    if (isScriptMember(t->cls, key)) return scriptMember(std::move(base), key, name);
    for (const ClassInfo* c = t->cls; c; c = c->parent) {
      auto p = c->properties.find(key);
      if (p != c->properties.end()) {
        Operand o = propertyOf(std::move(base), p->second);
        if (!p->second.indexParams.empty()) {
          expect(Tok::LBracket);
          propertyIndices(o);
          expect(Tok::RBracket);
        }
        return o;
      }
      auto m = c->methods.find(key);
      if (m != c->methods.end()) {
        Symbol* s = methodSymbol(name, m->second);
        Operand self = base;
        // A class method called on an instance works on its class.
        if (prog_.natives[size_t(m->second[0])].classMethod) self = classOf(std::move(self));
        if (namedAsValue(s)) return methodPointer(s, self);
        return callRoutine(s, &self);
      }
    }
    if (freesObject(key)) return freeInstance(std::move(base));
    errorAt(at, "Unknown identifier '" + name + "'");
  }
  errorAt(at, "Record, object or class type required");
  return base;
}

// A member of a class reference value: a class method or a constructor,
// called with the class the reference holds.
Operand Compiler::classRefMember(Operand base, const std::string& key, const std::string& name,
                                 const Token& at) {
  const Type* t = base.type;
  if (std::vector<const ScriptMethod*> ms = scriptMethods(t->cls, key); !ms.empty())
    return classCall(ms, std::move(base), name, at);
  for (const ClassInfo* c = t->cls; c; c = c->parent) {
    auto it = c->methods.find(key);
    if (it == c->methods.end()) continue;
    const NativeFunction& first = prog_.natives[size_t(it->second[0])];
    if (!first.classMethod) errorAt(at, "This form of method call only allowed for class methods");
    Symbol* s = methodSymbol(name, it->second);
    Operand self = base;
    Operand r = callRoutine(s, &self);
    if (r.kind == Operand::Reg && first.isConstructor) r.type = t->cls->type;
    return r;
  }
  errorAt(at, "Unknown identifier '" + name + "'");
  return base;
}

// propertyIndices -> expression { ',' expression }, one per index parameter
void Compiler::propertyIndices(Operand& property) {
  const std::vector<Param>& params = property.prop->indexParams;
  for (size_t k = 0; k < params.size(); ++k) {
    if (k) expect(Tok::Comma);
    Operand a = expression();
    coerce(a, params[k].type);
    toReg(a);
    property.parts->push_back(std::move(a));
  }
}

// index -> expression: one index of `base[...]`; on an object, the indices
// of its default property.
Operand Compiler::indexValue(Operand base) {
  if (base.kind == Operand::Prop || base.kind == Operand::Routine || base.kind == Operand::VarElem)
    toReg(base);
  const Type* t = base.type;
  if (t->kind == TypeKind::Variant) return variantElement(std::move(base));
  if (t->kind == TypeKind::Class) {
    for (const ClassInfo* c = t->cls; c; c = c->parent) {
      if (c->defaultProperty.empty()) continue;
      Operand o = propertyOf(std::move(base), c->properties.at(c->defaultProperty));
      propertyIndices(o);
      return o;
    }
    error("Class has no default property");
  }
  Operand idx = expression();
  if (idx.kind == Operand::Cond || idx.kind == Operand::Prop || idx.kind == Operand::Routine)
    toReg(idx);
  if (!idx.type->isOrdinal()) error("Type mismatch");
  switch (t->kind) {
    case TypeKind::String:
    case TypeKind::WString: return charOf(std::move(base), std::move(idx));
    case TypeKind::DynArray: return dynElement(std::move(base), std::move(idx));
    case TypeKind::OpenArray: return openElement(std::move(base), std::move(idx));
    case TypeKind::StaticArray: return staticElement(std::move(base), std::move(idx));
    default: error("Array type required");
  }
  return base;
}

// variantIndices -> expression { ',' expression }: v[i, j] takes all
// indices at once (a variant array has them as one list), read or written
// once the use is known.
Operand Compiler::variantElement(Operand base) {
  Operand o;
  o.kind = Operand::VarElem;
  o.type = &builtins().variantT;
  o.assignable = base.assignable;
  o.parts = newParts();
  o.parts->push_back(std::move(base));
  do {
    Operand idx = expression();
    if (idx.kind == Operand::Cond || idx.kind == Operand::Prop || idx.kind == Operand::Routine ||
        idx.kind == Operand::VarElem)
      toReg(idx);
    if (!idx.type->isOrdinal() && idx.type->kind != TypeKind::Variant) error("Type mismatch");
    o.parts->push_back(std::move(idx));
  } while (accept(Tok::Comma));
  return o;
}

// --- calls ------------------------------------------------------------------

// callArguments -> [ '(' [ argument { ',' argument } ] ')' ]
// argument -> arrayConstructor | expression
// arrayConstructor -> '[' [ expression { ',' expression } ] ']'
// An array constructor is read where an open array parameter of some
// overload of `s` takes it; elsewhere a bracket starts a set expression
// ([1..5], [1, 3] + s). `argAt` receives where each argument starts.
std::vector<Operand> Compiler::callArguments(const Symbol* s, std::vector<Token>& argAt) {
  std::vector<Operand> args;
  auto paramType = [&](TypeKind kind) -> const Type* {
    const Type* found = nullptr;
    for (const Overload& o : s->overloads)
      if (args.size() < o.sig->params.size() && o.sig->params[args.size()].type->kind == kind)
        found = o.sig->params[args.size()].type;
    return found;
  };
  if (!accept(Tok::LParen) || accept(Tok::RParen)) return args;
  do {
    argAt.push_back(tok_);
    if (check(Tok::LBracket) && paramType(TypeKind::OpenArray)) {
      next();
      Operand arr = arrayConstructorOperand();
      if (!check(Tok::RBracket)) {
        std::vector<Token>& at = elemTokens_[arr.parts];
        do {
          at.push_back(tok_);
          Operand e = expression();
          if (e.kind == Operand::Cond || e.kind == Operand::Prop || e.kind == Operand::Routine ||
              e.kind == Operand::VarElem)
            toReg(e);
          arr.parts->push_back(std::move(e));
        } while (accept(Tok::Comma));
      }
      expect(Tok::RBracket);
      args.push_back(std::move(arr));
    } else {
      // A routine name is passed as a routine only where a procedural
      // parameter can take it; elsewhere it is a call (IntToStr(F)).
      const Type* procParam = paramType(TypeKind::Proc);
      args.push_back(procParam ? procExpression(procParam) : expression());
    }
  } while (accept(Tok::Comma));
  expect(Tok::RParen);
  return args;
}

// call -> routine callArguments
Operand Compiler::callRoutine(Symbol* s, Operand* self) {
  Token at = tok_;
  std::vector<Token> argAt;
  std::vector<Operand> args = callArguments(s, argAt);
  return callOverload(s, args, argAt, at, self);
}

// procExpression -> expression, whose value goes to a procedural `target`:
// there a routine or method named without arguments is a value, not a call.
Operand Compiler::procExpression(const Type* target) {
  struct Restore {
    Compiler& c;
    const Type* target;
    int nesting;
    ~Restore() {
      c.procTarget_ = target;
      c.procValueNesting_ = nesting;
    }
  } restore{*this, procTarget_, procValueNesting_};
  procTarget_ = target;
  // The designator of the expression's first factor (expression, factor).
  procValueNesting_ = nesting_ + 2;
  Operand v = expression();
  if (v.kind == Operand::Routine)
    v = callsForProc(v.sym) ? callRoutine(v.sym, nullptr) : procValue(v.sym);
  return v;
}

// procCall -> procedural-value arguments
Operand Compiler::callProcValue(Operand fn) {
  toReg(fn);
  // Read as the arguments of a routine of the value's signature: array
  // constructors for open arrays, routines named for procedural parameters.
  Symbol target;
  target.kind = SymKind::Routine;
  target.overloads.push_back({fn.type->sig, -1, false});
  std::vector<Token> argAt;
  std::vector<Operand> args = callArguments(&target, argAt);
  return emitProcCall(std::move(fn), args, argAt);
}

}  // namespace vx::pascal
