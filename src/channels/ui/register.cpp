/*
 * Registers a factory so the window registry can build the channel table under Window_Id::Chann.
 */
#include "channels/ui/register.h"

#include "channels/ui/frm_chann.h"
#include "shell/window_registry.h"

namespace rm7b {

void registerChannelWindows(Window_Registry& r) {
    // Each call of this factory creates a new frm_chann on the given context.
    r.add(Window_Id::Chann, [](App_Context& c) { return new frm_chann(c); });
}

}  // namespace rm7b
