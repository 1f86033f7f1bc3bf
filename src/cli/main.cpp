// rm7b: the command-line side of the programming software.

#include <cstring>
#include <iostream>

#include "cli/commands.h"
#include "cli/help.h"

int main(int argc, char** argv) {
    using namespace rm7b::cli;
    struct Command {
        const char* name;
        int (*run)(const Args&);
    };
    // argv[1] is compared by exact name with each entry; a word not in this table falls through to
    // the unknown-command usage message.
    static const Command commands[] = {
        {"read", cmdRead}, {"write", cmdWrite}, {"show", cmdShow}, {"export", cmdExport}, {"import", cmdImport},
        {"backups", cmdBackups}, {"new", cmdNew},
        {"clone", cmdClone},
        {"ports", cmdPorts},
        {"print", cmdPrint},
    };
    if (argc < 2) return usage();
    // Holds every word after argv[1], so --help, -h and --version count only as the first word,
    // while per-command help is looked for among these.
    Args args(argv + 2, argv + argc);
    if (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
        printHelp(chineseFor(args));
        return Exit_Ok;
    }
    if (!std::strcmp(argv[1], "--version")) {
        std::cout << versionText("rm7b") << "\n";
        return Exit_Ok;
    }
    for (const auto& c : commands) {
        if (std::strcmp(argv[1], c.name)) continue;
        if (asksForHelp(args)) {
            // Falls back to the general help when printCommandHelp returns false for this command.
            if (!printCommandHelp(c.name, chineseFor(args))) printHelp(chineseFor(args));
            return Exit_Ok;
        }
        return c.run(args);
    }
    return usage(std::string("unknown command '") + argv[1] + "'");
}
