// The window that writes to several radios, driven by clicks against
// several virtual radios, in both languages.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>

#include "app/mdi_main.h"
#include "image/record_map.h"
#include "link/qt/link_port.h"
#include "link/ui/fleet_window.h"
#include "link/verify.h"
#include "link/virtual_radio.h"
#include "ui_fixture.h"

using namespace rm7b;
using namespace rm7b::test;

namespace {

// Upper bound in milliseconds for waiting on the whole fleet write; it only limits waits, so a
// larger value slows nothing but a failing run.
constexpr int Long = 60000;  // ms: generous on a loaded machine
constexpr int First_Virtual_Row = 9;  // rows 1..8 are COM1..COM8

// Copies the radio's flat memory into an image one byte at a time: byte i lands in record i /
// Record_Size at column i % Record_Size, so consecutive bytes fill one record before moving to the
// next.
Memory_Image memoryOf(const Virtual_Radio& r) {
    Memory_Image img;
    for (int i = 0; i < Virtual_Radio::Memory_Size; ++i) img(i / Record_Size, i % Record_Size) = r.memory[i];
    return img;
}

// Maps virtual radio k to its row number as text, used in the names of that row's controls: k = 1
// gives "9" (Check_Port_9), k = 3 gives "11".
QString row(int k) { return QString::number(First_Virtual_Row + k - 1); }

}  // namespace

class Fleet_Window_Test : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so each run gets fresh radios, unpaced
    // and following the image's model, and nothing left by a previous row (radio 3 changed below,
    // counters) carries over.
    void init() {
        for (int k = 1; k <= Virtual_Radios; ++k) {
            auto& line = virtualLine(k);
            line.radio = std::make_unique<Virtual_Radio>(1);
            line.paced = false;
            line.followModel = true;
        }
    }

    // Two rows, so the whole scenario runs once in Chinese and once in English.
    void writesEveryTickedRadioAndEachFailsAlone_data() {
        QTest::addColumn<bool>("zh");
        QTest::newRow("zh") << true;
        QTest::newRow("en") << false;
    }
    void writesEveryTickedRadioAndEachFailsAlone() {
        QFETCH(bool, zh);
        Started_Program p;
        p.ctx.state.Lang_Chinese = zh;
        // Virtual radio 3 is a VHF radio, the image is UHF.
        virtualLine(3).followModel = false;
        virtualLine(3).radio->becomeModel(0);

        auto* menu = p.main->findChild<QAction*>("Prog_fleet");
        QVERIFY(menu);
        // Triggering the language action rebuilds the menu texts, so the menu caption checked next
        // is already in the chosen language.
        p.main->findChild<QAction*>(zh ? "Language_chn" : "Language_eng")->trigger();
        QCOMPARE(menu->text(), zh ? QString("批量写入…") : QString("Write to several radios…"));
        menu->trigger();
        // qobject_cast yields null for a missing window or one of another type, so the QVERIFY
        // below catches both.
        auto* win = qobject_cast<Form_Fleet_Write*>(p.ctx.windows.window(Window_Id::Fleet));
        QVERIFY(win);
        QCOMPARE(win->windowTitle(), zh ? QString("批量写入") : QString("Write to several radios"));

        // Every control carries a name a screen reader can say.
        for (auto* w : win->findChildren<QWidget*>())
            if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QProgressBar*>(w) ||
                w->objectName().startsWith("Label_Port_"))
                QVERIFY2(!accessibleName(w).isEmpty(), qPrintable(w->objectName()));
        auto* first = p.must<QCheckBox>(Window_Id::Fleet, "Check_Port_" + row(1).toUtf8());
        QCOMPARE(first->text(), zh ? QString("虚拟对讲机 1") : QString("Virtual radio 1"));

        // Start with no row ticked only prompts; no link starts.
        click(p.must(Window_Id::Fleet, "Command_Start"));
        QCOMPARE(p.prompt->last(), zh ? QString("请选择至少一个端口 ！") : QString("Tick at least one port."));

        // Ticks radios 1 to 3 and leaves radio 4 unticked; a row's progress bar shows only while
        // it is ticked.
        for (int k : {1, 2, 3}) click(p.must(Window_Id::Fleet, ("Check_Port_" + row(k)).toUtf8()));
        auto* bar1 = p.must<QProgressBar>(Window_Id::Fleet, ("Bar_Port_" + row(1)).toUtf8());
        QVERIFY(bar1->isVisible());
        QVERIFY(!p.must(Window_Id::Fleet, ("Bar_Port_" + row(4)).toUtf8())->isVisible());
        // The spy is attached before Start so that a quick finished signal cannot be missed.
        QSignalSpy done(&win->driver(), &Fleet_Driver::finished);
        click(p.must(Window_Id::Fleet, "Command_Start"));
        QVERIFY(win->driver().running());
        // Close is refused while a link runs.
        int shown = static_cast<int>(p.prompt->shown.size());
        // While running, Close adds exactly one prompt and the window stays registered.
        click(p.must(Window_Id::Fleet, "Command_close"));
        QCOMPARE(static_cast<int>(p.prompt->shown.size()), shown + 1);
        QCOMPARE(p.prompt->last(), zh ? QString("正在进行读写操作,请勿关窗口 ！,")
                                      : QString("Read-write operating，don't close the window. ,"));
        QVERIFY(p.ctx.windows.window(Window_Id::Fleet));

        // wait returns false if finished has not come within Long, which fails the test.
        QVERIFY(done.wait(Long));
        auto status = [&](int k) { return p.must<QLabel>(Window_Id::Fleet, ("Label_Port_" + row(k)).toUtf8())->text(); };
        QCOMPARE(status(1), zh ? QString("已写入") : QString("written"));
        QCOMPARE(status(2), zh ? QString("已写入") : QString("written"));
        // Radio 3 fails on its band while radios 1 and 2 still succeed: one radio's failure does
        // not stop the others.
        QCOMPARE(status(3), zh ? QString("失败：对讲机为 VHF 频段") : QString("failed: the radio is VHF, not of this image's band"));
        QCOMPARE(bar1->value(), 100);
        QCOMPARE(p.must<QLabel>(Window_Id::Fleet, "Label_Summary")->text(),
                 zh ? QString("3 台对讲机中 2 台成功。") : QString("2 of 3 radios succeeded."));
        for (int k : {1, 2}) QVERIFY(compareWritten(p.ctx.state.Mem_Data, memoryOf(*virtualLine(k).radio)).equal());
        // The band check rejects radio 3 before any data frame goes out.
        QCOMPARE(virtualLine(3).radio->framesWritten, 0);
        // An unticked radio is never woken.
        QCOMPARE(virtualLine(4).radio->wakeUps, 0);  // not ticked

        // Once the driver has finished, Close unloads the window.
        click(p.must(Window_Id::Fleet, "Command_close"));
        QVERIFY(!p.ctx.windows.window(Window_Id::Fleet));
    }

    void aTypedPathBecomesATickedRow() {
        Started_Program p;
        p.ctx.state.Lang_Chinese = false;
        p.open(Window_Id::Fleet);
        auto* edit = p.must<QLineEdit>(Window_Id::Fleet, "Edit_Device");
        QCOMPARE(accessibleName(edit), QString("Device path:"));
        // A typed path plus Add appends a new row that is ticked and named by the path, and
        // empties the edit.
        retype(edit, "/dev/ttyUSB7");
        click(p.must(Window_Id::Fleet, "Command_Add"));
        auto boxes = p.ctx.windows.window(Window_Id::Fleet)->findChildren<QCheckBox*>(QRegularExpression("^Check_Port_"));
        // The added row is the last Check_Port_ box found.
        auto* added = boxes.back();
        QCOMPARE(added->text(), QString("/dev/ttyUSB7"));
        QVERIFY(added->isChecked());
        QVERIFY(edit->text().isEmpty());
        // The same path again adds nothing.
        retype(edit, "/dev/ttyUSB7");
        // Return in the edit acts like Add; a path already listed adds no second row, so the count
        // stays the same.
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(p.ctx.windows.window(Window_Id::Fleet)->findChildren<QCheckBox*>(QRegularExpression("^Check_Port_")).size(),
                 boxes.size());
    }
};

QTEST_MAIN(Fleet_Window_Test)
#include "link_fleet_window_test.moc"
