#pragma once
// The name checks both channel-file dialogs run on the name box before they
// touch a file.

#include <string>
#include <string_view>

namespace rm7b {

enum class Name_Verdict {
    Ok,
    Invalid,     // holds one of * $ \ / #
    Bad_Suffix,  // does not end in ".chann" or ".CHANN"
};

struct Name_Check {
    Name_Verdict verdict;
    std::string name;  // the name without the blanks around it
};

// Checks a typed file name, in this order: forbidden characters, then the
// suffix (exactly ".chann" or ".CHANN"; a name of fewer than six characters
// fails).
Name_Check checkChannName(std::string_view text);

// The file a checked name stands for: the folder, "/", the name.
std::string channPath(std::string_view folder, std::string_view name);

}  // namespace rm7b
