// Undo and redo, New, the backups and verify after write, driven with the
// keys and clicks a user gives, against the built-in virtual radio.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "channels/channel_rules.h"
#include "files/backups.h"
#include "files/chann_file.h"
#include "files/ui/backups_window.h"
#include "files/ui/chann_dialogs.h"
#include "image/numbers.h"
#include "image/record_map.h"
#include "link/link_texts.h"
#include "link/qt/link_port.h"
#include "link/ui/link_windows.h"
#include "link/verify.h"
#include "link/verify_texts.h"
#include "link/virtual_radio.h"
#include "settings/model_rules.h"
#include "ui_fixture.h"

using namespace rm7b;
using namespace rm7b::test;

namespace {

// Wait limit for QTRY_ checks on transfers and windows.
constexpr int Long = 60000;  // ms: generous on a loaded machine

// Replaces the virtual line's radio with a new one of the given model and unpaced timing. It
// returns the new radio so tests can set faults and read its counters. init calls it before every
// test.
Virtual_Radio& freshRadio(int model = 1) {
    auto& line = virtualLine();
    line.radio = std::make_unique<Virtual_Radio>(model);
    line.paced = false;
    return *line.radio;
}

// A backup folder of the test's own.
struct Backup_Dir {
    QTemporaryDir dir;
    // Sets RM7B_BACKUP_DIR for the whole process; the next Backup_Dir overwrites it. It is not
    // restored on destruction, but the temporary folder is removed then.
    Backup_Dir() { qputenv("RM7B_BACKUP_DIR", dir.path().toUtf8()); }
    std::vector<Backup_Entry> list() const { return listBackups(dir.path().toStdString()); }
};

// A key as the user presses it, to whatever holds the focus.
void press(QWidget* fallback, Qt::Key key, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
    // The key goes to the widget with focus, as a user's would. An open text box therefore gets
    // Ctrl+Z before the main window's actions. The fallback is used when nothing holds focus.
    QWidget* to = QApplication::focusWidget();
    QTest::keyClick(to ? to : fallback, key, mods);
}

struct Program {
    // Declared before p, so it is built first and destroyed last.
    Backup_Dir backups;  // outlives the program, which may keep a backup as it exits
    Started_Program p;
    explicit Program(bool chinese = false) {
        if (!chinese) p.main->switchLanguage(false);
        // The virtual port makes every transfer use the built-in virtual radio instead of a serial
        // port.
        p.ctx.state.Port_Device = Virtual_Port;
    }
    Memory_Image& img() { return p.ctx.state.Mem_Data; }
    QAction* action(const char* name) const { return p.main->findChild<QAction*>(name); }
    void undo() { press(p.main.get(), Qt::Key_Z); }
    void redo() { press(p.main.get(), Qt::Key_Y); }

    QTableWidget* grid() const { return p.find<QTableWidget>(Window_Id::Chann, "MSF_chann"); }
    QLineEdit* cellEditor() const { return p.find<QLineEdit>(Window_Id::Chann, "Text_Edit"); }
    // Opens the channel window when it is closed. Channel n is row n-1, so channel 5 is row 4. The
    // cell is scrolled into view before its centre is clicked.
    void clickCell(int n, int col) {
        if (!p.ctx.windows.isOpen(Window_Id::Chann)) p.open(Window_Id::Chann);
        auto* g = grid();
        QModelIndex cell = g->model()->index(n - 1, col);
        g->scrollTo(cell);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(cell).center());
    }
    // Types a receive frequency into channel n; Enter commits it.
    void typeChannel(int n, const QString& rx, bool enter = true) {
        // The click opens the cell editor, the keys go to it, and Return commits. With enter false
        // the editor stays open with the typed text.
        clickCell(n, Col::Rx);
        QTest::keyClicks(cellEditor(), rx);
        if (enter) QTest::keyClick(cellEditor(), Qt::Key_Return);
    }
    // A channel counts as empty when byte 0 of its record holds the erased value.
    bool channelEmpty(int n) { return img()(n, 0) == Erased; }

    // Runs a transfer window to its end (it closes itself when all went well).
    void runToEnd(Window_Id id, const char* start) {
        // Returns once no transfer runs. The window may still be open, so callers that need it
        // closed wait for that themselves.
        p.open(id);
        click(p.find(id, start));
        QTRY_VERIFY_WITH_TIMEOUT(!p.ctx.windows.transferRunning(), Long);
    }
};

}  // namespace

class App_History_Test : public QObject {
    Q_OBJECT
private slots:
    void init() { freshRadio(); }

    void undoAndRedoFollowTheHistoryAndItsLanguage_data() {
        QTest::addColumn<bool>("zh");
        QTest::newRow("zh") << true;
        QTest::newRow("en") << false;
    }
    void undoAndRedoFollowTheHistoryAndItsLanguage() {
        QFETCH(bool, zh);
        Program g(zh);
        QAction* undo = g.action("Edit_Undo");
        QAction* redo = g.action("Edit_Redo");
        // Captions follow the language chosen at start, as does the Backups entry.
        QCOMPARE(undo->text(), zh ? QString("撤销") : QString("Undo"));
        QCOMPARE(redo->text(), zh ? QString("重做") : QString("Redo"));
        QCOMPARE(g.action("File_Backups")->text(), zh ? QString("备份…") : QString("Backups…"));
        // After the entries their menus always had.
        auto* edit = g.p.main->findChild<QMenu*>("Edit");
        QCOMPARE(edit->actions().last(), redo);
        QCOMPARE(g.p.main->findChild<QMenu*>("File")->actions().last(), g.action("File_Backups"));
        QCOMPARE(undo->shortcut(), QKeySequence("Ctrl+Z"));
        QCOMPARE(redo->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));

        // A fresh start has nothing to take back, whatever the keys.
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        const Memory_Image start = g.img();
        // With nothing in the history, Ctrl+Z and Ctrl+Y leave the image unchanged.
        g.undo();
        g.redo();
        QVERIFY(g.img() == start);

        // One committed cell makes one step. Undo enables Redo and disables Undo again, since that
        // step was the only one.
        g.typeChannel(5, "440");
        QVERIFY(undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        g.undo();
        QVERIFY(!undo->isEnabled());
        QVERIFY(redo->isEnabled());
    }

    // Ctrl+Z empties a typed channel, Ctrl+Y and Ctrl+Shift+Z bring it back;
    // a change after an undo drops what could be redone.
    void typedChannelUndoneAndRedone() {
        Program g;
        g.typeChannel(5, "440");
        const Record typed = g.img().record(5);
        QVERIFY(!g.channelEmpty(5));
        g.undo();
        QVERIFY(g.channelEmpty(5));
        // Row 4 is channel 5. The grid must show the undone cell as empty, not only the image.
        QCOMPARE(g.p.find<QTableWidget>(Window_Id::Chann, "MSF_chann")->item(4, Col::Rx)->text(), QString());
        g.redo();
        QVERIFY(g.img().record(5) == typed);
        QCOMPARE(g.grid()->item(4, Col::Rx)->text(), QString("440.00000"));
        g.undo();
        // Ctrl+Shift+Z is the second redo shortcut and gives the same result as Ctrl+Y.
        press(g.p.main.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(g.img().record(5) == typed);

        g.undo();
        // A new change after an undo clears the redo side. The following Ctrl+Y does nothing, so
        // channel 5 stays empty.
        g.typeChannel(6, "441");
        QVERIFY(!g.action("Edit_Redo")->isEnabled());
        g.redo();
        QVERIFY(g.channelEmpty(5));
    }

    // Inside an open text box Ctrl+Z first takes back the box's own typing;
    // the image's history is untouched until the box has nothing left.
    void ctrlZInAnOpenEditorUndoesItsTypingFirst() {
        Program g;
        g.typeChannel(5, "440");
        g.clickCell(6, Col::Rx);
        // Step count before typing into the second editor. The editor's own undo must leave it
        // unchanged.
        const std::size_t steps = g.p.ctx.history.undoSteps();
        QLineEdit* editor = g.cellEditor();
        QTest::keyClicks(editor, "441");
        // At most 5 presses, stopping as soon as the box has nothing left to undo. The box stays
        // open and empty.
        for (int i = 0; i < 5 && editor->isUndoAvailable(); ++i) g.undo();
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->text(), QString());
        QCOMPARE(g.p.ctx.history.undoSteps(), steps);
        QVERIFY(!g.channelEmpty(5));
        g.undo();  // now the image's last step
        QVERIFY(g.channelEmpty(5));
        g.action("Edit_Redo")->trigger();
        QVERIFY(!g.channelEmpty(5));

        // A field of the option window, which stores as it is typed: its
        // typing, then the image's steps.
        g.p.ctx.windows.unload(Window_Id::Chann);
        auto* code = g.p.find<QLineEdit>(Window_Id::Option, "Text_DTMF_Code");
        const QString before = code->text();
        const Memory_Image image = g.img();
        // This field writes to the image while it is typed, so the image changes before any
        // commit. Undoing its typing up to 8 times brings back both the text and the image without
        // adding a step.
        retype(code, "123");
        QVERIFY(g.img() != image);
        for (int i = 0; i < 8 && code->isUndoAvailable(); ++i) g.undo();
        QCOMPARE(code->text(), before);
        QVERIFY(g.img() == image);
        QCOMPARE(g.p.ctx.history.undoSteps(), steps);
        // With the field's typing gone, the next Ctrl+Z reaches the image history, which still
        // ends with channel 5.
        g.undo();
        QVERIFY(g.channelEmpty(5));
    }

    // Each kind of change the windows make is one step: Ctrl+Z puts back the
    // image as it was before it, Ctrl+Y the image after it.
    void everyKindOfChangeIsOneStep_data() {
        QTest::addColumn<QString>("change");
        for (const char* c : {"channel cell", "Clear", "option field", "FM preset", "DTMF settings", "model confirmed",
                              "file opened", "New"})
            QTest::newRow(c) << QString(c);
    }
    void everyKindOfChangeIsOneStep() {
        QFETCH(QString, change);
        Program g;
        QTemporaryDir files;
        // Clear and New need a used channel first, or they would leave the image as it was.
        if (change == "Clear" || change == "New") g.typeChannel(7, "440");
        const Memory_Image before = g.img();
        const std::size_t steps = g.p.ctx.history.undoSteps();

        if (change == "channel cell") {
            g.typeChannel(5, "440");
        } else if (change == "Clear") {
            click(g.p.find(Window_Id::Chann, "Command_Clear"));
        } else if (change == "option field") {
            // Down moves the squelch list to its next entry, and the option window stores that at
            // once.
            auto* squelch = g.p.find<QComboBox>(Window_Id::Option, "Combo_Sql");
            squelch->setFocus();
            QTest::keyClick(squelch, Qt::Key_Down);
        } else if (change == "FM preset") {
            g.p.open(Window_Id::Test);
            auto* grid = g.p.find<QTableWidget>(Window_Id::Test, "MSF_chann");
            // Row 2, column 1 of the FM grid opens its editor, and Return commits 88.5 there.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(2, 1)).center());
            auto* edit = g.p.find<QLineEdit>(Window_Id::Test, "Text_Edit");
            QTest::keyClicks(edit, "88.5");
            QTest::keyClick(edit, Qt::Key_Return);
        } else if (change == "DTMF settings") {
            g.p.open(Window_Id::Dtmf);
            click(g.p.find(Window_Id::Dtmf, "Check_dtmfST"));
        } else if (change == "model confirmed") {
            g.p.open(Window_Id::Type);
            auto* type = g.p.find<QComboBox>(Window_Id::Type, "Combo_type");
            type->setFocus();
            // Up moves from model 1 to model 0. The change counts only after Command_enter
            // confirms it.
            QTest::keyClick(type, Qt::Key_Up);
            click(g.p.find(Window_Id::Type, "Command_enter"));
        } else if (change == "file opened") {
            Memory_Image other = startImage(1);
            other(9, 0) = 0x00;  // a channel in use
            QVERIFY(!saveChannFile(files.filePath("other.chann").toStdString(), other));
            // The dialog is pointed at the temporary folder so the typed name is found there.
            // Return opens the file.
            auto* dialog = static_cast<Chann_File_Dialog*>(g.p.open(Window_Id::OpenChann));
            dialog->setFolder(files.path());
            retype(g.p.find<QLineEdit>(Window_Id::OpenChann, "Text1"), "other.chann");
            QTest::keyClick(g.p.find(Window_Id::OpenChann, "Text1"), Qt::Key_Return);
            QVERIFY(g.img() == other);
        } else if (change == "New") {
            g.action("File_New")->trigger();
        }
        // Exactly one step, whichever window made the change.
        QCOMPARE(g.p.ctx.history.undoSteps(), steps + 1);
        const Memory_Image after = g.img();
        QVERIFY(after != before);
        g.undo();
        QVERIFY(g.img() == before);
        g.redo();
        QVERIFY(g.img() == after);
    }

    // A read replaces the image as one step: Ctrl+Z brings back what was typed.
    void undoAfterAReadBringsTheTypedChannelBack() {
        Program g;
        auto& radio = *virtualLine().radio;
        g.p.ctx.windows.unload(Window_Id::Option);
        g.typeChannel(5, "440");
        const Record typed = g.img().record(5);
        // The read ends with its window closing itself, and no message may be shown.
        g.runToEnd(Window_Id::Read, "Command_read");
        QTRY_VERIFY_WITH_TIMEOUT(!g.p.ctx.windows.isOpen(Window_Id::Read), Long);
        QVERIFY(g.p.prompt->shown.empty());
        QVERIFY(g.channelEmpty(5));  // the radio holds its start image
        QCOMPARE(g.grid()->item(4, Col::Rx)->text(), QString());
        // All 256 blocks were read. The radio held its start image, so channel 5 came back empty.
        QCOMPARE(radio.blocksRead, 256);
        // A read sets the mark, so the freshly read image counts as unchanged.
        QVERIFY(!g.p.ctx.history.changedSinceMark());

        g.p.ctx.windows.show(Window_Id::Chann);
        g.undo();
        QVERIFY(g.img().record(5) == typed);
        QCOMPARE(g.grid()->item(4, Col::Rx)->text(), QString("440.00000"));
        // Undoing past the read leaves an image that differs from the marked one.
        QVERIFY(g.p.ctx.history.changedSinceMark());
    }

    // While a transfer runs, undo and redo wait.
    void undoWaitsWhileATransferRuns() {
        Program g;
        g.typeChannel(5, "440");
        // A silent radio never answers, so the read keeps running until its window is unloaded.
        virtualLine().radio->faults.silent = true;
        g.p.open(Window_Id::Read);
        click(g.p.find(Window_Id::Read, "Command_read"));
        QVERIFY(g.p.ctx.windows.transferRunning());
        QVERIFY(!g.action("Edit_Undo")->isEnabled());
        // stepBack refuses during a transfer and returns false, and the typed channel stays.
        QVERIFY(!g.p.ctx.stepBack());
        QVERIFY(!g.channelEmpty(5));
        // Unloading the read window ends the transfer, and Undo becomes available again.
        g.p.ctx.windows.unload(Window_Id::Read);
        QVERIFY(g.action("Edit_Undo")->isEnabled());
        g.undo();
        QVERIFY(g.channelEmpty(5));
    }

    // An undo shows the image again in every open window: the option
    // window's lists and the model window's band follow.
    void undoReloadsOpenWindows() {
        Program g;
        auto* squelch = g.p.find<QComboBox>(Window_Id::Option, "Combo_Sql");
        QVERIFY(squelch);
        const int before = squelch->currentIndex();
        squelch->setFocus();
        QTest::keyClick(squelch, Qt::Key_Down);
        QCOMPARE(squelch->currentIndex(), before + 1);
        // The DTMF and Test windows are also open, so the undo reloads several windows at once.
        g.p.ctx.windows.show(Window_Id::Dtmf);
        g.p.ctx.windows.show(Window_Id::Test);
        g.undo();
        QCOMPARE(squelch->currentIndex(), before);
        g.redo();
        QCOMPARE(squelch->currentIndex(), before + 1);

        // A model confirmed is a step; undoing it brings back the band in the
        // status panel and in the open model window.
        g.p.open(Window_Id::Type);
        auto* type = g.p.find<QComboBox>(Window_Id::Type, "Combo_type");
        type->setFocus();
        QTest::keyClick(type, Qt::Key_Up);
        click(g.p.find(Window_Id::Type, "Command_enter"));
        // Model 0 shows 136 in status panel 7. Undoing the confirmation restores model 1, a low
        // band edge of 400, and index 1 in the reopened model window.
        QCOMPARE(g.p.ctx.state.Cur_Model, 0);
        QVERIFY(g.p.main->panelText(7).contains("136"));
        g.p.open(Window_Id::Type);
        g.undo();
        QCOMPARE(g.p.ctx.state.Cur_Model, 1);
        QCOMPARE(g.p.ctx.state.Band_Low, 400);
        QVERIFY(g.p.main->panelText(7).contains("400"));
        QCOMPARE(g.p.find<QComboBox>(Window_Id::Type, "Combo_type")->currentIndex(), 1);
    }

    // New (Ctrl+N): the image `rm7b new` writes for the selected model, as one step.
    void newIsAFreshImageOfTheModel_data() {
        QTest::addColumn<int>("model");
        QTest::newRow("UHF") << 1;
        QTest::newRow("VHF") << 0;
    }
    void newIsAFreshImageOfTheModel() {
        QFETCH(int, model);
        Program g;
        if (model == 0) {
            // Confirmation plus committed() switch to VHF before any typing. 150 fits VHF, and 440
            // fits UHF.
            confirmModel(g.p.ctx.state, 0);
            g.p.ctx.committed();
        }
        g.typeChannel(5, model ? "440" : "150");
        QVERIFY(!g.channelEmpty(5));
        const Memory_Image typed = g.img();
        // Ctrl+N loads startImage of the current model, clears the grid, keeps that model's band,
        // and is one undoable step.
        press(g.p.main.get(), Qt::Key_N);
        QVERIFY(g.img() == startImage(model));
        QCOMPARE(g.grid()->item(4, Col::Rx)->text(), QString());
        QCOMPARE(g.p.ctx.state.Band_Low, model ? 400 : 136);
        g.undo();
        QVERIFY(g.img() == typed);
    }

    void backupsWindowListsNewestFirstAndOpens() {
        Program g;
        const auto folder = g.backups.dir.path().toStdString();
        Memory_Image older = startImage(1);
        Memory_Image newer = startImage(0);
        // The older backup starts as a UHF start image, takes channel 3's record from the current
        // image and then sets channel 3 to 440. The grid must show that value after opening it.
        older.record(3) = g.img().record(3);
        writeBcd(older, 3, Chan::Rx, Freq_To_Bcd("440"));
        older(3, Chan::Flags) = Chan::Default_Flags;
        // Two backups with times one day apart. The Unsaved one is newer, so it heads the list
        // with its kind, model and channel count in columns 1 to 3.
        QVERIFY(writeBackup(folder, older, Backup_Kind::Read, 1, {2026, 12, 1, 9, 0, 0}));
        QVERIFY(writeBackup(folder, newer, Backup_Kind::Unsaved, 0, {2026, 12, 2, 9, 0, 0}));

        g.action("File_Backups")->trigger();
        auto* win = g.p.ctx.windows.get<Form_backups>(Window_Id::Backups);
        QVERIFY(win);
        QCOMPARE(win->windowTitle(), QString("Backups"));
        auto* list = g.p.find<QTableWidget>(Window_Id::Backups, "List_backups");
        QCOMPARE(list->rowCount(), 2);
        QCOMPARE(list->item(0, 0)->text(), QString("2026-12-02 09:00:00"));
        QCOMPARE(list->item(0, 1)->text(), QString("Unsaved at exit"));
        QCOMPARE(list->item(0, 2)->text(), QString("VHF"));
        QCOMPARE(list->item(1, 1)->text(), QString("Read from the radio"));
        QCOMPARE(list->item(1, 3)->text(), QString("1"));
        QVERIFY(g.p.find<QLabel>(Window_Id::Backups, "Label_folder")->text().endsWith(g.backups.dir.path()));

        // Open the older one: one step; every open window shows it.
        g.p.ctx.windows.show(Window_Id::Chann);
        g.p.ctx.windows.show(Window_Id::Backups);
        const Memory_Image before = g.img();
        QModelIndex row = list->model()->index(1, 0);
        // Row 1 is the older read backup. Opening it is one step, sets the mark, and is shown in
        // the channel grid.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row).center());
        click(g.p.find(Window_Id::Backups, "Command_open"));
        QCOMPARE(g.p.prompt->last(), QString("Succeed fold the channel parameter from file."));
        QVERIFY(g.img() == older);
        QCOMPARE(g.grid()->item(2, Col::Rx)->text(), QString("440.00000"));
        QVERIFY(!g.p.ctx.history.changedSinceMark());
        g.undo();
        QVERIFY(g.img() == before);

        // Show folder hands the folder to the desktop; one that cannot be shown is said.
        QUrl shown;
        bool works = true;
        // The folder opener is swapped for one that records the URL and returns works. The
        // original opener is put back at the end.
        auto saved = Form_backups::folderOpener();
        Form_backups::folderOpener() = [&](const QUrl& u) {
            shown = u;
            return works;
        };
        click(g.p.find(Window_Id::Backups, "Command_folder"));
        QCOMPARE(shown, QUrl::fromLocalFile(g.backups.dir.path()));
        works = false;
        g.p.prompt->clear();
        // When the opener reports failure, the window shows a message naming the folder.
        click(g.p.find(Window_Id::Backups, "Command_folder"));
        QCOMPARE(g.p.prompt->last(), "Cannot show the backup folder: " + g.backups.dir.path());
        Form_backups::folderOpener() = saved;
    }

    void backupsWindowWithNoBackups() {
        Program g(true);
        g.p.open(Window_Id::Backups);
        auto* list = g.p.find<QTableWidget>(Window_Id::Backups, "List_backups");
        QCOMPARE(g.p.ctx.windows.window(Window_Id::Backups)->windowTitle(), QString("备份"));
        QCOMPARE(list->rowCount(), 1);
        QCOMPARE(list->item(0, 0)->text(), QString("没有备份。"));
        QVERIFY(!g.p.find<QPushButton>(Window_Id::Backups, "Command_open")->isEnabled());
    }

    // A read and a write keep backups; one that cannot be kept is said once
    // and the transfer stands.
    void transfersKeepBackups() {
        Program g;
        g.p.ctx.windows.unload(Window_Id::Option);
        g.runToEnd(Window_Id::Read, "Command_read");
        g.typeChannel(5, "440");
        // A read and then a write: two backups. The write backup holds channel 5 as typed, and the
        // write sets the mark.
        g.runToEnd(Window_Id::Write, "Command_Write");
        QVERIFY(g.p.prompt->shown.empty());
        auto list = g.backups.list();
        QCOMPARE(list.size(), std::size_t(2));
        Memory_Image kept;
        bool sawWrite = false;
        for (const auto& e : list)
            if (e.name.kind == Backup_Kind::Write) {
                sawWrite = true;
                QVERIFY(!loadChannFile(e.path, kept));
                QVERIFY(kept.record(5) == g.img().record(5));
            }
        QVERIFY(sawWrite);
        QVERIFY(!g.p.ctx.history.changedSinceMark());

        // A file where the folder should be: no backup, one message, the image read.
        QFile blocker(g.backups.dir.filePath("not-a-folder"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Points the variable at a plain file. The next read cannot keep its backup, shows one
        // message, and still replaces the image, which leaves channel 6 empty.
        qputenv("RM7B_BACKUP_DIR", blocker.fileName().toUtf8());
        g.typeChannel(6, "441");
        g.runToEnd(Window_Id::Read, "Command_read");
        QCOMPARE(g.p.prompt->shown.size(), std::size_t(1));
        QVERIFY(g.p.prompt->last().startsWith("The backup was not kept: "));
        QVERIFY(g.channelEmpty(6));
        QTRY_VERIFY_WITH_TIMEOUT(!g.p.ctx.windows.isOpen(Window_Id::Read), Long);
    }

    // At exit an image changed since it was last opened, saved, read or
    // written is kept; Exit still asks nothing.
    void exitKeepsAnUnsavedImage_data() {
        QTest::addColumn<bool>("change");
        QTest::addColumn<bool>("undoIt");
        QTest::addColumn<int>("kept");
        QTest::newRow("unchanged") << false << false << 0;
        QTest::newRow("changed") << true << false << 1;
        QTest::newRow("changed and undone") << true << true << 0;
    }
    void exitKeepsAnUnsavedImage() {
        QFETCH(bool, change);
        QFETCH(bool, undoIt);
        QFETCH(int, kept);
        // The backup folder lives outside the inner block so it still exists when the program
        // keeps its backup on closing.
        Backup_Dir dir;
        Memory_Image last;
        {
            Started_Program p;
            if (change) {
                p.ctx.state.Port_Device = Virtual_Port;
                p.main->findChild<QAction*>("Channel_edit")->trigger();
                auto* grid = p.find<QTableWidget>(Window_Id::Chann, "MSF_chann");
                QModelIndex cell = grid->model()->index(4, Col::Rx);
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
                auto* text = p.find<QLineEdit>(Window_Id::Chann, "Text_Edit");
                QTest::keyClicks(text, "440");
                QTest::keyClick(text, Qt::Key_Return);
            }
            // stepBack undoes the cell directly. The image then equals the marked one, and no
            // backup is kept.
            if (undoIt) p.ctx.stepBack();
            last = p.ctx.state.Mem_Data;
            // Closing the main window is the exit. It shows no question and no message.
            p.main->close();
            QVERIFY(p.prompt->shown.empty());
        }
        auto list = dir.list();
        // The row data gives 0 or 1. A kept backup is of the Unsaved kind and holds the image as
        // it was at exit.
        QCOMPARE(static_cast<int>(list.size()), kept);
        if (kept) {
            QCOMPARE(list[0].name.kind, Backup_Kind::Unsaved);
            Memory_Image img;
            QVERIFY(!loadChannFile(list[0].path, img));
            QVERIFY(img == last);
        }
    }

    // Verify after write: on by default each time the window opens; the
    // radio is read back after the end byte and only an equal image passes.
    void verifyAfterWrite_data() {
        QTest::addColumn<bool>("verify");
        QTest::addColumn<int>("badBlock");
        QTest::addColumn<QString>("message");
        QTest::newRow("on, the radio holds it") << true << -1 << QString();
        QTest::newRow("off") << false << -1 << QString();
        QTest::newRow("on, block 37 stored wrongly")
            << true << 37
            << QString("Verify failed: channel 37 differs from what was written. The radio may hold a damaged image "
                       "and should be written again.");
    }
    void verifyAfterWrite() {
        QFETCH(bool, verify);
        QFETCH(int, badBlock);
        QFETCH(QString, message);
        Program g;
        auto& radio = *virtualLine().radio;
        // The rows where the radio keeps what it gets set -1 here; one row sets block 37.
        radio.faults.badStoreBlock = badBlock;
        g.p.ctx.windows.unload(Window_Id::Option);
        // Channel 37 is used so the bad store hits a channel the failure message names.
        g.typeChannel(37, "440");
        g.p.open(Window_Id::Write);
        auto* box = g.p.find<QCheckBox>(Window_Id::Write, "Check_verify");
        // Verify starts checked every time the window opens. Unchecking it runs the write alone.
        QVERIFY(box->isChecked());
        QCOMPARE(accessibleName(box), QString("Verify after writing"));
        if (!verify) click(box);
        auto* win = g.p.ctx.windows.get<Form_Comm_Write>(Window_Id::Write);
        auto* status = g.p.find<QLabel>(Window_Id::Write, "Label_tr_count");
        QStringList phases;
        // Keeps only the status text shown at the first progress signal, which must be the writing
        // phase.
        connect(&win->driver(), &Link_Driver::progress, this, [&] {
            if (phases.isEmpty()) phases << status->text();
        });
        click(g.p.find(Window_Id::Write, "Command_Write"));
        // Waits for the radio to count a finished write. The reads counted until then are the
        // baseline for the verify.
        QTRY_VERIFY_WITH_TIMEOUT(radio.writesCompleted == 1, Long);
        const int readsAtEnd = radio.blocksRead;
        if (verify) {
            // After the end byte the transfer still runs: a pause, then the read-back. Undo stays
            // disabled throughout.
            QVERIFY(g.p.ctx.windows.transferRunning());  // the pause before the read-back
            QTRY_VERIFY_WITH_TIMEOUT(status->text().startsWith("Reading the radio back to verify. Reading "), Long);
            QVERIFY(!g.action("Edit_Undo")->isEnabled());
        }
        if (message.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(!g.p.ctx.windows.isOpen(Window_Id::Write), Long);
            QVERIFY(g.p.prompt->shown.empty());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!g.p.prompt->shown.empty(), Long);
            QCOMPARE(g.p.prompt->last(), message);
            // A failed verify leaves the write window open, with the message both in the prompt
            // and in its status line.
            QCOMPARE(status->text(), message);
            QVERIFY(g.p.ctx.windows.isOpen(Window_Id::Write));
            QVERIFY(!g.p.ctx.windows.transferRunning());
        }
        // Verify reads all 256 blocks; without verify, no block is read after the write.
        QCOMPARE(radio.blocksRead - readsAtEnd, verify ? 256 : 0);
        QVERIFY2(phases.value(0).startsWith("Writing  "), qPrintable(phases.value(0)));
        // The image is untouched by the read-back.
        QVERIFY(!g.channelEmpty(37));

        // Verify is on again when the window opens again.
        g.p.open(Window_Id::Write);
        QVERIFY(g.p.find<QCheckBox>(Window_Id::Write, "Check_verify")->isChecked());
    }

    // A write that stops after blocks went out says the radio may hold a
    // partial image; one that never got a block in says only the fault.
    void writeStoppedMidwaySaysSo_data() {
        QTest::addColumn<int>("unplugAfter");
        QTest::addColumn<bool>("partial");
        QTest::newRow("cable pulled after 20 frames") << 20 << true;
        QTest::newRow("silent from the start") << -1 << false;
    }
    void writeStoppedMidwaySaysSo() {
        QFETCH(int, unplugAfter);
        QFETCH(bool, partial);
        Program g;
        auto& radio = *virtualLine().radio;
        // Either the radio drops the line after the given number of frames, or it never answers at
        // all.
        if (unplugAfter >= 0) radio.faults.unplugAfter = unplugAfter;
        else radio.faults.silent = true;
        g.p.open(Window_Id::Write);
        click(g.p.find(Window_Id::Write, "Command_Write"));
        QTRY_VERIFY_WITH_TIMEOUT(!g.p.ctx.windows.transferRunning(), Long);
        // The English text of the partial-image warning. It must appear only when blocks had
        // already gone out.
        const QString text = qs(link_texts::Write_Partial.pick(false));
        QCOMPARE(g.p.prompt->texts().contains(text), partial);
        // No read-back and no backup follow a write that failed.
        QCOMPARE(radio.blocksRead, 0);
        QVERIFY(g.backups.list().empty());
    }
};

QTEST_MAIN(App_History_Test)
#include "app_history_test.moc"
