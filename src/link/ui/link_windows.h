#pragma once
// The three windows that talk to the radio. Each owns its port and its
// exchange (a Link_Driver) and the window's own Timer4.

#include <QTimer>
#include <memory>

#include "image/working_state.h"
#include "shell/child_window.h"
#include "link/qt/link_driver.h"

class QCheckBox;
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
    bool transferring() const override;
    const Link_Driver& driver() const { return m_driver; }

protected:
    void startPressed();
    void showProgress(int percent, int block);
    void succeeded();
    void failed(Message m);
    // Verify after write: the pause, the read-back and the compare.
    void startReadBack();
    void readBackDone();
    void readBackFailed();
    // The transfer started or ended: the main window's Undo and Redo follow.
    void transferChanged();

    Radio_Link::Direction m_dir;
    Link_Driver m_driver;
    QTimer m_timer4;
    QLabel* m_status;
    QProgressBar* m_bar;
    QCheckBox* m_verifyBox = nullptr;  // the write window's "Verify after writing"

    Memory_Image m_sent;        // the image a write sent
    int m_sentModel = 1;
    bool m_blocksMoved = false;  // a write got blocks into the radio since its start
    QTimer m_verifyPause;
    Working_State m_back;        // the read-back goes here, never into the image
    std::unique_ptr<Link_Driver> m_verify;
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
