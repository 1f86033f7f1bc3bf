#pragma once
// Files dropped on the main window (or on any window inside it that takes no
// drop itself, such as the channel table): a ".chann" file is loaded as the
// open dialog loads it, with its checks and messages; a ".csv" file opens the
// import preview. Other drops are not taken.

#include <QObject>
#include <QString>

class QMimeData;

namespace rm7b {

class App_Context;

class File_Drop_Filter : public QObject {
    Q_OBJECT
public:
    // Watches `target`, which it makes take drops.
    File_Drop_Filter(App_Context& ctx, QWidget* target);

    // The first local file of the drop that this program opens; empty when none.
    static QString droppedFile(const QMimeData* mime);
    // Opens a ".chann" or ".csv" file as a drop does.
    static void openFile(App_Context& ctx, const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    App_Context& m_ctx;
};

}  // namespace rm7b
