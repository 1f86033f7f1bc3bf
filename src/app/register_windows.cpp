/*
 * Fills the registry with every window's factory: the About window is added directly, then the
 * channel, link, settings and file subsystems register their own.
 */
#include "app/register_windows.h"

#include "app/about_window.h"
#include "channels/ui/register.h"
#include "files/ui/register.h"
#include "link/ui/register.h"
#include "settings/ui/register.h"
#include "shell/window_registry.h"

namespace rm7b {

void registerAllWindows(Window_Registry& r) {
    r.add(Window_Id::About, [](App_Context& c) { return new About_Window(c); });
    registerChannelWindows(r);
    registerLinkWindows(r);
    registerSettingsWindows(r);
    registerFileWindows(r);
}

}  // namespace rm7b
