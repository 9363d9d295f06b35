/*
 * Exercises picture loads made by QtPictureLoader, on files written into a temporary folder. A
 * synchronous load has its outcome ready when load() returns and sends no notice; an asynchronous
 * one is awaited by spinning the event loop until a handler has run. The tests then check the
 * reported size, the decoded pixels, the error, the notices and the trace lines. Several of them
 * destroy or reuse a load, or destroy the loader, while a decode is still pending.
 */
#include "platform/qt/picker/QtPictureLoader.h"

#include "platform/display/pictures/PictureElement.h"

#include "BigPictures.h"
#include "EventLoop.h"
#include "PictureFixtures.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPainter>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pictures::test {
namespace {

    using qtplatform::QtPictureLoad;
    using qtplatform::QtPictureLoader;


    // Copies each line, since a string_view need not stay valid after the call.
    class RecordingTrace final : public platform::Trace {
    public:
        void line(std::string_view text) override { lines.emplace_back(text); }
        std::vector<std::string> lines;
    };


    // The tests need members that only the Qt class has. release() hands the object over, so that
    // the first pointer does not destroy what the returned one now owns.
    std::unique_ptr<QtPictureLoad> makeLoad(QtPictureLoader& loader)
    {
        std::unique_ptr<platform::PictureLoad> load = loader.makePictureLoad();
        auto* qtLoad = dynamic_cast<QtPictureLoad*>(load.get());
        EXPECT_NE(qtLoad, nullptr);
        load.release();
        return std::unique_ptr<QtPictureLoad>(qtLoad);
    }

    // Counts the notices of one load. A count above one shows up as a failure where a test expects
    // exactly one.
    struct Notices {
        int loaded = 0;
        int failed = 0;
        bool onAppThread = true;
        bool any() const { return loaded + failed > 0; }
    };

    // The handlers keep a reference to `notices`, so it must outlive every notice that can still
    // arrive.
    void listen(platform::PictureLoad& load, Notices& notices)
    {
        // The flag can only go from true to false, so one notice on a wrong thread is not hidden
        // by a later one on the right thread.
        auto onAppThread = [&notices] { notices.onAppThread = notices.onAppThread && QThread::currentThread() == qApp->thread(); };
        load.subscribeLoaded([&notices, onAppThread] { ++notices.loaded; onAppThread(); });
        load.subscribeFailed([&notices, onAppThread] { ++notices.failed; onAppThread(); });
    }

    class QtPictureLoaderTest : public testing::Test {
    protected:
        // The name comes from the size and format, such as "800x600.jpeg", so pictures of
        // different sizes never overwrite each other within a test.
        std::string photo(int width, int height, const char* format = "jpeg")
        {
            return dir.write(std::to_string(width) + "x" + std::to_string(height) + "." + format, encode(quadrants(width, height), format));
        }

        // Members are destroyed in reverse order: the loader goes first, while the trace it
        // reports to and the folder it reads from still exist. Keep it declared last.
        FixtureDir dir;
        RecordingTrace trace;
        // 1024 limits the longer side of the decoded pixels, not the size a load reports.
        QtPictureLoader loader { 1024, trace };
    };

    TEST_F(QtPictureLoaderTest, ASynchronousLoadMeasuresTheFullSizeAtOnce)
    {
        auto load = makeLoad(loader);
        Notices notices;
        listen(*load, notices);
        load->load({ photo(4000, 3000), false });
        EXPECT_EQ(load->width(), 4000);
        EXPECT_EQ(load->height(), 3000);
        // The longer side shrinks from 4000 to 1024, a factor of 0.256, and 3000 * 0.256 = 768.
        // The width and height above stay those of the file.
        EXPECT_EQ(load->decodedImage().size(), QSize(1024, 768));
        EXPECT_FALSE(load->loading());
        EXPECT_FALSE(notices.any());
    }

    TEST_F(QtPictureLoaderTest, TheScaleAppliesToTheFullSize)
    {
        auto load = makeLoad(loader);
        load->load({ photo(4000, 3000), false });
        // A quarter of 4000 is 1000; scaling the decoded 1024 pixels instead would give 256.
        load->setScale(0.25, 0.25);
        EXPECT_DOUBLE_EQ(load->width(), 1000);
        EXPECT_DOUBLE_EQ(load->height(), 750);
    }

    TEST_F(QtPictureLoaderTest, AFailedLoadShowsNothing)
    {
        auto load = makeLoad(loader);
        Notices notices;
        listen(*load, notices);
        // The extension promises a JPEG but the content is plain text, so the file opens and the
        // decoding fails.
        load->load({ dir.write("broken.jpg", "not a picture"), false });
        EXPECT_EQ(load->width(), 0);
        EXPECT_EQ(load->height(), 0);
        EXPECT_EQ(load->graphic(), nullptr);
        EXPECT_FALSE(load->error().empty());
        EXPECT_FALSE(notices.any());
    }

    TEST_F(QtPictureLoaderTest, ALaterFailureClearsAnEarlierPicture)
    {
        auto load = makeLoad(loader);
        load->load({ photo(800, 600), false });
        // This file is never written. The load has to drop the 800x600 picture it held instead of
        // keeping it on show.
        load->load({ dir.path("missing.jpg"), false });
        EXPECT_EQ(load->width(), 0);
        EXPECT_TRUE(load->decodedImage().isNull());
    }

    TEST_F(QtPictureLoaderTest, APictureUnderANewerOpaqueStillGivesUpItsDecodedPixels)
    {
        display::Element area("area");
        // The element takes ownership of the load and returns a plain pointer, which stays usable
        // as long as `area` lives.
        QtPictureLoad* load = area.addChild(makeLoad(loader));
        load->load({ photo(800, 600), false });
        load->setScale(0.5, 0.5);
        // The still is 400x300, exactly the 800x600 picture at half scale, so it covers the
        // picture completely. Adding it is what makes the load drop its pixels.
        area.addChild(std::make_unique<display::StillElement>(display::Picture(400, 300, 0xFFFFFFFF)));
        EXPECT_TRUE(load->decodedImage().isNull());
        EXPECT_DOUBLE_EQ(load->width(), 400); // its measured size stays
        EXPECT_DOUBLE_EQ(load->height(), 300);
        ASSERT_NE(load->graphic(), nullptr); // drawn from its compact copy, should it be uncovered
    }

    TEST_F(QtPictureLoaderTest, AnAsynchronousLoadCompletesOnTheAppThread)
    {
        auto load = makeLoad(loader);
        Notices notices;
        // -1 is neither the width before loading, 0, nor the real one, so it shows whether the
        // handler ran. Reading the width inside the handler proves that the size is set before the
        // notice goes out.
        double widthAtNotice = -1;
        load->subscribeLoaded([&] {
            ++notices.loaded;
            notices.onAppThread = QThread::currentThread() == qApp->thread();
            widthAtNotice = load->width();
        });
        load->load({ photo(4000, 3000), true });
        // The event loop has not run since load(), so the completion cannot have been delivered
        // yet, however quick the decode was.
        EXPECT_TRUE(load->loading());
        EXPECT_EQ(load->width(), 0);
        ASSERT_TRUE(testsupport::spinUntil([&] { return notices.any(); }));
        EXPECT_EQ(notices.loaded, 1);
        EXPECT_TRUE(notices.onAppThread);
        EXPECT_EQ(widthAtNotice, 4000);
        EXPECT_EQ(load->height(), 3000);
        EXPECT_FALSE(load->loading());
    }

    TEST_F(QtPictureLoaderTest, AnAsynchronousFailureIsNoticed)
    {
        auto load = makeLoad(loader);
        Notices notices;
        listen(*load, notices);
        // 300 bytes keep the signature and the header chunk but not the whole image, so the file
        // starts out as a proper PNG and fails later.
        load->load({ dir.write("cut.png", encode(quadrants(300, 200), "png").left(300)), true });
        ASSERT_TRUE(testsupport::spinUntil([&] { return notices.any(); }));
        EXPECT_EQ(notices.failed, 1);
        EXPECT_EQ(notices.loaded, 0);
        EXPECT_TRUE(notices.onAppThread);
        EXPECT_EQ(load->width(), 0);
    }

    TEST_F(QtPictureLoaderTest, AnElementDestroyedWhileLoadingHearsNothing)
    {
        // Declared before the load that refers to it, so the counters are still there if a late
        // notice should arrive.
        Notices early;
        auto doomed = makeLoad(loader);
        listen(*doomed, early);
        doomed->load({ photo(4000, 3000), true });
        doomed.reset();
        // Decodes run one at a time in order, so once the later load is noticed, the earlier one
        // has finished and anything it was going to deliver has been delivered.
        auto later = makeLoad(loader);
        Notices notices;
        listen(*later, notices);
        later->load({ photo(64, 48), true });
        ASSERT_TRUE(testsupport::spinUntil([&] { return notices.any(); }));
        EXPECT_FALSE(early.any());
    }

    TEST_F(QtPictureLoaderTest, ANewLoadSupersedesOneStillRunning)
    {
        auto load = makeLoad(loader);
        Notices notices;
        listen(*load, notices);
        load->load({ photo(4000, 3000), true });
        load->load({ photo(230, 115), true });
        ASSERT_TRUE(testsupport::spinUntil([&] { return notices.any(); }));
        // Waiting stops at the first notice. Had the superseded load delivered it, the width would
        // be 4000, not 230.
        EXPECT_EQ(notices.loaded, 1);
        EXPECT_EQ(load->width(), 230);
        EXPECT_EQ(load->height(), 115);
    }

    // A plain TEST with its own loader, because the loader must be destroyed halfway through and
    // the fixture's lives until the end.
    TEST(QtPictureLoaderEnd, CallsOffTheDecodeRunningAsItEnds)
    {
        // As the program quits: the loader goes first, a picture still loading into an element.
        FixtureDir dir;
        const std::string large = dir.path("large.jpg");
        // Large enough that the decode is still under way when the loader is destroyed a few lines
        // below.
        writeBigJpeg(large, { 9248, 6936, true });
        auto loader = std::make_unique<QtPictureLoader>(1024);
        auto load = makeLoad(*loader);
        Notices notices;
        listen(*load, notices);
        load->load({ large, true });
        loader.reset();
        // The load outlives its loader and must still report an outcome: a failure with the
        // cancelled error, so that whoever waits for it is not left waiting.
        ASSERT_TRUE(testsupport::spinUntil([&] { return notices.any(); }));
        EXPECT_EQ(notices.failed, 1);
        EXPECT_EQ(load->error(), pictures::DECODE_CANCELLED);
    }

    TEST_F(QtPictureLoaderTest, AHandlerMayDiscardTheElement)
    {
        auto load = makeLoad(loader);
        bool noticed = false;
        load->subscribeLoaded([&] {
            // Set before the reset, since destroying the load may destroy this handler and its
            // captures too. The wait below checks this local flag and never touches the load.
            noticed = true;
            load.reset();
        });
        load->load({ photo(64, 48), true });
        ASSERT_TRUE(testsupport::spinUntil([&] { return noticed; }));
        EXPECT_EQ(load, nullptr);
    }

    TEST_F(QtPictureLoaderTest, DrawsTheDecodedPixelsOverTheFullSize)
    {
        auto load = makeLoad(loader);
        // PNG is lossless, so any colour change comes from scaling the 1024x512 pixels up again.
        load->load({ photo(2000, 1000, "png"), false });
        ASSERT_EQ(load->decodedImage().size(), QSize(1024, 512));
        QImage canvas(2000, 1000, QImage::Format_ARGB32_Premultiplied);
        // Black matches none of the four colours, so a corner left unpainted fails. Drawing at the
        // decoded size would leave x = 1989 black.
        canvas.fill(Qt::black);
        {
            // The block ends the painter before the canvas is read.
            QPainter painter(&canvas);
            load->paintContent(painter);
        }
        EXPECT_TRUE(near(colourAt(canvas, 10, 10), TOP_LEFT));
        EXPECT_TRUE(near(colourAt(canvas, 1989, 10), TOP_RIGHT));
        EXPECT_TRUE(near(colourAt(canvas, 10, 989), BOTTOM_LEFT));
        EXPECT_TRUE(near(colourAt(canvas, 1989, 989), BOTTOM_RIGHT));
    }

    TEST_F(QtPictureLoaderTest, TracesEachLoadAndItsOutcome)
    {
        const std::string good = photo(800, 600);
        const std::string bad = dir.path("missing.jpg");
        auto load = makeLoad(loader);
        load->load({ good, false });
        load->load({ bad, false });
        ASSERT_EQ(trace.lines.size(), 4u);
        EXPECT_EQ(trace.lines[0], "picture.load " + good + " sync");
        EXPECT_EQ(trace.lines[1], "picture.loaded 800x600");
        EXPECT_EQ(trace.lines[2], "picture.load " + bad + " sync");
        // rfind with position 0 tests for a prefix, so the wording of the reason after it is left
        // open.
        EXPECT_EQ(trace.lines[3].rfind("picture.failed ", 0), 0u) << trace.lines[3];
    }

    TEST_F(QtPictureLoaderTest, TracesAnAsynchronousLoad)
    {
        const std::string path = photo(230, 115);
        auto load = makeLoad(loader);
        Notices notices;
        listen(*load, notices);
        load->load({ path, true });
        ASSERT_TRUE(testsupport::spinUntil([&] { return notices.any(); }));
        // Comparing the whole list also catches extra lines. It is read after the notice, so the
        // outcome must be traced by then.
        EXPECT_EQ(trace.lines, (std::vector<std::string> { "picture.load " + path + " async", "picture.loaded 230x115" }));
    }

}
}
