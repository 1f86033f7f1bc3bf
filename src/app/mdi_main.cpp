#include "app/mdi_main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "app/editor_undo_keys.h"
#include "app/main_texts.h"
#include "files/backup_texts.h"
#include "files/backups.h"
#include "files/qt/backup_folder.h"
#include "settings/model_rules.h"
#include "image/band.h"
#include "image/defaults.h"
#include "image/tones.h"
#include "app/drawn_icons.h"
#include "files/ui/csv_import_window.h"
#include "files/ui/file_drop.h"
#include "channels/ui/frm_chann.h"
#include "files/ui/card_print.h"
#include "shell/app_context.h"

namespace rm7b {

namespace {
struct Command {
    const char* control;
    Window_Id window;
};
// Menu entries that reopen a child window.
constexpr Command Menu_Commands[] = {
    {"File_Open", Window_Id::OpenChann}, {"File_save", Window_Id::SaveChann},
    {"File_saveas", Window_Id::SaveChann}, {"proc_type", Window_Id::Type},
    {"Channel_edit", Window_Id::Chann},  {"Optional_edit", Window_Id::Option},
    {"Dtmf_edit", Window_Id::Dtmf},      {"Test_edit", Window_Id::Test},
    {"Prog_read", Window_Id::Read},      {"Prog_write", Window_Id::Write},
    {"Prog_test", Window_Id::Adjust},    {"proc_setup", Window_Id::Setup},
    {"Prog_fleet", Window_Id::Fleet},
};
constexpr int Small_Screen_Width = 1000;
constexpr int Small_Screen_Height = 680;

// Tool bar button keys, left to right.
constexpr const char* Button_Keys[] = {"open", "save", "edit_chann", "read", "write", "Exit"};
// A click is dispatched on the key, compared in this order.
constexpr Command Toolbar_Commands[] = {
    {"open", Window_Id::OpenChann}, {"save", Window_Id::SaveChann}, {"edit_chann", Window_Id::Chann},
    {"read", Window_Id::Read},      {"write", Window_Id::Write},
};
}  // namespace

MDImain::MDImain(App_Context& ctx) : m_ctx(ctx), m_area(new QMdiArea(this)) {
    setObjectName("MDImain");
    m_area->setObjectName("MDIArea");
    // A window that closes hands over to the one used before it, not to the oldest.
    m_area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(m_area);
    // A child window reaching beyond the area stays reachable.
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    buildMenus();
    buildToolbar();
    buildStatusBar();
    buildHistoryCommands();
    m_ctx.windows.setArea(m_area);
    m_ctx.innerSize = [this] { return m_area->viewport()->size(); };
    m_ctx.portChosen = [this] { setPanelText(3, qs(main_texts::portPanelText(m_ctx.state))); };
    // After a confirmed model the band reads with one more blank in front.
    m_ctx.modelConfirmed = [this] {
        setPanelText(7, qs(" " + main_texts::bandPanelText(m_ctx.state.Band_Low, m_ctx.state.Band_High)));
    };
    m_ctx.mainWidget = [this] { return static_cast<QWidget*>(this); };
    // A dropped ".chann" file is opened, a dropped ".csv" file previewed for import.
    new File_Drop_Filter(m_ctx, this);
}

MDImain::~MDImain() {
    // The context outlives this window; it must not call back into it.
    m_ctx.historyChanged = [] {};
}

void MDImain::buildMenus() {
    auto action = [this](QWidget* parent, const char* name, QKeySequence key = {}) {
        auto* a = new QAction(this);
        a->setObjectName(name);
        a->setShortcut(key);
        parent->addAction(a);
        return a;
    };
    auto menu = [this](const char* name) {
        auto* m = new QMenu(this);
        m->setObjectName(name);
        menuBar()->addMenu(m);
        return m;
    };
    QMenu* file = menu("File");
    action(file, "File_New", QKeySequence("Ctrl+N"));  // no command attached
    action(file, "File_Open", QKeySequence("Ctrl+O"));
    action(file, "File_save", QKeySequence("Ctrl+S"));
    action(file, "File_saveas");
    connect(action(file, "File_exit"), &QAction::triggered, this, &QWidget::close);
    action(menuBar(), "proc_type");
    QMenu* edit = menu("Edit");
    for (auto* n : {"Channel_edit", "Optional_edit", "Dtmf_edit", "Test_edit"}) action(edit, n);
    addSheetEntries(edit);
    QMenu* prog = menu("Program");
    action(prog, "Prog_read", QKeySequence("Ctrl+R"));
    action(prog, "Prog_write", QKeySequence("Ctrl+W"));
    action(prog, "Prog_test", QKeySequence("Ctrl+T"));
    action(prog, "Prog_fleet");
    action(menuBar(), "proc_setup");
    QMenu* lang = menu("Language_Setup");
    auto* chn = action(lang, "Language_chn");
    auto* eng = action(lang, "Language_eng");
    chn->setCheckable(true);
    eng->setCheckable(true);
    connect(chn, &QAction::triggered, this, [this] { switchLanguage(true); });
    connect(eng, &QAction::triggered, this, [this] { switchLanguage(false); });
    connect(action(menuBar(), "Menu_About"), &QAction::triggered, this,
            [this] { m_ctx.windows.show(Window_Id::About); });
    connect(action(menuBar(), "Menu_exit"), &QAction::triggered, this, &QWidget::close);

    for (const auto& c : Menu_Commands) {
        auto* a = findChild<QAction*>(c.control);
        Window_Id id = c.window;
        connect(a, &QAction::triggered, this, [this, id] { m_ctx.windows.reopen(id); });
    }

    // Channel lists as CSV, after the design's entries of the File menu.
    file->addSeparator();
    connect(action(file, "File_import_csv"), &QAction::triggered, this, [this] { importCsvCommand(m_ctx); });
    connect(action(file, "File_export_csv"), &QAction::triggered, this, [this] { exportCsvCommand(m_ctx); });

    // The channel card on paper and in PDF, after the design's File entries.
    file->addSeparator();
    connect(action(file, "File_print", QKeySequence::Print), &QAction::triggered, this,
            [this] { printCard(m_ctx, this); });
    connect(action(file, "File_export_pdf"), &QAction::triggered, this, [this] { exportCardPdf(m_ctx, this); });
}

void MDImain::addSheetEntries(QMenu* edit) {
    // The channel table's spreadsheet commands, for the table while it is
    // the active window.
    edit->addSeparator();
    QList<QAction*> entries;
    for (const auto& e : sheetEntries()) {
        if (e.separatorBefore) edit->addSeparator();
        auto* a = new QAction(this);
        a->setObjectName("Edit_" + qs(e.caption->control));
        if (!e.keys.empty()) a->setShortcut(QKeySequence(qs(e.keys), QKeySequence::PortableText));
        a->setEnabled(false);
        edit->addAction(a);
        entries << a;
        const Sheet_Command c = e.command;
        connect(a, &QAction::triggered, this, [this, c] {
            if (auto* table = m_ctx.windows.get<frm_chann>(Window_Id::Chann)) table->runSheetCommand(c);
        });
    }
    connect(m_area, &QMdiArea::subWindowActivated, this, [entries](QMdiSubWindow* sub) {
        const bool table = sub && qobject_cast<frm_chann*>(sub->widget());
        for (auto* a : entries) a->setEnabled(table);
    });
}

void MDImain::buildToolbar() {
    auto* bar = addToolBar(QString());
    bar->setObjectName("Toolbar1");
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setMovable(false);
    for (const char* key : Button_Keys) {
        auto* a = new QAction(toolbarIcon(key), QString(), this);
        a->setObjectName(QString("Toolbar_") + key);
        a->setData(QString(key));
        bar->addAction(a);
        // No caption on the buttons; screen readers get the key, the mouse a
        // tool tip in the language in force (Set_Main_Captions).
        if (auto* w = bar->widgetForAction(a)) {
            w->setObjectName(QString("Button_") + key);
            w->setAccessibleName(key);
        }
        connect(a, &QAction::triggered, this, [this, a] { toolbarClicked(a->data().toString()); });
    }
}

void MDImain::toolbarClicked(const QString& key) {
    for (const auto& c : Toolbar_Commands)
        if (key == c.control) return void(m_ctx.windows.reopen(c.window));
    if (key == "Exit") close();
}

void MDImain::buildStatusBar() {
    statusBar()->setObjectName("StatusBar1");
    statusBar()->setSizeGripEnabled(false);
    for (int i = 0; i < 8; ++i) {
        auto* l = new QLabel(statusBar());
        l->setObjectName(QString("Panel%1").arg(i + 1));
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        statusBar()->addWidget(l);
        m_panels[i] = l;
    }
}

QString MDImain::panelText(int panel) const { return m_panels.at(panel - 1)->text(); }

void MDImain::setPanelText(int panel, const QString& text) {
    QLabel* l = m_panels.at(panel - 1);
    l->setText(text);
    l->setAccessibleName(text);
}

void MDImain::Set_Main_Captions(bool chinese, bool startup) {
    using namespace main_texts;
    for (const auto& r : Captions) {
        QString t = qs(r.pick(chinese));
        if (auto* a = findChild<QAction*>(qs(r.control))) a->setText(t);
        else if (auto* m = findChild<QMenu*>(qs(r.control))) m->setTitle(t);
    }
    findChild<QAction*>("Language_chn")->setChecked(chinese);
    findChild<QAction*>("Language_eng")->setChecked(!chinese);
    if (startup && chinese) findChild<QAction*>("proc_type")->setText(qs(Startup_Model.zh));
    setPanelText(1, qs(Panel1.pick(chinese)));
    setPanelText(2, QString());
    if (!startup) setPanelText(3, qs(portPanelText(m_ctx.state)));
    setPanelText(4, qs(Panel4.pick(chinese)));
    setPanelText(6, qs((startup ? Startup_Band : Panel6).pick(chinese)));
    setPanelText(8, qs(Panel8.pick(chinese)));
    setWindowTitle(qs(Window_Title.pick(chinese)));
    for (const auto& r : Toolbar_Tips)
        if (auto* a = findChild<QAction*>("Toolbar_" + qs(r.control))) a->setToolTip(qs(r.pick(chinese)));
    for (const auto& e : sheetEntries())
        findChild<QAction*>("Edit_" + qs(e.caption->control))->setText(qs(e.caption->pick(chinese)));
}

void MDImain::startUp() {
    Working_State& st = m_ctx.state;
    st.Lang_Chinese = true;
    QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry().size()
                                                    : QSize(1280, 800);
    // Two thirds of the screen; on a small screen (1366 x 768 and below) that
    // would squeeze the option window under what its controls need, so the
    // main window then takes up to 1000 x 680 of what the screen has.
    resize(std::min(screen.width(), std::max(static_cast<int>(screen.width() / 1.5), Small_Screen_Width)),
           std::min(screen.height(), std::max(static_cast<int>(screen.height() / 1.5), Small_Screen_Height)));
    // The window is shown once its texts are in place, just before the option
    // window opens: each caption set on a visible menu bar lays the whole bar
    // out again. Nothing is drawn before start-up returns, so the user sees
    // the same first picture either way.
    for (int i = 0; i < 8; ++i) m_panels[i]->setFixedWidth(width() * main_texts::Panel_Percent[i] / 100);
    setPanelText(1, QString());
    Set_Main_Captions(true, true);
    st.Comm_Port = 1;
    setPanelText(3, qs(main_texts::portPanelText(st)));
    st.Cur_Model = 1;
    Build_Tone_List();
    Build_Model_List(st);
    setPanelText(5, qs(Soft_Ver));
    setPanelText(7, qs(main_texts::bandPanelText(st.Band_Low, st.Band_High)));
    Load_Defaults(st);
    m_ctx.history.reset(snapshotOf(st));
    updateHistoryCommands();
    show();
    m_ctx.windows.reopen(Window_Id::Option);
}

void MDImain::switchLanguage(bool chinese) {
    m_ctx.state.Lang_Chinese = chinese;
    Set_Main_Captions(chinese);
    m_ctx.windows.reloadOpenWindows();
}

void MDImain::closeEvent(QCloseEvent* e) {
    // Exit asks nothing: every child window is unloaded, then the program ends.
    m_ctx.storeTypedName();
    m_ctx.windows.unloadAll();
    // An image changed since it was last opened, saved, read or written is
    // kept among the backups.
    m_ctx.committed();
    if (m_ctx.history.changedSinceMark()) {
        auto r = writeBackup(backupFolder(), m_ctx.state.Mem_Data, Backup_Kind::Unsaved, m_ctx.state.Cur_Model);
        if (!r) m_ctx.warnText(qs(backupFailedText(r, m_ctx.zh())), Title::Prompt, this);
        else m_ctx.history.setMark();
    }
    e->accept();
}

// --- undo, redo, New and the backups: entries after each menu's own ---------------------

void MDImain::buildHistoryCommands() {
    auto* edit = findChild<QMenu*>("Edit");
    auto* undo = new QAction(this);
    undo->setObjectName("Edit_Undo");
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    auto* redo = new QAction(this);
    redo->setObjectName("Edit_Redo");
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addSeparator();
    edit->addAction(undo);
    edit->addAction(redo);
    connect(undo, &QAction::triggered, this, [this] { m_ctx.stepBack(); });
    connect(redo, &QAction::triggered, this, [this] { m_ctx.stepForward(); });
    qApp->installEventFilter(new Editor_Undo_Keys(this));
    m_ctx.historyChanged = [this] { updateHistoryCommands(); };
    updateHistoryCommands();

    connect(findChild<QAction*>("File_New"), &QAction::triggered, this, &MDImain::newImage);
    auto* backups = new QAction(this);
    backups->setObjectName("File_Backups");
    findChild<QMenu*>("File")->addSeparator();
    findChild<QMenu*>("File")->addAction(backups);
    connect(backups, &QAction::triggered, this, [this] { m_ctx.windows.reopen(Window_Id::Backups); });
}

void MDImain::updateHistoryCommands() {
    // While a transfer runs the image must stay as it is: undo and redo wait.
    const bool idle = !m_ctx.windows.transferRunning();
    findChild<QAction*>("Edit_Undo")->setEnabled(idle && m_ctx.history.canUndo());
    findChild<QAction*>("Edit_Redo")->setEnabled(idle && m_ctx.history.canRedo());
}

// A fresh image of the selected model, as `rm7b new` writes it; one step.
void MDImain::newImage() {
    if (m_ctx.windows.transferRunning()) return;
    m_ctx.storeTypedName();
    m_ctx.committed();
    Image_Snapshot before = snapshotOf(m_ctx.state);
    m_ctx.state.Mem_Data = startImage(m_ctx.state.Cur_Model);
    Read_Band(m_ctx.state);
    m_ctx.imageReplaced(before);
}

}  // namespace rm7b
