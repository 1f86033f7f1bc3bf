#pragma once
// Write to several radios: the ports with check boxes, and for each ticked
// port a bar and a status line; Start writes the current image, prepared and
// checked once, to every ticked port at once.

#include <vector>

#include "shell/child_window.h"
#include "link/qt/fleet_driver.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QProgressBar;

namespace rm7b {

class Form_Fleet_Write : public Child_Window {
    Q_OBJECT
public:
    explicit Form_Fleet_Write(App_Context& ctx);
    void load() override;
    bool canClose() override;
    void unloading() override;
    const Fleet_Driver& driver() const { return m_driver; }

private:
    struct Row {
        std::string port;  // COM3, a device path, virtual-2
        QCheckBox* check;
        QProgressBar* bar;
        QLabel* status;
    };
    void addRow(const std::string& port);
    void nameRow(Row& r);
    void addTyped();
    void startPressed();
    void showPort(int fleetIndex);
    void finished();

    Fleet_Driver m_driver;
    QGridLayout* m_grid;
    QLineEdit* m_device;
    QCheckBox* m_verify;
    QLabel* m_summary;
    std::vector<Row> m_rows;
    std::vector<int> m_runRows;  // the row of each port of the run
};

}  // namespace rm7b
