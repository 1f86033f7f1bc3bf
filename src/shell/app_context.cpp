#include "shell/app_context.h"

namespace rm7b {

App_Context::App_Context() : m_prompt(std::make_unique<Message_Box_Prompt>()) {}

void App_Context::warn(const Text_Row& t, Title title, QWidget* parent) { warnText(text(t), title, parent); }

void App_Context::warnText(const QString& t, Title title, QWidget* parent, const QString& detail) {
    m_prompt->warning(parent ? parent : mainWidget(), text(titleRow(title)), t, detail);
}

}  // namespace rm7b
