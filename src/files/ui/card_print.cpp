/*
 * Builds a channel card from the current image and sends it to a printer chosen in the print
 * dialog, or to a PDF file chosen in a save dialog. Both dialogs are reached through the hooks
 * that cardDialogs holds. Both paths start with currentCard, which stores any half-typed channel
 * name before the card is made. A failure ends in a prompt warning.
 */
#include "files/ui/card_print.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "files/card_texts.h"
#include "files/chann_file.h"
#include "files/qt/card_painter.h"
#include "shell/app_context.h"

namespace rm7b {

Card_Dialogs& cardDialogs() {
    // This is a function-local static, so every caller and any test that swaps a hook share one
    // instance, built on first use.
    static Card_Dialogs dialogs{
        [](QWidget* parent, const QString& title, const QString& suggested, const QString& filter) {
            return QFileDialog::getSaveFileName(parent, title, suggested, filter);
        },
        [](QPrinter& printer, QWidget* parent) {
            QPrintDialog dialog(&printer, parent);
            return dialog.exec() == QDialog::Accepted;
        },
    };
    return dialogs;
}

Channel_Card currentCard(App_Context& ctx) {
    // A channel name still being typed belongs on the card.
    ctx.storeTypedName();
    Card_Origin origin;
    // A radio origin wins over a file path. With neither, the origin stays default-constructed.
    if (ctx.imageFromRadio) origin = {Card_Origin::Kind::Radio, {}};
    else if (!ctx.imageFile.empty()) origin = {Card_Origin::Kind::File, ctx.imageFile};
    return makeChannelCard(ctx.state, origin, cardDate(), ctx.zh());
}

namespace {
// The name the card goes by: the channel file's, else "channels".
QString cardName(const App_Context& ctx) {
    if (ctx.imageFile.empty() || ctx.imageFromRadio) return "channels";
    return QFileInfo(qs(ctx.imageFile)).completeBaseName();
}
}  // namespace

void printCard(App_Context& ctx, QWidget* parent) {
    Channel_Card card = currentCard(ctx);
    QPrinter printer;
    printer.setPageSize(localePageSize());
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    printer.setDocName(cardName(ctx));
    if (!cardDialogs().choosePrinter(printer, parent)) return;
    QPainter painter;
    // Painting runs only when begin succeeded; the short-circuit keeps paintChannelCard away from
    // an inactive painter.
    bool done = painter.begin(&printer) && paintChannelCard(painter, printer, card);
    // end is called whenever the painter is active, even after painting failed, so the print job
    // is closed. Its result also counts toward done.
    if (painter.isActive()) done = painter.end() && done;
    if (!done) ctx.warn(card_texts::Print_Failed, Title::Prompt, parent);
}

void exportCardPdf(App_Context& ctx, QWidget* parent) {
    Channel_Card card = currentCard(ctx);
    QString suggested = cardName(ctx) + ".pdf";
    // For an image read from a file, the PDF is suggested beside that file: /data/a.chann gives
    // /data/a.pdf. Otherwise only "channels.pdf" is suggested.
    if (!ctx.imageFile.empty() && !ctx.imageFromRadio) suggested = QFileInfo(qs(ctx.imageFile)).dir().filePath(suggested);
    QString path = cardDialogs().choosePdf(parent, ctx.text(card_texts::Pdf_Chooser_Title), suggested,
                                           ctx.text(card_texts::Pdf_Filter));
    if (path.isEmpty()) return;
    QByteArray pdf = channelCardPdf(card, localePageSize());
    if (pdf.isEmpty()) {
        ctx.warn(card_texts::Pdf_Failed, Title::Prompt, parent);
        return;
    }
    if (File_Error e = writeFileAtomically(path.toStdString(), std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())))) {
        ctx.warnText(qs(describe(e, ctx.zh())), Title::Prompt, parent);
        return;
    }
    ctx.warn(card_texts::Pdf_Written, Title::Prompt, parent);
}

}  // namespace rm7b
