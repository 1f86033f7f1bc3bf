// The DTMF window, the FM preset window and the model dialog driven with
// real key and mouse events.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>

#include "image/band.h"
#include "image/numbers.h"
#include "settings/fm_rules.h"
#include "image/record_map.h"
#include "ui_fixture.h"

using namespace rm7b;
using rm7b::test::Started_Program;

// Drives the DTMF, FM preset and model windows of a fresh program through real events.
class SettingsWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Started_Program> p;
    Memory_Image& img() { return p->ctx.state.Mem_Data; }
    template <class T = QWidget>
    T* w(Window_Id id, const char* name) { return p->must<T>(id, name); }
    void english() { p->main->switchLanguage(false); QApplication::processEvents(); }

    // FM grid: the frequency cell of preset `i`, clicked.
    QTableWidget* grid() { return w<QTableWidget>(Window_Id::Test, "MSF_chann"); }
    QLineEdit* editor() { return w<QLineEdit>(Window_Id::Test, "Text_Edit"); }
    // Row i, column 1 holds the frequency of preset i; clicking there opens the in-grid editor on
    // it.
    void clickPreset(int i) {
        auto* g = grid();
        QRect r = g->visualRect(g->model()->index(i, 1));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
    }
    // Retyping leaves the text in the editor uncommitted; the tests commit it by moving to another
    // cell, by a key or by closing the window.
    void typePreset(int i, const QString& text) {
        clickPreset(i);
        test::retype(editor(), text);
    }
    QString cell(int i) { return grid()->item(i, 1)->text(); }

private slots:
    void init() {
        p = std::make_unique<Started_Program>();
        p->main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p->main.get()));
    }
    void cleanup() { p.reset(); }

    // Option, open since start-up, and the three windows opened here must all be open again after
    // the switch to English, showing English texts, with the image untouched.
    void languageSwitchReopensEveryWindow() {
        for (auto id : {Window_Id::Type, Window_Id::Test, Window_Id::Dtmf}) p->open(id);
        auto before = img();
        english();
        for (auto id : {Window_Id::Option, Window_Id::Type, Window_Id::Test, Window_Id::Dtmf})
            QVERIFY2(p->ctx.windows.isOpen(id), qPrintable(windowName(id)));
        QCOMPARE(p->ctx.windows.window(Window_Id::Test)->windowTitle(), QString("Radio Frequency"));
        QCOMPARE(w<QPushButton>(Window_Id::Type, "Command_enter")->text(), QString("Confirm"));
        QVERIFY(img() == before);
    }

    // --- frm_dtmf ---

    void dtmfTimingPickTypeAndClamp() {
        // DTMF byte 8 holds the first-delay list index and byte 9 the spacing index. 255 lies
        // beyond the spacing list, so it shows as the last entry, 6400, and is stored back as 254
        // when the window opens.
        img()(Rec::Dtmf, 8) = 3;
        img()(Rec::Dtmf, 9) = 255;
        p->open(Window_Id::Dtmf);
        auto* first = w<QComboBox>(Window_Id::Dtmf, "Combo_First_delay");
        auto* space = w<QComboBox>(Window_Id::Dtmf, "Combo_DTMF_SPACE");
        QCOMPARE(first->currentText(), QString("200"));
        QCOMPARE(space->currentText(), QString("6400"));
        QCOMPARE(int(img()(Rec::Dtmf, 9)), 254);

        // From index 88, Down reaches 89, shown as 4500, and byte 8 follows.
        first->setCurrentIndex(88);
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Down);
        QCOMPARE(first->currentText(), QString("4500"));
        QCOMPARE(int(img()(Rec::Dtmf, 8)), 89);

        space->setFocus();
        QTest::keyClicks(space->lineEdit(), "123");  // typed text never becomes a value
        // The editable spacing list ends on its first entry, 50, at index 0.
        QCOMPARE(space->currentText(), QString("50"));
        QCOMPARE(int(img()(Rec::Dtmf, 9)), 0);
        QCOMPARE(space->accessibleName(), QString("数码间隔时间(毫秒)"));
    }

    void dtmfSideToneKeepsTheOtherBits() {
        english();
        // 0x89 goes to 0xC9 and back: the side tone is bit 6 (0x40) of option byte 5, and the
        // other bits stay.
        img()(Rec::Option, 5) = 0x89;
        p->open(Window_Id::Dtmf);
        auto* side = w<QCheckBox>(Window_Id::Dtmf, "Check_dtmfST");
        QCOMPARE(side->text(), QString("DTMF Side Tone"));
        // The click lands on the box itself, 8 pixels in and at half height.
        QTest::mouseClick(side, Qt::LeftButton, {}, QPoint(8, side->height() / 2));
        QCOMPARE(int(img()(Rec::Option, 5)), 0xC9);
        QTest::mouseClick(side, Qt::LeftButton, {}, QPoint(8, side->height() / 2));
        QCOMPARE(int(img()(Rec::Option, 5)), 0x89);
    }

    // --- Form_Edit_Test ---

    void fmPresetsShowTheImage() {
        // Preset bytes count tenths of a MHz above 87.0, so 0 shows 87.0 and 210 shows 108.0. 211
        // and 255 lie outside that range and show empty.
        img()(Rec::Fm_Presets, 0) = 0;
        img()(Rec::Fm_Presets, 1) = 210;
        img()(Rec::Fm_Presets, 2) = 211;
        img()(Rec::Fm_Presets, 3) = 255;
        p->open(Window_Id::Test);
        QCOMPARE(cell(0), QString("87.0"));
        QCOMPARE(cell(1), QString("108.0"));
        QCOMPARE(cell(2), QString());
        QCOMPARE(cell(3), QString());
        // Column 0 numbers the rows from 0, so row 15 reads 15.
        QCOMPARE(grid()->item(15, 0)->text(), QString("15"));
        QCOMPARE(grid()->horizontalHeaderItem(1)->text(), QString("    频      率  (MHZ) "));
    }

    void fmEntriesCommitOnLeavingTheCell_data() {
        QTest::addColumn<bool>("chinese");
        QTest::newRow("zh") << true;
        QTest::newRow("en") << false;
    }
    void fmEntriesCommitOnLeavingTheCell() {
        QFETCH(bool, chinese);
        if (!chinese) english();
        p->open(Window_Id::Test);
        // 88 becomes (88 - 87.0) x 10 = 10 once the click on preset 5 leaves the cell.
        typePreset(4, "88");
        clickPreset(5);
        QCOMPARE(cell(4), QString("88.0"));
        QCOMPARE(int(img()(Rec::Fm_Presets, 4)), 10);

        // 108.1 lies above 108.0: one message appears, the cell shows 87 and the preset stores 0,
        // the lower end.
        typePreset(5, "108.1");
        clickPreset(6);
        QCOMPARE(p->prompt->shown.size(), std::size_t(1));
        QCOMPARE(p->prompt->shown[0].text, chinese ? QString("收音机频率超出范围 ！") : QString("Over the range of FM frequency ."));
        QCOMPARE(p->prompt->shown[0].title, chinese ? QString("操作提示") : QString("Operate prompt"));
        QCOMPARE(cell(5), QString("87"));
        QCOMPARE(int(img()(Rec::Fm_Presets, 5)), 0);

        typePreset(6, "");  // cleared: no message, empty preset
        clickPreset(7);
        QCOMPARE(p->prompt->shown.size(), std::size_t(1));
        QCOMPARE(int(img()(Rec::Fm_Presets, 6)), 255);

        typePreset(7, "88.1");
        clickPreset(8);
        // Reopening reads the grid back from the image, so 88.1 is shown from the stored 11.
        p->open(Window_Id::Test);  // reopened from the image
        QCOMPARE(cell(7), QString("88.1"));
        QCOMPARE(int(img()(Rec::Fm_Presets, 7)), 11);
    }

    void fmSixthCharacterEmptiesThePreset() {
        p->open(Window_Id::Test);
        // A sixth character is too long for the editor. The message comes while typing, and the
        // editor, the cell and the preset are emptied, the preset to 255.
        typePreset(2, "101.55");
        QCOMPARE(p->prompt->last(), QString("收音机频率超出范围 ！"));
        QCOMPARE(editor()->text(), QString());
        QCOMPARE(cell(2), QString());
        QCOMPARE(int(img()(Rec::Fm_Presets, 2)), 255);
    }

    void fmArrowKeysNeverEmptyAPreset() {
        p->open(Window_Id::Test);
        auto before = img();
        auto* g = grid();
        g->setFocus();
        g->setCurrentCell(0, 1);
        // Arrow keys move through cells without committing. Rows 0 to 5 keep the texts
        // Broadcast_Text gives for 0, 2, ..., 10, and the image stays as it was.
        for (int i = 0; i < 5; ++i) QTest::keyClick(g, Qt::Key_Down);
        QTest::keyClick(g, Qt::Key_Up);
        QCOMPARE(g->currentRow(), 4);
        for (int i = 0; i < 6; ++i) QCOMPARE(cell(i), qs(Broadcast_Text(2 * i)));
        QVERIFY(img() == before);
        QTest::keyClick(g, Qt::Key_F2);  // the keyboard opens the editor too
        QVERIFY(editor()->isVisible());
        QTest::keyClicks(editor(), "99.9");
        QTest::keyClick(editor(), Qt::Key_Return);
        // F2 opened the editor on row 4, and Enter stores 99.9 as 129.
        QCOMPARE(int(img()(Rec::Fm_Presets, 4)), 129);
    }

    void fmTextBeingTypedIsKeptWhenTheWindowCloses() {
        p->open(Window_Id::Test);
        typePreset(3, "95.5");
        // Closing the window commits the text still in the editor, so 95.5 becomes 85.
        QTest::mouseClick(w(Window_Id::Test, "Command_close"), Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY(!p->ctx.windows.isOpen(Window_Id::Test));
        QCOMPARE(int(img()(Rec::Fm_Presets, 3)), 85);
    }

    // --- Form_type ---

    void modelConfirmWithoutChange() {
        p->open(Window_Id::Type);
        QCOMPARE(w<QComboBox>(Window_Id::Type, "Combo_type")->currentText(), QString("RM7B Dira-UHF"));
        QCOMPARE(w<QLabel>(Window_Id::Type, "Label_band")->text(), QString(" UHF 400 -- 470 MHZ"));
        QCOMPARE(w<QLabel>(Window_Id::Type, "Label_SubBand")->text(), QString(" VHF 136 --  174 MHZ"));
        // Confirming the model already chosen keeps the band at 400 to 470, moves RX from its
        // start-up value to 400.62500 and shows the band in a status bar label.
        QTest::mouseClick(w(Window_Id::Type, "Command_enter"), Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY(!p->ctx.windows.isOpen(Window_Id::Type));
        QCOMPARE(decodeBand(img()).low, 400);
        QCOMPARE(decodeBand(img()).high, 470);
        QCOMPARE(qs(Bcd_To_Freq(readBcd(img(), Rec::Vfo, Vfo::Rx))), QString("400.62500"));
        QStringList panels;
        for (auto* l : p->main->statusBar()->findChildren<QLabel*>()) panels << l->text();
        QVERIFY2(panels.contains("  400-- 470 MHZ"), qPrintable(panels.join('|')));
    }

    void modelChooseVhf() {
        english();
        p->open(Window_Id::Type);
        auto* type = w<QComboBox>(Window_Id::Type, "Combo_type");
        QCOMPARE(type->accessibleName(), QString("Model"));
        type->setFocus();
        QTest::keyClicks(type, "x");  // typing cannot change the choice
        // Index 1 is the UHF model the program starts with. Up picks the VHF one, which swaps the
        // main and sub band labels.
        QCOMPARE(type->currentIndex(), 1);
        QTest::keyClick(type, Qt::Key_Up);
        QCOMPARE(w<QLabel>(Window_Id::Type, "Label_band")->text(), QString(" VHF 136 --  174 MHZ"));
        QCOMPARE(w<QLabel>(Window_Id::Type, "Label_SubBand")->text(), QString(" UHF 400 --  470 MHZ"));
        QTest::mouseClick(w(Window_Id::Type, "Command_enter"), Qt::LeftButton);
        // Confirming VHF sets Cur_Model to 0, writes the four band bytes, clears bit 0x20 of
        // option byte 14 and moves RX to 136.62500.
        QCOMPARE(p->ctx.state.Cur_Model, 0);
        const int band[4] = {0x60, 0x13, 0x40, 0x17};
        for (int b = 0; b < 4; ++b) QCOMPARE(int(img()(Rec::Band, b)), band[b]);
        QCOMPARE(img()(Rec::Option, 14) & 0x20, 0);
        QCOMPARE(qs(Bcd_To_Freq(readBcd(img(), Rec::Vfo, Vfo::Rx))), QString("136.62500"));
    }

    void receiveEnabledSurvivesCancel() {
        p->open(Window_Id::Type);
        auto* sc = w<QCheckBox>(Window_Id::Type, "Check_SC");
        QCOMPARE(sc->text(), QString("接收允许"));
        // Toggling receive allowed and then cancelling leaves bit 0x10 of option byte 14 set and
        // the band unchanged.
        QTest::mouseClick(sc, Qt::LeftButton, {}, QPoint(8, sc->height() / 2));
        QTest::mouseClick(w(Window_Id::Type, "Command_Cancel"), Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY(!p->ctx.windows.isOpen(Window_Id::Type));
        QCOMPARE(img()(Rec::Option, 14) & 0x10, 0x10);
        QCOMPARE(decodeBand(img()).high, 470);
    }
};

QTEST_MAIN(SettingsWindowsTest)
#include "settings_windows_test.moc"
