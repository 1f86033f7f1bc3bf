// Why a port failed: the port's error code and what the system said about
// the device -> the cause, and the cause -> the words shown, in both
// languages.

#include <gtest/gtest.h>

#include <cerrno>

#include "link/port_causes.h"

using namespace rm7b;

// Each row pairs a port error code with an errno value and the cause it must give. The cases show
// the order of rules. A non-zero errno with a known meaning wins: Unknown with ENODEV gives
// No_Device, and Permission with EBUSY gives Busy. With errno 0 the port's code decides alone, and
// Permission then becomes Busy. An errno with no listed meaning, such as EIO under Permission,
// gives Other rather than falling back to the port's code.
TEST(PortCauses, ErrorAndErrnoGiveTheCause) {
    struct Case {
        Serial_Error error;
        int err;
        Port_Cause expected;
    };
    const Case cases[] = {
        // What the system said decides where it said anything.
        {Serial_Error::Device_Not_Found, ENOENT, Port_Cause::No_Device},
        {Serial_Error::Unknown, ENODEV, Port_Cause::No_Device},
        {Serial_Error::Permission, EACCES, Port_Cause::Permission},
        {Serial_Error::Permission, EPERM, Port_Cause::Permission},
        {Serial_Error::Permission, EBUSY, Port_Cause::Busy},
        {Serial_Error::Unsupported_Operation, ENOTTY, Port_Cause::Not_Serial},
        {Serial_Error::Unknown, EISDIR, Port_Cause::Not_Serial},
        // The user may open the device, yet the port refused: its lock is held.
        {Serial_Error::Permission, 0, Port_Cause::Busy},
        // Only the port's code is known (no look at the device on this system).
        {Serial_Error::Device_Not_Found, 0, Port_Cause::No_Device},
        {Serial_Error::Unsupported_Operation, 0, Port_Cause::Not_Serial},
        {Serial_Error::Resource, 0, Port_Cause::Other},
        {Serial_Error::Unknown, 0, Port_Cause::Other},
        {Serial_Error::Permission, EIO, Port_Cause::Other},
        {Serial_Error::No_Error, 0, Port_Cause::None},
    };
    // The streamed error number and errno name the failing row, since a check inside a loop would
    // otherwise show only the two causes compared.
    for (const auto& c : cases)
        EXPECT_EQ(portCause(c.error, c.err), c.expected) << "error " << int(c.error) << " errno " << c.err;
}

namespace {
// Fills a Port_Problem field by field. The list, group, user and system text default to empty, so
// each case gives only what its cause text uses. The by-value arguments are moved into place
// rather than copied a second time.
Port_Problem problem(Port_Cause cause, std::string device, std::string port, std::vector<std::string> devices = {},
                     std::string group = {}, std::string user = {}, std::string system = {}) {
    Port_Problem p;
    p.cause = cause;
    p.device = std::move(device);
    p.port = std::move(port);
    p.devices = std::move(devices);
    p.group = std::move(group);
    p.user = std::move(user);
    p.system = std::move(system);
    return p;
}
}  // namespace

// Each problem must give exactly the English and Chinese text listed. The rows show the rules. The
// port is followed by the device in brackets only when the two differ. An empty user is written as
// $USER. A dialout or uucp group is named as it is, while any other group names dialout with uucp
// as the alternative. Listed devices are numbered COM1, COM2 in the order given. The device
// "virtual" is called the virtual radio, and None gives empty text.
TEST(PortCauses, TextsNameTheDeviceAndTheRemedy) {
    const std::vector<std::string> devices{"/dev/ttyUSB0", "/dev/ttyS0"};
    struct Case {
        Port_Problem problem;
        std::string english;
        std::string chinese;
    };
    const Case cases[] = {
        {problem(Port_Cause::No_Answer, "/dev/ttyUSB0", "COM1"),
         "No answer from the radio on COM1 (/dev/ttyUSB0): check that the cable is plugged in at both ends, that "
         "the radio is switched on, and that COM1 is the port the cable is on.",
         "COM1 (/dev/ttyUSB0) 上没有对讲机应答：请检查编程电缆两端是否插好、对讲机是否已开机、COM1 "
         "是否就是电缆所接的端口。"},
        {problem(Port_Cause::Permission, "/dev/ttyUSB0", "/dev/ttyUSB0", {}, "dialout", "ann"),
         "This user (ann) may not open /dev/ttyUSB0: add the user to the dialout group, then log out and in again "
         "(sudo usermod -aG dialout ann).",
         "当前用户（ann）无权打开 /dev/ttyUSB0：请把该用户加入 dialout 组，然后注销并重新登录（sudo usermod -aG "
         "dialout ann）。"},
        // Where the device belongs to uucp, that is the group to join.
        {problem(Port_Cause::Permission, "/dev/ttyUSB0", "COM2", {}, "uucp", "ann"),
         "This user (ann) may not open COM2 (/dev/ttyUSB0): add the user to the uucp group, then log out and in "
         "again (sudo usermod -aG uucp ann).",
         "当前用户（ann）无权打开 COM2 (/dev/ttyUSB0)：请把该用户加入 uucp 组，然后注销并重新登录（sudo usermod -aG "
         "uucp ann）。"},
        // Any other group (a pseudo-terminal's tty): name both usual ones.
        {problem(Port_Cause::Permission, "/dev/pts/3", "", {}, "tty", ""),
         "This user ($USER) may not open /dev/pts/3: add the user to the dialout group (uucp on systems that use "
         "that), then log out and in again (sudo usermod -aG dialout $USER).",
         "当前用户（$USER）无权打开 /dev/pts/3：请把该用户加入 dialout 组（有的系统用 uucp 组），然后注销并重新登录"
         "（sudo usermod -aG dialout $USER）。"},
        {problem(Port_Cause::No_Device, "/dev/ttyUSB9", "/dev/ttyUSB9", devices),
         "/dev/ttyUSB9 does not exist. Serial devices on this system: COM1 /dev/ttyUSB0, COM2 /dev/ttyS0.",
         "/dev/ttyUSB9 不存在。本系统的串口设备：COM1 /dev/ttyUSB0，COM2 /dev/ttyS0。"},
        {problem(Port_Cause::No_Device, "/dev/ttyUSB9", "/dev/ttyUSB9"),
         "/dev/ttyUSB9 does not exist. This system has no serial devices: is the cable plugged in?",
         "/dev/ttyUSB9 不存在。本系统没有串口设备：编程电缆插好了吗？"},
        // COM3 with only two devices.
        {problem(Port_Cause::No_Device, "", "COM3", devices),
         "COM3 stands for no device. Serial devices on this system: COM1 /dev/ttyUSB0, COM2 /dev/ttyS0.",
         "COM3 没有对应的设备。本系统的串口设备：COM1 /dev/ttyUSB0，COM2 /dev/ttyS0。"},
        {problem(Port_Cause::Busy, "/dev/ttyUSB0", "COM1"),
         "COM1 (/dev/ttyUSB0) is in use by another program or window: close it (a terminal program, another window "
         "or copy of this one) and try again.",
         "COM1 (/dev/ttyUSB0) 正被其他程序或窗口占用：请关闭它（如终端程序，或本程序的另一个窗口）后重试。"},
        {problem(Port_Cause::Busy, "virtual", "virtual"),
         "The virtual radio is in use by another program or window: close it (a terminal program, another window "
         "or copy of this one) and try again.",
         "虚拟对讲机 正被其他程序或窗口占用：请关闭它（如终端程序，或本程序的另一个窗口）后重试。"},
        {problem(Port_Cause::Not_Serial, "/dev/null", "/dev/null"),
         "/dev/null is not a serial device: choose the port the programming cable is on.",
         "/dev/null 不是串口设备：请选择编程电缆所在的端口。"},
        {problem(Port_Cause::Lost, "/dev/ttyUSB0", "COM1"),
         "COM1 (/dev/ttyUSB0) went away during the transfer: check the cable.",
         "COM1 (/dev/ttyUSB0) 在传输中断开了：请检查编程电缆。"},
        {problem(Port_Cause::Other, "/dev/ttyS4", "", {}, "", "", "Input/output error"),
         "/dev/ttyS4: Input/output error", "/dev/ttyS4：Input/output error"},
        {problem(Port_Cause::None, "/dev/ttyS4", ""), "", ""},
    };
    // The same problem is rendered in both languages; false selects English and true Chinese.
    for (const auto& c : cases) {
        EXPECT_EQ(portCauseText(c.problem, false), c.english);
        EXPECT_EQ(portCauseText(c.problem, true), c.chinese);
    }
}

// Listings are built by position: COM number, device, description, maker, serial number, vendor
// and product ids, and access. The usb row shows how ids are printed: 0x10c4 and 0xea60 appear as
// 10c4:ea60, and the serial number follows SN.
TEST(PortCauses, PortListShowsWhatTheSystemKnows) {
    Port_Listing usb{1, "/dev/ttyUSB0", "CP2102 USB to UART Bridge Controller", "Silicon Labs", "0001",
                     0x10c4, 0xea60, Port_Access::Denied};
    // Ids of -1 and empty text fields leave nothing in the line, so only the COM number, device
    // and access phrase remain.
    Port_Listing plain{2, "/dev/ttyS0", "", "", "", -1, -1, Port_Access::Allowed};
    // An empty device with Missing access prints only "(not connected)" after the COM number, and
    // the summary is that phrase alone.
    Port_Listing none{3, "", "", "", "", -1, -1, Port_Access::Missing};
    struct Case {
        Port_Listing listing;
        bool zh;
        std::string line;
        std::string summary;
    };
    // The full line joins the known fields with two spaces and ends with the access phrase. The
    // summary keeps only the device and, when known, the description with the ids in brackets.
    // Chinese changes only the access and not-connected phrases; the description and maker stay as
    // the system reported them.
    const Case cases[] = {
        {usb, false,
         "COM1  /dev/ttyUSB0  CP2102 USB to UART Bridge Controller  Silicon Labs  10c4:ea60  SN 0001  no permission "
         "(join the dialout group)",
         "/dev/ttyUSB0  CP2102 USB to UART Bridge Controller (10c4:ea60)"},
        {usb, true,
         "COM1  /dev/ttyUSB0  CP2102 USB to UART Bridge Controller  Silicon Labs  10c4:ea60  SN 0001  无权打开（需加入 "
         "dialout 组）",
         "/dev/ttyUSB0  CP2102 USB to UART Bridge Controller (10c4:ea60)"},
        {plain, false, "COM2  /dev/ttyS0  may open", "/dev/ttyS0"},
        {plain, true, "COM2  /dev/ttyS0  可以打开", "/dev/ttyS0"},
        {none, false, "COM3  (not connected)", "(not connected)"},
        {none, true, "COM3  （未连接）", "（未连接）"},
    };
    // Both the line and the summary come from the same listing, so one row checks the two forms
    // side by side.
    for (const auto& c : cases) {
        EXPECT_EQ(portListingLine(c.listing, c.zh), c.line);
        EXPECT_EQ(portSummary(c.listing, c.zh), c.summary);
    }
}
