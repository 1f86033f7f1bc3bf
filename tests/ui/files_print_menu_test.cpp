// Print… and Export PDF… of the File menu: the card of the image in the
// language in force, the same document rm7b print writes for the same file.
// The file chooser and the print dialog are answered by the test.

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "files/card_texts.h"
#include "files/ui/card_print.h"
#include "files/ui/chann_dialogs.h"
#include "ui_fixture.h"

using namespace rm7b;
using rm7b::test::Started_Program;

namespace {

// RM7B_TEST_DATA is supplied by the build.
const QString Fixture = QStringLiteral(RM7B_TEST_DATA "/files_every_cell.chann");

// Runs pdftotext with -layout so that columns stay on their lines, waits up to 30 s, and returns
// whatever it wrote to standard output (empty if it failed).
QString pdfText(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// What rm7b print writes for `file`, as text.
QString cliText(const QString& file, const QString& lang, const QString& pdf) {
    // A non-zero exit only logs standard error; the PDF is read anyway, so a failure shows up as a
    // text mismatch in the caller's comparison.
    QProcess p;
    p.start(RM7B_BIN_DIR "/rm7b", {"print", file, "--lang", lang, "-o", pdf});
    p.waitForFinished(30000);
    if (p.exitCode() != 0) qWarning() << p.readAllStandardError();
    return pdfText(pdf);
}

// Opens `file` through the open dialog, as a user does.
void openFile(Started_Program& p, const QString& file) {
    // The folder is set to the file's own directory first, so that typing just the file name
    // resolves to it.
    auto* dialog = static_cast<Chann_File_Dialog*>(p.open(Window_Id::OpenChann));
    QFileInfo info(file);
    dialog->setFolder(info.absolutePath());
    rm7b::test::retype(p.find<QLineEdit>(Window_Id::OpenChann, "Text1"), info.fileName());
    QTest::mouseClick(p.find<QPushButton>(Window_Id::OpenChann, "Command_enter"), Qt::LeftButton);
}

}  // namespace

// m_saved keeps the real chooser hooks, because the tests replace choosePdf and choosePrinter and
// cleanup must put them back.
class Files_Print_Test : public QObject {
    Q_OBJECT
    Card_Dialogs m_saved;
    QTemporaryDir m_dir;
    QString at(const char* name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase() {
        // Skipping in initTestCase skips every test in the class, since they all compare extracted
        // PDF text.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext (poppler-utils) is missing");
        // One date for the window and the command line, whatever the clock does.
        qputenv("SOURCE_DATE_EPOCH", "1797120000");
        // Copied after the environment is set and before any test replaces a hook.
        m_saved = cardDialogs();
    }
    void cleanup() { cardDialogs() = m_saved; }

    void menuEntriesFollowTheDesignsFileEntries() {
        Started_Program p;
        auto actions = p.main->findChild<QMenu*>("File")->actions();
        QStringList names;
        for (auto* a : actions) names << a->objectName();
        // Print comes after Exit, and Export PDF after Print, in the File menu's order.
        QVERIFY(names.indexOf("File_exit") < names.indexOf("File_print"));
        QVERIFY(names.indexOf("File_print") < names.indexOf("File_export_pdf"));
        auto* print = p.main->findChild<QAction*>("File_print");
        auto* pdf = p.main->findChild<QAction*>("File_export_pdf");
        QCOMPARE(print->text(), QString("打印…"));
        QCOMPARE(pdf->text(), QString("导出 PDF…"));
        p.main->switchLanguage(false);
        QCOMPARE(print->text(), QString("Print…"));
        QCOMPARE(pdf->text(), QString("Export PDF…"));
    }

    void exportPdfWritesWhatTheCommandLineWrites() {
        Started_Program p;
        openFile(p, Fixture);
        p.prompt->clear();
        QString asked;
        cardDialogs().choosePdf = [&](QWidget*, const QString&, const QString& suggested, const QString&) {
            asked = suggested;
            return at("window.pdf");
        };
        for (bool zh : {true, false}) {
            p.main->switchLanguage(zh);
            p.main->findChild<QAction*>("File_export_pdf")->trigger();
            QCOMPARE(p.prompt->last(), p.ctx.text(card_texts::Pdf_Written));
            QString window = pdfText(at("window.pdf"));
            QVERIFY(window.contains(zh ? "文件：files_every_cell.chann" : "File: files_every_cell.chann"));
            // For each language, the window's PDF must give exactly the same extracted text as the
            // command-line tool's PDF.
            QCOMPARE(window, cliText(Fixture, zh ? "zh" : "en", at("cli.pdf")));
        }
        // The suggested name is the loaded file's base name with a .pdf suffix.
        QCOMPARE(QFileInfo(asked).fileName(), QString("files_every_cell.pdf"));
    }

    void printGoesToThePrinterTheDialogGives() {
        Started_Program p;
        openFile(p, Fixture);
        p.prompt->clear();
        cardDialogs().choosePrinter = [&](QPrinter& printer, QWidget*) {
            // Sending the printer to a PDF file lets the printed card be read back as text.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(at("printed.pdf"));
            return true;
        };
        p.main->switchLanguage(false);
        p.main->findChild<QAction*>("File_print")->trigger();
        QVERIFY(p.prompt->shown.empty());
        QString printed = pdfText(at("printed.pdf"));
        QString cli = cliText(Fixture, "en", at("cli.pdf"));
        // The same card; a printer may draw at another resolution, so compare
        // the words line by line rather than their spacing.
        auto wordsOf = [](const QString& text) {
            // simplified() collapses all runs of whitespace and blank lines are dropped, so only
            // words and line order are compared.
            QStringList out;
            for (const auto& l : text.split('\n')) {
                QString s = l.simplified();
                if (!s.isEmpty()) out << s;
            }
            return out;
        };
        QCOMPARE(wordsOf(printed), wordsOf(cli));
    }

    void cancelledDialogsDoNothing() {
        Started_Program p;
        // An empty path and false are how the choosers report a cancel; neither may prompt or
        // touch the image.
        cardDialogs().choosePdf = [](QWidget*, const QString&, const QString&, const QString&) { return QString(); };
        cardDialogs().choosePrinter = [](QPrinter&, QWidget*) { return false; };
        const Memory_Image before = p.ctx.state.Mem_Data;
        p.main->findChild<QAction*>("File_export_pdf")->trigger();
        p.main->findChild<QAction*>("File_print")->trigger();
        QVERIFY(p.prompt->shown.empty());
        QVERIFY(p.ctx.state.Mem_Data == before);
    }

    void exportThatCannotWriteSaysSo() {
        Started_Program p;
        // The folders do not exist, so the write must fail with exactly one prompt naming the
        // target path, and no file may appear.
        QString target = at("no/such/folder/card.pdf");
        cardDialogs().choosePdf = [&](QWidget*, const QString&, const QString&, const QString&) { return target; };
        p.main->findChild<QAction*>("File_export_pdf")->trigger();
        QCOMPARE(p.prompt->shown.size(), std::size_t(1));
        QVERIFY(p.prompt->last().contains(target));
        QVERIFY(!QFileInfo::exists(target));
    }

    void titleNamesWhereTheImageCameFrom() {
        Started_Program p;
        // A fresh image names no file; opening one puts its name in the title; a completed read
        // from the radio, with imageFile cleared, switches the title to the radio wording.
        QVERIFY(!QString::fromStdString(currentCard(p.ctx).title).contains("文件"));
        openFile(p, Fixture);
        QVERIFY(QString::fromStdString(currentCard(p.ctx).title).contains("文件：files_every_cell.chann"));
        p.ctx.imageFromRadio = true;  // as a completed read leaves it
        p.ctx.imageFile.clear();
        QVERIFY(QString::fromStdString(currentCard(p.ctx).title).contains("从对讲机读取"));
    }
};

QTEST_MAIN(Files_Print_Test)
#include "files_print_menu_test.moc"
