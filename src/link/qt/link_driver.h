#pragma once
// Runs a Radio_Link on a real port and real timers: the link windows and the
// command-line tool both drive their exchange through one of these. It keeps
// the working state's Port_Error: set when the link reports a port failure,
// cleared when the port opens.

#include <QObject>
#include <QTimer>
#include <array>
#include <memory>

#include "link/qt/link_port.h"
#include "link/radio_link.h"

namespace rm7b {

class Link_Driver : public QObject {
    Q_OBJECT
public:
    explicit Link_Driver(Working_State& st, QObject* parent = nullptr);
    ~Link_Driver() override;

    // False when the port could not be opened: the port message has been
    // given and nothing runs.
    bool start(Radio_Link::Direction d);
    void sendAdjust() { run(m_link.sendAdjust()); }
    void watchdog() { run(m_link.watchdog()); }
    void leave() { run(m_link.leave()); }
    const Radio_Link& link() const { return m_link; }
    bool portOpen() const { return m_port && m_port->isOpen(); }
    // The cause that follows a message about the port (the port message after
    // a failed open or a lost device, the failed connection after the last
    // retry), in the chosen language; empty after any other message.
    std::string causeOf(const Message& m, bool zh) const;

signals:
    void progress(int percent, int block);
    void identified();
    void message(rm7b::Message m);
    void succeeded();
    void failed(rm7b::Message m);
    void closeWindow();

private:
    void run(const Link_Actions& actions);
    void onReadyRead();
    void onLost();

    Working_State& m_st;
    Radio_Link m_link;
    std::unique_ptr<Link_Port> m_port;
    std::array<QTimer, 4> m_timers;  // Timer1..Timer3 (slot 0 unused)
    bool m_portFailed = false;       // a Port_Failed action came since start()
    Port_Problem m_problem;          // why the port last failed
};

}  // namespace rm7b
