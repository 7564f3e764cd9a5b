// TList, the Contnrs lists and TStringList.CustomSort where Delphi and Free
// Pascal part (Delphi's error texts, Pop of an empty stack), and where a
// script frees what a list holds, or the list itself, at the worst moment:
// a script error or an access violation, never a crash or a double free.
#include <gtest/gtest.h>

#include "script_host.h"

namespace vx::pascal::test {
namespace {

// Prefix of every case. TNoisy's destructor prints "destroy " plus Name and, when Owner is set,
// clears that list from inside its own destruction, which is how the cases make a list lose items
// while it is busy with them. The globals are shared by all case bodies. The four callbacks free
// the string list, clear it, clear the global l, or Halt partway through a sort. The prefix ends
// after its declarations, so the wrapped body the test appends becomes the main block.
const char* const kNoisy =
    "uses Classes, Contnrs, SysUtils;\n"
    "type\n"
    "  TNoisy = class\n"
    "    Name: String;\n"
    "    Owner: TObjectList;\n"
    "    constructor Create(const AName: String);\n"
    "    destructor Destroy; override;\n"
    "  end;\n"
    "constructor TNoisy.Create(const AName: String); begin Name := AName; end;\n"
    "destructor TNoisy.Destroy;\n"
    "begin\n"
    "  Writeln('destroy ' + Name);\n"
    "  if Owner <> nil then Owner.Clear;\n"
    "  inherited;\n"
    "end;\n"
    "var l: TList; o: TObjectList; a, b: TNoisy; s: TStack; q: TObjectQueue; p: Pointer;\n"
    "  sl: TStringList;\n"
    "function Freeing(List: TStringList; Index1, Index2: Integer): Integer;\n"
    "begin List.Free; Result := 0; end;\n"
    "function Clearing(List: TStringList; Index1, Index2: Integer): Integer;\n"
    "begin List.Clear; Result := 0; end;\n"
    "function ListClearing(Item1, Item2: Pointer): Integer;\n"
    "begin l.Clear; Result := 0; end;\n"
    "function Halting(Item1, Item2: Pointer): Integer;\n"
    "begin Halt; end;\n";

// One row: name becomes the gtest parameter name, so it must be a valid test-name identifier and
// unique within its array. body holds Pascal statements. output is the entire expected stdout,
// with each Writeln ending in a newline.
struct Case {
  const char* name;
  const char* body;
  const char* output;
};

// Empty fixture; each row of an instantiated array becomes its own test.
class ListCaseTest : public testing::TestWithParam<Case> {};

// Catching Exception and printing its class and message turns an error into one output line, so
// the expected text pins both the class and the message. For example, Delete(1) on a one-item list
// prints "EListError: List index out of bounds (1)".
TEST_P(ListCaseTest, Prints) {
  ScriptHost host;
  // Statements after a failing one never run. SortHalts expects empty output because Halt ends the
  // program before both 'after' and the handler. In CapacityGrowsAsDelphis nothing raises, so its
  // three Writeln lines make up the whole output.
  const std::string body = std::string("begin\n  try\n") + GetParam().body +
                           "\n  except\n    on E: Exception do Writeln(E.ClassName + ': ' + "
                           "E.Message);\n  end;\nend.";
  // The whole output is compared, so an extra "destroy" line from a second free, or a missing one,
  // fails the case.
  EXPECT_EQ(host.run(kNoisy + body), GetParam().output);
}

// clang-format off
const Case kErrors[] = {
    {"DeleteBeyondTheEnd", "l := TList.Create; l.Add(nil); l.Delete(1);",
     "EListError: List index out of bounds (1)\n"},
    {"ReadBeforeTheStart", "l := TList.Create; p := l[-1];",
     "EListError: List index out of bounds (-1)\n"},
    {"InsertPastTheEnd", "l := TList.Create; l.Insert(1, nil);",
     "EListError: List index out of bounds (1)\n"},
    {"FirstOfEmpty", "l := TList.Create; p := l.First;",
     "EListError: List index out of bounds (0)\n"},
    {"LastOfEmpty", "l := TList.Create; p := l.Last;",
     "EListError: List index out of bounds (-1)\n"},
    {"MoveBeyondTheEnd", "l := TList.Create; l.Add(nil); l.Move(0, 3);",
     "EListError: List index out of bounds (3)\n"},
    {"CapacityBelowCount", "l := TList.Create; l.Add(nil); l.Capacity := 0;",
     "EListError: List capacity out of bounds (0)\n"},
    {"NegativeCount", "l := TList.Create; l.Count := -1;",
     "EListError: List count out of bounds (-1)\n"},
    {"PopOfEmptyStack", "s := TStack.Create; p := s.Pop;",
     "EListError: List index out of bounds (-1)\n"},
    {"PeekOfEmptyQueue", "q := TObjectQueue.Create; q.Peek;",
     "EListError: List index out of bounds (0)\n"},
    {"CapacityGrowsAsDelphis",
     "l := TList.Create; l.Add(nil); Writeln(IntToStr(l.Capacity)); l.Count := 9; l.Add(nil);"
     " Writeln(IntToStr(l.Capacity)); l.Clear; Writeln(IntToStr(l.Capacity));",
     "4\n25\n0\n"},
};

// DestructorClearsItsOwnList traces the re-entrant path: Delete(0) frees a, whose destructor calls
// o.Clear, which frees b, so the output is "destroy a", "destroy b" and a Count of 0. In
// OwnedItemFreedFirstIsNotFreedAgain, a is freed by hand and o.Free then prints only "destroy b".
// IntegersInAnObjectList stores integers cast to TObject in an owning list, and o.Free still
// reaches 'done'.
const Case kFreedWhileListed[] = {
    {"ItemOfATListFreed",
     "l := TList.Create; a := TNoisy.Create('a'); l.Add(a); a.Free; Writeln(TNoisy(l[0]).Name);",
     "destroy a\nEAccessViolation: Access violation\n"},
    {"ItemOfAnObjectListFreed",
     "o := TObjectList.Create; a := TNoisy.Create('a'); o.Add(a); a.Free;"
     " Writeln(TNoisy(o[0]).Name);",
     "destroy a\nEAccessViolation: Access violation\n"},
    {"OwnedItemFreedFirstIsNotFreedAgain",
     "o := TObjectList.Create; a := TNoisy.Create('a'); b := TNoisy.Create('b');"
     " o.Add(a); o.Add(b); a.Free; o.Free; Writeln('done');",
     "destroy a\ndestroy b\ndone\n"},
    {"NotOwnedItemsStay",
     "o := TObjectList.Create(False); a := TNoisy.Create('a'); o.Add(a); o.Free;"
     " Writeln(a.Name); a.Free;",
     "a\ndestroy a\n"},
    {"DestructorClearsItsOwnList",
     "o := TObjectList.Create; a := TNoisy.Create('a'); a.Owner := o; o.Add(a);"
     " o.Add(TNoisy.Create('b')); o.Delete(0); Writeln(IntToStr(o.Count));",
     "destroy a\ndestroy b\n0\n"},
    {"DestructorUsesTheListBeingFreed",
     "o := TObjectList.Create; a := TNoisy.Create('a'); a.Owner := o; o.Add(a);"
     " o.Add(TNoisy.Create('b')); o.Free; Writeln('done');",
     "destroy b\ndestroy a\nException: Access violation\n"},
    {"ListOfItselfFreed",
     "o := TObjectList.Create; o.Add(o); o.Free; Writeln('done');",
     "done\n"},
    {"NestedOwningLists",
     "o := TObjectList.Create; l := TObjectList.Create; TObjectList(l).Add(TNoisy.Create('in'));"
     " o.Add(l); o.Add(TNoisy.Create('out')); o.Free; Writeln('done');",
     "destroy out\ndestroy in\ndone\n"},
    {"IntegersInAnObjectList",
     "o := TObjectList.Create; o.Add(TObject(12345)); p := o.Extract(TObject(12345));"
     " o.Add(TObject(7)); o.Free; Writeln('done');",
     "done\n"},
    {"CustomSortFreesTheList",
     "sl := TStringList.Create; sl.CommaText := 'b,a,c'; sl.CustomSort(Freeing);",
     "EAccessViolation: Access violation\n"},
    {"CustomSortClearsTheList",
     "sl := TStringList.Create; sl.CommaText := 'b,a,c'; sl.CustomSort(Clearing);",
     "EStringListError: List changed while it was sorted\n"},
    {"SortClearsTheList",
     "l := TList.Create; l.Add(nil); l.Add(nil); l.Sort(ListClearing);",
     "EListError: List changed while it was sorted\n"},
    {"SortHalts",
     "l := TList.Create; l.Add(nil); l.Add(nil); l.Sort(Halting); Writeln('after');",
     ""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(DelphiErrors, ListCaseTest, testing::ValuesIn(kErrors),
                         [](const auto& info) { return std::string(info.param.name); });
// Names come from each row's name field, so adding a row to either array adds a test; the two
// suites share the fixture and the prefix.
INSTANTIATE_TEST_SUITE_P(FreedWhileListed, ListCaseTest, testing::ValuesIn(kFreedWhileListed),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vx::pascal::test
