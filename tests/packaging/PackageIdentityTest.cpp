// One id for the app everywhere the Linux desktop looks: the files an installation holds (taken
// from a real install of this build into a folder of the test's own) and what the program itself
// announces. A shell that finds one of them differing shows a "?" icon or starts a second copy.

#include "BuildConfig.h"
#include "platform/qt/shell/ApplicationBus.h"
#include "platform/qt/shell/DesktopIdentity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr int INSTALL_TIMEOUT_MS = 120000;

// The keys of a desktop-entry style file's first group ([Desktop Entry], [D-BUS Service]).
std::map<QString, QString> keysOf(const QString& path)
{
    std::map<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return keys;
    bool inFirstGroup = false;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith('[')) {
            if (inFirstGroup)
                break;
            inFirstGroup = true;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (inFirstGroup && equals > 0 && !line.startsWith('#'))
            keys[line.left(equals).trimmed()] = line.mid(equals + 1).trimmed();
    }
    return keys;
}

// The texts of the metainfo's elements that name the app, by element (with its type, if any).
std::map<QString, QString> metainfoNames(const QString& path)
{
    std::map<QString, QString> names;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return names;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString element = xml.name().toString();
        const QString type = xml.attributes().value("type").toString();
        if (element == "id" || element == "launchable" || element == "dbus" || element == "icon")
            names[type.isEmpty() ? element : element + ":" + type] = xml.readElementText().trimmed();
    }
    return names;
}

// The only file in `folder` whose name ends in `suffix`, without the suffix; empty unless exactly one.
QString onlyName(const QString& folder, const QString& suffix)
{
    const QStringList found = QDir(folder).entryList({ "*" + suffix }, QDir::Files);
    return found.size() == 1 ? found.first().chopped(suffix.size()) : QString();
}

class PackageIdentity : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(_prefix.isValid());
        QProcess install;
        install.start("cmake", { "--install", SCANBOOTH_BUILD_DIR, "--prefix", _prefix.path() });
        ASSERT_TRUE(install.waitForFinished(INSTALL_TIMEOUT_MS));
        ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
    }

    static QString installed(const QString& path) { return _prefix.filePath("share/" + path); }

    static inline QTemporaryDir _prefix;
};

TEST_F(PackageIdentity, everyNameTheDesktopLooksUpIsTheAppId)
{
    const QString id = QString::fromLatin1(config::APP_ID);
    const QString desktopId = onlyName(installed("applications"), ".desktop");
    const std::map<QString, QString> entry = keysOf(installed("applications/" + desktopId + ".desktop"));
    const std::map<QString, QString> metainfo = metainfoNames(installed("metainfo/" + id + ".metainfo.xml"));
    const QString serviceId = onlyName(installed("dbus-1/services"), ".service");
    const std::map<QString, QString> service = keysOf(installed("dbus-1/services/" + serviceId + ".service"));
    auto value = [](const std::map<QString, QString>& keys, const QString& key) {
        auto it = keys.find(key);
        return it == keys.end() ? QString() : it->second;
    };
    // The program announces its id as the application is made.
    ASSERT_NE(qGuiApp, nullptr);
    qtplatform::announceDesktopIdentity(*qGuiApp, config::APP_ID);
    const QString sound = QString::fromStdString(qtplatform::soundStreamProperties("scanbooth", config::APP_ID));
    const QRegularExpression soundIcon("application.icon_name='([^']*)'");

    struct Case {
        const char* where;
        QString name;
    };
    const Case cases[] = {
        { "the one desktop file's name", desktopId },
        { "the desktop file's icon", value(entry, "Icon") },
        { "the metainfo file's name", onlyName(installed("metainfo"), ".metainfo.xml") },
        { "the metainfo's id", value(metainfo, "id") },
        { "the metainfo's launchable desktop id", value(metainfo, "launchable:desktop-id").chopped(QString(".desktop").size()) },
        { "the metainfo's D-Bus name", value(metainfo, "dbus:user") },
        { "the D-Bus service file's name", serviceId },
        { "the D-Bus service's name", value(service, "Name") },
        { "the scalable icon's name", onlyName(installed("icons/hicolor/scalable/apps"), ".svg") },
        { "the window's app id (Wayland)", QGuiApplication::desktopFileName() },
        { "the sound stream's icon", soundIcon.match(sound).captured(1) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.name.toStdString(), id.toStdString()) << c.where;

    EXPECT_EQ(value(entry, "DBusActivatable").toStdString(), "true") << "a launcher activates the app through the bus";
    EXPECT_EQ(qtplatform::ApplicationBus::objectPath(id).toStdString(), "/com/scanbooth/scanbooth");
    // The bus starts the installed program itself, and the desktop entry keeps a command of its
    // own for launchers without a bus.
    EXPECT_EQ(value(service, "Exec").toStdString(), SCANBOOTH_INSTALLED_PROGRAM);
    EXPECT_TRUE(QFileInfo(_prefix.filePath("bin/scanbooth")).isExecutable());
    EXPECT_EQ(value(entry, "Exec").toStdString(), "scanbooth");
}

TEST_F(PackageIdentity, theSoundStreamCarriesTheAppsNameIconAndRole)
{
    const std::string properties = qtplatform::soundStreamProperties("scanbooth", config::APP_ID);
    for (const char* wanted : { "application.name='scanbooth'", "application.icon_name='com.scanbooth.scanbooth'", "media.role='game'" })
        EXPECT_NE(properties.find(wanted), std::string::npos) << wanted << " in " << properties;
}

}
