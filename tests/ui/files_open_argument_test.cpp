// rm7b-cps FILE.chann (a double-click on a channel file): the file is loaded
// after start-up as the open dialog loads it.

#include <QTemporaryDir>

#include "files/chann_file.h"
#include "files/ui/chann_dialogs.h"
#include "ui_fixture.h"

using namespace rm7b;
using rm7b::test::Started_Program;

class OpenArgumentTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void aFileGivenAtStartIsLoadedAsOneUndoableStep() {
        Started_Program p;
        const Memory_Image before = p.ctx.state.Mem_Data;
        // The start-up image with other channel records.
        Memory_Image saved = before;
        for (int r = 0; r < 128; ++r)
            for (int b = 0; b < Record_Size; ++b) saved(r, b) = static_cast<std::uint8_t>(r ^ (b * 17));
        const QString path = m_dir.filePath("radio.chann");
        QVERIFY(!saveChannFile(path.toStdString(), saved));
        auto* option = p.ctx.windows.window(Window_Id::Option);

        QVERIFY(loadChannInto(p.ctx, path, p.main.get()));
        for (int r = 0; r < 256; ++r) QVERIFY2(p.ctx.state.Mem_Data.record(r) == saved.record(r), qPrintable(QString::number(r)));
        QCOMPARE(p.prompt->texts(), QStringList{"信道参数从文件调入成功 ！"});
        // The open option window shows the file; the load is one step of the history.
        QVERIFY(p.ctx.windows.isOpen(Window_Id::Option));
        QVERIFY(p.ctx.windows.window(Window_Id::Option) != option);
        QCOMPARE(p.ctx.history.undoSteps(), std::size_t(1));
        QCOMPARE(p.ctx.history.current().Mem_Data, saved);
        QVERIFY(!p.ctx.history.changedSinceMark());
    }

    void aDamagedOrMissingFileChangesNothing() {
        Started_Program p;
        p.main->switchLanguage(false);
        const Memory_Image before = p.ctx.state.Mem_Data;
        const QString missing = m_dir.filePath("missing.chann");
        QVERIFY(!loadChannInto(p.ctx, missing, p.main.get()));
        QVERIFY(p.prompt->last().startsWith("Cannot open the file " + missing));
        QCOMPARE(p.ctx.state.Mem_Data, before);
        QVERIFY(!p.ctx.history.canUndo());
    }
};

QTEST_MAIN(OpenArgumentTest)
#include "files_open_argument_test.moc"
