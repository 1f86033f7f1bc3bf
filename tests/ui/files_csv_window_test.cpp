// Channel lists as CSV from the desktop: the File menu's import and export,
// the import preview driven with clicks and keys, and files dropped on the
// main window.

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>

#include "channels/channel_record.h"
#include "channels/ui/frm_chann.h"
#include "files/chann_file.h"
#include "files/csv_channels.h"
#include "files/ui/csv_import_window.h"
#include "settings/model_rules.h"
#include "ui_fixture.h"

using namespace rm7b;
using rm7b::test::Started_Program;

namespace {

// Directory of the CSV files used by the tests, given by the RM7B_TEST_DATA macro.
const QString Data = RM7B_TEST_DATA;
constexpr Window_Id Preview = Window_Id::CsvImport;

std::string fileText(const QString& path) {
    QFile f(path);
    // If the file cannot be opened, the result is the text "<unreadable>".
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<unreadable>");
}

QStringList column(QTableWidget* grid, int col) {
    QStringList out;
    // Every cell of the column must hold an item, because item() is read without a null check.
    for (int r = 0; r < grid->rowCount(); ++r) out << grid->item(r, col)->text();
    return out;
}

// Started in English with the channel table open, the preview opened for
// `csv` through File > Import CSV.
struct Importing {
    Started_Program p;
    QTableWidget* grid = nullptr;

    explicit Importing(const QString& csv, bool chinese = false) {
        if (!chinese) p.main->switchLanguage(false);
        p.open(Window_Id::Chann);
        // The file chooser is primed with `csv`, so the menu action reads that path without a
        // dialog. `grid` stays null if no preview opens.
        p.files->answers = {csv};
        p.main->findChild<QAction*>("File_import_csv")->trigger();
        QApplication::processEvents();
        grid = p.find<QTableWidget>(Preview, "Grid_rows");
    }
    QPushButton* button(const char* name) { return p.find<QPushButton>(Preview, name); }
    QString sum() { return p.find<QLabel>(Preview, "Label_sum")->text(); }
};

// Sends a real drag of local files over `target` and drops it there; true
// when the drop was taken.
bool dropFiles(QWidget* target, const QStringList& paths) {
    // The drag-enter event must be accepted before a drop is sent. When it is refused, the result
    // is false and no drop happens. After the drop, processEvents lets the work it queued run.
    QMimeData mime;
    QList<QUrl> urls;
    for (const auto& p : paths) urls << QUrl::fromLocalFile(p);
    mime.setUrls(urls);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QApplication::processEvents();
    return drop.isAccepted();
}

// A transfer window in the middle of its work: it refuses to close.
class Busy_Transfer : public Child_Window {
public:
    explicit Busy_Transfer(App_Context& c) : Child_Window(c, Window_Id::Write) {}
    void load() override { place(200, 100, 0, 0); }
    // Each close request shows "busy" and is refused, so any code that needs this window closed
    // first must stop there.
    bool canClose() override {
        m_ctx.warnText("busy");
        return false;
    }
};

}  // namespace

// The temporary directory is shared by every slot and is removed with the test object; each slot
// uses its own file names in it.
class FilesCsvWindowTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void menuEntriesFollowTheDesignsEntriesInBothLanguages() {
        Started_Program p;
        QStringList names;
        for (QAction* a : p.main->findChild<QMenu*>("File")->actions())
            if (!a->isSeparator()) names << a->objectName();
        // Only the first seven entries are compared, separators not counted, so entries after them
        // don't affect this check.
        QCOMPARE(names.mid(0, 7), (QStringList{"File_New", "File_Open", "File_save", "File_saveas", "File_exit",
                                               "File_import_csv", "File_export_csv"}));
        for (auto [zh, import, exportText] : {std::tuple{true, "导入 CSV…", "导出 CSV…"},
                                              std::tuple{false, "Import CSV…", "Export CSV…"}}) {
            p.main->switchLanguage(zh);
            QCOMPARE(p.main->findChild<QAction*>("File_import_csv")->text(), QString(import));
            QCOMPARE(p.main->findChild<QAction*>("File_export_csv")->text(), QString(exportText));
        }
    }

    void theChooserIsAskedForACsvFileAndACancelOpensNothing() {
        Started_Program p;
        p.main->switchLanguage(false);
        // No answers are primed, so both choosers come back cancelled. Each call is still recorded
        // with its save flag, title and filter.
        p.main->findChild<QAction*>("File_import_csv")->trigger();
        p.main->findChild<QAction*>("File_export_csv")->trigger();
        QCOMPARE(p.files->asked.size(), std::size_t(2));
        QCOMPARE(p.files->asked[0].save, false);
        QCOMPARE(p.files->asked[0].title, QString("Import CSV"));
        QVERIFY(p.files->asked[0].filter.startsWith("CSV (*.csv)"));
        QCOMPARE(p.files->asked[1].save, true);
        QCOMPARE(p.files->asked[1].title, QString("Export CSV"));
        QVERIFY(!p.ctx.windows.isOpen(Preview));
        QVERIFY(p.prompt->shown.empty());
    }

    void previewShowsWhatBecomesOfEachRowAndCancelChangesNothing() {
        Importing t(Data + "/chirp_mixed_band.csv");
        QVERIFY(t.grid);
        const Memory_Image before = t.p.ctx.state.Mem_Data;
        QCOMPARE(t.grid->rowCount(), 12);
        QCOMPARE(column(t.grid, 0).mid(0, 3), (QStringList{"2", "3", "4"}));
        // UHF (400..470 MHz) holds rows 2, 9 and 12 of the list.
        QCOMPARE(column(t.grid, 2),
                 (QStringList{"-", "2", "-", "-", "-", "-", "-", "-", "9", "-", "-", "12"}));
        // Column 5 gives the result for each row, with the reason when a row is skipped.
        const QStringList results = column(t.grid, 5);
        QCOMPARE(results[1], QString("imported"));
        QCOMPARE(results[0], QString("skipped: receive frequency 146.520000 is outside the working range 400 to 470 MHz"));
        QCOMPARE(results[7], QString("skipped: the radio has no AM mode (only FM, NFM, Auto)"));
        QCOMPARE(results[9], QString("skipped: the radio has no reverse squelch (TSQL-R)"));
        QCOMPARE(t.sum(), QString("3 to import, 9 skipped"));
        QVERIFY(t.button("Command_import")->isEnabled());
        QStringList titles;
        for (int c = 0; c < t.grid->columnCount(); ++c) titles << t.grid->horizontalHeaderItem(c)->text();
        QCOMPARE(titles, (QStringList{"Line", "Location", "Channel", "Name", "RX Frequency", "Result"}));

        QTest::mouseClick(t.button("Command_cancel"), Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY(!t.p.ctx.windows.isOpen(Preview));
        QCOMPARE(t.p.ctx.state.Mem_Data, before);
        // No baseline was committed here, so zero steps shows that Cancel recorded nothing.
        QCOMPARE(t.p.ctx.history.undoSteps(), std::size_t(0));
        QVERIFY(t.p.prompt->shown.empty());
    }

    void importStoresOnlyTheListedChannelsAsOneStepAndTheTableShowsThem() {
        Importing t(Data + "/chirp_repeaters.csv");
        auto& img = t.p.ctx.state.Mem_Data;
        // A channel the file does not name stays as it was.
        QVERIFY(!channelUsed(img, 20));
        // Channel 20 is made used by copying record 0 and setting bytes 0–3. The file doesn't name
        // 20, so it must stay as it is after the import.
        img.record(20) = img.record(0);
        img.record(20)[0] = 0x00;
        img.record(20)[1] = 0x25;
        img.record(20)[2] = 0x00;
        img.record(20)[3] = 0x44;
        const Memory_Image before = img;
        QCOMPARE(column(t.grid, 5)[11],
                 QString("imported with a change: split to 438.450000 is stored as offset +5.000000 MHz; "
                         "\"Hilltop Link\" is stored as \"HILLT\""));
        QCOMPARE(t.sum(), QString("12 to import, 0 skipped"));
        // The plan is copied before Import, because the preview unloads after importing.
        const Csv_Plan plan = qobject_cast<Csv_Import_Window*>(t.p.ctx.windows.window(Preview))->plan();

        QTest::mouseClick(t.button("Command_import"), Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY(!t.p.ctx.windows.isOpen(Preview));
        QCOMPARE(t.p.prompt->texts(), QStringList{"12 imported, 0 skipped"});
        for (int r = 0; r < Record_Count; ++r) {
            // Records 1..12 must equal the planned rows, and every other record, including 0 and
            // 20, must equal the copy taken before the import.
            Record want = r >= 1 && r <= 12 ? plan.rows[static_cast<std::size_t>(r - 1)].record : before.record(r);
            QVERIFY2(img.record(r) == want, qPrintable(QString("record %1").arg(r)));
        }
        QCOMPARE(t.p.ctx.history.undoSteps(), std::size_t(1));
        auto* table = t.p.ctx.windows.get<frm_chann>(Window_Id::Chann);
        QVERIFY(table);
        QCOMPARE(table->cellText(1, Col::Name), QString("W1ABC"));
        QCOMPARE(table->cellText(12, Col::Name), QString("HILLT"));
        // trimmed() is used because only the value of the cell text is compared, not padding
        // around it.
        QCOMPARE(table->cellText(12, Col::Rx).trimmed(), QString("433.45000"));
    }

    void placingFromAChannelReplansAndImportsThere() {
        Importing t(Data + "/chirp_pmr446_from_zero.csv");
        // Location 0 cannot be held: the first row is skipped while locations are kept.
        QCOMPARE(column(t.grid, 2)[0], QString("-"));
        auto* first = t.p.find<QSpinBox>(Preview, "Spin_first");
        QVERIFY(!first->isEnabled());
        // The start spin box is enabled only while the checkbox is ticked. Ctrl+A selects its text
        // so "120" replaces the value.
        test::click(t.p.find<QCheckBox>(Preview, "Check_first"));
        QVERIFY(first->isEnabled());
        first->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(first, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(first, "120");
        QCOMPARE(first->value(), 120);
        QStringList want;
        for (int n = 120; n <= 128; ++n) want << QString::number(n);
        want << QStringList(7, "-");
        // Nine rows fill 120..128 and the other seven are skipped, sixteen rows in all; row index
        // 9 is the first of those skipped.
        QCOMPARE(column(t.grid, 2), want);
        QCOMPARE(column(t.grid, 5)[9], QString("skipped: no channel is left after channel 128"));
        QCOMPARE(t.sum(), QString("9 to import, 7 skipped"));

        const Memory_Image before = t.p.ctx.state.Mem_Data;
        QTest::mouseClick(t.button("Command_import"), Qt::LeftButton);
        QApplication::processEvents();
        for (int n = 1; n <= Channel_Count; ++n)
            QVERIFY2((t.p.ctx.state.Mem_Data.record(n) == before.record(n)) == (n < 120), qPrintable(QString::number(n)));
        QCOMPARE(t.p.ctx.windows.get<frm_chann>(Window_Id::Chann)->cellText(120, Col::Name), QString("PMR1"));
    }

    void nothingIsStoredWhileATransferIsUnderWay() {
        QVERIFY(m_dir.isValid());
        Importing t(Data + "/chirp_repeaters.csv");
        // The write window is registered as one that refuses to close, and it is opened before
        // Import is clicked.
        t.p.ctx.windows.add(Window_Id::Write, [](App_Context& c) { return new Busy_Transfer(c); });
        t.p.ctx.windows.show(Preview);
        const Memory_Image before = t.p.ctx.state.Mem_Data;
        t.p.open(Window_Id::Write);
        // The import is refused with that window's "busy" warning, and both the preview and the
        // transfer window stay open.
        QTest::mouseClick(t.button("Command_import"), Qt::LeftButton);
        QCOMPARE(t.p.prompt->texts(), QStringList{"busy"});
        QCOMPARE(t.p.ctx.state.Mem_Data, before);
        QVERIFY(t.p.ctx.windows.isOpen(Preview));
        QVERIFY(t.p.ctx.windows.isOpen(Window_Id::Write));

        const QString chann = m_dir.filePath("other.chann");
        // saveChannFile gives a false value on success, as the QVERIFY(!…) calls in these tests
        // show.
        QVERIFY(!saveChannFile(QFile::encodeName(chann).toStdString(), startImage(2)));
        t.p.prompt->clear();
        // The drop of a channel file is accepted but runs into the same refusal; nothing is stored
        // and no history step is added.
        QVERIFY(dropFiles(t.p.main.get(), {chann}));
        QCOMPARE(t.p.prompt->texts(), QStringList{"busy"});
        QCOMPARE(t.p.ctx.state.Mem_Data, before);
        QCOMPARE(t.p.ctx.history.undoSteps(), std::size_t(0));
    }

    void aMalformedFileShowsWhereAndOffersNoImport() {
        QVERIFY(m_dir.isValid());
        const QString path = m_dir.filePath("bad.csv");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Location,Name,Frequency\r\n1,A,446.0\r\n2,B,446.0.1\r\n");
        f.close();
        Importing t(path);
        // The preview opens with no rows, says where the file fails and keeps Import disabled.
        QCOMPARE(t.grid->rowCount(), 0);
        QCOMPARE(t.sum(), QString("This file cannot be imported: line 3, Frequency: \"446.0.1\" is not a frequency in MHz"));
        QVERIFY(!t.button("Command_import")->isEnabled());

        // A file that cannot be read opens no preview.
        t.p.ctx.windows.unload(Preview);
        t.p.files->answers = {m_dir.filePath("missing.csv")};
        t.p.main->findChild<QAction*>("File_import_csv")->trigger();
        QVERIFY(!t.p.ctx.windows.isOpen(Preview));
        QCOMPARE(t.p.prompt->texts(), QStringList{"cannot open the file " + m_dir.filePath("missing.csv")});
    }

    void theLanguageSwitchKeepsTheFileAndTheChoice() {
        Importing t(Data + "/chirp_repeaters.csv");
        // The checkbox is ticked first, so the rebuilt preview must keep the choice as well as the
        // file's rows.
        test::click(t.p.find<QCheckBox>(Preview, "Check_first"));
        t.p.main->switchLanguage(true);
        // Widgets are looked up again after the switch, because the rebuilt preview may hold new
        // ones.
        auto* grid = t.p.find<QTableWidget>(Preview, "Grid_rows");
        QCOMPARE(grid->rowCount(), 12);
        QVERIFY(t.p.find<QCheckBox>(Preview, "Check_first")->isChecked());
        QCOMPARE(t.p.find<QPushButton>(Preview, "Command_import")->text(), QString("导入"));
        QCOMPARE(grid->horizontalHeaderItem(5)->text(), QString("结果"));
        QCOMPARE(grid->item(0, 5)->text(), QString("导入"));
        QCOMPARE(t.p.find<QLabel>(Preview, "Label_sum")->text(), QString("将导入 12 个，跳过 0 个"));
        QCOMPARE(test::accessibleName(t.p.find(Preview, "Spin_first")), QString("起始信道"));
        QCOMPARE(test::accessibleName(grid), QString("CSV 文件的行"));
    }

    void droppedFilesOpenAsTheirKindAsks() {
        QVERIFY(m_dir.isValid());
        Started_Program p;
        p.main->switchLanguage(false);
        auto* table = qobject_cast<frm_chann*>(p.open(Window_Id::Chann));
        QWidget* onTable = table->findChild<QTableWidget*>("MSF_chann")->viewport();

        // Something else than a channel list is not taken.
        QFile other(m_dir.filePath("notes.txt"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        // An empty text file is refused at drag-enter, so dropFiles returns false.
        QVERIFY(!dropFiles(onTable, {other.fileName()}));

        // A CSV file opens the preview; nothing is stored yet.
        const Memory_Image before = p.ctx.state.Mem_Data;
        // A CSV dropped on the table viewport opens the preview, and the image is unchanged until
        // Import is clicked.
        QVERIFY(dropFiles(onTable, {Data + "/chirp_repeaters.csv"}));
        QVERIFY(p.ctx.windows.isOpen(Preview));
        QCOMPARE(p.find<QTableWidget>(Preview, "Grid_rows")->rowCount(), 12);
        QCOMPARE(p.ctx.state.Mem_Data, before);
        p.ctx.windows.unload(Preview);

        // A channel file is loaded as the open dialog loads it.
        Memory_Image saved = startImage(1);
        saved(5, 0) = 0x00;
        saved(5, 1) = 0x50;
        saved(5, 2) = 0x62;
        saved(5, 3) = 0x44;
        QVERIFY(!saveChannFile(QFile::encodeName(m_dir.filePath("radio.CHANN")).toStdString(), saved));
        // The upper-case .CHANN extension is accepted. All 256 records are loaded, one undo step
        // is recorded and channel 5 shows 446.25000.
        QVERIFY(dropFiles(p.main.get(), {m_dir.filePath("radio.CHANN")}));
        QCOMPARE(p.prompt->texts(), QStringList{"Succeed fold the channel parameter from file."});
        for (int r = 0; r < 256; ++r) QVERIFY(p.ctx.state.Mem_Data.record(r) == saved.record(r));
        QCOMPARE(p.ctx.history.undoSteps(), std::size_t(1));
        QCOMPARE(p.ctx.windows.get<frm_chann>(Window_Id::Chann)->cellText(5, Col::Rx).trimmed(), QString("446.25000"));

        // A damaged one is refused with the open dialog's message.
        QFile bad(m_dir.filePath("bad.chann"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(" 1  x \r\n");
        bad.close();
        p.prompt->clear();
        const Memory_Image loaded = p.ctx.state.Mem_Data;
        // The damaged file is still accepted as a drop but refused when loaded; the message names
        // the file and its line, and the image stays as loaded.
        QVERIFY(dropFiles(p.main.get(), {bad.fileName()}));
        QCOMPARE(p.prompt->texts(), QStringList{"The file " + bad.fileName() + ", line 1: \"x\" is not a whole number."});
        QCOMPARE(p.ctx.state.Mem_Data, loaded);
    }

    void exportWritesWhatTheCommandLineWrites() {
        QVERIFY(m_dir.isValid());
        Started_Program p;
        p.main->switchLanguage(false);
        // The repeater list imported from the command line gives a channel file to export both ways.
        const QString chann = m_dir.filePath("repeaters.chann");
        QVERIFY(!saveChannFile(QFile::encodeName(chann).toStdString(), p.ctx.state.Mem_Data));
        // Runs the command-line program. The result is -1 if it has not finished within 30 s or
        // ended abnormally, otherwise its exit code.
        auto run = [](const QStringList& args) {
            QProcess cli;
            cli.start(QString(RM7B_BIN_DIR) + "/rm7b", args);
            return cli.waitForFinished(30000) && cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
        };
        // The CLI imports the CSV into the channel file, which is then loaded into the program so
        // the menu exports the same image the CLI exports.
        QCOMPARE(run({"import", chann, Data + "/chirp_repeaters.csv", "-o", chann}), 0);
        QVERIFY(!loadChannFile(QFile::encodeName(chann).toStdString(), p.ctx.state.Mem_Data));
        QCOMPARE(run({"export", chann, "-o", m_dir.filePath("cli.csv")}), 0);

        p.files->answers = {m_dir.filePath("menu.csv")};
        p.main->findChild<QAction*>("File_export_csv")->trigger();
        QCOMPARE(p.prompt->texts(), QStringList{"12 channels exported to " + m_dir.filePath("menu.csv")});
        // The two CSV files must be identical byte for byte.
        QCOMPARE(fileText(m_dir.filePath("menu.csv")), fileText(m_dir.filePath("cli.csv")));

        // A file that cannot be written is said, and nothing is left behind.
        QDir(m_dir.path()).mkdir("taken.csv");
        p.prompt->clear();
        p.files->answers = {m_dir.filePath("taken.csv")};
        p.main->findChild<QAction*>("File_export_csv")->trigger();
        QCOMPARE(p.prompt->shown.size(), std::size_t(1));
        QVERIFY2(p.prompt->last().contains(m_dir.filePath("taken.csv")), qPrintable(p.prompt->last()));
        QVERIFY(QFileInfo(m_dir.filePath("taken.csv")).isDir());
    }
};

QTEST_MAIN(FilesCsvWindowTest)
#include "files_csv_window_test.moc"
