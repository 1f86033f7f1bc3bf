#pragma once
namespace rm7b {
class Window_Registry;
// The open and save dialogs, the CSV import preview and the backups window.
void registerFileWindows(Window_Registry& r);
}  // namespace rm7b
