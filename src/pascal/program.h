// A compiled program: routines with their byte code, constants, types,
// native routines and host classes. The VM runs it; the disassembler prints it.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "pascal/opcodes.h"
#include "pascal/pascal.h"
#include "pascal/types.h"
#include "pascal/value.h"

namespace vx::pascal {

struct SourcePos {
  int module = 0;
  int row = 0, col = 0;
};

struct Function {
  std::string name;
  const Signature* sig = nullptr;
  std::vector<Instr> code;
  std::vector<SourcePos> pos;  // one per instruction
  int frameSize = 0;           // slots, including arguments
  int argSlots = 0;            // result + parameters (+ static link)
  int resultSlots = 0;
  const Type* resultType = nullptr;
  std::vector<int> managedSlots;  // released when the routine returns
  // What pointers may reach in the frame (see pointer_blocks.h): the
  // variables whose address is taken. Empty when there are none.
  std::vector<SlotTag> addressable;
  bool defined = false;  // has a body (not only a forward declaration)
  // A script class's method: its signature without Self. A method pointer
  // to it carries the instance that becomes Self.
  const Signature* methodSig = nullptr;
  bool classMethod = false;  // Self is a class, not an instance
};

struct NativeFunction {
  std::string name;
  const Signature* sig = nullptr;
  NativeRoutine fn;
  ClassInfo* cls = nullptr;  // methods: Self is the first argument
  bool isConstructor = false;
  bool isDestructor = false;
  bool classMethod = false;  // called on the class, not an instance
};

struct ScriptMethod;

struct PropertyInfo {
  std::string name;
  const Type* type = nullptr;
  std::vector<Param> indexParams;
  bool readOnly = false;
  int getter = -1, setter = -1;  // native indices
  // Properties of script classes read and write a field or call a method.
  int readField = -1, writeField = -1;  // slot offsets into the fields
  const ScriptMethod* readMethod = nullptr;
  const ScriptMethod* writeMethod = nullptr;
  const ClassInfo* owner = nullptr;  // script properties: the declaring class
  // `index N`: N goes to the accessor methods after the array indices.
  bool hasIndex = false;
  int64_t index = 0;
};

// A method of a class declared in the script: a script routine whose first
// parameter is Self (the instance; the class for class methods).
struct ScriptMethod {
  std::string name;
  const Signature* sig = nullptr;  // without Self
  int function = -1;
  int vslot = -1;                    // index into the class's virtual table; -1: static
  const ClassInfo* owner = nullptr;  // the class that declares it
  bool isConstructor = false;
  bool isDestructor = false;
  bool classMethod = false;
};

// A call through a virtual slot: the slot, and the class whose declaration
// the call was compiled against (Self must be of it or a descendant).
struct VirtualSite {
  int slot;
  const struct ClassInfo* declared;
};

struct ClassInfo {
  std::string name;
  ClassInfo* parent = nullptr;
  Type* type = nullptr;     // the instance type
  Type* refType = nullptr;  // the metaclass
  // Lower-case member name -> overloads (native indices).
  std::unordered_map<std::string, std::vector<int>> methods;
  std::unordered_map<std::string, PropertyInfo> properties;
  std::string defaultProperty;  // lower case
  // Classes the script declares: their methods, fields (inherited ones
  // first), virtual table (script routine per slot, -1 where abstract), and
  // the host constructor that makes the instance their fields hang on.
  bool script = false;
  bool forward = false;  // declared `class;`, body not yet read
  std::unordered_map<std::string, std::vector<const ScriptMethod*>> scriptMethods;
  const Type* fields = nullptr;  // a record
  std::vector<int> vtable;
  int allocator = -1;   // native constructor index
  int destructor = -1;  // script routine run by Free; -1: none
  bool inheritsFrom(const ClassInfo* other) const {
    for (const ClassInfo* c = this; c; c = c->parent)
      if (c == other) return true;
    return false;
  }
};

// A global variable a host can reach by name.
struct GlobalVar {
  std::string name;
  const Type* type = nullptr;
  int index = 0;
};

struct Program {
  std::deque<std::unique_ptr<Type>> types;
  std::deque<std::unique_ptr<Signature>> signatures;
  std::deque<std::unique_ptr<ClassInfo>> classes;
  std::deque<Function> functions;    // functions[0] is the main block
  std::deque<ScriptMethod> methods;  // of script classes
  std::vector<VirtualSite> virtualSites;
  std::vector<NativeFunction> natives;
  std::vector<Slot> constants;
  std::vector<StrRep*> strings;        // immortal
  std::vector<const Type*> typeTable;  // operands T[d]
  std::vector<std::string> modules;
  std::unordered_map<std::string, GlobalVar> globals;  // by lower-case name
  std::unordered_map<std::string, int> routines;       // by lower-case name
  int globalSlots = 0;                                 // the main frame's size
  // Tells the procedural values handed to the host (ScriptProc::program)
  // from those of every other program; never 0.
  uint64_t serial = 0;
  // The host's Writeln(s) (a native index; -1: none), and the global that
  // holds the line Write has begun and no Writeln has completed yet.
  int lineSink = -1;
  int pendingLine = -1;

  ~Program() {
    for (StrRep* s : strings) std::free(s);
  }
  int typeIndex(const Type* t) {
    for (size_t k = 0; k < typeTable.size(); ++k)
      if (typeTable[k] == t) return int(k);
    typeTable.push_back(t);
    return int(typeTable.size() - 1);
  }
};

std::string disassemble(const Program& p);
std::string disassemble(const Program& p, const Function& f);

}  // namespace vx::pascal
