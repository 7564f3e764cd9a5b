// A TStrings whose lines belong to the host: every read and write of the
// script reaches the host's storage at once, BeginUpdate/EndUpdate (and the
// operations that change many lines) tell it once, and the rest of TStrings
// works on it as on a TStringList.
#include <gtest/gtest.h>

#include "rtl/strings.h"
#include "script_host.h"

namespace vx::pascal::test {
namespace {

// A widget's lines as a host keeps them, with a log of what reached it:
// each change outside an update, and an update with its count of changes.
struct FakeLines : HostStrings {
  std::vector<std::string> lines;
  // Records what reached the host: a change's name when it happens outside an update, "begin" when
  // an update opens, and "end(n)" with the number of changes made while it was open.
  std::vector<std::string> log;
  bool updating = false;
  // Counts the changes since the last setUpdating call; it is reset both when an update opens and
  // right after the update is reported at its end.
  int changes = 0;

  int count() const override { return int(lines.size()); }
  // get and put go through at(), which throws std::out_of_range on a bad index, while insert and
  // remove index directly. BadIndexesNeverReachTheHost relies on the range checks happening before
  // any of these is called.
  std::string get(int i) const override { return lines.at(size_t(i)); }
  void put(int i, std::string_view s) override {
    lines.at(size_t(i)) = s;
    changed("put");
  }
  void insert(int i, std::string_view s) override {
    lines.insert(lines.begin() + i, std::string(s));
    changed("insert");
  }
  void remove(int i) override {
    lines.erase(lines.begin() + i);
    changed("remove");
  }
  void clear() override {
    lines.clear();
    changed("clear");
  }
  // The end entry is built from changes before the reset, so it reports the count for the update
  // now closing. The Nested case logs one "begin" and one "end(3)" for two nested BeginUpdate
  // calls, so only the outermost opening and closing reach this method.
  void setUpdating(bool on) override {
    log.push_back(on ? "begin" : "end(" + std::to_string(changes) + ")");
    updating = on;
    changes = 0;
  }
  // Inside an update a change is only counted, so an operation that touches many lines shows as
  // one begin/end pair rather than as one entry per change.
  void changed(const char* what) {
    if (updating)
      ++changes;
    else
      log.push_back(what);
  }
};

// memo is declared before live, so it is built first and can be handed to LiveStrings. Members are
// destroyed in reverse order, so live goes before memo.
struct LiveHost : ScriptHost {
  FakeLines memo;
  std::unique_ptr<LiveStrings> live = std::make_unique<LiveStrings>(memo);

  LiveHost() {
    // MemoLines hands out the same LiveStrings on every call. In the first test the script calls
    // l.Free, and a later MemoLines.Count still gives 4, so a Free from the script leaves this
    // object usable.
    extraDeclarations = [this](Engine& e) {
      e.addFunction("function MemoLines: TStrings;",
                    [this](Call& k) { k.returnObject(live.get()); });
    };
  }
  // Brackets each line so that empty lines and line boundaries show in the expected strings.
  std::string lines() const {
    std::string out;
    for (const std::string& l : memo.lines) out += "<" + l + ">";
    return out;
  }
};

TEST(LiveStrings, ReadsAndWritesTheHostsLinesAtOnce) {
  LiveHost host;
  host.memo.lines = {"first", "second"};
  EXPECT_EQ(host.run("var l: TStrings; i: Integer;\n"
                     "begin\n"
                     "  l := MemoLines;\n"
                     "  Writeln(IntToStr(l.Count) + ' ' + l[1] + ' ' + l.ClassName);\n"
                     "  if l is TStrings then Writeln('is TStrings');\n"
                     "  l.Add('third');\n"
                     "  l.Insert(0, 'zero');\n"
                     "  l[2] := 'SECOND';\n"
                     "  l.Delete(1);\n"
                     "  l.Exchange(0, 1);\n"
                     "  l.Move(2, 0);\n"
                     "  Writeln(IntToStr(l.IndexOf('zero')) + ' ' + IntToStr(l.IndexOf('none')));\n"
                     "  l.Values['k'] := 'v';\n"
                     "  Writeln(l.Values['k'] + ' ' + l.Names[3]);\n"
                     "  l.Free;\n"
                     "  Writeln(IntToStr(MemoLines.Count));\n"
                     "end."),
            "2 second TStrings\nis TStrings\n2 -1\nv k\n4\n");
  EXPECT_EQ(host.lines(), "<third><SECOND><zero><k=v>");
}

// Each case starts from the single line 'old', and log is the exact sequence of calls expected on
// the host. Text's end(4) matches dropping 'old' and adding three lines. The comma text makes
// three changes for two lines, and AddStrings makes one for its one added line.
TEST(LiveStrings, TheOperationsOfManyLinesRunInOneUpdate) {
  struct Case {
    const char* name;
    const char* statement;
    const char* lines;
    std::vector<std::string> log;
  };
  // clang-format off
  const Case cases[] = {
      {"Text", "l.Text := 'a'#13#10'b'#10'c'", "<a><b><c>", {"begin", "end(4)"}},
      {"CommaText", "l.CommaText := 'x,\"y z\"'", "<x><y z>", {"begin", "end(3)"}},
      {"Assign", "s := TStringList.Create; s.Add('p'); s.Add('q'); l.Assign(s); s.Free",
       "<p><q>", {"begin", "end(3)"}},
      {"AddStrings", "s := TStringList.Create; s.Add('p'); l.AddStrings(s); s.Free",
       "<old><p>", {"begin", "end(1)"}},
      {"AddStringsOfItself", "l.AddStrings(l)", "<old><old>", {"begin", "end(1)"}},
      {"Nested", "l.BeginUpdate; l.Add('1'); l.BeginUpdate; l.Add('2'); l.EndUpdate; l.Add('3'); "
                 "l.EndUpdate; l.Add('4')",
       "<old><1><2><3><4>", {"begin", "end(3)", "insert"}},
      {"LoneEndUpdate", "l.EndUpdate; l.Add('1')", "<old><1>", {"insert"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Labels any failure with the case name, since the cases run in one loop rather than as
    // separate tests.
    SCOPED_TRACE(c.name);
    // A fresh host for each case, so memo's log starts empty.
    LiveHost host;
    host.memo.lines = {"old"};
    // The statement prints nothing and raises nothing, so any output at all means the run failed.
    EXPECT_EQ(
        host.run(std::string("var l: TStrings; s: TStringList;\nbegin\n  l := MemoLines;\n  ") +
                 c.statement + ";\nend."),
        "");
    EXPECT_EQ(host.lines(), c.lines);
    // In LoneEndUpdate the unmatched EndUpdate leaves no entry, and the Add that follows is still
    // logged as a plain insert.
    EXPECT_EQ(host.memo.log, c.log);
  }
}

// The script leaves two updates open when its exception ends the run, and the host has seen only
// the outermost "begin".
TEST(LiveStrings, AnUpdateLeftOpenByAFailedRunEndsWhenTheHostEndsIt) {
  LiveHost host;
  EXPECT_EQ(host.run("begin MemoLines.BeginUpdate; MemoLines.BeginUpdate; MemoLines.Add('a');"
                     " raise Exception.Create('stop'); end."),
            "error: stop");
  EXPECT_EQ(host.memo.log, std::vector<std::string>{"begin"});
  // Closes the open updates from the host side until the count reaches zero. Only the last
  // endUpdate reaches the host, as end(1) for the one Add made inside.
  for (rtl::Strings& s = host.live->strings(); s.updateCount() > 0;) s.endUpdate();
  EXPECT_EQ(host.memo.log, (std::vector<std::string>{"begin", "end(1)"}));
}

TEST(LiveStrings, ReadsAsAnyListDoes) {
  LiveHost host;
  host.memo.lines = {"a b", "c"};
  // The live list serves only as a source here. Text's length of 8 is the four characters of text
  // plus a two-character break after each of the two lines.
  EXPECT_EQ(host.run("var s: TStringList;\n"
                     "begin\n"
                     "  Writeln(MemoLines.CommaText);\n"
                     "  s := TStringList.Create;\n"
                     "  s.Assign(MemoLines);\n"
                     "  s.AddStrings(MemoLines);\n"
                     "  Writeln(s.CommaText + ' ' + IntToStr(Length(MemoLines.Text)));\n"
                     "  s.Free;\n"
                     "end."),
            "\"a b\",c\n\"a b\",c,\"a b\",c 8\n");
}

// Each statement is out of range for two lines: the valid indexes are 0 and 1, and insert allows
// up to 2. The script sees EStringListError and the host's lines stay unchanged.
TEST(LiveStrings, BadIndexesNeverReachTheHost) {
  const char* const statements[] = {"Writeln(l[2])",    "l[-1] := 'x'",     "l.Delete(2)",
                                    "l.Insert(3, 'x')", "l.Exchange(0, 5)", "l.Move(0, 2)"};
  for (const char* statement : statements) {
    SCOPED_TRACE(statement);
    LiveHost host;
    host.memo.lines = {"a", "b"};
    const std::string out = host.run(
        std::string("var l: TStrings;\nbegin\n  l := MemoLines;\n  try\n    ") + statement +
        ";\n  except\n    on E: Exception do Writeln(E.ClassName);\n  end;\nend.");
    EXPECT_EQ(out, "EStringListError\n");
    EXPECT_EQ(host.lines(), "<a><b>");
  }
}

// The host keeps only text. AddObject adds the line, setting Objects[0] raises nothing, and
// reading an object back gives nil.
TEST(LiveStrings, ObjectsOfLinesThatKeepNoneAreNil) {
  LiveHost host;
  host.memo.lines = {"a"};
  EXPECT_EQ(host.run("begin\n"
                     "  MemoLines.AddObject('b', MemoLines);\n"
                     "  MemoLines.Objects[0] := MemoLines;\n"
                     "  if MemoLines.Objects[1] = nil then Writeln('nil');\n"
                     "end."),
            "nil\n");
  EXPECT_EQ(host.lines(), "<a><b>");
}

}  // namespace
}  // namespace vx::pascal::test
