#include "app/program_look.h"

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <functional>
#include <optional>

#include "app/drawn_icons.h"

namespace rm7b {

namespace {
// A style image read the first time it is shown. The style's images are
// image files, and reading the first one loads every image format plug-in
// installed (Qt asks each whether it reads the format better than itself);
// the menu bar, tool bar and child windows ask for them at start-up but
// seldom show them.
class Deferred_Icon : public QIconEngine {
public:
    explicit Deferred_Icon(std::function<QIcon()> read) : m_read(std::move(read)) {}

    void paint(QPainter* p, const QRect& r, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(p, r, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QIconEngine* clone() const override { return new Deferred_Icon(*this); }
    QString key() const override { return "Deferred_Icon"; }

private:
    const QIcon& icon() {
        if (m_read) {
            m_icon = m_read();
            m_read = nullptr;
        }
        return m_icon;
    }

    std::function<QIcon()> m_read;
    QIcon m_icon;
};

class Program_Style : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap sp, const QStyleOption* opt, const QWidget* w) const override {
        // The images depend on the option's common part (its direction) alone.
        std::optional<QStyleOption> common;
        if (opt) common = *opt;
        return QIcon(new Deferred_Icon(
            [self = QPointer<const Program_Style>(this), sp, common, widget = QPointer<const QWidget>(w)] {
                return self ? self->QProxyStyle::standardIcon(sp, common ? &*common : nullptr, widget) : QIcon();
            }));
    }

    // Fusion draws a group box's frame from an image file; this draws the
    // same frame, pixel by pixel: a grey outline whose corners are cut off,
    // a faint inner line and a faint shade inside.
    void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const override {
        if (pe != PE_FrameGroupBox || baseStyle()->name() != "fusion") return QProxyStyle::drawPrimitive(pe, opt, p, w);
        constexpr int Title_Gap = 3;
        auto* box = qobject_cast<const QGroupBox*>(w);
        int top = box && !box->isCheckable() && box->title().isEmpty()
                      ? Title_Gap
                      : std::max(pixelMetric(PM_ExclusiveIndicatorHeight), opt->fontMetrics.height()) + Title_Gap;
        QRect f = opt->rect.adjusted(1, top + 1, 0, 0);  // the outline's pixels
        p->save();
        p->setRenderHint(QPainter::Antialiasing, false);
        p->fillRect(f.adjusted(1, 1, -1, -1), QColor(0, 0, 0, 3));
        p->setPen(QColor(0, 0, 0, 4));
        p->drawRect(f.adjusted(1, 1, -2, -2));
        p->setPen(QColor(117, 117, 117, 50));
        p->drawLine(f.left() + 1, f.top(), f.right() - 1, f.top());
        p->drawLine(f.left() + 1, f.bottom(), f.right() - 1, f.bottom());
        p->drawLine(f.left(), f.top() + 1, f.left(), f.bottom() - 1);
        p->drawLine(f.right(), f.top() + 1, f.right(), f.bottom() - 1);
        p->restore();
    }
};
}  // namespace

void useProgramLook() {
    QApplication::setStyle(new Program_Style);
    QApplication::setWindowIcon(programIcon());

    QFont font = QApplication::font();
    // A Chinese family whose Latin letters match: a second family for the
    // Latin texts cost start-up time and memory. Where it is not installed,
    // the system's choice stands.
    font.setFamilies({"WenQuanYi Micro Hei"});
    // Crisp, as on the system the program comes from; the light hinting
    // desktops usually ask for took a fifth of the start-up time.
    font.setHintingPreference(QFont::PreferFullHinting);
    QApplication::setFont(font);
}

}  // namespace rm7b
