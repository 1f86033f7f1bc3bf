#include "cli/commands.h"

namespace rm7b::cli {

int cmdShow(const Args&) { return usage("this command is not built yet"); }
int cmdExport(const Args&) { return usage("this command is not built yet"); }
int cmdImport(const Args&) { return usage("this command is not built yet"); }

}  // namespace rm7b::cli
