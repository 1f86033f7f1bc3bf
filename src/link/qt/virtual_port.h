#pragma once
// The built-in virtual radio as a port. Bytes take the time a 9600 8N1 line
// gives them (10 bits each, one direction at a time per wire) unless the
// line is set unpaced.

#include <QElapsedTimer>
#include <QTimer>
#include <map>

#include "link/qt/link_port.h"

namespace rm7b {

class Virtual_Link_Port : public Link_Port {
public:
    Virtual_Link_Port(const Working_State& st, QObject* parent);
    ~Virtual_Link_Port() override;
    bool open() override;
    void close() override;
    bool isOpen() const override { return m_open; }
    Port_Problem problem() const override { return m_problem; }
    void clearInput() override { m_rx.clear(); }
    void clearOutput() override;
    void write(const QByteArray& bytes) override;
    QByteArray readAll() override;

private:
    struct Event {
        bool toRadio;  // else from the radio
        QByteArray bytes;
    };
    void at(qint64 ns, Event e);
    void arm();
    void runDue();
    void toRadio(const QByteArray& bytes);

    const Working_State& m_st;
    int m_line;  // which virtual radio
    bool m_open = false;
    Port_Problem m_problem;
    QByteArray m_rx;
    QElapsedTimer m_clock;
    QTimer m_timer;
    std::multimap<qint64, Event> m_events;
    qint64 m_inFree = 0;   // when the wire to the radio is free again (ns)
    qint64 m_outFree = 0;  // when the wire from the radio is free again
    quint64 m_generation = 0;
};

}  // namespace rm7b
