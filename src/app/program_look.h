#pragma once
// The program's look: its font, its icon and the style's images, chosen to
// look the same on every system and to cost little at start-up.

namespace rm7b {

// After QApplication, before any window.
void useProgramLook();

}  // namespace rm7b
