#include "app/register_windows.h"

namespace rm7b {

// Form_type (model selection) is not built yet.
void registerModelWindow(Window_Registry&) {}

}  // namespace rm7b
