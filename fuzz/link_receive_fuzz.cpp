// The link's receive path on arbitrary input. The input is a script: which
// exchange to start, then steps that deliver the virtual radio's answers
// (whole, cut, or not at all), raw line noise, timer ticks, a failed port,
// a pulled cable. Whatever arrives, the link must not touch memory it does
// not own, must never send on a closed port, and must leave the image alone
// unless a read finished (records 0..253) or the power window identified the
// radio (record 255).

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <span>

#include "image/record_map.h"
#include "link/radio_link.h"
#include "link/virtual_radio.h"

using namespace rm7b;

namespace {

struct Input {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    bool more() const { return at < size; }
    std::uint8_t next() { return at < size ? data[at++] : 0; }
};

struct Harness {
    Working_State st;
    Radio_Link link{st};
    Virtual_Radio radio;
    std::deque<std::uint8_t> fromRadio;  // sent by the radio, not yet arrived
    bool portOpen = false, opening = false, succeeded = false;

    explicit Harness(int model) : radio(model) {
        st.Cur_Model = model;
        for (int r = 0; r < Record_Count; ++r)
            for (int b = 0; b < Record_Size; ++b) st.Mem_Data(r, b) = static_cast<std::uint8_t>(r * 13 + b);
    }

    void apply(const Link_Actions& actions) {
        for (const auto& a : actions) {
            switch (a.kind) {
            case Link_Action::Open_Port: opening = true; break;
            case Link_Action::Close_Port: portOpen = false; fromRadio.clear(); break;
            case Link_Action::Clear_Input: fromRadio.clear(); break;
            case Link_Action::Send: {
                if (!portOpen) std::abort();  // sent on a closed port
                auto answer = radio.receive(a.bytes);
                fromRadio.insert(fromRadio.end(), answer.begin(), answer.end());
                break;
            }
            case Link_Action::Succeeded: succeeded = true; break;
            default: break;
            }
        }
    }
    void open(bool ok) {
        if (!opening) return;
        opening = false;
        portOpen = ok;
        apply(link.portOpened(ok));
    }
    // Up to n bytes of the radio's answer arrive.
    void deliver(std::size_t n) {
        std::vector<std::uint8_t> bytes;
        while (n-- && !fromRadio.empty()) {
            bytes.push_back(fromRadio.front());
            fromRadio.pop_front();
        }
        if (!bytes.empty() && portOpen) apply(link.received(bytes));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in{data, size};
    std::uint8_t setup = in.next();
    auto dir = static_cast<Radio_Link::Direction>(setup % 3);
    Harness h((setup >> 2) & 1);
    h.radio.faults.wrongBand = setup & 0x08;
    h.radio.faults.noise = (setup >> 4) & 0x03;
    const Memory_Image before = h.st.Mem_Data;

    h.apply(h.link.start(dir));
    for (int steps = 0; in.more() && steps < 4096; ++steps) {
        std::uint8_t op = in.next();
        switch (op % 12) {
        case 0: h.open(true); break;
        case 1: h.open(op & 0x10); break;
        case 2: h.deliver(SIZE_MAX); break;
        case 3: h.deliver(in.next() % 32); break;
        case 4: {  // line noise
            std::vector<std::uint8_t> noise;
            for (int n = in.next() % 24; n > 0; --n) noise.push_back(in.next());
            if (h.portOpen) h.apply(h.link.received(noise));
            break;
        }
        case 5: h.apply(h.link.tick(Link_Timer::Send)); break;
        case 6: h.apply(h.link.tick(Link_Timer::Reply)); break;
        case 7: h.apply(h.link.tick(Link_Timer::Retry)); break;
        case 8:  // a smooth stretch: frames leave and their answers arrive
            for (int n = in.next(); n > 0; --n) {
                h.open(true);
                h.apply(h.link.tick(Link_Timer::Send));
                h.deliver(SIZE_MAX);
            }
            break;
        case 9: h.radio.faults.lostReplies = in.next() % 3; h.radio.faults.shortReplies = in.next() % 3; break;
        case 10:
            if (op & 0x80) {
                h.apply(h.link.portLost());
                h.portOpen = false;
                h.fromRadio.clear();
            } else {
                h.apply(h.link.start(dir));
            }
            break;
        case 11:
            if (dir == Radio_Link::Direction::Adjust) {
                h.st.Mem_Data(Rec::Power_Adjust, in.next() % 6) = in.next();
                h.apply(op & 0x80 ? h.link.watchdog() : h.link.sendAdjust());
            } else {
                h.apply(h.link.leave());
                h.portOpen = false;
            }
            break;
        }
    }
    h.apply(h.link.leave());

    for (int r = 0; r < Record_Count; ++r) {
        bool owned = (dir == Radio_Link::Direction::Read && h.succeeded && r <= 253) ||
                     (dir == Radio_Link::Direction::Adjust && r == Rec::Power_Adjust);
        if (!owned && h.st.Mem_Data.record(r) != before.record(r)) std::abort();
    }
    return 0;
}
