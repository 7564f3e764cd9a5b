// The Pascal script engine as a host sees it: source lines in, compiler
// messages out, declarations registered from Pascal text with native
// routines behind them, and a run that can be watched line by line and
// stopped. Everything else in this folder is private to the engine.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vx::rtl {
class Stream;
class Strings;
class StringList;
}  // namespace vx::rtl

namespace vx::pascal {

class Engine;
class Call;
struct ClassInfo;

enum class MessageKind { Error, Warning, Hint };

struct CompilerMessage {
  MessageKind kind = MessageKind::Error;
  std::string module;  // empty for the main script, else the include file
  int row = 0;         // 1-based
  int col = 0;         // 1-based, in bytes
  std::string text;

  bool isError() const { return kind == MessageKind::Error; }
  // "[Error] module(row:col): text"
  std::string formatted() const;
};

// What is known about the run-time error that ended the last run.
struct RuntimeError {
  std::string message;
  std::string exceptionClass;  // the class of the exception no handler took
  int procNo = 0;      // index of the routine in the compiled program
  int position = 0;    // byte-code position inside that routine
  std::string module;  // source module of the failing statement
  int row = 0, col = 0;
  int sourcePos = 0;  // 0-based offset in the main source, lines joined by CR LF
};

// An object a script can hold. Host classes derive from it; the engine
// deletes script-created instances on Free and every instance still owned by
// the script when the program is unloaded.
//
// A script may keep a reference past Free, so the memory of a deleted
// object is never handed back to the system: it keeps an inert object
// marked freed (see object_pool.cpp) until a new object of the same size
// takes it. A reference kept too long therefore meets either that mark or
// a live object, never freed memory. Host classes take Object as their
// first (or only) base, so that the mark sits where their references point.
class Object {
 public:
  virtual ~Object() = default;
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size);
  const ClassInfo* scriptClass = nullptr;
  std::string className() const;
  bool freed() const;
};

// Lines that belong to the host (a widget's lines or items), which a script
// reads and writes as a TStrings through a LiveStrings: every read asks the
// host, every write changes its lines at once. The engine checks indexes
// before it calls (0 <= index < count(); insert also at count()), and works
// out the rest of TStrings (Text, CommaText, Values, Assign, AddStrings,
// files, ...) from these. Strings are CP932 bytes.
class HostStrings {
 public:
  virtual int count() const = 0;
  virtual std::string get(int index) const = 0;
  virtual void put(int index, std::string_view s) = 0;
  virtual void insert(int index, std::string_view s) = 0;
  virtual void remove(int index) = 0;
  virtual void clear() = 0;
  // Objects[]: lines that keep none (an editor's) read nil and drop
  // writes, as Delphi's memo lines do.
  virtual void* object(int /*index*/) const { return nullptr; }
  virtual void setObject(int /*index*/, void* /*object*/) {}
  // BeginUpdate ... EndUpdate, which Text, CommaText, Assign, AddStrings and
  // the like use too: true as the outermost begins, false as it ends. A
  // widget holds back its repaint in between.
  virtual void setUpdating(bool /*updating*/) {}

 protected:
  ~HostStrings() = default;
};

// The TStrings a script sees over a host's lines. The host keeps it as long
// as the lines (one per widget, as its proxy) and hands it out from a
// property of type TStrings; a script's Free leaves it alone.
class LiveStrings : public Object {
 public:
  explicit LiveStrings(HostStrings& lines);
  ~LiveStrings() override;
  rtl::Strings& strings() { return *strings_; }

 private:
  std::unique_ptr<rtl::Strings> strings_;
};

// A registered class as a host sees it (through Call::classRef,
// Engine::findClass): its name and ancestry.
std::string classNameOf(const ClassInfo* c);  // "" for nullptr
bool classInherits(const ClassInfo* c, const ClassInfo* ancestor);

// Raised by a native routine to raise a script exception of class Exception
// (or the named exception class) with the given message.
class ScriptException : public std::runtime_error {
 public:
  explicit ScriptException(const std::string& message, std::string cls = "Exception")
      : std::runtime_error(message), className(std::move(cls)) {}
  std::string className;
};

// Errors of the host interface itself ("Not running", "Script engine already
// running").
class EngineUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using NativeRoutine = std::function<void(Call&)>;

// A procedural value handed to the host (for example an event handler
// assigned to a host property): a script routine or a native routine with,
// for a method (the host's or a script class's), its instance. Call it with
// Engine::invoke. It belongs to the program it came from: once the engine
// has compiled again, the value calls nothing and reads as nil in a script.
struct ScriptProc {
  int function = -1;       // script routine
  int native = -1;         // registered function or host method
  Object* self = nullptr;  // the instance of a method
  uint64_t program = 0;    // the compiled program it belongs to
  explicit operator bool() const { return function >= 0 || native >= 0; }
};

// A Variant crossing between host and script: its VarType code and value.
// Reading one fills `ordinal` and `real` for every number and boolean
// (True is 1), and `string` with its text for everything but arrays.
// Writing one takes the member its type code names: `ordinal` for the
// integer codes and varBoolean, `real` for varSingle, varDouble,
// varCurrency and varDate (TDateTime days), `string` for varString and
// varOleStr; varEmpty and varNull need none. Other codes (arrays,
// varDispatch, ...) cannot be written and raise EVariantTypeCastError.
struct ScriptVariant {
  enum Code : int {
    varEmpty = 0,
    varNull = 1,
    varSmallint = 2,
    varInteger = 3,
    varSingle = 4,
    varDouble = 5,
    varCurrency = 6,
    varDate = 7,
    varOleStr = 8,
    varBoolean = 11,
    varVariant = 12,
    varShortInt = 16,
    varByte = 17,
    varWord = 18,
    varLongWord = 19,
    varInt64 = 20,
    varString = 256,
    varArray = 0x2000
  };
  int type = varEmpty;
  int64_t ordinal = 0;
  long double real = 0;
  std::string string;  // CP932 bytes

  static ScriptVariant null() { return {varNull, 0, 0, {}}; }
  static ScriptVariant ofInteger(int64_t v) {
    return {v >= INT32_MIN && v <= INT32_MAX ? varInteger : varInt64, v, (long double)v, {}};
  }
  static ScriptVariant ofDouble(long double v) { return {varDouble, 0, v, {}}; }
  static ScriptVariant ofBoolean(bool v) { return {varBoolean, v, (long double)v, {}}; }
  static ScriptVariant ofString(std::string v) { return {varString, 0, 0, std::move(v)}; }
};

// A value crossing between host and script. The declared type of the
// parameter (or field) it meets says which member counts: `ordinal` for
// integers, enumerations, Boolean, Char and pointers (the script's pointer
// value, through which only the engine reaches memory); `real` for
// floating-point types;
// `string`; `object`; `classRef`; `proc`; `set` (element ordinals);
// `items` for records (fields in declaration order) and static arrays;
// `variant` for Variant.
struct ScriptValue {
  int64_t ordinal = 0;
  long double real = 0;
  std::string string;  // CP932 bytes
  Object* object = nullptr;
  const ClassInfo* classRef = nullptr;
  ScriptProc proc;
  std::bitset<256> set;
  std::vector<ScriptValue> items;
  ScriptVariant variant;

  static ScriptValue ofOrdinal(int64_t v) {
    ScriptValue r;
    r.ordinal = v;
    return r;
  }
  static ScriptValue ofReal(long double v) {
    ScriptValue r;
    r.real = v;
    return r;
  }
  static ScriptValue ofString(std::string v) {
    ScriptValue r;
    r.string = std::move(v);
    return r;
  }
  static ScriptValue ofObject(Object* v) {
    ScriptValue r;
    r.object = v;
    return r;
  }
  static ScriptValue ofItems(std::vector<ScriptValue> v) {
    ScriptValue r;
    r.items = std::move(v);
    return r;
  }
  static ScriptValue ofVariant(ScriptVariant v) {
    ScriptValue r;
    r.variant = std::move(v);
    return r;
  }
};

// The arguments and result of one native call, in the declared parameter
// order. Reading converts from the declared type; `var`/`out` parameters
// are written back through the set... functions.
class Call {
 public:
  virtual ~Call() = default;
  virtual int count() const = 0;
  virtual int64_t ordinal(int i) const = 0;
  virtual long double real(int i) const = 0;
  virtual std::string string(int i) const = 0;  // CP932 bytes (WideStrings converted)
  // UTF-16 text: a WideString as it is, other text converted from CP932.
  virtual std::u16string wide(int i) const = 0;
  virtual bool boolean(int i) const { return ordinal(i) != 0; }
  virtual Object* object(int i) const = 0;
  virtual ScriptProc proc(int i) const = 0;
  // Elements of an open array parameter (`array of T`), each read as above
  // through a nested index.
  virtual int arrayLength(int i) const = 0;
  virtual int64_t arrayOrdinal(int i, int k) const = 0;
  virtual long double arrayReal(int i, int k) const = 0;
  virtual std::string arrayString(int i, int k) const = 0;
  // One element of an `array of const` argument: its type letter and value.
  //   'i' integer, enumeration (i)     'f' float (f)
  //   'y' Currency: f its value, i its count of ten-thousandths
  //   's' string (s)                   'c' Char, 'w' WideChar (i: its code)
  //   'b' boolean (i: 0 or 1)          'o' object (o)
  //   'r' class reference (s: the class name)
  //   'p' pointer (p)                  'n' nil
  //   'v' variant: varType is its VarType code; s its text (empty for Null,
  //       Empty and arrays); i and f its value when it is a number or boolean
  struct ConstItem {
    char kind = 'n';
    int64_t i = 0;
    long double f = 0;
    std::string s;
    Object* o = nullptr;
    const void* p = nullptr;
    int varType = 0;
  };
  virtual std::vector<ConstItem> constArray(int i) const = 0;
  // Any parameter, records and sets included (`const` and `var` too), and
  // an element of an open array of any type (`array of TPoint`).
  virtual ScriptValue value(int i) const = 0;
  virtual ScriptValue arrayValue(int i, int k) const = 0;
  // The engine's own stream or string list behind an object argument
  // (TStream: TMemoryStream, TFileStream, TStringStream; TStrings:
  // TStringList or a host's LiveStrings), for routines that work on its
  // bytes or lines. Nil gives
  // nullptr, since to many routines a missing object means something; an
  // object of another class, or one the script has freed, raises a script
  // exception.
  virtual rtl::Stream* stream(int i) const = 0;
  virtual rtl::Strings* stringList(int i) const = 0;

  virtual void setOrdinal(int i, int64_t v) = 0;
  virtual void setReal(int i, long double v) = 0;
  virtual void setString(int i, std::string_view v) = 0;
  virtual void setWide(int i, std::u16string_view v) = 0;
  virtual void setObject(int i, Object* v) = 0;
  virtual void setValue(int i, const ScriptValue& v) = 0;

  virtual void returnOrdinal(int64_t v) = 0;
  virtual void returnReal(long double v) = 0;
  virtual void returnString(std::string_view v) = 0;
  virtual void returnWide(std::u16string_view v) = 0;
  virtual void returnObject(Object* v) = 0;
  virtual void returnValue(const ScriptValue& v) = 0;  // records, sets, variants, ...
  // New engine objects for a routine to hand to the script (returnObject,
  // setObject): the list as a TStringList, the stream as a TMemoryStream,
  // TFileStream or TStringStream by what it is (any other as a TStream).
  // The script owns them as if it had created them: Free deletes them, and
  // so does unloading the program.
  virtual Object* newStringList(rtl::StringList list) = 0;
  virtual Object* newStream(std::unique_ptr<rtl::Stream> stream) = 0;

  virtual Object* self() const = 0;  // nil for global routines
  // The class a method works on: the class named in the call for class
  // methods and constructors (through a class reference: the class it holds),
  // else the instance's class.
  virtual const ClassInfo* selfClass() const = 0;

  // Class references (`class of T`, TClass): the registered class, nullptr
  // for nil.
  virtual const ClassInfo* classRef(int i) const = 0;
  virtual void setClassRef(int i, const ClassInfo* c) = 0;
  virtual void returnClassRef(const ClassInfo* c) = 0;
  virtual Engine& engine() const = 0;
};

// Registration of a host class: methods by declaration string, properties by
// name and type text.
class ClassBuilder {
 public:
  virtual ~ClassBuilder() = default;
  // "procedure Clear;", "function IndexOf(const S: String): Integer;",
  // "constructor Create;"
  virtual ClassBuilder& method(std::string_view declaration, NativeRoutine fn) = 0;
  // `name` may carry index parameters: "Strings[Index: Integer]". The getter
  // receives the index arguments and returns the value; the setter receives
  // them followed by the value.
  virtual ClassBuilder& property(std::string_view name, std::string_view typeText, bool readOnly,
                                 NativeRoutine getter, NativeRoutine setter = {},
                                 bool isDefault = false) = 0;
};

struct Completion {
  std::string name;
  std::string insertText;  // the declaration as it would be written
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // --- source -------------------------------------------------------------
  void setScript(std::vector<std::string> lines);
  void setScriptText(std::string_view text);  // split at CR LF / LF
  const std::vector<std::string>& script() const;
  void setMainModuleName(std::string name);

  // --- hooks --------------------------------------------------------------
  std::function<void(Engine&)> onCompImport;  // before onCompile
  std::function<void(Engine&)> onCompile;     // add the host's declarations
  std::function<void(Engine&)> onExecImport;
  std::function<void(Engine&)> onExecute;  // bind variables
  std::function<void(Engine&)> onAfterExecute;
  std::function<void(Engine&)> onLine;
  // Include lookup: may replace `name`; fills `text` and returns true when found.
  std::function<bool(std::string& name, std::string& text)> onNeedFile;

  // --- registration (only during onCompImport / onCompile) -----------------
  // The registration unit the declarations that follow belong to, until the
  // next call (empty: none, as at the start of every compile). A script may
  // name the unit in `uses` and before its names (`uConst.MB_OK`); it sees
  // every registered declaration whether or not it names the unit. False
  // when the name is another declaration's. The system's unit names
  // (System, SysUtils, Classes, Graphics, ...) may be given too.
  bool setUnit(std::string_view name);
  // A declaration of a routine whose name the engine's library or an earlier
  // registration already has joins that name's overloads; one with the very
  // same parameters replaces the earlier one (for a class's methods too).
  // Each returns false and records a compiler error when the text is wrong.
  bool addFunction(std::string_view declaration, NativeRoutine fn);
  bool addType(std::string_view name, std::string_view typeText);
  bool addVariable(std::string_view name, std::string_view typeName);
  bool addConstant(std::string_view name, std::string_view typeName, std::string_view valueText);
  // The builder stays valid until the compile ends, also after further
  // classes are added.
  ClassBuilder& addClass(std::string_view name, std::string_view parent);

  // --- compile ------------------------------------------------------------
  bool compile();
  const std::vector<CompilerMessage>& messages() const;
  std::string disassemble() const;

  // --- run ----------------------------------------------------------------
  bool execute();  // throws EngineUsageError when already running (invoke nests)
  void stop();     // throws EngineUsageError("Not running")
  bool running() const;
  const RuntimeError& runtimeError() const;
  // Instructions a run may execute before it is stopped (0: no limit).
  void setStepLimit(uint64_t steps);

  // Binding of registered variables by name (case-insensitive); false when
  // no such variable exists or its type does not fit.
  bool bindObject(std::string_view name, Object* object);
  bool setOrdinal(std::string_view name, int64_t v);
  bool setReal(std::string_view name, long double v);
  bool setString(std::string_view name, std::string_view v);
  bool getOrdinal(std::string_view name, int64_t& v) const;
  bool getReal(std::string_view name, long double& v) const;
  bool getString(std::string_view name, std::string& v) const;

  // A registered class by name (case-insensitive) of the loaded program.
  const ClassInfo* findClass(std::string_view name) const;

  // A script routine by name (global procedures and functions), for the host
  // to call later.
  ScriptProc findProc(std::string_view name) const;
  // Calls a procedural value with one argument per parameter (value,
  // `const`, `var` or `out`; open arrays are not supported); afterwards the
  // `var`/`out` arguments hold what the routine left in them, and `result`,
  // when given, a function's result. Returns false when the arguments do not
  // fit and after a run-time error (see runtimeError()). A value kept from a
  // program that has since been replaced (by a compile, successful or not)
  // runs nothing, never another routine: invoke returns true, as for a
  // handler that did nothing, and leaves the arguments, the result and
  // runtimeError() as they were.
  // While the script runs (from a native routine, a property, or onLine) the
  // routine runs nested on top of it: its step count and stop request are
  // the run's (stop() ends both), handlers nest up to a limit (then "Stack
  // overflow"), and its run-time error ends only the routine: the script's
  // own try/except around the host call does not see it, and the run goes
  // on; if the run then succeeds, runtimeError() is empty again.
  bool invoke(const ScriptProc& proc, std::vector<ScriptValue>& args,
              ScriptValue* result = nullptr);
  // The simple form for handlers of ordinal, string and object parameters:
  // objects get `sender`, the others the strings in turn (ordinals parsed).
  bool invoke(const ScriptProc& proc, const std::vector<std::string>& stringArgs = {},
              Object* sender = nullptr);

  // Code completion: declarations whose names start with `prefix`; with a
  // qualifier, the members of the qualifier's type. `row` (1-based) selects
  // the routine whose locals are visible.
  std::vector<Completion> listIdentifiers(std::string_view prefix, std::string_view qualifier = {},
                                          int row = 0) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace vx::pascal
