// The channel-file dialogs driven as a user drives them: typed names, clicks
// on the lists and buttons, real files in a scratch folder.

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "files/chann_file.h"
#include "files/ui/chann_dialogs.h"
#include "ui_fixture.h"

using namespace rm7b;
using rm7b::test::Started_Program;

namespace {

Memory_Image patterned() {
    Memory_Image img;
    for (int r = 0; r < Record_Count; ++r)
        for (int b = 0; b < Record_Size; ++b) img(r, b) = static_cast<std::uint8_t>((r * 7 + b * 13) & 0xFF);
    return img;
}

// Types a name into Text1 over whatever it holds, then presses Confirm.
void typeAndConfirm(Started_Program& p, Window_Id id, const QString& name) {
    rm7b::test::retype(p.find<QLineEdit>(id, "Text1"), name);
    QTest::mouseClick(p.find<QPushButton>(id, "Command_enter"), Qt::LeftButton);
}

// Returns the first exact match, or nullptr when the list has no such entry, so each caller checks
// the result with QVERIFY before asking for its rectangle.
QListWidgetItem* itemNamed(QListWidget* list, const QString& text) {
    auto found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

}  // namespace

// Each test slot starts its own Started_Program, but all of them share the one scratch folder in
// m_dir, which init empties before every test.
class FileDialogsTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Holds the working directory from before the run, so that cleanupTestCase can put it back
    // after init has moved it into the scratch folder.
    QString m_startDir;

private slots:
    // Runs once before any test; if the temporary folder could not be made, every later file check
    // would be meaningless, so the run stops here.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_startDir = QDir::currentPath();
    }
    void init() {
        // removeRecursively deletes the folder itself as well as its contents, hence the mkpath;
        // without this, files saved by earlier tests would show up in the lists and in the
        // entryList comparisons.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        QDir::setCurrent(m_dir.path());  // the dialogs start in the current folder
    }
    void cleanupTestCase() { QDir::setCurrent(m_startDir); }

    void captionsPlacementAndAccessibleNames() {
        Started_Program p;
        // A fixed main window size makes the expected geometry exact: width 1200 / 1.5 = 800 and
        // left edge (1200 - 800) / 2 = 200.
        p.main->resize(1200, 780);
        struct Case {
            Window_Id id;
            bool zh;
            QString title, name, enter, close;
        } const cases[] = {
            {Window_Id::OpenChann, true, "打开信道参数文件", "打开文件名：", "确  定", "取  消"},
            {Window_Id::SaveChann, true, "保存信道参数文件", "保存文件名：", "确  定", "取  消"},
            {Window_Id::OpenChann, false, "Open Channcle File", "Open File:", "Confirm", "Cancel"},
            {Window_Id::SaveChann, false, "Save Channel File", "Save File:", "Confirm", "Cancel"},
        };
        // One program serves all four cases; the language is switched before each open so that the
        // captions are set in that language.
        for (const auto& c : cases) {
            p.main->switchLanguage(c.zh);
            auto* w = p.open(c.id);
            QVERIFY(w);
            QCOMPARE(w->windowTitle(), c.title);
            QCOMPARE(p.find<QLabel>(c.id, "Label_drive")->text(), QString(c.zh ? "驱动器：" : "Drive:"));
            QCOMPARE(p.find<QLabel>(c.id, "Label_Name")->text(), c.name);
            QCOMPARE(p.find<QPushButton>(c.id, "Command_enter")->text(), c.enter);
            QCOMPARE(p.find<QPushButton>(c.id, "Command_close")->text(), c.close);
            // Both dialogs start with the filter text in the name box, whatever the language.
            QCOMPARE(p.find<QLineEdit>(c.id, "Text1")->text(), QString("*.chann"));
            for (auto* control : {"Drive1", "Dir1", "File1", "Text1", "Command_enter", "Command_close"})
                QVERIFY2(!test::accessibleName(p.find(c.id, control)).isEmpty(), control);
            // The name box takes its accessible name from its label with the last character
            // dropped, the trailing colon, which is the full-width '：' in Chinese and ':' in
            // English.
            QCOMPARE(test::accessibleName(p.find(c.id, "Text1")), c.name.chopped(1));
            // width = main / 1.5, height = main / 1.3, centred, at the top
            QRect g = w->frame()->geometry();
            // int() truncates the quotient, so these lines also fix that the dialog size is cut
            // down rather than rounded.
            QCOMPARE(g.width(), int(1200 / 1.5));
            QCOMPARE(g.height(), int(780 / 1.3));
            QCOMPARE(g.left(), (1200 - g.width()) / 2);
            QCOMPARE(g.top(), 0);
        }
    }

    // File_save and File_saveas both lead to the same save dialog.
    void menuAndToolBarOpenThem() {
        Started_Program p;
        const std::pair<const char*, Window_Id> commands[] = {
            {"File_Open", Window_Id::OpenChann}, {"File_save", Window_Id::SaveChann}, {"File_saveas", Window_Id::SaveChann}};
        for (auto [action, id] : commands) {
            // Unloading first means that isOpen can only be true because this trigger opened the
            // dialog, not because an earlier command left it open.
            p.ctx.windows.unload(id);
            p.main->findChild<QAction*>(action)->trigger();
            QVERIFY2(p.ctx.windows.isOpen(id), action);
        }
    }

    void namesAreCheckedInTheirOrder() {
        Started_Program p;
        p.main->switchLanguage(false);
        struct Case {
            Window_Id id;
            QString typed;
            QString message;
        } const cases[] = {
            {Window_Id::SaveChann, "*.chann", "Store the file name of channel parameter need is nullity. "},
            {Window_Id::SaveChann, "a/b.chann", "Store the file name of channel parameter need is nullity. "},
            {Window_Id::SaveChann, "radio.Chann", "Advice don't modify file suffix name of system default ！"},
            {Window_Id::OpenChann, "*.chann", "Open the file name of channel parameter is nullity "},
            {Window_Id::OpenChann, "radio.Chann", "Nullity file suffix name of channel parameter."},
        };
        // The filter text is the box's starting value, so that case just presses Confirm; the
        // others type a name first. Each refusal must give exactly one prompt, keep the dialog
        // open and leave the typed text in place.
        for (const auto& c : cases) {
            p.open(c.id);
            // Cleared before each case so that texts() holds only this case's prompt.
            p.prompt->clear();
            if (c.typed == "*.chann") QTest::mouseClick(p.find<QPushButton>(c.id, "Command_enter"), Qt::LeftButton);
            else typeAndConfirm(p, c.id, c.typed);
            QCOMPARE(p.prompt->texts(), QStringList{c.message});
            QCOMPARE(p.prompt->shown[0].title, QString("Operate prompt"));
            QVERIFY2(p.ctx.windows.isOpen(c.id), "the dialog stays open");
            QCOMPARE(p.find<QLineEdit>(c.id, "Text1")->text(), c.typed);
        }
        // None of the refused names may have created a file.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{});
    }

    // A mixed-case suffix such as ".Chann" is refused in the test above, while an all-capitals
    // ".CHANN" is saved, and the blanks around a name are trimmed before saving.
    void upperCaseSuffixAndBlanksAroundTheNameAreTaken() {
        Started_Program p;
        p.open(Window_Id::SaveChann);
        typeAndConfirm(p, Window_Id::SaveChann, "radio.CHANN");
        // The program starts in Chinese, so the success prompt is the Chinese one, and a
        // successful save closes the dialog.
        QCOMPARE(p.prompt->texts(), QStringList{"信道参数保存完毕 ！"});
        QVERIFY(!p.ctx.windows.isOpen(Window_Id::SaveChann));
        p.open(Window_Id::SaveChann);
        typeAndConfirm(p, Window_Id::SaveChann, "  radio.chann  ");
        QStringList saved = QDir(m_dir.path()).entryList(QDir::Files);
        // A case-sensitive sort puts the capitals first in code-point order, which fixes the order
        // of the expected list.
        saved.sort(Qt::CaseSensitive);
        QCOMPARE(saved, (QStringList{"radio.CHANN", "radio.chann"}));
    }

    void saveThenLoadLeavesRecords0To255Identical() {
        Started_Program p;
        // The option window, open since start-up, would re-store the VFO cells
        // of this arbitrary pattern when it is activated again.
        p.ctx.windows.unload(Window_Id::Option);
        p.ctx.state.Mem_Data = patterned();
        // The copy serves twice: it proves that saving leaves the image untouched, and it is the
        // reference for what the load must bring back.
        const Memory_Image saved = p.ctx.state.Mem_Data;
        p.open(Window_Id::SaveChann);
        typeAndConfirm(p, Window_Id::SaveChann, "copy.chann");
        QCOMPARE(p.prompt->last(), QString("信道参数保存完毕 ！"));
        QCOMPARE(p.ctx.state.Mem_Data, saved);

        // Filling with 0x42 makes any record the load leaves alone easy to tell from the pattern.
        p.ctx.state.Mem_Data.fill(0x42);
        p.prompt->clear();
        p.open(Window_Id::OpenChann);
        auto* files = p.find<QListWidget>(Window_Id::OpenChann, "File1");
        auto* item = itemNamed(files, "copy.chann");
        QVERIFY(item);
        // A single click on a file entry copies its name into Text1, as the next comparison shows.
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(item).center());
        QCOMPARE(p.find<QLineEdit>(Window_Id::OpenChann, "Text1")->text(), QString("copy.chann"));
        QTest::mouseClick(p.find<QPushButton>(Window_Id::OpenChann, "Command_enter"), Qt::LeftButton);
        QCOMPARE(p.prompt->texts(), QStringList{"信道参数从文件调入成功 ！"});
        QVERIFY(!p.ctx.windows.isOpen(Window_Id::OpenChann));
        // Only records 0 to 255 come back from the file; every record from 256 up must still hold
        // sixteen 0x42 bytes. The record number is printed on failure.
        for (int r = 0; r < Record_Count; ++r)
            QVERIFY2(p.ctx.state.Mem_Data.record(r) == (r < 256 ? saved.record(r) : Record{0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42}),
                     qPrintable(QString::number(r)));
    }

    void aDamagedFileIsRefusedAndChangesNothing() {
        Started_Program p;
        p.main->switchLanguage(false);
        QFile f(m_dir.filePath("bad.chann"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(" 1  2  3 \r\n 4  x  6 \r\n");
        f.close();
        const Memory_Image before = p.ctx.state.Mem_Data;
        p.open(Window_Id::OpenChann);
        typeAndConfirm(p, Window_Id::OpenChann, "bad.chann");
        QCOMPARE(p.prompt->texts(),
                 QStringList{"The file " + m_dir.filePath("bad.chann") + ", line 2: \"x\" is not a whole number."});
        QCOMPARE(p.ctx.state.Mem_Data, before);
        QVERIFY(p.ctx.windows.isOpen(Window_Id::OpenChann));

        p.prompt->clear();
        typeAndConfirm(p, Window_Id::OpenChann, "missing.chann");
        // Only the start of the message is compared, because the rest carries the system's reason
        // for the failure.
        QVERIFY(p.prompt->last().startsWith("Cannot open the file " + m_dir.filePath("missing.chann")));
        QCOMPARE(p.ctx.state.Mem_Data, before);
    }

    void aFailedSaveSaysSoAndStaysOpen() {
        Started_Program p;
        p.main->switchLanguage(false);
        QDir(m_dir.path()).mkdir("taken.chann");  // a folder where the file should go
        p.open(Window_Id::SaveChann);
        // Opening a folder for writing fails, which produces the "Cannot write the file" prompt
        // with the full path.
        typeAndConfirm(p, Window_Id::SaveChann, "taken.chann");
        QVERIFY(p.prompt->last().startsWith("Cannot write the file " + m_dir.filePath("taken.chann")));
        QVERIFY(p.ctx.windows.isOpen(Window_Id::SaveChann));
        // entryList with QDir::Files leaves out the taken.chann folder, so an empty list means no
        // file was written.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{});
    }

    // A name still being typed in the channel table goes into the saved file;
    // opening a file does not store it.
    void theSaveDialogStoresANameStillBeingTyped() {
        Started_Program p;
        // Gives record 2 known bytes; bytes 10 to 13 are the ones checked after the save.
        p.ctx.state.Mem_Data.record(2) = {0x00, 0x00, 0x50, 0x44, 0, 0, 0, 0, 0, 0, 0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
        p.open(Window_Id::Chann);
        auto* grid = p.find<QTableWidget>(Window_Id::Chann, "MSF_chann");
        QVERIFY(grid);
        // Clicking row 1, column 7 starts editing in Text_Edit; the typed name is uncommitted, so
        // the image does not hold it yet.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 7)).center());
        QTest::keyClicks(p.find<QLineEdit>(Window_Id::Chann, "Text_Edit"), "ab1");

        const Memory_Image typing = p.ctx.state.Mem_Data;
        p.main->findChild<QAction*>("File_Open")->trigger();
        // Opening the open dialog must not commit the pending name into the image.
        QCOMPARE(p.ctx.state.Mem_Data, typing);

        // The save path commits the pending edit before writing, so the file holds the name even
        // though the table never finished the edit.
        p.main->findChild<QAction*>("File_save")->trigger();
        typeAndConfirm(p, Window_Id::SaveChann, "named.chann");
        QCOMPARE(p.prompt->texts(), QStringList{"信道参数保存完毕 ！"});
        Memory_Image saved;
        // A false result from loadChannFile means success here, hence the negation; the file is
        // read back directly, not through the dialog.
        QVERIFY(!loadChannFile(m_dir.filePath("named.chann").toStdString(), saved));
        QCOMPARE(saved(2, 10), std::uint8_t(0x0B));  // the name bit
        QCOMPARE(saved(2, 11), std::uint8_t(12));    // A
        QCOMPARE(saved(2, 12), std::uint8_t(13));    // B
        QCOMPARE(saved(2, 13), std::uint8_t(1));     // 1
    }

    void listsFollowTheFolderChosen() {
        QDir d(m_dir.path());
        d.mkdir("sub");
        // The files are made before the program starts, so the dialog reads them when it first
        // fills its lists.
        for (auto* name : {"a.chann", "B.CHANN", "notes.txt", "sub/c.chann"}) {
            QFile f(d.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        Started_Program p;
        p.open(Window_Id::OpenChann);
        auto* files = p.find<QListWidget>(Window_Id::OpenChann, "File1");
        auto* dirs = p.find<QListWidget>(Window_Id::OpenChann, "Dir1");
        // Re-reads the list on each call, so that it reflects the refresh after a folder change.
        auto names = [&] {
            QStringList out;
            for (int i = 0; i < files->count(); ++i) out << files->item(i)->text();
            return out;
        };
        // Both suffix cases are listed, while notes.txt and the file inside sub are not.
        QCOMPARE(names(), (QStringList{"a.chann", "B.CHANN"}));
        QVERIFY(!p.find<QComboBox>(Window_Id::OpenChann, "Drive1")->currentText().isEmpty());

        // Double-click the subfolder, then the parent again.
        QListWidgetItem* sub = nullptr;
        // Folder entries are compared after trimmed(), since their text may carry padding.
        for (int i = 0; i < dirs->count(); ++i)
            if (dirs->item(i)->text().trimmed() == "sub") sub = dirs->item(i);
        QVERIFY(sub);
        QPoint at = dirs->visualItemRect(sub).center();
        // The click selects the entry and the double-click enters it, as a user would do.
        QTest::mouseClick(dirs->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(dirs->viewport(), Qt::LeftButton, {}, at);
        auto* dialog = p.ctx.windows.get<Chann_File_Dialog>(Window_Id::OpenChann);
        QCOMPARE(dialog->folder(), d.filePath("sub"));
        QCOMPARE(names(), QStringList{"c.chann"});
        QCOMPARE(dirs->currentItem()->text().trimmed(), QString("sub"));
        // The row above sub is the parent folder; Return on it goes back up, just as a
        // double-click does.
        dirs->setCurrentRow(dirs->currentRow() - 1);
        QTest::keyClick(dirs, Qt::Key_Return);
        QCOMPARE(dialog->folder(), d.absolutePath());

        // Enter in the name box confirms like the button.
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(files->item(0)).center());
        QTest::keyClick(p.find<QLineEdit>(Window_Id::OpenChann, "Text1"), Qt::Key_Return);
        // Return in the name box confirms just as the button does: the load of the empty a.chann
        // is attempted and refused with a prompt.
        QVERIFY(p.prompt->last().contains("4096"));  // the empty a.chann is refused
    }

    void cancelClosesWithoutAction() {
        Started_Program p;
        p.open(Window_Id::SaveChann);
        QTest::mouseClick(p.find<QPushButton>(Window_Id::SaveChann, "Command_close"), Qt::LeftButton);
        QVERIFY(!p.ctx.windows.isOpen(Window_Id::SaveChann));
        // Cancel closes without showing any prompt and without writing a file.
        QVERIFY(p.prompt->shown.empty());
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{});
    }
};

// QTEST_MAIN builds the application and runs the private slots in order; the moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(FileDialogsTest)
#include "files_dialogs_test.moc"
