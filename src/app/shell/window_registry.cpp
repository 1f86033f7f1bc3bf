/*
 * Keeps one factory and at most one open instance per Window_Id, and gives child windows their
 * shared framing and close handling. Show or reopen reach load, which builds the window, wraps it
 * in an MDI sub-window deleted on close, records it as open and only then runs its load handler. A
 * close asks canClose unless the registry forced it, runs the unload handler and clears the open
 * slot. The caption helpers copy a catalogue's texts onto child controls found by objectName.
 */
#include "app/shell/window_registry.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/shell/app_context.h"

namespace rm7b {

QString windowName(Window_Id id) {
    static const char* names[] = {"About",      "frm_option",      "frm_chann",       "Form_setup",
                                  "Form_type",  "Form_save_chann", "Form_open_chann", "Form_Comm_Read",
                                  "Form_Comm_Write", "Form_Edit_Test", "Form_Adjust_Txp", "frm_dtmf"};
    // Indexed by the enum's value, so the twelve names must stay in Window_Id's order.
    return names[static_cast<int>(id)];
}

Child_Window::Child_Window(App_Context& ctx, Window_Id id) : m_ctx(ctx), m_id(id) {
    setObjectName(windowName(id));
}

QMdiSubWindow* Child_Window::frame() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

QSize Child_Window::innerSize() const { return m_ctx.innerSize(); }

void Child_Window::place(int width, int height, int left, int top) {
    QWidget* f = frame() ? static_cast<QWidget*>(frame()) : this;
    // The frame, when there is one, is what moves; the size is at least 80 by 60 and the corner is
    // clamped, so place(30, 40, -5, 10) gives (0, 10, 80, 60).
    f->setGeometry(std::max(0, left), std::max(0, top), std::max(width, 80), std::max(height, 60));
}

void Child_Window::closeWindow() {
    if (auto* f = frame()) f->close();
    else close();
}

void Child_Window::closeEvent(QCloseEvent* e) {
    // m_forced is set only by unload, so reopen, the language switch and exit skip the window's
    // refusal.
    if (!m_forced && !canClose()) {
        e->ignore();
        return;
    }
    unloading();
    m_ctx.windows.closed(this);
    e->accept();
}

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
    // Labels get no accessible name; other controls get the caption without surrounding blanks or
    // mnemonic ampersands, so "&Save " becomes "Save".
    if (!qobject_cast<QLabel*>(w)) w->setAccessibleName(text.trimmed().remove('&'));
}

void applyCaptions(QWidget* root, std::span<const Text_Row> rows, bool chinese) {
    for (const auto& r : rows) {
        QString t = qs(r.pick(chinese));
        if (r.control == "window") {
            root->setWindowTitle(t);
            continue;
        }
        if (auto* w = root->findChild<QWidget*>(qs(r.control))) setCaption(w, t);
    }
}

void Window_Registry::setArea(QMdiArea* area) {
    m_area = area;
    QObject::connect(area, &QMdiArea::subWindowActivated, area,
                     [this](QMdiSubWindow* sub) { subWindowActivated(sub); });
}

void Window_Registry::subWindowActivated(QMdiSubWindow* sub) {
    // Only a change of the active window counts; a message box closing or the
    // main window regaining the focus is not an activation.
    if (!sub || sub == m_lastActive) return;
    m_lastActive = sub;
    if (auto* w = qobject_cast<Child_Window*>(sub->widget())) w->activated();
}

Child_Window* Window_Registry::load(Window_Id id) {
    if (!has(id) || !m_area) return nullptr;
    Child_Window* w = m_factory[idx(id)](m_ctx);
    auto* sub = m_area->addSubWindow(w);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setObjectName(windowName(id) + "_frame");
    // The frame's own Close carries Ctrl+W besides Ctrl+F4; Ctrl+W is the
    // write command of the main window and must reach it from every window.
    for (QAction* a : sub->systemMenu()->actions()) {
        QList<QKeySequence> keys = a->shortcuts();
        if (keys.removeAll(QKeySequence(Qt::CTRL | Qt::Key_W))) a->setShortcuts(keys);
    }
    // Recorded before the load handler runs, so the handler can already find its window through
    // window or get.
    m_open[idx(id)] = w;
    w->load();
    // The load handler may have closed or replaced the window, so the slot is read again and the
    // result may be null.
    if (m_open[idx(id)] == w && !sub->isVisible()) sub->show();
    return m_open[idx(id)];
}

Child_Window* Window_Registry::reopen(Window_Id id) {
    unload(id);
    return load(id);
}

Child_Window* Window_Registry::show(Window_Id id) {
    if (auto* w = window(id)) {
        if (auto* f = w->frame()) m_area->setActiveSubWindow(f);
        return w;
    }
    return load(id);
}

void Window_Registry::unload(Window_Id id) {
    Child_Window* w = window(id);
    if (!w) return;
    // Makes the close below skip canClose; the frame itself is deleted later, from the event loop.
    w->m_forced = true;
    QMdiSubWindow* f = w->frame();
    if (f) {
        f->close();
        if (m_area->subWindowList().contains(f)) m_area->removeSubWindow(f);
        f->deleteLater();
    } else {
        w->close();
        w->deleteLater();
    }
    m_open[idx(id)] = nullptr;
}

void Window_Registry::unloadAll() {
    for (std::size_t i = 0; i < m_open.size(); ++i) unload(static_cast<Window_Id>(i));
}

void Window_Registry::reloadOpenWindows() {
    for (std::size_t i = 0; i < m_open.size(); ++i) {
        auto id = static_cast<Window_Id>(i);
        if (isOpen(id)) reopen(id);
    }
}

void Window_Registry::closed(Child_Window* w) {
    // Only the recorded instance clears the slot, so a replaced window that closes late leaves its
    // successor registered.
    if (m_open[idx(w->id())] == w) m_open[idx(w->id())] = nullptr;
}

}  // namespace rm7b
