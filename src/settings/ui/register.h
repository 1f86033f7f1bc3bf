#pragma once
namespace rm7b {
class Window_Registry;
// Optional features, DTMF, FM presets and the model window.
void registerSettingsWindows(Window_Registry& r);
}  // namespace rm7b
