// Help: F1 and each Help button ask for the manual at their window's section
// in the language in force; the manual has a section for every window in both
// languages and opens there offline; the main window's area scrolls to a child
// window reaching beyond it.

#include <QAbstractButton>
#include <QDialog>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTextBrowser>

#include "shell/help_viewer.h"
#include "ui_fixture.h"

using namespace rm7b;
using rm7b::test::Started_Program;

namespace {

struct Asked {
    QString section;
    bool chinese;
};

// A started program whose manual requests are recorded instead of shown.
struct Recording_Program : Started_Program {
    Recording_Program() {
        ctx.helpRequested = [this](const QString& s, bool zh) { asked.push_back({s, zh}); };
        main->activateWindow();
        (void)QTest::qWaitForWindowActive(main.get());
    }
    std::vector<Asked> asked;
};

// The windows with a Help button.
constexpr Window_Id With_Help[] = {Window_Id::Option, Window_Id::Dtmf, Window_Id::Test,
                                   Window_Id::Read,   Window_Id::Write, Window_Id::Adjust};

}  // namespace

class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void helpButtonsAskForTheirWindowInTheLanguageInForce_data() {
        QTest::addColumn<bool>("zh");
        QTest::newRow("zh") << true;
        QTest::newRow("en") << false;
    }
    void helpButtonsAskForTheirWindowInTheLanguageInForce() {
        QFETCH(bool, zh);
        Recording_Program p;
        if (!zh) p.main->switchLanguage(false);
        for (Window_Id id : With_Help) {
            p.open(id);
            auto* help = p.find<QAbstractButton>(id, "Command_help");
            QVERIFY2(help, qPrintable(windowName(id)));
            QCOMPARE(help->text(), zh ? QString("帮助") : QString("Help"));  // the caption stays
            p.asked.clear();
            test::click(help);
            QCOMPARE(p.asked.size(), size_t(1));
            QCOMPARE(p.asked[0].section, windowName(id));
            QCOMPARE(p.asked[0].chinese, zh);
            p.ctx.windows.unload(id);
        }
    }

    // F1 from a control inside each window asks for that window; with no
    // child window active, for the manual's start.
    void f1AsksForTheActiveWindow() {
        Recording_Program p;
        for (bool zh : {true, false}) {
            if (zh != p.ctx.zh()) p.main->switchLanguage(zh);
            for (int i = 0; i < static_cast<int>(Window_Id::Count); ++i) {
                auto id = static_cast<Window_Id>(i);
                Child_Window* w = p.open(id);
                if (!w || !p.ctx.windows.isOpen(id)) continue;  // closed itself on opening
                p.ctx.windows.area()->setActiveSubWindow(w->frame());
                QWidget* target = w->focusWidget() ? w->focusWidget() : w;
                p.asked.clear();
                QTest::keyClick(target, Qt::Key_F1);
                QCOMPARE(p.asked.size(), size_t(1));
                QCOMPARE(p.asked[0].section, windowName(id));
                QCOMPARE(p.asked[0].chinese, zh);
            }
        }
        p.ctx.windows.unloadAll();
        QApplication::processEvents();
        p.asked.clear();
        QTest::keyClick(p.main.get(), Qt::Key_F1);
        QCOMPARE(p.asked.size(), size_t(1));
        QCOMPARE(p.asked[0].section, QString());
    }

    // Every window's section, in both pages: a missing one would open the
    // manual at its top.
    void manualHasASectionForEveryWindowInBothLanguages() {
        for (bool zh : {true, false}) {
            QString page = manualPage(zh);
            QVERIFY2(!page.isEmpty(), "the manual is beside the program in the build tree");
            QVERIFY(page.endsWith(zh ? "manual.zh.html" : "manual.en.html"));
            QFile f(page);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(f.readAll());
            for (int i = 0; i < static_cast<int>(Window_Id::Count); ++i) {
                const QString name = windowName(static_cast<Window_Id>(i));
                QVERIFY2(html.contains("<a name=\"" + name + "\"></a>"), qPrintable(name));
            }
            for (const char* section : {"start", "MDImain", "command-line", "troubleshooting"})
                QVERIFY2(html.contains(QString("<a name=\"%1\"></a>").arg(section)), section);
        }
    }

    // The real viewer: the page of the language asked for, scrolled to the
    // section; asking again in the other language turns the page.
    void viewerOpensThePageAtTheSection() {
        Started_Program p;
        p.ctx.help("frm_dtmf");
        auto* viewer = p.main->findChild<QDialog*>("Help_Viewer");
        QVERIFY(viewer && viewer->isVisible());
        auto* browser = viewer->findChild<QTextBrowser*>("Text_Manual");
        QCOMPARE(browser->source().fragment(), QString("frm_dtmf"));
        QVERIFY(browser->source().path().endsWith("manual.zh.html"));
        QVERIFY(browser->toPlainText().contains("DTMF 设置"));
        const int dtmfAt = browser->verticalScrollBar()->value();
        QVERIFY(dtmfAt > 0);
        p.main->switchLanguage(false);
        p.ctx.help("Form_setup");
        QCOMPARE(p.main->findChildren<QDialog*>("Help_Viewer").size(), qsizetype(1));
        QVERIFY(browser->source().path().endsWith("manual.en.html"));
        QCOMPARE(browser->source().fragment(), QString("Form_setup"));
        QVERIFY(browser->toPlainText().contains("Communication port"));
        viewer->close();
    }

    // A window opened in a small main window is no larger than the area; when
    // the main window shrinks under an open window, scroll bars reach it.
    void childWindowsStayReachable() {
        Started_Program p;
        QMdiArea* area = p.ctx.windows.area();
        p.main->resize(1000, 680);
        QApplication::processEvents();
        Child_Window* chann = p.open(Window_Id::Chann);
        QApplication::processEvents();
        QVERIFY(!area->horizontalScrollBar()->isVisible() && !area->verticalScrollBar()->isVisible());
        p.main->resize(420, 300);
        QApplication::processEvents();
        QVERIFY(area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible());
        QVERIFY(area->horizontalScrollBar()->maximum() > 0 || area->verticalScrollBar()->maximum() > 0);
        Q_UNUSED(chann);

        // Opened now, a window fits: its frame lies inside the area.
        for (Window_Id id : {Window_Id::Dtmf, Window_Id::Setup, Window_Id::About, Window_Id::Chann}) {
            Child_Window* w = p.open(id);
            QApplication::processEvents();
            const QRect frame = w->frame()->geometry();
            const QSize inner = area->viewport()->size();
            const QSize least = w->frame()->minimumSizeHint();
            QVERIFY2(frame.width() <= std::max(inner.width(), least.width()), qPrintable(windowName(id)));
            QVERIFY2(frame.height() <= std::max(inner.height(), least.height()), qPrintable(windowName(id)));
            QVERIFY2(frame.left() >= 0 && frame.top() >= 0, qPrintable(windowName(id)));
        }
    }
};

QTEST_MAIN(HelpTest)
#include "app_help_test.moc"
