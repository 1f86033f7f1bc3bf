/*
 * Carries out the shared context's prompts and its undo and redo. Warnings and questions go
 * through the replaceable prompt service, with the main widget as parent when none is given and
 * texts in the language in force. A history step restores a snapshot into the working state and
 * has every open window show it again. It tells the main window whenever the model or a band limit
 * changed.
 */
#include "shell/app_context.h"

#include "shell/help_viewer.h"

namespace rm7b {

App_Context::App_Context() : m_prompt(std::make_unique<Message_Box_Prompt>()) {
    helpRequested = [this](const QString& section, bool chinese) { openManual(*this, section, chinese); };
}

void App_Context::warn(const Text_Row& t, Title title, QWidget* parent) { warnText(text(t), title, parent); }

void App_Context::warnText(const QString& t, Title title, QWidget* parent, const QString& detail) {
    m_prompt->warning(parent ? parent : mainWidget(), text(titleRow(title)), t, detail);
}

bool App_Context::ask(const Text_Row& t, QWidget* parent) {
    static constexpr Text_Row Yes{"yes", "是", "Yes"}, No{"no", "否", "No"};
    return m_prompt->question(parent ? parent : mainWidget(), text(Title_Prompt), text(t), text(Yes), text(No));
}

bool App_Context::step(bool forward) {
    if (windows.transferRunning()) return false;
    // Recording first turns a change that was stored but not yet committed into its own step, so
    // undo goes back over it rather than losing it.
    committed();
    std::optional<Image_Snapshot> s = forward ? history.redo() : history.undo();
    if (!s) return false;
    Image_Snapshot before = snapshotOf(state);
    restoreSnapshot(*s, state);
    windows.showImageAgain();
    // The model and band are compared with the state before the restore, so the status panels
    // update only when one of them differs.
    if (before.Cur_Model != s->Cur_Model || before.Band_Low != s->Band_Low || before.Band_High != s->Band_High)
        modelConfirmed();
    historyChanged();
    return true;
}

void App_Context::imageReplaced(const Image_Snapshot& before) {
    committed();
    windows.showImageAgain();
    if (before.Cur_Model != state.Cur_Model || before.Band_Low != state.Band_Low || before.Band_High != state.Band_High)
        modelConfirmed();
}

}  // namespace rm7b
