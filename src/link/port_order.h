#pragma once
// Which device COM1..COM8 stand for where the system has no COM names: the
// serial devices it reports, USB adapters first (ttyUSB*, ttyACM*,
// cu.usbserial*, ...), then the rest, each group in natural order
// (ttyUSB2 before ttyUSB10).

#include <string>
#include <vector>

namespace rm7b {

// `names` are device names without their folder ("ttyUSB0"); the result is in COM order.
std::vector<std::string> orderSerialDevices(std::vector<std::string> names);

}  // namespace rm7b
