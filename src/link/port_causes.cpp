/*
 * Turns a failed open into a Port_Cause and then into one sentence the user can act on. It also
 * builds the port window's summary and the port list's lines from a Port_Listing. portCause trusts
 * the system's errno when it recognises it and falls back to the port's own code otherwise.
 * portCauseText takes the cause's template row, works out the names to show, and fills each {…}
 * field by plain text replacement.
 */
#include "link/port_causes.h"

#include <cerrno>

namespace rm7b {

Port_Cause portCause(Serial_Error e, int observedErrno) {
    // The errno is checked first because it tells causes apart that the port's code lumps
    // together. Any errno not listed here, including 0, falls through to the port's code.
    switch (observedErrno) {
    case ENOENT:
    case ENODEV:
    case ENXIO: return Port_Cause::No_Device;
    case EACCES:
    case EPERM: return Port_Cause::Permission;
    case EBUSY: return Port_Cause::Busy;
    case ENOTTY:
    case EISDIR: return Port_Cause::Not_Serial;
    default: break;
    }
    switch (e) {
    case Serial_Error::No_Error: return Port_Cause::None;
    case Serial_Error::Device_Not_Found: return Port_Cause::No_Device;
    // The user may open the device, yet the port refused: it keeps a lock
    // file and takes the line for itself, so another program holds it.
    case Serial_Error::Permission: return observedErrno == 0 ? Port_Cause::Busy : Port_Cause::Other;
    // Any code not listed here, such as Timeout or Read, becomes Other, so its text is the
    // system's own words.
    case Serial_Error::Unsupported_Operation: return Port_Cause::Not_Serial;
    default: return Port_Cause::Other;
    }
}

namespace {

// Cause texts; {where}, {port}, {list}, {user}, {system} are filled in.
struct Cause_Row {
    Port_Cause cause;
    Text_Row text;
};
// None has no row, so portCauseText finds nothing and returns an empty string for it.
constexpr Cause_Row Cause_Texts[] = {
    {Port_Cause::No_Answer,
     {"no_answer", "{where} 上没有对讲机应答：请检查编程电缆两端是否插好、对讲机是否已开机、{port} 是否就是电缆所接的端口。",
      "No answer from the radio on {where}: check that the cable is plugged in at both ends, that the radio is "
      "switched on, and that {port} is the port the cable is on."}},
    {Port_Cause::Permission,
     {"permission",
      "当前用户（{user}）无权打开 {where}：请把该用户加入 {group} 组{alt}，然后注销并重新登录（sudo usermod -aG {group} {user}）。",
      "This user ({user}) may not open {where}: add the user to the {group} group{alt}, then log out and in again "
      "(sudo usermod -aG {group} {user})."}},
    {Port_Cause::No_Device, {"no_device", "{where} 不存在。{list}", "{where} does not exist. {list}"}},
    {Port_Cause::Busy,
     {"busy", "{where} 正被其他程序或窗口占用：请关闭它（如终端程序，或本程序的另一个窗口）后重试。",
      "{where} is in use by another program or window: close it (a terminal program, another window or copy of "
      "this one) and try again."}},
    {Port_Cause::Not_Serial,
     {"not_serial", "{where} 不是串口设备：请选择编程电缆所在的端口。",
      "{where} is not a serial device: choose the port the programming cable is on."}},
    {Port_Cause::Lost,
     {"lost", "{where} 在传输中断开了：请检查编程电缆。", "{where} went away during the transfer: check the cable."}},
    {Port_Cause::Other, {"other", "{where}：{system}", "{where}: {system}"}},
};
constexpr Text_Row Stands_For_None{"stands_for_none", "{port} 没有对应的设备。", "{port} stands for no device. "};
constexpr Text_Row Devices_Head{"devices_head", "本系统的串口设备：", "Serial devices on this system: "};
constexpr Text_Row No_Devices_Cable{"no_devices", "本系统没有串口设备：编程电缆插好了吗？",
                                    "This system has no serial devices: is the cable plugged in?"};
// Filled in at {alt} only when the owning group is neither dialout nor uucp. In that case the
// command names dialout and this hint offers uucp.
constexpr Text_Row Uucp_Too{"uucp_too", "（有的系统用 uucp 组）", " (uucp on systems that use that)"};

constexpr Text_Row Virtual_Name{"virtual", "虚拟对讲机", "the virtual radio"};

// Searching resumes after the inserted value, so a value that itself contains the key is never
// replaced again and the loop always ends.
void replaceAll(std::string& s, std::string_view key, std::string_view value) {
    for (std::size_t at = s.find(key); at != std::string::npos; at = s.find(key, at + value.size()))
        s.replace(at, key.size(), value);
}

// Only the first eight devices get a "COMk" prefix, since only COM1..COM8 stand for devices. For
// example, {"ttyUSB0", "ttyS0"} in English gives "Serial devices on this system: COM1 ttyUSB0,
// COM2 ttyS0."
std::string deviceList(const std::vector<std::string>& devices, bool zh) {
    if (devices.empty()) return std::string(No_Devices_Cable.pick(zh));
    std::string out(Devices_Head.pick(zh));
    for (std::size_t i = 0; i < devices.size(); ++i) {
        if (i) out += zh ? "，" : ", ";
        if (i < 8) out += "COM" + std::to_string(i + 1) + " ";
        out += devices[i];
    }
    return out + (zh ? "。" : ".");
}

}  // namespace

std::string portCauseText(const Port_Problem& p, bool zh) {
    const Text_Row* row = nullptr;
    // The whole table is scanned, so if a cause appeared twice its last row would win.
    for (const auto& r : Cause_Texts)
        if (r.cause == p.cause) row = &r.text;
    if (!row) return {};
    // When the user chose no name, the device path is used in its place.
    std::string port = p.port.empty() ? p.device : p.port;
    // Both names are shown only when they differ: port "COM3" with device "/dev/ttyUSB0" gives
    // "COM3 (/dev/ttyUSB0)", while a path chosen directly shows once.
    std::string where = p.device.empty() || p.device == port ? port : port + " (" + p.device + ")";
    // The virtual radio is named by its localized name in both {where} and {port}.
    if (p.device == "virtual") where = port = Virtual_Name.pick(zh);
    std::string text(row->pick(zh));
    // An empty device means COMk stands for nothing, so the sentence says so and lists the devices
    // there are.
    if (p.cause == Port_Cause::No_Device && p.device.empty()) text = std::string(Stands_For_None.pick(zh)) + "{list}";
    bool namedGroup = p.group == "dialout" || p.group == "uucp";
    replaceAll(text, "{alt}", namedGroup ? "" : Uucp_Too.pick(zh));
    // An unknown or empty group falls back to dialout in the command, and {alt} above then adds
    // the uucp hint.
    replaceAll(text, "{group}", namedGroup ? p.group : "dialout");
    // With no user name known, the literal $USER is written, so the suggested command still works
    // when pasted into a shell.
    replaceAll(text, "{user}", p.user.empty() ? std::string("$USER") : p.user);
    replaceAll(text, "{list}", deviceList(p.devices, zh));
    replaceAll(text, "{system}", p.system);
    replaceAll(text, "{where}", where);
    replaceAll(text, "{port}", port);
    // Only the English name starts with "the ". When it opens the sentence, as in "the virtual
    // radio went away ...", it is capitalised.
    if (p.device == "virtual" && text.starts_with("the ")) text[0] = 'T';  // the sentence begins with it
    return text;
}

// Any value other than Allowed or Denied shows as Missing.
const Text_Row& portAccessText(Port_Access a) {
    switch (a) {
    case Port_Access::Allowed: return port_texts::Allowed;
    case Port_Access::Denied: return port_texts::Denied;
    default: return port_texts::Missing;
    }
}

namespace {
// Writes the low 16 bits as four lowercase hex digits, padded with zeros: 26 gives "001a". Higher
// digits are dropped.
std::string hex4(int v) {
    static const char digits[] = "0123456789abcdef";
    std::string out(4, '0');
    for (int i = 3; i >= 0; --i, v >>= 4) out[static_cast<std::size_t>(i)] = digits[v & 15];
    return out;
}
std::string ids(const Port_Listing& l) {
    // A pair is shown only when both ids are known, since unknown ids are -1.
    return l.vendor >= 0 && l.product >= 0 ? hex4(l.vendor) + ":" + hex4(l.product) : std::string();
}
}  // namespace

std::string portSummary(const Port_Listing& l, bool zh) {
    // An empty device means COMk stands for nothing.
    if (l.device.empty()) return std::string(port_texts::Not_Connected.pick(zh));
    std::string out = l.device;
    // The description is preferred. The manufacturer is shown only when there is no description.
    std::string what = !l.description.empty() ? l.description : l.manufacturer;
    if (!what.empty()) out += "  " + what;
    if (auto i = ids(l); !i.empty()) out += " (" + i + ")";
    return out;
}

std::string portListingLine(const Port_Listing& l, bool zh) {
    // The COM number comes first even when nothing is behind it, so the list always shows all its
    // slots.
    std::string out = "COM" + std::to_string(l.com) + "  ";
    if (l.device.empty()) return out + std::string(port_texts::Not_Connected.pick(zh));
    out += l.device;
    for (const std::string& field : {l.description, l.manufacturer, ids(l),
                                     l.serialNumber.empty() ? std::string() : "SN " + l.serialNumber})
        if (!field.empty() && (field != l.manufacturer || l.description.find(field) == std::string::npos))
            out += "  " + field;
    return out + "  " + std::string(portAccessText(l.access).pick(zh));
}

}  // namespace rm7b
