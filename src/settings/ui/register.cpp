#include "app/register_windows.h"
#include "settings/ui/form_edit_test.h"
#include "settings/ui/frm_dtmf.h"
#include "settings/ui/frm_option.h"

namespace rm7b {

void registerSettingsWindows(Window_Registry& r) {
    registerOptionWindow(r);
    registerDtmfWindow(r);
    registerFmWindow(r);
}

}  // namespace rm7b
