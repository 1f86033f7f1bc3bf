#pragma once
// The two channel-file dialogs: Form_open_chann loads a ".chann" file into the
// image, Form_save_chann writes the image to one. Both show a drive list, a
// folder list and the "*.chann" files of the folder; the typed name passes
// the name checks before any file is touched.

#include <QString>
#include <filesystem>

#include <span>

#include "image/texts.h"
#include "shell/child_window.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace rm7b {

// A path chosen in a window as the file system spells it.
std::filesystem::path nativePath(const QString& path);

// Loads a ".chann" file into the image as the open dialog does: all or
// nothing, its message either way, open windows shown afresh. True when loaded.
bool loadChannInto(App_Context& ctx, const QString& path, QWidget* parent = nullptr);

class Chann_File_Dialog : public Child_Window {
    Q_OBJECT
public:
    Chann_File_Dialog(App_Context& ctx, Window_Id id, std::span<const Text_Row> captions);

    void load() override;
    // The folder Dir1 shows and whose files File1 lists.
    QString folder() const { return m_folder; }
    void setFolder(const QString& path);
    // Command_enter: the name checks, then the dialog's own work.
    void confirm();

protected:
    struct Name_Texts {
        const Text_Row& invalid;
        const Text_Row& suffix;
    };
    virtual Name_Texts nameTexts() const = 0;
    // Loads or saves `path`; true when done (the dialog then closes).
    virtual bool act(const QString& path) = 0;

private:
    void fillDrives();
    void fillFolders();
    void fillFiles();
    void driveChosen(int index);

    std::span<const Text_Row> m_captions;
    QComboBox* m_drive;
    QListWidget* m_dirs;
    QListWidget* m_files;
    QLineEdit* m_name;
    QString m_folder;
};

class Form_open_chann : public Chann_File_Dialog {
    Q_OBJECT
public:
    explicit Form_open_chann(App_Context& ctx);

protected:
    Name_Texts nameTexts() const override;
    bool act(const QString& path) override;
};

class Form_save_chann : public Chann_File_Dialog {
    Q_OBJECT
public:
    explicit Form_save_chann(App_Context& ctx);
    void load() override;

protected:
    Name_Texts nameTexts() const override;
    bool act(const QString& path) override;
};

}  // namespace rm7b
