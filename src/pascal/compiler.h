// The one-pass compiler: reads tokens, checks types and emits byte code as
// it goes, in the manner of Lua's parser. Its sources follow reading order:
// compiler.cpp (tokens, scopes, registers, emission, registration API),
// compile_expr.cpp (the expression grammar), which hands code generation to
// compile_operand.cpp (operand kinds, loads, stores, conditions),
// compile_operators.cpp (folding and operators), compile_access.cpp
// (variables, fields, elements, properties), compile_call.cpp (calls) and
// compile_intrinsics.cpp; compile_stmt.cpp (statements) with
// compile_for_in.cpp (for-in loops), compile_decl.cpp (types,
// declarations, routines, the program); compile_recovery.cpp reads
// on after an error, compile_usage.cpp gives the hints and warnings on
// unused variables and results.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "pascal/lexer.h"
#include "pascal/pascal.h"
#include "pascal/preprocessor.h"
#include "pascal/program.h"

namespace vx::pascal {

// Most slots one routine's frame may use: operands are 16-bit.
constexpr int kMaxFrameSlots = 65000;
// Errors after which the compiler gives up on a source.
constexpr int kMaxErrors = 20;
// Deepest nesting of expressions and statements the recursive descent
// follows before reporting an error (keeps the C++ stack safe).
constexpr int kMaxNesting = 200;

// Compiler-known routines with special argument rules.
enum class Intrinsic {
  None,
  Inc,
  Dec,
  Ord,
  Chr,
  Length,
  SetLength,
  High,
  Low,
  Exit,
  Break,
  Continue,
  Assigned,
  Succ,
  Pred,
  Abs,
  Sqr,
  Odd,
  Copy,
  Halt,
  Include,
  Exclude,
  SizeOf,
  Str,
  Val,
  FreeAndNil,
  New,
  Dispose,
  Write,
  Writeln
};

// Thrown to give up the statement or declaration being read.
struct CompileAbort {};

struct ConstVal {
  int64_t i = 0;
  long double f = 0;
  std::string s;
};

enum class SymKind { Const, Type, Var, Routine, Intrinsic, Unit };

struct Overload {
  const Signature* sig;
  int index;  // function or native index
  bool native;
  bool method = false;               // a script class's method: Self comes first
  int vslot = -1;                    // virtual: called through the class of Self
  bool onClass = false;              // a class method: Self is a class
  const ClassInfo* owner = nullptr;  // virtual: the class declaring the method
};

struct Symbol {
  SymKind kind = SymKind::Var;
  std::string name;
  // For routines, the error type marks a header that could not be read.
  const Type* type = nullptr;
  ConstVal value;  // constants
  // variables: where they live
  enum class Storage { Local, Global, RefParam } storage = Storage::Local;
  int level = 0;  // routine nesting level of the owner
  int slot = 0;   // frame slot or global index
  bool used = false, assigned = false;
  int refs = 0;                    // times named in the source
  std::vector<Token> assignments;  // where it is the whole target of `:=`
  bool readOnly = false;           // const parameters, for-loop counters
  bool onHeap = false;             // slot holds the address of the value (heapVariable)
  int row = 0, col = 0, module = 0, seq = 0;
  std::vector<Overload> overloads;  // routines
  Intrinsic intrinsic = Intrinsic::None;
};

// A value while an expression is compiled.
struct Operand {
  enum Kind {
    None,       // no value: a procedure call, Free
    Const,      // k
    Reg,        // R[reg..]
    Global,     // G[index]
    Ptr,        // R[reg].p[offset]
    Cond,       // control flow: falls through when true, `falseJumps` when false
    TypeName,   // a type used as a value (casts, class references)
    Routine,    // a routine named without arguments
    Prop,       // a host property not yet read or written: `parts` holds its indices
    StrChar,    // s[i]: value in reg; `parts`: the string, the index (and the string as loaded)
    ArrElem,    // a[i] of a dynamic array of plain scalars: `parts` holds a and i
    VarElem,    // v[i, ..] of a variant array: `parts` holds v, then the indices
    ArrayCtor,  // [a, b, ..] for an open array parameter: `parts` holds the elements
  } kind = None;
  const Type* type = nullptr;
  ConstVal k;
  int reg = 0;
  int offset = 0;
  bool temp = false;              // reg is an owned temporary
  const Type* boxType = nullptr;  // Ptr temporaries: reg owns the block of a large value
  bool assignable = false;
  bool literalFloat = false;  // untyped float constant
  Symbol* sym = nullptr;
  std::vector<int> falseJumps, trueJumps;
  // properties
  int propObj = -1;  // register holding the instance
  const PropertyInfo* prop = nullptr;
  std::vector<Operand>* parts = nullptr;  // see the kinds
};

// One element or range of a set constructor known only at run time.
struct SetElement {
  Operand lo, hi;
  bool range;
};

class Compiler {
 public:
  Compiler(Program& program, const std::vector<std::string>& lines, std::string mainModule,
           Preprocessor::NeedFile needFile);
  ~Compiler();

  // Registration, as the host reaches it through Engine.
  bool addFunction(std::string_view declaration, NativeRoutine fn);
  bool addType(std::string_view name, std::string_view typeText);
  bool addVariable(std::string_view name, std::string_view typeName);
  bool addConstant(std::string_view name, std::string_view typeName, std::string_view valueText);
  ClassInfo* addClass(std::string_view name, std::string_view parent);
  bool addMethod(ClassInfo* cls, std::string_view declaration, NativeRoutine fn);
  bool addProperty(ClassInfo* cls, std::string_view name, std::string_view typeText, bool readOnly,
                   NativeRoutine getter, NativeRoutine setter, bool isDefault);
  ClassInfo* findClass(std::string_view name) const;
  // The registration unit the host's next declarations belong to; false
  // when another declaration has the name.
  bool setUnit(std::string_view name);

  bool compileProgram();
  std::vector<CompilerMessage> messages;
  // Per routine: its local declarations, for code completion.
  struct ScopeInfo {
    int firstRow = 0, lastRow = 0;
    std::vector<std::pair<std::string, std::string>> names;  // name, declaration
  };
  std::vector<ScopeInfo> scopeInfos;
  std::vector<std::pair<std::string, std::string>> globalNames;

 private:
  friend struct FuncState;
  // --- tokens (compiler.cpp) ---
  void next();
  bool check(Tok t) const { return tok_.kind == t; }
  bool accept(Tok t);
  void expect(Tok t);
  std::string expectIdent();
  bool isWord(const char* lowerWord) const {
    return tok_.kind == Tok::Ident && tok_.lower == lowerWord;
  }
  void error(const std::string& text);
  void errorAt(const Token& t, const std::string& text);
  // An error after which compilation goes on where it is.
  void report(const Token& t, const std::string& text);
  // Leaves a statement or declaration that depends on an earlier error,
  // without a message of its own.
  [[noreturn]] void abandon();
  void addMessage(MessageKind kind, int module, int row, int col, int seq, const std::string& text);
  void withSource(std::string_view text, const std::function<void()>& body);
  bool registration(const std::function<void()>& body);
  Symbol* registeredRoutine(const std::string& name, const Token& at);
  bool sameParameters(const Signature& a, const Signature& b) const;
  // Bounds the recursion of the descent: one per nested expression,
  // statement, type or routine being read.
  struct Nesting {
    explicit Nesting(Compiler& c) : c_(c) {
      if (++c_.nesting_ > kMaxNesting) {
        --c_.nesting_;
        c_.error("Nested too deeply");
      }
    }
    ~Nesting() { --c_.nesting_; }
    Compiler& c_;
  };
  // Type mismatches found while `body` runs are reported at `at`.
  void relocateErrors(const Token& at, const std::function<void()>& body);

  // --- error recovery (compile_recovery.cpp) ---
  enum class Sync { Statement, IfStatement, Declaration };
  // Runs `body`; after an error in it, skips to the next statement or
  // declaration at the same block depth and returns false.
  bool recover(const std::function<void()>& body, Sync sync);
  void skipTo(Sync sync, int depth);
  bool startsDeclaration() const;
  bool startsStatement() const;
  const Type* errorType() const { return errorT_; }
  // Compiles a part whose context is lost to an earlier error (a routine
  // whose header could not be read) without reporting what follows from it.
  struct Muted {
    explicit Muted(Compiler& c) : c_(c) { ++c_.muted_; }
    ~Muted() { --c_.muted_; }
    Compiler& c_;
  };

  // --- scopes and symbols ---
  Symbol* lookup(const std::string& lowerName);
  // The scopes below the program's: the system's names, then the host's.
  static constexpr size_t kLibraryScopes = 2;
  // A name as the system or the host declares it, past the program's own
  // names that hide it: what a unit qualifier reaches.
  Symbol* librarySymbol(const std::string& lowerName);
  Symbol* unitMember(const Symbol* unit);
  Symbol* declare(SymKind kind, const std::string& name, const Token& at);
  void pushScope();
  void popScope();

  // --- registers and code ---
  struct FuncState;
  int allocTemp(const Type* t);
  void freeTemp(int reg, const Type* t);
  int allocBlock(const std::string& layout);
  void freeBlock(int reg, const std::string& layout);
  int allocLocal(const Type* t);
  int heapVariable(const Type* t);
  const Type* boxTypeOf(const Type* t);
  int emit(Op op, int a = 0, int b = 0, int c = 0, int32_t d = 0);
  int pc() const;
  void patch(int at, int target);
  void patchHere(std::vector<int>& jumps);
  void markTarget();
  void emitLine(int row, bool force = false);
  int constIndex(const Slot& s);
  int stringIndex(const std::string& s);
  int typeIndex(const Type* t) { return prog_.typeIndex(t); }

  // --- types (compiler.cpp) ---
  Type* newType(TypeKind kind, std::string name = {});
  const Type* commonIntType(const Type* a, const Type* b) const;
  bool assignable(const Type* to, const Operand& from) const;
  void coerce(Operand& op, const Type* to);
  void shortString(Operand& op, const Type* to);
  void nullTerminated(Operand& op, const Type* to);
  void variantConvert(Operand& op, const Type* to);
  Operand variantBinary(Tok op, Operand l, Operand r);
  // --- Currency (compile_currency.cpp) ---
  void currencyConvert(Operand& op, const Type* to);
  Operand currencyArith(Tok op, Operand l, Operand r);
  Operand currencyCompare(Tok op, Operand l, Operand r);
  Operand currencyNegate(Operand v);
  int scaledExtended(Operand& v);
  int constReg(const Type* t, long double v);
  // --- WideString (compile_wide.cpp) ---
  bool wideMix(const Type* a, const Type* b);
  bool wideConversion(const Type* to, const Type* from);
  void wideConvert(Operand& op, const Type* to);
  Operand wideConcat(Operand l, Operand r);
  Operand wideCompare(Tok op, Operand l, Operand r);
  bool keepsWide(const Signature& sig, const std::vector<Operand>& args) const;
  bool sameType(const Type* a, const Type* b) const;
  const Signature* newSignature(Signature s);
  std::string typeName(const Type* t) const;

  // --- expressions, the grammar (compile_expr.cpp) ---
  Operand expression();
  Operand simpleExpression();
  Operand term();
  Operand operation(Tok op, const Token& opTok, Operand l, Operand (Compiler::*operand)());
  Operand factor();
  Operand unaryOperand();
  Operand addressOperand();
  Operand setConstructor();
  Operand parenthesized();
  Operand identifierOperand();
  Operand symbolOperand(Symbol* s);
  Operand designator(Operand base);
  Operand typeCast(const Type* t);
  Operand member(Operand base, const std::string& name, const Token& at);
  Operand classRefMember(Operand base, const std::string& key, const std::string& name,
                         const Token& at);
  void propertyIndices(Operand& property);
  Operand indexValue(Operand base);
  Operand variantElement(Operand base);
  std::vector<Operand> callArguments(const Symbol* s, std::vector<Token>& argAt);
  Operand callRoutine(Symbol* s, Operand* self);
  Operand procExpression(const Type* target);
  Operand callProcValue(Operand fn);

  // --- operands (compile_operand.cpp) ---
  Operand arrayConstructorOperand();
  std::vector<Operand>* newParts();
  void release(Operand& v);  // free the temporaries an operand holds
  void loadConst(const Operand& v, int reg);
  int toReg(Operand& v);  // any kind to a register (may be a variable's)
  int loadGlobal(Operand& v);
  int loadPointed(Operand& v);
  int condToReg(Operand& v);
  int loadArrayElement(Operand& v);
  int classReference(Operand& v);
  void toTemp(Operand& v, int target);  // value into a fixed register
  bool foldInto(int r, int target);
  int addressOf(Operand& v, bool& isTemp);
  void storeToReg(int reg, const Type* t, Operand& src);
  void store(Operand& dst, Operand& src);
  void storeLarge(Operand& dst, Operand& src);
  void storeGlobal(Operand& dst, int r);
  void storePointed(Operand& dst, int r);
  void storeArrayElement(Operand& dst, int v);
  void storeStringChar(Operand& dst, int v);
  Operand resultOperand();
  void toCond(Operand& v);
  Operand logical(Tok op, Operand l, Operand r);
  Operand shortCircuit(Tok op, Operand l, Operand (Compiler::*operand)());

  // --- operators (compile_operators.cpp) ---
  Operand foldConst(Tok op, const Operand& l, const Operand& r, bool& ok);
  Operand foldOrdinal(Tok op, const Operand& l, const Operand& r, bool& ok);
  Operand compare(Tok op, Operand l, Operand r);
  struct ComparisonOps {
    Op eq, ne, lt, le;
  };
  Operand compareToBoolean(Tok op, Operand& l, Operand& r, const ComparisonOps& ops, Operand c);
  Operand arith(Tok op, Operand l, Operand r);
  Operand doubleCompare(Tok op, Operand l, Operand r);
  Operand doubleByConst(Tok op, Operand l, const Operand& k);
  Operand binary(Tok op, Operand l, Operand r);
  Operand unaryNot(Operand v);
  Operand negate(Operand v);
  Operand setValue(const Type* elem, const std::string& bits, std::vector<SetElement>& dynamic);
  Operand setBinary(Tok op, Operand l, Operand r);
  Operand inSet(Operand l, Operand r);
  Operand isClass(Operand obj, const Type* t);
  Operand isClassRef(Operand obj, Operand cls);
  Operand asClass(Operand obj, const Type* t);
  Operand castTo(Operand v, const Type* t);
  Operand objectIntegerCast(Operand v, const Type* t);

  // --- typed pointers (compile_pointers.cpp) ---
  struct AddressPath;
  const Type* pointerType(const std::string& name);
  void resolvePointerTargets();
  Operand dereference(Operand p);
  bool addressableVariable(const Operand& v) const;
  bool pointsToData(const Operand& v) const;
  int variablePointer(const Operand& v);
  Operand variableAddress(Operand v);
  void followPointer(AddressPath& a, Operand& value);
  void addressField(AddressPath& a, const std::string& name, const Token& at);
  void addressElement(AddressPath& a, Operand& value);
  Operand pointerCast(Operand v, const Type* t);
  bool pointerConversion(const Type* to, const Type* from) const;

  // --- variables, fields, elements, properties (compile_access.cpp) ---
  Operand variable(Symbol* s);
  Operand fieldOf(Operand base, const Field& f);
  Operand propertyOf(Operand base, const PropertyInfo& p);
  Operand classOf(Operand self);
  Operand freeInstance(Operand obj);
  Operand readProperty(Operand& p);
  void writeProperty(Operand& p, Operand& value);
  Operand readScriptProperty(Operand& p);
  void writeScriptProperty(Operand& p, Operand& value);
  Operand charOf(Operand base, Operand idx);
  Operand dynElement(Operand base, Operand idx);
  Operand openElement(Operand base, Operand idx);
  Operand staticElement(Operand base, Operand idx);
  Operand variantElementCall(Operand& elem, const char* routine, Operand* value);

  // --- calls (compile_call.cpp) ---
  bool matchArgs(const Signature& sig, std::vector<Operand>& args, bool exact) const;
  const Overload* closestOverload(const std::vector<Overload>& overloads,
                                  std::vector<Operand>& args) const;
  Operand callOverload(Symbol* s, std::vector<Operand>& args, const std::vector<Token>& argAt,
                       const Token& at, Operand* self);
  Symbol* methodSymbol(const std::string& name, const std::vector<int>& natives);
  Operand emitCall(const Overload& o, std::vector<Operand>& args, Operand* self);
  void fillDefaults(const Signature& sig, std::vector<Operand>& args);
  std::vector<int> argumentLayout(const Signature& sig, bool withSelf, std::string& layout);
  void passSelf(Operand& self, int slot);
  void passArgument(const Param& p, Operand& a, int slot, std::vector<Operand>& keepAlive);
  void passArrayConstructor(const Param& p, Operand& a, int slot);
  void passOpenArray(const Param& p, Operand& a, int slot, std::vector<Operand>& keepAlive);
  void passSetConstructor(const Param& p, Operand& a, int slot);
  void passStaticLink(int target, int slot);
  int allocResult(const Type* t);
  Operand resultValue(int reg, const Type* t);
  void passLarge(const Param& p, Operand& a, int slot, std::vector<Operand>& keepAlive);
  char constArrayKind(Operand& v, const Token* at);
  Operand procValue(Symbol* s);
  const Overload& procOverload(const Symbol* s) const;
  bool callsForProc(const Symbol* s) const;
  bool namedAsValue(const Symbol* s) const;
  Operand methodPointer(Symbol* s, Operand& self);
  int virtualSite(const Overload& o);
  int pin();
  void unpin(size_t mark);
  const char* procMismatch(const Signature& to, const Signature& from) const;
  void checkProcAssignment(const Type* to, const Operand& from, const Token& at);
  Operand emitProcCall(Operand fn, std::vector<Operand>& args, const std::vector<Token>& argAt);
  void checkArguments(const Signature& sig, const std::vector<Operand>& args,
                      const std::vector<Token>& argAt);

  // --- intrinsics (compile_intrinsics.cpp) ---
  // One call as its handler sees it; `args` stays empty for the intrinsics
  // that read their own arguments.
  struct IntrinsicCall {
    Intrinsic which;
    Token at;  // the routine's name
    std::vector<Operand> args;
  };
  struct IntrinsicRule;
  static const IntrinsicRule& intrinsicRule(Intrinsic which);
  Operand callIntrinsic(Symbol* s);
  void intrinsicArity(const IntrinsicCall& call, size_t lo, size_t hi);
  Operand leaveIntrinsic(IntrinsicCall& call);
  Operand haltIntrinsic(IntrinsicCall& call);
  Operand exitIntrinsic(IntrinsicCall& call);
  Operand stepIntrinsic(IntrinsicCall& call);
  Operand ordIntrinsic(IntrinsicCall& call);
  Operand chrIntrinsic(IntrinsicCall& call);
  Operand runtimeLength(Operand& x);
  Operand lengthIntrinsic(IntrinsicCall& call);
  Operand boundIntrinsic(IntrinsicCall& call);
  Operand setLengthIntrinsic(IntrinsicCall& call);
  Operand setLengthNested(std::vector<Operand>& args);
  Operand assignedIntrinsic(IntrinsicCall& call);
  Operand absIntrinsic(IntrinsicCall& call);
  Operand absInteger(Operand& x);
  Operand absFloat(Operand& x);
  Operand sqrIntrinsic(IntrinsicCall& call);
  Operand oddIntrinsic(IntrinsicCall& call);
  Operand copyIntrinsic(IntrinsicCall& call);
  Operand copyArray(std::vector<Operand>& args);
  Operand setMemberIntrinsic(IntrinsicCall& call);
  Operand sizeOfIntrinsic(IntrinsicCall& call);
  Operand valIntrinsic(IntrinsicCall& call);
  Operand strIntrinsic(IntrinsicCall& call);
  Operand freeAndNilIntrinsic(IntrinsicCall& call);
  Operand newIntrinsic(IntrinsicCall& call);
  Operand disposeIntrinsic(IntrinsicCall& call);
  // --- Write and Writeln (compile_write.cpp) ---
  Operand writeIntrinsic(IntrinsicCall& call);
  Operand writeArgument();
  Operand formattedNumber(Operand x, Operand width, Operand decimals);
  bool takeLineSink(const std::string& name, const Signature* sig);

  // --- statements (compile_stmt.cpp) ---
  bool statement();  // false when it had an error
  void statementBody();
  void compoundStatement();
  void statementList(Tok terminator1, Tok terminator2 = Tok::Eof);
  void assignmentOrCall();
  void ifStatement();
  void whileStatement();
  void repeatStatement();
  void forStatement();
  void countedLoopBody(int counter, int limit, bool down, const Operand* var,
                       const std::function<Operand()>& element,
                       const std::function<void()>& beforeNext = {});
  // --- for-in loops (compile_for_in.cpp) ---
  // A for-in loop being compiled: its variable, the collection as held for
  // the loop, and the registers of its index and last index.
  struct ForIn {
    const Operand& var;
    const Operand& held;
    int counter, limit;
  };
  void forInStatement(Operand var, const Token& at);
  const Type* collectionElement(const Operand& c, const Token& at);
  Operand heldCollection(Operand c);
  void forInIndexed(const ForIn& loop);
  void forInSet(const ForIn& loop, const Type* elem);
  void forInStrings(const ForIn& loop);
  void caseStatement();
  void tryStatement();
  void raiseStatement();
  void withStatement();
  enum class Leave { Break, Continue, Exit };
  void jumpOut(Leave to);
  std::vector<int> condJumps(Operand c);

  // --- declarations (compile_decl.cpp) ---
  void programHeading();
  void usesClause();
  void declarations(bool global);
  void constSection();
  void constDeclaration(const Token& at);
  Operand typedConstantValue(const Type* t);
  void blockBegin(bool global);
  void declareFailed(SymKind kind, const Token& at);
  bool poisoned(const Signature* sig) const;
  void brokenRoutine(const Token& at, const std::string& name, bool isFunction, int row);
  void typeSection();
  void varSection(bool global);
  const Type* namesAndType(std::vector<Token>& names);
  void routineDeclaration(bool global);
  const Type* typeSpec(const std::string& name = {});
  const Type* stringType(const std::string& name);
  const Type* setType(const std::string& name);
  const Type* procType(const std::string& name);
  const Type* classType(const std::string& name);
  const Type* interfaceType();

  // --- classes declared in the script (compile_class.cpp) ---
  const Type* classDeclaration(const std::string& name);
  ClassInfo* scriptClass(const std::string& name);
  ClassInfo* classParent();
  void classMembers(ClassInfo* c, Type* fields);
  void classFields(Type* fields);
  void methodDeclaration(ClassInfo* c, bool classMethod);
  void methodDirectives(ClassInfo* c, ScriptMethod& m, const std::string& key);
  const ScriptMethod* inheritedMethod(const ClassInfo* c, const std::string& key,
                                      const Signature* sig) const;
  void propertyDeclaration(ClassInfo* c, const Type* fields);
  void propertyAccessor(ClassInfo* c, const Type* fields, PropertyInfo& p, bool write);
  void finishClass(ClassInfo* c, Type* fields);
  int classAllocator(const ClassInfo* c) const;
  const Signature* withSelf(const ScriptMethod& m, const ClassInfo* c);
  void methodImplementation(const std::string& className, bool isFunction, int row);
  static std::vector<const ScriptMethod*> scriptMethods(const ClassInfo* c, const std::string& key);
  bool isScriptMember(const ClassInfo* c, const std::string& key) const;
  Operand scriptMember(Operand base, const std::string& key, const std::string& name);
  Operand scriptFieldOf(Operand base, int offset, const Type* t, bool assignable);
  Symbol* scriptMethodSymbol(const std::string& name,
                             const std::vector<const ScriptMethod*>& methods, bool dispatch);
  Operand construct(const std::vector<const ScriptMethod*>& ctors, Operand cls,
                    const Type* instance, const std::string& name);
  Operand inheritedCall();
  bool classMember(const ClassInfo* c, const std::string& key) const;
  Operand classCall(const std::vector<const ScriptMethod*>& ms, Operand cls,
                    const std::string& name, const Token& at);
  const Type* namedType();
  const Type* subrangeType(const std::string& name);
  static void narrowSubrange(Type& t);
  const Type* recordType(const std::string& name, bool packed = false);
  // Where the next field of a record goes: its slot, and the bytes before
  // it (which bound the record's size).
  struct FieldPlace {
    int slot = 0;
    int64_t bytes = 0;
  };
  FieldPlace fieldList(Type* t, FieldPlace at, bool inVariant);
  FieldPlace addField(Type* t, const Token& n, const Type* ft, FieldPlace at, bool inVariant);
  static bool holdsReference(const Type* t);
  FieldPlace variantPart(Type* t, FieldPlace at, bool inVariant);
  const Type* arrayType(const std::string& name);
  const Type* enumType(const std::string& name);
  const Signature* formalParameters(bool isFunction, bool allowOfObject, bool* ofObject = nullptr);
  void checkHostSignature(const Signature& sig);
  Operand constExpression();
  void routineBody(Symbol* sym, int funcIndex, const Signature* sig, const std::string& name,
                   int row);
  void parameterEntry(const Signature& sig, const std::vector<Symbol*>& params);
  int newFunction(const std::string& name, const Signature* sig, int level);
  void beginFunction(int index, int level);
  void finishFunction();
  void usageMessages(const Token& end);
  void endFunction();
  void registerSystem();

  Program& prog_;
  std::unique_ptr<Preprocessor> pp_;
  std::function<Token()> source_;
  Token tok_, prev_;
  int errors_ = 0;  // errors reported
  int faults_ = 0;  // errors reported, muted or abandoned: any means no program
  int muted_ = 0;
  bool registering_ = false;  // reading a host's declaration text
  int blockDepth_ = 0;        // begin/case/try/repeat/record read and not yet closed
  int tokenSeq_ = 0;
  int scanErrorSeq_ = 0;  // the last token with a scanning error
  std::string programName_;
  std::vector<int> messageSeq_;   // reading order of each message
  const Type* errorT_ = nullptr;  // what an unknown type name stands for
  bool targetSinceLine_ = true;
  int nesting_ = 0;
  // The block depths at which a record is the innermost block: a `case`
  // there starts a variant part, which the record's `end` closes.
  std::vector<int> recordDepths_;

  // The host's registration units: the names each declares, by lower-case
  // name; the unit being registered, if any.
  std::unordered_map<std::string, std::unordered_set<std::string>> hostUnits_;
  std::unordered_set<std::string>* unit_ = nullptr;

  std::deque<Symbol> symbols_;
  std::vector<std::unordered_map<std::string, Symbol*>> scopes_;
  FuncState* fs_ = nullptr;                          // the routine being compiled
  std::vector<std::unique_ptr<FuncState>> fsStack_;  // index = nesting level
  struct WithEntry {
    int scopeDepth;
    Operand base;
  };
  std::vector<WithEntry> withs_;
  std::unordered_map<std::string, int> stringConsts_;
  std::vector<std::unique_ptr<std::vector<Operand>>> partStore_;  // see newParts
  const Type* exceptionType_ = nullptr;
  // The method being compiled, and its class: members named alone are
  // those of Self.
  const ScriptMethod* method_ = nullptr;
  const ClassInfo* selfClass_ = nullptr;
  // While a procedural target's value is read: the target, and the nesting
  // at which a method named without arguments is a value (-1: none).
  const Type* procTarget_ = nullptr;
  int procValueNesting_ = -1;
  std::vector<int> funcLevels_;                            // nesting level of each script routine
  std::unordered_map<int, Token> funcDecls_;               // where each routine was declared
  std::unordered_map<const Type*, const Type*> boxTypes_;  // see boxTypeOf
  // Pointer types of the type section being read whose target it has not
  // declared yet, and where the target is named.
  bool readingTypes_ = false;
  std::vector<std::pair<Type*, Token>> pendingPointers_;
  // Where each element of an array constructor argument starts.
  std::unordered_map<const std::vector<Operand>*, std::vector<Token>> elemTokens_;
  // The hidden global holding the line Write has begun (see takeLineSink).
  Symbol* pendingLine_ = nullptr;
};

}  // namespace vx::pascal
