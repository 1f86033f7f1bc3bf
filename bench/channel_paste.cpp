// Time of pasting 128 channels into the channel table from row 1 and
// redrawing it, as Ctrl+V does: from the program's own records and from
// tab-separated text (read with the CSV import's rules). Each round pastes
// the other of two different tables, so every row really changes.
//   bench_channel_paste [rounds]

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTableWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/mdi_main.h"
#include "bench/timing.h"
#include "app/register_windows.h"
#include "channels/channel_ops.h"
#include "channels/channel_rules.h"
#include "channels/ui/frm_chann.h"
#include "files/channel_clipboard.h"
#include "shell/app_context.h"

using namespace rm7b;
using namespace rm7b::bench;

namespace {

// 128 used channels in the UHF working range, all different: duplex, tones,
// names. `variant` changes every row.
Memory_Image usedChannels(int variant) {
    Working_State st;
    st.Lang_Chinese = false;
    for (int n = 1; n <= Channel_Count; ++n) {
        Commit_RX(st, n, std::to_string(400 + n / 2 + variant) + "." + std::to_string(n % 8 * 125));
        if (n % 3) Commit_TX(st, n, n % 2 ? "+5" : "-7.6");
        storeSelection(st.Mem_Data, n, Col::Dec, (n + variant) % 263);
        storeSelection(st.Mem_Data, n, Col::Enc, (n * 3) % 263);
        storeSelection(st.Mem_Data, n, Col::Power, n % 2);
        Commit_Name(st.Mem_Data, n, "CH" + std::to_string(n));
    }
    return st.Mem_Data;
}

QMimeData* mimeOf(const Channel_Clip& clip, bool records) {
    auto* m = new QMimeData;
    m->setText(qs(clip.text));
    if (records)
        m->setData(qs(Records_Mime_Type), QByteArray(clip.records.data(), static_cast<qsizetype>(clip.records.size())));
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;

    App_Context ctx;
    ctx.setPrompt(std::make_unique<Recording_Prompt>());
    registerAllWindows(ctx.windows);
    MDImain main(ctx);
    main.startUp();
    auto* table = qobject_cast<frm_chann*>(ctx.windows.reopen(Window_Id::Chann));
    auto* grid = table->findChild<QTableWidget*>("MSF_chann");
    QApplication::processEvents();

    Channel_Set all;
    for (int n = 1; n <= Channel_Count; ++n) all.push_back(n);
    const Channel_Clip clips[2] = {copyChannels(usedChannels(0), all), copyChannels(usedChannels(1), all)};
    auto paste = [&](int i, bool records, bool paint) {
        QApplication::clipboard()->setMimeData(mimeOf(clips[i % 2], records));
        grid->setCurrentCell(0, Col::Number);
        table->runSheetCommand(Sheet_Command::Paste);
        if (paint) table->repaint();
    };
    // Setting the clipboard is the copy's cost, not the paste's: measured alone.
    const Figures clipboard = timeRounds(rounds, [&](int i) { QApplication::clipboard()->setMimeData(mimeOf(clips[i % 2], true)); });

    std::printf("paste of 128 channels from row 1 and redraw, %d rounds (goal: under 10 ms)\n", rounds);
    printFigures("setting the clipboard alone", clipboard);
    printFigures("records: paste + redraw", timeRounds(rounds, [&](int i) { paste(i, true, false); }));
    printFigures("records: paste + redraw + paint", timeRounds(rounds, [&](int i) { paste(i, true, true); }));
    printFigures("text: paste + redraw + paint", timeRounds(rounds, [&](int i) { paste(i, false, true); }));
    printFigures("core only: records into the image", timeRounds(rounds, [&](int i) {
              Memory_Image img = ctx.state.Mem_Data;
              pasteChannels(img, 1, clips[i % 2].records, clips[i % 2].text, false);
          }));
    printFigures("core only: text into the image", timeRounds(rounds, [&](int i) {
              Memory_Image img = ctx.state.Mem_Data;
              pasteChannels(img, 1, std::nullopt, clips[i % 2].text, false);
          }));
    if (!static_cast<Recording_Prompt&>(ctx.prompt()).shown.empty()) {
        std::printf("unexpected message: %s\n", qPrintable(static_cast<Recording_Prompt&>(ctx.prompt()).last()));
        return 1;
    }
    return 0;
}
