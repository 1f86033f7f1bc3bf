#pragma once
// The user manual, offline: the HTML pages installed with the program, shown
// in a small viewer window of their own at the section asked for.

#include <QString>

class QWidget;

namespace rm7b {

class App_Context;

// The manual's page in a language, or an empty text when none is found. The
// pages are looked for in $RM7B_MANUAL_DIR, then beside the program
// (../share/rm7b-cps/manual, as in the build tree and the installed tree),
// then where the package installs them.
QString manualPage(bool chinese);

// Opens (or brings to the front) the manual viewer at `section`: an anchor,
// named after the window it describes ("frm_chann"); empty for the start.
// Without a manual the user is told where it was looked for.
void openManual(App_Context& ctx, const QString& section, bool chinese);

}  // namespace rm7b
