// The script window on real widgets, opened by the main window's script
// command: what it starts with, the modified mark and closing rules, runs
// with their output, caret moves and Abort, and the script's reach into the
// main window's fields and the window's own controls.
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolButton>

#include "../app/window_fixture.h"
#include "files/data_file.h"
#include "controls/grid/vrsl_grid_ex.h"
#include "script/chart/tchart.h"
#include "script/window/grid_page_menu.h"
#include "script/host/initial_source.h"
#include "script/host/data_module.h"
#include "script/window/frm_script.h"
#include "script/window/frm_wait.h"
#include "script/host/output_pane.h"
#include "script/window/script_code_editor.h"
#include "script/window/script_gutter.h"

namespace vx {
namespace {

using script::TfrmScript;

// Wraps the main-window fixture so each test opens the script window the way a user does, through
// the main window's script command. It also gives helpers to run a source with the Run button, to
// read the caret and to close a changed window. The window is modal, so every check on it happens
// inside the callback handed to withScriptWindow.
class ScriptWindowTest : public WindowTest {
 protected:
  // Opens the script window, runs `act` on it once it is up, and returns
  // when it has closed. `act` must close it.
  void withScriptWindow(const std::function<void(TfrmScript&)>& act) {
    // Set only inside the modal handler. It stays false if no TfrmScript ever came up, and the
    // check after onScript reports that.
    bool acted = false;
    // The handler is registered before onScript because onScript returns only after the window has
    // closed, too late to act on it.
    whenModal<TfrmScript>([&](TfrmScript& s) {
      // Key clicks, focus checks and grabs in `act` need an active window, so the handler waits
      // for activation before handing it over.
      QTest::qWaitForWindowActive(&s);
      acted = true;
      act(s);
    });
    w->onScript();
    EXPECT_TRUE(acted);
  }
  // The Output lines are read straight after the click: the click returns only once the run has
  // ended, so the returned list holds the whole run's output.
  static QStringList run(TfrmScript& s, const QString& source) {
    s.setSource(source);
    s.spBtnRun().click();
    return s.Output().lines();
  }
  // Closes a changed window, answering the discard question with OK.
  static void discard(TfrmScript& s) {
    // The answer must be armed before reject(), since the discard question comes up inside it.
    MessageAnswer answer;
    answerNextMessage(QMessageBox::Ok, &answer);
    s.reject();
    // `seen` shows the question was really asked, which means the window did count as changed.
    EXPECT_TRUE(answer.seen);
  }
  static std::pair<int, int> caret(TfrmScript& s) {
    int line = 0, index = 0;
    s.ScriptCode().getCursorPosition(&line, &index);
    return {line, index};
  }
};

// caretAfterBegin finds the first line holding "begin", in any case, and puts the caret on the
// next line after that line's indent. In the third case, "\t  y" is indented by three characters,
// giving (2, 3). When "begin" is on the last line, there is no next line and the result is empty.
TEST(ScriptInitialSource, CaretGoesAfterTheFirstBeginLine) {
  struct Case {
    QString source;
    std::optional<std::pair<int, int>> at;
  } cases[] = {
      {script::sampleSource(), std::pair{14, 2}},   // line 15, column 3
      {script::templateSource(), std::pair{4, 0}},  // the empty line
      {QStringLiteral("x\r\n  BEGIN\r\n\t  y"), std::pair{2, 3}},
      {QStringLiteral("program p;\r\nbegin"), std::nullopt},  // "begin" on the last line
  };
  for (const Case& c : cases) {
    const auto at = script::caretAfterBegin(c.source);
    ASSERT_EQ(at.has_value(), c.at.has_value()) << c.source.toStdString();
    // Only compared when both have a value, since the ASSERT above has already made their presence
    // agree.
    if (at) EXPECT_EQ(std::pair(at->line, at->column), *c.at) << c.source.toStdString();
  }
  // Pinning the line counts (17 and 6) ties the caret positions above to these exact texts, so a
  // change to either source shows up here too.
  EXPECT_EQ(script::sampleSource().split(QStringLiteral("\r\n")).size(), 17);
  EXPECT_EQ(script::templateSource().split(QStringLiteral("\r\n")).size(), 6);
}

// The first opening shows the sample with the caret placed by caretAfterBegin and a title without
// the changed mark. Typing adds " - [更新] -", and OK writes the edit texts and the source back into
// the main window's network, marking it modified.
TEST_F(ScriptWindowTest, FirstOpeningShowsTheSampleAndOkKeepsTheEditedTexts) {
  withScriptWindow([&](TfrmScript& s) {
    EXPECT_EQ(s.source(), script::sampleSource());
    EXPECT_EQ(caret(s), std::pair(14, 2));
    EXPECT_EQ(s.lblTitle().text(), QStringLiteral("    << Vantrix Script >> -  -"));
    EXPECT_TRUE(s.spBtnRun().isVisible());
    EXPECT_FALSE(s.spBtnAbort().isVisible());
    QTest::keyClicks(&s.ScriptCode(), QStringLiteral("x"));
    EXPECT_TRUE(s.lblTitle().text().endsWith(QStringLiteral(" - [更新] -")));
    s.setEditText(kFieldB, QStringLiteral("memo B"));
    // A real mouse click on the OK button, so the button's wiring is exercised rather than a
    // direct accept().
    QTest::mouseClick(s.findChild<QToolButton*>(QStringLiteral("spBtnOK")), Qt::LeftButton);
  });
  EXPECT_TRUE(w->network().Modified());
  EXPECT_EQ(w->network().ScriptTexts[scriptEditText(kFieldB)], "memo B");
  EXPECT_NE(w->network().ScriptTexts[kScriptSource].find("x"), std::string::npos);
  // The data module built at the first opening is still there after the window has closed.
  ASSERT_NE(script::dtmdMain(), nullptr);  // built once, kept for the next opening
  withScriptWindow([&](TfrmScript& s) {
    EXPECT_EQ(s.editText(kFieldB), QStringLiteral("memo B"));
    // The second opening loads the stored source and edit texts back from the network rather than
    // showing the sample again.
    EXPECT_EQ(s.source().trimmed().toStdString(), w->network().ScriptTexts[kScriptSource]);
    // Texts loaded from the network do not count as a change, so the mark is absent.
    EXPECT_EQ(s.lblTitle().text(), QStringLiteral("    << Vantrix Script >> -  -"));
    s.reject();
  });
}

// A changed edit box makes closing ask first. Cancel keeps the window open; the Cancel button with
// an OK answer throws the change away, leaving the network's text empty and unmodified.
TEST_F(ScriptWindowTest, ClosingAChangedWindowAsksAndCancelKeepsItOpen) {
  withScriptWindow([&](TfrmScript& s) {
    s.setEditText(kFieldA, QStringLiteral("changed"));
    MessageAnswer first, second;
    answerNextMessage(QMessageBox::Cancel, &first);
    s.close();
    // Gives the close event and its message box time to be handled before the answer is checked.
    QTest::qWait(50);
    EXPECT_TRUE(first.seen);
    EXPECT_TRUE(first.text.startsWith(
        QStringLiteral("Script、Main、A ～ F の変更分は破棄されますがよろしいですか？")));
    EXPECT_EQ(first.caption, QStringLiteral("確認"));
    EXPECT_TRUE(s.isVisible());
    answerNextMessage(QMessageBox::Ok, &second);
    // The Cancel button goes through the same discard question as closing the window.
    s.findChild<QToolButton*>(QStringLiteral("spBtnCancel"))->click();
    EXPECT_TRUE(second.seen);
  });
  EXPECT_EQ(w->network().ScriptTexts[scriptEditText(kFieldA)], "");  // dropped
  EXPECT_FALSE(w->network().Modified());
}

// A finished run writes the script's lines, an empty line and the end marker. A failed compile
// writes three lines and moves the caret to the first error's position. A run-time error keeps the
// lines written before it and moves the caret to the faulting line.
TEST_F(ScriptWindowTest, RunsWriteTheOutputAndMoveTheCaretToTheFault) {
  withScriptWindow([&](TfrmScript& s) {
    EXPECT_EQ(run(s, QStringLiteral("begin\r\n  Writeln('ok');\r\nend.")),
              (QStringList{QStringLiteral("ok"), QString(), QStringLiteral("--- 終了！---")}));

    // Both x and y are unknown: only the first error, at (2:3), decides the caret.
    const QStringList failed = run(s, QStringLiteral("begin\r\n  x := 1;\r\n  y := 2;\r\nend."));
    ASSERT_EQ(failed.size(), 3);
    EXPECT_EQ(failed[0], QStringLiteral("Compiler: [Error] (2:3): Unknown identifier 'x'"));
    EXPECT_EQ(failed[2], QStringLiteral("--- 実行失敗！---"));
    EXPECT_EQ(caret(s), std::pair(1, 2));  // the first error, not the second

    const QStringList crashed =
        run(s, QStringLiteral("var i: Integer;\r\nbegin\r\n  i := 0;\r\n  Writeln('日本');\r\n  i "
                              ":= 1 div i;\r\nend."));
    // One line from Writeln('日本') and one error line: the run stopped at the div.
    ASSERT_EQ(crashed.size(), 2);
    EXPECT_TRUE(crashed[1].startsWith(QStringLiteral("Division by zero at 0.")))
        << crashed[1].toStdString();
    EXPECT_EQ(caret(s).first, 4);
    EXPECT_TRUE(s.spBtnRun().isVisible());
    discard(s);
  });
}

// The timer fires during the run, while the run lets window messages in. At that moment Abort must
// be shown in place of Run, and clicking it ends the endless loop with the interrupt marker.
TEST_F(ScriptWindowTest, AbortStopsAnEndlessLoopAtTheNextMessagePump) {
  withScriptWindow([&](TfrmScript& s) {
    bool abortShown = false;
    QTimer::singleShot(200, &s, [&] {
      // Sampled from inside the run: after run() returns, the buttons are already back to Run.
      abortShown = s.spBtnAbort().isVisible() && !s.spBtnRun().isVisible();
      s.spBtnAbort().click();
    });
    const QStringList out =
        run(s, QStringLiteral("var i: Integer;\r\nbegin\r\n  while True do A.Value := i;\r\nend."));
    EXPECT_TRUE(abortShown);
    EXPECT_EQ(out, (QStringList{QString(), QStringLiteral("--- 中断！---")}));
    EXPECT_TRUE(s.spBtnRun().isVisible());
    EXPECT_FALSE(s.spBtnAbort().isVisible());
    discard(s);
  });
}

// Paste copies the main window's values into the edit boxes with thousands separators: 1234567
// becomes "1,234,567", and A*2 gives 2469134, shown as "2,469,134". The script then changes the
// main window's real fields, and also the window's button, memo and caption.
TEST_F(ScriptWindowTest, ScriptsReachTheFieldsAndTheWindowsControls) {
  enter(kFieldA, QStringLiteral("1234567"));
  enter(kMain, QStringLiteral("A*2"));
  withScriptWindow([&](TfrmScript& s) {
    s.findChild<QToolButton*>(QStringLiteral("spBtnPaste"))->click();
    EXPECT_EQ(s.editText(kFieldA), QStringLiteral("1,234,567"));
    EXPECT_EQ(s.editText(kMain), QStringLiteral("2,469,134"));

    const QStringList out = run(
        s,
        QStringLiteral(
            "procedure Clicked(Sender: TObject);\r\nbegin\r\n  Writeln('clicked ' + "
            "EditA.Text);\r\nend;\r\n"
            "begin\r\n  A.Expression := '1+2';\r\n  Writeln(Main.ValueStr);\r\n  Main.DoReCalc;\r\n"
            "  Writeln(Main.ValueStr);\r\n  btnMemo1.Caption := 'Go';\r\n  btnMemo1.OnClick := "
            "@Clicked;\r\n"
            "  Memo.Text := 'memo';\r\n  EditA.Text := 'a';\r\n  Self.Caption := "
            "'title';\r\nend."));
    // Main still shows its old value until DoReCalc: first "2,469,134", then 3*2 = 6.
    EXPECT_EQ(out.mid(0, 2), (QStringList{QStringLiteral("2,469,134"), QStringLiteral("6")}));
    // The script changed the main window's own field, not a copy held by the script window.
    EXPECT_EQ(field(kFieldA).ValueString(), QStringLiteral("3"));
    EXPECT_EQ(field(kMain).ValueString(), QStringLiteral("6"));
    auto* button = s.findChild<QToolButton*>(QStringLiteral("btnMemo1"));
    EXPECT_EQ(button->text(), QStringLiteral("Go"));
    EXPECT_EQ(s.findChild<QPlainTextEdit*>(QStringLiteral("mmMemo"))->toPlainText(),
              QStringLiteral("memo"));
    EXPECT_EQ(s.windowTitle(), QStringLiteral("title"));
    // The click comes after the run has ended, and the handler reads EditA's text as the script
    // left it, "a".
    button->click();
    EXPECT_EQ(s.Output().lines().last(), QStringLiteral("clicked a"));
    discard(s);
  });
}

// Two clicks on the same object's handler count up to 2 in that object's field.
TEST_F(ScriptWindowTest, AButtonsHandlerMayBeAMethodOfAScriptObject) {
  withScriptWindow([&](TfrmScript& s) {
    run(s, QStringLiteral(
               "type\r\n  TCounter = class\r\n    FClicks: Integer;\r\n"
               "    procedure Clicked(Sender: TObject);\r\n  end;\r\n"
               "procedure TCounter.Clicked(Sender: TObject);\r\nbegin\r\n  Inc(FClicks);\r\n"
               "  Writeln('click ' + IntToStr(FClicks));\r\nend;\r\n"
               "var counter, gone: TCounter;\r\n"
               "begin\r\n  counter := TCounter.Create;\r\n  gone := TCounter.Create;\r\n"
               "  btnMemo1.OnClick := counter.Clicked;\r\n  btnMemo2.OnClick := gone.Clicked;\r\n"
               "  gone.Free;\r\nend."));
    // Both clicks reach the one TCounter instance, so FClicks goes 1 then 2.
    s.findChild<QToolButton*>(QStringLiteral("btnMemo1"))->click();
    s.findChild<QToolButton*>(QStringLiteral("btnMemo1"))->click();
    EXPECT_EQ(s.Output().lines().last(), QStringLiteral("click 2"));
    // The object behind the second handler was freed: an error line, no crash.
    s.findChild<QToolButton*>(QStringLiteral("btnMemo2"))->click();
    EXPECT_TRUE(s.Output().lines().last().contains(QStringLiteral("Access violation")));
    discard(s);
  });
}

// Save hands the texts to the main window, whose save path comes from askSavePath. Once saved, the
// mark clears and the title shows the file's base name, "saved". The file on disk then carries the
// edit box C text.
TEST_F(ScriptWindowTest, SaveClearsTheMarkOnceTheMainWindowHasSaved) {
  const QString path = homeFile(QStringLiteral("saved.VDT"));
  w->askSavePath = [&](const QString&) { return path; };
  withScriptWindow([&](TfrmScript& s) {
    s.setEditText(kFieldC, QStringLiteral("kept"));
    // Setting an edit box's text counts as a change.
    EXPECT_TRUE(s.isModified());
    s.findChild<QToolButton*>(QStringLiteral("spBtnSave"))->click();
    EXPECT_FALSE(s.isModified());
    EXPECT_EQ(s.lblTitle().text(), QStringLiteral("    << Vantrix Script >> - saved -"));
    s.reject();
  });
  EXPECT_EQ(files::loadDataFile(path.toStdString()).scriptTexts[scriptEditText(kFieldC)], "kept");
}

// The window takes its size, its editor pane height and its font size from the settings file. On
// closing it writes them back into the main window's text settings, including a font size changed
// while the window was open.
TEST_F(ScriptWindowTest, PlacementAndFontSizeComeFromTheSettingsAndGoBack) {
  {
    QFile ini(homeFile(QStringLiteral("iVantrix.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The offscreen screen is 800 x 600, the window's minimum size.
    ini.write(
        "[SCRIPT_FORM]\r\nWIN_TOP=0\r\nWIN_LEFT=0\r\nWIN_WIDTH=800\r\nWIN_HEIGHT=600\r\n"
        "PNL_HEIGHT=350\r\n[SCRIPT_CODE]\r\nFONT_SIZE=20\r\n");
  }
  // The main window is built again after the ini is written, so it reads these values.
  makeWindow();
  withScriptWindow([&](TfrmScript& s) {
    EXPECT_EQ(s.size(), QSize(800, 600));
    EXPECT_EQ(s.editorAreaHeight(), 350);
    EXPECT_EQ(s.editorFontSize(), 9);  // 20 is out of range
    s.setEditorFontSize(12);
    s.reject();
  });
  // The values are back in the main window's settings once the window has closed.
  EXPECT_EQ(w->textSettings().windowWidth, 800);
  EXPECT_EQ(w->textSettings().sourcePaneHeight, 350);
  EXPECT_EQ(w->textSettings().fontSize, 12);
}

// The window system places the window (over the main window) unless a
// place is stored and still on the screen.
TEST_F(ScriptWindowTest, TheSystemPlacesTheWindowUnlessAStoredPlaceIsOnTheScreen) {
  // Four cases: no stored place, a stored -1, a place off every screen at left 5000, and an
  // on-screen place at 0,0. Only the last is placed by the window itself, which sets WA_Moved. In
  // every case the top-left corner ends up on the screen.
  struct Case {
    const char* ini;
    bool placedByUs;
  } cases[] = {
      {"", false},
      {"[SCRIPT_FORM]\r\nWIN_TOP=-1\r\nWIN_LEFT=-1\r\n", false},
      {"[SCRIPT_FORM]\r\nWIN_TOP=0\r\nWIN_LEFT=5000\r\n", false},  // a screen gone
      {"[SCRIPT_FORM]\r\nWIN_TOP=0\r\nWIN_LEFT=0\r\n", true},
  };
  for (const Case& c : cases) {
    QFile ini(homeFile(QStringLiteral("iVantrix.ini")));
    // Truncate drops the previous case's longer text. The file is closed before makeWindow so the
    // new settings are on disk when they are read.
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(c.ini);
    ini.close();
    makeWindow();
    withScriptWindow([&](TfrmScript& s) {
      // WA_Moved is set only when the code moved the window, not when the window system placed it.
      EXPECT_EQ(s.testAttribute(Qt::WA_Moved), c.placedByUs) << c.ini;
      EXPECT_TRUE(s.screen()->availableGeometry().contains(s.frameGeometry().topLeft())) << c.ini;
      s.reject();
    });
  }
}

// Each page button shows its page. Down and Up move focus between edit boxes A and B. A font size
// of 20 is refused while 14 is taken. A resize keeps the output pane at least kMinOutputHeight
// tall even after the splitter gave it 10 pixels, and Escape leaves the window open.
TEST_F(ScriptWindowTest, PagesKeysFontSizeAndTheOutputAreasMinimum) {
  withScriptWindow([&](TfrmScript& s) {
    for (int page = 0; page < script::kPageCount; ++page) {
      s.pageButton(page).click();
      EXPECT_EQ(s.pgctrlClient().currentIndex(), page);
    }
    s.pageButton(script::kScriptPage).click();

    s.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    s.edit(kFieldA).setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.edit(kFieldA).hasFocus(); }));
    QTest::keyClick(&s.edit(kFieldA), Qt::Key_Down);
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.edit(kFieldB).hasFocus(); }));
    QTest::keyClick(&s.edit(kFieldB), Qt::Key_Up);
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.edit(kFieldA).hasFocus(); }));

    s.setEditorFontSize(20);
    // 20 is refused, so the size stays at the 9 it had.
    EXPECT_EQ(s.editorFontSize(), 9);
    s.setEditorFontSize(14);
    EXPECT_EQ(s.editorFontSize(), 14);

    s.Splitter1().setSizes({5000, 10});
    // The splitter's minimum applies on the next layout, which the resize triggers.
    s.resize(s.width() + 10, s.height() + 10);
    QTest::qWait(20);
    EXPECT_GE(s.Splitter1().sizes().at(1), script::kMinOutputHeight);

    QTest::keyClick(&s, Qt::Key_Escape);  // does not close the window
    EXPECT_TRUE(s.isVisible());
    s.reject();
  });
}

// The page buttons stand apart, the one of the page shown stays down, and
// the mouse over a flat button keeps its white text on the dark panel.
TEST_F(ScriptWindowTest, PageButtonsShowThePageAndFlatButtonsStayReadable) {
  // Exactly one page button is checked at a time, whether the page is chosen by a click or by
  // showPage. Neighbouring buttons do not touch, and a flat button under the mouse keeps a dark
  // background behind its white text.
  withScriptWindow([&](TfrmScript& s) {
    const auto checkedPages = [&] {
      QList<int> down;
      for (int page = 0; page < script::kPageCount; ++page)
        if (s.pageButton(page).isChecked()) down.push_back(page);
      return down;
    };
    EXPECT_EQ(checkedPages(), QList<int>{script::kScriptPage});
    s.pageButton(script::kChartPage).click();
    EXPECT_EQ(checkedPages(), QList<int>{script::kChartPage});
    s.showPage(script::kGridPage);
    EXPECT_EQ(checkedPages(), QList<int>{script::kGridPage});
    for (int page = 1; page < script::kPageCount; ++page)
      EXPECT_GT(s.pageButton(page).x(), s.pageButton(page - 1).geometry().right() + 1) << page;
    s.showPage(script::kScriptPage);

    QToolButton& run = s.spBtnRun();
    // The mark the window system sets for the widget under the mouse (the
    // offscreen platform moves no mouse).
    run.setAttribute(Qt::WA_UnderMouse);
    const QImage look = run.grab().toImage();
    // Sampled at the button's middle, three pixels from its top edge: a gray level under 96 means
    // the background stays dark.
    EXPECT_LT(qGray(look.pixel(look.width() / 2, 3)), 96) << "the box under the text is light";
    s.reject();
  });
}

// Setting Grid.Row puts a '*' in column 0 of that row, and moving down with the key moves the mark
// from row 3 to row 4.
TEST_F(ScriptWindowTest, TheGridMarksItsCurrentRow) {
  withScriptWindow([&](TfrmScript& s) {
    s.pageButton(script::kGridPage).click();
    TVrslGridEx& grid = s.grdGrid();
    run(s, QStringLiteral("begin Grid.Row := 3; end."));
    EXPECT_EQ(grid.model().cell(0, 3), "*");
    s.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    grid.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid.hasFocus(); }));
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.model().cell(0, 3), "");
    EXPECT_EQ(grid.model().cell(0, 4), "*");
    discard(s);
  });
}

// The caret starts at the end of "begin", which has no indent. The first Return gives an
// unindented line, where "  x := 1;" is typed; each later Return copies that line's two-space
// indent. The typed "y := 2;" and "z := 3;" therefore come out indented, and the caret ends at (4,
// 2).
TEST_F(ScriptWindowTest, AutomaticIndentKeepsTheIndentLineAfterLine) {
  withScriptWindow([&](TfrmScript& s) {
    s.setSource(QStringLiteral("begin\r\nend."));
    s.ScriptCode().setCursorPosition(0, 5);
    s.ScriptCode().setFocus();
    for (const char* line : {"", "  x := 1;", "y := 2;", "z := 3;"}) {
      QTest::keyClicks(&s.ScriptCode(), QString::fromLatin1(line));
      QTest::keyClick(&s.ScriptCode(), Qt::Key_Return);
    }
    // text(n) includes the line's "\r\n" ending.
    EXPECT_EQ(s.ScriptCode().text(2), QStringLiteral("  y := 2;\r\n"));
    EXPECT_EQ(s.ScriptCode().text(3), QStringLiteral("  z := 3;\r\n"));
    EXPECT_EQ(caret(s), std::pair(4, 2));
    discard(s);
  });
}

// Reopened with the caret at the end of a line that fits, the text starts
// at the view's left edge.
TEST_F(ScriptWindowTest, AReopenedScriptIsNotScrolledSideways) {
  // The stored source is 26 characters long, so caret X = 27 is just past its end. It shows as
  // zero-based (0, 26).
  w->network().ScriptTexts[kScriptSource] = "begin while True do ; end.";
  w->network().scriptCaretX = 27;
  w->network().scriptCaretY = 1;
  withScriptWindow([&](TfrmScript& s) {
    // Waits for no sideways offset, then checks again after 20 ms so that a late scroll would also
    // be caught.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return s.ScriptCode().SendScintilla(QsciScintilla::SCI_GETXOFFSET) == 0; }));
    QTest::qWait(20);
    EXPECT_EQ(s.ScriptCode().SendScintilla(QsciScintilla::SCI_GETXOFFSET), 0);
    EXPECT_EQ(caret(s), std::pair(0, 26));
    s.reject();
  });
}

// White "ＭＳ 明朝" (IPAMincho) digits on the gutter's gradient, the first
// line's number painted after a run with the text scrolled sideways.
TEST_F(ScriptWindowTest, TheGutterNumbersEveryVisibleLineInMincho) {
  // A 300-character line with the caret at its end scrolls the view sideways before the run. After
  // the run, the gutter still labels the first visible line "0001" at the top, painted in light
  // digits on a gradient that darkens towards the right.
  withScriptWindow([&](TfrmScript& s) {
    script::ScriptGutter& gutter = s.ScriptCode().gutter();
    EXPECT_EQ(QFontInfo(gutter.font()).family(), QStringLiteral("IPAMincho"));
    s.setSource(QStringLiteral("begin\r\n  Writeln('") + QString(300, QLatin1Char('x')) +
                QStringLiteral("');\r\nend."));
    s.ScriptCode().setCursorPosition(1, 300);
    s.ScriptCode().ensureCursorVisible();
    ASSERT_GT(s.ScriptCode().SendScintilla(QsciScintilla::SCI_GETXOFFSET), 0);
    s.spBtnRun().click();
    QTest::qWait(20);
    const QList<script::ScriptGutter::Label> labels = gutter.labels();
    ASSERT_GE(labels.size(), 3);
    EXPECT_EQ(labels[0].text, QStringLiteral("0001"));
    EXPECT_EQ(labels[0].top, 0);
    // What the viewport shows of the first line's number: light digits on
    // the gradient's darker right half, whose start at the left is lighter.
    const QImage shown =
        s.ScriptCode().viewport()->grab(QRect(0, 0, gutter.width(), labels[0].height)).toImage();
    // Scans the right half of the first label, leaving out the last column, for any pixel lighter
    // than gray 150.
    bool white = false;
    for (int x = shown.width() / 2; x < shown.width() - 1 && !white; ++x)
      for (int y = 0; y < shown.height() && !white; ++y) white = qGray(shown.pixel(x, y)) > 150;
    EXPECT_TRUE(white) << "no digits painted";
    // The gradient's left edge is lighter than its right.
    EXPECT_GT(qGray(shown.pixel(1, 1)), qGray(shown.pixel(shown.width() - 3, 1)));
    discard(s);
  });
}

// Declared after the placement test, whose sizes come out a few pixels
// smaller once an earlier test has activated a window.
TEST_F(ScriptWindowTest, GridAndChartPagesShowWhatScriptsFill) {
  // The grid page shows the 101 x 201 grid a script writes into. Cut, undo and paste work on
  // focused cells, and copy stays disabled on an empty cell. The chart page shows the chart,
  // titled "Chart", and a series added by a script appears on it.
  withScriptWindow([&](TfrmScript& s) {
    s.pageButton(script::kGridPage).click();
    TVrslGridEx& grid = s.grdGrid();
    EXPECT_TRUE(grid.isVisible());
    EXPECT_EQ(grid.model().colCount(), 101);
    EXPECT_EQ(grid.model().rowCount(), 201);
    run(s, QStringLiteral("begin Grid.Cells[3, 4] := 'x'; end."));
    EXPECT_EQ(grid.model().cell(3, 4), "x");

    // pmGrid's keys on the focused grid: cut, undo back to the text the
    // cell had when it was selected, paste elsewhere; copy has nothing to
    // take from an empty cell.
    s.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    grid.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid.hasFocus(); }));
    // The undo target is the text the cell had when it was selected, here "x".
    grid.FocusCell(3, 4, true);
    QTest::keyClick(&grid, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(grid.model().cell(3, 4), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("x"));
    QTest::keyClick(&grid, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(grid.model().cell(3, 4), "x");
    grid.FocusCell(5, 6, true);
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid.model().cell(5, 6), "x");
    grid.FocusCell(7, 8, true);
    // Cell (7, 8) is empty, so the pmGrid menu's CtrlC action is disabled.
    EXPECT_FALSE(s.pmGrid().pmGrid().findChild<QAction*>(QStringLiteral("CtrlC"))->isEnabled());

    s.pageButton(script::kChartPage).click();
    script::TChart& chart = s.Chart1();
    EXPECT_TRUE(chart.isVisible());
    EXPECT_TRUE(s.pgctrlClient().currentWidget()->isAncestorOf(&chart));
    // The title is set asynchronously, so the test waits for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return chart.chart()->title() == QStringLiteral("Chart"); }));

    run(s, QStringLiteral(
               "begin\r\n  Chart.SeriesAdd(Chart.AddSeries(stBar, 'b', clBlue), 5);\r\nend."));
    EXPECT_TRUE(QTest::qWaitFor([&] { return chart.chart()->series().size() == 1; }));
    discard(s);
  });
}

// With VX_SCREENSHOT_DIR set, each page is grabbed to a PNG there, to be
// looked at by eye.
TEST_F(ScriptWindowTest, ScreenshotsOfEachPage) {
  // An empty or unset variable skips the test rather than failing it.
  const QString folder = qEnvironmentVariable("VX_SCREENSHOT_DIR");
  if (folder.isEmpty()) GTEST_SKIP() << "VX_SCREENSHOT_DIR not set";
  withScriptWindow([&](TfrmScript& s) {
    // Running the sample fills the output and the pages, and setSource then puts the unchanged
    // sample back into the editor for the grabs.
    run(s, script::sampleSource());
    s.setSource(script::sampleSource());
    for (int page = 0; page < script::kPageCount; ++page) {
      s.pageButton(page).click();
      QTest::qWait(30);
      EXPECT_TRUE(s.grab().save(folder + QStringLiteral("/script_page%1.png").arg(page)));
    }
    // An empty message shows the wait window's default text.
    script::TfrmWait::Show(&s, QString());
    EXPECT_TRUE(script::TfrmWait::current()->grab().save(folder + QStringLiteral("/frm_wait.png")));
    script::TfrmWait::Release();
    discard(s);
  });
}

// Each Show disables the owner window and adds one to the nesting count, and a non-empty message
// replaces the label text. Each Release undoes one Show; only the last one removes the wait window
// and enables the owner again.
TEST_F(ScriptWindowTest, WaitWindowNestsAndGivesTheWindowsBack) {
  script::TfrmWait::Show(w.get(), QString());
  ASSERT_NE(script::TfrmWait::current(), nullptr);
  EXPECT_FALSE(w->isEnabled());
  EXPECT_EQ(script::TfrmWait::current()->lblMsg().text(),
            QStringLiteral("Script Engine 初期化中..."));
  script::TfrmWait::Show(w.get(), QStringLiteral("more"));
  EXPECT_EQ(script::TfrmWait::current()->nestingCount(), 2);
  EXPECT_EQ(script::TfrmWait::current()->lblMsg().text(), QStringLiteral("more"));
  script::TfrmWait::Release();
  // One Show is still open, so the wait window stays.
  EXPECT_NE(script::TfrmWait::current(), nullptr);
  script::TfrmWait::Release();
  EXPECT_EQ(script::TfrmWait::current(), nullptr);
  EXPECT_TRUE(w->isEnabled());
}

}  // namespace
}  // namespace vx
