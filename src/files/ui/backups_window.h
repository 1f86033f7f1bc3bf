#pragma once
// The backups window: the backups kept of reads, writes and unsaved exits,
// newest first, with Open (the backup becomes the image, one undoable step)
// and Show folder.

#include <QString>
#include <QUrl>
#include <functional>
#include <vector>

#include "files/backups.h"
#include "shell/child_window.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace rm7b {

class Form_backups : public Child_Window {
    Q_OBJECT
public:
    explicit Form_backups(App_Context& ctx);
    void load() override;
    // A backup written meanwhile shows up when the window comes to the front.
    void activated() override { fillList(); }
    void imageReplaced() override {}

    // Opens the folder in the desktop's file manager; tests replace it.
    static std::function<bool(const QUrl&)>& folderOpener();

    const std::vector<Backup_Entry>& entries() const { return m_entries; }
    // Open: the chosen backup becomes the image.
    void openChosen();
    void showFolder();

private:
    void fillList();

    QLabel* m_folderLabel;
    QTableWidget* m_list;
    QPushButton* m_open;
    std::vector<Backup_Entry> m_entries;
};

}  // namespace rm7b
