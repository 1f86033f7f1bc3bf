#include "app/about_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QVBoxLayout>

#include "app/main_texts.h"
#include "shell/app_context.h"
#include "shell/captions.h"
#include "image/version.h"

namespace rm7b {

namespace {
// "rm7b-cps 1.2", "Qt 6.4.2" and the platform, one a line.
QString systemInformation() {
    return QString("rm7b-cps %1\nQt %2\n%3 (%4)")
        .arg(Program_Version, qVersion(), QSysInfo::prettyProductName(), QSysInfo::currentCpuArchitecture());
}
}  // namespace

About_Window::About_Window(App_Context& ctx) : Child_Window(ctx, Window_Id::About) {
    auto* v = new QVBoxLayout(this);
    for (auto* name : {"Label_product", "Label_version", "Label_designer", "Label_warning"}) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        l->setWordWrap(true);
        v->addWidget(l);
    }
    auto* buttons = buttonRow(this, {"Command_ok", "Command_sysinfo"});
    v->addLayout(buttons);
    connect(findChild<QPushButton*>("Command_ok"), &QPushButton::clicked, this, &Child_Window::closeWindow);
    // No system information program to start here: the button tells what a
    // report of a fault needs, the program's version, Qt's and the platform.
    connect(findChild<QPushButton*>("Command_sysinfo"), &QPushButton::clicked, this,
            [this] { m_ctx.warnText(systemInformation(), Title::Prompt, this); });
}

void About_Window::load() {
    applyCaptions(this, main_texts::About, m_ctx.zh());
    auto* version = findChild<QLabel*>("Label_version");
    version->setText(version->text() + qs(Soft_Ver));
    QSize inner = innerSize();
    int w = std::min(inner.width(), 460), h = 260;
    place(w, h, (inner.width() - w) / 2, (inner.height() - h) / 2 - twipsToPx(500));
}

}  // namespace rm7b
