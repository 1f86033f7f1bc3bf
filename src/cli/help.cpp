// The help of the rm7b tool. One row per command: its name, its synopsis and
// what it does, in both languages. A command without a row still runs; its
// --help prints the tool's help.

#include "cli/help.h"

#include <algorithm>
#include <iostream>

#include "image/locale_lang.h"
#include "image/texts.h"
#include "image/version.h"

namespace rm7b::cli {

namespace {

// Each row is the single source for a command's synopsis line, its entry in the command list, and
// its own --help.
struct Command_Help {
    std::string_view name;
    std::string_view synopsis;  // after "rm7b NAME"
    // As the rows show, the strings after the name are the Chinese text followed by the English
    // one, and pick(zh) chooses between them.
    Text_Row about;             // control: the command's name
};

// The order of rows sets the order of the usage lines and of the command list in printHelp.
constexpr Command_Help Commands[] = {
    {"read", "--port PORT [--model uhf|vhf] [--no-backup] [--lang en|zh] -o FILE.chann",
     {"read",
      "从对讲机读取全部存储数据，保存为信道参数文件。\n"
      "  --port PORT     通讯端口：COM1..COM8、设备路径（如 /dev/ttyUSB0）或 virtual（虚拟对讲机）\n"
      "  --model uhf|vhf 选择的频段（默认 uhf）；与对讲机不一致时拒绝读取\n"
      "  --no-backup     不在备份文件夹保留本次读取的副本\n"
      "  -o FILE.chann   要写入的文件\n",
      "Reads the radio's whole memory into a channel file.\n"
      "  --port PORT     COM1..COM8, a device path (such as /dev/ttyUSB0), or virtual\n"
      "  --model uhf|vhf the band chosen (uhf by default); a radio of the other band is refused\n"
      "  --no-backup     keeps no copy of this read in the backup folder\n"
      "  -o FILE.chann   the file to write\n"}},
    {"write", "--port PORT [--port PORT2 ...] [--model uhf|vhf] [--no-backup] [--verify] [--lang en|zh] FILE.chann",
     {"write",
      "把信道参数文件写入对讲机。写入前检查各信道频率是否在工作频率范围之内。\n"
      "  --port PORT     通讯端口：COM1..COM8、设备路径或 virtual；可给出多个 --port 同时写入多台对讲机，\n"
      "                  --port all 表示找到的全部串口设备\n"
      "  --model uhf|vhf 频段（默认为文件中记录的机型）\n"
      "  --no-backup     不在备份文件夹保留本次写入的副本\n"
      "  --verify        写入后重新读取对讲机并逐字节比较\n",
      "Writes a channel file into the radio, after checking every channel against the frequency range.\n"
      "  --port PORT     COM1..COM8, a device path, or virtual; several --port write several radios at\n"
      "                  once, --port all every serial device found\n"
      "  --model uhf|vhf the band (by default the model the file records)\n"
      "  --no-backup     keeps no copy of this write in the backup folder\n"
      "  --verify        reads the radio back afterwards and compares every byte\n"}},
    {"clone", "--from PORT --to PORT2 [--to PORT3 ...] [--model uhf|vhf] [--no-backup] [--verify] [--lang en|zh]",
     {"clone",
      "读取一台对讲机，把它的数据写入其他对讲机（写入前同样检查频率范围）。\n"
      "  --from PORT     要读取的对讲机\n"
      "  --to PORT2      要写入的对讲机，可给出多个\n",
      "Reads one radio and writes its image to the others (checked against the frequency range like any write).\n"
      "  --from PORT     the radio to read\n"
      "  --to PORT2      a radio to write; give several\n"}},
    {"show", "FILE.chann [--lang en|zh]",
     {"show",
      "按信道表的样子逐行打印文件中已使用的信道，各列以制表符分隔。\n",
      "Prints the file's used channels as the channel table draws them, one row per line, tab-separated.\n"}},
    {"export", "FILE.chann [--lang en|zh] -o CHANNELS.csv",
     {"export",
      "把信道导出为 CSV 文件（CHIRP 通用 CSV 格式），可用电子表格或其他程序打开。\n",
      "Exports the channels as CSV (CHIRP's generic CSV layout) for spreadsheets and other programs.\n"}},
    {"import", "BASE.chann CHANNELS.csv [--first N] [--strict] [--lang en|zh] -o OUT.chann",
     {"import",
      "把 CSV 文件中的信道导入到 BASE.chann 的副本中，保存为 OUT.chann。对讲机无法容纳的行被跳过并给出警告。\n"
      "  --first N       从信道 N 开始依次放置各行，而不按其 Location 列\n"
      "  --strict        只要有一行被跳过就拒绝导入\n",
      "Imports the channels of a CSV file into a copy of BASE.chann and saves it as OUT.chann. Rows the\n"
      "radio cannot hold are skipped, each with a warning.\n"
      "  --first N       places the rows one after another from channel N instead of at their Location\n"
      "  --strict        refuses the whole import when any row is skipped\n"}},
    {"new", "[--model uhf|vhf] [--lang en|zh] -o FILE.chann",
     {"new",
      "生成一个新的信道参数文件，内容与程序启动时相同（默认 uhf）。\n",
      "Writes a fresh channel file, as the program starts (uhf by default).\n"}},
    {"print", "FILE.chann [--lang en|zh] [--page a4|letter] -o OUT.pdf",
     {"print",
      "把信道卡片（已使用的信道、整机设置、收音机预置频率）写成 PDF 文件。\n"
      "  --page a4|letter 纸张（默认按系统的区域设置）\n",
      "Writes the channel card (the used channels, the radio-wide settings, the FM presets) as a PDF.\n"
      "  --page a4|letter the paper (by default the system's locale says)\n"}},
    {"ports", "[--lang en|zh]",
     {"ports",
      "列出 COM1..COM8 各自对应的串口设备、USB 说明、厂商:产品号、序列号，以及当前用户能否打开。\n",
      "Lists COM1..COM8 with the serial device each stands for, its USB description, vendor:product and\n"
      "serial number, and whether this user may open it.\n"}},
    {"backups", "[--lang en|zh]",
     {"backups",
      "列出备份文件夹中每次读写保留的副本（环境变量 RM7B_BACKUP_DIR 可另指文件夹）。\n",
      "Lists the copies every read and write keeps in the backup folder (RM7B_BACKUP_DIR names another).\n"}},
};

// Appended both to the tool's help and to each command's help.
constexpr Text_Row Common_Options{
    "options",
    "每个命令都接受：\n"
    "  --lang en|zh    输出语言；未给出时按区域设置（LC_ALL、LC_MESSAGES、LANG：zh... 为中文，其余为英文）\n"
    "  --help, -h      显示此命令的帮助\n",
    "Every command takes:\n"
    "  --lang en|zh    the language of what it says; without it the locale's (LC_ALL, LC_MESSAGES, LANG:\n"
    "                  zh... Chinese, anything else English)\n"
    "  --help, -h      shows the command's help\n"};

constexpr Text_Row Tool_About{
    "tool",
    "rm7b：RM7B 对讲机编程工具的命令行部分。\n",
    "rm7b: the command line of the RM7B radio programming software.\n"};

// Printed only at the end of the full tool help, not in per-command help.
constexpr Text_Row Tool_Tail{
    "tail",
    "PORT 为 COM1..COM8、设备路径或 virtual。\n"
    "退出状态：0 完成，1 拒绝或传输失败，2 用法错误。\n"
    "rm7b COMMAND --help 显示一个命令的帮助；另见 man rm7b。\n",
    "PORT is COM1..COM8, a device path, or 'virtual'.\n"
    "Exit status: 0 done, 1 a refusal or a failed transfer, 2 a usage error.\n"
    "rm7b COMMAND --help shows one command's help; see also man rm7b.\n"};

// The first sentence of a command's text, for the list of commands.
std::string_view firstSentence(std::string_view text) {
    // find() returns npos when a mark is absent, and npos is the largest size_t, so the minimum is
    // the earliest mark that is present. Example: "Writes a fresh channel file, as the program
    // starts (uhf by default).\n" ends at ".\n", and the result keeps the period.
    std::size_t end = std::min({text.find(". "), text.find(".\n"), text.find("\xe3\x80\x82")});  // 。
    // When no sentence end exists the first line is used, or the whole text if there is no
    // newline.
    if (end == std::string_view::npos) return text.substr(0, text.find('\n'));
    // A '.' match keeps one byte so the period stays; otherwise the match is the three-byte mark,
    // and all three bytes are kept.
    return text.substr(0, end + (text[end] == '.' ? 1 : 3));
}

// Shared by usage() on stderr and printHelp() on stdout, so both list the same synopses.
void synopses(std::ostream& out) {
    out << "usage:\n";
    for (const auto& c : Commands) out << "  rm7b " << c.name << " " << c.synopsis << "\n";
    out << "  rm7b --help | --version\n";
}

}  // namespace

// The first valid --lang pair wins and invalid values are passed over: "--lang fr --lang zh" gives
// Chinese. Any other case falls back to the locale.
bool chineseFor(const Args& args) {
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--lang" && (args[i + 1] == "zh" || args[i + 1] == "en")) return args[i + 1] == "zh";
    return environmentIsChinese();
}

// Any word counts, even one given as an option's value: "-o -h" asks for help.
bool asksForHelp(const Args& args) {
    for (const auto& a : args)
        if (a == "--help" || a == "-h") return true;
    return false;
}

// Always prints in English, whatever --lang says; the problem line comes first when one is given.
int usage(const std::string& problem) {
    if (!problem.empty()) std::cerr << "rm7b: " << problem << "\n";
    synopses(std::cerr);
    std::cerr << "PORT is COM1..COM8, a device path, or 'virtual'.\n"
                 "Every read and write is kept in the backup folder (RM7B_BACKUP_DIR overrides it).\n";
    return Exit_Usage;
}

void printHelp(bool zh) {
    std::cout << Tool_About.pick(zh) << "\n";
    synopses(std::cout);
    std::cout << "\n";
    for (const auto& c : Commands) {
        // Pads names to a ten-column field, so each name must stay within ten characters for the
        // subtraction to hold.
        std::cout << "  " << c.name << std::string(10 - c.name.size(), ' ') << firstSentence(c.about.pick(zh)) << "\n";
    }
    std::cout << "\n" << Common_Options.pick(zh) << "\n" << Tool_Tail.pick(zh) << std::flush;
}

// Matches the command name exactly; with no matching row nothing is printed and the caller decides
// what follows.
bool printCommandHelp(std::string_view command, bool zh) {
    for (const auto& c : Commands) {
        if (c.name != command) continue;
        std::cout << "usage: rm7b " << c.name << " " << c.synopsis << "\n\n"
                  << c.about.pick(zh) << "\n"
                  << Common_Options.pick(zh) << std::flush;
        return true;
    }
    return false;
}

// Joins the program name and Program_Version with a single space.
std::string versionText(std::string_view program) { return std::string(program) + " " + Program_Version; }

}  // namespace rm7b::cli
