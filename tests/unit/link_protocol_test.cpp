// The link on virtual time: a fake port that carries frames to the virtual
// radio and back, and a clock that jumps from one event to the next, so the
// 24-second give-up runs in microseconds.

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "image/defaults.h"
#include "image/numbers.h"
#include "image/record_map.h"
#include "link/link_texts.h"
#include "link/port_order.h"
#include "link/radio_link.h"
#include "link/virtual_radio.h"
#include "settings/model_rules.h"
#include "link/write_prep.h"

using namespace rm7b;
using Bytes = std::vector<std::uint8_t>;
using Dir = Radio_Link::Direction;
using Phase = Link_Phase;

namespace {

// Stands in for both the window that owns a Radio_Link and the serial port. It carries out every
// Link_Action the link returns, records what was sent and shown, and keeps a virtual clock. Radio
// replies are queued with a due time, and timers fire at their due times, so runUntil jumps from
// event to event instead of waiting in real time.
struct Rig {
    Working_State st;
    // Members are built in declaration order, so st exists before link is handed a reference to
    // it.
    Radio_Link link{st};
    Virtual_Radio radio;
    bool radioAttached = true;  // false: the test plays the radio by hand
    bool openOk = true;
    bool portOpen = false;
    long now = 0;      // ms
    int latency = 3;   // ms from a frame to the radio's answer
    int doubledAcks = 0;  // the next n write acknowledges come twice: 06 06
    int doubleGap = 0;    // ms between the two; 0: in one piece

    // A periodic timer: whether it runs, its period and when it fires next. The array is indexed
    // by int(Link_Timer), and runUntil looks only at slots 1 to 3.
    struct Timer { bool on = false; int ms = 0; long due = 0; };
    Timer timers[4];
    // Pending replies as (due time in ms, bytes); runUntil only ever looks at the front one, so
    // entries must be queued in due-time order.
    std::deque<std::pair<long, Bytes>> replies;

    std::vector<Bytes> sent;
    std::vector<const Text_Row*> messages;
    std::vector<const Text_Row*> failures;
    std::vector<std::pair<int, int>> progress;
    int successes = 0, identified = 0, closeWindow = 0, portFailures = 0;
    long failedAt = -1;

    Rig() { Load_Defaults(st); }

    // Applies actions in order. Open_Port reports its result back through portOpened and applies
    // the returned actions at once, so an opening port answers immediately. A failed ASSERT_TRUE
    // on Send returns from apply, so a frame sent on a closed port ends the rest of that batch.
    void apply(const Link_Actions& actions) {
        for (const auto& a : actions) switch (a.kind) {
            case Link_Action::Open_Port:
                portOpen = openOk;
                apply(link.portOpened(openOk));
                break;
            // Closing drops queued replies, so nothing from the ended session is fed to the link
            // later.
            case Link_Action::Close_Port: portOpen = false; replies.clear(); break;
            case Link_Action::Clear_Input: case Link_Action::Clear_Output: break;
            case Link_Action::Send:
                ASSERT_TRUE(portOpen);
                sent.push_back(a.bytes);
                if (radioAttached)
                    if (auto r = radio.receive(a.bytes); !r.empty()) {
                        // Only an answer that is exactly one Ack byte can be doubled, and only
                        // while doubledAcks is above zero.
                        bool twice = doubledAcks > 0 && r == Bytes{Ack};
                        if (twice) --doubledAcks;
                        // A gap of 0 puts both acknowledges in one reply: 06 06.
                        if (twice && doubleGap == 0) r.push_back(Ack);
                        replies.push_back({now + latency, r});
                        // With a gap the second acknowledge arrives on its own, for example at now
                        // + 13 ms with latency 3 and gap 10.
                        if (twice && doubleGap > 0) replies.push_back({now + latency + doubleGap, {Ack}});
                    }
                break;
            // Starting a timer sets its period and first due time, replacing any earlier due time.
            case Link_Action::Start_Timer: timers[int(a.timer)] = {true, a.ms, now + a.ms}; break;
            case Link_Action::Stop_Timer: timers[int(a.timer)].on = false; break;
            case Link_Action::Progress: progress.push_back({a.percent, a.block}); break;
            case Link_Action::Identified: ++identified; break;
            case Link_Action::Show_Message: messages.push_back(a.message.text); break;
            case Link_Action::Succeeded: ++successes; break;
            // The virtual time of the failure is kept, so a test can check how long the retries
            // took.
            case Link_Action::Failed: failures.push_back(a.message.text); failedAt = now; break;
            case Link_Action::Port_Failed: ++portFailures; break;
            case Link_Action::Close_Window: ++closeWindow; break;
            }
    }
    void start(Dir d) { apply(link.start(d)); }
    void feed(const Bytes& b) { apply(link.received(b)); }

    // Runs events in time order until `until` (ms) or `stop` says so.
    template <class Stop>
    void runUntil(long until, Stop stop) {
        while (!stop()) {
            // until + 1 stands for "nothing due by until".
            long next = until + 1;
            int which = -1;
            if (!replies.empty()) next = replies.front().first;
            // The strict < lets a reply due at the same ms as a timer go first. Among timers due
            // at the same ms, the lowest slot wins.
            for (int t = 1; t <= 3; ++t)
                if (timers[t].on && timers[t].due < next) next = timers[t].due, which = t;
            // With nothing due by until, the clock is parked at until, so run(ms) always moves
            // time forward by exactly ms.
            if (next > until) { now = until; return; }
            now = next;
            if (which < 0) {
                Bytes b = replies.front().second;
                replies.pop_front();
                // A reply that falls due after the port has closed is dropped, as a real closed
                // port would drop it.
                if (portOpen) feed(b);
            } else {
                // The next due time is moved on by one period before the tick, so a Start_Timer or
                // Stop_Timer returned by the tick overrides it.
                timers[which].due += timers[which].ms;
                apply(link.tick(Link_Timer(which)));
            }
        }
    }
    void run(long ms) { runUntil(now + ms, [] { return false; }); }
    // Allows up to 120 s of virtual time and stops at the first success or failure.
    void runToEnd() { runUntil(now + 120000, [&] { return successes || !failures.empty(); }); }

    // False when frame i does not exist or is shorter than head.
    bool sentStartsWith(std::size_t i, const Bytes& head) const {
        return i < sent.size() && sent[i].size() >= head.size() && std::equal(head.begin(), head.end(), sent[i].begin());
    }
    // Counts only frames equal to frame as a whole, not frames that merely start with it.
    int count(const Bytes& frame) const { return int(std::count(sent.begin(), sent.end(), frame)); }
};

// The handshake bytes as a vector, so they can be compared with sent frames.
const Bytes Wake(Hand_Shake.begin(), Hand_Shake.end());

// The identification text with its band letter at `offset`, padded to 14.
Bytes idAt(int offset, char letter, std::size_t size = 14) {
    // offset filler bytes of 'x', then "RM8B-", the letter, a zero byte and the six power values
    // 10 to 60. With offset 9, the filler and "RM8B-" fill bytes 0 to 13, so the letter falls on
    // byte 14.
    Bytes b(offset, 'x');
    for (char c : std::string("RM8B-")) b.push_back(std::uint8_t(c));
    b.push_back(std::uint8_t(letter));
    b.push_back(0);
    for (std::uint8_t v : {10, 20, 30, 40, 50, 60}) b.push_back(v);
    // The first resize pads with zeros up to size. The second cuts off whatever lies beyond size,
    // so a small size drops the tail.
    b.resize(std::max(size, b.size()), 0);
    b.resize(size);
    return b;
}

// Record rec is the 16 bytes starting at rec * 16 in the radio's memory.
Bytes radioMemoryRecord(const Virtual_Radio& r, int rec) { return Bytes(r.memory.begin() + rec * 16, r.memory.begin() + rec * 16 + 16); }

}  // namespace

// A new radio of each model must hold startImage of that model in all 256 records. Byte 5 of its
// identification, the letter after "RM8B-", is 'U' for model 1 and 'V' for model 0.
TEST(VirtualRadio, HoldsTheStartImageOfItsModelAndKeepsEachModelsMemory) {
    for (int model : {0, 1}) {
        Virtual_Radio radio(model);
        Memory_Image want = startImage(model);
        for (int r = 0; r < 256; ++r) EXPECT_EQ(radioMemoryRecord(radio, r), Bytes(want.record(r).begin(), want.record(r).end())) << r;
        EXPECT_EQ(radio.identification()[5], model ? 'U' : 'V');
    }
    // The program's line follows the model chosen: a radio of that model, and
    // coming back finds what was written to the first one.
    Virtual_Radio radio(1);
    // Marks record 1 in model 1's memory, to see whether it comes back after switching models.
    radio.memory[16] = 0x42;
    radio.becomeModel(0);
    EXPECT_EQ(radio.model, 0);
    EXPECT_EQ(radio.memory[Rec::Band * 16 + 1], 0x13);  // 136 MHz
    // Model 0 does not share model 1's memory: its record 1 is still erased.
    EXPECT_EQ(radio.memory[16], Erased);
    // Becoming the model it already is keeps its memory, so the write to byte 32 below survives
    // the switch to 1 and back.
    radio.becomeModel(0);
    radio.memory[32] = 0x24;
    radio.becomeModel(1);
    EXPECT_EQ(radio.memory[16], 0x42);
    radio.becomeModel(0);
    EXPECT_EQ(radio.memory[32], 0x24);
}

TEST(LinkAddress, BlockNumberToAddressBytes) {
    struct Case { int block; std::uint8_t hi, lo; };
    // The address is block * 16 as two bytes, high byte first: 37 * 16 = 592 = 0x0250, and 255 *
    // 16 = 4080 = 0x0FF0.
    for (auto c : {Case{0, 0x00, 0x00}, Case{1, 0x00, 0x10}, Case{16, 0x01, 0x00}, Case{37, 0x02, 0x50}, Case{255, 0x0F, 0xF0}}) {
        auto a = blockAddress(c.block);
        EXPECT_EQ(a[0], c.hi) << c.block;
        EXPECT_EQ(a[1], c.lo) << c.block;
    }
}

TEST(LinkRead, FullReadCopiesRecords0To253AndNothingElse) {
    Rig rig;
    // i * 7 + i / 16 gives neighbouring records different contents, so a record copied to the
    // wrong place would show.
    for (int i = 0; i < Virtual_Radio::Memory_Size; ++i) rig.radio.memory[i] = std::uint8_t(i * 7 + i / 16);
    // Records 254 to 300 are each filled with their own number, so any overwrite by the read shows
    // below.
    for (int r = 254; r <= 300; ++r) rig.st.Mem_Data.record(r).fill(std::uint8_t(r));
    rig.start(Dir::Read);
    rig.runToEnd();

    ASSERT_EQ(rig.successes, 1);
    EXPECT_EQ(rig.link.phase(), Phase::Done);
    EXPECT_FALSE(rig.portOpen);
    for (int r = 0; r <= 253; ++r) {
        Bytes got(rig.st.Mem_Data.record(r).begin(), rig.st.Mem_Data.record(r).end());
        ASSERT_EQ(got, radioMemoryRecord(rig.radio, r)) << "record " << r;
    }
    for (int r = 254; r <= 300; ++r) EXPECT_EQ(rig.st.Mem_Data(r, 0), std::uint8_t(r)) << r;

    // Wake-up, first request with its acknowledge, then 255 requests, each reply acknowledged.
    EXPECT_EQ(rig.sent[0], Wake);
    // The first read request goes out with the acknowledge of the identification: 06, then 'R'
    // (0x52), address 00 00 and length 0x10.
    EXPECT_EQ(rig.sent[1], (Bytes{0x06, 0x52, 0x00, 0x00, 0x10}));
    EXPECT_EQ(rig.count({0x52, 0x02, 0x50, 0x10}), 1);  // block 37
    // count matches only a lone 06, so the acknowledge joined to the first request is not counted.
    // The 256 lone acknowledges are one per block read.
    EXPECT_EQ(rig.count({0x06}), 256);
    EXPECT_EQ(rig.radio.blocksRead, 256);
    // Progress names the block just requested (2..256), then 100 at the end.
    ASSERT_EQ(rig.progress.size(), 256u);
    // Each pair is {percent, block}: the first is {0, 2}, and entry 254 is {99, 256}.
    EXPECT_EQ(rig.progress.front(), (std::pair{0, 2}));
    EXPECT_EQ(rig.progress[254], (std::pair{99, 256}));
    EXPECT_EQ(rig.progress.back().first, 100);
}

// The radio stops answering part way through. After the retries fail, Mem_Data must still equal
// the copy taken before the read.
TEST(LinkRead, FailedReadLeavesTheImageAlone) {
    Rig rig;
    rig.radio.memory.fill(0x11);
    auto before = rig.st.Mem_Data;
    rig.radio.faults.unplugAfter = 100;  // the radio stops answering after 100 blocks
    rig.start(Dir::Read);
    rig.runToEnd();
    ASSERT_EQ(rig.failures.size(), 1u);
    EXPECT_EQ(rig.st.Mem_Data, before);
}

TEST(LinkIdentify, OffsetsAndBandLetters) {
    struct Case { int offset; char letter; int model; bool accepted; bool mismatch; };
    // accepted means the link moves on and sends its first request; mismatch means a Band_Mismatch
    // message is shown. The rows show that the letter may sit at offsets 0 to 9 but not at 10. U
    // fits model 1 and V fits model 0, while X fits model 0 but not model 1.
    const Case cases[] = {
        {0, 'U', 1, true, false},  {3, 'U', 1, true, false},  {9, 'U', 1, true, false},
        {10, 'U', 1, false, false}, {3, 'V', 1, false, true}, {3, 'V', 0, true, false},
        {3, 'U', 0, false, true},  {3, 'X', 0, true, false},  {3, 'X', 1, false, true},
    };
    for (const auto& c : cases) {
        Rig rig;
        rig.radioAttached = false;
        rig.st.Cur_Model = c.model;
        rig.start(Dir::Read);
        rig.run(20);  // the wake-up frame leaves
        ASSERT_EQ(rig.sent.size(), 1u);
        // The reply is 14 + offset bytes, so the letter and the bytes after it arrive. Offset 9
        // uses 15 bytes, enough to carry the letter.
        rig.feed(idAt(c.offset, c.letter, c.offset == 9 ? 15 : 14 + c.offset));
        rig.run(20);
        std::string what = std::string("offset ") + std::to_string(c.offset) + " letter " + c.letter;
        EXPECT_EQ(rig.link.phase(), c.accepted ? Phase::Moving : Phase::Waking) << what;
        // An accepted identification is answered with one frame: the acknowledge and the first
        // read request.
        EXPECT_EQ(rig.sentStartsWith(1, {0x06, 0x52, 0x00, 0x00, 0x10}), c.accepted) << what;
        EXPECT_EQ(rig.messages.size(), c.mismatch ? 1u : 0u) << what;
        if (c.mismatch) {
            EXPECT_EQ(rig.messages[0], &link_texts::Band_Mismatch) << what;
        }
        if (!c.accepted) {
            // Nothing answers a refused identification, so the 1000 ms reply time-out closes the
            // port and the link pauses before its retry.
            rig.run(1000);  // the reply time-out takes its course
            EXPECT_FALSE(rig.portOpen) << what;
            EXPECT_EQ(rig.link.phase(), Phase::Pausing) << what;
        }
    }
}

// The first 14 bytes end with "RM8B-", so the letter is still unknown. The link stays in Waking
// until the 15th byte brings it.
TEST(LinkIdentify, MatchAtOffset9TakesTheLetterFromTheNextByte) {
    Rig rig;
    rig.radioAttached = false;
    rig.start(Dir::Read);
    rig.run(20);
    Bytes id = idAt(9, 'U', 15);
    rig.feed(Bytes(id.begin(), id.begin() + 14));  // "RM8B-" ends the 14 bytes
    EXPECT_EQ(rig.link.phase(), Phase::Waking);
    rig.feed({id[14]});
    EXPECT_EQ(rig.link.phase(), Phase::Moving);
}

TEST(LinkRead, ShortAndLongReplies) {
    // 20 bytes are not a reply: no acknowledge, and the time-out follows.
    Rig rig;
    rig.radioAttached = false;
    rig.start(Dir::Read);
    rig.run(20);
    rig.feed(idAt(0, 'U'));
    rig.run(20);
    ASSERT_EQ(rig.sent.size(), 2u);
    // 20 bytes are one short of a reply, so no acknowledge is sent.
    rig.feed(Bytes(20, 0xAB));
    EXPECT_EQ(rig.sent.size(), 2u);
    rig.run(1000);
    EXPECT_FALSE(rig.portOpen);
    EXPECT_EQ(rig.link.phase(), Phase::Pausing);

    // 25 bytes: 21 are taken, acknowledged, and the other 4 are thrown away.
    Rig big;
    big.radioAttached = false;
    big.start(Dir::Read);
    big.run(20);
    big.feed(idAt(0, 'U'));
    big.run(20);
    Bytes reply(5, 0);
    for (int i = 0; i < 20; ++i) reply.push_back(std::uint8_t(0x30 + i));
    big.feed(reply);
    // 25 bytes: 5 zero bytes, then 0x30 to 0x43. The reply is taken, and the acknowledge is the
    // third frame.
    ASSERT_EQ(big.sent.size(), 3u);
    EXPECT_EQ(big.sent[2], Bytes{0x06});
    // The four extra bytes are not kept for the next reply.
    EXPECT_EQ(big.link.waiting(), 0u);
    // After the first block the link names block 2, as the read progress does.
    EXPECT_EQ(big.link.Block_No(), 2);
}

TEST(LinkWrite, FullWriteSendsRecords0To254ThenTheEndByte) {
    Rig rig;
    for (int r = 0; r <= 255; ++r) for (int b = 0; b < 16; ++b) rig.st.Mem_Data(r, b) = std::uint8_t(r ^ b);
    rig.radio.memory.fill(0);
    rig.start(Dir::Write);
    rig.runToEnd();
    ASSERT_EQ(rig.successes, 1);
    EXPECT_EQ(rig.link.phase(), Phase::Done);
    // The first frame after the wake-up is 21 bytes: 06, 'W' (0x57), address 00 00, length 0x10
    // and 16 data bytes.
    EXPECT_EQ(rig.sent[1].size(), 21u);
    EXPECT_TRUE(rig.sentStartsWith(1, {0x06, 0x57, 0x00, 0x00, 0x10}));
    // The frames after it have no leading 06, so block 1 starts 57 00 10 10.
    EXPECT_TRUE(rig.sentStartsWith(2, {0x57, 0x00, 0x10, 0x10}));
    // The write ends with the single byte 0x45.
    EXPECT_EQ(rig.sent.back(), Bytes{0x45});
    EXPECT_EQ(rig.radio.writesCompleted, 1);
    for (int r = 0; r <= 254; ++r) {
        Bytes want(rig.st.Mem_Data.record(r).begin(), rig.st.Mem_Data.record(r).end());
        ASSERT_EQ(radioMemoryRecord(rig.radio, r), want) << "record " << r;
    }
    EXPECT_EQ(radioMemoryRecord(rig.radio, 255), Bytes(16, 0));  // record 255 is never sent
    // Progress before each frame after the first: b / 255 (b = 1..254), shown as b - 1.
    ASSERT_EQ(rig.progress.size(), 254u);
    // Block 254 gives 254 * 100 / 255 = 99.6, shown as 99, with block 253.
    EXPECT_EQ(rig.progress.front(), (std::pair{0, 0}));
    EXPECT_EQ(rig.progress.back(), (std::pair{99, 253}));
}

// The radio answers record 0 with something other than an acknowledge. The link sends nothing more
// until the time-out, pauses, and the retry then writes everything.
TEST(LinkWrite, WrongAcknowledgeIsIgnoredUntilTheTimeOut) {
    Rig rig;
    rig.radio.faults.wrongAcks = 1;
    rig.start(Dir::Write);
    // Stops once the port has closed after the first 100 ms, which only the time-out does.
    rig.runUntil(5000, [&] { return !rig.portOpen && rig.now > 100; });
    EXPECT_EQ(rig.radio.framesWritten, 1);
    EXPECT_EQ(rig.sent.size(), 2u);  // wake-up, record 0, and nothing after the 0x15
    EXPECT_EQ(rig.link.phase(), Phase::Pausing);
    rig.runToEnd();  // the retry then writes it all
    EXPECT_EQ(rig.successes, 1);
}

// After 100 frames have been written, the acknowledge of block 100 is lost. The time-out, pause
// and second wake-up restart the write from block 0.
TEST(LinkWrite, TimeOutDuringBlock100RestartsFromBlock0) {
    Rig rig;
    rig.start(Dir::Write);
    rig.runUntil(60000, [&] { return rig.radio.framesWritten == 100; });
    rig.radio.faults.lostReplies = 1;  // the acknowledge of the next frame, block 100
    rig.runToEnd();
    ASSERT_EQ(rig.successes, 1);
    EXPECT_EQ(rig.radio.wakeUps, 2);
    // One retry used, so two of the three remain.
    EXPECT_EQ(rig.link.Retry_Left(), 2);
    // After block 100 (address 0x0640) the next frame is the wake-up, then record 0 again.
    auto again = std::find(rig.sent.begin() + 1, rig.sent.end(), Wake) - rig.sent.begin();
    // The frame just before the second wake-up is block 100: 100 * 16 = 1600 = 0x0640.
    EXPECT_TRUE(rig.sentStartsWith(again - 1, {0x57, 0x06, 0x40, 0x10}));
    EXPECT_TRUE(rig.sentStartsWith(again + 1, {0x06, 0x57, 0x00, 0x00, 0x10}));
    // 101 frames in the first attempt, block 100 included though unacknowledged, then all 255
    // again.
    EXPECT_EQ(rig.radio.framesWritten, 101 + 255);
}

// An acknowledge that comes twice arrives before the next frame has left, so
// the second one must not count for that frame and skip it.
TEST(LinkWrite, DoubledAcknowledgeSkipsNoBlock) {
    // Doubled acknowledges once with no gap, once 10 ms apart, and after every frame.
    struct Case { int doubled; int gap; };
    const Case cases[] = {
        {1, 0},            // after the first frame, in one piece
        {1, 10},           // after the first frame, 10 ms apart (the next frame leaves at 15)
        {Write_Blocks, 0}, // after every frame
    };
    for (const auto& c : cases) {
        Rig rig;
        for (int r = 0; r <= 254; ++r) rig.st.Mem_Data.record(r).fill(std::uint8_t(r));
        rig.doubledAcks = c.doubled;
        rig.doubleGap = c.gap;
        rig.start(Dir::Write);
        rig.runToEnd();
        std::string what = "doubled " + std::to_string(c.doubled) + " gap " + std::to_string(c.gap);
        ASSERT_EQ(rig.successes, 1) << what;
        EXPECT_EQ(rig.radio.wakeUps, 1) << what;
        EXPECT_EQ(rig.radio.framesWritten, Write_Blocks) << what;
        // Wake-up, block 0, then blocks 1..254 in order, then the end byte.
        ASSERT_EQ(rig.sent.size(), 1u + Write_Blocks + 1u) << what;
        // Frame b + 1 is block b, since frame 0 is the wake-up and frame 1 is block 0 with its
        // leading 06.
        for (int b = 1; b < Write_Blocks; ++b) {
            auto [hi, lo] = blockAddress(b);
            ASSERT_TRUE(rig.sentStartsWith(std::size_t(b) + 1, {0x57, hi, lo, 0x10})) << what << " block " << b;
        }
        for (int r = 0; r <= 254; ++r) ASSERT_EQ(radioMemoryRecord(rig.radio, r), Bytes(16, std::uint8_t(r))) << what;
    }
}

// The channel table stays open during a write. Whatever is changed after the
// start (and so after the range check) waits for the next write: the radio
// gets the image as it was when the write started, retries included.
TEST(LinkWrite, SendsTheImageAsItWasWhenTheWriteStarted) {
    // Edits the image at three moments: while waking, after 100 frames, and during the retry
    // pause. In each case the radio must end up with the started copy.
    enum When { Waking, Block_100, Retry_Pause };
    for (When when : {Waking, Block_100, Retry_Pause}) {
        Rig rig;
        for (int r = 0; r <= 255; ++r) for (int b = 0; b < 16; ++b) rig.st.Mem_Data(r, b) = std::uint8_t(r + b);
        const Memory_Image started = rig.st.Mem_Data;
        rig.start(Dir::Write);
        switch (when) {
        case Waking: rig.run(5); break;
        case Block_100: rig.runUntil(60000, [&] { return rig.radio.framesWritten == 100; }); break;
        case Retry_Pause:
            rig.runUntil(60000, [&] { return rig.radio.framesWritten == 100; });
            rig.radio.faults.lostReplies = 1;
            rig.runUntil(60000, [&] { return rig.link.phase() == Phase::Pausing; });
            break;
        }
        ASSERT_NE(rig.link.phase(), Phase::Done) << when;
        for (int r : {0, 5, 120, 254}) rig.st.Mem_Data.record(r).fill(0xA5);  // record 0, channels 5 and 120, record 254
        rig.runToEnd();
        ASSERT_EQ(rig.successes, 1) << when;
        // Only the lost acknowledge of the Retry_Pause case makes a second wake-up.
        EXPECT_EQ(rig.radio.wakeUps, when == Retry_Pause ? 2 : 1) << when;
        for (int r = 0; r <= 254; ++r) {
            Bytes want(started.record(r).begin(), started.record(r).end());
            ASSERT_EQ(radioMemoryRecord(rig.radio, r), want) << when << " record " << r;
        }
        EXPECT_EQ(rig.st.Mem_Data(120, 0), 0xA5) << when;  // the change stays in the image
    }
}

// A silent radio gets the first wake-up and three retries. The one failure comes at 4 * 6015 =
// 24060 ms.
TEST(LinkRetry, SilentRadioGetsFourWakeUpsAndOneFailureAfter24Seconds) {
    for (Dir d : {Dir::Read, Dir::Write}) {
        Rig rig;
        rig.radio.faults.silent = true;
        rig.start(d);
        rig.runToEnd();
        EXPECT_EQ(rig.count(Wake), 4);
        EXPECT_EQ(rig.sent.size(), 4u);
        ASSERT_EQ(rig.failures.size(), 1u);
        EXPECT_EQ(rig.failures[0], &link_texts::Fail_Connect);
        // 4 x (15 ms send delay + 1000 ms time-out + 5000 ms pause)
        EXPECT_EQ(rig.failedAt, 4 * (15 + 1000 + 5000));
        // After the last try the link stays Failed with all three timers stopped.
        EXPECT_EQ(rig.link.phase(), Phase::Failed);
        for (int t = 1; t <= 3; ++t) EXPECT_FALSE(rig.link.timerRunning(Link_Timer(t)));
        // A further 60 s adds no failure, since no timer is left to fire.
        rig.run(60000);
        EXPECT_EQ(rig.failures.size(), 1u);
    }
}

// One short reply, with noise bytes, costs one retry, and the read still succeeds on the second
// wake-up.
TEST(LinkRetry, ShortReplyIsRetriedAndTheReadStillCompletes) {
    Rig rig;
    rig.radio.faults.shortReplies = 1;
    rig.radio.faults.noise = 3;
    rig.start(Dir::Read);
    rig.runToEnd();
    EXPECT_EQ(rig.successes, 1);
    EXPECT_EQ(rig.radio.wakeUps, 2);
}

// A new start during the pause takes the place of the pending retry: the count goes back to 3, and
// the radio sees only two wake-ups.
TEST(LinkRetry, StartingAgainDuringThePauseReplacesThePendingRetry) {
    Rig rig;
    rig.radio.faults.silent = true;
    rig.start(Dir::Read);
    rig.run(6005);  // timed out at 1015 ms; the pause ends at 6015 ms, before the new wake-up leaves
    ASSERT_EQ(rig.link.phase(), Phase::Pausing);
    rig.radio.faults.silent = false;
    rig.start(Dir::Read);
    rig.runToEnd();
    EXPECT_EQ(rig.successes, 1);
    EXPECT_EQ(rig.link.Retry_Left(), 3);
    EXPECT_EQ(rig.radio.wakeUps, 2);
}

// A port that will not open gives Port_Failed and a Port_Error message. The link stays Idle and
// sends nothing, even after 30 s.
TEST(LinkPort, OpenFailureReportsThePortAndStartsNothing) {
    Rig rig;
    rig.openOk = false;
    rig.start(Dir::Read);
    EXPECT_EQ(rig.portFailures, 1);
    ASSERT_EQ(rig.messages.size(), 1u);
    EXPECT_EQ(rig.messages[0], &link_texts::Port_Error);
    EXPECT_EQ(rig.link.phase(), Phase::Idle);
    EXPECT_FALSE(rig.st.Port_Error);  // the owner's to record
    rig.run(30000);
    EXPECT_TRUE(rig.sent.empty());
    EXPECT_TRUE(rig.failures.empty());

    // Once the port opens, the next start works, and portFailures stays at 1.
    rig.openOk = true;
    rig.start(Dir::Read);
    EXPECT_EQ(rig.portFailures, 1);
    EXPECT_EQ(rig.link.phase(), Phase::Waking);
    rig.runToEnd();
    EXPECT_EQ(rig.successes, 1);
}

// Losing the port mid-read fails at once with Port_Error. The port closes, the timers stop,
// nothing more is sent, and the image is unchanged.
TEST(LinkPort, PortLostEndsTheExchangeAtOnce) {
    Rig rig;
    auto before = rig.st.Mem_Data;
    rig.start(Dir::Read);
    rig.runUntil(60000, [&] { return rig.radio.blocksRead == 50; });
    rig.apply(rig.link.portLost());
    ASSERT_EQ(rig.failures.size(), 1u);
    EXPECT_EQ(rig.failures[0], &link_texts::Port_Error);
    EXPECT_EQ(rig.portFailures, 1);
    EXPECT_EQ(rig.link.phase(), Phase::Failed);
    EXPECT_FALSE(rig.portOpen);
    for (int t = 1; t <= 3; ++t) EXPECT_FALSE(rig.link.timerRunning(Link_Timer(t)));
    std::size_t sent = rig.sent.size();
    rig.run(60000);
    EXPECT_EQ(rig.sent.size(), sent);
    EXPECT_EQ(rig.st.Mem_Data, before);
}

TEST(LinkBusy, SecondStartWhileBusyDoesNothing) {
    Rig rig;
    rig.start(Dir::Read);
    rig.run(5);
    ASSERT_EQ(rig.link.phase(), Phase::Waking);
    // A start while the link is Waking returns no actions at all.
    EXPECT_TRUE(rig.link.start(Dir::Read).empty());
}

// --- the power window's variant ---------------------------------------------------

TEST(LinkAdjust, IdentificationLoadsRecord255AndSendsTheAdjustFrame) {
    // The identification's six power values fill bytes 0 to 5 of record Power_Adjust. The adjust
    // frame is 06, 0x67, address 0F F0 (block 255), length 0x10 and the record. Once acknowledged,
    // the port stays open and the watchdog has nothing to do.
    Rig rig;
    rig.radio.power = {10, 20, 30, 40, 50, 60};
    rig.start(Dir::Adjust);
    rig.run(100);
    EXPECT_EQ(rig.identified, 1);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(rig.st.Mem_Data(Rec::Power_Adjust, k), 10 * (k + 1));
    ASSERT_EQ(rig.sent.size(), 2u);
    Bytes frame{0x06, 0x67, 0x0F, 0xF0, 0x10};
    const auto& rec = rig.st.Mem_Data.record(Rec::Power_Adjust);
    frame.insert(frame.end(), rec.begin(), rec.end());
    EXPECT_EQ(rig.sent[1], frame);
    // Acknowledged: the port stays open and the radio stays identified.
    EXPECT_EQ(rig.link.phase(), Phase::Adjusting);
    EXPECT_TRUE(rig.portOpen);
    EXPECT_TRUE(rig.link.watchdog().empty());

    // sendAdjust sends the record as it is now, so these edits reach the radio in the next frame.
    rig.st.Mem_Data(Rec::Power_Adjust, 5) = 200;
    rig.st.Mem_Data(Rec::Power_Adjust, 6) = 5;
    rig.apply(rig.link.sendAdjust());
    rig.run(100);
    EXPECT_EQ(rig.radio.lastAdjust[5], 200);
    EXPECT_EQ(rig.radio.lastAdjust[6], 5);
    EXPECT_EQ(rig.radio.adjustFrames, 2);

    // Leaving sends 0x62, closes the port and returns to Idle.
    rig.apply(rig.link.leave());
    EXPECT_EQ(rig.sent.back(), Bytes{0x62});
    EXPECT_FALSE(rig.portOpen);
    EXPECT_EQ(rig.link.phase(), Phase::Idle);
    EXPECT_EQ(rig.radio.leaves, 1);
}

// Offset 4 puts the values at bytes 11 to 16. The first 15 bytes hold the letter but not all the
// values, so the link waits in Waking for the rest before storing them.
TEST(LinkAdjust, PowerValuesAfterAShiftedIdentificationComeFromTheReply) {
    Rig rig;
    rig.radioAttached = false;
    rig.start(Dir::Adjust);
    rig.run(20);
    Bytes id = idAt(4, 'U', 17);  // values at 11..16, past the first 14 bytes
    rig.feed(Bytes(id.begin(), id.begin() + 15));
    EXPECT_EQ(rig.link.phase(), Phase::Waking);
    rig.feed(Bytes(id.begin() + 15, id.end()));
    ASSERT_EQ(rig.link.phase(), Phase::Moving);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(rig.st.Mem_Data(Rec::Power_Adjust, k), 10 * (k + 1));
}

// With no answer, the watchdog closes the window, sends 0x62 because the port was open, and
// returns to Idle without showing a message or reporting a failure.
TEST(LinkAdjust, WatchdogEndsTheAdjustmentWithoutAnAnswer) {
    Rig rig;
    rig.radio.faults.silent = true;
    rig.start(Dir::Adjust);
    rig.run(500);
    auto a = rig.link.watchdog();
    rig.apply(a);
    EXPECT_EQ(rig.closeWindow, 1);
    EXPECT_EQ(rig.sent.back(), Bytes{0x62});  // the port was open: the radio is told
    EXPECT_FALSE(rig.portOpen);
    EXPECT_EQ(rig.link.phase(), Phase::Idle);
    EXPECT_TRUE(rig.messages.empty());
    EXPECT_TRUE(rig.failures.empty());
}

// --- before a write ------------------------------------------------------------------

TEST(WritePrep, PreparesTheImageEvenWhenRefused) {
    // Channel 3 at 430 passes, but channel 12 at 480 is refused. prepareWrite still rewrites
    // option bytes 7, 10 and 12, the marker and block 0 on a refusal. The 0xFF in option byte 12
    // comes back as 0xDF, with bit 0x20 cleared.
    Working_State st;
    Load_Defaults(st);
    auto& img = st.Mem_Data;
    writeBcd(img, 3, Chan::Rx, Freq_To_Bcd("430"));
    writeBcd(img, 3, Chan::Offset, Freq_To_Bcd("0"));
    img(3, Chan::Flags) = Chan::Default_Flags;
    writeBcd(img, 12, Chan::Rx, Freq_To_Bcd("480"));
    writeBcd(img, 12, Chan::Offset, Freq_To_Bcd("0"));
    img(12, Chan::Flags) = Chan::Default_Flags;
    img(Rec::Option, 10) = 7;
    img(Rec::Option, 12) = 0xFF;

    auto refusal = prepareWrite(img);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal.message(false), "Channel 12that Receiving or transmitting frequency  out of frequency limitation range ");
    EXPECT_EQ(refusal.message(true), "信道 12 中的接收或发射频率超出频率限制范围");
    EXPECT_EQ(img(Rec::Option, 7), 3);
    EXPECT_EQ(img(Rec::Option, 10), 0);
    EXPECT_EQ(img(Rec::Option, 12), 0xDF);
    EXPECT_EQ(img(Rec::Marker, 0), 'L');
    EXPECT_EQ(img(Rec::Block0, 0), 0xFF);

    // With channel 12 moved to 440, nothing is refused until the VFO receive frequency is set to
    // 480.
    writeBcd(img, 12, Chan::Rx, Freq_To_Bcd("440"));
    EXPECT_FALSE(prepareWrite(img));
    writeBcd(img, Rec::Vfo, Vfo::Rx, Freq_To_Bcd("480"));
    auto vfo = prepareWrite(img);
    ASSERT_TRUE(vfo);
    EXPECT_EQ(vfo.text, &link_texts::Vfo_Range);
    EXPECT_EQ(vfo.message(false), "Receiving or transmitting frequency that frequency Mode out of frequency limitation range ");
}

// --- which device COMk stands for --------------------------------------------------

TEST(PortOrder, UsbAdaptersFirstThenTheRestInNaturalOrder) {
    // Names of the cu.usbserial, ttyACM and ttyUSB kinds come first. Numbers compare by value, so
    // ttyUSB2 comes before ttyUSB10 and ttyS2 before ttyS10. An empty list stays empty.
    std::vector<std::string> found{"ttyS1", "ttyUSB10", "ttyS0", "ttyACM0", "ttyUSB2", "cu.usbserial-A1", "ttyS10", "ttyS2"};
    std::vector<std::string> want{"cu.usbserial-A1", "ttyACM0", "ttyUSB2", "ttyUSB10", "ttyS0", "ttyS1", "ttyS2", "ttyS10"};
    EXPECT_EQ(orderSerialDevices(found), want);
    EXPECT_TRUE(orderSerialDevices({}).empty());
}
