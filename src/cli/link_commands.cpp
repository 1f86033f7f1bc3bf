#include "cli/commands.h"

namespace rm7b::cli {

int cmdRead(const Args&) { return usage("this command is not built yet"); }
int cmdWrite(const Args&) { return usage("this command is not built yet"); }

}  // namespace rm7b::cli
