#pragma once
// The commands of the rm7b tool. Each takes the words after its name and
// returns the exit status: 0 success, 1 refusal or failure, 2 usage error.

#include <string>
#include <vector>

#include "files/backups.h"
#include "image/working_state.h"
#include "link/radio_link.h"

namespace rm7b::cli {

using Args = std::vector<std::string>;

int cmdRead(const Args& args);    // link_commands.cpp
int cmdWrite(const Args& args);   // link_commands.cpp
int cmdShow(const Args& args);    // file_commands.cpp
int cmdExport(const Args& args);  // file_commands.cpp
int cmdImport(const Args& args);  // file_commands.cpp
int cmdBackups(const Args& args); // backup_commands.cpp
int cmdNew(const Args& args);     // file_commands.cpp
int cmdPorts(const Args& args);   // port_commands.cpp
int cmdPrint(const Args& args);   // print_commands.cpp

// Keeps `img` as a backup; a backup that cannot be kept is said once on
// stderr and changes nothing else.
void keepBackup(const Memory_Image& img, Backup_Kind kind, int model, bool zh);

constexpr int Exit_Ok = 0;
constexpr int Exit_Failed = 1;
constexpr int Exit_Usage = 2;

int cmdClone(const Args& args);   // fleet_commands.cpp

// Runs one read or write on the port `st` names to its end, saying its
// messages on stderr (link_commands.cpp). True on success.
bool runExchange(Working_State& st, Radio_Link::Direction dir, bool zh);
// Writes the prepared image in `st` to every port at once ("all": every
// serial device found), then prints the table; the exit status
// (fleet_commands.cpp).
int writeFleet(const Working_State& st, const std::vector<std::string>& ports, bool verify, bool backup, bool zh);

// Prints the usage to stderr and returns Exit_Usage.
int usage(const std::string& problem = {});

}  // namespace rm7b::cli
