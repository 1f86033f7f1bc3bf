/*
 * Implements the drive, folder and file chooser shared by the open and save channel-file dialogs,
 * plus a loading helper used outside them. setFolder is the one way to move: it syncs the drive
 * box, then refills the folder and file lists, and both the drive choice and folder activation
 * route through it. confirm checks the typed name, then hands a full path to the subclass's act,
 * and closes the window only when act reports success. On success, the open and save subclasses
 * both commit, set the history mark and record the file as the image's source.
 */
#include "files/ui/chann_dialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>
#include <filesystem>

#include "shell/app_context.h"
#include "shell/captions.h"
#include "files/chann_file.h"
#include "files/chann_name.h"
#include "files/file_texts.h"

namespace rm7b {

// On Windows the wide-string form keeps every character of the name. Elsewhere QFile::encodeName
// gives the bytes the local file system expects.
std::filesystem::path nativePath(const QString& path) {
#ifdef _WIN32
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

namespace {

// Item data role that holds each folder item's absolute path, because the shown text is indented
// and shortened.
constexpr int Path_Role = Qt::UserRole;

// The drives: drive letters where the system has them, else the file system
// root and every mounted volume.
QStringList driveRoots() {
    QStringList roots;
    // Without drive letters, QDir::drives gives only the root, so mounted volumes are added below
    // it, skipping roots already listed.
    for (const QFileInfo& d : QDir::drives()) roots << d.absoluteFilePath();
#ifndef _WIN32
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady() && !roots.contains(v.rootPath())) roots << v.rootPath();
#endif
    return roots;
}

}  // namespace

// Widgets get the object names that the caption table and List_Names refer to. Captions and
// accessible names are filled in load, not here.
Chann_File_Dialog::Chann_File_Dialog(App_Context& ctx, Window_Id id, std::span<const Text_Row> captions)
    : Child_Window(ctx, id), m_captions(captions) {
    auto* driveLabel = new QLabel(this);
    driveLabel->setObjectName("Label_drive");
    m_drive = new QComboBox(this);
    m_drive->setObjectName("Drive1");
    driveLabel->setBuddy(m_drive);
    m_dirs = new QListWidget(this);
    m_dirs->setObjectName("Dir1");
    m_files = new QListWidget(this);
    m_files->setObjectName("File1");
    auto* nameLabel = new QLabel(this);
    nameLabel->setObjectName("Label_Name");
    m_name = new QLineEdit(qs(file_texts::Pattern), this);
    m_name->setObjectName("Text1");
    nameLabel->setBuddy(m_name);
    auto* enter = new QPushButton(this);
    enter->setObjectName("Command_enter");
    enter->setDefault(true);
    auto* close = new QPushButton(this);
    close->setObjectName("Command_close");

    auto* grid = new QGridLayout(this);
    grid->addWidget(driveLabel, 0, 0);
    grid->addWidget(m_drive, 0, 1);
    grid->addWidget(m_dirs, 1, 0, 1, 2);
    grid->addWidget(m_files, 1, 2, 1, 2);
    grid->addWidget(nameLabel, 2, 0);
    grid->addWidget(m_name, 2, 1, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(enter);
    buttons->addWidget(close);
    grid->addLayout(buttons, 3, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    connect(m_drive, &QComboBox::activated, this, &Chann_File_Dialog::driveChosen);
    connect(m_dirs, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { setFolder(item->data(Path_Role).toString()); });
    // A single click only copies the file name. Activation (double click or Enter) also confirms.
    connect(m_files, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { m_name->setText(item->text()); });
    connect(m_files, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        m_name->setText(item->text());
        confirm();
    });
    connect(m_name, &QLineEdit::returnPressed, this, &Chann_File_Dialog::confirm);
    connect(enter, &QPushButton::clicked, this, &Chann_File_Dialog::confirm);
    connect(close, &QPushButton::clicked, this, &Child_Window::closeWindow);
}

void Chann_File_Dialog::load() {
    bool zh = m_ctx.zh();
    applyCaptions(this, m_captions, zh);
    for (const auto& r : file_texts::List_Names)
        if (auto* w = findChild<QWidget*>(qs(r.control))) w->setAccessibleName(qs(r.pick(zh)));
    // The boxes are named by their labels, without the colon.
    m_drive->setAccessibleName(labelName(findChild<QLabel*>("Label_drive")->text()));
    // The findChild results are dereferenced, so both labels must keep the object names the
    // constructor gave them.
    m_name->setAccessibleName(labelName(findChild<QLabel*>("Label_Name")->text()));
    fillDrives();
    // Each load starts in the process's current directory.
    setFolder(QDir::currentPath());

    QWidget* main = m_ctx.mainWidget();
    QSize outer = main ? main->size() : innerSize();
    // Sized from the main window: 900×650 gives 600×500, centred horizontally at the top.
    int w = static_cast<int>(outer.width() / 1.5), h = static_cast<int>(outer.height() / 1.3);
    place(w, h, (outer.width() - w) / 2, 0);
}

void Chann_File_Dialog::fillDrives() {
    m_drive->clear();
    for (const QString& root : driveRoots()) m_drive->addItem(QDir::toNativeSeparators(root), root);
}

void Chann_File_Dialog::driveChosen(int index) { setFolder(m_drive->itemData(index).toString()); }

void Chann_File_Dialog::setFolder(const QString& path) {
    QDir dir(path);
    // A folder that does not exist leaves the whole view unchanged.
    if (!dir.exists()) return;
    m_folder = dir.absolutePath();
    // The drive holding the folder: the longest root that starts its path.
    int best = -1;
    // The longest match matters for nested mounts: for /home/x with roots / and /home, /home is
    // chosen.
    for (int i = 0; i < m_drive->count(); ++i) {
        QString root = m_drive->itemData(i).toString();
        // Adding '/' when the root lacks one stops root /mnt/a from claiming /mnt/ab. A root such
        // as "/" is not doubled.
        bool holds = m_folder == root ||
                     m_folder.startsWith(root.endsWith('/') ? root : root + '/');
        if (holds && (best < 0 || root.size() > m_drive->itemData(best).toString().size())) best = i;
    }
    if (best >= 0) m_drive->setCurrentIndex(best);
    fillFolders();
    fillFiles();
}

// The folder list: the open folders from the root down to the current one,
// then the current folder's subfolders, indented by depth.
void Chann_File_Dialog::fillFolders() {
    m_dirs->clear();
    QStringList chain;
    // Walks upward from the current folder, prepending each one, so the chain runs root first. The
    // walk stops at the root or when cdUp fails.
    for (QDir d(m_folder);; ) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp()) break;
    }
    QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    auto add = [&](const QString& path, int depth, const QIcon& icon) {
        QString name = QDir(path).isRoot() ? QDir::toNativeSeparators(path) : QFileInfo(path).fileName();
        // Two spaces per depth level give the tree look. Roots keep their native spelling, such as
        // "C:\".
        auto* item = new QListWidgetItem(icon, QString(depth * 2, ' ') + name, m_dirs);
        item->setData(Path_Role, path);
        return item;
    };
    for (int i = 0; i < chain.size(); ++i) add(chain[i], i, open);
    // The current folder is the chain's last entry. It is selected before its subfolders are
    // appended below it.
    m_dirs->setCurrentRow(m_dirs->count() - 1);
    QDir current(m_folder);
    // Subfolders sit one level deeper than the current folder, whose depth is chain.size() - 1.
    for (const QString& sub : current.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        add(current.filePath(sub), static_cast<int>(chain.size()), closed);
}

void Chann_File_Dialog::fillFiles() {
    m_files->clear();
    // The pattern matches regardless of case, so radio.CHANN is listed too.
    QDir dir(m_folder, qs(file_texts::Pattern), QDir::Name | QDir::IgnoreCase, QDir::Files);
    m_files->addItems(dir.entryList());
}

void Chann_File_Dialog::confirm() {
    // The verdict chooses which message to show. An accepted check yields check.name, which
    // channPath joins to the folder.
    Name_Check check = checkChannName(m_name->text().toStdString());
    Name_Texts texts = nameTexts();
    // Each refusal warns and returns, leaving the dialog open with the typed name.
    if (check.verdict == Name_Verdict::Invalid) return m_ctx.warn(texts.invalid, Title::Prompt, this);
    if (check.verdict == Name_Verdict::Bad_Suffix) return m_ctx.warn(texts.suffix, Title::Prompt, this);
    if (act(QString::fromStdString(channPath(m_folder.toStdString(), check.name)))) closeWindow();
}

Form_open_chann::Form_open_chann(App_Context& ctx)
    : Chann_File_Dialog(ctx, Window_Id::OpenChann, file_texts::Open_Captions) {}

Chann_File_Dialog::Name_Texts Form_open_chann::nameTexts() const {
    return {file_texts::Open_Invalid_Name, file_texts::Open_Bad_Suffix};
}

// All or nothing: a damaged file is refused with its message and the image
// stays as it was.
bool Form_open_chann::act(const QString& path) {
    if (File_Error e = loadChannFile(nativePath(path), m_ctx.state.Mem_Data)) {
        m_ctx.warnText(qs(describe(e, m_ctx.zh())), Title::Prompt, this);
        return false;
    }
    // committed then setMark make the loaded image the unchanged baseline. imageFile and
    // imageFromRadio then name the file as its source.
    m_ctx.committed();
    m_ctx.history.setMark();
    m_ctx.imageFile = path.toStdString();
    m_ctx.imageFromRadio = false;
    m_ctx.warn(file_texts::Loaded, Title::Prompt, this);
    return true;
}

bool loadChannInto(App_Context& ctx, const QString& path, QWidget* parent) {
    if (File_Error e = loadChannFile(nativePath(path), ctx.state.Mem_Data)) {
        ctx.warnText(qs(describe(e, ctx.zh())), Title::Prompt, parent);
        return false;
    }
    // Unlike Form_open_chann::act, this reloads every open window and leaves imageFile and
    // imageFromRadio unchanged.
    ctx.windows.reloadOpenWindows();
    ctx.committed();
    ctx.history.setMark();  // as opened from the file: nothing changed yet
    ctx.warn(file_texts::Loaded, Title::Prompt, parent);
    return true;
}

Form_save_chann::Form_save_chann(App_Context& ctx)
    : Chann_File_Dialog(ctx, Window_Id::SaveChann, file_texts::Save_Captions) {}

void Form_save_chann::load() {
    // A channel name still being typed in the channel table belongs in the file.
    m_ctx.storeTypedName();
    Chann_File_Dialog::load();
}

Chann_File_Dialog::Name_Texts Form_save_chann::nameTexts() const {
    return {file_texts::Save_Invalid_Name, file_texts::Save_Bad_Suffix};
}

bool Form_save_chann::act(const QString& path) {
    // On failure the dialog stays open with the error text, so another name or folder can be
    // tried.
    if (File_Error e = saveChannFile(nativePath(path), m_ctx.state.Mem_Data)) {
        m_ctx.warnText(qs(describe(e, m_ctx.zh())), Title::Prompt, this);
        return false;
    }
    // Saving also sets the history mark, so the image counts as unchanged with respect to the file
    // just written.
    m_ctx.committed();
    m_ctx.history.setMark();
    m_ctx.imageFile = path.toStdString();
    m_ctx.imageFromRadio = false;
    m_ctx.warn(file_texts::Saved, Title::Prompt, this);
    return true;
}

}  // namespace rm7b
