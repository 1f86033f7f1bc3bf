// The language a command-line run speaks without --lang, and the port panel's
// short name of a device.

#include <gtest/gtest.h>

#include "app/main_texts.h"
#include "image/locale_lang.h"

using namespace rm7b;

// The first of LC_ALL, LC_MESSAGES and LANG that is neither null nor empty decides. Its value
// means Chinese when the language code is exactly "zh", either alone or followed by '_', '.' or
// '@'. For example, "zha_CN" fails because a third letter follows. When all three are unset, the
// answer is not Chinese.
TEST(LocaleLanguage, FirstSetOfLcAllLcMessagesLangDecides) {
    struct Case {
        const char *lcAll, *lcMessages, *lang;
        bool chinese;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, false},
        {nullptr, nullptr, "zh_CN.UTF-8", true},
        {nullptr, nullptr, "zh_TW", true},
        {nullptr, nullptr, "zh", true},
        {nullptr, nullptr, "zh.GBK", true},
        {nullptr, nullptr, "zh@pinyin", true},
        {nullptr, nullptr, "en_US.UTF-8", false},
        {nullptr, nullptr, "C", false},
        {nullptr, nullptr, "zu_ZA", false},   // Zulu
        {nullptr, nullptr, "zha_CN", false},  // Zhuang: a three-letter code beginning with zh
        {nullptr, nullptr, "", false},
        {"en_US.UTF-8", nullptr, "zh_CN.UTF-8", false},  // LC_ALL first
        {"zh_CN.UTF-8", "en_US.UTF-8", "en_US.UTF-8", true},
        {"", "zh_CN.UTF-8", "en_US.UTF-8", true},        // empty counts as not set
        {nullptr, "en_GB.UTF-8", "zh_CN.UTF-8", false},  // LC_MESSAGES before LANG
        {"", "", "zh_HK.UTF-8", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(localeIsChinese(c.lcAll, c.lcMessages, c.lang), c.chinese)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
}

// The expected texts drop the folders before the device name. A pts device keeps its "pts/" part,
// and a trailing slash is dropped. A bare name is shown as it is.
TEST(PortPanel, ShowsTheDeviceAsTheSystemNamesIt) {
    struct Case {
        const char* device;
        const char* panel;
    };
    const Case cases[] = {
        {"/dev/ttyUSB0", "ttyUSB0"},
        {"/dev/pts/1", "pts/1"},
        {"/dev/pts/12/", "pts/12"},
        {"/dev/serial/by-id/usb-FTDI_FT232R-if00-port0", "usb-FTDI_FT232R-if00-port0"},
        {"/dev/cu.usbserial-1410", "cu.usbserial-1410"},
        {"/tmp/radio-link", "radio-link"},
        {"ttyS3", "ttyS3"},
    };
    Working_State st;
    for (const auto& c : cases) {
        st.Port_Device = c.device;
        EXPECT_EQ(main_texts::portPanelText(st), c.panel) << c.device;
    }
    // With no device path set, the panel falls back to "COM" followed by the port number.
    st.Port_Device.clear();
    st.Comm_Port = 3;
    EXPECT_EQ(main_texts::portPanelText(st), "COM3");
}
