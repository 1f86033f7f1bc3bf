#pragma once
// Writes one prepared image to several radios at once: a Link_Driver per
// port, all on the caller's event loop, each with its own copy of the image
// and its own timers, so a radio that fails never holds up the others.
// With verify, each radio that took the image is read back on its own
// after the pause and compared. The Fleet holds where each port stands.

#include <QElapsedTimer>
#include <QObject>
#include <memory>
#include <vector>

#include "link/fleet.h"
#include "link/qt/link_driver.h"

namespace rm7b {

class Fleet_Driver : public QObject {
    Q_OBJECT
public:
    explicit Fleet_Driver(QObject* parent = nullptr);
    ~Fleet_Driver() override;

    // Starts writing `prepared` (image, model; prepareWrite has been done)
    // to every port in `ports` (COM1..COM8, device paths, virtual radios).
    // Returns at once; progress and the end come as signals.
    void start(const Working_State& prepared, const std::vector<std::string>& ports, bool verify);
    // Stops every link that still runs (they end as failed).
    void stop();

    const Fleet& fleet() const { return m_fleet; }
    bool running() const { return m_fleet.running(); }

signals:
    void changed(int port);  // the port's stage, progress or result changed
    void finished();         // every port has its result

private:
    struct Unit {
        std::unique_ptr<Working_State> state;  // the image written, and the port
        std::unique_ptr<Working_State> back;   // verify: what is read back
        std::unique_ptr<Link_Driver> link;
        std::unique_ptr<Link_Driver> reader;
        bool opened = false;  // the port opened at least once
    };
    void startPort(int i);
    void linkEnded(int i, bool ok, const Text_Row* message);
    void startVerify(int i);
    void verifyEnded(int i, bool ok);
    void fail(int i, Fleet_Fault f);
    void checkFinished();

    Fleet m_fleet{1, false};
    std::vector<Unit> m_units;
    QElapsedTimer m_clock;
    bool m_finished = true;
};

}  // namespace rm7b
