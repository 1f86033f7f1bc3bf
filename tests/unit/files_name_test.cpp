// The name checks of the channel-file dialogs.

#include <gtest/gtest.h>

#include "files/chann_name.h"

using namespace rm7b;

// Character checks come before the suffix check, so "#1.txt" is Invalid, not Bad_Suffix. The
// suffix must be ".chann" or ".CHANN"; mixed case fails. The returned name has its outer blanks
// trimmed. Inner blanks, non-ASCII letters and an empty stem are all accepted.
TEST(ChannName, ChecksInTheirOrder) {
    struct Case {
        const char* typed;
        Name_Verdict verdict;
        const char* name;
    } const cases[] = {
        {"*.chann", Name_Verdict::Invalid, "*.chann"},       // the initial text
        {"a$b.chann", Name_Verdict::Invalid, "a$b.chann"},
        {"dir\\a.chann", Name_Verdict::Invalid, "dir\\a.chann"},
        {"../a.chann", Name_Verdict::Invalid, "../a.chann"},
        {"#1.CHANN", Name_Verdict::Invalid, "#1.CHANN"},
        {"#1.txt", Name_Verdict::Invalid, "#1.txt"},         // characters are checked before the suffix
        {"radio.Chann", Name_Verdict::Bad_Suffix, "radio.Chann"},
        {"radio.txt", Name_Verdict::Bad_Suffix, "radio.txt"},
        {"chann", Name_Verdict::Bad_Suffix, "chann"},         // fewer than six characters
        {"", Name_Verdict::Bad_Suffix, ""},
        {"radio.chann.bak", Name_Verdict::Bad_Suffix, "radio.chann.bak"},
        {"radio.CHANN", Name_Verdict::Ok, "radio.CHANN"},
        {"  radio.chann  ", Name_Verdict::Ok, "radio.chann"},
        {"my radio.chann", Name_Verdict::Ok, "my radio.chann"},
        {"信道.chann", Name_Verdict::Ok, "信道.chann"},
        {".chann", Name_Verdict::Ok, ".chann"},
    };
    for (const auto& c : cases) {
        Name_Check got = checkChannName(c.typed);
        EXPECT_EQ(got.verdict, c.verdict) << "'" << c.typed << "'";
        EXPECT_EQ(got.name, c.name) << "'" << c.typed << "'";
    }
}

// Joins the folder and the name with one slash. A folder that already ends in a slash, such as "/"
// or "C:/", gets no second one.
TEST(ChannName, PathIsFolderSlashName) {
    EXPECT_EQ(channPath("/home/tech", "a.chann"), "/home/tech/a.chann");
    EXPECT_EQ(channPath("/", "a.chann"), "/a.chann");
    EXPECT_EQ(channPath("C:/", "a.chann"), "C:/a.chann");
}
