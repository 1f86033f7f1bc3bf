// print: the channel card of a channel file as PDF, as the program's Export
// PDF writes it. Draws with Qt Gui on the offscreen platform, so it runs
// without a display.

#include <QGuiApplication>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <set>

#include "cli/commands.h"
#include "files/card_texts.h"
#include "files/chann_file.h"
#include "files/channel_card.h"
#include "files/qt/card_painter.h"
#include "image/record_map.h"

namespace rm7b::cli {

namespace {
QtMessageHandler qtHandler = nullptr;
// Qt's remark about a missing run-time folder concerns desktop sessions, not
// a PDF written from the command line; everything else Qt says still shows.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QLatin1String("QStandardPaths:"))) return;
    if (qtHandler) qtHandler(type, context, text);
}
}  // namespace

int cmdPrint(const Args& args) {
    std::vector<std::string> files;
    std::string out, lang = "en", page;
    std::set<std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool known = a == "-o" || a == "--lang" || a == "--page";
        if (!known && a.size() > 1 && a[0] == '-') return usage("unknown option '" + a + "'");
        if (!known) {
            files.push_back(a);
            continue;
        }
        if (i + 1 >= args.size()) return usage("'" + a + "' needs a value");
        if (!given.insert(a).second) return usage("'" + a + "' is given twice");
        (a == "-o" ? out : a == "--lang" ? lang : page) = args[++i];
    }
    if (files.size() != 1 || out.empty()) return usage("print takes one channel file and -o OUT.pdf");
    if (lang != "en" && lang != "zh") return usage("--lang is en or zh");
    if (!page.empty() && page != "a4" && page != "letter") return usage("--page is a4 or letter");
    bool zh = lang == "zh";

    Working_State st;
    if (File_Error e = loadChannFile(files[0], st.Mem_Data)) {
        std::cerr << "rm7b: " << describe(e, zh) << "\n";
        return Exit_Failed;
    }
    st.Cur_Model = getField(st.Mem_Data, Opt::Uhf) ? 1 : 0;
    st.Lang_Chinese = zh;

    // Fonts need a Gui application; without a platform asked for, the
    // offscreen one, which needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qtHandler = qInstallMessageHandler(quietHandler);
    std::unique_ptr<QGuiApplication> app;
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "rm7b";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    QPageSize paper = page.empty() ? localePageSize() : pageSizeOf(page == "letter" ? Paper::Letter : Paper::A4);
    Channel_Card card = makeChannelCard(st, {Card_Origin::Kind::File, files[0]}, cardDate(), zh);
    QByteArray pdf = channelCardPdf(card, paper);
    if (pdf.isEmpty()) {
        std::cerr << "rm7b: " << card_texts::Pdf_Failed.pick(zh) << "\n";
        return Exit_Failed;
    }
    if (File_Error e = writeFileAtomically(out, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())))) {
        std::cerr << "rm7b: " << describe(e, zh) << "\n";
        return Exit_Failed;
    }
    return Exit_Ok;
}

}  // namespace rm7b::cli
