// How long the settings windows take to open and to reload from the image.
// The optional features window opens at every start and reloads at every
// activation, so its figures are the ones a user feels.

#include <QApplication>
#include <chrono>
#include <cstdio>

#include "app/mdi_main.h"
#include "app/register_windows.h"
#include "image/numbers.h"
#include "settings/option_view.h"
#include "settings/ui/frm_option.h"
#include "shell/app_context.h"

using namespace rm7b;
using Clock = std::chrono::steady_clock;

template <class F>
double microsPer(int n, F f) {
    auto t0 = Clock::now();
    for (int i = 0; i < n; ++i) f();
    return std::chrono::duration<double, std::micro>(Clock::now() - t0).count() / n;
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});  // figures only
    App_Context ctx;
    ctx.setPrompt(std::make_unique<Recording_Prompt>());
    registerAllWindows(ctx.windows);
    MDImain main(ctx);
    main.startUp();
    // A full image: every channel in use, so the priority list is at its longest.
    for (int n = 1; n <= 128; ++n) writeBcd(ctx.state.Mem_Data, n, 0, Freq_To_Bcd("440"));

    std::printf("loadOption (rules only):        %8.2f us\n", microsPer(10000, [&] { loadOption(ctx.state); }));
    auto* opt = ctx.windows.get<frm_option>(Window_Id::Option);
    std::printf("frm_option reload from image:   %8.2f us\n", microsPer(200, [&] { opt->loadFromImage(); }));
    struct W {
        const char* name;
        Window_Id id;
    };
    for (auto w : {W{"frm_option", Window_Id::Option}, W{"frm_dtmf", Window_Id::Dtmf},
                   W{"Form_Edit_Test", Window_Id::Test}, W{"Form_type", Window_Id::Type}}) {
        double us = microsPer(50, [&] {
            ctx.windows.reopen(w.id);
            QApplication::processEvents();
        });
        std::printf("%-15s open (reopen):   %8.2f ms\n", w.name, us / 1000);
    }
    return 0;
}
