#pragma once
// The exchange with the radio as a state machine without a port or a clock.
//
// The owner feeds it what happens (bytes received, a timer ticked, the port
// opened or vanished, a button) and carries out the actions it answers with,
// in order: open or close the port, empty a buffer, send bytes, start or stop
// Timer1..Timer3, record a port failure, and tell the window about progress,
// messages and the end.
//
// Wire format (hex; hi lo = block n's address n x 16, high byte first):
//   wake-up       50 52 4F 47 52 41 4D 02            "PROGRAM" 02
//   identification from the radio, 14 bytes or more, holding "RM8B-" + band
//                 letter (U or V); bytes 7..12 after the "R" are the six power values
//   read          06 52 00 00 10 first, then 52 hi lo 10
//   read reply    5 bytes not looked at, then the 16 data bytes; we answer 06
//   write         06 57 00 00 10 D0..D15 first, then 57 hi lo 10 D0..D15; radio answers 06
//   end of write  45
//   power adjust  06 67 0F F0 10 + record 255; radio answers 06; 62 leaves
//
// Timers: Timer1 15 ms send delay (the whole frame leaves on its first tick),
// Timer2 1000 ms reply time-out (keeps ticking until Timer3 stops it),
// Timer3 5000 ms pause before each of up to three retries, which start again
// from the wake-up frame and block 0.
//
// Phases (Link_Phase) and what moves the exchange between them; every change
// of phase happens in Radio_Link::handle:
//
//   from                            event                            to
//   Idle, Pausing, Done, Failed     start                            Opening
//   Adjusting                       start (the port is open)         Waking
//   Opening                         port opened                      Waking
//   Opening                         port refused                     Idle
//   Waking                          identification accepted          Moving
//   Moving                          last read reply or write ack     Done
//   Moving                          power window: acknowledge        Adjusting
//   Waking, Moving, Adjusting       reply time-out                   Pausing
//   Waking, Moving, Adjusting       port lost                        Failed
//   Pausing                         retry timer, retries left        Opening
//   Pausing                         retry timer, none left           Failed
//   Idle, Opening, Waking, Pausing  watchdog                         Idle
//   all but Done and Failed         leave                            Idle
//
// Link_Busy holds in Waking and Moving, Hand_Done in Moving and Adjusting, and
// the port is open in Waking, Moving and Adjusting. A write sends the copy of
// records 0..254 taken when it was started, retries included.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "image/texts.h"
#include "image/working_state.h"

namespace rm7b {

enum class Link_Timer { Send = 1, Reply = 2, Retry = 3 };

constexpr int Send_Delay_Ms = 15;
constexpr int Reply_Timeout_Ms = 1000;
constexpr int Retry_Pause_Ms = 5000;
constexpr int Retry_Count = 3;
constexpr int Input_Buffer_Size = 1024;

constexpr std::uint8_t Ack = 0x06;
constexpr std::uint8_t Cmd_Read = 0x52;     // R
constexpr std::uint8_t Cmd_Write = 0x57;    // W
constexpr std::uint8_t End_Write = 0x45;    // E
constexpr std::uint8_t Leave_Adjust = 0x62; // b
constexpr std::array<std::uint8_t, 4> Adjust_Head{0x67, 0x0F, 0xF0, 0x10};
constexpr std::array<std::uint8_t, 5> Id_Text{'R', 'M', '8', 'B', '-'};
constexpr int Id_Length = 14;       // bytes taken for the identification
constexpr int Id_Power_Offset = 7;  // power values 7..12 from the "R"
constexpr int Reply_Length = 21;    // read reply: 5 bytes, then 16 data bytes
constexpr int Reply_Data_Offset = 5;
constexpr int Read_Blocks = 256;    // 0x0000..0x0FF0
constexpr int Write_Blocks = 255;   // records 0..254

// High and low address byte of block n (n x 16).
constexpr std::array<std::uint8_t, 2> blockAddress(int n) {
    return {static_cast<std::uint8_t>(n / 16), static_cast<std::uint8_t>((n * 16) % 256)};
}

enum class Link_Phase {
    Idle,       // nothing runs, the port is closed
    Opening,    // Open_Port asked for; waiting for portOpened
    Waking,     // the wake-up frame goes out; waiting for the identification
    Moving,     // identified: blocks go in or out (power window: the first
                // adjustment frame, until its acknowledge)
    Adjusting,  // power window: identified and idle, the port stays open and
                // each change goes out at once
    Pausing,    // a reply did not come: the port is closed, the retry timer runs
    Done,       // the transfer finished
    Failed,     // the retries are spent, or the port went away
};

struct Link_Action {
    enum Kind {
        Open_Port,     // open the port; answer with portOpened(ok)
        Close_Port,
        Clear_Input,
        Clear_Output,
        Send,          // bytes
        Start_Timer,   // timer, ms: (re)start counting from now
        Stop_Timer,    // timer
        Progress,      // percent, block: the number the status line shows
        Identified,    // power window: record 255 bytes 0..5 now hold the radio's values
        Show_Message,  // message
        Succeeded,
        Failed,        // message to show; then progress 0 and the fault status text
        Port_Failed,   // the port did not open or went away: the owner records Port_Error
                       // (the message about it is an action of its own)
        Close_Window,  // power window: the watchdog ends the adjustment
    };
    Kind kind;
    std::vector<std::uint8_t> bytes{};
    Link_Timer timer = Link_Timer::Send;
    int ms = 0;
    int percent = 0;
    int block = 0;
    Message message{};
};
using Link_Actions = std::vector<Link_Action>;

class Radio_Link {
public:
    enum class Direction { Read, Write, Adjust };

    // The link reads the selected model and moves blocks in and out of
    // Mem_Data; `st` must outlive it.
    explicit Radio_Link(Working_State& st) : m_st(st) {}

    // The start button: Retry_Left = 3, then Start_Link. A write takes its
    // copy of records 0..254 here, so the image should be prepared by then.
    Link_Actions start(Direction d);
    // The port asked for by Open_Port opened (or failed to).
    Link_Actions portOpened(bool ok);
    // Bytes the port received. Ignored while the port is closed.
    Link_Actions received(std::span<const std::uint8_t> bytes);
    Link_Actions tick(Link_Timer t);
    // The port reported that it is gone (cable pulled): ends the exchange at
    // once with the port message instead of retrying against nothing.
    Link_Actions portLost();
    // Power window: record 255 changed; sends it once the radio identified.
    Link_Actions sendAdjust();
    // Power window's Timer4 tick.
    Link_Actions watchdog();
    // The window goes away: timers stop, the power window says goodbye (62),
    // the port closes.
    Link_Actions leave();

    Link_Phase phase() const { return m_phase; }
    bool Link_Busy() const { return m_phase == Link_Phase::Waking || m_phase == Link_Phase::Moving; }
    bool Link_Done() const { return m_phase == Link_Phase::Done; }
    bool Hand_Done() const { return m_phase == Link_Phase::Moving || m_phase == Link_Phase::Adjusting; }
    bool portOpen() const { return Hand_Done() || m_phase == Link_Phase::Waking; }
    int Block_No() const { return m_blockNo; }
    int Retry_Left() const { return m_retryLeft; }
    bool timerRunning(Link_Timer t) const { return m_timerOn[idx(t)]; }
    std::size_t waiting() const { return m_in.size() - m_inHead; }

private:
    // What moves the exchange from one phase to another.
    enum class Event {
        Start,          // the start button
        Port_Opened,
        Port_Refused,   // the port asked for did not open
        Identified,     // the identification was accepted
        Last_Block,     // the last read reply or write acknowledge arrived
        Acknowledged,   // power window: the radio took an adjustment frame
        Reply_Timeout,  // Timer2
        Retry,          // Timer3
        Port_Lost,
        Watchdog,       // power window's Timer4
        Leave,
    };
    void handle(Event e, Direction d = Direction::Read);

    static int idx(Link_Timer t) { return static_cast<int>(t); }
    Link_Actions& out() { return m_out; }
    Link_Actions take();

    void sendWakeUp();
    void sendFirstFrame();
    void finish();
    void startSend();
    void startTimer(Link_Timer t, int ms);
    void stopTimer(Link_Timer t);
    void stopTimers();
    void clearInput();
    void closePort();
    void send(std::vector<std::uint8_t> bytes);
    std::uint8_t takeByte();

    void onReceive();
    void readStep();
    void writeStep();
    void identify();
    void sendTimerTick();
    void copyReadImage();
    std::vector<std::uint8_t> adjustFrame() const;
    void fail(const Text_Row& text);

    Working_State& m_st;
    Link_Actions m_out;
    Link_Phase m_phase = Link_Phase::Idle;

    // Fields named as the exchange names them.
    std::vector<std::uint8_t> m_sendBuf;  // Send_Buf (Send_Count is its size)
    std::size_t m_sendPos = 0;            // Send_Pos
    Direction m_dir = Direction::Read;    // Write_Dir
    bool m_frameSent = false;             // Frame_Sent
    int m_blockNo = 0;                    // Block_No
    int m_blockTotal = Read_Blocks;       // Block_Total
    int m_retryLeft = 0;                  // Retry_Left
    std::vector<std::uint8_t> m_id;       // Id_Buf: identification bytes taken so far
    // Rx_Data: reply k (1..256) holds address (k - 1) x 16.
    std::vector<std::array<std::uint8_t, Reply_Length>> m_rx =
        std::vector<std::array<std::uint8_t, Reply_Length>>(Read_Blocks + 1);
    // A write's records 0..254 as they were when it started.
    std::vector<Record> m_writeImage;

    std::vector<std::uint8_t> m_in;  // the port's input buffer, read from m_inHead
    std::size_t m_inHead = 0;
    std::array<bool, 4> m_timerOn{};
};

}  // namespace rm7b
