// The real serial port, and the choice of device behind COM1..COM8.

#include <QFile>
#include <QMap>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QTimer>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#include <cerrno>

#include "image/working_state.h"
#include "link/port_order.h"
#include "link/qt/link_port.h"
#include "link/qt/virtual_port.h"

namespace rm7b {

// The adapter hands the core Qt's error codes as they are.
static_assert(int(Serial_Error::Device_Not_Found) == QSerialPort::DeviceNotFoundError);
static_assert(int(Serial_Error::Permission) == QSerialPort::PermissionError);
static_assert(int(Serial_Error::Open) == QSerialPort::OpenError);
static_assert(int(Serial_Error::Write) == QSerialPort::WriteError);
static_assert(int(Serial_Error::Read) == QSerialPort::ReadError);
static_assert(int(Serial_Error::Resource) == QSerialPort::ResourceError);
static_assert(int(Serial_Error::Unsupported_Operation) == QSerialPort::UnsupportedOperationError);
static_assert(int(Serial_Error::Unknown) == QSerialPort::UnknownError);
static_assert(int(Serial_Error::Timeout) == QSerialPort::TimeoutError);
static_assert(int(Serial_Error::Not_Open) == QSerialPort::NotOpenError);

namespace {

std::vector<std::string> deviceNames() {
    std::vector<std::string> out;
    // Converts the ordered list from serialDevices into plain strings; refused attaches it to the
    // problem only when the cause is No_Device.
    for (const auto& d : serialDevices()) out.push_back(d.toStdString());
    return out;
}

// Result of lookAt. The group is filled whenever stat succeeds, even if a later check fails, and
// refused copies it next to the user name.
struct Device_Look {
    int err = 0;  // errno of the look; 0: a character device this user may read and write
    std::string group;
};

// Asks the system about the device directly: the port's own error code
// folds several causes into one.
Device_Look lookAt(const QString& device) {
    Device_Look look;
    // An empty name, as comDevice gives when no device is behind the chosen COM number, is
    // reported as ENOENT without touching the file system.
    if (device.isEmpty()) {
        look.err = ENOENT;
        return look;
    }
#ifdef Q_OS_UNIX
    QByteArray path = QFile::encodeName(device);
    struct stat sb {};
    if (stat(path.constData(), &sb) != 0) {
        look.err = errno;
        return look;
    }
    // The checks run in order: a directory gives EISDIR, any other non-character node gives
    // ENOTTY, and otherwise access() supplies its errno, such as EACCES. On non-Unix systems err
    // stays 0 for any non-empty name.
    if (const group* g = getgrgid(sb.st_gid)) look.group = g->gr_name;
    if (S_ISDIR(sb.st_mode)) look.err = EISDIR;
    else if (!S_ISCHR(sb.st_mode)) look.err = ENOTTY;
    else if (access(path.constData(), R_OK | W_OK) != 0) look.err = errno;
#endif
    return look;
}

std::string userName() {
#ifdef Q_OS_UNIX
    // Falls back to USER, then USERNAME, and gives an empty name if neither is set.
    if (const passwd* pw = getpwuid(getuid())) return pw->pw_name;
#endif
    return qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME")).toStdString();
}

class Serial_Link_Port : public Link_Port {
public:
    Serial_Link_Port(QString device, QObject* parent) : Link_Port(parent), m_device(device), m_port(this) {
        m_port.setPortName(device);
        connect(&m_port, &QSerialPort::readyRead, this, &Link_Port::readyRead);
        connect(&m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
            // Only resource and read errors count as the device vanishing; other errors surface
            // through refused when open fails.
            if (e == QSerialPort::ResourceError || e == QSerialPort::ReadError) goneAway();
        });
#ifdef Q_OS_UNIX
        // A device that hangs up does not always make the port report an
        // error (a read may just return nothing), so look at the line itself.
        m_alive.setInterval(200);
        connect(&m_alive, &QTimer::timeout, this, [this] {
            // Polls with a zero timeout every 200 ms. Only the hangup, error or invalid bits end
            // the link; plain POLLIN data does not. The timer runs only between a successful open
            // and close or goneAway.
            pollfd p{static_cast<int>(m_port.handle()), POLLIN, 0};
            if (m_port.isOpen() && poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) goneAway();
        });
#endif
    }
    bool open() override {
        m_problem = {};
        if (m_port.portName().isEmpty()) return refused();
        // 1024 matches Input_Buffer_Size, the input limit Radio_Link keeps.
        m_port.setReadBufferSize(1024);
        if (!m_port.open(QIODevice::ReadWrite)) return refused();
        // Sets 9600 baud, 8 data bits, no parity and one stop bit. The && chain stops at the first
        // setting the port rejects.
        bool ok = m_port.setBaudRate(QSerialPort::Baud9600) && m_port.setDataBits(QSerialPort::Data8) &&
                  m_port.setParity(QSerialPort::NoParity) && m_port.setStopBits(QSerialPort::OneStop);
        if (!ok) {
            // refused runs before close, so it reads the error that the rejected setting left on
            // the port.
            refused();
            m_port.close();
        }
        if (ok) m_alive.start();
        return ok;
    }
    Port_Problem problem() const override { return m_problem; }
    void close() override {
        // The timer stops first so its poll never runs against a closed handle. Pending output is
        // flushed before the port closes.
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
    // Notes why the port did not open; returns false.
    bool refused() {
        Device_Look look = lookAt(m_device);
        m_problem.device = m_device.toStdString();
        // portCause combines the port's error with the errno from lookAt. A result of None still
        // means the port did not open, so it is reported as No_Device.
        m_problem.cause = portCause(static_cast<Serial_Error>(m_port.error()), look.err);
        if (m_problem.cause == Port_Cause::None) m_problem.cause = Port_Cause::No_Device;  // no device to open
        if (m_problem.cause == Port_Cause::No_Device) m_problem.devices = deviceNames();
        m_problem.group = look.group;
        m_problem.user = userName();
        m_problem.system = m_port.errorString().toStdString();
        return false;
    }
    void goneAway() {
        // Both the error signal and the poll can report the same hangup; this guard makes lost
        // fire once per open.
        if (!m_port.isOpen()) return;
        // Resets the whole problem, so only the cause Lost and the device name remain.
        m_problem = {};
        m_problem.cause = Port_Cause::Lost;
        m_problem.device = m_device.toStdString();
        m_alive.stop();
        m_port.close();
        emit lost();
    }

    QString m_device;
    QSerialPort m_port;
    QTimer m_alive;
    Port_Problem m_problem;
};

}  // namespace

QStringList serialDevices() {
    std::vector<std::string> names;
    QMap<QString, QString> location;
    for (const auto& p : QSerialPortInfo::availablePorts()) {
        names.push_back(p.portName().toStdString());
        // orderSerialDevices sorts the short port names; the map turns each one back into its
        // system location. A repeated name keeps the last location seen.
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
    // Off Windows, COMk is the k-th entry of the ordered list, so COM1 is the first device. A k
    // outside 1..size gives an empty name, which open then refuses.
    return k >= 1 && k <= devices.size() ? devices[k - 1] : QString();
#endif
}

QString portDevice(const Working_State& st) {
    // An explicit device name overrides the COM number.
    if (!st.Port_Device.empty()) return QString::fromStdString(st.Port_Device);
    return comDevice(st.Comm_Port);
}

std::string portChoiceName(const Working_State& st) {
    if (!st.Port_Device.empty()) return st.Port_Device;
#ifdef Q_OS_WIN
    return comDevice(st.Comm_Port).toStdString();
#else
    // Off Windows the display name stays "COM" plus the number, for example COM3, rather than the
    // device path.
    return "COM" + std::to_string(st.Comm_Port);
#endif
}

std::vector<Port_Listing> comPortListings() {
    QMap<QString, QSerialPortInfo> info;
    for (const auto& p : QSerialPortInfo::availablePorts()) {
        // Each port is keyed both by its system location and by its port name, so comDevice's
        // result matches on either platform.
        info[p.systemLocation()] = p;
        info[p.portName()] = p;  // Windows: COMk itself
    }
    std::vector<Port_Listing> out;
    // Always gives eight entries. A COM number with no device keeps only its com field.
    for (int k = 1; k <= 8; ++k) {
        Port_Listing l;
        l.com = k;
        QString device = comDevice(k);
        auto it = info.find(device);
        if (it == info.end()) {
            out.push_back(l);
            continue;
        }
        l.device = device.toStdString();
        l.description = it->description().toStdString();
        l.manufacturer = it->manufacturer().toStdString();
        l.serialNumber = it->serialNumber().toStdString();
        if (it->hasVendorIdentifier() && it->hasProductIdentifier()) {
            l.vendor = it->vendorIdentifier();
            l.product = it->productIdentifier();
        }
        int err = lookAt(device).err;
        // EACCES or EPERM means Denied. Any other non-zero errno, including ENOTTY, EISDIR or
        // ENOENT, means Missing.
        l.access = err == 0                         ? Port_Access::Allowed
                   : err == EACCES || err == EPERM ? Port_Access::Denied
                                                   : Port_Access::Missing;
        out.push_back(l);
    }
    return out;
}

std::unique_ptr<Link_Port> makeLinkPort(const Working_State& st, QObject* parent) {
    QString device = portDevice(st);
    // A virtual name yields a Virtual_Link_Port, which works out its line again from
    // st.Port_Device.
    if (virtualIndex(device.toStdString())) return std::make_unique<Virtual_Link_Port>(st, parent);
    return std::make_unique<Serial_Link_Port>(device, parent);
}

}  // namespace rm7b
