/*
 * Finds the installed manual page for a language and shows it in one shared viewer window.
 * manualPage tries the folders from manualFolders in order and returns the first page that exists.
 * openManual warns with that same folder list when no page exists. Otherwise it builds the viewer
 * on the first call and afterwards points the viewer's browser at the page and section.
 */
#include "shell/help_viewer.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "shell/app_context.h"

namespace rm7b {

namespace {

// Each text row holds a key, then the Chinese and English texts; pick(chinese) chooses between the
// two.
constexpr Text_Row Viewer_Title{"Help_Viewer", "RM7B 编程软件使用手册", "RM7B Programming Software Manual"};
constexpr Text_Row No_Manual{"no_manual", "找不到使用手册，已查找：", "The manual was not found. Looked in: "};

QStringList manualFolders() {
    QStringList folders;
    // When the environment folder is set, it is searched before the build and install folders, so
    // a page there wins.
    if (QString env = qEnvironmentVariable("RM7B_MANUAL_DIR"); !env.isEmpty()) folders << env;
    folders << QCoreApplication::applicationDirPath() + "/../share/rm7b-cps/manual";
#ifdef RM7B_INSTALLED_MANUAL_DIR
    folders << QStringLiteral(RM7B_INSTALLED_MANUAL_DIR);
#endif
    return folders;
}

QString pageName(bool chinese) { return chinese ? "manual.zh.html" : "manual.en.html"; }

}  // namespace

QString manualPage(bool chinese) {
    for (const QString& folder : manualFolders()) {
        QFileInfo page(QDir(folder).filePath(pageName(chinese)));
        // The canonical path resolves the relative "../" and any links, giving an absolute path
        // for the file URL.
        if (page.isFile()) return page.canonicalFilePath();
    }
    return {};
}

void openManual(App_Context& ctx, const QString& section, bool chinese) {
    QString page = manualPage(chinese);
    if (page.isEmpty()) {
        ctx.warnText(qs(No_Manual.pick(chinese)) + manualFolders().join("; "));
        return;
    }
    // One viewer for the program's run, beside the main window, not inside it:
    // it stays readable while the window it explains is used.
    static QPointer<QDialog> viewer;
    // WA_DeleteOnClose deletes the dialog when it is closed, and the QPointer then reads null, so
    // the next call builds a fresh viewer.
    if (!viewer) {
        viewer = new QDialog(ctx.mainWidget(), Qt::Window);
        viewer->setObjectName("Help_Viewer");
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        auto* browser = new QTextBrowser(viewer);
        browser->setObjectName("Text_Manual");
        browser->setOpenLinks(true);
        browser->setOpenExternalLinks(false);
        auto* layout = new QVBoxLayout(viewer);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(browser);
        viewer->resize(760, 600);
    }
    // Found again by the object name set when it was built, so this works for a new viewer and a
    // reused one alike.
    auto* browser = viewer->findChild<QTextBrowser*>("Text_Manual");
    QUrl url = QUrl::fromLocalFile(page);
    if (!section.isEmpty()) url.setFragment(section);
    browser->setAccessibleName(qs(Viewer_Title.pick(chinese)));
    viewer->setWindowTitle(qs(Viewer_Title.pick(chinese)));
    // A section in the page already shown only scrolls to that anchor. A different page, or no
    // section, sets the source afresh.
    if (browser->source().adjusted(QUrl::RemoveFragment) == url.adjusted(QUrl::RemoveFragment) && !section.isEmpty())
        browser->scrollToAnchor(section);
    else
        browser->setSource(url);
    // An empty section means the start of the page, so a viewer reused after showing some section
    // opens at the top.
    if (section.isEmpty()) browser->verticalScrollBar()->setValue(0);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

}  // namespace rm7b
