// The main window: start-up texts, the language switch, Reopen, the tool bar
// and the status panels.

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include "app/main_texts.h"
#include "image/version.h"
#include "ui_fixture.h"

using namespace rm7b;
using rm7b::test::Started_Program;

namespace {
// Looks up an action by object name anywhere under the main window and returns its caption; the
// name must exist, because the result of findChild is used without a check.
QString actionText(const Started_Program& p, const char* name) { return p.main->findChild<QAction*>(name)->text(); }
// Same lookup for a menu by object name, returning the menu title instead of an action caption.
QString menuTitle(const Started_Program& p, const char* name) { return p.main->findChild<QMenu*>(name)->title(); }
}  // namespace

// Each test builds its own Started_Program, so the language, the open child windows and the
// recorded prompts start fresh in every slot.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Checks the Chinese start-up captions, the eight status panels and the state start-up sets.
    // Panel 7 shows a 400 to 500 band while Band_High holds 470, so the test pins the panel text
    // and the state values separately.
    void startsInChineseWithTheStartUpTexts() {
        Started_Program p;
        QCOMPARE(p.main->windowTitle(), QString("岚川拓万电子有限公司  RM7B Dira 系列对讲机编程软件 "));
        QCOMPARE(menuTitle(p, "File"), QString("文件"));
        QCOMPARE(actionText(p, "proc_type"), QString("机 型"));
        QCOMPARE(actionText(p, "Channel_edit"), QString("信道信息"));
        QCOMPARE(actionText(p, "Dtmf_edit"), QString("DTMF(双音多频)"));
        QVERIFY(p.main->findChild<QAction*>("Language_chn")->isChecked());
        QVERIFY(!p.main->findChild<QAction*>("Language_eng")->isChecked());
        const QString panels[] = {"状态", "", "COM1", "软件版本", "Ver1.2", "频 段", " 400-- 500 MHZ", "岚川拓万电子有限公司"};
        // panelText is 1-based: panels[0] is compared with panel 1 and panels[7] with panel 8.
        for (int i = 0; i < 8; ++i) QCOMPARE(p.main->panelText(i + 1), panels[i]);
        QCOMPARE(p.ctx.state.Band_Low, 400);
        QCOMPARE(p.ctx.state.Band_High, 470);
        QCOMPARE(p.ctx.state.Cur_Model, 1);
        QCOMPARE(p.ctx.state.Comm_Port, 1);
        // The fixture's prompt records every message shown; start-up must show none.
        QVERIFY(p.prompt->shown.empty());
    }

    void menuShortcuts() {
        Started_Program p;
        const std::pair<const char*, const char*> keys[] = {{"File_New", "Ctrl+N"},  {"File_Open", "Ctrl+O"},
                                                            {"File_save", "Ctrl+S"}, {"Prog_read", "Ctrl+R"},
                                                            {"Prog_write", "Ctrl+W"}, {"Prog_test", "Ctrl+T"}};
        // The structured binding unpacks each pair, and QKeySequence parses the portable text form
        // such as "Ctrl+N" for the comparison.
        for (auto [name, key] : keys) QCOMPARE(p.main->findChild<QAction*>(name)->shortcut(), QKeySequence(key));
    }

    void switchingToEnglishAndBack() {
        Started_Program p;
        // Start-up showed COM1, so reading COM3 after the switch proves panel 3 is rebuilt from
        // the state rather than kept.
        p.ctx.state.Comm_Port = 3;  // panel 3 is rewritten on a switch
        p.main->switchLanguage(false);
        QCOMPARE(p.main->windowTitle(), QString("Vesmar TORVAN Electronic Co.,Ltd. RM7B Dira series program software "));
        QCOMPARE(actionText(p, "proc_type"), QString("Model"));
        QCOMPARE(actionText(p, "Channel_edit"), QString("Channel Information "));
        QCOMPARE(menuTitle(p, "Language_Setup"), QString("Language"));
        // The entry for Chinese keeps its Chinese caption even while the menus are in English.
        QCOMPARE(actionText(p, "Language_chn"), QString("中文"));
        QVERIFY(p.main->findChild<QAction*>("Language_eng")->isChecked());
        QVERIFY(!p.main->findChild<QAction*>("Language_chn")->isChecked());
        const QString panels[] = {"State", "", "COM3", "  Version", "Ver1.2", "Band", " 400-- 500 MHZ",
                                  "Vesmar TORVAN Electronic Co.,Ltd. "};
        for (int i = 0; i < 8; ++i) QCOMPARE(p.main->panelText(i + 1), panels[i]);
        // The switch also records the chosen language in the state, not only in the captions.
        QVERIFY(!p.ctx.state.Lang_Chinese);

        p.main->switchLanguage(true);
        // Switching back yields captions without the inner space the start-up texts carry (the
        // model action here, panel 6 below), so the start-up texts and the switched texts are
        // separate sets.
        QCOMPARE(actionText(p, "proc_type"), QString("机型"));
        QCOMPARE(p.main->panelText(6), QString("频段"));
        QVERIFY(p.main->findChild<QAction*>("Language_chn")->isChecked());
    }

    void languageMenuEntriesSwitchThroughTheMenu() {
        Started_Program p;
        // trigger() takes the same path as a user's click, so this covers the menu wiring rather
        // than calling switchLanguage directly.
        p.main->findChild<QAction*>("Language_eng")->trigger();
        QCOMPARE(menuTitle(p, "Edit"), QString("Edit"));
        p.main->findChild<QAction*>("Language_chn")->trigger();
        QCOMPARE(menuTitle(p, "Edit"), QString("编辑"));
    }

    void reopenGivesAFreshWindowNeverASecondOne() {
        Started_Program p;
        Child_Window* first = p.ctx.windows.show(Window_Id::About);
        QVERIFY(first && p.ctx.windows.isOpen(Window_Id::About));
        // QPointer becomes null once the old window is deleted, which lets the test observe the
        // deletion.
        QPointer<Child_Window> old = first;
        Child_Window* second = p.ctx.windows.reopen(Window_Id::About);
        QVERIFY(second != first);
        QVERIFY(p.ctx.windows.isOpen(Window_Id::About));
        QApplication::processEvents();
        // Deferred deletions are delivered explicitly here, so the deleteLater of the old window
        // has run before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
        int abouts = 0;
        // Counts sub-windows whose content widget is named About; after reopen exactly one must
        // remain.
        for (auto* sub : p.main->area()->subWindowList())
            if (sub->widget() && sub->widget()->objectName() == "About") ++abouts;
        QCOMPARE(abouts, 1);
        // show() brings an open About window to the front instead of reloading it.
        QCOMPARE(p.ctx.windows.show(Window_Id::About), second);
    }

    void languageSwitchReloadsOpenWindowsInTheNewLanguage() {
        Started_Program p;
        p.main->findChild<QAction*>("Menu_About")->trigger();
        QCOMPARE(p.find<QPushButton>(Window_Id::About, "Command_ok")->text(), QString("确定"));
        // Holding the window from before the switch shows that the switch replaces it with a new
        // window, not just retranslates it.
        QPointer<Child_Window> before = p.ctx.windows.window(Window_Id::About);
        p.main->switchLanguage(false);
        QVERIFY(p.ctx.windows.window(Window_Id::About) != before.data());
        QCOMPARE(p.find<QPushButton>(Window_Id::About, "Command_ok")->text(), QString("Confirm"));
        QCOMPARE(p.find<QPushButton>(Window_Id::About, "Command_sysinfo")->text(),
                 QString("System Information(&S)..."));
        // Only the ending is compared, so the label's leading text may differ between languages.
        QVERIFY(p.find<QLabel>(Window_Id::About, "Label_version")->text().endsWith("Ver1.2"));
    }

    void aboutSystemInformationTellsVersionQtAndPlatform() {
        Started_Program p;
        p.main->switchLanguage(false);
        p.ctx.windows.show(Window_Id::About);
        QTest::mouseClick(p.find<QPushButton>(Window_Id::About, "Command_sysinfo"), Qt::LeftButton);
        QCOMPARE(p.prompt->shown.size(), size_t(1));
        // The message is expected as three lines: program name with version, the Qt runtime
        // version, and a non-empty platform line.
        const QStringList lines = p.prompt->shown[0].text.split('\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QString("rm7b-cps ") + Program_Version);
        QCOMPARE(lines[1], QString("Qt ") + qVersion());
        QVERIFY(!lines[2].isEmpty());
        QCOMPARE(p.prompt->shown[0].title, QString("Operate prompt"));
        // Confirm must close the About window as well.
        QTest::mouseClick(p.find<QPushButton>(Window_Id::About, "Command_ok"), Qt::LeftButton);
        QVERIFY(!p.ctx.windows.isOpen(Window_Id::About));
    }

    // No caption; a name for screen readers that stays the key; a tool tip in
    // the language in force that follows the switch.
    void toolbarButtonsHaveNoCaptionAKeyForScreenReadersAndTipsInTheLanguage() {
        Started_Program p;
        auto* bar = p.main->findChild<QToolBar*>("Toolbar1");
        QCOMPARE(bar->actions().size(), 6);
        const char* keys[] = {"open", "save", "edit_chann", "read", "write", "Exit"};
        const char* zh[] = {"打开", "保存", "信道信息", "从对讲机读取数据", "向对讲机写入数据", "退出"};
        const char* en[] = {"Open", "Save", "Channel Information", "Read from radio", "Write to radio", "Exit"};
        // Walks Chinese, English, then Chinese again, so the tips are checked after a switch and
        // after switching back; the menu entry is triggered only when the wanted language differs
        // from the current one.
        for (bool chinese : {true, false, true}) {
            if (chinese != p.ctx.zh()) p.main->findChild<QAction*>(chinese ? "Language_chn" : "Language_eng")->trigger();
            for (int i = 0; i < 6; ++i) {
                QAction* a = bar->actions()[i];
                // The action's data holds the fixed key, which does not change with the language.
                QCOMPARE(a->data().toString(), QString(keys[i]));
                QVERIFY(a->text().isEmpty());
                // widgetForAction gives the tool button the bar made for that action; the tip,
                // icon and accessible name are read from it.
                auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a));
                QCOMPARE(button->toolTip(), QString::fromUtf8(chinese ? zh[i] : en[i]));
                QVERIFY(!button->icon().isNull());
                QCOMPARE(test::accessibleName(button), QString(keys[i]));
            }
        }
    }

    void newOnAFreshStartKeepsTheStartImageAndExitAsksNothing() {
        Started_Program p;
        p.ctx.windows.show(Window_Id::About);
        // A copy of the whole memory image, compared after New to show that a fresh start keeps it
        // unchanged.
        auto before = p.ctx.state.Mem_Data;
        p.main->findChild<QAction*>("File_New")->trigger();
        QVERIFY(p.ctx.state.Mem_Data == before);
        QVERIFY(p.ctx.windows.isOpen(Window_Id::About));
        // Exit is the last of the six tool bar actions.
        auto* exit = p.main->findChild<QToolBar*>("Toolbar1")->actions().last();
        QTest::mouseClick(p.main->findChild<QToolBar*>("Toolbar1")->widgetForAction(exit), Qt::LeftButton);
        QVERIFY(!p.main->isVisible());
        QVERIFY(!p.ctx.windows.isOpen(Window_Id::About));
        // Exiting straight after start-up must not ask anything, for example whether to save.
        QVERIFY(p.prompt->shown.empty());
    }

    void resizingLeavesThePanelWidthsAlone() {
        Started_Program p;
        QList<int> widths;
        for (int i = 1; i <= 8; ++i) widths << p.main->findChild<QLabel*>(QString("Panel%1").arg(i))->width();
        // Panel 8 starts at 35 percent of the window width with integer division: a 1000-pixel
        // window gives 350.
        QCOMPARE(widths[7], p.main->width() * 35 / 100);
        // Narrows the window to half plus 50 pixels (1000 becomes 550) and expects every panel to
        // keep its width.
        p.main->resize(p.main->width() / 2 + 50, p.main->height());
        QApplication::processEvents();
        for (int i = 1; i <= 8; ++i)
            QCOMPARE(p.main->findChild<QLabel*>(QString("Panel%1").arg(i))->width(), widths[i - 1]);
    }

    void everyMenuEntryHasACaptionInBothLanguages() {
        Started_Program p;
        for (bool zh : {true, false}) {
            p.main->switchLanguage(zh);
            // Skips actions whose names start with Toolbar_, unnamed actions and actions that open
            // submenus, whose text is the menu title.
            for (auto* a : p.main->findChildren<QAction*>())
                if (!a->objectName().startsWith("Toolbar_") && !a->objectName().isEmpty() && !a->menu())
                    QVERIFY2(!a->text().isEmpty(), qPrintable(a->objectName()));
        }
    }
};

// Creates the application object and runs each private slot of MainWindowTest as a test.
QTEST_MAIN(MainWindowTest)
#include "app_main_window_test.moc"
