// "Yes!" on the rate prompt as a Linux phone answers it: the app's logic still opens its store
// address, which the system's browser backend hands to the software centre as appstream://ID, or
// where no program handles that, the download page to the web browser. The handlers are the
// test's own, registered in a private XDG data folder, and write down what they were given.

#include "BuildConfig.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

constexpr int RUN_TIMEOUT_MS = 60000;
// The handler is a program of its own, started without waiting for it.
constexpr int HANDLER_TIMEOUT_MS = 10000;

QStringList linesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

QString waitForLine(const QString& path)
{
    QElapsedTimer clock;
    clock.start();
    while (linesOf(path).isEmpty() && clock.elapsed() < HANDLER_TIMEOUT_MS)
        QThread::msleep(20);
    return linesOf(path).value(0);
}

class Store : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(_folder.isValid());
        for (const char* sub : { "data/applications", "sysdata", "config", "sysconfig" })
            ASSERT_TRUE(QDir(_folder.path()).mkpath(sub));
    }

    // A program that handles `scheme` and writes the address it is given into `scheme`.txt.
    void registerHandler(const QString& scheme)
    {
        const QString script = _folder.filePath(scheme + "-handler.sh");
        QFile program(script);
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.write(QString("#!/bin/sh\nprintf '%s\\n' \"$1\" > '%1'\n").arg(received(scheme)).toUtf8());
        program.close();
        program.setPermissions(program.permissions() | QFile::ExeOwner);
        QFile entry(_folder.filePath("data/applications/test-" + scheme + ".desktop"));
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write(QString("[Desktop Entry]\nType=Application\nName=Test %1\nExec=%2 %u\nMimeType=x-scheme-handler/%1;\n")
                        .arg(scheme, script)
                        .toUtf8());
        // The index an installation's update-desktop-database keeps, which GIO looks handlers up in.
        QFile cache(_folder.filePath("data/applications/mimeinfo.cache"));
        ASSERT_TRUE(cache.open(QIODevice::Append));
        if (cache.size() == 0)
            cache.write("[MIME Cache]\n");
        cache.write(QString("x-scheme-handler/%1=test-%1.desktop;\n").arg(scheme).toUtf8());
    }

    QString received(const QString& scheme) const { return _folder.filePath(scheme + ".txt"); }
    QString trace() const { return _folder.filePath("trace.txt"); }

    // Answers "Yes!" on the rate prompt with the system's browser backend; the debug log.
    QString answerYes(const QString& manufacturer)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("HOME", _folder.path());
        environment.insert("XDG_DATA_HOME", _folder.filePath("data"));
        environment.insert("XDG_DATA_DIRS", _folder.filePath("sysdata"));
        environment.insert("XDG_CONFIG_HOME", _folder.filePath("config"));
        environment.insert("XDG_CONFIG_DIRS", _folder.filePath("sysconfig"));
        QProcess app;
        app.setProcessEnvironment(environment);
        app.start(SCANBOOTH_BINARY, { "--camera", "none", "--virtual-time", "--browser", "system", "--manufacturer", manufacturer,
                                        "--trace", trace(), "--script", "-" });
        EXPECT_TRUE(app.waitForStarted(RUN_TIMEOUT_MS));
        app.write("press feedback.feedbackButton\npress feedback.feedbackMenu.yes\nwait 100\n");
        app.closeWriteChannel();
        EXPECT_TRUE(app.waitForFinished(RUN_TIMEOUT_MS));
        EXPECT_EQ(app.exitCode(), 0);
        return QString::fromUtf8(app.readAllStandardError());
    }

    QTemporaryDir _folder;
};

const QString APP_STORE = QString("browser.open itms-apps://") + config::APP_STORE_HOST
    + "/WebObjects/MZStore.woa/wa/viewContentsUserReviews?type=Purple+Software&id=" + config::APPLE_APP_ID;
const QString PLAY_STORE = QString("browser.open market://details?id=air.") + config::PLAY_APP_ID + "&reviewId=0";
const QString SOFTWARE_CENTRE = QString("appstream://") + config::APP_ID;

TEST_F(Store, aStoreAddressOpensTheAppInTheSoftwareCentreWhereOneHandlesAppstream)
{
    registerHandler("appstream");
    registerHandler("https");
    struct Case {
        const char* manufacturer;
        QString traced; // what the logic asked for, exactly as before
    };
    const Case cases[] = { { "Debian GNU/Linux 12", APP_STORE }, { "Android phone", PLAY_STORE } };
    for (const Case& c : cases) {
        QFile::remove(received("appstream"));
        QFile::remove(trace());
        answerYes(c.manufacturer);
        EXPECT_TRUE(linesOf(trace()).contains(c.traced)) << c.manufacturer;
        EXPECT_EQ(waitForLine(received("appstream")).toStdString(), SOFTWARE_CENTRE.toStdString()) << c.manufacturer;
        EXPECT_TRUE(linesOf(trace()).contains("browser.opened " + SOFTWARE_CENTRE)) << c.manufacturer;
    }
    EXPECT_TRUE(linesOf(received("https")).isEmpty()) << "the web browser opened too";
}

TEST_F(Store, withoutASoftwareCentreTheDownloadPageOpensInTheWebBrowser)
{
    registerHandler("https");
    answerYes("Debian GNU/Linux 12");
    EXPECT_TRUE(linesOf(trace()).contains(APP_STORE));
    EXPECT_EQ(waitForLine(received("https")).toStdString(), config::DOWNLOAD_LINK);
}

TEST_F(Store, whenNothingOpensItTheLogSaysSoOnceAndTheTraceSaysWhy)
{
    const QString log = answerYes("Debian GNU/Linux 12");
    const QStringList said = log.split('\n').filter("browser: nothing opened");
    ASSERT_EQ(said.size(), 1) << log.toStdString();
    EXPECT_TRUE(said[0].startsWith(QString("browser: nothing opened ") + config::DOWNLOAD_LINK + ": ")) << said[0].toStdString();
    const QStringList lines = linesOf(trace());
    EXPECT_TRUE(lines.contains(APP_STORE));
    EXPECT_EQ(lines.filter("browser.failed").size(), 1);
    EXPECT_TRUE(lines.contains("browser.failed no-handler"));
    // The prompt closes all the same.
}

}
