#pragma once
// What every window shares: the working state with the image, the prompt
// service, the window registry and the few services of the main window.

#include <QSize>
#include <QString>
#include <functional>
#include <memory>

#include "shell/file_chooser.h"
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
    // Set by the main window: the Undo and Redo entries follow the history
    // and whether a transfer runs (the link windows call it as one starts and ends).
    std::function<void()> historyChanged = [] {};
    // Undo (or redo) one step: the image goes back, every open window shows
    // it again and the status panels follow a restored model. A change stored
    // but not yet recorded becomes a step of its own first. Nothing happens
    // while a transfer runs or when there is no step; returns whether one was taken.
    bool stepBack() { return step(false); }
    bool stepForward() { return step(true); }
    // The image was replaced as a whole (New, a backup opened): one step, and
    // every open window shows it.
    void imageReplaced(const Image_Snapshot& before);

    bool zh() const { return state.Lang_Chinese; }
    // A catalogue text in the language in force.
    QString text(const Text_Row& row) const { return qs(row.pick(zh())); }

    // Shows a warning box with the title of the language in force.
    void warn(const Text_Row& text, Title title = Title::Prompt, QWidget* parent = nullptr);
    void warn(const Message& m, QWidget* parent = nullptr, const QString& detail = QString()) {
        if (m) warnText(text(*m.text), m.title, parent, detail);
    }
    // `detail` shows under the text (the cause of a port failure).
    void warnText(const QString& text, Title title = Title::Prompt, QWidget* parent = nullptr,
                  const QString& detail = QString());
    // Asks a yes/no question (buttons "是"/"否", "Yes"/"No"); true for yes.
    bool ask(const Text_Row& text, QWidget* parent = nullptr);
    void setPrompt(std::unique_ptr<Prompt> p) { m_prompt = std::move(p); }
    Prompt& prompt() { return *m_prompt; }
    // Asks for file names (the standard file dialog unless a test replaced it).
    void setFileChooser(std::unique_ptr<File_Chooser> c) { m_fileChooser = std::move(c); }
    File_Chooser& fileChooser() { return *m_fileChooser; }

    // Services of the main window, set by it.
    std::function<QSize()> innerSize = [] { return QSize(800, 600); };
    // Told by the port and model windows once a choice is stored; the main
    // window shows it in its status bar.
    std::function<void()> portChosen = [] {};
    std::function<void()> modelConfirmed = [] {};
    std::function<QWidget*()> mainWidget = [] { return static_cast<QWidget*>(nullptr); };

    // Opens the manual at `section` (a window's objectName; empty: its start)
    // in the language in force: Help buttons and F1 come here. It opens the
    // manual viewer unless replaced (tests record what was asked for).
    std::function<void(const QString& section, bool chinese)> helpRequested;
    void help(const QString& section) { helpRequested(section, zh()); }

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
    bool step(bool forward);
    std::unique_ptr<Prompt> m_prompt;
    std::unique_ptr<File_Chooser> m_fileChooser = std::make_unique<Dialog_File_Chooser>();
};

}  // namespace rm7b
