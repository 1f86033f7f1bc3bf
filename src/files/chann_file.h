#pragma once
// The channel file (".chann"): records 0..255 of the image as text, one line
// per record, each value written as blank, decimal, blank, lines ending in
// CR LF. Loading reads 4096 whole numbers separated by blanks, commas or line
// ends and is all-or-nothing: a refused file leaves the image untouched.
// Saving writes a temporary file beside the target and renames it over the
// target, so an interrupted save never leaves a half-written file.

#include <filesystem>
#include <string>

#include "image/mem_data.h"

namespace rm7b {

constexpr int Chann_File_Records = 256;
constexpr int Chann_File_Values = Chann_File_Records * Record_Size;  // 4096

struct File_Error {
    enum class Kind { None, Cannot_Open, Too_Few, Not_Whole, Out_Of_Range, Cannot_Write };
    Kind kind = Kind::None;
    std::string path{};
    int line = 0;          // 1-based, where there is one
    std::string value{};   // the offending token, cut to a readable length
    int count = 0;         // numbers found (Too_Few)
    std::string reason{};  // the system's words (Cannot_Open, Cannot_Write)
    explicit operator bool() const { return kind != Kind::None; }
};

// The message for a refused load or save, in the chosen language.
std::string describe(const File_Error& e, bool chinese);

std::string channFileText(const Memory_Image& img);
// Parses a whole file text into records 0..255 of `img`; nothing changes on error.
File_Error parseChannText(std::string_view text, const std::string& path, Memory_Image& img);

File_Error loadChannFile(const std::filesystem::path& path, Memory_Image& img);
File_Error saveChannFile(const std::filesystem::path& path, const Memory_Image& img);

// Writes `bytes` to `path` through a temporary file and a rename.
File_Error writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace rm7b
