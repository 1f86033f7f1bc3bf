// CSV import on arbitrary bytes. A refused text must leave the image as it
// was; an accepted one changes channel records only, and exporting the
// result and importing that again gives the same rows (names compared
// without the blanks around them, which a typed name never keeps).

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "channels/channel_record.h"
#include "channels/channel_rules.h"
#include "files/csv_channels.h"
#include "image/band.h"
#include "image/defaults.h"
#include "image/numbers.h"

using namespace rm7b;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Memory_Image before = [] {
        Working_State st;
        Build_Model_List(st);
        Load_Defaults(st);
        return st.Mem_Data;
    }();
    std::string_view csv(reinterpret_cast<const char*>(data), size);
    Memory_Image img = before;
    Csv_Import r = importCsv(csv, img);
    if (r.error) {
        if (!(img == before)) std::abort();
        return 0;
    }
    for (int rec = 0; rec < Record_Count; ++rec)
        if ((rec < 1 || rec > 128) && img.record(rec) != before.record(rec)) std::abort();
    Memory_Image again = img;
    Csv_Import r2 = importCsv(exportCsv(img), again);
    if (r2.error) std::abort();
    for (int n = 1; n <= Channel_Count; ++n) {
        Row_Texts a = fillRowTexts(img, n, false), b = fillRowTexts(again, n, false);
        a[Col::Name] = Trim(a[Col::Name]);
        b[Col::Name] = Trim(b[Col::Name]);
        if (a != b) std::abort();
    }
    return 0;
}
