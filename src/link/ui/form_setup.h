#pragma once
// Form_setup: the serial port the link windows use next.

#include "shell/child_window.h"
#include "image/texts.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace rm7b {

namespace setup_texts {
inline constexpr Text_Row Captions[] = {
    {"window", "通讯端口设置", "Communication Port Setup"},
    {"Frame1", "端口设置", "Port Setup"},
    {"Option1", "COM1", "COM1"}, {"Option2", "COM2", "COM2"}, {"Option3", "COM3", "COM3"},
    {"Option4", "COM4", "COM4"}, {"Option5", "COM5", "COM5"}, {"Option6", "COM6", "COM6"},
    {"Option7", "COM7", "COM7"}, {"Option8", "COM8", "COM8"},
    {"Option_Device", "设备路径", "Device path"},
    {"Option_Virtual", "虚拟对讲机（无需电缆试用）", "Virtual radio (try without a cable)"},
    {"Command_ok", "确 定", "Confirm"},
    {"Command1", "取 消", "Cancel"},
};
// Beside an option that stands for no device.
inline constexpr Text_Row Not_Connected{"not_connected", "（未连接）", "(not connected)"};
}  // namespace setup_texts

class Form_setup : public Child_Window {
    Q_OBJECT
public:
    explicit Form_setup(App_Context& ctx);
    void load() override;

private:
    void confirm();

    QRadioButton* m_options[10];  // COM1..COM8, a device path, the virtual radio
    QLabel* m_devices[8];
    QLineEdit* m_path;
};

}  // namespace rm7b
