#pragma once
// Why a port failed, in words a user can act on. The port message itself
// ("Communication port is error, ...") stays as it is; the cause follows it
// (a second line on the command line, the message box's detail text in the
// windows).
//
// The serial adapter reports what it observed: the port's own error code and
// what the system said about the device when asked directly (errno from
// stat/access). This table turns that into a cause; the texts name the device
// and the remedy. Qt-free: the adapter passes its error codes as plain values.

#include <string>
#include <vector>

#include "image/texts.h"

namespace rm7b {

enum class Port_Cause {
    None,
    No_Answer,   // the port opened but no radio answered
    Permission,  // this user may not open the device
    No_Device,   // the device does not exist (or COMk stands for none)
    Busy,        // another program holds the device
    Not_Serial,  // the path is not a serial device
    Lost,        // the device went away during the exchange
    Other,       // anything else: the system's own words
};

// The serial port's error codes, valued as Qt 6's QSerialPort::SerialPortError
// (the adapter checks that they agree).
enum class Serial_Error {
    No_Error = 0,
    Device_Not_Found = 1,
    Permission = 2,
    Open = 3,
    Write = 4,
    Read = 5,
    Resource = 6,
    Unsupported_Operation = 7,
    Unknown = 8,
    Timeout = 9,
    Not_Open = 10,
};

// The cause of a failed open. `observedErrno` is what the system said when
// the device was looked at directly (0: it exists, is a character device and
// this user may read and write it); it decides where it is known, since the
// port's code folds several causes together (a permission error is also
// what a port held by another program reports).
Port_Cause portCause(Serial_Error e, int observedErrno);

// Everything the cause text names.
struct Port_Problem {
    Port_Cause cause = Port_Cause::None;
    std::string device;                // the device path; empty when COMk stands for none
    std::string port;                  // what the user chose: "COM3" or the path
    std::vector<std::string> devices;  // the serial devices there are, in COM order (No_Device)
    std::string group;                 // the group owning the device (Permission)
    std::string user;                  // this user's name (Permission)
    std::string system;                // the system's own words (Other)
};

// The cause as one line in the chosen language; empty for Port_Cause::None.
std::string portCauseText(const Port_Problem& p, bool zh);

// Whether this user may open a device, for the port list.
enum class Port_Access { Allowed, Denied, Missing };

namespace port_texts {
inline constexpr Text_Row Not_Connected{"not_connected", "（未连接）", "(not connected)"};
inline constexpr Text_Row Allowed{"allowed", "可以打开", "may open"};
inline constexpr Text_Row Denied{"denied", "无权打开（需加入 dialout 组）", "no permission (join the dialout group)"};
inline constexpr Text_Row Missing{"missing", "不存在", "does not exist"};
inline constexpr Text_Row No_Devices{"no_devices", "本系统没有串口设备。", "This system has no serial devices."};
}  // namespace port_texts

const Text_Row& portAccessText(Port_Access a);

// What the system knows of the device behind COMk, for the port list and the
// port window. Unknown texts are empty; unknown ids are -1.
struct Port_Listing {
    int com = 0;                // 1..8
    std::string device;         // empty when COMk stands for none
    std::string description;    // "CP2102 USB to UART Bridge Controller"
    std::string manufacturer;
    std::string serialNumber;
    int vendor = -1, product = -1;
    Port_Access access = Port_Access::Missing;
};

// "/dev/ttyUSB0  CP2102 USB to UART Bridge Controller (10c4:ea60)", or
// "(not connected)": what the port window shows beside COMk.
std::string portSummary(const Port_Listing& l, bool zh);
// One line of `rm7b ports`: COMk, the device, its description, vendor:product,
// serial number and whether this user may open it, two blanks apart.
std::string portListingLine(const Port_Listing& l, bool zh);

}  // namespace rm7b
