// The channel table as a spreadsheet, driven with real keys and clicks:
// selecting rows, the clipboard, emptying, moving, inserting, typing on a
// closed cell, Escape, a TX offset, the context menu and the Edit menu.
// Every operation is one step of the image history.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QTableWidget>
#include <QTest>

#include "channels/channel_ops.h"
#include "channels/channel_rules.h"
#include "channels/ui/frm_chann.h"
#include "image/band.h"
#include "image/numbers.h"
#include "image/record_map.h"
#include "ui_fixture.h"

using namespace rm7b;
using rm7b::test::Started_Program;

namespace {

struct Sheet {
    Started_Program p;
    frm_chann* w = nullptr;
    QTableWidget* grid = nullptr;
    QLineEdit* text = nullptr;
    QComboBox* combo = nullptr;

    // Opens the program in English unless `chinese` is set. The band limits are stored and written
    // with Write_Band before the channel window opens, so the window is built against them;
    // txEntryAsAnOffsetFromRx uses 400..470 this way. The grid and its two in-cell editors are
    // looked up once by object name. The same QLineEdit and QComboBox are moved from cell to cell,
    // which is why the tests check their visibility rather than look for new widgets.
    explicit Sheet(bool chinese = false, int bandLow = 136, int bandHigh = 174) {
        if (!chinese) p.main->switchLanguage(false);
        p.ctx.state.Band_Low = bandLow;
        p.ctx.state.Band_High = bandHigh;
        Write_Band(p.ctx.state);
        w = qobject_cast<frm_chann*>(p.open(Window_Id::Chann));
        grid = w->findChild<QTableWidget*>("MSF_chann");
        text = w->findChild<QLineEdit*>("Text_Edit");
        combo = w->findChild<QComboBox*>("Combo_edit");
        QApplication::processEvents();
    }
    // A reference into the working state: writes through it change the image at once, but the grid
    // shows them only after ready(), fillAllRows() or activated().
    Memory_Image& img() { return p.ctx.state.Mem_Data; }
    // Channel n at RX `mhz` (a whole number of MHz), simplex, named by `name`.
    void put(int n, int mhz, const char* name = "") {
        // RX goes in first through Commit_RX, then the name through Commit_Name, both on the
        // working state. Only the image changes here, so a caller must call ready() before reading
        // cells.
        Working_State& st = p.ctx.state;
        Commit_RX(st, n, std::to_string(mhz));
        Commit_Name(st.Mem_Data, n, name);
    }
    // The channels are in place: redraw and make them the state an undo returns to.
    void ready() {
        // The redraw comes first so the grid matches the image. committed() then records the
        // baseline: after it history.undoSteps() is 1, as escapeLeavesTheCellAsItWas checks, and
        // each later sheet operation adds exactly one step.
        w->fillAllRows();
        p.ctx.committed();
    }
    // Channel numbers are 1-based and grid rows are 0-based; for example, channel 128 is model row
    // 127.
    QRect cellRect(int n, int col) const { return grid->visualRect(grid->model()->index(n - 1, col)); }
    void click(int n, int col, Qt::KeyboardModifiers mods = {}, Qt::MouseButton button = Qt::LeftButton) {
        // The cell is scrolled into view first. A cell below the visible rows has a visualRect
        // outside the viewport, and a click at its centre would miss it.
        grid->scrollTo(grid->model()->index(n - 1, col));
        QTest::mouseClick(grid->viewport(), button, mods, cellRect(n, col).center());
    }
    // The key goes where the user's focus is: the open editor, else the grid.
    QWidget* keyTarget() const {
        // The text box is checked before the drop-down, and the grid gets the key only when
        // neither editor is open.
        if (text->isVisible()) return text;
        if (combo->isVisible()) return combo;
        return grid;
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(keyTarget(), k, mods); }
    void type(const QString& s) {
        // Each character is sent separately, and the target is chosen again for each one. The
        // first character on a closed cell goes to the grid and opens the editor, and the rest
        // then go into that editor. Sending the whole string to one widget would put every
        // character on the grid.
        for (QChar c : s) QTest::keyClicks(keyTarget(), QString(c));
    }
    Channel_Set selected() const { return w->selectedChannels(); }
    // 1-based, like the channel numbers used everywhere else in these tests.
    int row() const { return grid->currentRow() + 1; }
    QString cell(int n, int col) const { return w->cellText(n, col); }
    // Undoes the last step as the Undo command does and redraws.
    void undo() {
        // If there is nothing to undo, QVERIFY fails the test and returns from this helper before
        // the snapshot is used. restoreSnapshot puts the state back, and activated() redraws the
        // table from it.
        auto s = p.ctx.history.undo();
        QVERIFY(s);
        restoreSnapshot(*s, p.ctx.state);
        w->activated();
    }
};

}  // namespace

// Each slot builds its own Sheet, so no test depends on another one's image or history.
class Channels_Sheet_Test : public QObject {
    Q_OBJECT
private slots:
    void typingOnAClosedCellEditsThatCell();
    void escapeLeavesTheCellAsItWas();
    void txEntryAsAnOffsetFromRx();
    void copyRowsThenPasteThemElsewhere();
    void deleteEmptiesTheSelection();
    void altDownMovesAndThePriorityChannelFollows();
    void pasteOfSpreadsheetText();
    void insertAsksWhenChannel128IsUsed();
    void contextMenuInBothLanguages();
    void editMenuEntriesFollowTheActiveWindow();
};

void Channels_Sheet_Test::typingOnAClosedCellEditsThatCell() {
    // Row 3 is opened and then closed with Escape, so typing starts on a closed cell and not in an
    // open editor.
    Sheet t;
    t.put(2, 145);
    t.ready();
    t.click(3, Col::Rx);
    t.key(Qt::Key_Escape);
    QVERIFY(!t.text->isVisible());
    // "1" would find row 1 or 2 by type-ahead; here it is the first character of the entry.
    t.type("147.5");
    QCOMPARE(t.row(), 3);
    QVERIFY(t.text->isVisible());
    QCOMPARE(t.text->text(), QString("147.5"));
    // Return commits the value. The cell shows it with five decimals, "147.5" becoming
    // "147.50000", and the neighbouring row 2 keeps its own value.
    t.key(Qt::Key_Return);
    QCOMPARE(t.cell(3, Col::Rx), QString("147.50000"));
    QCOMPARE(t.cell(2, Col::Rx), QString("145.00000"));

    // A drop-down cell opens its list editor; the typed character chooses nothing.
    t.key(Qt::Key_Escape);
    // Escape has closed the TX editor that Return opened. Two Right keys go from TX through Dec to
    // Enc, which is a drop-down column.
    QTest::keyClick(t.grid, Qt::Key_Right);
    QTest::keyClick(t.grid, Qt::Key_Right);
    QCOMPARE(t.grid->currentColumn(), int(Col::Enc));
    const Record before = t.img().record(3);
    t.type("D");
    QVERIFY(t.combo->isVisible());
    QCOMPARE(t.row(), 3);
    QCOMPARE(t.img().record(3), before);
}

void Channels_Sheet_Test::escapeLeavesTheCellAsItWas() {
    Sheet t;
    t.put(2, 145, "HOME");
    t.ready();
    const Memory_Image before = t.img();
    // Each text column is tried in turn: 150 is typed, then Escape and a move away must leave the
    // image byte for byte equal to the copy taken after ready().
    for (int col : {int(Col::Rx), int(Col::Tx), int(Col::Name)}) {
        t.click(2, col);
        QVERIFY(t.text->isVisible());
        t.type("150");
        t.key(Qt::Key_Escape);
        QVERIFY(!t.text->isVisible());
        QTest::keyClick(t.grid, Qt::Key_Down);  // leaving the cell commits nothing now
        QCOMPARE(t.img(), before);
        QCOMPARE(t.cell(2, Col::Rx), QString("145.00000"));
        QCOMPARE(t.cell(2, Col::Name), QString("HOME"));
    }
    // Only the baseline step from ready() exists, so none of the three cancelled edits added a
    // history step.
    QCOMPARE(t.p.ctx.history.undoSteps(), std::size_t(1));
    QVERIFY(t.p.prompt->shown.empty());
}

void Channels_Sheet_Test::txEntryAsAnOffsetFromRx() {
    // The band is 400..470 MHz, and ready() is not called. Return on RX moves the editor to TX, so
    // "-7.6" is typed into TX as an offset: 439.5 − 7.6 gives 431.9.
    Sheet t(false, 400, 470);
    t.click(1, Col::Rx);
    t.type("439.5");
    t.key(Qt::Key_Return);
    t.type("-7.6");
    t.key(Qt::Key_Return);
    QCOMPARE(t.cell(1, Col::Tx), QString("431.90000"));
    QCOMPARE(getBits(t.img(), 1, Chan::Shift), 2);
    QCOMPARE(readBcd(t.img(), 1, Chan::Offset), (Bcd{0x00, 0x00, 0x76, 0x00}));
    QVERIFY(t.p.prompt->shown.empty());

    // The result is checked against the band like any TX entry.
    t.click(1, Col::Tx);
    t.type("+31");
    t.key(Qt::Key_Return);
    QCOMPARE(t.p.prompt->texts(), QStringList{"Over the range of transmit frequency ."});
    QCOMPARE(t.cell(1, Col::Tx), QString("400.00000"));
}

void Channels_Sheet_Test::copyRowsThenPasteThemElsewhere() {
    Sheet t;
    t.put(1, 145, "A");
    t.put(3, 146, "C");  // row 2 stays empty
    t.put(11, 150, "OLD");
    t.ready();
    // Clicking the Number column and pressing Shift+Down twice selects channels 1 to 3, and the
    // empty channel 2 is included.
    t.click(1, Col::Number);
    t.key(Qt::Key_Down, Qt::ShiftModifier);
    t.key(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(t.selected(), (Channel_Set{1, 2, 3}));
    t.key(Qt::Key_C, Qt::ControlModifier);
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    QVERIFY(mime->text().startsWith("Location\tName\tFrequency\t"));
    QCOMPARE(mime->text().count("\r\n"), 3);  // the header and the two used rows

    t.click(10, Col::Number);
    t.key(Qt::Key_V, Qt::ControlModifier);
    // The three pasted records are byte copies of 1..3, so the empty channel 2 lands on 11 and
    // overwrites "OLD", leaving its RX cell blank.
    for (int i = 0; i < 3; ++i) QCOMPARE(t.img().record(10 + i), t.img().record(1 + i));
    QCOMPARE(t.cell(10, Col::Name), QString("A"));
    QCOMPARE(t.cell(11, Col::Rx), QString());
    QCOMPARE(t.selected(), (Channel_Set{10, 11, 12}));
    // The baseline step plus the paste gives 2; the copy added none.
    QCOMPARE(t.p.ctx.history.undoSteps(), std::size_t(2));
    t.undo();
    QCOMPARE(t.cell(11, Col::Name), QString("OLD"));
    QVERIFY(!channelUsed(t.img(), 10));

    // With a cell's text box open, rows on the clipboard still paste as rows.
    t.click(20, Col::Rx);
    QVERIFY(t.text->isVisible());
    t.key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(t.img().record(22), t.img().record(3));
    QCOMPARE(t.cell(20, Col::Rx), QString("145.00000"));

    // Cut copies, then empties the selection.
    t.click(1, Col::Number);
    t.key(Qt::Key_X, Qt::ControlModifier);
    QVERIFY(!channelUsed(t.img(), 1));
    t.click(40, Col::Number);
    t.key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(t.cell(40, Col::Name), QString("A"));
}

void Channels_Sheet_Test::deleteEmptiesTheSelection() {
    Sheet t;
    // Channels 1..6 get 141..146 MHz, so channel n shows 140 + n; channel 3, for example, shows
    // 143.00000 after the undo.
    for (int n = 1; n <= 6; ++n) t.put(n, 140 + n);
    t.ready();
    t.click(2, Col::Number);
    // A Shift-click extends the selection from the row clicked before it, giving channels 2 to 4.
    t.click(4, Col::Number, Qt::ShiftModifier);
    QCOMPARE(t.selected(), (Channel_Set{2, 3, 4}));
    t.key(Qt::Key_Delete);
    for (int n : {2, 3, 4}) QVERIFY(!channelUsed(t.img(), n));
    QCOMPARE(t.cell(3, Col::Rx), QString());
    QVERIFY(channelUsed(t.img(), 1) && channelUsed(t.img(), 5));
    t.undo();
    QVERIFY(channelUsed(t.img(), 3));
    QCOMPARE(t.cell(3, Col::Rx), QString("143.00000"));

    // Delete on the single current row, from its drop-down, empties that channel.
    t.click(6, Col::Power);
    QVERIFY(t.combo->isVisible());
    t.key(Qt::Key_Delete);
    QVERIFY(!channelUsed(t.img(), 6));
    QVERIFY(channelUsed(t.img(), 5));

    // Ctrl adds rows apart.
    t.click(1, Col::Number);
    t.click(5, Col::Number, Qt::ControlModifier);
    QCOMPARE(t.selected(), (Channel_Set{1, 5}));
}

void Channels_Sheet_Test::altDownMovesAndThePriorityChannelFollows() {
    Sheet t;
    t.put(1, 141, "ONE");
    t.put(2, 142, "TWO");
    t.put(3, 143, "THREE");
    // The priority channel points at channel 2, which is then moved down. The check that follows
    // shows the field now holds 3, so it still names the same radio channel.
    setField(t.img(), Opt::Priority_Channel, 2);
    t.ready();
    t.click(2, Col::Number);
    t.key(Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(t.cell(3, Col::Name), QString("TWO"));
    QCOMPARE(t.cell(2, Col::Name), QString("THREE"));
    QCOMPARE(getField(t.img(), Opt::Priority_Channel), 3);
    QCOMPARE(t.selected(), Channel_Set{3});
    QCOMPARE(t.row(), 3);

    // From an open drop-down too; Alt+Up at the top moves nothing and records no step.
    t.click(3, Col::Wide);
    t.key(Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(t.cell(2, Col::Name), QString("TWO"));
    t.key(Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(t.cell(1, Col::Name), QString("TWO"));
    QCOMPARE(getField(t.img(), Opt::Priority_Channel), 1);
    const std::size_t steps = t.p.ctx.history.undoSteps();
    // Row 1 has nothing above it, so this Alt+Up leaves both the table and the history step count
    // as they were.
    t.key(Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(t.cell(1, Col::Name), QString("TWO"));
    QCOMPARE(t.p.ctx.history.undoSteps(), steps);
    // A single undo reverses only the last move, from 2 to 1, so TWO is back at 2 and the priority
    // field is back at 2.
    t.undo();
    QCOMPARE(t.cell(2, Col::Name), QString("TWO"));
    QCOMPARE(getField(t.img(), Opt::Priority_Channel), 2);
}

void Channels_Sheet_Test::pasteOfSpreadsheetText() {
    Sheet t;
    t.ready();
    // Tab-separated text with CRLF line ends; the header row names which column holds each value.
    // The name "rpt1" is shown upper-cased, and the power "5W" shows as High.
    QApplication::clipboard()->setText("Frequency\tName\tPower\r\n145.5\trpt1\tLow\r\n146\t\t5W\r\n");
    t.click(5, Col::Number);
    t.key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(t.cell(5, Col::Rx), QString("145.50000"));
    QCOMPARE(t.cell(5, Col::Name), QString("RPT1"));
    QCOMPARE(t.cell(5, Col::Power), QString("Low"));
    QCOMPARE(t.cell(6, Col::Power), QString("High"));
    QVERIFY(t.p.prompt->shown.empty());
    t.undo();
    QVERIFY(!channelUsed(t.img(), 5));

    // Nothing past channel 128: the rows left over are named in one message.
    t.click(128, Col::Number);
    t.key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(t.cell(128, Col::Rx), QString("145.50000"));
    QCOMPARE(t.p.prompt->texts(),
             QStringList{"Rows not pasted (1):\nline 3: no channel is left after channel 128"});
}

void Channels_Sheet_Test::insertAsksWhenChannel128IsUsed() {
    Sheet t;
    t.put(5, 145, "FIVE");
    t.put(128, 146, "LAST");
    t.ready();
    t.click(5, Col::Number);
    // The prompt answers No, so the Insert below must leave channel 5 and channel 128 as they
    // were.
    t.p.prompt->answer = false;
    t.key(Qt::Key_Insert);
    QCOMPARE(t.p.prompt->texts(),
             QStringList{"Channel 128 is in use: inserting a blank row pushes it out of the table. Insert anyway?"});
    QCOMPARE(t.cell(5, Col::Name), QString("FIVE"));
    QCOMPARE(t.cell(128, Col::Name), QString("LAST"));

    t.p.prompt->answer = true;
    // With Yes, channel 5 becomes blank, FIVE moves to 6, and LAST is pushed out, so 128 is left
    // unused.
    t.key(Qt::Key_Insert);
    QCOMPARE(t.cell(5, Col::Rx), QString());
    QCOMPARE(t.cell(6, Col::Name), QString("FIVE"));
    QVERIFY(!channelUsed(t.img(), 128));
    t.p.prompt->clear();
    t.key(Qt::Key_Insert);  // channel 128 is empty now: nothing to ask
    QVERIFY(t.p.prompt->shown.empty());
    QCOMPARE(t.cell(7, Col::Name), QString("FIVE"));

    // Remove rows takes them away and the channels below move up.
    t.click(5, Col::Number);
    // Channels 5 and 6 are blank. Removing them with Ctrl+Delete moves FIVE up from 7 to 5.
    t.click(6, Col::Number, Qt::ShiftModifier);
    t.key(Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(t.cell(5, Col::Name), QString("FIVE"));

    // A second program is started in Chinese to check the same question in that language.
    Sheet zh(true);
    zh.put(128, 146);
    zh.ready();
    zh.click(5, Col::Number);
    zh.key(Qt::Key_Insert);
    QCOMPARE(zh.p.prompt->texts(), QStringList{"信道 128 已有数据，插入空行会把它移出信道表。仍要插入吗？"});
}

void Channels_Sheet_Test::contextMenuInBothLanguages() {
    // The same steps are run once in each language. Only the captions differ between the two
    // passes.
    for (bool chinese : {false, true}) {
        Sheet t(chinese);
        t.put(1, 146, "B");
        t.put(2, 145, "A");
        t.ready();
        t.click(1, Col::Number);
        t.click(2, Col::Number, Qt::ShiftModifier);
        // The right click keeps the two-row selection. The context menu signal is then emitted
        // directly with that cell's centre, and QTRY_VERIFY waits for the menu to appear.
        t.click(2, Col::Number, {}, Qt::RightButton);
        QMetaObject::invokeMethod(t.grid, "customContextMenuRequested", Q_ARG(QPoint, t.cellRect(2, Col::Number).center()));
        auto* menu = t.w->findChild<QMenu*>("Sheet_Menu");
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        QStringList captions;
        // Separators are left out, so only the command captions are compared, in menu order.
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) captions << a->text();
        const QStringList expected =
            chinese ? QStringList{"复制", "剪切", "粘贴", "清空信道", "插入空行", "删除行", "上移", "下移", "按接收频率排序",
                                  "按信道名称排序"}
                    : QStringList{"Copy", "Cut", "Paste", "Empty Channels", "Insert Blank Row", "Remove Rows",
                                  "Move Up", "Move Down", "Sort by RX Frequency", "Sort by Name"};
        QCOMPARE(captions, expected);
        QCOMPARE(menu->findChild<QAction*>("Sheet_Move_Down")->shortcut(), QKeySequence("Alt+Down"));
        QCOMPARE(t.selected(), (Channel_Set{1, 2}));  // a right click keeps the selection
        // B is at 146 MHz and A at 145 MHz, so sorting by RX swaps them.
        menu->findChild<QAction*>("Sheet_Sort_Rx")->trigger();
        menu->hide();
        QCOMPARE(t.cell(1, Col::Name), QString("A"));
        QCOMPARE(t.cell(2, Col::Name), QString("B"));
    }
}

void Channels_Sheet_Test::editMenuEntriesFollowTheActiveWindow() {
    Sheet t;
    t.put(1, 145, "A");
    t.ready();
    // The actions belong to the main window's Edit menu, not to the table, and they act on
    // whichever child window is active.
    QAction* copy = t.p.main->findChild<QAction*>("Edit_Sheet_Copy");
    QAction* moveDown = t.p.main->findChild<QAction*>("Edit_Sheet_Move_Down");
    QVERIFY(copy && moveDown);
    QCOMPARE(moveDown->text(), QString("Move Down"));
    QVERIFY(moveDown->isEnabled());
    t.click(1, Col::Number);
    moveDown->trigger();
    QCOMPARE(t.cell(2, Col::Name), QString("A"));

    // While the option window is active, Move Down is disabled. After both windows are unloaded,
    // Copy is disabled as well.
    t.p.open(Window_Id::Option);
    QApplication::processEvents();
    QVERIFY(!moveDown->isEnabled());
    t.p.ctx.windows.unload(Window_Id::Option);
    t.p.ctx.windows.unload(Window_Id::Chann);
    QApplication::processEvents();
    QVERIFY(!copy->isEnabled());

    // The main window's action is renamed by the language switch even though no table is open.
    t.p.main->switchLanguage(true);
    QCOMPARE(moveDown->text(), QString("下移"));
}

QTEST_MAIN(Channels_Sheet_Test)
#include "channels_sheet_test.moc"
