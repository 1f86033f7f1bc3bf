// The optional features window driven with real key and mouse events.

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTest>

#include "image/band.h"
#include "image/numbers.h"
#include "image/record_map.h"
#include "ui_fixture.h"

using namespace rm7b;
using rm7b::test::Started_Program;

// Drives the option window of a freshly started program through real events; each test starts from
// the start-up image with that window open.
class SettingsOptionTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Started_Program> p;
    Memory_Image& img() { return p->ctx.state.Mem_Data; }
    // Every control is looked up in the option window by object name; a missing one stops the test
    // program.
    template <class T = QWidget>
    T* w(const char* name) { return p->must<T>(Window_Id::Option, name); }
    // Focus into a text field, replace its text by typing, leave it with Tab.
    void typeAndLeave(const char* name, const QString& text) {
        auto* e = w<QLineEdit>(name);
        test::retype(e, text);
        QTest::keyClick(e, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // Builds the window again so it reads values written straight into the image.
    void reopen() { p->open(Window_Id::Option); QApplication::processEvents(); }
    void english() { p->main->switchLanguage(false); QApplication::processEvents(); }

private slots:
    // A new program for each test, with the main window active so key and mouse events reach its
    // windows.
    void init() {
        p = std::make_unique<Started_Program>();
        p->main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p->main.get()));
    }
    void cleanup() { p.reset(); }

    void opensAtStartUpWithNamedControls() {
        QVERIFY(p->ctx.windows.isOpen(Window_Id::Option));
        auto* win = p->ctx.windows.window(Window_Id::Option);
        QCOMPARE(win->windowTitle(), QString("可选参数"));
        // Every named text box, drop-down list and button must carry a non-blank accessible name;
        // unnamed helper widgets are skipped.
        for (auto* c : win->findChildren<QWidget*>()) {
            if (!qobject_cast<QLineEdit*>(c) && !qobject_cast<QComboBox*>(c) && !qobject_cast<QAbstractButton*>(c)) continue;
            if (c->objectName().isEmpty()) continue;
            QVERIFY2(!test::accessibleName(c).trimmed().isEmpty(), qPrintable(c->objectName()));
        }
        // A label's trimmed text must be the accessible name of the control it is buddy to.
        for (auto* l : win->findChildren<QLabel*>())
            if (l->buddy()) QCOMPARE(l->buddy()->accessibleName(), l->text().trimmed());
        // Screen readers on this platform read a drop-down list by its entry
        // and name it through its label.
        QCOMPARE(w("Combo_TOT")->accessibleName(), QString("超时定时器[分钟]"));
        QCOMPARE(test::accessibleName(w("Text_RX_Freq")), QString("接收频率(MHZ)"));
        // Start-up values: RX 400.02500 MHz and the DTMF code 12345678.
        QCOMPARE(w<QLineEdit>("Text_RX_Freq")->text(), QString("400.02500"));
        QCOMPARE(w<QLineEdit>("Text_DTMF_Code")->text(), QString("12345678"));
    }

    // Each list is as wide as its widest entry as Qt's own measure of every
    // entry gives it, or a few pixels wider, in both languages: no entry is
    // cut off.
    void dropDownListsFitTheirWidestEntry() {
        for (bool chinese : {true, false}) {
            // The first pass checks the Chinese texts of start-up; the second switches to English
            // once.
            if (!chinese) english();
            for (auto* box : p->ctx.windows.window(Window_Id::Option)->findChildren<QComboBox*>()) {
                // A throwaway list with the same font and entries, sized by Qt to its contents, is
                // the yardstick. The window's list may be up to 4 pixels wider than it, and its
                // laid-out width must not fall below it.
                QComboBox all;
                all.setFont(box->font());
                all.setSizeAdjustPolicy(QComboBox::AdjustToContents);
                for (int i = 0; i < box->count(); ++i) all.addItem(box->itemText(i));
                int ours = box->sizeHint().width(), qts = all.sizeHint().width();
                QVERIFY2(box->count() > 0 && ours >= qts && ours <= qts + 4,
                         qPrintable(QString("%1: %2 against %3").arg(box->objectName()).arg(ours).arg(qts)));
                QVERIFY(box->width() >= qts);
            }
        }
    }

    void choiceKeepsTheOtherBitsAndIgnoresTyping() {
        img()(Rec::Option, 6) = 0x5B;  // backlight 1, scan 1, priority, PTT-ID 3
        reopen();
        auto* lamp = w<QComboBox>("Combo_Lamp");
        QCOMPARE(lamp->currentText(), QString("按键点亮"));
        lamp->setFocus();
        QTest::keyClicks(lamp, "C");  // typed characters never pick
        // Index 1 is the backlight choice read from 0x5B, and the typed C left it there.
        QCOMPARE(lamp->currentIndex(), 1);
        QTest::keyClick(lamp, Qt::Key_Down);
        QCOMPARE(lamp->currentText(), QString("持续点亮"));
        // 0x5B becomes 0x9B: the top two bits go from 01 to 10 and the low six bits, 0x1B, stay as
        // they were.
        QCOMPARE(img()(Rec::Option, 6), 0x9B);
    }

    // Values beyond a list's end show as its last entry and are written back when the window
    // opens. TOT 12 becomes 7, and encoder code 200 becomes 156.
    void clampedChoiceIsStoredAtOpen() {
        img()(Rec::Option, 4) = 12;
        img()(Rec::Vfo, 9) = 200;
        reopen();
        QCOMPARE(w<QComboBox>("Combo_TOT")->currentText(), QString("7"));
        QCOMPARE(img()(Rec::Option, 4), 7);
        QCOMPARE(w<QComboBox>("Combo_Encode")->currentText(), QString("D754N"));
        QCOMPARE(img()(Rec::Vfo, 9), 156);
    }

    void invertedCheckBox() {
        auto* manual = w<QCheckBox>("Check_Manual");
        QVERIFY(manual->isChecked());  // bit 4 clear in the start-up image
        test::click(manual);
        // Unticking sets bit 4 (0x10) of option byte 12; ticking again clears it.
        QCOMPARE(img()(Rec::Option, 12) & 0x10, 0x10);
        test::click(manual);
        QCOMPARE(img()(Rec::Option, 12) & 0x10, 0);
    }

    void dtmfCodeTypingAndPasting() {
        auto* code = w<QLineEdit>("Text_DTMF_Code");
        test::retype(code, "1a2bx");
        QCOMPARE(code->text(), QString("1A2B"));
        // Digits store as their own value, A as 10 and B as 11, and unused places as 255. The
        // lowercase letters were raised to capitals and x was refused.
        const int want[8] = {1, 10, 2, 11, 255, 255, 255, 255};
        for (int i = 0; i < 8; ++i) QCOMPARE(int(img()(Rec::Dtmf, i)), want[i]);
        QGuiApplication::clipboard()->setText("G7");
        QTest::keyClick(code, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(code->text(), QString("1A2B"));  // pasted text obeys the same rule
        QTest::keyClicks(code, "cdef9");
        QCOMPARE(code->text(), QString("1A2BCDEF"));  // a ninth character is refused
    }

    void receiveFrequencyLeavingRule_data() {
        QTest::addColumn<bool>("chinese");
        QTest::newRow("zh") << true;
        QTest::newRow("en") << false;
    }
    void receiveFrequencyLeavingRule() {
        QFETCH(bool, chinese);
        if (!chinese) english();
        // The copy of the image shows that a refused entry writes nothing.
        auto before = img();
        typeAndLeave("Text_RX_Freq", "470");  // the upper limit itself is refused
        QCOMPARE(p->prompt->shown.size(), std::size_t(1));
        QCOMPARE(p->prompt->shown[0].text, chinese ? QString("接收频率超出范围 ！") : QString("Over the range of RX frequency ."));
        QCOMPARE(p->prompt->shown[0].title, chinese ? QString("操作提示") : QString("Operate prompt"));
        // With the start-up band of 400 to 470 MHz, the refused text is emptied, the image is left
        // as it was and the focus is kept in the field.
        QCOMPARE(w<QLineEdit>("Text_RX_Freq")->text(), QString());
        QVERIFY(img() == before);
        QVERIFY(w("Text_RX_Freq")->hasFocus());

        // Setting shift 1 first shows that a new RX clears the shift field and resets the shift
        // list to its first entry.
        setField(img(), Vfo::Shift, 1);
        typeAndLeave("Text_RX_Freq", "433.5");
        // Still one message, because the accepted entry adds none.
        QCOMPARE(p->prompt->shown.size(), std::size_t(1));
        QVERIFY(readBcd(img(), Rec::Vfo, Vfo::Rx) == Freq_To_Bcd("433.5"));
        QCOMPARE(getField(img(), Vfo::Shift), 0);
        QCOMPARE(w<QLineEdit>("Text_RX_Freq")->text(), QString("433.50000"));
        QCOMPARE(w<QComboBox>("Combo_Sft_d")->currentIndex(), 0);

        QTest::keyClicks(w("Text_RX_Freq"), "x-");  // refused keys
        QCOMPARE(w<QLineEdit>("Text_RX_Freq")->text(), QString("433.50000"));
    }

    // Runs in English so the messages can be compared with the English texts. The start-up VFO has
    // RX 400.025 and an offset of 10 MHz.
    void shiftAndOffset() {
        english();
        auto* shift = w<QComboBox>("Combo_Sft_d");
        shift->setFocus();
        QTest::keyClick(shift, Qt::Key_Down);  // Dira: 400.025 + 10
        QCOMPARE(w<QLineEdit>("Text_TX_Freq")->text(), QString("410.025"));
        QCOMPARE(getField(img(), Vfo::Shift), 1);
        QTest::keyClick(shift, Qt::Key_Down);  // Minus: 390.025 is below the band
        QCOMPARE(p->prompt->last(), QString("Over the range of TX frequency ."));
        // A shift that puts TX outside the band is undone, and both the list and the stored field
        // return to 0.
        QCOMPARE(shift->currentIndex(), 0);
        QCOMPARE(getField(img(), Vfo::Shift), 0);

        p->prompt->clear();
        auto* offset = w<QLineEdit>("Text_Offset_Freq");
        offset->setFocus();
        QTest::keyClick(offset, Qt::Key_A, Qt::ControlModifier);
        // The offset is checked as it is typed: 70 is refused at once, before the field is left,
        // and the field is emptied.
        QTest::keyClicks(offset, "70");
        QCOMPARE(p->prompt->last(), QString("Over the range of Offset frequency ."));
        QCOMPARE(offset->text(), QString());
        // Offset bytes 4 to 7 of the VFO record still read 255 while the field is being edited.
        for (int b = 4; b < 8; ++b) QCOMPARE(int(img()(Rec::Vfo, b)), 255);
        QTest::keyClick(offset, Qt::Key_Tab);  // leaving an empty offset stores 0
        QApplication::processEvents();
        for (int b = 4; b < 8; ++b) QCOMPARE(int(img()(Rec::Vfo, b)), 0);
        // An offset is shown with six decimals, where RX shows five.
        QCOMPARE(offset->text(), QString("0.000000"));

        p->prompt->clear();
        typeAndLeave("Text_Offset_Freq", "0.6");
        QVERIFY(p->prompt->shown.empty());
        QCOMPARE(w<QLineEdit>("Text_Offset_Freq")->text(), QString("0.600000"));
        QVERIFY(readBcd(img(), Rec::Vfo, Vfo::Offset) == Freq_To_Bcd("0.6"));
    }

    void toneListPicksInvertedCodes() {
        auto* decode = w<QComboBox>("Combo_Decode");
        decode->setFocus();
        // End picks the last decoder entry, D754I. Its code 156 goes to VFO byte 8 and the
        // inverted flag 0x10 to VFO byte 10, which the DNI check box also shows. Home returns to
        // off and clears both.
        QTest::keyClick(decode, Qt::Key_End);
        QCOMPARE(decode->currentText(), QString("D754I"));
        QCOMPARE(int(img()(Rec::Vfo, 8)), 156);
        QVERIFY(img()(Rec::Vfo, 10) & 0x10);
        QVERIFY(w<QCheckBox>("Check_DNI")->isChecked());
        QTest::keyClick(decode, Qt::Key_Home);
        QCOMPARE(decode->currentText(), QString("关"));
        QCOMPARE(int(img()(Rec::Vfo, 8)), 0);
        QVERIFY(!(img()(Rec::Vfo, 10) & 0x10));
    }

    void rangeLimits_data() {
        QTest::addColumn<bool>("chinese");
        QTest::newRow("zh") << true;
        QTest::newRow("en") << false;
    }
    void rangeLimits() {
        QFETCH(bool, chinese);
        if (!chinese) english();
        // 520 lies above the highest working frequency, so the upper limit becomes 500. That value
        // is stored in band bytes 2 and 3 and in Band_High.
        typeAndLeave("Text_pvfo_d1", "520");
        QCOMPARE(p->prompt->shown.size(), std::size_t(1));
        QCOMPARE(p->prompt->shown[0].title, chinese ? QString("操作提示") : QString("Operate Prompt"));
        QCOMPARE(p->prompt->shown[0].text, chinese ? QString("上限频率不可大于本机最高工作频率")
                                                   : QString("frequency of upper limit can't more than the highest of work frequency. "));
        QCOMPARE(w<QLineEdit>("Text_pvfo_d1")->text(), QString("500"));
        QCOMPARE(int(img()(Rec::Band, 2)), 0x00);
        QCOMPARE(int(img()(Rec::Band, 3)), 0x50);
        QCOMPARE(p->ctx.state.Band_High, 500);

        // A channel outside the new range is named.
        p->prompt->clear();
        // Channel 3 gets RX 460, no offset and flags 0x03 with the shift bits clear, so lowering
        // the upper limit to 450 puts it out of range.
        writeBcd(img(), 3, Chan::Rx, Freq_To_Bcd("460"));
        writeBcd(img(), 3, Chan::Offset, Freq_To_Bcd("0"));
        img()(3, 10) = 0x03;
        typeAndLeave("Text_pvfo_d1", "450");
        QCOMPARE(p->prompt->shown.size(), std::size_t(1));
        QCOMPARE(p->prompt->shown[0].title, chinese ? QString("操作提示") : QString("Operate prompt"));
        QCOMPARE(p->prompt->shown[0].text,
                 chinese ? QString("信道 3 中的接收或发射频率超出频率限制范围")
                         : QString("Channel 3that Receiving or transmitting frequency  out of frequency limitation range "));
        QCOMPARE(decodeBand(img()).high, 450);  // the range stays as entered
    }

    void priorityAndWorkMode() {
        // Channels 5, 6 and 7 get a receive frequency, and the list's count of 3 shows they are
        // the only ones it offers.
        for (int n : {5, 6, 7}) writeBcd(img(), n, Chan::Rx, Freq_To_Bcd("440"));
        test::click(w("Check_Pri"));
        auto* list = w<QComboBox>("Combo_Pri_ch");
        QVERIFY(list->isEnabled());
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->currentText(), QString("5"));
        // Ticking priority stores the first listed channel, 5, in option byte 8; Down then stores
        // 6.
        QCOMPARE(int(img()(Rec::Option, 8)), 5);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(int(img()(Rec::Option, 8)), 6);

        // Channel-only mode forces the channel choice, disables both mode buttons and sets bits
        // 0x21 of option byte 5.
        test::click(w("Check_Only_Chann"));
        QVERIFY(w<QRadioButton>("Option_chann")->isChecked());
        QVERIFY(!w("Option_chann")->isEnabled());
        QVERIFY(!w("Option_freq")->isEnabled());
        QCOMPARE(img()(Rec::Option, 5) & 0x21, 0x21);
    }

    // Only channel 2 is in use, so the stored priority channel 9 matches no entry. The list shows
    // nothing, and byte 8 keeps 9 rather than taking a listed channel.
    void storedPriorityNotInUseShowsEmptyAndStoresNothing() {
        writeBcd(img(), 2, Chan::Rx, Freq_To_Bcd("440"));
        setField(img(), Opt::Priority_Scan, 1);
        setField(img(), Opt::Priority_Channel, 9);
        reopen();
        QVERIFY(w<QCheckBox>("Check_Pri")->isChecked());
        QCOMPARE(w<QComboBox>("Combo_Pri_ch")->currentIndex(), -1);
        QCOMPARE(int(img()(Rec::Option, 8)), 9);
    }

    void enteringAnotherWindowLeavesTheField() {
        auto* rx = w<QLineEdit>("Text_RX_Freq");
        // Focus is given with the mouse reason, as a click gives it, then the old text is selected
        // and typed over.
        rx->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(rx, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(rx, "433.5");
        auto* about = p->open(Window_Id::About);
        // Clicking into the About window takes the focus from the field, which must then store the
        // typed RX.
        QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(5, 5));
        QApplication::processEvents();
        QVERIFY(readBcd(img(), Rec::Vfo, Vfo::Rx) == Freq_To_Bcd("433.5"));
    }

    void activationReloadsFromTheImage() {
        // With another window in front, a value written straight into the image shows once the
        // option window is activated again; squelch 9 appears after activation.
        p->open(Window_Id::About);  // another window comes to the front
        QApplication::processEvents();
        img()(Rec::Option, 2) = 9;
        auto* frame = p->ctx.windows.window(Window_Id::Option)->frame();
        p->ctx.windows.area()->setActiveSubWindow(frame);
        QApplication::processEvents();
        QCOMPARE(w<QComboBox>("Combo_Sql")->currentText(), QString("9"));
    }
};

QTEST_MAIN(SettingsOptionTest)
#include "settings_option_test.moc"
