#pragma once
// What the rm7b tool says about itself: --help, --version and the help of
// each command, from one table (help.cpp) a new command adds a row to.

#include <string>
#include <string_view>

#include "cli/commands.h"

namespace rm7b::cli {

// The language of a run: --lang among the words if given, else the locale's.
bool chineseFor(const Args& args);
// The words ask for help: "--help" or "-h" among them.
bool asksForHelp(const Args& args);

// Prints the tool's help to stdout.
void printHelp(bool zh);
// Prints the help of one command to stdout; false for a command without a row.
bool printCommandHelp(std::string_view command, bool zh);
// "rm7b 1.2": the version of the build.
std::string versionText(std::string_view program);

}  // namespace rm7b::cli
