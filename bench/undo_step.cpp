// Time of one undo (and one redo) step with every window open: the image put
// back from the history and every open window showing it again. The steps
// alternate between two images that differ in every channel and setting, so
// every window really redraws.
//   bench_undo_step [rounds]

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/mdi_main.h"
#include "bench/timing.h"
#include "app/register_windows.h"
#include "link/qt/link_port.h"
#include "settings/model_rules.h"
#include "shell/app_context.h"

using namespace rm7b;
using namespace rm7b::bench;

namespace {

// Every channel in use, frequencies and tones varying with `variant`; the
// settings records flipped where a window shows them.
Memory_Image busyImage(int variant) {
    Memory_Image img = startImage(1);
    for (int n = 1; n <= 128; ++n) {
        const int khz = (n * 125 + variant * 25) % 1000;
        img.record(n) = {static_cast<std::uint8_t>((khz % 10) << 4),
                         static_cast<std::uint8_t>(((khz / 100) << 4) | (khz / 10 % 10)),
                         static_cast<std::uint8_t>(0x30 + variant), 0x44, 0x00, 0x00, 0x06, 0x00,
                         static_cast<std::uint8_t>((n + variant) % 157), static_cast<std::uint8_t>((n * 3) % 157),
                         static_cast<std::uint8_t>(0x4B ^ (variant ? 0x33 : 0)), 'A', 'B', static_cast<std::uint8_t>('0' + n % 10),
                         0xFF, 0xFF};
    }
    for (int i = 0; i < 16; ++i) img(253, i) = static_cast<std::uint8_t>(variant ? 0x10 + i : 0x20 + i);
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir backups;
    qputenv("RM7B_BACKUP_DIR", backups.path().toUtf8());
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;

    App_Context ctx;
    ctx.setPrompt(std::make_unique<Recording_Prompt>());
    registerAllWindows(ctx.windows);
    MDImain main(ctx);
    main.startUp();
    ctx.state.Port_Device = Virtual_Port;
    int open = 0;
    for (int i = 0; i < static_cast<int>(Window_Id::Count); ++i)
        if (ctx.windows.show(static_cast<Window_Id>(i))) ++open;
    QApplication::processEvents();

    // A history of alternating images, deep enough for every undo of the run.
    for (int i = 0; i <= rounds; ++i) {
        ctx.state.Mem_Data = busyImage(i % 2);
        ctx.committed();
    }
    std::vector<double> undo, redo;
    for (int i = 0; i < rounds; ++i) {
        auto t0 = Clock::now();
        if (!ctx.stepBack()) std::abort();
        undo.push_back(msSince(t0));
    }
    for (int i = 0; i < rounds; ++i) {
        auto t0 = Clock::now();
        if (!ctx.stepForward()) std::abort();
        redo.push_back(msSince(t0));
    }
    std::printf("one step with %d windows open, %d rounds (goal: under 2 ms)\n", open, rounds);
    printFigures("undo", figuresOf(undo));
    printFigures("redo", figuresOf(redo));
    return 0;
}
