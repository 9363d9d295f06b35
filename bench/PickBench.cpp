// The pick of a 12-megapixel JPEG from the camera roll, on real time, in the real host with its
// window shown and the back camera's video running: how long from the pick until the picture is
// placed in the picture area, the longest time the main thread was kept from its event loop
// meanwhile, and how much the resident memory grew once the placed picture has been drawn.
//
//   pick-bench --write-jpeg FILE   writes the 4000x3000 test picture
//   pick-bench FILE                picks FILE once and prints placed-ms, stall-ms and growth-kib,
//                                  and baseline-stall-ms: the longest stall over as long a time just
//                                  before the pick, when only the video and its frames were running;
//                                  and bound, the longest side the picture was decoded at
//   pick-bench --write-hard DIR    writes the decoder's hard cases into DIR: progressive-64mp.jpg
//                                  (9248x6936, 4:2:0) and stray-byte.jpg (a progressive CMYK JPEG
//                                  of 730 bytes declaring 16000x15625, a stray byte after its start)
//   pick-bench --decode FILE BOUND decodes FILE alone on this thread, no larger than BOUND, and
//                                  prints decode-ms, work and result (ok, or the reason)
//   pick-bench --call-off FILE     decodes FILE on a worker thread as a pick would, calls the
//                                  decode off 20 ms in and prints stop-ms, how long it took to stop

#include "BigPictures.h"
#include "InProcessApp.h"
#include "PictureFixtures.h"
#include "StallMonitor.h"

#include "platform/display/tree/Element.h"
#include "platform/pictures/PictureDecoder.h"
#include "platform/qt/picker/QtPictureLoader.h"
#include "platform/sim/ScriptedCameraRoll.h"

#include <QApplication>
#include <QColor>
#include <QElapsedTimer>
#include <QImage>

#include <QFile>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <thread>

namespace {

constexpr int PICTURE_WIDTH = 4000;
constexpr int PICTURE_HEIGHT = 3000;
constexpr int JPEG_QUALITY = 90;
constexpr int PLACE_TIMEOUT_MS = 10000;
// How long stalls are watched from the pick on: long enough for the window to draw the placed
// picture, so its pixels count in the growth too. The baseline is watched as long.
constexpr int PICK_WINDOW_MS = 600;

// Smooth shading with fine grain, which compresses about as well as a phone's photo does; a flat
// picture would make the decoder's work unrealistically small.
int writeJpeg(const char* path)
{
    QImage picture(PICTURE_WIDTH, PICTURE_HEIGHT, QImage::Format_RGB32);
    uint32_t noise = 2463534242u;
    for (int y = 0; y < PICTURE_HEIGHT; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < PICTURE_WIDTH; ++x) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            const int grain = int(noise % 24) - 12;
            line[x] = qRgb(qBound(0, x * 255 / PICTURE_WIDTH + grain, 255), qBound(0, y * 255 / PICTURE_HEIGHT + grain, 255),
                qBound(0, 128 + ((x / 97 + y / 89) % 2) * 60 + grain, 255));
        }
    }
    if (!picture.save(path, "JPEG", JPEG_QUALITY)) {
        std::cerr << "pick-bench: cannot write " << path << std::endl;
        return 1;
    }
    return 0;
}

int pickOnce(const std::string& path)
{
    bench::InProcessApp app(bench::InProcessApp::phoneOptions(false), true);
    app.runFor(500);
    app.press("maleBtn");
    app.runFor(500);
    app.press("insertBtn");
    sim::ScriptedCameraRoll* roll = app.host().scriptedCameraRoll();
    if (!roll || !roll->isOpen())
        bench::fail("the picker did not open");
    display::Element& scanBtn = app.element("scanBtn");

    bench::StallMonitor stalls;
    stalls.start();
    app.runFor(PICK_WINDOW_MS);
    stalls.stop();
    const double baselineStallMs = stalls.longestMs();

    const long before = bench::residentKiB();
    stalls.start();
    QElapsedTimer clock;
    clock.start();
    roll->simulateSelect(path, true);
    // The picture is placed in the same step that shows the scan button.
    if (!app.runUntil([&] { return scanBtn.visible(); }, PLACE_TIMEOUT_MS))
        bench::fail("the picked picture was not placed");
    const double placedMs = clock.nsecsElapsed() / 1e6;
    app.runFor(std::max(0, PICK_WINDOW_MS - int(placedMs)));
    stalls.stop();
    const long after = bench::residentKiB();

    const auto* placedLoad = dynamic_cast<const qtplatform::QtPictureLoad*>(app.element("videoCont").topChild());
    const QSize decoded = placedLoad ? placedLoad->decodedImage().size() : QSize();
    std::cout << "placed-ms " << placedMs << "\n"
              << "bound " << std::max(decoded.width(), decoded.height()) << "\n"
              << "stall-ms " << stalls.longestMs() << "\n"
              << "growth-kib " << (after - before) << "\n"
              << "baseline-stall-ms " << baselineStallMs << std::endl;
    return 0;
}

int writeHardCases(const std::string& folder)
{
    using namespace pictures::test;
    writeBigJpeg(folder + "/progressive-64mp.jpg", { 9248, 6936, true });
    QFile stray(QString::fromStdString(folder + "/stray-byte.jpg"));
    const QByteArray bytes = withBytesAfterStart(withDeclaredSize(cmykJpeg(16, 16, true), 16000, 15625), QByteArray("\x19", 1));
    return stray.open(QIODevice::WriteOnly) && stray.write(bytes) == bytes.size() ? 0 : 1;
}

int decodeAlone(const std::string& path, int bound)
{
    const pictures::PictureDecoder decoder(bound);
    QElapsedTimer clock;
    clock.start();
    const pictures::DecodedPicture result = decoder.decodeFile(path);
    const double ms = clock.nsecsElapsed() / 1e6;
    std::cout << "decode-ms " << ms << "\n"
              << "work " << (result ? result->work : 0) << "\n"
              << "result " << (result ? std::string("ok") : result.error()) << std::endl;
    return 0;
}

constexpr int CALL_OFF_AFTER_MS = 20;

int callOff(const std::string& path)
{
    const pictures::PictureDecoder decoder(qtplatform::QtPictureLoader::DEFAULT_MAX_DECODED_SIDE);
    std::atomic<bool> cancelled { false };
    std::atomic<int64_t> endedNs { 0 };
    std::string reason;
    QElapsedTimer clock;
    clock.start();
    std::thread worker([&] {
        const pictures::DecodedPicture result = decoder.decodeFile(path, &cancelled);
        endedNs = clock.nsecsElapsed();
        reason = result ? "it ended" : result.error();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(CALL_OFF_AFTER_MS));
    const int64_t calledOffNs = clock.nsecsElapsed();
    cancelled = true;
    worker.join();
    if (reason != pictures::DECODE_CANCELLED)
        bench::fail("the decode was not called off: " + reason);
    std::cout << "stop-ms " << double(endedNs - calledOffNs) / 1e6 << std::endl;
    return 0;
}

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--write-jpeg") == 0)
        return writeJpeg(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--write-hard") == 0)
        return writeHardCases(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "--decode") == 0)
        return decodeAlone(argv[2], std::atoi(argv[3]));
    if (argc == 3 && std::strcmp(argv[1], "--call-off") == 0)
        return callOff(argv[2]);
    if (argc != 2) {
        std::cerr << "usage: pick-bench FILE | --write-jpeg FILE | --write-hard DIR | --decode FILE BOUND | --call-off FILE" << std::endl;
        return 2;
    }
    return pickOnce(argv[1]);
}
