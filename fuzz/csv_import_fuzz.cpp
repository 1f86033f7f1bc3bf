// CSV import on arbitrary bytes. A refused text must leave the image as it
// was; an accepted one changes the planned channel records only, and
// exporting the result and importing that again gives the same rows, none
// of them skipped or changed.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "channels/channel_rules.h"
#include "files/csv_channels.h"
#include "image/band.h"
#include "image/defaults.h"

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
    Csv_Plan plan = planCsvImport(csv, img);
    int written = applyCsvPlan(plan, img);
    if (plan.refusal != Csv_Refusal::None) {
        if (written || !(img == before) || (plan.error.has_value() != (plan.refusal == Csv_Refusal::Malformed))) std::abort();
        return 0;
    }
    if (written != plan.imported || plan.imported + plan.skipped != static_cast<int>(plan.rows.size())) std::abort();
    for (int rec = 0; rec < Record_Count; ++rec) {
        bool planned = std::any_of(plan.rows.begin(), plan.rows.end(), [&](const Csv_Row_Plan& r) {
            return r.outcome != Csv_Outcome::Skipped && r.channel == rec;
        });
        if (!planned && img.record(rec) != before.record(rec)) std::abort();
    }
    Memory_Image again = img;
    Csv_Plan plan2 = planCsvImport(exportCsv(img), again);
    applyCsvPlan(plan2, again);
    if (plan2.refusal != Csv_Refusal::None || plan2.skipped) std::abort();
    for (const auto& row : plan2.rows)
        if (row.outcome != Csv_Outcome::Imported) std::abort();
    if (!(again == img)) std::abort();
    return 0;
}
