// Time of one full redraw of the channel table (all 128 rows drawn from their
// records, as on every activation), with every channel in use.
//   bench_channel_redraw [rounds]

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/mdi_main.h"
#include "bench/timing.h"
#include "app/register_windows.h"
#include "shell/app_context.h"
#include "channels/channel_rules.h"
#include "channels/ui/frm_chann.h"

using namespace rm7b;
using namespace rm7b::bench;

namespace {

// 128 used channels, all different: duplex, tones, names. `variant` changes
// every cell so a redraw really rewrites the grid.
Memory_Image usedChannels(int variant) {
    Memory_Image img;
    for (int n = 1; n <= Channel_Count; ++n) {
        // The kHz part steps by 125 and shifts by 25 with variant: n = 3 and variant 1 give (375 +
        // 25) % 1000 = 400.
        const int khz = (n * 125 + variant * 25) % 1000;
        // The kHz digits go into nibbles (for 400, byte 0 is 0x00 and byte 1 is 0x40), and other
        // bytes follow variant or n, so no record matches its twin in the other image.
        img.record(n) = {static_cast<std::uint8_t>((khz % 10) << 4), static_cast<std::uint8_t>(((khz / 100) << 4) | (khz / 10 % 10)),
                         static_cast<std::uint8_t>(0x30 + variant), 0x14, 0x00, 0x00, 0x06, 0x00,
                         static_cast<std::uint8_t>((n + variant) % 157), static_cast<std::uint8_t>((n * 3) % 157),
                         static_cast<std::uint8_t>(0x4B ^ (variant ? 0x33 : 0)), 12, 13, static_cast<std::uint8_t>(n % 41), 14, 15};
    }
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform is used unless one is already set, so the bench runs without a
    // display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Defaults to 200 rounds; a count below 1, or one atoi cannot parse (0), becomes 1.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;

    App_Context ctx;
    ctx.setPrompt(std::make_unique<Recording_Prompt>());
    registerAllWindows(ctx.windows);
    MDImain main(ctx);
    main.startUp();
    auto* table = qobject_cast<frm_chann*>(ctx.windows.reopen(Window_Id::Chann));
    // Lets the window finish showing before any round is timed.
    QApplication::processEvents();

    const Memory_Image a = usedChannels(0), b = usedChannels(1);
    std::printf("full redraw of 128 used channels, %d rounds (goal: under 5 ms)\n", rounds);
    printFigures("rows from records only (no window)", timeRounds(rounds, [&](int i) {
              const Memory_Image& img = i % 2 ? b : a;
              std::size_t chars = 0;
              // The sum uses every row's result; a zero total means every Rx text came out empty,
              // and the run aborts instead of reporting that time.
              for (int n = 1; n <= Channel_Count; ++n) chars += fillRowTexts(img, n, false)[Col::Rx].size();
              if (chars == 0) std::abort();
          }));
    printFigures("window redraw, every cell changed", timeRounds(rounds, [&](int i) {
              // Alternating a and b changes every cell each round; the copy into the shared image
              // counts in the time.
              ctx.state.Mem_Data = i % 2 ? b : a;
              table->fillAllRows();
          }));
    printFigures("window redraw, every cell changed + paint", timeRounds(rounds, [&](int i) {
              ctx.state.Mem_Data = i % 2 ? b : a;
              table->fillAllRows();
              table->repaint();
          }));
    // The same image every round, as a baseline against the rounds where every cell changes.
    printFigures("window redraw, image unchanged", timeRounds(rounds, [&](int) { table->fillAllRows(); }));
    return 0;
}
