/*
 * Checks two pure conversions from text, with no host started: a system locale name into the
 * language code the app uses, and command line arguments into HostOptions. Both tests feed in
 * literal values and compare the results, so they do not depend on the machine's own settings.
 */
#include "host/options/Options.h"
#include "platform/qt/services/QtServices.h"

#include <gtest/gtest.h>

namespace {

TEST(LanguageCode, isWhatAPhoneWouldReportForTheSystemLocale)
{
    struct Case {
        const char* locale;
        const char* code;
    };
    // An encoding or modifier after the name is dropped. The region matters for Chinese alone,
    // where it picks one of two codes: HK goes with TW, SG and a bare zh with CN.
    const Case cases[] = {
        { "C", "en" }, { "POSIX", "en" }, { "", "en" }, { "C.UTF-8", "en" },
        { "en_US", "en" }, { "en_GB.UTF-8", "en" }, { "fr_FR", "fr" }, { "de_DE@euro", "de" }, { "pt_BR", "pt" },
        { "zh_CN", "zh-CN" }, { "zh_TW", "zh-TW" }, { "zh_HK", "zh-TW" }, { "zh_Hant_TW", "zh-TW" }, { "zh_SG", "zh-CN" }, { "zh", "zh-CN" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(qtplatform::languageCodeFromLocaleName(c.locale), c.code) << c.locale;
}

TEST(HostOptions, readWhatTheyAreGivenAndRefuseTheRest)
{
    auto parsed = host::parseOptions({ "--size", "360x640", "--virtual-time", "--seed", "9", "--lang", "fr", "--camera", "back:640x480",
        "--camera", "broken", "--ads", "sim:250", "--share-dir", "/tmp/s", "--manufacturer", "Android Linux" });
    ASSERT_TRUE(parsed.error().empty()) << parsed.error();
    const host::HostOptions& o = parsed->options;
    EXPECT_EQ(o.width, 360);
    EXPECT_EQ(o.height, 640);
    EXPECT_TRUE(o.virtualTime);
    EXPECT_EQ(*o.seed, 9u);
    EXPECT_EQ(*o.language, "fr");
    // A repeated --camera adds to the list in order, and a description such as "broken" is kept
    // unchecked at this stage.
    EXPECT_EQ(o.cameras, (std::vector<std::string> { "back:640x480", "broken" }));
    // One value sets two fields: sim turns the ads on and 250 is the delay.
    EXPECT_TRUE(o.simulatedAds);
    EXPECT_EQ(o.adFetchDelayMs, 250);
    EXPECT_EQ(*o.manufacturer, "Android Linux");

    auto none = host::parseOptions({ "--camera", "none" });
    EXPECT_EQ(none->options.cameraBackend, host::CameraBackend::Simulated);
    EXPECT_TRUE(none->options.cameras.empty());

    for (std::vector<std::string> bad : std::vector<std::vector<std::string>> {
             { "--size", "100" }, { "--size", "0x5" }, { "--size", "99999x10" }, { "--seed", "-1" }, { "--seed" },
             { "--ads", "sim:-3" }, { "--ads", "live" }, { "--what" } }) {
        EXPECT_FALSE(host::parseOptions(bad).error().empty()) << bad[0];
    }
}

}
