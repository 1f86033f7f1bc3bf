#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "app/mdi_main.h"
#include "app/program_look.h"
#include "app/register_windows.h"
#include "files/ui/chann_dialogs.h"
#include "shell/app_context.h"
#include "app/startup_probe.h"
#include "image/locale_lang.h"
#include "image/version.h"

namespace {

// --help, in the locale's language; the window itself always starts in Chinese.
constexpr const char* Help_En =
    "rm7b-cps: programming software for the RM7B radios. Reads the radio's memory over a serial\n"
    "programming cable, edits its channels and settings, writes it back and keeps channel files.\n\n"
    "usage: rm7b-cps [--help | --version] [Qt options such as -platform NAME]\n\n"
    "Every start shows the default memory image, in Chinese, with COM1 and the UHF model; the\n"
    "Language menu switches to English. F1 or a window's Help button opens the manual.\n"
    "See also: rm7b(1), rm7b-radio-sim(1).\n";
constexpr const char* Help_Zh =
    "rm7b-cps：RM7B 对讲机编程软件。通过串口编程电缆读取对讲机的存储数据，编辑信道与各项参数，\n"
    "写回对讲机，并保存信道参数文件。\n\n"
    "用法：rm7b-cps [--help | --version] [Qt 选项，如 -platform NAME]\n\n"
    "每次启动显示默认数据，中文界面，COM1 与 UHF 机型；“语言”菜单可切换为英文。\n"
    "在窗口中按 F1 或点击“帮助”按钮打开使用手册。\n"
    "另见：rm7b(1)、rm7b-radio-sim(1)。\n";

}  // namespace

int main(int argc, char** argv) {
    // Answered before Qt starts, so they work without a display.
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            std::fputs(rm7b::environmentIsChinese() ? Help_Zh : Help_En, stdout);
            return 0;
        }
        if (!std::strcmp(argv[i], "--version")) {
            std::printf("rm7b-cps %s\n", rm7b::Program_Version);
            return 0;
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("rm7b-cps");
    QApplication::setApplicationVersion(rm7b::Program_Version);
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
