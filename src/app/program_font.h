#pragma once
// The program's font: one family for the Chinese and the Latin glyphs alike,
// hinted by the font's own instructions.

namespace rm7b {

// Makes it the application font; after QApplication, before any window.
void useProgramFont();

}  // namespace rm7b
