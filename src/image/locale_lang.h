#pragma once
// The language a program run speaks when the command line does not say:
// the locale's, as the C library picks it (the first of LC_ALL, LC_MESSAGES
// and LANG that is set and not empty). A locale of Chinese ("zh", "zh_CN.UTF-8",
// "zh_TW"...) means Chinese; any other, or none, English. The window program
// keeps its own rule (it always starts in Chinese).

#include <cstdlib>
#include <string_view>

namespace rm7b {

// The rule on the three values (null or empty: not set).
inline bool localeIsChinese(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* v : {lcAll, lcMessages, lang}) {
        if (!v || !*v) continue;
        std::string_view s(v);
        return s.substr(0, 2) == "zh" && (s.size() == 2 || s[2] == '_' || s[2] == '.' || s[2] == '@');
    }
    return false;
}

// The rule on this process's environment.
inline bool environmentIsChinese() {
    return localeIsChinese(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace rm7b
