#pragma once
namespace rm7b {
class Window_Registry;
// Every window of the program: each subsystem's, then the About window.
void registerAllWindows(Window_Registry& r);
}  // namespace rm7b
