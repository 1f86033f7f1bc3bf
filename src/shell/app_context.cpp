#include "shell/app_context.h"

namespace rm7b {

App_Context::App_Context() : m_prompt(std::make_unique<Message_Box_Prompt>()) {}

void App_Context::warn(const Text_Row& t, Title title, QWidget* parent) { warnText(text(t), title, parent); }

void App_Context::warnText(const QString& t, Title title, QWidget* parent) {
    m_prompt->warning(parent ? parent : mainWidget(), text(titleRow(title)), t);
}

bool App_Context::step(bool forward) {
    if (windows.transferRunning()) return false;
    committed();
    std::optional<Image_Snapshot> s = forward ? history.redo() : history.undo();
    if (!s) return false;
    Image_Snapshot before = snapshotOf(state);
    restoreSnapshot(*s, state);
    windows.showImageAgain();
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
