#include "app/mdi_main.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "app/main_texts.h"
#include "image/band.h"
#include "image/defaults.h"
#include "image/tones.h"
#include "app/drawn_icons.h"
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
    buildMenus();
    buildToolbar();
    buildStatusBar();
    m_ctx.windows.setArea(m_area);
    m_ctx.innerSize = [this] { return m_area->viewport()->size(); };
    m_ctx.portChosen = [this] { setPanelText(3, qs(main_texts::portPanelText(m_ctx.state))); };
    // After a confirmed model the band reads with one more blank in front.
    m_ctx.modelConfirmed = [this] {
        setPanelText(7, qs(" " + main_texts::bandPanelText(m_ctx.state.Band_Low, m_ctx.state.Band_High)));
    };
    m_ctx.mainWidget = [this] { return static_cast<QWidget*>(this); };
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
    QMenu* prog = menu("Program");
    action(prog, "Prog_read", QKeySequence("Ctrl+R"));
    action(prog, "Prog_write", QKeySequence("Ctrl+W"));
    action(prog, "Prog_test", QKeySequence("Ctrl+T"));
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

    // The channel card on paper and in PDF, after the design's File entries.
    file->addSeparator();
    connect(action(file, "File_print", QKeySequence::Print), &QAction::triggered, this,
            [this] { printCard(m_ctx, this); });
    connect(action(file, "File_export_pdf"), &QAction::triggered, this, [this] { exportCardPdf(m_ctx, this); });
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
        // No caption and no tool tip on the buttons; screen readers get the key.
        if (auto* w = bar->widgetForAction(a)) {
            w->setObjectName(QString("Button_") + key);
            w->setAccessibleName(key);
            w->setToolTip(QString());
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
    m_ctx.windows.unloadAll();
    e->accept();
}

}  // namespace rm7b
