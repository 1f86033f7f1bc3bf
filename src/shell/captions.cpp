/*
 * Builds rows of buttons and applies catalogue captions: each row is matched to a child of the
 * window by objectName, and its text is set in the way that fits the widget's kind.
 */
#include "shell/captions.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "shell/app_context.h"

namespace rm7b {

QHBoxLayout* buttonRow(QWidget* parent, std::initializer_list<const char*> names) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (const char* name : names) {
        auto* b = new QPushButton(parent);
        b->setObjectName(name);
        row->addWidget(b);
    }
    return row;
}

void setCaption(QWidget* w, const QString& text) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(text);
    else w->setWindowTitle(text);
    // Labels get no accessible name of their own, since a label names its buddy rather than
    // itself.
    if (!qobject_cast<QLabel*>(w)) w->setAccessibleName(text.trimmed().remove('&'));
}

void applyCaptions(QWidget* root, std::span<const Text_Row> rows, bool chinese) {
    for (const auto& r : rows) {
        QString t = qs(r.pick(chinese));
        // The row named "window" sets the root's title and is never looked up as a child.
        if (r.control == "window") {
            root->setWindowTitle(t);
            continue;
        }
        if (auto* w = root->findChild<QWidget*>(qs(r.control))) setCaption(w, t);
    }
}


QString labelName(const QString& t) {
    // For example, "Name:" becomes "Name", and a text ending in the full-width colon U+FF1A loses
    // it too.
    return t.endsWith(':') || t.endsWith(QChar(0xFF1A)) ? t.chopped(1) : t;
}

}  // namespace rm7b
