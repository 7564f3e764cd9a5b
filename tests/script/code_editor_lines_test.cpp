// ScriptCode.Lines on the real code editor, offscreen: a script's TStrings
// whose every read and write is the editor's text, CP932 on the script's
// side and UTF-8 in the editor, with a final line break not counted as a
// line and lines added after a last line that has none.
#include <gtest/gtest.h>

#include "../controls/offscreen_app.h"
#include "pascal/pascal.h"
#include "script/host/code_editor_proxy.h"
#include "script/window/script_code_editor.h"
#include "text/sjis.h"

namespace vx::script {
namespace {

struct EditorHost {
  ScriptCodeEditor editor;
  TPSSynEdit proxy{&editor};
  pascal::Engine engine;
  std::string output;

  EditorHost() {
    editor.setEolMode(QsciScintilla::EolUnix);
    engine.onCompile = [this](pascal::Engine& e) {
      declareCodeEditorProxy(e);
      e.addVariable("ScriptCode", "TPSSynEdit");
      e.addFunction("procedure Writeln(s: String);",
                    [this](pascal::Call& c) { output += sjis::toUtf8(c.string(0)) + "\n"; });
    };
    engine.onExecute = [this](pascal::Engine& e) { e.bindObject("ScriptCode", &proxy); };
  }
  std::string run(const std::string& utf8Body) {
    output.clear();
    engine.setScriptText(sjis::fromUtf8("var l: TStrings; s: TStringList; i: Integer;\nbegin\n" +
                                        utf8Body + "\nend."));
    if (!engine.compile()) return "compile: " + engine.messages()[0].formatted();
    if (!engine.execute()) output += "error: " + engine.runtimeError().message;
    return output;
  }
  std::string text() const { return editor.text().toStdString(); }
};

TEST(CodeEditorLines, AreTheEditorsText) {
  struct Case {
    const char* name;
    const char* before;
    const char* body;
    const char* output;
    const char* after;
  };
  // clang-format off
  const Case cases[] = {
      {"CountsWithoutTheFinalBreak", "a\nb\n", "Writeln(IntToStr(ScriptCode.Lines.Count))", "2\n", "a\nb\n"},
      {"EmptyTextHasNoLines", "", "Writeln(IntToStr(ScriptCode.Lines.Count))", "0\n", ""},
      {"ReadsConvertedText", "x\n日本語\n", "Writeln(ScriptCode.Lines[1] + IntToStr(Length(ScriptCode.Lines[1])))",
       "日本語6\n", "x\n日本語\n"},
      {"AddsAfterALastLineWithoutBreak", "a", "ScriptCode.Lines.Add('b'); ScriptCode.Lines.Add('')",
       "", "a\nb\n\n"},
      {"AddsToAnEmptyText", "", "ScriptCode.Lines.Add('かな')", "", "かな\n"},
      {"InsertsPutsAndDeletes", "a\nb\nc",
       "l := ScriptCode.Lines; l.Insert(1, 'new'); l[0] := 'A'; l.Delete(3); l.Delete(2)", "", "A\nnew"},
      {"DeletesTheLastLine", "a\nb\n", "ScriptCode.Lines.Delete(1)", "", "a\n"},
      {"TextAndCommaText", "old\n",
       "ScriptCode.Lines.Text := 'one'#13#10'two'; Writeln(ScriptCode.Lines.CommaText)", "one,two\n",
       "one\ntwo\n"},
      {"AssignedFromAList", "old",
       "s := TStringList.Create; s.Add('p'); s.Add('q'); ScriptCode.Lines := s; s.Free", "", "p\nq\n"},
      {"TheSameObjectEachTime", "", "if ScriptCode.Lines = ScriptCode.Lines then Writeln('same')",
       "same\n", ""},
      {"BadIndex", "a", "try ScriptCode.Lines[1] := 'x' except on E: Exception do Writeln(E.Message) end",
       "List index out of bounds (1)\n", "a"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorHost host;
    host.editor.setText(QString::fromUtf8(c.before));
    EXPECT_EQ(host.run(c.body), c.output);
    EXPECT_EQ(host.text(), c.after);
  }
}

TEST(CodeEditorLines, AnUpdateIsOneUndoStep) {
  EditorHost host;
  host.editor.setText("keep\n");
  EXPECT_EQ(host.run("ScriptCode.Lines.BeginUpdate;\n"
                     "for i := 1 to 50 do ScriptCode.Lines.Add(IntToStr(i));\n"
                     "ScriptCode.Lines.EndUpdate;\n"
                     "Writeln(IntToStr(ScriptCode.Lines.Count))"),
            "51\n");
  EXPECT_TRUE(host.editor.updatesEnabled());
  host.editor.undo();
  EXPECT_EQ(host.text(), "keep\n");
}

// Inside an update the lines are read and changed as usual; the editor takes
// them all when the update ends, and an update that changed nothing leaves
// the text as it was, a last line without its break included.
TEST(CodeEditorLines, AnUpdateReachesTheEditorAtItsEnd) {
  EditorHost host;
  host.editor.setText("a\nb");
  host.run("ScriptCode.Lines.BeginUpdate; ScriptCode.Lines.EndUpdate;");
  EXPECT_EQ(host.text(), "a\nb");
  EXPECT_EQ(host.run("l := ScriptCode.Lines;\n"
                     "l.BeginUpdate;\n"
                     "l.Insert(0, 'z'); l[2] := 'B'; l.Delete(1); l.Add('c');\n"
                     "Writeln(IntToStr(l.Count) + ' ' + l[0] + l[1] + l[2]);\n"
                     "l.EndUpdate;"),
            "3 zBc\n");
  EXPECT_EQ(host.text(), "z\nB\nc\n");
}

TEST(CodeEditorLines, WithoutAnEditorRaise) {
  EditorHost host;
  host.proxy.attach(nullptr);
  EXPECT_EQ(
      host.run("try ScriptCode.Lines.Add('x') except on E: Exception do Writeln(E.Message) end"),
      "No code editor is attached\n");
}

}  // namespace
}  // namespace vx::script
