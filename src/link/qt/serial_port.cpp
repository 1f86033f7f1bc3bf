// The real serial port, and the choice of device behind COM1..COM8.

#include <QMap>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QTimer>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <poll.h>
#endif

#include "image/working_state.h"
#include "link/port_order.h"
#include "link/qt/link_port.h"
#include "link/qt/virtual_port.h"

namespace rm7b {

namespace {

class Serial_Link_Port : public Link_Port {
public:
    Serial_Link_Port(QString device, QObject* parent) : Link_Port(parent), m_port(this) {
        m_port.setPortName(device);
        connect(&m_port, &QSerialPort::readyRead, this, &Link_Port::readyRead);
        connect(&m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
            if (e == QSerialPort::ResourceError || e == QSerialPort::ReadError) goneAway();
        });
#ifdef Q_OS_UNIX
        // A device that hangs up does not always make the port report an
        // error (a read may just return nothing), so look at the line itself.
        m_alive.setInterval(200);
        connect(&m_alive, &QTimer::timeout, this, [this] {
            pollfd p{static_cast<int>(m_port.handle()), POLLIN, 0};
            if (m_port.isOpen() && poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) goneAway();
        });
#endif
    }
    bool open() override {
        if (m_port.portName().isEmpty()) return false;
        m_port.setReadBufferSize(1024);
        if (!m_port.open(QIODevice::ReadWrite)) return false;
        bool ok = m_port.setBaudRate(QSerialPort::Baud9600) && m_port.setDataBits(QSerialPort::Data8) &&
                  m_port.setParity(QSerialPort::NoParity) && m_port.setStopBits(QSerialPort::OneStop);
        if (!ok) m_port.close();
        if (ok) m_alive.start();
        return ok;
    }
    void close() override {
        m_alive.stop();
        if (m_port.isOpen()) {
            m_port.flush();
            m_port.close();
        }
    }
    bool isOpen() const override { return m_port.isOpen(); }
    void clearInput() override {
        if (m_port.isOpen()) m_port.clear(QSerialPort::Input);
    }
    void clearOutput() override {
        if (m_port.isOpen()) m_port.clear(QSerialPort::Output);
    }
    void write(const QByteArray& bytes) override {
        if (!m_port.isOpen()) return;
        m_port.write(bytes);
        m_port.flush();  // onto the line now, not on the next turn of the event loop
    }
    QByteArray readAll() override { return m_port.readAll(); }

private:
    void goneAway() {
        if (!m_port.isOpen()) return;
        m_alive.stop();
        m_port.close();
        emit lost();
    }

    QSerialPort m_port;
    QTimer m_alive;
};

}  // namespace

QStringList serialDevices() {
    std::vector<std::string> names;
    QMap<QString, QString> location;
    for (const auto& p : QSerialPortInfo::availablePorts()) {
        names.push_back(p.portName().toStdString());
        location[p.portName()] = p.systemLocation();
    }
    QStringList out;
    for (const auto& n : orderSerialDevices(std::move(names))) out << location.value(QString::fromStdString(n));
    return out;
}

QString comDevice(int k) {
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(k);
#else
    auto devices = serialDevices();
    return k >= 1 && k <= devices.size() ? devices[k - 1] : QString();
#endif
}

QString portDevice(const Working_State& st) {
    if (!st.Port_Device.empty()) return QString::fromStdString(st.Port_Device);
    return comDevice(st.Comm_Port);
}

std::unique_ptr<Link_Port> makeLinkPort(const Working_State& st, QObject* parent) {
    QString device = portDevice(st);
    if (virtualIndex(device.toStdString())) return std::make_unique<Virtual_Link_Port>(st, parent);
    return std::make_unique<Serial_Link_Port>(device, parent);
}

}  // namespace rm7b
