/*
 * Puts the system's serial device names into COM order with a stable sort. Its comparison ranks
 * USB adapter names ahead of all others and compares names within each group in natural order.
 */
#include "link/port_order.h"

#include <algorithm>
#include <string_view>

namespace rm7b {

namespace {

bool isUsbAdapter(std::string_view name) {
    for (std::string_view p : {"ttyUSB", "ttyACM", "cu.usbserial", "cu.usbmodem", "tty.usbserial", "tty.usbmodem"})
        if (name.starts_with(p)) return true;
    return false;
}

// Natural order: runs of digits compare by value.
bool naturalLess(std::string_view a, std::string_view b) {
    // Two runs of digits are compared as numbers: leading zeros are dropped, a shorter run is a
    // smaller number, and runs of equal length compare as text. For example, "ttyUSB2" comes
    // before "ttyUSB10" because "2" is shorter than "10".
    std::size_t i = 0, j = 0;
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    while (i < a.size() && j < b.size()) {
        if (digit(a[i]) && digit(b[j])) {
            std::size_t i2 = i, j2 = j;
            while (i2 < a.size() && digit(a[i2])) ++i2;
            while (j2 < b.size() && digit(b[j2])) ++j2;
            auto na = a.substr(i, i2 - i), nb = b.substr(j, j2 - j);
            while (na.size() > 1 && na[0] == '0') na.remove_prefix(1);
            while (nb.size() > 1 && nb[0] == '0') nb.remove_prefix(1);
            if (na.size() != nb.size()) return na.size() < nb.size();
            if (na != nb) return na < nb;
            i = i2;
            j = j2;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // Once one name runs out, the name with less left over is smaller, so a prefix sorts first.
    // Equal names give false.
    return a.size() - i < b.size() - j;
}

}  // namespace

std::vector<std::string> orderSerialDevices(std::vector<std::string> names) {
    // The sort is stable, so names that compare equal, such as "ttyS01" and "ttyS1", keep the
    // order the system reported them in.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        bool ua = isUsbAdapter(a), ub = isUsbAdapter(b);
        if (ua != ub) return ua;
        return naturalLess(a, b);
    });
    return names;
}

}  // namespace rm7b
