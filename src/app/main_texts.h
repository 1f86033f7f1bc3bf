#pragma once
// Texts of the main window and the About window, and the status panel texts.

#include <algorithm>
#include <string>

#include "image/band.h"
#include "image/numbers.h"
#include "image/texts.h"
#include "image/working_state.h"

namespace rm7b::main_texts {

constexpr Text_Row Captions[] = {
    {"File", "文件", "File"},
    {"File_New", "新建", "New"},
    {"File_Open", "打开", "Open"},
    {"File_save", "保存", "Save"},
    {"File_saveas", "另存为", "Save As"},
    {"File_exit", "退出", "Exit"},
    {"proc_type", "机型", "Model"},
    {"Edit", "编辑", "Edit"},
    {"Channel_edit", "信道信息", "Channel Information "},
    {"Optional_edit", "可选功能", "Optional Features"},
    {"Dtmf_edit", "DTMF(双音多频)", "DTMF"},
    {"Test_edit", "收音机编辑", "Radio"},
    {"Program", "编程", "Program"},
    {"Prog_read", "从对讲机读取数据", "Read from radio"},
    {"Prog_write", "向对讲机写入数据", "Write to radio"},
    {"Prog_test", "测试模式", "Test Mode"},
    {"proc_setup", "端口设置", "Communication"},
    {"Language_Setup", "语言", "Language"},
    {"Language_chn", "中文", "中文"},
    {"Language_eng", "English", "English"},
    {"Menu_About", "关于", "About"},
    {"Menu_exit", "退出", "Exit"},
    {"File_import_csv", "导入 CSV…", "Import CSV…"},
    {"File_export_csv", "导出 CSV…", "Export CSV…"},
    {"Prog_fleet", "批量写入…", "Write to several radios…"},
    {"Edit_Undo", "撤销", "Undo"},
    {"Edit_Redo", "重做", "Redo"},
    {"File_Backups", "备份…", "Backups…"},
    {"File_print", "打印…", "Print…"},
    {"File_export_pdf", "导出 PDF…", "Export PDF…"},
};
// The two captions that read differently right after start-up.
constexpr Text_Row Startup_Model{"proc_type", "机 型", "Model"};
constexpr Text_Row Startup_Band{"panel6", "频 段", "Band"};

constexpr Text_Row Panel1{"panel1", "状态", "State"};
constexpr Text_Row Panel4{"panel4", "软件版本", "  Version"};
constexpr Text_Row Panel6{"panel6", "频段", "Band"};
constexpr Text_Row Panel8{"panel8", "岚川拓万电子有限公司", "Vesmar TORVAN Electronic Co.,Ltd. "};
constexpr Text_Row Window_Title{"window", "岚川拓万电子有限公司  RM7B Dira 系列对讲机编程软件 ",
                         "Vesmar TORVAN Electronic Co.,Ltd. RM7B Dira series program software "};

// Status panel widths, percent of the main window's width at start-up.
constexpr int Panel_Percent[8] = {5, 15, 6, 8, 10, 5, 16, 35};

// Panel 7 at start-up: " 400-- 500 MHZ". The model dialog writes it with one
// more blank in front ("  136-- 174 MHZ").
inline std::string bandPanelText(int low, int high) { return numberText(low) + "--" + numberText(high) + " MHZ"; }
// Panel 3: "COM1", or the chosen device's name as the system calls it (the
// panel is narrow): "ttyUSB0" for /dev/ttyUSB0, "pts/1" for /dev/pts/1, the
// last part of a deeper or other path ("usb-FTDI_..." of /dev/serial/by-id/),
// or the virtual radio.
constexpr Text_Row Virtual_Radio_Panel{"panel3", "虚拟电台", "virtual"};
inline std::string portPanelText(const Working_State& st) {
    if (st.Port_Device.empty()) return "COM" + trimmedNumberText(st.Comm_Port);
    if (st.Port_Device == Virtual_Port) return std::string(Virtual_Radio_Panel.pick(st.Lang_Chinese));
    std::string path = st.Port_Device;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    constexpr std::string_view Dev = "/dev/";
    if (path.size() > Dev.size() && path.compare(0, Dev.size(), Dev) == 0) {
        std::string name = path.substr(Dev.size());
        if (std::count(name.begin(), name.end(), '/') <= 1) return name;
    }
    auto slash = path.find_last_of('/');
    return slash == std::string::npos || slash + 1 == path.size() ? path : path.substr(slash + 1);
}

// The About window.
constexpr Text_Row About[] = {
    {"window", "关于", "About"},
    {"Label_product", "RM7B Dira 系列对讲机编程软件", "RM7B Dira series program software"},
    {"Label_version", "2009-2011  岚川拓万电子有限公司  ", "2009-2011  Vesmar TORVAN Electronic Co.,Ltd.  "},
    {"Label_designer", "设计：岚川拓万电子有限公司 软件部", "Designed by the Vesmar TORVAN software group"},
    {"Label_warning",
     "警告：本软件受著作权法和国际条约保护。未经授权擅自复制或传播本软件的全部或部分，将受到法律追究。",
     "Warning: this program is protected by copyright law and international treaties. Unauthorized "
     "reproduction or distribution of it, or of any part of it, may result in legal action."},
    {"Command_ok", "确定", "Confirm"},
    {"Command_sysinfo", "系统信息(&S)...", "System Information(&S)..."},
};
// Tool tips of the tool bar's buttons, by button key: the caption of the
// command each one runs.
constexpr Text_Row Toolbar_Tips[] = {
    {"open", "打开", "Open"},
    {"save", "保存", "Save"},
    {"edit_chann", "信道信息", "Channel Information"},
    {"read", "从对讲机读取数据", "Read from radio"},
    {"write", "向对讲机写入数据", "Write to radio"},
    {"Exit", "退出", "Exit"},
};

// Shown in both languages when the system information program is not there.
constexpr Text_Row No_System_Info{"sysinfo", "此时系统信息不可用", "此时系统信息不可用"};

}  // namespace rm7b::main_texts
