#include "app/register_windows.h"

namespace rm7b {

// The windows of this folder are not built yet.
void registerFileWindows(Window_Registry&) {}

}  // namespace rm7b
