/*
 * Adds a factory for each settings window to the window registry.
 */
#include "settings/ui/register.h"

#include "settings/ui/form_edit_test.h"
#include "settings/ui/form_type.h"
#include "settings/ui/frm_dtmf.h"
#include "settings/ui/frm_option.h"
#include "shell/window_registry.h"

namespace rm7b {

// Each factory creates its window from the App_Context it is given, for the matching Window_Id.
void registerSettingsWindows(Window_Registry& r) {
    r.add(Window_Id::Option, [](App_Context& c) { return new frm_option(c); });
    r.add(Window_Id::Dtmf, [](App_Context& c) { return new frm_dtmf(c); });
    r.add(Window_Id::Test, [](App_Context& c) { return new Form_Edit_Test(c); });
    r.add(Window_Id::Type, [](App_Context& c) { return new Form_type(c); });
}

}  // namespace rm7b
