#pragma once
// The three windows that talk to the radio. Each owns its port and its
// exchange (a Link_Driver) and the window's own Timer4.

#include <QTimer>

#include "shell/child_window.h"
#include "link/qt/link_driver.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace rm7b {

// Read and write: a start button, Cancel, Help, a status line and a bar.
class Link_Transfer_Window : public Child_Window {
    Q_OBJECT
public:
    Link_Transfer_Window(App_Context& ctx, Window_Id id, Radio_Link::Direction dir);
    void load() override;
    bool canClose() override;
    void unloading() override;
    const Link_Driver& driver() const { return m_driver; }

protected:
    void startPressed();
    void showProgress(int percent, int block);
    void succeeded();
    void failed(Message m);

    Radio_Link::Direction m_dir;
    Link_Driver m_driver;
    QTimer m_timer4;
    QLabel* m_status;
    QProgressBar* m_bar;
};

class Form_Comm_Read : public Link_Transfer_Window {
    Q_OBJECT
public:
    explicit Form_Comm_Read(App_Context& ctx);
};

class Form_Comm_Write : public Link_Transfer_Window {
    Q_OBJECT
public:
    explicit Form_Comm_Write(App_Context& ctx);
};

// Live transmit power adjustment at three frequency points.
class Form_Adjust_Txp : public Child_Window {
    Q_OBJECT
public:
    explicit Form_Adjust_Txp(App_Context& ctx);
    void load() override;
    void unloading() override;
    const Link_Driver& driver() const { return m_driver; }

private:
    int point() const;
    void loadScrolls();
    void scrolled(bool high, int value);
    void failed(Message m);

    Link_Driver m_driver;
    QTimer m_timer4;  // the link watchdog
    QRadioButton* m_points[3];
    QScrollBar* m_low;
    QScrollBar* m_high;
    QLabel* m_lowValue;
    QLabel* m_highValue;
    QProgressBar* m_bar;
    bool m_fromRadio = false;  // the scroll bars are being loaded from the identification
};

}  // namespace rm7b
