// The channel table driven as a user drives it: clicks on grid cells, keys
// typed into the in-cell editors, choices from the drop-down list.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "channels/channel_rules.h"
#include "channels/ui/frm_chann.h"
#include "image/band.h"
#include "shell/window_registry.h"
#include "ui_fixture.h"

using namespace rm7b;
using rm7b::test::Started_Program;

namespace {

// A stand-in for the write window: only its open flag matters to the table.
class Write_Stand_In : public Child_Window {
public:
    // Registered under Window_Id::Write, so the table sees a write window as open while this one
    // is shown. load() only places it.
    explicit Write_Stand_In(App_Context& c) : Child_Window(c, Window_Id::Write) {}
    void load() override { place(200, 100, 0, 0); }
};

// The same setup as the sheet fixture, but type() here sends keys straight into the text box, so
// it works only on cells that open a text editor.
struct Table {
    Started_Program p;
    frm_chann* w = nullptr;
    QTableWidget* grid = nullptr;
    QLineEdit* text = nullptr;
    QComboBox* combo = nullptr;

    explicit Table(bool chinese = false, int bandLow = 136, int bandHigh = 174) {
        if (!chinese) p.main->switchLanguage(false);
        p.ctx.state.Band_Low = bandLow;
        p.ctx.state.Band_High = bandHigh;
        Write_Band(p.ctx.state);  // the band record, which the option window reloads from
        // Kept separate so a test can open the window again and pick up the new widgets.
        reopen();
    }
    void reopen() {
        w = qobject_cast<frm_chann*>(p.open(Window_Id::Chann));
        // A failed cast ends this helper through QVERIFY before any child lookups happen.
        QVERIFY(w);
        grid = w->findChild<QTableWidget*>("MSF_chann");
        text = w->findChild<QLineEdit*>("Text_Edit");
        combo = w->findChild<QComboBox*>("Combo_edit");
        QApplication::processEvents();
    }
    Memory_Image& img() { return p.ctx.state.Mem_Data; }
    QRect cellRect(int n, int col) const { return grid->visualRect(grid->model()->index(n - 1, col)); }
    void click(int n, int col) {
        grid->scrollTo(grid->model()->index(n - 1, col));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellRect(n, col).center());
    }
    // Opens the cell by clicking it and types into the text box. With `enter` false the editor
    // stays open and nothing is committed yet.
    void type(int n, int col, const QString& s, bool enter = true) {
        click(n, col);
        QTest::keyClicks(text, s);
        if (enter) QTest::keyClick(text, Qt::Key_Return);
    }
    int row() const { return grid->currentRow() + 1; }
    int col() const { return grid->currentColumn(); }
    QString cell(int n, int col) const { return w->cellText(n, col); }
    // Channel n from a BCD RX frequency, tones off, high power, wide, no name.
    void putChannel(int n, std::uint8_t mhzHi, std::uint8_t mhzLo) {
        // Writes the 16 bytes directly: bytes 0–1 are zero, mhzLo goes to byte 2 and mhzHi to byte
        // 3. For example, putChannel(n, 0x14, 0x50) gives the same record that typing "145"
        // produces in rxTypedIntoEmptyRowCreatesChannelAndMovesToTx. Nothing is redrawn, so
        // fillAllRows() must follow.
        img().record(n) = {0x00, 0x00, mhzLo, mhzHi, 0, 0, 0, 0, 0, 0, 0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    }
};

}  // namespace

// Each slot builds its own program and table, and none depends on another slot's state.
class Channels_Table_Test : public QObject {
    Q_OBJECT
private slots:
    void opensFromMenuWithCaptionAndNames();
    void rxTypedIntoEmptyRowCreatesChannelAndMovesToTx();
    void outOfBandEntryIsResetWithOneWarning();
    void editorsLieExactlyOverTheirCells();
    void keyLimitsOfTheTextBox();
    void pastedTextObeysTheLimits();
    void choosingAToneStoresAtOnce();
    void typingIntoTheDropDownChangesNothing();
    void enterMovesAlongTheRow();
    void enterOnTxOfEmptyRowGoesToNextRowButNotPast128();
    void nameCommittedOnLeavingAndFromOutside();
    void clearThenLoadedImageSurvivesMovingTheCurrentCell();
    void editorOverAReplacedChannelIsClosedUnstored();
    void focusLossCommitsOnlyWhileWriteWindowIsOpen();
    void scrollingHidesTheTextBox();
    void keyboardMovesThenOpensTheEditor();
    void clearAsksNothingAndCloseUnloads();
    void chineseHeaderAndWords();
};

void Channels_Table_Test::opensFromMenuWithCaptionAndNames() {
    Started_Program p;
    p.main->switchLanguage(false);
    // The menu action opens the window on channel 1. The title shows two spaces before a one-digit
    // channel number.
    p.main->findChild<QAction*>("Channel_edit")->trigger();
    QVERIFY(p.ctx.windows.isOpen(Window_Id::Chann));
    auto* w = p.ctx.windows.window(Window_Id::Chann);
    QCOMPARE(w->windowTitle(), QString("Channel Information [ Channel -  1 ]"));
    QCOMPARE(p.ctx.state.Cur_Chann, 1);
    auto* grid = w->findChild<QTableWidget*>("MSF_chann");
    QCOMPARE(grid->rowCount(), 128);
    QCOMPARE(grid->columnCount(), 8);
    QCOMPARE(grid->item(127, 0)->text(), QString("128"));
    QCOMPARE(grid->horizontalHeaderItem(5)->text(), QString(" TX Power "));
    QCOMPARE(test::accessibleName(w->findChild<QPushButton*>("Command_Clear")), QString("Clear"));
    QCOMPARE(test::accessibleName(w->findChild<QPushButton*>("Command_close")), QString("Close"));
    QCOMPARE(test::accessibleName(grid), QString("Channel Information"));
    // The name hook is set while the table is open; clearAsksNothingAndCloseUnloads checks that
    // closing clears it again.
    QVERIFY(p.ctx.pendingNameHook);

    // The tool bar button reopens it afresh.
    p.main->toolbarClicked("edit_chann");
    QVERIFY(p.ctx.windows.window(Window_Id::Chann) != w);
    QVERIFY(p.ctx.windows.isOpen(Window_Id::Chann));
}

void Channels_Table_Test::rxTypedIntoEmptyRowCreatesChannelAndMovesToTx() {
    Table t;
    // Channel 3 is empty. Typing an RX there creates the whole record, with TX equal to RX and
    // power High, then moves to the TX cell with its editor open.
    t.type(3, Col::Rx, "145");
    const Record expected{0x00, 0x00, 0x50, 0x14, 0, 0, 0, 0, 0, 0, 0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    QCOMPARE(t.img().record(3), expected);
    QCOMPARE(t.cell(3, Col::Rx), QString("145.00000"));
    QCOMPARE(t.cell(3, Col::Tx), QString("145.00000"));
    QCOMPARE(t.cell(3, Col::Power), QString("High"));
    QCOMPARE(t.row(), 3);
    QCOMPARE(t.col(), int(Col::Tx));
    QVERIFY(t.text->isVisible());
    QCOMPARE(t.text->text(), QString("145.00000"));
    QVERIFY(t.p.prompt->shown.empty());
    QCOMPARE(t.w->windowTitle(), QString("Channel Information [ Channel -  3 ]"));
}

void Channels_Table_Test::outOfBandEntryIsResetWithOneWarning() {
    Table t;
    // 174 equals the band's high limit and is still refused. The cell and record fall back to 136,
    // the low limit, with bytes 3 and 2 holding 0x13 and 0x60, laid out as 145 gives 0x14 and
    // 0x50.
    t.type(1, Col::Rx, "174");
    QCOMPARE(t.p.prompt->texts(), QStringList{"Over the range of receive frequency ."});
    QCOMPARE(t.p.prompt->shown[0].title, QString("Operate prompt"));
    QCOMPARE(t.cell(1, Col::Rx), QString("136.00000"));
    QCOMPARE(t.img()(1, 3), 0x13);
    QCOMPARE(t.img()(1, 2), 0x60);

    t.p.prompt->clear();
    t.type(1, Col::Tx, "abc");
    QCOMPARE(t.p.prompt->texts(), QStringList{"Over the range of transmit frequency ."});
    t.p.prompt->clear();
    // A TX on an empty row asks for the RX first, and the record stays identical to a fresh
    // image's record 2.
    t.type(2, Col::Tx, "150");  // no RX yet
    QCOMPARE(t.p.prompt->texts(), QStringList{"Please input the receive frequency in advance."});
    QCOMPARE(t.img().record(2), Memory_Image().record(2));
    QCOMPARE(t.cell(2, Col::Tx), QString());
}

void Channels_Table_Test::editorsLieExactlyOverTheirCells() {
    Table t;
    t.putChannel(40, 0x14, 0x50);
    t.w->fillAllRows();
    t.click(40, Col::Name);
    QVERIFY(t.text->isVisible());
    // The editor's geometry must equal the cell rectangle exactly, and it still does after the
    // column is widened.
    QCOMPARE(t.text->geometry(), t.cellRect(40, Col::Name));
    t.grid->horizontalHeader()->resizeSection(Col::Name, t.grid->columnWidth(Col::Name) + 40);  // dragged wider
    QCOMPARE(t.text->geometry(), t.cellRect(40, Col::Name));
    // Clicking a drop-down column hides the text box and shows the combo over that cell, with the
    // channel's current choice.
    t.click(40, Col::Wide);
    QVERIFY(!t.text->isVisible());
    QVERIFY(t.combo->isVisible());
    QCOMPARE(t.combo->geometry(), t.cellRect(40, Col::Wide));
    QCOMPARE(t.combo->currentText(), QString("Wide"));
    QCOMPARE(t.combo->accessibleName(), QString("W/N"));
    // Columns 3..7 of a row without RX open nothing.
    t.click(41, Col::Dec);
    QVERIFY(!t.text->isVisible() && !t.combo->isVisible());
}

void Channels_Table_Test::keyLimitsOfTheTextBox() {
    Table t;
    t.putChannel(1, 0x14, 0x50);
    t.w->fillAllRows();
    // The name box takes five characters, so the sixth is dropped. Return commits the name in
    // capitals and moves down to row 2.
    t.type(1, Col::Name, "abcdef", false);
    QCOMPARE(t.text->text(), QString("abcde"));
    QTest::keyClick(t.text, Qt::Key_Return);  // Enter still commits a full name
    QCOMPARE(t.cell(1, Col::Name), QString("ABCDE"));
    QCOMPARE(t.row(), 2);

    t.type(1, Col::Name, "xy", false);  // the opened name is selected: typing replaces it
    QCOMPARE(t.text->text(), QString("xy"));

    // The RX box keeps ten characters, so "145.01250000" becomes "145.012500". Return is refused
    // at that length. After Backspace leaves nine characters, Return is accepted and moves to TX.
    t.type(1, Col::Rx, "145.01250000", false);
    QCOMPARE(t.text->text(), QString("145.012500"));
    QTest::keyClick(t.text, Qt::Key_Return);  // refused at ten characters
    QCOMPARE(t.col(), int(Col::Rx));
    QTest::keyClick(t.text, Qt::Key_Backspace);
    QTest::keyClick(t.text, Qt::Key_Return);
    QCOMPARE(t.col(), int(Col::Tx));
    QCOMPARE(t.cell(1, Col::Rx), QString("145.01250"));
}

void Channels_Table_Test::pastedTextObeysTheLimits() {
    Table t;
    t.putChannel(1, 0x14, 0x50);
    t.w->fillAllRows();
    t.click(1, Col::Name);
    QApplication::clipboard()->setText("WXYZ12345");
    // The box is emptied first so the paste fills it rather than replacing a selection. The paste
    // is cut to five characters like typed text.
    t.text->clear();
    QTest::keyClick(t.text, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(t.text->text(), QString("WXYZ1"));
}

void Channels_Table_Test::choosingAToneStoresAtOnce() {
    Table t;
    t.putChannel(5, 0x14, 0x50);
    t.w->fillAllRows();
    t.click(5, Col::Dec);
    QVERIFY(t.combo->isVisible());
    // 263 choices, with index 0 selected for a channel that putChannel wrote.
    QCOMPARE(t.combo->count(), 263);
    QCOMPARE(t.combo->currentIndex(), 0);
    t.combo->showPopup();
    auto* view = t.combo->view();
    const QModelIndex item = view->model()->index(157, 0);
    // The choice is made through the popup's list view and Return. The record's bytes change at
    // once, without the cell being left.
    view->setCurrentIndex(item);
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(t.img()(5, 8), 51);
    QCOMPARE(t.img()(5, 10), 0x13);
    QCOMPARE(t.combo->currentText(), QString("D023I"));

    // Leaving the cell gives it the drop-down's text; the record stays as chosen.
    t.click(5, Col::Power);
    QCOMPARE(t.cell(5, Col::Dec), QString("D023I"));
    QCOMPARE(t.img()(5, 8), 51);
}

void Channels_Table_Test::typingIntoTheDropDownChangesNothing() {
    Table t;
    t.putChannel(5, 0x14, 0x50);
    t.w->fillAllRows();
    t.click(5, Col::Power);
    const Record before = t.img().record(5);
    // A letter, Down and End sent to the Power combo leave both its choice and the record
    // unchanged.
    QTest::keyClicks(t.combo, "L");
    QTest::keyClick(t.combo, Qt::Key_Down);
    QTest::keyClick(t.combo, Qt::Key_End);
    QCOMPARE(t.combo->currentText(), QString("High"));
    QCOMPARE(t.img().record(5), before);
}

void Channels_Table_Test::enterMovesAlongTheRow() {
    Table t;
    t.type(7, Col::Rx, "145");
    // This Return on the TX editor keeps TX equal to RX and moves on to the Dec drop-down.
    QTest::keyClick(t.text, Qt::Key_Return);  // TX, simplex
    QCOMPARE(t.col(), int(Col::Dec));
    QVERIFY(t.combo->isVisible());
    struct Step {
        int col;
    };
    for (int expected : {int(Col::Enc), int(Col::Power), int(Col::Wide), int(Col::Name)}) {
        // Each Return moves one column to the right: Enc, Power, Wide, then the Name text box.
        // Whichever editor is visible gets the key.
        QTest::keyClick(t.combo->isVisible() ? static_cast<QWidget*>(t.combo) : t.text, Qt::Key_Return);
        QCOMPARE(t.col(), expected);
    }
    QVERIFY(t.text->isVisible());
    QTest::keyClicks(t.text, "rpt");
    // Return on the name commits it and jumps to the RX cell of the next row, with the text box
    // placed over that cell.
    QTest::keyClick(t.text, Qt::Key_Return);
    QCOMPARE(t.cell(7, Col::Name), QString("RPT"));
    QCOMPARE(t.row(), 8);
    QCOMPARE(t.col(), int(Col::Rx));
    QVERIFY(t.text->isVisible());
    QCOMPARE(t.text->geometry(), t.cellRect(8, Col::Rx));
}

void Channels_Table_Test::enterOnTxOfEmptyRowGoesToNextRowButNotPast128() {
    Table t;
    const Memory_Image before = t.img();
    t.click(20, Col::Tx);
    // Return on an empty TX goes to the next row's RX without a warning. At 128 the cursor stays
    // on row 128, and the image is never touched.
    QTest::keyClick(t.text, Qt::Key_Return);
    QCOMPARE(t.row(), 21);
    QCOMPARE(t.col(), int(Col::Rx));
    t.click(128, Col::Tx);
    QTest::keyClick(t.text, Qt::Key_Return);
    QCOMPARE(t.row(), 128);
    QCOMPARE(t.col(), int(Col::Rx));
    QVERIFY(t.p.prompt->shown.empty());
    QCOMPARE(t.img(), before);
}

void Channels_Table_Test::nameCommittedOnLeavingAndFromOutside() {
    Table t;
    t.putChannel(2, 0x14, 0x50);
    t.w->fillAllRows();
    t.type(2, Col::Name, "ab1", false);
    // The typed name is stored while the editor stays open. Typing can then continue, and leaving
    // the cell commits the longer name.
    t.p.ctx.storeTypedName();  // as the read, write and save windows do
    QCOMPARE(t.img()(2, 11), 12);
    QCOMPARE(t.img()(2, 13), 1);
    QCOMPARE(t.img()(2, 10), 0x0B);
    QVERIFY(t.text->isVisible());  // typing may go on
    QTest::keyClicks(t.text, "x");
    QTest::keyClick(t.grid, Qt::Key_Up);  // leaving the cell commits it
    QCOMPARE(t.cell(2, Col::Name), QString("AB1X"));
    QCOMPARE(t.img()(2, 14), 35);  // X
}

void Channels_Table_Test::clearThenLoadedImageSurvivesMovingTheCurrentCell() {
    // Each column is tried with an open editor, because Clear must close whichever editor is open
    // before the loaded image arrives.
    for (int col : {int(Col::Rx), int(Col::Tx), int(Col::Dec), int(Col::Name)}) {
        Table t;
        t.putChannel(4, 0x14, 0x50);
        t.w->fillAllRows();
        t.click(4, col);
        QPushButton* clear = t.w->findChild<QPushButton*>("Command_Clear");
        // Clear asks nothing, empties channel 4's cells and closes both editors.
        QTest::mouseClick(clear, Qt::LeftButton);
        QVERIFY(t.p.prompt->shown.empty());
        QCOMPARE(t.cell(4, Col::Rx), QString());
        QVERIFY(!t.text->isVisible() && !t.combo->isVisible());

        // A file or the radio fills the image; the table shows it when activated.
        Memory_Image loaded;
        for (int n = 1; n <= 128; ++n) loaded.record(n) = {0x00, 0x00, 0x50, 0x14, 0x00, 0x00, 0x06, 0x00,
                                                           5, 60, 0x4B, 19, 26, 24, 16, 0xFF};
        // The whole image is replaced as a file or the radio would replace it. None of the later
        // steps, the name store, the move or the click, may write old editor text over it.
        t.img() = loaded;
        t.w->activated();
        t.p.ctx.storeTypedName();
        QTest::keyClick(t.grid, Qt::Key_Down);
        t.click(9, Col::Power);
        QCOMPARE(t.img(), loaded);
        QCOMPARE(t.cell(4, Col::Name), QString("HOME"));
        QCOMPARE(t.cell(4, Col::Tx), QString("145.60000"));
    }
}

void Channels_Table_Test::editorOverAReplacedChannelIsClosedUnstored() {
    Table t;
    t.putChannel(4, 0x14, 0x50);
    t.w->fillAllRows();
    t.type(4, Col::Name, "old", false);
    t.p.ctx.storeTypedName();
    QCOMPARE(t.cell(4, Col::Name), QString("OLD"));
    // The radio's data arrives while the name editor is still open.
    t.putChannel(4, 0x15, 0x00);
    t.img()(4, 10) = 0x0B;
    t.img()(4, 11) = 20;
    t.w->activated();
    QVERIFY(!t.text->isVisible());
    QTest::keyClick(t.grid, Qt::Key_Down);
    QCOMPARE(t.cell(4, Col::Name), QString("I"));
    QCOMPARE(t.cell(4, Col::Rx), QString("150.00000"));
}

void Channels_Table_Test::focusLossCommitsOnlyWhileWriteWindowIsOpen() {
    Table t;
    // Registers a factory for the write window so it can be opened later. The main window is
    // activated so keyboard focus reaches the editor.
    t.p.ctx.windows.add(Window_Id::Write, [](App_Context& c) { return new Write_Stand_In(c); });
    t.p.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(t.p.main.get()));

    const Memory_Image before = t.img();
    t.type(6, Col::Rx, "146.5", false);
    QTRY_VERIFY(t.text->hasFocus());
    // While the write window is closed, losing focus to the option window leaves the editor open
    // and stores nothing.
    t.p.ctx.windows.reopen(Window_Id::Option);  // another window takes the focus
    QApplication::processEvents();
    QVERIFY(t.text->isVisible());
    QCOMPARE(t.img(), before);

    // Focus goes back to the table, and the RX editor is opened again with 146.5.
    t.p.ctx.windows.window(Window_Id::Chann)->frame()->setFocus();
    t.click(6, Col::Rx);
    t.text->setText("146.5");
    QTRY_VERIFY(t.text->hasFocus());
    // With the write window open, the focus loss commits 146.5 and closes the editor; byte 2 then
    // holds 0x65.
    t.p.ctx.windows.reopen(Window_Id::Write);
    QApplication::processEvents();
    QTRY_VERIFY(!t.text->isVisible());
    QCOMPARE(t.cell(6, Col::Rx), QString("146.50000"));
    QCOMPARE(t.img()(6, 2), 0x65);
}

void Channels_Table_Test::scrollingHidesTheTextBox() {
    Table t;
    t.click(1, Col::Rx);
    QVERIFY(t.text->isVisible());
    // A scroll of five steps hides the text box, since it would no longer lie over its cell.
    t.grid->verticalScrollBar()->setValue(t.grid->verticalScrollBar()->value() + 5);
    QVERIFY(!t.text->isVisible());
}

void Channels_Table_Test::keyboardMovesThenOpensTheEditor() {
    Table t;
    t.putChannel(2, 0x14, 0x50);
    t.w->fillAllRows();
    t.type(1, Col::Rx, "145.5");  // now on (1, TX) with its editor open
    // Down on the grid commits the open TX editor and moves to row 2 with no editor open. F2 then
    // opens it over (2, TX) showing channel 2's value.
    QTest::keyClick(t.grid, Qt::Key_Down);
    QCOMPARE(t.row(), 2);
    QVERIFY(!t.text->isVisible());
    QCOMPARE(t.cell(1, Col::Tx), QString("145.50000"));
    QTest::keyClick(t.grid, Qt::Key_F2);
    QVERIFY(t.text->isVisible());
    QCOMPARE(t.text->geometry(), t.cellRect(2, Col::Tx));
    QCOMPARE(t.text->text(), QString("145.00000"));
    QCOMPARE(t.w->windowTitle(), QString("Channel Information [ Channel -  2 ]"));
}

void Channels_Table_Test::clearAsksNothingAndCloseUnloads() {
    Table t;
    // This copy of the fresh image is the state that Clear must bring back.
    Memory_Image expected = t.img();
    for (int n = 1; n <= 128; ++n) t.putChannel(n, 0x14, 0x50);
    // Records 160..199 are changed too. The image after Clear must equal the fresh one, so these
    // records are restored as well, not only the 128 channels.
    for (int r = 160; r <= 199; ++r) t.img().record(r).fill(0x42);
    t.w->fillAllRows();
    QTest::mouseClick(t.w->findChild<QPushButton*>("Command_Clear"), Qt::LeftButton);
    QVERIFY(t.p.prompt->shown.empty());
    QCOMPARE(t.img(), expected);
    QCOMPARE(t.cell(128, Col::Rx), QString());
    QCOMPARE(t.cell(128, Col::Number), QString("128"));

    // Close unloads the window and clears the name hook that was set when it opened.
    QTest::mouseClick(t.w->findChild<QPushButton*>("Command_close"), Qt::LeftButton);
    QApplication::processEvents();
    QVERIFY(!t.p.ctx.windows.isOpen(Window_Id::Chann));
    QVERIFY(!t.p.ctx.pendingNameHook);
}

void Channels_Table_Test::chineseHeaderAndWords() {
    Table t(true);
    t.putChannel(1, 0x14, 0x50);
    t.w->fillAllRows();
    QCOMPARE(t.w->windowTitle(), QString("信道参数编辑 [ 信道 -  1 ]"));
    QCOMPARE(t.grid->horizontalHeaderItem(1)->text(), QString("接收频率(MHZ)"));
    QCOMPARE(t.cell(1, Col::Dec), QString("关"));
    QCOMPARE(t.cell(1, Col::Wide), QString("宽带"));
    // Every column is wide enough for its header and its texts.
    for (int c = 0; c < 8; ++c) {
        // Each column must be wider than its header text measured in the header's font.
        const int need = t.grid->horizontalHeader()->fontMetrics().horizontalAdvance(t.grid->horizontalHeaderItem(c)->text());
        QVERIFY2(t.grid->columnWidth(c) > need, qPrintable(QString::number(c)));
    }
    // The language switch rebuilds an open table in the other language.
    t.p.main->switchLanguage(false);
    // The window is fetched again after the switch, because the rebuilt table may not be the same
    // object as `t.w`.
    auto* w = t.p.ctx.windows.window(Window_Id::Chann);
    QCOMPARE(w->findChild<QTableWidget*>("MSF_chann")->item(0, Col::Dec)->text(), QString("OFF"));
}

QTEST_MAIN(Channels_Table_Test)
#include "channels_table_test.moc"
