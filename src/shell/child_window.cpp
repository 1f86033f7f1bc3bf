#include "shell/child_window.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

#include "shell/app_context.h"

namespace rm7b {

QString windowName(Window_Id id) {
    static const char* names[] = {"About",      "frm_option",      "frm_chann",       "Form_setup",
                                  "Form_type",  "Form_save_chann", "Form_open_chann", "Form_Comm_Read",
                                  "Form_Comm_Write", "Form_Edit_Test", "Form_Adjust_Txp", "frm_dtmf",
                                  "Form_import_csv", "Form_Fleet_Write", "Form_backups"};
    return names[static_cast<int>(id)];
}

Child_Window::Child_Window(App_Context& ctx, Window_Id id) : m_ctx(ctx), m_id(id) {
    setObjectName(windowName(id));
}

QMdiSubWindow* Child_Window::frame() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

QSize Child_Window::innerSize() const { return m_ctx.innerSize(); }

void Child_Window::place(int width, int height, int left, int top) {
    QWidget* f = frame() ? static_cast<QWidget*>(frame()) : this;
    int w = std::max(width, 80), h = std::max(height, 60);
    // Never larger than the area it opens in, and inside it where it fits:
    // its title bar and Close button stay in reach. (A window whose controls
    // need more than a small area has scroll bars in the main window.)
    if (QSize area = innerSize(); frame() && area.width() >= 80 && area.height() >= 60) {
        w = std::min(w, area.width());
        h = std::min(h, area.height());
        left = std::min(left, area.width() - w);
        top = std::min(top, area.height() - h);
    }
    f->setGeometry(std::max(0, left), std::max(0, top), w, h);
}

void Child_Window::closeWindow() {
    if (auto* f = frame()) f->close();
    else close();
}

void Child_Window::closeEvent(QCloseEvent* e) {
    if (!m_forced && !canClose()) {
        e->ignore();
        return;
    }
    unloading();
    m_ctx.windows.closed(this);
    e->accept();
}

}  // namespace rm7b
