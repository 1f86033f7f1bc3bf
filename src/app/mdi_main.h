#pragma once
// The program's only top-level window: menus, tool bar, eight status panels,
// the start-up sequence and the language switch. It edits nothing itself;
// every command opens a child window through the registry.

#include <QMainWindow>
#include <array>

class QLabel;
class QMdiArea;

namespace rm7b {

class App_Context;

class MDImain : public QMainWindow {
    Q_OBJECT
public:
    explicit MDImain(App_Context& ctx);
    ~MDImain() override;

    // The start-up sequence, in its order; shows the window.
    void startUp();
    // Language_chn / Language_eng.
    void switchLanguage(bool chinese);
    // The menu captions, language check marks, panels 1, 2, (3), 4, 6, 8 and
    // the title. At start-up panel 3 is left alone and two captions read
    // "机 型" and "频 段".
    void Set_Main_Captions(bool chinese, bool startup = false);
    // A tool bar click, dispatched by the button's key.
    void toolbarClicked(const QString& key);

    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text);
    QMdiArea* area() const { return m_area; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildMenus();
    void addSheetEntries(class QMenu* edit);
    void buildToolbar();
    void buildStatusBar();
    void buildHistoryCommands();
    void updateHistoryCommands();
    void newImage();

    App_Context& m_ctx;
    QMdiArea* m_area;
    std::array<QLabel*, 8> m_panels{};
};

}  // namespace rm7b
