// rm7b ports: COM1..COM8, the device each stands for, what the system knows
// of it and whether this user may open it.

#include <iostream>

#include "cli/commands.h"
#include "link/qt/link_port.h"

namespace rm7b::cli {

int cmdPorts(const Args& args) {
    bool zh = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--lang" && i + 1 < args.size() && (args[i + 1] == "en" || args[i + 1] == "zh")) {
            zh = args[++i] == "zh";
        } else {
            return usage(args[i] == "--lang" ? "--lang is en or zh" : "unexpected '" + args[i] + "'");
        }
    }
    for (const auto& l : comPortListings()) std::cout << portListingLine(l, zh) << "\n";
    return Exit_Ok;
}

}  // namespace rm7b::cli
