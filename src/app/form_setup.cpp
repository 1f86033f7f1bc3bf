#include "app/register_windows.h"

namespace rm7b {

// Form_setup (port selection) is not built yet.
void registerPortWindow(Window_Registry&) {}

}  // namespace rm7b
