#pragma once
namespace rm7b {
class Window_Registry;
// The channel table.
void registerChannelWindows(Window_Registry& r);
}  // namespace rm7b
