/*
 * Declares the script classes TBufferCoord and TPSSynEdit and routes each TPSSynEdit member to the
 * proxy's attached CodeEditorAccess. A handler finds the proxy from the call and fetches its
 * editor. Most handlers raise a script error when no editor is attached. TBufferCoord values cross
 * as a two-item record, Char then Line. Lines hands the script the LiveStrings that attach builds
 * for the current editor.
 */
#include "script/host/code_editor_proxy.h"

#include "rtl/strings.h"
#include "script/objects/checked_cast.h"

namespace vx::script {

namespace {

constexpr const char kNoEditorMessage[] = "No code editor is attached";

// May be nullptr; handlers that need an editor go through editorOf instead.
CodeEditorAccess* attached(pascal::Call& call) { return hostSelf<TPSSynEdit>(call).editor(); }

CodeEditorAccess& editorOf(pascal::Call& call) {
  CodeEditorAccess* e = attached(call);
  if (!e) throw pascal::ScriptException(kNoEditorMessage);
  return *e;
}

// Items are built in declaration order, so items[0] is Char and items[1] is Line; coordArg reads
// them back the same way.
pascal::ScriptValue coordValue(BufferCoord c) {
  return pascal::ScriptValue::ofItems(
      {pascal::ScriptValue::ofOrdinal(c.ch), pascal::ScriptValue::ofOrdinal(c.line)});
}

BufferCoord coordArg(pascal::Call& call, int i) {
  const pascal::ScriptValue v = call.value(i);
  if (v.items.size() < 2) return {};
  return {static_cast<int>(v.items[0].ordinal), static_cast<int>(v.items[1].ordinal)};
}

// CaretX or CaretY: one coordinate of the caret, the other kept.
void caretPart(pascal::ClassBuilder& cls, const char* name, int BufferCoord::*part) {
  cls.property(
      name, "Integer", false,
      [part](pascal::Call& c) { c.returnOrdinal(editorOf(c).caret().*part); },
      [part](pascal::Call& c) {
        // Reads the whole caret, replaces one coordinate and writes both back, so setting CaretX
        // to 5 with the caret at (3,7) moves it to (5,7).
        BufferCoord at = editorOf(c).caret();
        at.*part = static_cast<int>(c.ordinal(0));
        editorOf(c).setCaret(at);
      });
}

pascal::LiveStrings& linesOf(pascal::Call& call) {
  // Called only for its check, which raises when no editor is attached, before lines() is
  // dereferenced; lines() is nil exactly then.
  editorOf(call);
  return *static_cast<TPSSynEdit*>(call.self())->lines();
}

}  // namespace

void TPSSynEdit::attach(CodeEditorAccess* editor) {
  editor_ = editor;
  // Each attach builds a new LiveStrings over the editor's text lines and drops the previous one;
  // attaching nullptr leaves Lines nil.
  lines_ = editor ? std::make_unique<pascal::LiveStrings>(editor->textLines()) : nullptr;
}

void declareCodeEditorProxy(pascal::Engine& engine) {
  // Declared before TPSSynEdit, whose CaretXY, WordStart, WordEnd and SetCaretAndSelection name
  // this type.
  engine.addType("TBufferCoord", "record Char: integer; Line: integer; end");
  pascal::ClassBuilder& cls = engine.addClass("TPSSynEdit", "TObject");
  caretPart(cls, "CaretX", &BufferCoord::ch);
  caretPart(cls, "CaretY", &BufferCoord::line);
  cls.property(
         "CaretXY", "TBufferCoord", false,
         [](pascal::Call& c) { c.returnValue(coordValue(editorOf(c).caret())); },
         [](pascal::Call& c) { editorOf(c).setCaret(coordArg(c, 0)); })
      .property("WordAtCursor", "string", true,
                [](pascal::Call& c) { c.returnString(editorOf(c).wordAtCursor()); })
      .property("WordAtMouse", "string", true,
                [](pascal::Call& c) { c.returnString(editorOf(c).wordAtMouse()); })
      .property(
          "Lines", "TStrings", false, [](pascal::Call& c) { c.returnObject(&linesOf(c)); },
          [](pascal::Call& c) {
            rtl::Strings* from = c.stringList(0);
            // Assigning nil to Lines raises EAccessViolation instead of clearing the text.
            if (!from) throw pascal::ScriptException("Access violation", "EAccessViolation");
            linesOf(c).strings().assign(*from);
          })
      .property(
          "LineText", "string", false,
          [](pascal::Call& c) { c.returnString(editorOf(c).lineText()); },
          [](pascal::Call& c) { editorOf(c).setLineText(c.string(0)); })
      .method("Procedure SetCaretAndSelection( const ptCaret, ptBefore, ptAfter : TBufferCoord);",
              [](pascal::Call& c) {
                editorOf(c).setCaretAndSelection(coordArg(c, 0), coordArg(c, 1), coordArg(c, 2));
              })
      .method("procedure Clear;",
              [](pascal::Call& c) {
                // Unlike the other members, Clear and ClearAll do nothing, instead of raising,
                // when no editor is attached.
                if (CodeEditorAccess* e = attached(c)) e->clear();
              })
      .method("procedure ClearAll;",
              [](pascal::Call& c) {
                if (CodeEditorAccess* e = attached(c)) e->clearAll();
              })
      .method("Function WordStart : TBufferCoord;",
              [](pascal::Call& c) { c.returnValue(coordValue(editorOf(c).wordStart())); })
      .method("Function WordEnd : TBufferCoord;",
              [](pascal::Call& c) { c.returnValue(coordValue(editorOf(c).wordEnd())); })
      .method("procedure SetSelWord;", [](pascal::Call& c) { editorOf(c).setSelWord(); })
      .method("procedure SetFocus;", [](pascal::Call& c) { editorOf(c).setFocus(); });
}

}  // namespace vx::script
