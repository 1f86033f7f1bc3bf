#pragma once
// Every child window is opened through Reopen: an open instance is unloaded
// first (its unload handler runs, its open flag is cleared), then a fresh one
// is loaded, so a command always shows the current image and never a second
// copy. Subsystems register a factory per window; the main window's commands
// and the language switch use only this registry.

#include <QPointer>
#include <array>
#include <functional>

#include "shell/child_window.h"

class QMdiArea;
class QMdiSubWindow;

namespace rm7b {

class Window_Registry {
public:
    using Factory = std::function<Child_Window*(App_Context&)>;

    explicit Window_Registry(App_Context& ctx) : m_ctx(ctx) {}

    void setArea(QMdiArea* area);
    QMdiArea* area() const { return m_area; }

    void add(Window_Id id, Factory f) { m_factory[idx(id)] = std::move(f); }
    bool has(Window_Id id) const { return static_cast<bool>(m_factory[idx(id)]); }

    // The window-open flag (About_Open, Chann_Open, ...).
    bool isOpen(Window_Id id) const { return !m_open[idx(id)].isNull(); }
    Child_Window* window(Window_Id id) const { return m_open[idx(id)]; }
    template <class T>
    T* get(Window_Id id) const { return qobject_cast<T*>(window(id)); }

    // Unload if loaded, then load. Does nothing for a window nobody registered.
    Child_Window* reopen(Window_Id id);
    // Load if not loaded, else bring to the front (the About window).
    Child_Window* show(Window_Id id);
    void unload(Window_Id id);
    void unloadAll();
    // Reopens every open window, in the order of Window_Id.
    void reloadOpenWindows();
    // The manual section of the active window: its name; empty when none is.
    QString activeSection() const;
    // Every open window shows the image again (imageReplaced), in the order of Window_Id.
    void showImageAgain();
    // Some open window is moving data to or from the radio.
    bool transferRunning() const;

private:
    friend class Child_Window;
    static std::size_t idx(Window_Id id) { return static_cast<std::size_t>(id); }
    Child_Window* load(Window_Id id);
    void closed(Child_Window* w);
    void subWindowActivated(QMdiSubWindow* sub);

    App_Context& m_ctx;
    QMdiArea* m_area = nullptr;
    QPointer<QMdiSubWindow> m_lastActive;
    std::array<Factory, static_cast<std::size_t>(Window_Id::Count)> m_factory;
    std::array<QPointer<Child_Window>, static_cast<std::size_t>(Window_Id::Count)> m_open;
};

}  // namespace rm7b
