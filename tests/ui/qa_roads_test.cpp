// The user's roads through several windows at once, with the real windows.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "channels/channel_rules.h"
#include "channels/ui/frm_chann.h"
#include "image/record_map.h"
#include "image/working_state.h"
#include "ui_fixture.h"

using namespace rm7b;
using rm7b::test::Started_Program;

namespace {

// Starts the program in English and opens the channel table through its menu action, as a user
// does, then finds the grid and the in-grid text editor by object name. The wait for an active
// main window comes first so that the key and mouse events reach it.
struct Table {
    Started_Program p;
    frm_chann* w = nullptr;
    QTableWidget* grid = nullptr;
    QLineEdit* text = nullptr;

    Table() {
        p.main->switchLanguage(false);
        p.main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.main.get()));
        p.main->findChild<QAction*>("Channel_edit")->trigger();
        w = qobject_cast<frm_chann*>(p.ctx.windows.window(Window_Id::Chann));
        QVERIFY(w);
        grid = w->findChild<QTableWidget*>("MSF_chann");
        text = w->findChild<QLineEdit*>("Text_Edit");
        QApplication::processEvents();
    }
    Memory_Image& img() { return p.ctx.state.Mem_Data; }
    // n counts channels from 1, so channel n sits on grid row n - 1; the click lands in the middle
    // of that cell.
    void click(int n, int col) {
        QRect r = grid->visualRect(grid->model()->index(n - 1, col));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    }
};

}  // namespace

class Qa_Roads_Test : public QObject {
    Q_OBJECT
private slots:
    void entryBeingTypedGoesWithTheWrite();
    void ctrlShortcutsReachTheMenuFromAChildWindow();
    void closingAWindowReturnsToTheOneUsedBefore();
    void arrowKeyInTheFmEditorMovesDownTheFrequencyColumn();
};

// Enter on the RX of an empty channel copies the value into TX and moves the editor on to TX, so
// 438.5 is typed into TX. The write command must commit it, giving TX 438.5 above RX 433.5 and so
// shift 1.
void Qa_Roads_Test::entryBeingTypedGoesWithTheWrite() {
    Table t;
    t.click(1, Col::Rx);
    QTest::keyClicks(t.text, "433.5");
    QTest::keyClick(t.text, Qt::Key_Return);
    QCOMPARE(t.w->cellText(1, Col::Tx), QString("433.50000"));
    QTRY_VERIFY(t.text->hasFocus());
    QTest::keyClicks(t.text, "438.5");
    // After a message box the text box may hold the caret without the focus,
    // so no focus loss comes when the write window opens.
    t.text->clearFocus();
    QVERIFY(t.text->isVisible());
    // The write command, as the tool bar or the menu gives it.
    t.p.main->findChild<QAction*>("Prog_write")->trigger();
    // Lets the events queued by the write action run before the editor is checked.
    QApplication::processEvents();
    QTRY_VERIFY(!t.text->isVisible());
    QCOMPARE(t.w->cellText(1, Col::Tx), QString("438.50000"));
    QCOMPARE(getBits(t.img(), 1, Chan::Shift), 1);
}

void Qa_Roads_Test::ctrlShortcutsReachTheMenuFromAChildWindow() {
    struct Case {
        Qt::Key key;
        Window_Id opens;
    };
    const Case cases[] = {{Qt::Key_W, Window_Id::Write},    {Qt::Key_R, Window_Id::Read},
                          {Qt::Key_T, Window_Id::Adjust},   {Qt::Key_O, Window_Id::OpenChann},
                          {Qt::Key_S, Window_Id::SaveChann}};
    // Each key gets a fresh program, so a window left open by one case cannot hide a failure in
    // the next.
    for (const auto& c : cases) {
        Table t;
        t.p.ctx.state.Port_Device = Virtual_Port;  // the power window connects as it opens
        t.click(1, Col::Rx);
        QTRY_VERIFY(t.text->hasFocus());
        QTest::keyClick(t.text, c.key, Qt::ControlModifier);
        QVERIFY2(t.p.ctx.windows.isOpen(c.opens), qPrintable(QKeySequence(c.key | Qt::ControlModifier).toString()));
        QVERIFY(t.p.ctx.windows.isOpen(Window_Id::Chann));
    }
}

void Qa_Roads_Test::closingAWindowReturnsToTheOneUsedBefore() {
    Table t;  // the option window from start-up lies under the channel table
    auto* area = t.p.main->findChild<QMdiArea*>("MDIArea");
    QCOMPARE(area->activeSubWindow(), t.w->frame());
    t.p.main->findChild<QAction*>("Prog_read")->trigger();
    QCOMPARE(area->activeSubWindow(), t.p.ctx.windows.window(Window_Id::Read)->frame());
    QTest::mouseClick(t.p.find<QPushButton>(Window_Id::Read, "Command_Cancel"), Qt::LeftButton);
    QTRY_VERIFY(!t.p.ctx.windows.isOpen(Window_Id::Read));
    // The channel table, used last, becomes active again rather than the option window beneath it.
    QCOMPARE(area->activeSubWindow(), t.w->frame());
}

void Qa_Roads_Test::arrowKeyInTheFmEditorMovesDownTheFrequencyColumn() {
    Started_Program p;
    p.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p.main.get()));
    p.main->findChild<QAction*>("Test_edit")->trigger();
    auto* grid = p.find<QTableWidget>(Window_Id::Test, "MSF_chann");
    auto* edit = p.find<QLineEdit>(Window_Id::Test, "Text_Edit");
    // Column 1 is the frequency column and row 0 the first preset.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 1)).center());
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClicks(edit, "88");
    QTest::keyClick(edit, Qt::Key_Down);
    // When Down leaves the cell, 88 is stored as 10, the value 88 MHz gets in the preset tests.
    // The current cell moves one row down in the same column.
    QCOMPARE(p.ctx.state.Mem_Data(253, 0), 10);
    QCOMPARE(grid->currentRow(), 1);
    QCOMPARE(grid->currentColumn(), 1);
}

QTEST_MAIN(Qa_Roads_Test)
#include "qa_roads_test.moc"
