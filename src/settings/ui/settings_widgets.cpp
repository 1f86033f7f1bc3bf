#include "settings/ui/settings_widgets.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHash>
#include <QKeyEvent>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QtMath>
#include <algorithm>

#include "shell/app_context.h"

namespace rm7b {

namespace {
// Discards keys that would type or search in a drop-down list.
class Typing_Blocker : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Space) return false;  // opens the list
        return !k->text().isEmpty() && k->text().at(0).isPrint();
    }
};

class Leave_Filter : public QObject {
public:
    Leave_Filter(QObject* parent, std::function<void()> left, std::function<bool()> quiet)
        : QObject(parent), m_left(std::move(left)), m_quiet(std::move(quiet)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::FocusOut) return false;
        auto reason = static_cast<QFocusEvent*>(e)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
        if (m_quiet && m_quiet()) return false;
        QTimer::singleShot(0, this, [this] {
            if (!(m_quiet && m_quiet())) m_left();
        });
        return false;
    }

private:
    std::function<void()> m_left;
    std::function<bool()> m_quiet;
};

// The width Qt's measure of a text gives (from the left of the first ink to
// the right of the last), summed from each character's advance and ink
// instead of shaping the text. Shaping places glyphs at fractions of a pixel
// and may kern them, so the two can differ by a pixel or two.
class Ink_Measure {
public:
    explicit Ink_Measure(const QFont& font) : m_fm(font) {}
    qreal width(const QString& text) {
        qreal x = 0, left = 0, right = 0;
        for (QChar c : text) {
            const Glyph& g = glyph(c);
            left = std::min(left, x + g.ink.left());
            right = std::max(right, x + g.ink.right());
            x += g.advance;
        }
        return right - left;
    }
    const QFontMetricsF& metrics() const { return m_fm; }

private:
    struct Glyph {
        QRectF ink;
        qreal advance;
    };
    // A list's entries share few characters (a tone list: digits and four
    // letters), each measured once.
    const Glyph& glyph(QChar c) {
        auto it = m_glyphs.find(c);
        if (it == m_glyphs.end()) it = m_glyphs.insert(c, {m_fm.boundingRect(c), m_fm.horizontalAdvance(c)});
        return *it;
    }

    QFontMetricsF m_fm;
    QHash<QChar, Glyph> m_glyphs;
};

// Sized to its widest entry, as QComboBox::AdjustToContents would, without
// shaping every entry (a tone list holds 263, and shaping them was most of
// the option window's opening time) and without building the popup before
// it is first opened (setting a size policy would).
class Pick_Combo : public QComboBox {
public:
    explicit Pick_Combo(QWidget* parent) : QComboBox(parent) {
        for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(model(), signal, this, &Pick_Combo::contentsChanged);
        connect(model(), &QAbstractItemModel::dataChanged, this, &Pick_Combo::contentsChanged);
        connect(model(), &QAbstractItemModel::modelReset, this, &Pick_Combo::contentsChanged);
    }

    QSize sizeHint() const override {
        if (m_hint.isValid()) return m_hint;
        Ink_Measure measure(font());
        const QFontMetricsF& fm = measure.metrics();
        qreal widest = count() == 0 ? 7 * fm.horizontalAdvance(u'x') : 0;
        for (int i = 0; i < count(); ++i) widest = std::max(widest, measure.width(itemText(i)));
        // A pixel to spare, so that no entry is ever cut off.
        QSize contents(qCeil(widest) + 1, std::max(qCeil(fm.height()), 14) + 2);
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        m_hint = style()->sizeFromContents(QStyle::CT_ComboBox, &opt, contents, this);
        return m_hint;
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) m_hint = QSize();
        QComboBox::changeEvent(e);
    }

private:
    void contentsChanged() {
        if (!m_hint.isValid()) return;  // nobody has asked since the last change
        m_hint = QSize();
        updateGeometry();
    }

    mutable QSize m_hint;
};
}  // namespace

QComboBox* pickOnlyCombo(QWidget* parent, const char* name) {
    auto* box = new Pick_Combo(parent);
    box->setObjectName(name);
    box->installEventFilter(new Typing_Blocker(box));
    return box;
}

void fillChoices(QComboBox* box, const Choice_Field& f, bool chinese) {
    QSignalBlocker block(box);
    box->clear();
    QStringList texts;
    for (int i = 0; i < f.count(); ++i) texts << qs(f.text(i, chinese));
    box->addItems(texts);
    box->setCurrentIndex(-1);
}

QLabel* buddyLabel(QWidget* parent, const char* name, QWidget* buddy) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setBuddy(buddy);
    return l;
}

void nameBuddies(QWidget* root) {
    for (auto* l : root->findChildren<QLabel*>())
        if (l->buddy()) l->buddy()->setAccessibleName(l->text().trimmed().remove('&'));
}

void addRow(QGridLayout* grid, int row, QLabel* label, QWidget* field, QWidget* extra) {
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    if (extra) grid->addWidget(extra, row, 2);
}

QValidator::State Rule_Validator::validate(QString& input, int&) const {
    if (m_upper) input = input.toUpper();
    return m_allowed(input.toStdString()) ? Acceptable : Invalid;
}

void onLeave(QLineEdit* field, std::function<void()> left, std::function<bool()> quiet) {
    field->installEventFilter(new Leave_Filter(field, std::move(left), std::move(quiet)));
}

void refocus(QWidget* w, bool* quiet) {
    if (!w->isVisible()) return;
    *quiet = true;
    w->setFocus(Qt::OtherFocusReason);
    *quiet = false;
}

}  // namespace rm7b
