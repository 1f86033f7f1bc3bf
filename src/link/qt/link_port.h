#pragma once
// The byte pipe under a link: a real serial port or the built-in virtual
// radio. Both are opened at 9600 8N1 with a 1024-byte input buffer.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "link/port_causes.h"

namespace rm7b {

struct Working_State;
class Virtual_Radio;

class Link_Port : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool open() = 0;  // false when the port cannot be configured or opened
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual void clearInput() = 0;
    virtual void clearOutput() = 0;
    virtual void write(const QByteArray& bytes) = 0;
    virtual QByteArray readAll() = 0;
    // Why the last open failed or the device went away (None otherwise).
    virtual Port_Problem problem() const { return {}; }
signals:
    void readyRead();
    void lost();  // the device went away while open (cable pulled)
};

// The port the state's choice stands for: COMk, a device path, or the virtual radio.
std::unique_ptr<Link_Port> makeLinkPort(const Working_State& st, QObject* parent = nullptr);

// The device COMk stands for. On Windows it is COMk itself; elsewhere the
// k-th serial device the system reports, USB adapters first (empty when
// there are fewer than k).
QString comDevice(int k);
// The serial devices in the order COM1, COM2, ... take them.
QStringList serialDevices();
// The device the state's choice stands for; Virtual_Port for the virtual radio.
QString portDevice(const Working_State& st);
// What the user chose, as the cause texts name it: "COM3" or the device path.
std::string portChoiceName(const Working_State& st);
// COM1..COM8 with what the system knows of each device and whether this user
// may open it.
std::vector<Port_Listing> comPortListings();

// The virtual radio every program run shares, and whether it keeps the
// pace of a 9600-baud line (tests may switch that off).
struct Virtual_Line {
    std::unique_ptr<Virtual_Radio> radio;
    bool paced = true;
    bool followModel = true;  // the radio on the line is of the model selected in the program (becomeModel)
    const Link_Port* holder = nullptr;  // like a COM port, one window at a time may open it
};
// Virtual radio k: "virtual" is the first, "virtual-2".."virtual-8" the
// others, each on a line and with a memory of its own.
Virtual_Line& virtualLine(int k = 1);
constexpr int Virtual_Radios = 8;
// k for a virtual radio's name, 0 for anything else.
int virtualIndex(const std::string& device);
std::string virtualName(int k);

}  // namespace rm7b
