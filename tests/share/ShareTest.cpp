/*
 * Checks sharing at two levels: the message lookup is called directly with language codes, and the
 * share button is pressed in an app on simulated devices. The press tests walk the app to its
 * result first, then read the ordered event list for what was asked and when, and the fake
 * service's kept shares for the arguments and screenshot. Positions and colours come from the
 * fixture artwork, so changes there can break the pixel checks.
 */
#include "AppHarness.h"

#include "BuildConfig.h"
#include "share/ShareMessages.h"

#include <gtest/gtest.h>

namespace {

using fixture::AppHarness;

constexpr std::string_view ENGLISH = "Hey! Check this great app out. You can download it by this link:";

// Besides exact codes, the table holds near misses: a region suffix, a bare zh, capital letters
// and an empty code all give the English text.
TEST(ShareMessage, isChosenByTheWholeLanguageCode)
{
    struct Case {
        const char* code;
        std::string_view message;
    };
    const Case cases[] = {
        { "en", ENGLISH },
        { "fr", "Hey! Cochez cette application intéressante. Vous pouvez le télécharger en ce lien:" },
        { "es", "¡Oye! Compruebe esta aplicación interesante. Puede descargarlo en este enlace:" },
        { "ru", "Привет! Интересное приложение! Можешь скачать его по ссылке:" },
        { "tr", "Hey! Bu ilginç uygulama edin. Bu link ile indirebilirsiniz:" },
        { "pt", "Ei! Confira este app interessante. Você pode baixá-lo por este link:" },
        { "de", "Hallo! Überprüfen Sie dieses interessante App. Sie können es mit diesem Link heruntergeladen werden:" },
        { "zh-CN", "\xE5\x98\xBF!\xE6\xAA\xA2\xE6\x9F\xA5\xE9\x80\x99\xE5\x80\x8B\xE6\x9C\x89\xE8\xB6\xA3\xE7\x9A\x84\xE6\x87\x89\xE7\x94\xA8\xE7\xA8\x8B\xE5\xBA\x8F\xE3\x80\x82\xE6\x82\xA8\xE5\x8F\xAF\xE4\xBB\xA5\xE9\x80\x9A\xE9\x81\x8E\xE4\xBB\xA5\xE4\xB8\x8B\xE9\x8F\x88\xE6\x8E\xA5\xE4\xB8\x8B\xE8\xBC\x89\xEF\xBC\x9A" },
        { "en-GB", ENGLISH },
        { "ja", ENGLISH },
        { "zh", ENGLISH },
        { "", ENGLISH },
        { "FR", ENGLISH },
    };
    for (const Case& c : cases)
        EXPECT_EQ(share::shareMessage(c.code), c.message) << c.code;
    // Both codes share one text while the bare zh above gets English, so matching on the first two
    // letters would fail here.
    EXPECT_EQ(share::shareMessage("zh-TW"), share::shareMessage("zh-CN"));
    for (const Case& c : cases) {
        EXPECT_NE(share::shareMessage(c.code).back(), ' ');
    }
}

// Needs the app on its first screen, where maleBtn is placed. The clock is virtual, so the 3000 ms
// pass without real waiting.
void toResult(AppHarness& app)
{
    app.press("maleBtn");
    app.press("makeBtn");
    app.press("scanBtn");
    app.advance(3000);
}

TEST(SharePress, capturesTheWholeDisplayAndSharesWithoutCounting)
{
    AppHarness app({ .language = "zh-TW" });
    app.stage().resize(700, 1136); // a band on the right that nothing covers
    toResult(app);
    app.press("feedback.feedbackButton");
    // Drops the setup's events, so the next take holds just what the share press causes.
    app.takeEvents();
    int clicks = app.main().clickCount();
    app.press("shareBtn");
    EXPECT_EQ(app.takeEvents(), (std::vector<std::string> { "log main", "log share", "share.share" }));
    EXPECT_EQ(app.main().clickCount(), clicks);
    ASSERT_EQ(app.share.shares.size(), 1u);
    const auto& shared = app.share.shares[0];
    EXPECT_EQ(shared.message, share::shareMessage("zh-CN"));
    EXPECT_EQ(shared.link, config::DOWNLOAD_LINK);
    EXPECT_EQ(shared.options.title, "Share with ...");
    EXPECT_EQ(shared.options.presentX, 100);
    EXPECT_EQ(shared.options.presentY, 100);
    EXPECT_EQ(shared.options.presentWidth, 100);
    EXPECT_EQ(shared.options.presentHeight, 0);
    EXPECT_TRUE(shared.options.openIn);
    const display::Picture& shot = shared.screenshot;
    EXPECT_EQ(shot.width(), 700);
    EXPECT_EQ(shot.height(), 1136);
    EXPECT_EQ(shot.pixel(690, 500) >> 24, 0u); // uncovered: fully transparent
    EXPECT_EQ(shot.pixel(584, 64), 0xFFFFFFFFu); // the overlay's button
    // feedback sits at (540, 20) and its menu at (-460, 700) within it, so the menu covers x 80 to
    // 580 and y 720 to 1020. This point is above its two buttons, which start at y 900.
    EXPECT_EQ(shot.pixel(330, 870), 0xFFEEEEEEu); // the open rate prompt
    EXPECT_EQ(shot.pixel(60, 1050), 0xFFAA00AAu); // the share control itself

    // A second press makes a new screenshot of the display as it is then.
    app.stage().resize(640, 1136);
    app.press("shareBtn");
    ASSERT_EQ(app.share.shares.size(), 2u);
    EXPECT_EQ(app.share.shares[1].screenshot.width(), 640);
}

TEST(SharePress, aNewShareControlPreparesTheServiceAgain)
{
    AppHarness app;
    EXPECT_EQ(app.count("share.prepare"), 0);
    toResult(app);
    EXPECT_EQ(app.count("share.prepare"), 1);
    app.press("newBtn"); // the same photo screen: the same control
    EXPECT_EQ(app.count("share.prepare"), 1);
    // An open prompt would cover the centre of makeBtn at (200, 760) and take that press, so it is
    // closed first.
    app.press("feedback.feedbackMenu.no");
    app.press("makeBtn");
    app.press("scanBtn");
    app.advance(3000);
    app.press("sexBtn");
    app.press("femaleBtn");
    EXPECT_EQ(app.count("share.prepare"), 2);
    app.press("makeBtn");
    app.press("scanBtn");
    app.advance(3000);
    app.press("shareBtn");
    // One share for one press: the replaced control must not answer too.
    EXPECT_EQ(app.share.shares.size(), 1u);
}

}
