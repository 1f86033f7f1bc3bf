// The program's look: style images read when first shown, never at start-up.

#include <QFile>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "app/program_look.h"
#include "ui_fixture.h"

using namespace rm7b;

namespace {
// Image format plug-ins mapped into this process (Linux).
bool imagePluginLoaded() {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}
}  // namespace

class LookTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { useProgramLook(); }

    // Reading the first image file loads every image format plug-in, which
    // start-up can do without.
    void startUpReadsNoImageFile() {
        test::Started_Program p;
        QVERIFY(p.ctx.windows.isOpen(Window_Id::Option));
        QVERIFY(!imagePluginLoaded());
    }

    // The style's images are still there when a menu shows them.
    void childWindowMenuShowsTheStyleImages() {
        test::Started_Program p;
        auto* sub = p.main->area()->subWindowList().value(0);
        QVERIFY(sub);
        int shown = 0;
        for (auto* a : sub->systemMenu()->actions()) {
            if (a->icon().isNull()) continue;
            QVERIFY(!a->icon().pixmap(16, 16).isNull());
            ++shown;
        }
        QVERIFY(shown >= 4);  // restore, minimize, maximize, close
        QVERIFY(imagePluginLoaded());
    }
};

QTEST_MAIN(LookTest)
#include "app_look_test.moc"
