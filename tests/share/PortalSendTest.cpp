// The share's hand-overs through the desktop portal, against a portal of the test's own on a
// private session bus: what the sheet offers is what the portal has, and each request carries the
// saved picture as a descriptor (the e-mail with the message and link as its body, the program
// asked for), its answer coming back as the portal gives it.

#include "platform/qt/share/PortalSend.h"

#include "EventLoop.h"
#include "PrivateBus.h"
#include "Skipping.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

using qtplatform::SendOutcome;

// Bounds just the wait for the fake portal's first output in startPortal; the waits for answers go
// through spinUntil instead.
constexpr int START_TIMEOUT_MS = 15000;


// The bus is shared by the suite, while the folder, the portal process and the PortalSend are new
// for each test, so no test sees the requests or the portal of another.
class PortalSendTest : public testing::Test {
protected:
    // One bus for the suite: the process connects to its session bus once, at its first use.
    static void SetUpTestSuite()
    {
        _bus = new testsupport::PrivateBus;
        // A bus that does not start is kept as text rather than asserted here, so that SetUp can
        // report it for each test. The address must be in the environment before anything in this
        // process first uses the session bus, since that connection is then kept.
        _busFailure = _bus->start();
        if (_busFailure.isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", _bus->address().toUtf8());
    }
    static void TearDownTestSuite()
    {
        delete _bus;
        _bus = nullptr;
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

    void SetUp() override
    {
        _python = testsupport::pythonWithDbus();
        if (_python.isEmpty())
            SKIP_WHERE_MISSING() << "python3-dbus or python3-gi is not installed";
        if (!_busFailure.isEmpty())
            SKIP_WHERE_MISSING() << _busFailure.toStdString();
        QFile picture(_folder.filePath("picture.png"));
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
        // The eight bytes of the PNG signature and 100 of filler: enough to be known by its start,
        // though no decodable picture. The length is given by hand, and the file is flushed and
        // closed as SetUp returns, before a test sends it.
        picture.write(QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(100, 'x'));
    }

    void TearDown() override { stopPortal(); }

    // The fake portal answering each request with `response`; "none" offers neither send.
    void startPortal(int response, const QString& offers = "both")
    {
        // A QProcess that is still running refuses a second start, and a test may start several
        // portals in turn.
        stopPortal();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", _bus->address());
        _portal.setProcessEnvironment(environment);
        _portal.start(_python, { FAKE_SEND_PORTAL, record(), QString::number(response), offers });
        // The script's first output is taken as the sign that it is ready for requests.
        ASSERT_TRUE(_portal.waitForReadyRead(START_TIMEOUT_MS)) << _portal.readAllStandardError().toStdString();
    }
    void stopPortal()
    {
        // TearDown also runs after a SetUp that skipped, when no portal was ever started.
        if (_portal.state() == QProcess::NotRunning)
            return;
        _portal.kill();
        // Waits until the process is really gone, so that the next start finds it not running.
        _portal.waitForFinished();
    }

    qtplatform::SendOffers probe()
    {
        // The answer comes through a callback, so it is empty until the event loop has delivered
        // it.
        std::optional<qtplatform::SendOffers> offers;
        _send.probe([&](qtplatform::SendOffers answered) { offers = answered; });
        EXPECT_TRUE(testsupport::spinUntil([&] { return offers.has_value(); }));
        return offers.value_or(qtplatform::SendOffers {});
    }

    // Sends by `how` and answers the outcome.
    SendOutcome send(bool email)
    {
        std::optional<SendOutcome> outcome;
        auto done = [&](SendOutcome o, const QString&) { outcome = o; };
        if (email)
            _send.composeEmail(nullptr, picturePath(), "Hey!\nhttps://example.invalid/app", done);
        else
            _send.openWith(nullptr, picturePath(), done);
        EXPECT_TRUE(testsupport::spinUntil([&] { return outcome.has_value(); }));
        // Failed also stands in for no answer at all; the expectation above is what tells silence
        // from a real failure.
        return outcome.value_or(SendOutcome::Failed);
    }

    // The requests the portal wrote down, in order.
    std::vector<QJsonObject> asked() const
    {
        std::vector<QJsonObject> lines;
        QFile file(record());
        if (!file.open(QIODevice::ReadOnly))
            return lines;
        // Each line is one request. The newline at the end leaves an empty last piece: two
        // requests split into three pieces, of which two are kept.
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (!line.isEmpty())
                lines.push_back(QJsonDocument::fromJson(line).object());
        }
        return lines;
    }

    QString record() const { return _folder.filePath("asked.jsonl"); }
    QString picturePath() const { return _folder.filePath("picture.png"); }

    QString _python;
    static inline testsupport::PrivateBus* _bus = nullptr;
    // Empty when the bus runs.
    static inline QString _busFailure;
    // Declared before the process and the sender, so it is destroyed after them and the files
    // outlast both.
    QTemporaryDir _folder;
    QProcess _portal;
    qtplatform::PortalSend _send;
};

// One PortalSend is probed three times as the bus changes, so its offers must follow the portal
// there now, not its first answer.
TEST_F(PortalSendTest, offersWhatThePortalHasAndHandsItThePictureAsADescriptor)
{
    const qtplatform::SendOffers none = probe();
    EXPECT_FALSE(none.email || none.openWith) << "no portal on the bus yet";

    startPortal(0, "none");
    const qtplatform::SendOffers neither = probe();
    EXPECT_FALSE(neither.email || neither.openWith) << "a portal without the two interfaces";

    startPortal(0);
    const qtplatform::SendOffers both = probe();
    EXPECT_TRUE(both.email);
    EXPECT_TRUE(both.openWith);
    EXPECT_EQ(send(true), SendOutcome::Handed);
    EXPECT_EQ(send(false), SendOutcome::Handed);
    const std::vector<QJsonObject> requests = asked();
    ASSERT_EQ(requests.size(), 2u);
    struct Case {
        const char* method;
        const char* body;
        bool ask;
    };
    // In the order of the two sends above. A key the portal left out reads as an empty string or
    // false, so the empty body and the false `ask` also match an absent key.
    const Case expected[] = { { "ComposeEmail", "Hey!\nhttps://example.invalid/app", false }, { "OpenFile", "", true } };
    for (size_t i = 0; i < 2; ++i) {
        const QJsonObject& request = requests[i];
        EXPECT_EQ(request["method"].toString().toStdString(), expected[i].method);
        EXPECT_EQ(request["body"].toString().toStdString(), expected[i].body);
        EXPECT_EQ(request["ask"].toBool(), expected[i].ask) << expected[i].method << ": the system's choice of program";
        ASSERT_EQ(request["files"].toArray().size(), 1) << expected[i].method;
        const QJsonObject file = request["files"].toArray()[0].toObject();
        EXPECT_EQ(file["path"].toString().toStdString(), picturePath().toStdString()) << "the descriptor is not the saved picture's";
        EXPECT_TRUE(file["png"].toBool()) << "read from its start";
    }
}

TEST_F(PortalSendTest, theAnswersOfTheOtherProgramComeBackAsTheyAre)
{
    struct Case {
        int response;
        SendOutcome outcome;
    };
    // The response is fixed when the portal starts, so each case needs a portal of its own: 1 must
    // come back as Cancelled and 2 as Failed, by e-mail and by opening alike.
    for (const Case c : { Case { 1, SendOutcome::Cancelled }, Case { 2, SendOutcome::Failed } }) {
        startPortal(c.response);
        EXPECT_EQ(send(true), c.outcome) << "response " << c.response;
        EXPECT_EQ(send(false), c.outcome) << "response " << c.response;
    }
    stopPortal();
    EXPECT_EQ(send(true), SendOutcome::Failed) << "no portal to take it";
    std::optional<SendOutcome> missing;
    _send.openWith(nullptr, _folder.filePath("gone.png"), [&](SendOutcome o, const QString&) { missing = o; });
    EXPECT_TRUE(testsupport::spinUntil([&] { return missing.has_value(); }));
    // An empty optional never equals a value, so a missing answer fails here too.
    EXPECT_EQ(missing, SendOutcome::Failed) << "a file that is gone";
}

}
