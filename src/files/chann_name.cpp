/*
 * Checks a typed channel-file name (trimmed, forbidden characters, then suffix) and joins a name
 * to its folder.
 */
#include "files/chann_name.h"

#include "image/numbers.h"

namespace rm7b {

Name_Check checkChannName(std::string_view text) {
    std::string name = Trim(text);
    if (name.find_first_of("*$\\/#") != std::string::npos) return {Name_Verdict::Invalid, name};
    std::string suffix = name.size() < 6 ? std::string() : Trim(std::string_view(name).substr(name.size() - 6));
    if (suffix != ".chann" && suffix != ".CHANN") return {Name_Verdict::Bad_Suffix, name};
    return {Name_Verdict::Ok, name};
}

std::string channPath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    // Adds a slash unless the folder already ends in one; an empty folder gives "/" plus the name.
    if (path.empty() || path.back() != '/') path += '/';
    return path + std::string(name);
}

}  // namespace rm7b
