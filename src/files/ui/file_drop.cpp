#include "files/ui/file_drop.h"

#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "files/chann_file.h"
#include "files/file_texts.h"
#include "files/ui/csv_import_window.h"
#include "shell/app_context.h"

namespace rm7b {

File_Drop_Filter::File_Drop_Filter(App_Context& ctx, QWidget* target) : QObject(target), m_ctx(ctx) {
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

QString File_Drop_Filter::droppedFile(const QMimeData* mime) {
    if (!mime || !mime->hasUrls()) return {};
    for (const QUrl& url : mime->urls()) {
        if (!url.isLocalFile()) continue;
        QString suffix = QFileInfo(url.toLocalFile()).suffix().toLower();
        if (suffix == "chann" || suffix == "csv") return url.toLocalFile();
    }
    return {};
}

void File_Drop_Filter::openFile(App_Context& ctx, const QString& path) {
    if (QFileInfo(path).suffix().toLower() == "csv") return openCsvImport(ctx, path);
    // A transfer under way keeps its image: the reload would end it.
    if (!openWindowsMayReload(ctx)) return;
    // As the open dialog loads a file: all or nothing, the same messages.
#ifdef _WIN32
    std::filesystem::path native(path.toStdWString());
#else
    std::filesystem::path native(QFile::encodeName(path).toStdString());
#endif
    if (File_Error e = loadChannFile(native, ctx.state.Mem_Data)) return ctx.warnText(qs(describe(e, ctx.zh())));
    ctx.committed();
    // No window was activated by the drop: every open one shows the new image now.
    ctx.windows.reloadOpenWindows();
    ctx.warn(file_texts::Loaded);
}

bool File_Drop_Filter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* e = static_cast<QDragMoveEvent*>(event);
        if (droppedFile(e->mimeData()).isEmpty()) return false;
        e->setDropAction(Qt::CopyAction);
        e->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        QString path = droppedFile(e->mimeData());
        if (path.isEmpty()) return false;
        e->setDropAction(Qt::CopyAction);
        e->accept();
        // Opened once the drag has ended: the file manager that started it
        // waits for the drop to return, and a message box would hold it.
        QTimer::singleShot(0, this, [this, path] { openFile(m_ctx, path); });
        return true;
    }
    default: return QObject::eventFilter(watched, event);
    }
}

}  // namespace rm7b
