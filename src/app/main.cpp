#include <QApplication>
#include <QTimer>

#include "app/mdi_main.h"
#include "app/program_look.h"
#include "app/register_windows.h"
#include "files/ui/chann_dialogs.h"
#include "shell/app_context.h"
#include "app/startup_probe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("rm7b-cps");
    rm7b::useProgramLook();
    rm7b::App_Context ctx;
    rm7b::registerAllWindows(ctx.windows);
    rm7b::MDImain w(ctx);
    w.startUp();
    rm7b::armStartupProbe();  // only when a benchmark asks
    // rm7b-cps FILE.chann (a double-click on a channel file): loaded once the
    // program has started, as the open dialog loads it.
    const QStringList args = QApplication::arguments().mid(1);
    for (const QString& a : args)
        if (!a.startsWith('-')) {
            QTimer::singleShot(0, &w, [&ctx, &w, a] { rm7b::loadChannInto(ctx, a, &w); });
            break;
        }
    return app.exec();
}
