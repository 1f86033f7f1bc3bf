/*
 * Measures the card's fonts and column widths for one paged device, lets layOutCard place every
 * line on pages with those heights, then paints each placed line according to its kind, with a
 * page number at the foot. The measuring (measure) and the painting (paintChannelCard) share one
 * Measured value, so widths and heights agree between layout and drawing. channelCardPdf runs the
 * same painting on a PDF writer backed by a memory buffer. localePageSize and cardDate choose the
 * paper and the printed date from the environment.
 */
#include "files/qt/card_painter.h"

#include <QBuffer>
#include <QDate>
#include <QDateTime>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace rm7b {

namespace {

// Passes the size explicitly, so the whole std::string is converted as UTF-8, not just the part up
// to a first nul byte.
QString qstr(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Point sizes of the card's texts.
constexpr double Body_Points = 9;
constexpr double Title_Points = 12;
constexpr double Section_Points = 10;
// The table font shrinks toward this size when the table is too wide, but never below it.
constexpr double Smallest_Table_Points = 6;
// The same margin is used on all four sides of each page.
constexpr double Margin_Mm = 15;

// A CJK font whose outlines PDF can embed as text (TrueType); the others are
// fallbacks for machines without it.
QFont cardFont(double points, bool bold = false) {
    QFont f;
    // Families are tried in this order; the first one installed is used.
    f.setFamilies({"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Droid Sans Fallback", "Sans Serif"});
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Everything measured for one device.
struct Measured {
    QFont title, body, bold, section, table, tableBold;
    double pad = 0;              // blank on each side of a cell
    double width = 0, height = 0;  // the area inside the margins, above the page number
    double footer = 0;
    std::vector<double> columns;  // channel table
    double labelWidth = 0;        // settings pairs
    std::vector<double> presetColumns;
    Card_Metrics metrics;
};

// All row, title and pair heights are derived from this: the font's height plus 35% for space
// between lines.
double lineHeight(const QFont& f, QPaintDevice* d) { return QFontMetricsF(f, d).height() * 1.35; }

// Each column is as wide as the widest of its bold header title and every row's cell in that
// column, plus pad on both sides. Every row must have Col::Count cells.
std::vector<double> naturalColumns(const Channel_Card& card, const QFont& body, const QFont& bold, QPaintDevice* d,
                                   double pad) {
    QFontMetricsF fm(body, d), fb(bold, d);
    std::vector<double> w;
    for (int c = 0; c < Col::Count; ++c) {
        double m = fb.horizontalAdvance(qstr(card.header[c].title));
        for (const auto& r : card.rows) m = std::max(m, fm.horizontalAdvance(qstr(r[c])));
        w.push_back(m + 2 * pad);
    }
    return w;
}

Measured measure(const Channel_Card& card, QPagedPaintDevice& dev) {
    Measured m;
    QPaintDevice* d = &dev;
    // The page's printable rectangle inside the margins, in device pixels at the device's logical
    // DPI (300 for channelCardPdf).
    QRect area = dev.pageLayout().paintRectPixels(dev.logicalDpiX());
    m.title = cardFont(Title_Points, true);
    m.body = cardFont(Body_Points);
    m.bold = cardFont(Body_Points, true);
    m.section = cardFont(Section_Points, true);
    m.pad = QFontMetricsF(m.body, d).averageCharWidth();
    m.footer = lineHeight(m.body, d) * 1.5;
    m.width = area.width();
    // The footer's height is taken off the usable page, so layout never places lines where the
    // page number goes.
    m.height = area.height() - m.footer;

    // The table in the body size when it fits across, else smaller.
    m.table = m.body;
    m.tableBold = m.bold;
    auto natural = naturalColumns(card, m.table, m.tableBold, d, m.pad);
    double total = 0;
    for (double w : natural) total += w;
    if (total > m.width) {
        // The font is scaled by width over natural total, a little under the exact ratio, with
        // Smallest_Table_Points as the floor. Example: natural 2000 px on a 1800 px page gives 9 ×
        // 1800 / 2000 × 0.98 ≈ 7.94 points. The padding is scaled by the same points / Body_Points
        // ratio when measuring again.
        double points = std::max(Smallest_Table_Points, Body_Points * m.width / total * 0.98);
        m.table = cardFont(points);
        m.tableBold = cardFont(points, true);
        natural = naturalColumns(card, m.table, m.tableBold, d, m.pad * points / Body_Points);
    }
    m.columns = fitColumns(natural, m.width);

    QFontMetricsF fm(m.body, d);
    for (const auto& s : card.settings)
        for (const auto& p : s.pairs) m.labelWidth = std::max(m.labelWidth, fm.horizontalAdvance(qstr(p.label)));
    // Widest label plus four pads, capped at 60% of the width so the values keep at least 40%.
    m.labelWidth = std::min(m.labelWidth + 4 * m.pad, m.width * 0.6);

    QFontMetricsF fb(m.bold, d);
    // Two halves side by side, a blank column between them.
    for (int half = 0; half < 2; ++half) {
        for (const auto& title : card.presetHeader) m.presetColumns.push_back(fb.horizontalAdvance(qstr(title)) + 6 * m.pad);
        if (half == 0) m.presetColumns.push_back(6 * m.pad);
    }

    // layOutCard places lines using only these heights, so every painted height below must use the
    // same values.
    m.metrics.page = m.height;
    m.metrics.title = lineHeight(m.title, d) * 1.2;
    m.metrics.tableHeader = lineHeight(m.tableBold, d) * 1.2;
    m.metrics.row = lineHeight(m.table, d);
    m.metrics.gap = lineHeight(m.body, d);
    m.metrics.sectionTitle = lineHeight(m.section, d);
    m.metrics.pair = lineHeight(m.body, d);
    return m;
}

// '<' aligns left, '>' aligns right, and any other mark centres the text.
Qt::Alignment alignOf(char mark) {
    switch (mark) {
    case '<': return Qt::AlignLeft;
    case '>': return Qt::AlignRight;
    default: return Qt::AlignHCenter;
    }
}

// One row of cells; `header` draws bold with a rule under it.
void cells(QPainter& p, const Measured& m, const std::vector<double>& widths, const QStringList& texts, double y,
           double h, bool header, const QFont& font, const QFont& bold, const std::vector<Qt::Alignment>& align) {
    p.setFont(header ? bold : font);
    double x = 0;
    // Stops at the shorter of texts and widths. A preset row with no second half therefore leaves
    // its last columns blank, while the rule under it still spans the full width.
    for (int c = 0; c < texts.size() && c < static_cast<int>(widths.size()); ++c) {
        QRectF r(x + m.pad, y, widths[c] - 2 * m.pad, h);
        // Header cells are always centred, whatever alignment the column's body cells use.
        p.drawText(r, static_cast<int>((header ? Qt::AlignHCenter : align[c]) | Qt::AlignVCenter), texts[c]);
        x += widths[c];
    }
    double total = 0;
    for (double w : widths) total += w;
    QPen pen = p.pen();
    // Header rules are black and thicker (pad/5); body rules are grey and thin (pad/12). save and
    // restore keep this pen from carrying over to later text.
    pen.setWidthF(header ? m.pad / 5 : m.pad / 12);
    pen.setColor(header ? Qt::black : Qt::gray);
    p.save();
    p.setPen(pen);
    p.drawLine(QPointF(0, y + h), QPointF(total, y + h));
    p.restore();
}

}  // namespace

// Widths and heights come from measure; layOutCard turns the heights into per-page lists of lines,
// each with a kind, a y position and indexes into the card.
bool paintChannelCard(QPainter& p, QPagedPaintDevice& dev, const Channel_Card& card) {
    const Measured m = measure(card, dev);
    const auto pages = layOutCard(card, m.metrics);
    std::vector<Qt::Alignment> align;
    for (const auto& h : card.header) align.push_back(alignOf(h.align));
    QStringList header;
    for (const auto& h : card.header) header << qstr(h.title);
    QStringList presetHeader;
    for (const auto& h : card.presetHeader) presetHeader << qstr(h);
    // One copy of the preset titles for each half, with an empty spacer title between them, to fit
    // the five preset columns.
    presetHeader = presetHeader + QStringList{QString()} + presetHeader;
    const std::vector<Qt::Alignment> presetAlign(5, Qt::AlignHCenter);

    p.setPen(Qt::black);
    for (std::size_t n = 0; n < pages.size(); ++n) {
        // The painter already stands on the first page, so a new page is asked for only from the
        // second page on. A refusal stops painting and leaves only the pages drawn so far.
        if (n > 0 && !dev.newPage()) return false;
        for (const auto& line : pages[n]) {
            double y = line.y;
            switch (line.kind) {
            case Line_Kind::Title:
                p.setFont(m.title);
                p.drawText(QRectF(0, y, m.width, m.metrics.title), Qt::AlignLeft | Qt::AlignVCenter, qstr(card.title));
                break;
            case Line_Kind::Table_Header:
                cells(p, m, m.columns, header, y, m.metrics.tableHeader, true, m.table, m.tableBold, align);
                break;
            case Line_Kind::Channel: {
                QStringList texts;
                // For channel lines, line.index is a row of card.rows.
                for (const auto& t : card.rows[static_cast<std::size_t>(line.index)]) texts << qstr(t);
                cells(p, m, m.columns, texts, y, m.metrics.row, false, m.table, m.tableBold, align);
                break;
            }
            case Line_Kind::Section_Title:
                p.setFont(m.section);
                p.drawText(QRectF(0, y, m.width, m.metrics.sectionTitle), Qt::AlignLeft | Qt::AlignBottom,
                           qstr(card.settings[static_cast<std::size_t>(line.index)].title));
                break;
            case Line_Kind::Pair: {
                // For pairs, line.index picks the settings section and line.sub picks the pair
                // within it.
                const auto& pair = card.settings[static_cast<std::size_t>(line.index)].pairs[static_cast<std::size_t>(line.sub)];
                p.setFont(m.body);
                p.drawText(QRectF(2 * m.pad, y, m.labelWidth - 2 * m.pad, m.metrics.pair),
                           Qt::AlignLeft | Qt::AlignVCenter, qstr(pair.label));
                p.drawText(QRectF(m.labelWidth, y, m.width - m.labelWidth, m.metrics.pair),
                           Qt::AlignLeft | Qt::AlignVCenter, qstr(pair.value));
                break;
            }
            case Line_Kind::Preset_Title:
                p.setFont(m.section);
                p.drawText(QRectF(0, y, m.width, m.metrics.sectionTitle), Qt::AlignLeft | Qt::AlignBottom,
                           qstr(card.presetTitle));
                break;
            case Line_Kind::Preset_Header:
                cells(p, m, m.presetColumns, presetHeader, y, m.metrics.tableHeader, true, m.body, m.bold, presetAlign);
                break;
            case Line_Kind::Preset: {
                QStringList texts;
                // Preset line n shows preset n on the left and preset n + presetLines(card) on the
                // right, so presets fill the left half top to bottom, then the right half. An
                // index past the end ends the row; the empty spacer cell is added only before the
                // right half.
                for (int at : {line.index, line.index + presetLines(card)}) {
                    if (at >= static_cast<int>(card.presets.size())) break;
                    if (!texts.isEmpty()) texts << QString();
                    const auto& preset = card.presets[static_cast<std::size_t>(at)];
                    texts << qstr(preset.number) << qstr(preset.frequency);
                }
                cells(p, m, m.presetColumns, texts, y, m.metrics.row, false, m.body, m.bold, presetAlign);
                break;
            }
            }
        }
        // Drawn in the band below m.height that measure reserved, as "page n of total" in the
        // card's language.
        p.setFont(m.body);
        p.drawText(QRectF(0, m.height, m.width, m.footer), Qt::AlignHCenter | Qt::AlignBottom,
                   qstr(pageNumberText(static_cast<int>(n) + 1, static_cast<int>(pages.size()), card.chinese)));
    }
    return true;
}

// The writer lives in an inner block, so it is gone before the buffer's bytes are taken. Any
// failure in beginning, painting or ending returns an empty array, which callers take as failure.
QByteArray channelCardPdf(const Channel_Card& card, const QPageSize& paper) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // All pixel measurements in measure are in this device's 300-dpi units.
        writer.setResolution(300);
        writer.setPageSize(paper);
        writer.setPageMargins(QMarginsF(Margin_Mm, Margin_Mm, Margin_Mm, Margin_Mm), QPageLayout::Millimeter);
        writer.setTitle(qstr(card.title));
        writer.setCreator("RM7B CPS");
        QPainter painter;
        if (!painter.begin(&writer)) return {};
        bool done = paintChannelCard(painter, writer, card);
        if (!painter.end() || !done) return {};
    }
    return buffer.data();
}

// Only Paper::Letter gives Letter; every other value gives A4.
QPageSize pageSizeOf(Paper paper) { return QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4); }

QPageSize localePageSize() {
    // The paper setting where the system has one of its own (LC_ALL, then
    // LC_PAPER: "en_US.UTF-8"), else the country of the system's locale.
    QString name = qEnvironmentVariable("LC_ALL");
    if (name.isEmpty()) name = qEnvironmentVariable("LC_PAPER");
    if (name.isEmpty()) name = QLocale::system().name();  // "en_US"
    // The territory is the two letters after the first underscore: "en_US.UTF-8" gives "US". A
    // name with no underscore, such as "C", passes an empty territory to paperForTerritory.
    qsizetype bar = name.indexOf('_');
    return pageSizeOf(paperForTerritory(bar < 0 ? std::string() : name.mid(bar + 1, 2).toStdString()));
}

std::string cardDate() {
    bool ok = false;
    // The variable is read as whole seconds. If it is unset or not a number, ok stays false and
    // today's local date is used. The result is always ISO form, YYYY-MM-DD.
    qlonglong epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
    QDate day = ok ? QDateTime::fromSecsSinceEpoch(epoch, Qt::UTC).date() : QDate::currentDate();
    return day.toString(Qt::ISODate).toStdString();
}

}  // namespace rm7b
