#pragma once
// Print… and Export PDF… of the File menu: the channel card of the image in
// the language in force, on the printer the system's print dialog gives, or
// as a PDF file where the file chooser says. Both dialogs are hooks, so
// window tests answer them without a modal loop.

#include <QString>
#include <functional>

#include "files/channel_card.h"

class QPrinter;
class QWidget;

namespace rm7b {

class App_Context;

struct Card_Dialogs {
    // Where to write the PDF, starting from `suggested`; empty when cancelled.
    std::function<QString(QWidget* parent, const QString& title, const QString& suggested, const QString& filter)>
        choosePdf;
    // The system's print dialog on `printer`; false when cancelled.
    std::function<bool(QPrinter& printer, QWidget* parent)> choosePrinter;
};
// The dialogs in use; the system's own until a test replaces them.
Card_Dialogs& cardDialogs();

// The card of the image as it is now, in the language in force, dated today.
Channel_Card currentCard(App_Context& ctx);

void printCard(App_Context& ctx, QWidget* parent);
void exportCardPdf(App_Context& ctx, QWidget* parent);

}  // namespace rm7b
