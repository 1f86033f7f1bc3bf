#pragma once
// Draws the channel card with Qt Gui (no Widgets): on a PDF writer for the
// command line and Export PDF, on a printer for Print. Where lines go is the
// card's own layout (files/channel_card.h); this only measures and paints.

#include <QByteArray>
#include <QPageSize>
#include <string>

#include "files/channel_card.h"

class QPainter;
class QPagedPaintDevice;

namespace rm7b {

// Paints every page of `card` with `painter`, already begun on `device`;
// pages after the first are started through the device. False when the
// device refused a new page.
bool paintChannelCard(QPainter& painter, QPagedPaintDevice& device, const Channel_Card& card);

// The card as the bytes of a PDF file on `paper`; empty when drawing failed.
// Texts are embedded as text in a CJK font, so they can be searched and copied.
QByteArray channelCardPdf(const Channel_Card& card, const QPageSize& paper);

QPageSize pageSizeOf(Paper paper);
// A4 or Letter, from the country of the system's paper setting or locale.
QPageSize localePageSize();

// The date on the card, "2026-12-13": today, or the day SOURCE_DATE_EPOCH
// (seconds, UTC) names when it is set, so that a document can be made again
// alike.
std::string cardDate();

}  // namespace rm7b
