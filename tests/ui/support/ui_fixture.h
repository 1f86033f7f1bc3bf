#pragma once
// A started program for window tests: the context with a recording prompt,
// every window registered, the main window after its start-up sequence.

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "app/mdi_main.h"
#include "app/register_windows.h"
#include "shell/app_context.h"

namespace rm7b::test {

struct Started_Program {
    Started_Program();
    ~Started_Program();

    App_Context ctx;
    Recording_Prompt* prompt;  // owned by ctx
    Scripted_File_Chooser* files;  // owned by ctx; cancels every question unless given answers
    std::unique_ptr<MDImain> main;

    template <class T = QWidget>
    T* find(Window_Id id, const char* control) const {
        auto* w = ctx.windows.window(id);
        return w ? w->findChild<T*>(control) : nullptr;
    }
    // A control that must be there: a missing one ends the test program.
    template <class T = QWidget>
    T* must(Window_Id id, const char* control) const {
        T* w = find<T>(id, control);
        if (!w) qFatal("no control %s", control);
        return w;
    }
    Child_Window* open(Window_Id id) { return ctx.windows.reopen(id); }
};

// A left click where a user clicks: on the box of a check box or option
// button (its middle may lie beyond its text, where a click does nothing),
// elsewhere in the middle of the control.
void click(QWidget* w);

// Focuses a text box and replaces whatever it holds by typing `text`.
void retype(QLineEdit* e, const QString& text);

// The accessible name a screen reader gets for a widget.
QString accessibleName(QWidget* w);

}  // namespace rm7b::test
