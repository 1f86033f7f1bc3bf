#pragma once
namespace rm7b {
class Window_Registry;
// Read, write, power adjustment and the port window.
void registerLinkWindows(Window_Registry& r);
}  // namespace rm7b
