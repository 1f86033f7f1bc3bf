#include "shell/window_registry.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QShortcut>

#include "shell/app_context.h"

namespace rm7b {

void Window_Registry::setArea(QMdiArea* area) {
    m_area = area;
    // F1 anywhere in the main window: the manual at the active window's section.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), area);
    f1->setContext(Qt::WindowShortcut);
    QObject::connect(f1, &QShortcut::activated, area, [this] { m_ctx.help(activeSection()); });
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

QString Window_Registry::activeSection() const {
    QWidget* w = m_area->activeSubWindow() ? m_area->activeSubWindow()->widget() : QApplication::focusWidget();
    for (; w; w = w->parentWidget())
        if (auto* c = qobject_cast<Child_Window*>(w)) return c->objectName();
    return {};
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
    m_open[idx(id)] = w;
    // A window's Help button opens the manual at the window's section.
    if (auto* help = w->findChild<QAbstractButton*>("Command_help"))
        QObject::connect(help, &QAbstractButton::clicked, w, [w] { w->context().help(w->objectName()); });
    w->load();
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

void Window_Registry::showImageAgain() {
    for (std::size_t i = 0; i < m_open.size(); ++i)
        if (Child_Window* w = m_open[i]) w->imageReplaced();
}

bool Window_Registry::transferRunning() const {
    for (const auto& w : m_open)
        if (w && w->transferring()) return true;
    return false;
}

void Window_Registry::closed(Child_Window* w) {
    if (m_open[idx(w->id())] == w) m_open[idx(w->id())] = nullptr;
}

}  // namespace rm7b
