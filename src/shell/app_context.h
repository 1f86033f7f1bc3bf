#pragma once
// What every window shares: the working state with the image, the prompt
// service, the window registry and the few services of the main window.

#include <QSize>
#include <QString>
#include <functional>
#include <memory>

#include "shell/prompt.h"
#include "shell/window_registry.h"
#include "image/image_history.h"
#include "image/texts.h"
#include "image/working_state.h"

class QWidget;

namespace rm7b {

inline QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

class App_Context {
public:
    App_Context();

    Working_State state;
    Window_Registry windows{*this};
    // Every committed change of the image is one step of this history.
    Image_History history{snapshotOf(state)};

    // A window stored a change into the image: record it as one undoable step.
    void committed() {
        if (history.commit(snapshotOf(state))) historyChanged();
    }
    // Set by the main window: the Undo and Redo entries follow the history.
    std::function<void()> historyChanged = [] {};

    bool zh() const { return state.Lang_Chinese; }
    // A catalogue text in the language in force.
    QString text(const Text_Row& row) const { return qs(row.pick(zh())); }

    // Shows a warning box with the title of the language in force.
    void warn(const Text_Row& text, Title title = Title::Prompt, QWidget* parent = nullptr);
    void warn(const Message& m, QWidget* parent = nullptr) {
        if (m) warn(*m.text, m.title, parent);
    }
    void warnText(const QString& text, Title title = Title::Prompt, QWidget* parent = nullptr);
    void setPrompt(std::unique_ptr<Prompt> p) { m_prompt = std::move(p); }
    Prompt& prompt() { return *m_prompt; }

    // Services of the main window, set by it.
    std::function<QSize()> innerSize = [] { return QSize(800, 600); };
    // Told by the port and model windows once a choice is stored; the main
    // window shows it in its status bar.
    std::function<void()> portChosen = [] {};
    std::function<void()> modelConfirmed = [] {};
    std::function<QWidget*()> mainWidget = [] { return static_cast<QWidget*>(nullptr); };

    // Set by the channel table while it is open: stores a channel name still
    // being typed in its name cell (the read, write and save windows call it).
    std::function<void()> pendingNameHook;
    void storeTypedName() {
        if (pendingNameHook) pendingNameHook();
    }

    // Where the image came from, for the printed card: the channel file last
    // opened or saved, or the radio after a read; neither at start-up.
    std::string imageFile;
    bool imageFromRadio = false;

private:
    std::unique_ptr<Prompt> m_prompt;
};

}  // namespace rm7b
