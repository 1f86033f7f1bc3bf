/*
 * Checks a written image against the image read back, record by record, and turns any differences
 * into the failure message. compareWritten lists the channel records that differ in ascending
 * order and raises one flag for the setting records. verifyFailedText then joins the head, the
 * channel list, the settings part, a verb and the closing advice. channelList formats the channel
 * numbers for that message.
 */
#include "link/verify.h"

#include "image/record_map.h"
#include "link/verify_texts.h"

namespace rm7b {

namespace {
constexpr int Setting_Records[] = {Rec::Vfo, Rec::Band, Rec::Option, Rec::Fm_Presets};
}  // namespace

std::string channelList(const std::vector<int>& channels, bool zh) {
    std::string out;
    for (std::size_t i = 0; i < channels.size();) {
        std::size_t j = i;
        while (j + 1 < channels.size() && channels[j + 1] == channels[j] + 1) ++j;
        // Example: 37,38,39,40 leaves j at i+3 and gives "37-40". For 7,8, j is i+1, which is
        // below i+2, so it resets and 7 and 8 are written singly.
        if (j < i + 2) j = i;  // two in a row are named one by one
        if (!out.empty()) out += zh ? "、" : ", ";
        out += std::to_string(channels[i]);
        if (j > i) out += "-" + std::to_string(channels[j]);
        i = j + 1;
    }
    return out;
}

Verify_Result compareWritten(const Memory_Image& sent, const Memory_Image& readBack) {
    Verify_Result r;
    for (int n = Rec::First_Channel; n <= Rec::Last_Channel; ++n)
        if (sent.record(n) != readBack.record(n)) r.channels.push_back(n);
    for (int rec : Setting_Records)
        if (sent.record(rec) != readBack.record(rec)) r.settings = true;
    return r;
}

std::string verifyFailedText(const Verify_Result& r, bool zh) {
    using namespace link_texts;
    std::string what;
    if (!r.channels.empty())
        what = std::string((r.channels.size() == 1 ? Verify_Channel : Verify_Channels).pick(zh)) +
               channelList(r.channels, zh) + std::string(Verify_Channel_Tail.pick(zh));
    if (r.settings) {
        if (!what.empty()) what += Verify_And.pick(zh);
        what += Verify_Settings.pick(zh);
    }
    // The singular verb is used only when exactly one channel and no settings differ.
    const Text_Row& verb = r.channels.size() == 1 && !r.settings ? Verify_Differs : Verify_Differ;
    return std::string(Verify_Failed_Head.pick(zh)) + what + std::string(verb.pick(zh)) +
           std::string(Verify_Damaged.pick(zh));
}

}  // namespace rm7b
