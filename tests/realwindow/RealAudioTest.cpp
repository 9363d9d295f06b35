// The real program on real time, playing through a private PulseAudio server into a null sink
// whose monitor the test records: the music, the mute on deactivation, the scanning hum. The
// recording is lined up with the app's trace by when each trace line and each recorded stretch
// arrived, so the program's start-up time does not matter.

#include "ChildProcess.h"
#include "PulseServer.h"
#include "Skipping.h"
#include "SoundRecording.h"
#include "TraceWatcher.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

constexpr int RUN_TIMEOUT_MS = 90000;
// How long a person may hear the music after the app loses the foreground.
constexpr qint64 MUTE_LATENCY_LIMIT_MS = 200;
// Blocks this quiet count as silence; a muted mixer writes exact zeros.
constexpr double SILENCE_RMS = 1e-3;
constexpr double MUSIC_RMS = 0.01;
// The hum is built on 110 Hz. The music plays that note too, in the bass of one bar in four, so
// without the hum the level is low in most blocks of a window spanning several bars: a low
// quantile of the music-only windows is compared with the median during the scan.
constexpr double HUM_HZ = 110.0;
constexpr double HUM_CONTRAST = 8.0;
constexpr double MUSIC_ONLY_QUANTILE = 0.3;
// A sample this close to full scale is clipped somewhere on the way out, and heard as a crackle.
constexpr float CLIPPED_LEVEL = 0.99f;

// Music, a mute, the music again, then a whole scan and a little of its result.
const char* SCRIPT = R"(wait 2500
deactivate
wait 1500
activate
wait 4000
press maleBtn
press makeBtn
wait 500
press scanBtn
wait 13500
)";

struct AudioRun {
    SoundRecording sound;
    QString streams; // the sound server's list of playing streams, taken while the music plays
    std::unique_ptr<TraceWatcher> trace;
    int exitCode = -1;
    QString errors;
};

class RealAudio : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString why;
        _parec = QStandardPaths::findExecutable("parec");
        if (_parec.isEmpty())
            SKIP_WHERE_MISSING() << "parec (pulseaudio-utils) is not installed";
        if (!_pulse.start(why))
            SKIP_WHERE_MISSING() << why.toStdString();
        ASSERT_TRUE(_folder.isValid());
    }

    // Records the sink while the app runs the script; the app's exit ends the recording.
    void play(AudioRun& run)
    {
        const QString scriptPath = _folder.filePath("script.txt");
        QFile script(scriptPath);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(SCRIPT);
        script.close();

        QElapsedTimer clock;
        clock.start();
        QProcess recorder;
        recorder.setProcessEnvironment(_pulse.clientEnvironment());
        recorder.start(_parec, { "-d", PulseServer::sinkName() + ".monitor", "--raw", "--format=float32le",
                                   "--rate=44100", "--channels=1", "--latency-msec=20" });
        ASSERT_TRUE(recorder.waitForStarted(10000));

        const QString tracePath = _folder.filePath("trace.txt");
        run.trace = std::make_unique<TraceWatcher>(tracePath, clock);
        QProcess app;
        QProcessEnvironment environment = _pulse.clientEnvironment();
        // No window is needed to hear the app; the sound goes through the real audio backend.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        app.setProcessEnvironment(environment);
        app.start(SCANBOOTH_BINARY, { "--camera", "back:640x480", "--camera", "front:640x480", "--seed", "3",
                                        "--trace", tracePath, "--script", scriptPath });
        while (app.state() != QProcess::NotRunning && clock.elapsed() < RUN_TIMEOUT_MS) {
            // The trace is read before the sound: a line written before sound that it caused is
            // then always seen first, since that sound needs the whole output path to arrive.
            run.trace->poll();
            recorder.waitForReadyRead(5);
            run.sound.append(recorder.readAllStandardOutput(), clock.elapsed());
            if (run.streams.isEmpty() && run.trace->first("sound.play BackSnd") && clock.elapsed() > run.trace->first("sound.play BackSnd")->seenMs + 1000)
                run.streams = listStreams();
            app.waitForFinished(0);
        }
        const bool finished = app.state() == QProcess::NotRunning;
        stopChild(app);
        stopChild(recorder);
        run.trace->poll();
        run.exitCode = finished && app.exitStatus() == QProcess::NormalExit ? app.exitCode() : -1;
        run.errors = QString::fromLocal8Bit(app.readAllStandardError());
        ASSERT_TRUE(finished) << "scanbooth did not finish its script";
    }

    QString listStreams() const
    {
        QProcess pactl;
        pactl.setProcessEnvironment(_pulse.clientEnvironment());
        pactl.start("pactl", { "list", "sink-inputs" });
        pactl.waitForFinished(10000);
        const QString listed = QString::fromUtf8(pactl.readAllStandardOutput());
        return listed.isEmpty() ? QString("(pactl listed nothing)") : listed;
    }

    PulseServer _pulse;
    QString _parec;
    QTemporaryDir _folder;
};

qint64 markOf(const AudioRun& run, const QString& text, qint64 fromMs = 0)
{
    auto line = run.trace->first(text, fromMs);
    return line ? line->seenMs : -1;
}

// The first moment after `fromMs` from which everything up to `untilMs` is silent; -1 if never.
qint64 silenceFrom(const SoundRecording& sound, qint64 fromMs, qint64 untilMs)
{
    const size_t step = SoundRecording::samplesFor(10);
    const size_t end = sound.firstAfter(untilMs);
    std::optional<size_t> quietSince;
    for (size_t i = sound.firstAfter(fromMs); i + step <= end; i += step) {
        if (sound.rms(i, i + step) >= SILENCE_RMS)
            quietSince.reset();
        else if (!quietSince)
            quietSince = i;
    }
    return quietSince ? sound.arrivalOf(*quietSince) : -1;
}

TEST_F(RealAudio, musicMutesWhileInTheBackgroundAndTheHumLastsExactlyAsLongAsTheScan)
{
    AudioRun run;
    play(run);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_FALSE(run.errors.contains("sounds go on without output")) << "the app did not find the sound server: "
                                                                     << run.errors.toStdString();

    const qint64 music = markOf(run, "sound.play BackSnd");
    const qint64 muted = markOf(run, "volume 0");
    const qint64 unmuted = markOf(run, "volume 1", muted);
    const qint64 humStart = markOf(run, "sound.play ScanSnd");
    const qint64 humStop = markOf(run, "sound.stop ScanSnd");
    ASSERT_TRUE(music >= 0 && muted > music && unmuted > muted && humStart > unmuted && humStop > humStart)
        << run.trace->texts().join("\n").toStdString();

    // The music plays before the mute; underruns on a busy machine may leave short gaps, so the
    // typical block decides.
    const double musicLevel = median(run.sound.blockRms(music + 500, muted, 50));
    EXPECT_GT(musicLevel, MUSIC_RMS);

    const qint64 silentAt = silenceFrom(run.sound, muted, unmuted);
    ASSERT_GE(silentAt, 0) << "the music went on while the app was in the background";
    const qint64 muteLatency = std::max<qint64>(0, silentAt - muted);
    EXPECT_LE(muteLatency, MUTE_LATENCY_LIMIT_MS);

    const double backLevel = median(run.sound.blockRms(unmuted + 300, humStart, 50));
    EXPECT_GT(backLevel, MUSIC_RMS) << "the music did not come back with the foreground";

    const double humBefore = quantile(run.sound.blockTone(unmuted + 300, humStart, 100, HUM_HZ), MUSIC_ONLY_QUANTILE);
    const double humDuring = median(run.sound.blockTone(humStart + 300, humStop - 300, 100, HUM_HZ));
    const double humAfter = quantile(run.sound.blockTone(humStop + 500, humStop + 4500, 100, HUM_HZ), MUSIC_ONLY_QUANTILE);
    EXPECT_GT(humDuring, HUM_CONTRAST * humBefore) << "no hum during the scan";
    EXPECT_GT(humDuring, HUM_CONTRAST * humAfter) << "the hum went on after the result";
    const double musicAfter = median(run.sound.blockRms(humStop + 500, humStop + 4500, 50));
    EXPECT_GT(musicAfter, MUSIC_RMS) << "the music stopped with the hum";

    // The whole recording: the music, the presses, the hum and every step of the scan.
    const size_t clipped = run.sound.countAtOrAbove(CLIPPED_LEVEL);
    EXPECT_EQ(clipped, 0u) << "samples at or above " << CLIPPED_LEVEL << " of full scale; the loudest is " << run.sound.peak();

    // The sound controls show the app by its name and icon, and the server's role rules (ducking
    // for a call, for example) treat it as a game.
    for (const char* wanted : { "application.name = \"scanbooth\"", "application.icon_name = \"com.scanbooth.scanbooth\"", "media.role = \"game\"" })
        EXPECT_TRUE(run.streams.contains(wanted)) << wanted << " not in:\n" << run.streams.toStdString();

    std::printf("figures: music rms %.4f, muted after %lld ms, music again rms %.4f, "
                "110 Hz before/during/after the scan %.4f/%.4f/%.4f, music after the result rms %.4f, "
                "loudest sample %.3f, %zu at or above %.2f\n",
        musicLevel, static_cast<long long>(muteLatency), backLevel, humBefore, humDuring, humAfter, musicAfter,
        run.sound.peak(), clipped, CLIPPED_LEVEL);
}

}
