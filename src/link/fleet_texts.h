#pragma once
// Texts of writing several radios at once: the window's captions, each
// port's status line and the table at the end. Part of the link's catalogue.

#include "image/texts.h"

namespace rm7b::link_texts {

inline constexpr Text_Row Fleet_Captions[] = {
    {"window", "批量写入", "Write to several radios"},
    {"Command_Start", "开始", "Start"},
    {"Command_close", "关闭", "Close"},
    {"Label_Device", "设备路径：", "Device path:"},
    {"Command_Add", "添加", "Add"},
    {"Check_Verify", "写入后校验", "Verify after writing"},
};
// The virtual radios the window offers beside the serial ports: "virtual", "virtual-2", ...
inline constexpr Text_Row Fleet_Virtual{"fleet_virtual", "虚拟对讲机 ", "Virtual radio "};
inline constexpr Text_Row Fleet_No_Device{"fleet_no_device", "无设备", "no device"};
// Start with no port ticked.
inline constexpr Text_Row Fleet_None_Checked{"fleet_none_checked", "请选择至少一个端口 ！", "Tick at least one port."};

// --- each port's status -----------------------------------------------------------
inline constexpr Text_Row Fleet_Waiting{"fleet_waiting", "等待", "Waiting"};
inline constexpr Text_Row Fleet_Verifying{"fleet_verifying", "正在校验", "Verifying"};
inline constexpr Text_Row Fleet_Written{"fleet_written", "已写入", "written"};
inline constexpr Text_Row Fleet_Verified{"fleet_verified", "已校验", "verified"};
inline constexpr Text_Row Fleet_Failed{"fleet_failed", "失败：", "failed: "};

// --- why a radio failed -------------------------------------------------------------
inline constexpr Text_Row Fleet_No_Answer{"fleet_no_answer", "对讲机无应答", "no answer from the radio"};
// Head + the band the radio identified as ("VHF") + tail.
inline constexpr Text_Row Fleet_Other_Band_Head{"fleet_other_band_head", "对讲机为 ", "the radio is "};
inline constexpr Text_Row Fleet_Other_Band_Tail{"fleet_other_band_tail", " 频段", ", not of this image's band"};
inline constexpr Text_Row Fleet_Port_Not_Open{"fleet_port_not_open", "端口无法打开", "the port did not open"};
inline constexpr Text_Row Fleet_Port_Lost{"fleet_port_lost", "端口断开（电缆被拔出？）", "the port went away (cable pulled?)"};
inline constexpr Text_Row Fleet_Verify_Mismatch{"fleet_verify_mismatch", "校验不符：", "verify mismatch: "};
inline constexpr Text_Row Fleet_Verify_No_Read{"fleet_verify_no_read", "无法读回校验", "could not be read back to verify"};
inline constexpr Text_Row Fleet_Same_Device{"fleet_same_device", "与另一端口为同一设备，未写入",
                                            "the same device as another port; not written"};
inline constexpr Text_Row Fleet_Stopped{"fleet_stopped", "已停止", "stopped"};
inline constexpr Text_Row Fleet_Partial{"fleet_partial", "，对讲机中可能只有部分数据",
                                        "; the radio may hold a partial image"};

// --- the table at the end ------------------------------------------------------------
inline constexpr Text_Row Fleet_Head_Port{"fleet_head_port", "端口", "Port"};
inline constexpr Text_Row Fleet_Head_Band{"fleet_head_band", "频段", "Band"};
inline constexpr Text_Row Fleet_Head_Result{"fleet_head_result", "结果", "Result"};
inline constexpr Text_Row Fleet_Head_Seconds{"fleet_head_seconds", "秒", "Seconds"};
// "6 of 8 radios succeeded." / "8 台对讲机中 6 台成功。"
inline constexpr Text_Row Fleet_Summary_A{"fleet_summary_a", " 台对讲机中 ", " of "};
inline constexpr Text_Row Fleet_Summary_B{"fleet_summary_b", " 台成功。", " radios succeeded."};
inline constexpr Text_Row Fleet_Reading_Source{"fleet_reading_source", "正在读取源对讲机 ", "Reading the source radio "};

}  // namespace rm7b::link_texts
