// Host objects as scripts reach them: one proxy per Qt object whatever the
// route, ownership as components have it, and every way a script can hold
// an object too long ending in a script exception, never a crash (these
// cases are meant for the sanitizer build).
#include <gtest/gtest.h>

#include <QToolButton>

#include "../controls/offscreen_app.h"
#include "session_harness.h"

namespace vx::script {
namespace {

using test::SessionHarness;

// Reads the output surface directly, because handlers run after h.run has returned and their
// Writeln lines are not in its result; with no lines, it returns empty text.
std::string lastLine(SessionHarness& h) {
  const QStringList lines = h.session.surfaces().output()->lines();
  return lines.isEmpty() ? std::string() : lines.last().toStdString();
}

// Finding by name in any letter case, Owner, Parent, the Components list and a handler's Sender
// all give the same object, so the equality tests hold. The handler runs on a real click after the
// script has ended.
TEST(HostObjects, EveryRouteToAControlYieldsTheSameObject) {
  SessionHarness h;
  const auto r = h.run(R"(
var i: Integer;
procedure Clicked(Sender: TObject);
begin
  if Sender = btnImage1 then Writeln('sender');
end;
begin
  if Self.FindComponent('BTNIMAGE1') = btnImage1 then Writeln('find');
  if btnImage1.Owner = Self then Writeln('owner');
  if btnImage1.Parent = Self then Writeln('parent');
  for i := 0 to Self.ComponentCount - 1 do
    if Self.Components[i] = btnImage1 then Writeln('components');
  if Self.FindComponent('nothing') = nil then Writeln('none');
  btnImage1.OnClick := @Clicked;
end.)");
  EXPECT_EQ(r.out, "find\nowner\nparent\ncomponents\nnone\n");
  h.session.surfaces().commandButton(QStringLiteral("btnImage1"))->click();
  EXPECT_EQ(lastLine(h), "sender");
}

// Every registration unit answers to its name in a uses clause.
TEST(HostObjects, ScriptsNameTheHostsUnits) {
  // Every unit name is accepted in one uses clause, and a constant can be qualified with its unit,
  // as Graphics.clRed.
  SessionHarness h;
  const auto r = h.run(
      "uses Graphics, Controls, Dialogs, CalcEdit, VrslGridEx, ChartHelper, uExtFunctions;\n"
      "begin Writeln(IntToStr(Graphics.clRed)); end.");
  EXPECT_EQ(r.out, "255\n");
  // An unknown unit stops the program before it runs; the compile message, containing Unknown
  // unit, appears in out.
  EXPECT_NE(h.run("uses NoSuchUnit; begin end.").out.find("Unknown unit"), std::string::npos);
}

// Freeing the owner also frees the part it owns, so reading part.Name afterwards raises
// EAccessViolation and the output stops after the count 1.
TEST(HostObjects, ComponentsAScriptMakesBelongToTheirOwner) {
  SessionHarness h;
  const auto r = h.run(R"(
var owner, part: TComponent;
begin
  owner := TComponent.Create(nil);
  part := TComponent.Create(owner);
  part.Name := 'Part1';
  if owner.FindComponent('Part1') = part then Writeln('owned');
  if part.Owner = owner then Writeln(IntToStr(owner.ComponentCount));
  owner.Free;
  Writeln(part.Name);
end.)");
  EXPECT_EQ(r.out, "owned\n1\n");
  EXPECT_EQ(r.exceptionClass, "EAccessViolation") << r.error;
}

// Each script holds an object past its end; each must end in the named
// exception (or finish), never reach freed memory.
TEST(HostObjects, AnObjectHeldTooLongIsAScriptExceptionNeverACrash) {
  // Each case names what it does wrong, the script body that does it, and the exception class it
  // must end in.
  struct Case {
    const char* what;
    const char* body;
    // For example, freeing twice and freeing a host button both finish normally, and a later write
    // to that button's Caption raises nothing.
    const char* exceptionClass;  // empty: the run finishes
  };
  const Case cases[] = {
      {"freed twice", "c := TComponent.Create(nil); c.Free; c.Free;", ""},
      {"used after Free", "c := TComponent.Create(nil); c.Free; Writeln(c.Name);",
       "EAccessViolation"},
      {"used after its owner freed it",
       "c := TComponent.Create(Self); TComponent.Create(c).Name := 'x'; "
       "d := c.Components[0]; c.Free; Writeln(d.Name);",
       "EAccessViolation"},
      {"a host object of another class", "Writeln(TComponent(TObject(Chart)).Name);",
       "EInvalidCast"},
      {"a component list past its end", "Writeln(Self.Components[100000].Name);", "EListError"},
      {"a host object freed by the script", "btnImage1.Free; btnImage1.Caption := 'still here';",
       ""},
  };
  // One harness serves every case; each body is compiled as a separate program in the same
  // session.
  SessionHarness h;
  for (const Case& c : cases) {
    const auto r =
        h.run(std::string("var c, d: TComponent;\nbegin\n  ") + c.body + "\nend.");
    // *c.exceptionClass is non-zero only for a non-empty class name, which selects the error
    // branch.
    if (*c.exceptionClass) {
      EXPECT_EQ(r.outcome, RunOutcome::RuntimeError) << c.what << ": " << r.out;
      EXPECT_EQ(r.exceptionClass, c.exceptionClass) << c.what << ": " << r.error;
    } else {
      EXPECT_EQ(r.outcome, RunOutcome::Finished) << c.what << ": " << r.out << r.error;
    }
  }
}

// keep is owned by the form; deleting its Qt object from outside, and not through the script, must
// make the next click's Writeln(keep.Name) fail with a message rather than read freed memory.
TEST(HostObjects, AHandlerMeetsAControlItsParentDeletedAsAScriptError) {
  SessionHarness h;
  h.run(R"(
var keep: TComponent;
procedure Use(Sender: TObject);
begin
  Writeln(keep.Name);
end;
begin
  keep := TComponent.Create(Self);
  keep.Name := 'Kept';
  btnImage1.OnClick := @Use;
end.)");
  QToolButton* button = h.session.surfaces().commandButton(QStringLiteral("btnImage1"));
  button->click();
  EXPECT_EQ(lastLine(h), "Kept");
  // The lookup by the object name Kept works because the Name the script set became the Qt object
  // name.
  delete h.session.form().findChild<QObject*>(QStringLiteral("Kept"));
  button->click();
  EXPECT_NE(lastLine(h).find("no longer exists"), std::string::npos) << lastLine(h);
}

// The second program replaces the first, so the click must not call First; the last line is the
// one the second run ended with, and no handler adds a line after it.
TEST(HostObjects, AHandlerOfAReplacedProgramIsNotCalled) {
  SessionHarness h;
  h.run(R"(
procedure First(Sender: TObject); begin Writeln('first'); end;
begin btnImage1.OnClick := @First; end.)");
  h.run(R"(
procedure Other(Sender: TObject); begin Writeln('other'); end;
procedure Second(Sender: TObject); begin Writeln('second'); end;
begin Writeln('ran'); end.)");
  h.session.surfaces().commandButton(QStringLiteral("btnImage1"))->click();
  EXPECT_EQ(lastLine(h), "--- 終了！---");
}

}  // namespace
}  // namespace vx::script
