/*
 * Turns a memory image into channel-file text and back, and writes files through a temporary copy.
 * channFileText formats records 0..255; parseChannText reads tokens into a copy of the image and
 * assigns it back only once all 4096 values are accepted. loadChannFile reads at most 4 MiB and
 * hands the text to parseChannText, while saveChannFile formats with channFileText and writes
 * through writeFileAtomically. Failures come back as File_Error, which describe turns into an
 * English or Chinese message.
 */
#include "files/chann_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

#ifdef __unix__
#include <unistd.h>
#endif

namespace rm7b {

std::string describe(const File_Error& e, bool zh) {
    const std::string& p = e.path;
    switch (e.kind) {
    case File_Error::Kind::None:
        return {};
    case File_Error::Kind::Cannot_Open:
        return zh ? "无法打开文件 " + p + "：" + e.reason : "Cannot open the file " + p + ": " + e.reason;
    case File_Error::Kind::Too_Few:
        return zh ? "文件 " + p + " 只有 " + std::to_string(e.count) + " 个数值，信道参数文件应有 4096 个"
                  : "The file " + p + " holds only " + std::to_string(e.count) +
                        " numbers; a channel file holds 4096.";
    case File_Error::Kind::Not_Whole:
        return zh ? "文件 " + p + " 第 " + std::to_string(e.line) + " 行：\"" + e.value + "\" 不是整数"
                  : "The file " + p + ", line " + std::to_string(e.line) + ": \"" + e.value +
                        "\" is not a whole number.";
    case File_Error::Kind::Out_Of_Range:
        return zh ? "文件 " + p + " 第 " + std::to_string(e.line) + " 行：数值 " + e.value + " 超出 0 到 255"
                  : "The file " + p + ", line " + std::to_string(e.line) + ": the value " + e.value +
                        " is outside 0 to 255.";
    case File_Error::Kind::Cannot_Write:
        return zh ? "无法写入文件 " + p + "：" + e.reason : "Cannot write the file " + p + ": " + e.reason;
    }
    return {};
}

std::string channFileText(const Memory_Image& img) {
    std::string out;
    // Each value takes at most five characters (" 255 "), so a 16-value line with CR LF is at most
    // 82 characters, under the 90 reserved.
    out.reserve(Chann_File_Records * 90);
    for (int r = 0; r < Chann_File_Records; ++r) {
        for (int b = 0; b < Record_Size; ++b) {
            out += ' ';
            out += std::to_string(img(r, b));
            out += ' ';
        }
        out += "\r\n";
    }
    return out;
}

File_Error parseChannText(std::string_view text, const std::string& path, Memory_Image& img) {
    // Works on a copy so that any error return leaves the caller's image as it was.
    Memory_Image next = img;
    int count = 0, line = 1;
    std::size_t i = 0;
    auto separator = [](char c) { return c == ' ' || c == ',' || c == '\t' || c == '\r' || c == '\n'; };
    // Stops after the 4096th value; anything after it is ignored, not refused.
    while (count < Chann_File_Values) {
        while (i < text.size() && separator(text[i])) {
            if (text[i] == '\n') ++line;
            ++i;
        }
        if (i >= text.size()) break;
        std::size_t start = i;
        while (i < text.size() && !separator(text[i])) ++i;
        std::string_view tok = text.substr(start, i - start);
        std::string shown(tok.substr(0, 24));
        if (tok.size() > 24) shown += "...";
        // A lone sign leaves no digits and is refused as Not_Whole; "-0" is accepted as 0, while
        // "-5" is Out_Of_Range.
        std::string_view digits = tok.front() == '-' || tok.front() == '+' ? tok.substr(1) : tok;
        bool whole = !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
        if (!whole) return {File_Error::Kind::Not_Whole, path, line, shown};
        auto first = digits.find_first_not_of('0');
        // Leading zeros are dropped, so "0255" reads as 255 and "000" as 0, and stoi never sees
        // more than three digits.
        std::string_view sig = first == std::string_view::npos ? "0" : digits.substr(first);
        if (tok.front() == '-' && sig != "0") return {File_Error::Kind::Out_Of_Range, path, line, shown};
        if (sig.size() > 3 || std::stoi(std::string(sig)) > 255)
            return {File_Error::Kind::Out_Of_Range, path, line, shown};
        // With 16 values per record, value 17 (count 17) goes to record 1, byte 1.
        next(count / Record_Size, count % Record_Size) = static_cast<std::uint8_t>(std::stoi(std::string(sig)));
        ++count;
    }
    if (count < Chann_File_Values) {
        File_Error e{File_Error::Kind::Too_Few, path};
        e.count = count;
        return e;
    }
    img = next;
    return {};
}

File_Error loadChannFile(const std::filesystem::path& path, Memory_Image& img) {
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    // A path that is a directory is refused here, with EISDIR's text as the reason when errno
    // holds no code.
    if (!in || std::filesystem::is_directory(path, ec)) {
        File_Error e{File_Error::Kind::Cannot_Open, path.string()};
        e.reason = std::strerror(errno ? errno : EISDIR);
        return e;
    }
    // A channel file is about 22 KiB; anything far larger is not one, and
    // reading stops at the 4096th number anyway.
    constexpr std::size_t max_bytes = 4 << 20;
    // 4 << 20 is 4 MiB; the buffer is cut back to the bytes actually read.
    std::string text(max_bytes, '\0');
    in.read(text.data(), static_cast<std::streamsize>(max_bytes));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return parseChannText(text, path.string(), img);
}

File_Error writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    auto fail = [&](const std::string& reason) {
        File_Error e{File_Error::Kind::Cannot_Write, path.string()};
        e.reason = reason;
        return e;
    };
    std::random_device rd;
    auto tmp = path;
    // The temporary file sits beside the target, named after it with ".tmp" and a random number
    // below 1000000, so the rename stays within one folder.
    tmp += ".tmp" + std::to_string(rd() % 1000000);
    std::FILE* f = std::fopen(tmp.string().c_str(), "wb");
    if (!f) return fail(std::strerror(errno));
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
#ifdef __unix__
    ok = ok && ::fsync(fileno(f)) == 0;
#endif
    // errno is saved before fclose can change it; EIO stands in when no code was set.
    int err = errno;
    // fclose runs even after a failed write, so the handle is always closed before the temporary
    // file is removed.
    ok = (std::fclose(f) == 0) && ok;
    std::error_code ec;
    if (!ok) {
        std::filesystem::remove(tmp, ec);
        return fail(std::strerror(err ? err : EIO));
    }
    // On success the rename replaces the target; on failure the temporary file is removed and the
    // rename's message is reported.
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        auto reason = ec.message();
        std::filesystem::remove(tmp, ec);
        return fail(reason);
    }
    return {};
}

File_Error saveChannFile(const std::filesystem::path& path, const Memory_Image& img) {
    return writeFileAtomically(path, channFileText(img));
}

}  // namespace rm7b
