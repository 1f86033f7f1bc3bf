#pragma once
// A child window of the main window's inner area: its identity, its load,
// activation and unload handlers, and its placement.

#include <QString>
#include <QWidget>

class QMdiSubWindow;

namespace rm7b {

class App_Context;

// In the order in which the language switch reloads open windows.
enum class Window_Id { About, Option, Chann, Setup, Type, SaveChann, OpenChann, Read, Write, Test, Adjust, Dtmf,
                       CsvImport, Fleet, Backups, Count };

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
    // The image was put back as a whole (undo, redo, New, a backup opened):
    // show it again. Most windows do what coming to the front does.
    virtual void imageReplaced() { activated(); }
    // A transfer with the radio runs in this window; the image must not be
    // replaced meanwhile.
    virtual bool transferring() const { return false; }

    // Places the window in the main window's inner area (pixels); negative
    // positions are clamped so the title bar stays reachable, and the window
    // is cut to the area's size and kept inside it.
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

}  // namespace rm7b
