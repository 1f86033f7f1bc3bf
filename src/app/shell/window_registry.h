#pragma once
// Every child window is opened through Reopen: an open instance is unloaded
// first (its unload handler runs, its open flag is cleared), then a fresh one
// is loaded, so a command always shows the current image and never a second
// copy. Subsystems register a factory per window; the main window's commands
// and the language switch use only this registry.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <initializer_list>
#include <span>

#include "image/texts.h"

class QMdiArea;
class QMdiSubWindow;
class QHBoxLayout;

namespace rm7b {

class App_Context;

// In the order in which the language switch reloads open windows.
enum class Window_Id { About, Option, Chann, Setup, Type, SaveChann, OpenChann, Read, Write, Test, Adjust, Dtmf, Count };

// The window's own name (also its objectName): "frm_chann", "Form_Comm_Read", ...
QString windowName(Window_Id id);

class Child_Window : public QWidget {
    Q_OBJECT
public:
    Child_Window(App_Context& ctx, Window_Id id);

    Window_Id id() const { return m_id; }
    App_Context& context() const { return m_ctx; }

    // The load handler: size, place, captions for the language in force, fill
    // from the image. The registry shows the window after it if it did not.
    virtual void load() = 0;
    // The window came to the front again (another window was active before).
    virtual void activated() {}
    // Asked before a close by the user or by the window itself; a window that
    // refuses shows its own message. Reopen, the language switch and exit
    // unload regardless.
    virtual bool canClose() { return true; }
    // The unload handler.
    virtual void unloading() {}

    // Places the window in the main window's inner area (pixels); negative
    // positions are clamped so the title bar stays reachable.
    void place(int width, int height, int left, int top);
    QSize innerSize() const;
    // Closes this window as its own Close button or timer does.
    void closeWindow();
    QMdiSubWindow* frame() const;

protected:
    void closeEvent(QCloseEvent* e) override;

    App_Context& m_ctx;

private:
    friend class Window_Registry;
    Window_Id m_id;
    bool m_forced = false;
};

// Twips of the original layouts to pixels (15 twips per pixel at 96 dpi).
constexpr int twipsToPx(int twips) { return twips / 15; }

// A right-aligned row of push buttons with these objectNames (captions come
// from the window's catalogue).
QHBoxLayout* buttonRow(QWidget* parent, std::initializer_list<const char*> names);

// Sets a control's caption (button, check box, label, group box, window) and
// its accessible name.
void setCaption(QWidget* w, const QString& text);
// Applies the rows of a catalogue to the children of `root` named by each
// row's control ("window" is the window caption); rows naming no child are
// skipped, so a catalogue may also hold messages.
void applyCaptions(QWidget* root, std::span<const Text_Row> rows, bool chinese);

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
