// Typed pointers as the engine alone judges them: a dereference of nil, of
// a disposed value, of a local of a routine that has returned or of data
// of another type is a script error, never a crash; a second Dispose is an
// invalid pointer operation; values New made and never disposed go with the
// program. Free Pascal cannot show these (it crashes or corrupts memory).
#include <gtest/gtest.h>

#include "script_host.h"

namespace vx::pascal::test {
namespace {

const char* const kDeclarations =
    "type\n"
    "  PInt = ^Integer;\n"
    "  PStr = ^String;\n"
    "  PRec = ^TRec;\n"
    "  TRec = record n: Integer; s: String; a: array of Integer; next: PRec; end;\n"
    "  PBig = ^TBig;\n"
    "  TBig = array[0..99] of Integer;\n"
    "var p, q: PInt; r, r2: PRec; x: Integer; o: TObject; raw: Pointer; big: TBig;\n"
    "function LocalAddress(v: Integer): PInt;\n"
    "var y: Integer;\n"
    "begin y := v; Result := @y; end;\n"
    "procedure KeepAndFail;\n"
    "var z: Integer;\n"
    "begin z := 1; p := @z; raise Exception.Create('gone'); end;\n"
    "function DisposeR2: String;\n"
    "begin Dispose(r2); Result := 'late'; end;\n";

struct FaultCase {
  const char* name;
  const char* statements;
  const char* error;  // the class and message the script catches
};

class PointerFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(PointerFaultTest, IsAScriptErrorTheScriptCanCatch) {
  ScriptHost host;
  std::string body = std::string("begin\n  try\n    ") + GetParam().statements +
                     ";\n    Writeln('no error');\n"
                     "  except\n    on E: Exception do Writeln(E.ClassName + ': ' + E.Message);\n"
                     "  end;\nend.";
  EXPECT_EQ(host.run(kDeclarations + body), std::string(GetParam().error) + "\n");
}

constexpr const char* kAccessViolation = "EAccessViolation: Access violation";
constexpr const char* kInvalidPointer = "EInvalidPointer: Invalid pointer operation";

INSTANTIATE_TEST_SUITE_P(
    Pointers, PointerFaultTest,
    testing::Values(
        FaultCase{"NilRead", "p := nil; x := p^", kAccessViolation},
        FaultCase{"NilFieldWrite", "r := nil; r.n := 1", kAccessViolation},
        FaultCase{"ReadAfterDispose", "New(p); Dispose(p); x := p^", kAccessViolation},
        FaultCase{"WriteThroughAliasAfterDispose", "New(r); r2 := r; Dispose(r); r2^.s := 'x'",
                  kAccessViolation},
        FaultCase{"DoubleDispose", "New(p); q := p; Dispose(p); Dispose(q)", kInvalidPointer},
        FaultCase{"DisposeVariable", "Dispose(PInt(@x))", kInvalidPointer},
        FaultCase{"DisposeField", "New(r); Dispose(PStr(@r^.s))", kInvalidPointer},
        FaultCase{"LocalOfReturnedRoutine", "p := LocalAddress(1); x := p^", kAccessViolation},
        // The next call reuses the frame's slots: the old pointer must not
        // reach the new local.
        FaultCase{"LocalOfEarlierCall", "p := LocalAddress(1); q := LocalAddress(2); x := p^",
                  kAccessViolation},
        FaultCase{"LocalLeftByAnException", "try KeepAndFail; except end; p^ := 5",
                  kAccessViolation},
        FaultCase{"IntegerReadAsString", "raw := @x; Writeln(PStr(raw)^)", kAccessViolation},
        FaultCase{"StringFieldWrittenAsInteger", "New(r); raw := @r^.s; PInt(raw)^ := 12345",
                  kAccessViolation},
        FaultCase{"PastTheVariable", "raw := @x; x := PBig(raw)^[50]", kAccessViolation},
        FaultCase{"PointerCastToObject", "raw := @x; o := TObject(raw); Writeln(o.ClassName)",
                  "EInvalidCast: Invalid class typecast"},
        FaultCase{"ObjectInPointer", "o := TObject.Create; raw := o; p := raw; x := p^",
                  kAccessViolation},
        FaultCase{"ElementIndexOutOfRange", "x := 100; raw := @big[x]",
                  "ERangeError: Range check error"},
        // The array's memory is never handed out: its lock gives a pointer
        // to nothing.
        FaultCase{"LockedArrayReadThrough",
                  "raw := VarArrayLock(VarArrayOf([1, 2])); x := PInt(raw)^", kAccessViolation},
        FaultCase{"LockedArrayAsObject",
                  "raw := VarArrayLock(VarArrayOf([1])); Writeln(TObject(raw).ClassName)",
                  "EInvalidCast: Invalid class typecast"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

// Run under the leak checker: values New made and never disposed, with
// strings, dynamic arrays and pointers to each other, go with the program,
// also when a run is repeated.
TEST(Pointers, ValuesLeftAllocatedGoWithTheProgram) {
  ScriptHost host;
  std::string source = std::string(kDeclarations) +
                       "var k: Integer;\n"
                       "begin\n"
                       "  r := nil;\n"
                       "  for k := 1 to 100 do begin\n"
                       "    New(r2); r2^.s := 'node ' + IntToStr(k); SetLength(r2^.a, k);\n"
                       "    r2^.next := r; r := r2;\n"
                       "  end;\n"
                       "  Writeln(r^.s + ' ' + r^.next^.s);\n"
                       "end.";
  EXPECT_EQ(host.run(source), "node 100 node 99\n");
  EXPECT_EQ(host.run(source), "node 100 node 99\n");
}

// A statement that disposes the value it is storing into: the store lands
// in memory kept for that, not in freed memory, and what it stored is
// released once the memory goes (after enough later disposals, or with the
// program).
TEST(Pointers, DisposalDuringAStoreIsHarmless) {
  ScriptHost host;
  EXPECT_EQ(host.run(std::string(kDeclarations) +
                     "var k: Integer;\n"
                     "begin\n"
                     "  New(r2); r2^.s := DisposeR2 + IntToStr(x);\n"
                     "  New(r2); r2^.s := DisposeR2 + IntToStr(x);\n"
                     "  for k := 1 to 300000 do begin New(r); Dispose(r); end;\n"
                     "  Writeln('done');\n"
                     "end."),
            "done\n");
}

struct CompileErrorCase {
  const char* name;
  const char* source;
  const char* message;
};

class PointerCompileErrorTest : public testing::TestWithParam<CompileErrorCase> {};

TEST_P(PointerCompileErrorTest, IsReportedWhereItIs) {
  ScriptHost host;
  EXPECT_FALSE(host.compile(GetParam().source));
  EXPECT_EQ(host.firstMessage(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Pointers, PointerCompileErrorTest,
    testing::Values(
        CompileErrorCase{"IncOfPointer", "var p: ^Integer;\nbegin Inc(p); end.",
                         "[Error] (2:7): Pointer arithmetic is not supported"},
        CompileErrorCase{"PointerPlusInteger", "var p: ^Integer;\nbegin p := p + 1; end.",
                         "[Error] (2:14): Pointer arithmetic is not supported"},
        CompileErrorCase{"NewOfUntypedPointer", "var p: Pointer;\nbegin New(p); end.",
                         "[Error] (2:7): Typed pointer required"},
        CompileErrorCase{"UntypedDereference", "var p: Pointer; x: Integer;\nbegin x := p^; end.",
                         "[Error] (2:14): Typed pointer required"},
        CompileErrorCase{"DynamicArrayElement",
                         "var a: array of Integer; p: Pointer;\nbegin p := @a[0]; end.",
                         "[Error] (2:15): Cannot take the address of this variable"},
        CompileErrorCase{"IntegerToPointer",
                         "type PInt = ^Integer;\nvar p: PInt;\nbegin p := PInt(5); end.",
                         "[Error] (3:19): Invalid type cast"},
        CompileErrorCase{
            "PointerToObject",
            "type PInt = ^Integer;\nvar p: PInt; o: TObject;\nbegin o := TObject(p); end.",
            "[Error] (3:22): Invalid type cast"},
        CompileErrorCase{"OtherPointerType",
                         "type PInt = ^Integer; PReal = ^Double;\nvar p: PInt; d: PReal;\n"
                         "begin p := d; end.",
                         "[Error] (3:9): Type mismatch"},
        CompileErrorCase{"TargetNeverDeclared", "type PMissing = ^TMissing;\nbegin end.",
                         "[Error] (1:18): Unknown identifier 'TMissing'"}),
    [](const testing::TestParamInfo<CompileErrorCase>& info) { return info.param.name; });

}  // namespace
}  // namespace vx::pascal::test
