#include "app/register_windows.h"
#include "app/shell/window_registry.h"
#include "link/ui/link_windows.h"

namespace rm7b {

void registerLinkWindows(Window_Registry& r) {
    r.add(Window_Id::Read, [](App_Context& c) { return new Form_Comm_Read(c); });
    r.add(Window_Id::Write, [](App_Context& c) { return new Form_Comm_Write(c); });
    r.add(Window_Id::Adjust, [](App_Context& c) { return new Form_Adjust_Txp(c); });
}

}  // namespace rm7b
