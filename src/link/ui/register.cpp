/*
 * Gives the registry one factory per link window id: read, write, power adjustment, port setup and
 * the fleet write window. Each factory builds its window on the App_Context it is handed.
 */
#include "link/ui/register.h"

#include "link/ui/fleet_window.h"
#include "link/ui/form_setup.h"
#include "link/ui/link_windows.h"
#include "shell/window_registry.h"

namespace rm7b {

void registerLinkWindows(Window_Registry& r) {
    r.add(Window_Id::Read, [](App_Context& c) { return new Form_Comm_Read(c); });
    r.add(Window_Id::Write, [](App_Context& c) { return new Form_Comm_Write(c); });
    r.add(Window_Id::Adjust, [](App_Context& c) { return new Form_Adjust_Txp(c); });
    r.add(Window_Id::Setup, [](App_Context& c) { return new Form_setup(c); });
    r.add(Window_Id::Fleet, [](App_Context& c) { return new Form_Fleet_Write(c); });
}

}  // namespace rm7b
