// The channel file loader on arbitrary bytes. A refused text must leave the
// image exactly as it was; an accepted one must fill records 0..255 only and
// come back unchanged through save and load.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/chann_file.h"

using namespace rm7b;

namespace {
Memory_Image patterned() {
    Memory_Image img;
    for (int r = 0; r < Record_Count; ++r)
        for (int b = 0; b < Record_Size; ++b) img(r, b) = static_cast<std::uint8_t>(r * 31 + b * 7);
    return img;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Memory_Image before = patterned();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Memory_Image img = before;
    if (File_Error e = parseChannText(text, "fuzz.chann", img)) {
        if (!(img == before)) std::abort();  // a refused file changed the image
        if (describe(e, true).empty() || describe(e, false).empty()) std::abort();
        return 0;
    }
    for (int r = Chann_File_Records; r < Record_Count; ++r)
        if (img.record(r) != before.record(r)) std::abort();  // beyond the file's records
    Memory_Image again = before;
    if (parseChannText(channFileText(img), "again.chann", again) || !(again == img)) std::abort();
    return 0;
}
