// Where the run's error points when an exception is raised again: at the
// place the exception was first raised (a `raise`, a faulting statement, a
// host routine), as Delphi keeps an exception's address; `raise E` of a
// caught exception is a raise of its own.
#include <gtest/gtest.h>

#include "script_host.h"

namespace vx::pascal::test {
namespace {

struct RaisePlaceCase {
  const char* name;
  const char* source;  // row 1 is the empty line R"( starts with
  const char* message;
  int procNo;
  int row;
};

class RaisePlaceTest : public testing::TestWithParam<RaisePlaceCase> {};

TEST_P(RaisePlaceTest, UncaughtErrorPointsAtTheFirstRaise) {
  ScriptHost host;
  ASSERT_TRUE(host.compile(GetParam().source)) << host.firstMessage();
  EXPECT_FALSE(host.engine.execute());
  const RuntimeError& e = host.engine.runtimeError();
  EXPECT_EQ(e.message, GetParam().message);
  EXPECT_EQ(e.procNo, GetParam().procNo);
  EXPECT_EQ(e.row, GetParam().row);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    ReRaise, RaisePlaceTest,
    testing::Values(
        RaisePlaceCase{"BareRaiseInExcept", R"(
begin
  try
    raise Exception.Create('first');
  except
    Writeln('handled');
    raise;
  end;
end.)", "first", 0, 4},
        RaisePlaceCase{"FinallyPassesDivisionByZeroOn", R"(
var i: Integer;
begin
  i := 0;
  try
    i := 5 div i;
  finally
    Writeln('cleanup');
  end;
end.)", "Division by zero", 0, 6},
        RaisePlaceCase{"UnmatchedOnClausesInsideARoutine", R"(
procedure P;
var a: array of Integer;
begin
  SetLength(a, 1);
  try
    a[3] := 1;
  except
    on E: EConvertError do Writeln('convert');
  end;
end;
begin
  P;
end.)", "Range check error", 1, 7},
        RaisePlaceCase{"HostRoutineExceptionThroughNestedTries", R"(
var n: Integer;
begin
  try
    try
      try
        n := StrToInt('abc');
      finally
        Writeln('inner finally');
      end;
    except
      on E: EDivByZero do Writeln('no');
    end;
  finally
    Writeln('outer finally');
  end;
end.)", "'abc' is not a valid integer value", 0, 7},
        // Another exception raised and handled while the first is held
        // leaves the first one's place alone.
        RaisePlaceCase{"ReRaiseAfterARoutineHandledItsOwnException", R"(
procedure Noisy;
begin
  try
    raise Exception.Create('second');
  except
    Writeln('second handled');
  end;
end;
begin
  try
    raise Exception.Create('first');
  except
    Noisy;
    raise;
  end;
end.)", "first", 0, 12},
        RaisePlaceCase{"ReRaiseInARoutineCalledFromTheHandler", R"(
procedure Check(const s: String);
begin
  try
    StrToInt(s);
  except
    raise;
  end;
end;
begin
  try
    raise Exception.Create('first');
  except
    Check('x');
  end;
end.)", "'x' is not a valid integer value", 1, 5},
        RaisePlaceCase{"RaiseOfTheCaughtObjectIsANewRaise", R"(
begin
  try
    raise Exception.Create('first');
  except
    on E: Exception do
    begin
      E.Message := 'again';
      raise E;
    end;
  end;
end.)", "again", 0, 9},
        RaisePlaceCase{"ReRaiseOfARaiseE", R"(
begin
  try
    try
      raise Exception.Create('first');
    except
      on E: Exception do raise E;
    end;
  except
    raise;
  end;
end.)", "first", 0, 7}),
    [](const testing::TestParamInfo<RaisePlaceCase>& info) { return info.param.name; });
// clang-format on

}  // namespace
}  // namespace vx::pascal::test
