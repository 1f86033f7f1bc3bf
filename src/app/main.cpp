#include <QApplication>

#include "app/mdi_main.h"
#include "app/program_look.h"
#include "app/register_windows.h"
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
    return app.exec();
}
