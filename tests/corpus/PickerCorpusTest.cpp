// Files other projects wrote to break or stretch their image code, picked from the camera roll of
// the real app with the real decoder: each must end as a placed picture, upright and whole, or as
// nothing at all, without hanging or holding more than a bounded heap.

#include "CorpusApp.h"
#include "CorpusFiles.h"
#include "CorpusReport.h"
#include "HeapMeter.h"
#include "EventLoop.h"
#include "PictureFixtures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <functional>
#include <string>

namespace corpus {
namespace {

    constexpr int64_t HEAP_BOUND = int64_t(256) << 20;
    // Only a guard against a decoder that never returns; nothing here measures time.
    constexpr int HANG_DEADLINE_MS = 60000;


    // A decode stuck on the worker thread cannot be stopped, and the loader waits for it when it
    // goes, so a hang ends the whole program with the file named rather than stalling the run.
    [[noreturn]] void abandonHungDecode(const std::string& path)
    {
        std::fprintf(stderr, "FATAL: the decode of %s did not finish\n", path.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }

    // The picture as Qt's reader gives it whole and upright, read apart from the decoder's own
    // bounded path; null when Qt cannot read it at all.
    QImage uprightReference(const std::string& path)
    {
        QImageReader reader(QString::fromStdString(path));
        reader.setAutoTransform(true);
        return reader.read();
    }

    struct Pick {
        bool loaded = false;
        std::string error;
        double placedW = 0, placedH = 0; // the placed picture's full size as measured, unscaled
        double shownW = 0, shownH = 0; // as shown in the picture area
        QImage pixels;
        bool screenUnchanged = false; // insertBtn and makeBtn shown, scanBtn not, nothing placed
        bool screenAdvanced = false; // insertBtn and makeBtn gone, scanBtn shown, one picture placed
    };

    Pick readScreen(CorpusApp& app)
    {
        Pick pick;
        qtplatform::QtPictureLoad* latest = app.pictures.latest();
        qtplatform::QtPictureLoad* placed = app.placedPicture();
        pick.error = latest ? latest->error() : "no load was made";
        pick.loaded = placed != nullptr;
        if (placed) {
            EXPECT_EQ(placed, latest) << "a picture other than the latest pick was placed";
            pick.placedW = placed->contentBounds().w;
            pick.placedH = placed->contentBounds().h;
            pick.shownW = placed->width();
            pick.shownH = placed->height();
            pick.pixels = placed->decodedImage();
        }
        const bool start = app.shown("insertBtn") && app.shown("makeBtn");
        pick.screenUnchanged = start && !app.shown("scanBtn") && !placed;
        pick.screenAdvanced = !app.shown("insertBtn") && !app.shown("makeBtn") && app.shown("scanBtn") && placed;
        return pick;
    }

    // press maleBtn, press insertBtn, pick FILE (or pick-async FILE and its notice), wait 10.
    Pick pickThroughTheApp(qtplatform::QtPictureLoader& loader, const std::string& path, bool async, FileOutcome* measured = nullptr)
    {
        CorpusApp app(loader);
        app.press("maleBtn");
        app.press("insertBtn");
        EXPECT_TRUE(app.cameraRoll.isOpen());
        if (async) {
            app.cameraRoll.simulateSelect(path, true);
            qtplatform::QtPictureLoad* load = app.pictures.latest();
            if (load && !testsupport::spinUntil([load] { return !load->loading(); }, HANG_DEADLINE_MS))
                abandonHungDecode(path);
        } else {
            if (HeapMeter::available())
                HeapMeter::restart();
            QElapsedTimer timer;
            timer.start();
            app.cameraRoll.simulateSelect(path, false);
            if (measured) {
                measured->decodeMs = double(timer.nsecsElapsed()) / 1e6;
                measured->heapPeak = HeapMeter::available() ? HeapMeter::peakGrowth() : -1;
            }
        }
        app.advance(10);
        return readScreen(app);
    }

    void expectPlacedUpright(const Pick& pick, const std::string& path)
    {
        EXPECT_TRUE(pick.screenAdvanced) << path;
        const QImage reference = uprightReference(path);
        ASSERT_FALSE(reference.isNull()) << path << ": the app placed what Qt cannot read";
        EXPECT_EQ(pick.placedW, reference.width()) << path;
        EXPECT_EQ(pick.placedH, reference.height()) << path;
        EXPECT_NEAR(std::max(pick.shownW, pick.shownH), 460, 1e-6) << path;
    }

    class PickerCorpus : public testing::TestWithParam<std::string> {
    protected:
        qtplatform::QtPictureLoader loader;
    };

    TEST_P(PickerCorpus, everyFileIsPlacedUprightOrChangesNothing)
    {
        const CorpusSource* source = corpusSource(GetParam());
        ASSERT_NE(source, nullptr);
        if (!packageInstalled(*source))
            GTEST_SKIP() << source->package << " is not installed (`make deps` installs it)";
        const std::vector<CorpusFile> files = corpusFiles(*source);
        ASSERT_FALSE(files.empty()) << source->root;

        CorpusReport report(source->package);
        for (const CorpusFile& file : files) {
            SCOPED_TRACE(file.path);
            // The worker-thread pick first: it alone can be stopped waiting for, so a hang shows here.
            const Pick async = pickThroughTheApp(loader, file.path, true);
            FileOutcome outcome;
            outcome.path = file.path;
            outcome.pictureLike = file.pictureLike;
            const Pick sync = pickThroughTheApp(loader, file.path, false, &outcome);
            outcome.loaded = sync.loaded;
            outcome.error = sync.error;

            EXPECT_EQ(async.loaded, sync.loaded) << "the two picks disagree: " << async.error << " / " << sync.error;
            if (!file.pictureLike) {
                EXPECT_FALSE(sync.loaded) << "a file that is not a picture was placed";
            }
            if (sync.loaded) {
                expectPlacedUpright(sync, file.path);
            } else {
                EXPECT_TRUE(sync.screenUnchanged) << sync.error;
                EXPECT_FALSE(sync.error.empty()) << "a failed load gave no reason";
            }
            if (outcome.heapPeak >= 0) {
                EXPECT_LE(outcome.heapPeak, HEAP_BOUND) << "the decode held " << (outcome.heapPeak >> 20) << " MB";
            }
            report.add(outcome);
        }
        report.print();
    }

    std::string parameterName(const testing::TestParamInfo<std::string>& info)
    {
        std::string name = info.param;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    }

    INSTANTIATE_TEST_SUITE_P(Packages, PickerCorpus,
        testing::Values("gdk-pixbuf-tests", "golang-1.19-src", "golang-github-rwcarlsen-goexif-dev", "golang-github-disintegration-imaging-dev"),
        parameterName);

    // What the fuzzer found (a crash, a hang, a runaway allocation) stays here as a case: each file
    // must now be placed upright or change nothing, like any corpus file.
    TEST(FuzzFinds, eachIsPlacedUprightOrChangesNothing)
    {
        namespace fs = std::filesystem;
        std::vector<std::string> finds;
        for (const fs::directory_entry& entry : fs::directory_iterator(SCANBOOTH_FUZZ_FINDS))
            if (entry.is_regular_file() && entry.path().filename() != "README.md")
                finds.push_back(entry.path().string());
        if (finds.empty())
            GTEST_SKIP() << "the fuzzer has found nothing yet";
        std::sort(finds.begin(), finds.end());
        qtplatform::QtPictureLoader loader;
        for (const std::string& path : finds) {
            SCOPED_TRACE(path);
            const Pick async = pickThroughTheApp(loader, path, true);
            const Pick sync = pickThroughTheApp(loader, path, false);
            EXPECT_EQ(async.loaded, sync.loaded) << async.error << " / " << sync.error;
            if (sync.loaded)
                expectPlacedUpright(sync, path);
            else
                EXPECT_TRUE(sync.screenUnchanged) << sync.error;
        }
    }

    // The nine orientation samples hold one picture, stored turned and mirrored each of the eight
    // ways with the EXIF orientation that undoes it (and once without any); all must be placed as
    // the upright one.
    TEST(OrientationSamples, eachIsPlacedAsTheUprightPicture)
    {
        const CorpusSource* source = corpusSource("golang-github-disintegration-imaging-dev");
        if (!packageInstalled(*source))
            GTEST_SKIP() << source->package << " is not installed (`make deps` installs it)";
        const std::string folder = source->root + "/testdata/";
        const QImage upright(QString::fromStdString(folder + "orientation_0.jpg"));
        ASSERT_FALSE(upright.isNull());
        ASSERT_NE(upright.width(), upright.height()) << "a square sample could not show a missed quarter turn";
        // A quarter in from each corner: the sample's border is white all round, but there its
        // bottom-right quadrant is white and the other three are black, so each turn or mirror that
        // keeps the size still moves a colour.
        const int insetX = upright.width() / 4, insetY = upright.height() / 4;
        const QPoint corners[] = { { insetX, insetY }, { upright.width() - 1 - insetX, insetY },
            { insetX, upright.height() - 1 - insetY }, { upright.width() - 1 - insetX, upright.height() - 1 - insetY } };

        qtplatform::QtPictureLoader loader;
        for (int orientation = 0; orientation <= 8; ++orientation) {
            const std::string path = folder + "orientation_" + std::to_string(orientation) + ".jpg";
            for (bool async : { false, true }) {
                SCOPED_TRACE(path + (async ? " async" : " sync"));
                const Pick pick = pickThroughTheApp(loader, path, async);
                ASSERT_TRUE(pick.loaded) << pick.error;
                EXPECT_TRUE(pick.screenAdvanced);
                EXPECT_EQ(pick.placedW, upright.width());
                EXPECT_EQ(pick.placedH, upright.height());
                ASSERT_EQ(pick.pixels.size(), upright.size()) << "small pictures are decoded whole";
                for (const QPoint& corner : corners) {
                    const QColor seen = pick.pixels.pixelColor(corner), wanted = upright.pixelColor(corner);
                    EXPECT_NEAR(seen.red(), wanted.red(), 40) << corner.x() << "," << corner.y();
                    EXPECT_NEAR(seen.green(), wanted.green(), 40) << corner.x() << "," << corner.y();
                    EXPECT_NEAR(seen.blue(), wanted.blue(), 40) << corner.x() << "," << corner.y();
                }
            }
        }
    }

}
}
