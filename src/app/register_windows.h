#pragma once
namespace rm7b {
class Window_Registry;
// Each subsystem registers the factories of its windows.
void registerChannelWindows(Window_Registry& r);   // channels/ui
void registerLinkWindows(Window_Registry& r);      // link/ui
void registerSettingsWindows(Window_Registry& r);  // settings/ui
void registerFileWindows(Window_Registry& r);      // files/ui
void registerModelWindow(Window_Registry& r);      // app: Form_type
void registerPortWindow(Window_Registry& r);       // app: Form_setup
void registerAboutWindow(Window_Registry& r);      // app: About
// All of the above.
void registerAllWindows(Window_Registry& r);
}  // namespace rm7b
