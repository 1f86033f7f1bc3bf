#pragma once
// Where backups go, for the windows and the command-line tool alike:
// RM7B_BACKUP_DIR when it is set, else "backups" in the desktop program's
// application data folder, so rm7b and rm7b-cps keep one set.

#include <filesystem>

namespace rm7b {

// The desktop program's application name, which names its data folder.
inline constexpr char Desktop_App_Name[] = "rm7b-cps";

std::filesystem::path backupFolder();

}  // namespace rm7b
