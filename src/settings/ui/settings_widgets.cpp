#include "settings/ui/settings_widgets.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QTimer>

#include "app/shell/app_context.h"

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
}  // namespace

QComboBox* pickOnlyCombo(QWidget* parent, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->installEventFilter(new Typing_Blocker(box));
    return box;
}

void fillChoices(QComboBox* box, const Choice_Field& f, bool chinese) {
    QSignalBlocker block(box);
    box->clear();
    for (int i = 0; i < f.count(); ++i) box->addItem(qs(f.text(i, chinese)));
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
