#include "app/register_windows.h"
#include "settings/ui/frm_option.h"

namespace rm7b {

void registerSettingsWindows(Window_Registry& r) {
    registerOptionWindow(r);
}

}  // namespace rm7b
