#pragma once
// Writing one image to several radios at once: where each port stands, why
// a radio failed, and the table shown at the end. Clock- and port-free; the
// owner runs one link per port and reports here what each one did.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "image/texts.h"
#include "image/working_state.h"
#include "link/verify.h"

namespace rm7b {

enum class Fleet_Stage { Waiting, Connecting, Writing, Verifying, Written, Verified, Failed };

enum class Fleet_Fault {
    None,
    No_Answer,       // the retries ran out
    Other_Band,      // the radio identified as the other band
    Port_Not_Open,
    Port_Lost,       // the port went away during the exchange
    Verify_Mismatch, // read back, it differs from what was sent
    Verify_No_Read,  // written, but the read back failed
    Same_Device,     // another port of the run stands for the same device: not started
    Stopped,         // the run was stopped (the window went away) before this radio ended
};

struct Fleet_Port {
    std::string name;    // as given: COM3, a device path, virtual
    std::string device;  // what the name stands for, when it is not the name itself
    Fleet_Stage stage = Fleet_Stage::Waiting;
    int percent = 0;
    int block = 0;
    int band = -1;  // the band the radio identified as: 0 VHF, 1 UHF, -1 not known
    Fleet_Fault fault = Fleet_Fault::None;
    Verify_Result mismatch;  // Verify_Mismatch: what differs
    bool partial = false;    // blocks had been acknowledged when the write failed
    double seconds = 0;      // from the start to its end

    bool finished() const {
        return stage == Fleet_Stage::Written || stage == Fleet_Stage::Verified || stage == Fleet_Stage::Failed;
    }
    bool succeeded() const { return stage == Fleet_Stage::Written || stage == Fleet_Stage::Verified; }
    // "COM3 (/dev/ttyUSB2)", or the name alone.
    std::string label() const;
};

class Fleet {
public:
    // `model` is the image's model (0 VHF, 1 UHF): the band every radio must be.
    Fleet(int model, bool verify) : m_model(model), m_verify(verify) {}

    int add(std::string name, std::string device = {});
    const std::vector<Fleet_Port>& ports() const { return m_ports; }
    const Fleet_Port& port(int i) const { return m_ports.at(static_cast<std::size_t>(i)); }
    int model() const { return m_model; }
    bool verify() const { return m_verify; }

    // What each port's link did. A port that has finished ignores what
    // still comes for it.
    void connecting(int i);
    void progress(int i, int percent, int block);
    // The write ended; with verify the port goes on to the read back.
    void written(int i, double seconds);
    void verified(int i, const Verify_Result& r, double seconds);
    void failed(int i, Fleet_Fault f, double seconds);

    bool running() const;
    int succeededCount() const;
    bool allSucceeded() const { return !m_ports.empty() && succeededCount() == static_cast<int>(m_ports.size()); }
    bool anyWritten() const;  // some radio took the whole image

private:
    Fleet_Port* open(int i);  // the port, unless it has finished
    int m_model;
    bool m_verify;
    std::vector<Fleet_Port> m_ports;
};

// The fault a link message stands for: the band message, the port message
// (before the port opened, or after), anything else a radio that does not answer.
Fleet_Fault faultOf(const Text_Row* message, bool portOpened);

// The port's status line: waiting, connecting, the block being written, ...
std::string fleetStatusText(const Fleet_Port& p, bool zh);
// "written", "verified", "failed: " + why.
std::string fleetResultText(const Fleet_Port& p, bool zh);
// "VHF", "UHF" or "-".
std::string bandText(int band);

// The table: a header row, then one row per port: port, band found, result, seconds.
using Fleet_Row = std::array<std::string, 4>;
std::vector<Fleet_Row> fleetTableRows(const Fleet& f, bool zh);
// The same, columns lined up (Chinese characters count two), one line per row.
std::string fleetTableText(const Fleet& f, bool zh);
// "6 of 8 radios succeeded."
std::string fleetSummary(const Fleet& f, bool zh);

// Columns a text takes on a terminal: East Asian wide characters take two.
int displayWidth(std::string_view utf8);

// COM1..COM8 choose one of the eight; anything else is a device path or a virtual radio.
void choosePortName(const std::string& port, Working_State& st);

}  // namespace rm7b
