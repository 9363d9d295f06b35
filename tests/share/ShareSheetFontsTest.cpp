// The share sheet shows every character of its texts in each language of the share message, with
// the program's own font configuration: the bundled faces alone where they hold the language's
// letters, the system's behind them where they do not.

#include "host/Host.h"
#include "platform/qt/services/FontConfiguration.h"
#include "platform/qt/services/PanelButtons.h"
#include "platform/qt/share/ShareSheet.h"
#include "platform/qt/share/WindowSheet.h"
#include "share/ShareMessages.h"
#include "Glyphs.h"
#include "SimulatedHost.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

struct Lines final : public platform::Trace, public platform::DebugLog {
    void line(std::string_view) override { }
    void write(std::string_view) override { }
};

struct LanguageCase {
    const char* language;
    bool systemFaces; // whether the system's faces are needed after the languages above
};

// In this order: each case runs in the process the ones above it left, and the system's faces,
// once added, stay.
const LanguageCase LANGUAGES[] = {
    { "en", false }, { "fr", false }, { "es", false }, { "ru", false }, { "tr", false }, { "pt", false }, { "de", false },
    { "zh-CN", true }, { "zh-TW", true },
};

TEST(ShareSheetFonts, everyCharacterOfTheSheetShowsInEachLanguageOfTheMessage)
{
    Lines lines;
    for (const LanguageCase& c : LANGUAGES) {
        SCOPED_TRACE(c.language);
        host::Host host(simulatedHostIn(c.language));
        ASSERT_TRUE(host.start());
        EXPECT_EQ(qtplatform::systemFacesAdded(), c.systemFaces);

        const std::string_view message = share::shareMessage(c.language);
        QImage picture(48, 80, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::white);
        qtplatform::ShareSheet sheet({ "Share with ...", QString::fromUtf8(message.data(), qsizetype(message.size())), "https://example.invalid/app", picture,
                                         "Picture of your result" },
            { lines, lines }, nullptr);
        EXPECT_EQ(missingGlyphs(sheet.windowTitle(), sheet.font()), 0) << sheet.windowTitle().toStdString();
        int texts = 0;
        for (const QLabel* label : sheet.findChildren<QLabel*>()) {
            EXPECT_EQ(missingGlyphs(label->text(), label->font()), 0) << label->text().toStdString();
            texts += !label->text().isEmpty();
        }
        for (const QAbstractButton* button : sheet.findChildren<QAbstractButton*>())
            EXPECT_EQ(missingGlyphs(button->text(), button->font()), 0) << button->text().toStdString();
        EXPECT_GE(texts, 2); // the message and the link at least; the title is the dialog's own
    }
}

// On the narrowest phone, in every language, each of the sheet's buttons is as wide as its word
// with room either side, however many buttons there are: none is cut ("Abbrecher").
TEST(ShareSheetFonts, everyButtonHoldsItsWholeWordInEachLanguage)
{
    Lines lines;
    for (const LanguageCase& c : LANGUAGES) {
        SCOPED_TRACE(c.language);
        host::Host host(simulatedHostIn(c.language));
        ASSERT_TRUE(host.start());
        QImage picture(48, 80, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::white);
        const QSizeF phone(360, 640);
        // With the portal's sends too, the longest words of all.
        qtplatform::ShareSheetServices services { lines, lines };
        services.email = [](const QString&, const QString&, qtplatform::SendDone) { };
        services.openWith = [](const QString&, qtplatform::SendDone) { };
        qtplatform::WindowSheet sheet({ "Share with ...", "Hey!", "https://example.invalid/app", picture, "Picture of your result" }, services, [] { });
        sheet.resize(phone);
        const QFontMetricsF metrics(qtplatform::panelFont(sheet.textSize(), true));
        const std::vector<qtplatform::WindowSheet::Part> parts = sheet.parts();
        int buttons = 0;
        for (size_t i = 0; i < parts.size(); ++i) {
            if (parts[i].role != qtplatform::WindowSheet::PartRole::Button)
                continue;
            ++buttons;
            const QRectF r = parts[i].rect;
            EXPECT_LE(metrics.horizontalAdvance(parts[i].name) + sheet.textSize(), r.width())
                << parts[i].name.toStdString() << " does not fit its button of " << r.width();
            EXPECT_TRUE(QRectF(QPointF(0, 0), phone).contains(r)) << parts[i].name.toStdString();
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(r.intersects(parts[j].rect)) << parts[i].name.toStdString() << " covers " << parts[j].name.toStdString();
        }
        EXPECT_EQ(buttons, 6);
    }
}

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program does, before the application object.
    qtplatform::useOwnFontConfiguration();
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
