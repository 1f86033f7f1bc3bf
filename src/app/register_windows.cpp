#include "app/register_windows.h"

namespace rm7b {

void registerAllWindows(Window_Registry& r) {
    registerAboutWindow(r);
    registerChannelWindows(r);
    registerLinkWindows(r);
    registerSettingsWindows(r);
    registerFileWindows(r);
    registerModelWindow(r);
    registerPortWindow(r);
}

}  // namespace rm7b
