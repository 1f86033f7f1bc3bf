// The read, write and power adjustment windows and the port selection,
// driven by clicks against the built-in virtual radio.

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>

#include "app/mdi_main.h"
#include "channels/channel_record.h"
#include "channels/channel_rules.h"
#include "image/numbers.h"
#include "image/record_map.h"
#include "link/qt/link_port.h"
#include "link/ui/link_windows.h"
#include "link/virtual_radio.h"
#include "ui_fixture.h"

using namespace rm7b;
using namespace rm7b::test;

namespace {

// Upper bound in milliseconds for each polled wait below; it only limits waits, so only failing
// runs get slower.
constexpr int Long = 60000;  // ms: generous on a loaded machine

// Gives the virtual line a new radio with default memory and zeroed counters, and returns it so a
// test can seed memory or faults before opening a window.
Virtual_Radio& freshRadio() {
    auto& line = virtualLine();
    line.radio = std::make_unique<Virtual_Radio>(1);
    line.paced = false;  // the 15 ms send delay still paces every frame
    return *line.radio;
}

using rm7b::test::click;

// Only sets the flag; windows opened afterwards come up in that language, as the port error test
// shows by reopening the read window.
void setLanguage(Started_Program& p, bool zh) { p.ctx.state.Lang_Chinese = zh; }

}  // namespace

class Link_Windows_Test : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and data row, so counters such as wakeUps and
    // writesCompleted start at zero.
    void init() { freshRadio(); }

    void readRunsToTheEndAndClosesItself_data() {
        QTest::addColumn<bool>("zh");
        QTest::newRow("zh") << true;
        QTest::newRow("en") << false;
    }
    void readRunsToTheEndAndClosesItself() {
        QFETCH(bool, zh);
        Started_Program p;
        setLanguage(p, zh);
        // Selects the built-in virtual radio as the port.
        p.ctx.state.Port_Device = Virtual_Port;
        auto& radio = *virtualLine().radio;
        // The uint8_t cast wraps the pattern modulo 256: i = 0 gives 1, i = 100 gives 301 - 256 =
        // 45. Neighbouring bytes differ, so a byte read into the wrong place shows up.
        for (int i = 0; i < Virtual_Radio::Memory_Size; ++i) radio.memory[i] = std::uint8_t(i * 3 + 1);
        // Record 254 is set apart from the radio's data; the read covers records 0 to 253, so it
        // must keep 0x42.
        p.ctx.state.Mem_Data.record(254).fill(0x42);
        // Not the option window: it re-stores out-of-range VFO cells of this
        // arbitrary pattern when it comes to the front after the read.
        p.ctx.windows.unload(Window_Id::Option);

        auto* win = static_cast<Form_Comm_Read*>(p.open(Window_Id::Read));
        QCOMPARE(win->windowTitle(), zh ? QString("从对讲机读取数据") : QString("Read Data From Radio"));
        QCOMPARE(accessibleName(p.find(Window_Id::Read, "Command_read")), zh ? QString("读取") : QString("Read"));
        auto* status = p.find<QLabel>(Window_Id::Read, "Label_tr_count");
        auto* bar = p.find<QProgressBar>(Window_Id::Read, "ProgressBar1");
        QVERIFY(status->text().isEmpty());
        QString doneText;
        int doneValue = -1;
        // Status text and bar value are captured when succeeded fires, because the window closes
        // itself afterwards and its widgets go with it.
        connect(&win->driver(), &Link_Driver::succeeded, this, [&] {
            doneText = status->text();
            doneValue = bar->value();
        });

        click(p.find(Window_Id::Read, "Command_read"));
        // The connecting text is set at once by the click, before any reply from the radio.
        QCOMPARE(status->text(), zh ? QString("正在与对讲机联络 ！") : QString("Connecting with transceiver. "));
        // Polls until the read window has unloaded itself.
        QTRY_VERIFY_WITH_TIMEOUT(!p.ctx.windows.isOpen(Window_Id::Read), Long);

        QCOMPARE(doneText, zh ? QString("数据读出正常 ！") : QString("Read Data in gear. "));
        QCOMPARE(doneValue, 100);
        // A successful read shows no prompt.
        QVERIFY(p.prompt->shown.empty());
        // Each record r holds 16 bytes, taken from radio memory at r * 16 + b.
        for (int r = 0; r <= 253; ++r)
            for (int b = 0; b < 16; ++b) QCOMPARE(p.ctx.state.Mem_Data(r, b), radio.memory[r * 16 + b]);
        QCOMPARE(p.ctx.state.Mem_Data(254, 0), std::uint8_t(0x42));
        QVERIFY(p.ctx.imageFromRadio);  // the printed card says so
    }

    // The status line names the block asked for; Read again and the close
    // button are refused while it runs; Cancel in the retry pause closes.
    void readWhileBusyAndCancelInThePause() {
        Started_Program p;
        setLanguage(p, false);
        p.ctx.state.Port_Device = Virtual_Port;
        // The fault makes the radio go quiet early in the read; the link gets as far as asking for
        // block 2, then waits out its reply time-out and enters the retry pause.
        virtualLine().radio->faults.silentAfter = 1;
        // Kept to show that a cancelled read leaves the image unchanged.
        auto before = p.ctx.state.Mem_Data;
        p.open(Window_Id::Read);
        auto* status = p.find<QLabel>(Window_Id::Read, "Label_tr_count");
        auto* read = p.find(Window_Id::Read, "Command_read");
        click(read);
        // A second Read while the link runs is refused with the busy prompt.
        click(read);
        QCOMPARE(p.prompt->last(), QString("Read-write operating with transceiver ."));
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QString("Reading 2 Data Block"), Long);
        // Cancel while the link is busy only prompts; the window stays open.
        click(p.find(Window_Id::Read, "Command_Cancel"));
        QCOMPARE(p.prompt->last(), QString("Read-write operating，don't close the window. ,"));
        QVERIFY(p.ctx.windows.isOpen(Window_Id::Read));

        auto* win = p.ctx.windows.get<Form_Comm_Read>(Window_Id::Read);
        // Link_Busy clears once the reply time-out has passed, which puts the driver in its pause
        // before a retry.
        QTRY_VERIFY_WITH_TIMEOUT(!win->driver().link().Link_Busy(), Long);  // the reply time-out
        // Recorded so that a retry after Cancel would show up as a further wake-up.
        int wakeUps = virtualLine().radio->wakeUps;
        click(p.find(Window_Id::Read, "Command_Cancel"));
        QVERIFY(!p.ctx.windows.isOpen(Window_Id::Read));
        // Waits past the end of the pause; since no retry comes, wakeUps is unchanged.
        QTest::qWait(5500);  // past the pause: no retry comes
        QCOMPARE(virtualLine().radio->wakeUps, wakeUps);
        // Exactly two prompts: the busy refusal and the don't-close refusal.
        QCOMPARE(p.prompt->shown.size(), std::size_t(2));
        QVERIFY(p.ctx.state.Mem_Data == before);
    }

    void writeChecksThenRunsToTheEndAndClosesItself_data() {
        QTest::addColumn<bool>("zh");
        QTest::newRow("zh") << true;
        QTest::newRow("en") << false;
    }
    void writeChecksThenRunsToTheEndAndClosesItself() {
        QFETCH(bool, zh);
        Started_Program p;
        setLanguage(p, zh);
        p.ctx.state.Port_Device = Virtual_Port;
        auto& img = p.ctx.state.Mem_Data;
        // Channel 12 gets a 480 receive frequency, which the write check reports as out of range,
        // with zero offset and default flags.
        writeBcd(img, 12, Chan::Rx, Freq_To_Bcd("480"));
        writeBcd(img, 12, Chan::Offset, Freq_To_Bcd("0"));
        img(12, Chan::Flags) = Chan::Default_Flags;

        auto* win = static_cast<Form_Comm_Write*>(p.open(Window_Id::Write));
        QCOMPARE(win->windowTitle(), zh ? QString("写数据到对讲机") : QString("Write Data to Radio"));
        auto* write = p.find(Window_Id::Write, "Command_Write");
        // The first Write fails its check: the prompt names channel 12 and the radio is never
        // woken.
        click(write);
        QCOMPARE(p.prompt->last(), zh ? QString("信道 12 中的接收或发射频率超出频率限制范围")
                                      : QString("Channel 12that Receiving or transmitting frequency  out of frequency "
                                                "limitation range "));
        // The image is prepared before the check, so this byte is set even though the write
        // stopped.
        QCOMPARE(img(Rec::Option, 7), std::uint8_t(12));  // prepared all the same
        QCOMPARE(virtualLine().radio->wakeUps, 0);

        // Moves the receive frequency to 440, which passes the check, so the second Write runs.
        writeBcd(img, 12, Chan::Rx, Freq_To_Bcd("440"));
        auto* status = p.find<QLabel>(Window_Id::Write, "Label_tr_count");
        QStringList seen;
        // Keeps the first two status texts seen at progress signals; the second must name block 1.
        connect(&win->driver(), &Link_Driver::progress, this, [&] {
            if (seen.size() < 2) seen << status->text();
        });
        QString doneText;
        connect(&win->driver(), &Link_Driver::succeeded, this, [&] { doneText = status->text(); });
        click(write);
        QTRY_VERIFY_WITH_TIMEOUT(!p.ctx.windows.isOpen(Window_Id::Write), Long);

        // Only the earlier range prompt remains; a successful write adds none.
        QCOMPARE(p.prompt->shown.size(), std::size_t(1));
        QCOMPARE(doneText, zh ? QString("数据写入完毕 ！") : QString("Complete writing Data "));
        QCOMPARE(seen.value(1), zh ? QString("正在写入  1  数据块") : QString("Writing  1  Data Block"));
        auto& radio = *virtualLine().radio;
        // Only the second attempt reached the radio, so exactly one write completed.
        QCOMPARE(radio.writesCompleted, 1);
        // The write covers records 0 to 254, one more than the read.
        for (int r = 0; r <= 254; ++r)
            for (int b = 0; b < 16; ++b) QCOMPARE(radio.memory[r * 16 + b], img(r, b));
    }

    // The channel table stays usable while a write runs. A channel typed in
    // then stays in the image but waits for the next write: the radio gets
    // the image as it was when Write was pressed.
    void channelTypedDuringAWriteWaitsForTheNextWrite() {
        Started_Program p;
        setLanguage(p, false);
        p.ctx.state.Port_Device = Virtual_Port;
        auto& img = p.ctx.state.Mem_Data;
        auto& radio = *virtualLine().radio;
        auto* table = p.open(Window_Id::Chann);
        auto* grid = table->findChild<QTableWidget*>("MSF_chann");
        auto* text = table->findChild<QLineEdit*>("Text_Edit");
        QVERIFY(grid && text);
        // Erased in byte 0 marks channel 100 as empty.
        QVERIFY(img(100, 0) == Erased);  // channel 100 is empty

        p.open(Window_Id::Write);
        click(p.find(Window_Id::Write, "Command_Write"));
        // Write prepares and checks the image during the click, so this copy is what the radio
        // must end up holding.
        const Memory_Image started = img;  // prepared and checked
        // Waits until at least 10 frames are out, so the typing below happens mid-write.
        QTRY_VERIFY_WITH_TIMEOUT(radio.framesWritten >= 10, Long);

        // Table row 99 holds channel 100, which is record 100 of the image.
        QModelIndex cell = grid->model()->index(99, Col::Rx);
        grid->scrollTo(cell);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        QTest::keyClicks(text, "440");
        QTest::keyClick(text, Qt::Key_Return);
        // Still under 100 frames, so the typing landed before record 100 was sent; otherwise the
        // comparison below would prove nothing.
        QVERIFY(radio.framesWritten < 100);  // before block 100 went out
        QVERIFY(img(100, 0) != Erased);
        const Record typed = img.record(100);

        QTRY_VERIFY_WITH_TIMEOUT(!p.ctx.windows.isOpen(Window_Id::Write), Long);
        QCOMPARE(radio.writesCompleted, 1);
        for (int r = 0; r <= 254; ++r)
            for (int b = 0; b < 16; ++b) QCOMPARE(radio.memory[r * 16 + b], started(r, b));
        // The typed channel stays in the image for the next write.
        QVERIFY(img.record(100) == typed);
        QVERIFY(p.prompt->shown.empty());
    }

    void portErrorKeepsThePortWindowOpen() {
        Started_Program p;
        setLanguage(p, false);
        // A device path that does not exist, so opening the port fails.
        p.ctx.state.Port_Device = "/dev/rm7b-no-such-port";
        p.open(Window_Id::Read);
        click(p.find(Window_Id::Read, "Command_read"));
        QCOMPARE(p.prompt->last(), QString("Communication port is error, please setting right communication port . ！"));
        // The cause follows as the box's detail, in the language in force.
        QVERIFY(p.prompt->lastDetail().startsWith("/dev/rm7b-no-such-port does not exist. "));
        // Switching to Chinese and reopening gives the same prompt and detail in Chinese.
        setLanguage(p, true);
        p.open(Window_Id::Read);
        click(p.find(Window_Id::Read, "Command_read"));
        QCOMPARE(p.prompt->last(), QString("通讯端口打开错误，请正确设置通讯端口 ！"));
        QVERIFY(p.prompt->lastDetail().startsWith("/dev/rm7b-no-such-port 不存在。"));
        setLanguage(p, false);
        p.open(Window_Id::Read);
        // The failure leaves Port_Error set, and a reopened read window starts with an empty
        // status.
        QVERIFY(p.ctx.state.Port_Error);
        QVERIFY(p.find<QLabel>(Window_Id::Read, "Label_tr_count")->text().isEmpty());

        p.open(Window_Id::Setup);
        // Setup opens on the device option because a device path is in force.
        QVERIFY(p.find<QRadioButton>(Window_Id::Setup, "Option_Device")->isChecked());
        click(p.find(Window_Id::Setup, "Option2"));
        // OK stores COM2, clears the device path and updates the panel, but here the window stays
        // open.
        click(p.find(Window_Id::Setup, "Command_ok"));
        QCOMPARE(p.ctx.state.Comm_Port, 2);
        QVERIFY(p.ctx.state.Port_Device.empty());
        QCOMPARE(p.main->panelText(3), QString("COM2"));
        QVERIFY(p.ctx.windows.isOpen(Window_Id::Setup));
        // Command1 closes Setup without undoing the port already stored.
        click(p.find(Window_Id::Setup, "Command1"));
        QVERIFY(!p.ctx.windows.isOpen(Window_Id::Setup));
        QCOMPARE(p.ctx.state.Comm_Port, 2);
    }

    void portChoices() {
        Started_Program p;
        setLanguage(p, false);
        p.open(Window_Id::Setup);
        QCOMPARE(p.ctx.windows.window(Window_Id::Setup)->windowTitle(), QString("Communication Port Setup"));
        // With no port stored yet, Setup opens on COM1.
        QVERIFY(p.find<QRadioButton>(Window_Id::Setup, "Option1")->isChecked());
        for (int k = 1; k <= 8; ++k) {
            // Each of the eight COM rows shows a device or a not-connected text.
            auto* device = p.find<QLabel>(Window_Id::Setup, QByteArray("Label_Device") + QByteArray::number(k));
            QVERIFY(!device->text().isEmpty());  // a device, or "(not connected)"
        }
        QCOMPARE(accessibleName(p.find(Window_Id::Setup, "Text_Device")), QString("Device path"));

        // Cancel stores nothing.
        click(p.find(Window_Id::Setup, "Option4"));
        // Command1 is Cancel: choosing COM4 and cancelling leaves COM1.
        click(p.find(Window_Id::Setup, "Command1"));
        QCOMPARE(p.ctx.state.Comm_Port, 1);
        QCOMPARE(p.main->panelText(3), QString("COM1"));

        struct Case { const char* option; const char* typed; int port; std::string device; QString panel; };
        // Rows run in order in one program: the device and virtual rows store no port number, so
        // Comm_Port keeps 4 from the row before them. The virtual panel text depends on the
        // language when the table is built, English here.
        const Case cases[] = {
            {"Option4", "", 4, "", "COM4"},
            {"Option_Device", "/dev/ttyUSB7", 4, "/dev/ttyUSB7", "ttyUSB7"},  // the narrow panel shows the name
            {"Option_Virtual", "", 4, Virtual_Port, p.ctx.zh() ? QString("虚拟电台") : QString("virtual")},
            {"Option8", "", 8, "", "COM8"},
        };
        for (const auto& c : cases) {
            p.open(Window_Id::Setup);
            // A non-empty path is typed instead of clicking an option; typing selects the device
            // option.
            if (*c.typed) {
                auto* path = p.find<QLineEdit>(Window_Id::Setup, "Text_Device");
                path->setFocus();
                QTest::keyClicks(path, c.typed);  // typing chooses the path option
            } else {
                click(p.find(Window_Id::Setup, c.option));
            }
            click(p.find(Window_Id::Setup, "Command_ok"));
            // A valid choice makes OK close Setup; the option name labels a failure.
            QVERIFY2(!p.ctx.windows.isOpen(Window_Id::Setup), c.option);
            QCOMPARE(p.ctx.state.Comm_Port, c.port);
            QCOMPARE(p.ctx.state.Port_Device, c.device);
            QCOMPARE(p.main->panelText(3), c.panel);
        }
    }

    void powerAdjustFollowsTheBars_data() {
        QTest::addColumn<bool>("zh");
        QTest::newRow("zh") << true;
        QTest::newRow("en") << false;
    }
    void powerAdjustFollowsTheBars() {
        QFETCH(bool, zh);
        Started_Program p;
        setLanguage(p, zh);
        p.ctx.state.Port_Device = Virtual_Port;
        auto& radio = *virtualLine().radio;
        // Six radio power values: the low bar shows index 0, 1 or 2 for the L, M and H bands and
        // the high bar shows index 3, 4 or 5 (L gives 10 and 40, M gives 20 and 50).
        radio.power = {10, 20, 30, 40, 50, 60};

        p.open(Window_Id::Adjust);
        QCOMPARE(p.ctx.windows.window(Window_Id::Adjust)->windowTitle(), zh ? QString("发射功率调整") : QString("Power Adjust"));
        auto* low = p.find<QScrollBar>(Window_Id::Adjust, "HScroll_L");
        auto* high = p.find<QScrollBar>(Window_Id::Adjust, "HScroll_H");
        QCOMPARE(accessibleName(high), zh ? QString("高功率") : QString("High Power"));
        // The window reads the power values from the radio as it opens; this polls until the low
        // bar shows them.
        QTRY_COMPARE_WITH_TIMEOUT(low->value(), 10, Long);
        QCOMPARE(high->value(), 40);
        QCOMPARE(p.find<QLabel>(Window_Id::Adjust, "Label_H")->text(), QString("40"));
        QTRY_COMPARE_WITH_TIMEOUT(radio.adjustFrames, 1, Long);

        click(p.find(Window_Id::Adjust, "Option_Freq_M"));
        // Choosing M moves both bars to that band's values at once.
        QCOMPARE(low->value(), 20);
        QCOMPARE(high->value(), 50);

        click(p.find(Window_Id::Adjust, "Option_Freq_H"));
        // Sets 199, then one Right key steps it to 200 through the keyboard path.
        high->setValue(199);
        high->setFocus();
        QTest::keyClick(high, Qt::Key_Right);
        QCOMPARE(high->value(), 200);
        const auto& img = p.ctx.state.Mem_Data;
        // The image is updated at once; the radio gets the same bytes afterwards, asynchronously.
        QCOMPARE(img(Rec::Power_Adjust, 5), std::uint8_t(200));
        QCOMPARE(img(Rec::Power_Adjust, 6), std::uint8_t(5));
        QTRY_COMPARE_WITH_TIMEOUT(radio.lastAdjust[5], std::uint8_t(200), Long);
        QCOMPARE(radio.lastAdjust[6], std::uint8_t(5));

        // Stays open past the watchdog ticks while the radio keeps answering.
        QTest::qWait(1200);  // well past the watchdog's ticks: the window stays while connected
        QVERIFY(p.ctx.windows.isOpen(Window_Id::Adjust));
        click(p.find(Window_Id::Adjust, "Command_close"));
        QVERIFY(!p.ctx.windows.isOpen(Window_Id::Adjust));
        // Closing makes the radio see the link leave exactly once.
        QTRY_COMPARE_WITH_TIMEOUT(radio.leaves, 1, Long);
        QVERIFY(p.prompt->shown.empty());
    }

    // Like a COM port, the virtual radio's line serves one window at a time.
    void virtualRadioServesOneWindowAtATime() {
        Started_Program p;
        setLanguage(p, false);
        p.ctx.state.Port_Device = Virtual_Port;
        p.open(Window_Id::Read);
        click(p.find(Window_Id::Read, "Command_read"));
        // The read link holds the virtual line, so the power window cannot open it: one port error
        // prompt with an in-use detail.
        p.open(Window_Id::Adjust);
        QCOMPARE(p.prompt->last(), QString("Communication port is error, please setting right communication port . ！"));
        QCOMPARE(p.prompt->lastDetail(),
                 QString("The virtual radio is in use by another program or window: close it (a terminal program, "
                         "another window or copy of this one) and try again."));
        // The power window then closes after its error and the read window after finishing.
        QTRY_VERIFY_WITH_TIMEOUT(!p.ctx.windows.isOpen(Window_Id::Adjust), Long);
        QTRY_VERIFY_WITH_TIMEOUT(!p.ctx.windows.isOpen(Window_Id::Read), Long);
        QCOMPARE(p.prompt->shown.size(), std::size_t(1));
    }

    // Screen readers and GUI robots find every control by a name, in both languages.
    void everyControlHasAName() {
        // A new program for each language, so nothing carries over from the previous pass.
        for (bool zh : {true, false}) {
            Started_Program p;
            setLanguage(p, zh);
            p.ctx.state.Port_Device = "/dev/rm7b-no-such-port";  // the power window stays quiet
            for (auto id : {Window_Id::Read, Window_Id::Write, Window_Id::Adjust, Window_Id::Setup}) {
                auto* w = p.open(id);
                QVERIFY(w);
                for (auto* c : w->findChildren<QWidget*>()) {
                    // Labels count as controls only when they have an object name.
                    bool control = qobject_cast<QAbstractButton*>(c) || qobject_cast<QAbstractSlider*>(c) ||
                                   qobject_cast<QProgressBar*>(c) || qobject_cast<QLineEdit*>(c) ||
                                   (qobject_cast<QLabel*>(c) && !c->objectName().isEmpty());
                    // Hidden controls are skipped.
                    if (control && c->isVisibleTo(w))
                        QVERIFY2(!accessibleName(c).isEmpty(), qPrintable(windowName(id) + "/" + c->objectName()));
                }
                // Unloaded before the next window opens, so only one is open at a time.
                p.ctx.windows.unload(id);
            }
        }
    }

    // A name typed into the channel table but not confirmed is stored when a
    // link window opens, before the radio's data could replace it.
    void openingALinkWindowStoresAPendingName() {
        for (auto id : {Window_Id::Read, Window_Id::Write, Window_Id::Adjust}) {
            Started_Program p;
            p.ctx.state.Port_Device = "/dev/rm7b-no-such-port";
            auto& img = p.ctx.state.Mem_Data;
            // Channel 2 is seeded with its name bytes 11 to 15 at 0xFF; byte 10's 0x08 bit is
            // checked once the name is stored.
            img.record(2) = {0x00, 0x00, 0x50, 0x14, 0, 0, 0, 0, 0, 0, 0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
            auto* table = p.open(Window_Id::Chann);
            auto* grid = table->findChild<QTableWidget*>("MSF_chann");
            auto* text = table->findChild<QLineEdit*>("Text_Edit");
            QVERIFY(grid && text);
            // Table row 1 holds channel 2 of the image.
            QRect cell = grid->visualRect(grid->model()->index(1, Col::Name));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::keyClicks(text, "AB");
            // Typed but not confirmed, so the image still shows no name.
            QCOMPARE(img(2, 11), std::uint8_t(0xFF));

            // Opening a link window stores the pending name: A and B in bytes 11 and 12, byte 13
            // left at 0xFF, and the 0x08 bit set in byte 10.
            p.open(id);
            QCOMPARE(img(2, 11), std::uint8_t(Char_To_Code("A")));
            QCOMPARE(img(2, 12), std::uint8_t(Char_To_Code("B")));
            QCOMPARE(img(2, 13), std::uint8_t(0xFF));
            QCOMPARE(img(2, 10) & 0x08, 0x08);
        }
    }

    void powerWindowClosesItselfWhenTheRadioIsSilent() {
        Started_Program p;
        p.ctx.state.Port_Device = Virtual_Port;
        // The radio never answers, so the power window closes itself after its wait, with no
        // prompt.
        virtualLine().radio->faults.silent = true;
        p.open(Window_Id::Adjust);
        QTRY_VERIFY_WITH_TIMEOUT(!p.ctx.windows.isOpen(Window_Id::Adjust), Long);
        QVERIFY(p.prompt->shown.empty());
    }
};

QTEST_MAIN(Link_Windows_Test)
#include "link_windows_test.moc"
