// The program's side of the media module's cameras, on module cameras of the test's own: what a
// camera is told about its videos (whether anything of them can be seen, how they are placed), the
// frames it hands over reaching them, and cameras that went let go.

#include "platform/display/pictures/PictureElement.h"
#include "platform/display/video/VideoElement.h"
#include "platform/qt/media/FedCameras.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

namespace qtplatform::test {
namespace {

    // Plays the module's side of one camera: it offers a fixed 640x480 back camera, keeps what the
    // program tells it, and lets a test decide when its device is gone.
    class StubCamera final : public MediaCamera {
    public:
        platform::CameraPosition position() const override { return platform::CameraPosition::Back; }
        void requestMode(int, int, int, bool) override {}
        int captureWidth() const override { return 640; }
        int captureHeight() const override { return 480; }
        // Only the address is kept. Tests push frames and ask for placement through it, so it is
        // valid only while the program's camera lives.
        void setFeed(CameraFeed& camera) override { feed = &camera; }
        void show() override { ++shows; }
        bool gone() override { return went; }

        CameraFeed* feed = nullptr;
        int shows = 0;
        bool went = false;
    };

    class StubCameras final : public MediaCameras {
    public:
        explicit StubCameras(int count)
        {
            for (int i = 0; i < count; ++i)
                cameras.push_back(std::make_unique<StubCamera>());
        }
        int list() override { return int(cameras.size()); }
        // An index outside the list gives null, so the default camera of an empty set is null too.
        MediaCamera* cameraAt(int index) override { return index >= 0 && index < int(cameras.size()) ? cameras[size_t(index)].get() : nullptr; }
        MediaCamera* defaultCamera() override { return cameraAt(0); }
        // Releasing destroys the stub and moves later ones down an index: once camera 0 of two is
        // released, the former camera 1 is found at 0. The count goes up with each call, whether
        // or not the camera was found.
        void release(MediaCamera* camera) override
        {
            ++released;
            std::erase_if(cameras, [camera](const auto& c) { return c.get() == camera; });
        }
        void setForeground(bool) override {}
        void prepare() override { preparedOn = std::this_thread::get_id(); }

        // Held by pointer, so a stub keeps its address when others are erased from the list.
        std::vector<std::unique_ptr<StubCamera>> cameras;
        int released = 0;
        // Stays the default id, which names no thread, until prepare() runs.
        std::thread::id preparedOn;
    };

    struct Fixture {
        // The maker passes ownership of the stubs to the program's cameras and keeps a plain
        // pointer for the test. The count is captured by value because the maker may run after the
        // constructor's argument is gone.
        explicit Fixture(int count = 1)
            : fed([this, count] {
                auto made = std::make_unique<StubCameras>(count);
                stubs = made.get();
                return made;
            }, platform::nullTrace())
        {
        }
        // Needs the maker to have run and an index within the current list, which shrinks on
        // release.
        StubCamera& stub(int index) { return *stubs->cameras[size_t(index)]; }

        // Declared ahead of the cameras so that it is initialised first. The other way round, a
        // maker run during their construction would have its pointer overwritten with null.
        StubCameras* stubs = nullptr;
        FedCameras fed;
    };

    // The picture area as the app fills it: a live video turned a quarter, and what comes above it.
    // Its window onto them is 460 by 460 where it clips to its graphic.
    struct Area {
        display::PictureElement container { display::Picture(460, 460, 0xFF202020) };
        display::VideoElement* video;
        Area()
        {
            video = container.addChild(std::make_unique<display::VideoElement>(640, 480));
            // Turned by 90, the 640x480 video is 480 wide and 640 high and extends to the left of
            // its position. Placed at (470, -90) it covers x from -10 to 470 and y from -90 to
            // 550, the rectangle the stills below are measured against.
            video->setRotation(90);
            video->setPosition(470, -90);
        }
    };

    TEST(FedCameras, TellACameraWhetherAnythingOfItsVideoCanBeSeen)
    {
        struct Case {
            const char* what;
            // Applied after the video is attached, so the camera's answer has to follow the scene
            // as it is now, not as it was on attaching.
            std::function<void(Area&)> change;
            bool seen;
        };
        const auto still = [](int w, int h, uint32_t argb) { return std::make_unique<display::PictureElement>(display::Picture(w, h, argb)); };
        const auto stillAt = [&](Area& area, int w, int h, uint32_t argb, double x, double y) {
            area.container.addChild(still(w, h, argb))->setPosition(x, y);
        };
        const Case cases[] = {
            { "the video alone", [](Area&) {}, true },
            { "under an opaque still of its rectangle", [&](Area& a) { stillAt(a, 480, 640, 0xFFFFFFFF, -10, -90); }, false },
            { "under a larger opaque still", [&](Area& a) { stillAt(a, 500, 700, 0xFFFFFFFF, -20, -100); }, false },
            { "under an opaque still a pixel short", [&](Area& a) { stillAt(a, 479, 640, 0xFFFFFFFF, -10, -90); }, true },
            { "under a translucent still", [&](Area& a) { stillAt(a, 480, 640, 0x80FFFFFF, -10, -90); }, true },
            { "under an opaque still that is hidden", [&](Area& a) {
                 // The still was added last, so it is the top child that gets hidden here.
                 stillAt(a, 480, 640, 0xFFFFFFFF, -10, -90);
                 a.container.topChild()->setVisible(false);
             }, true },
            { "above an opaque still", [&](Area& a) {
                 // A new child lies above the video, so the video has to be raised to come out on
                 // top.
                 a.container.addChild(still(480, 640, 0xFFFFFFFF));
                 a.container.raiseChild(a.video);
             }, true },
            { "hidden itself", [](Area& a) { a.video->setVisible(false); }, false },
            // The scan's still is placed at the area's origin, and the video reaches beyond the area's window.
            { "under a still of the window it is seen through", [&](Area& a) {
                 // Clipped, the video shows only within 0 to 460 both ways, which a 480x640 still
                 // at the origin covers. In the next case nothing clips, and the video's strips
                 // left of x 0 and above y 0 stay in sight.
                 a.container.setClipsToGraphic(true);
                 stillAt(a, 480, 640, 0xFFFFFFFF, 0, 0);
             }, false },
            { "under a still at the origin of an area that shows everything", [&](Area& a) { stillAt(a, 480, 640, 0xFFFFFFFF, 0, 0); }, true },
            { "under a still a pixel short of the window", [&](Area& a) {
                 // A still 459 wide leaves the window's last column, from x 459 to 460, uncovered,
                 // and that is enough for the video to count as seen.
                 a.container.setClipsToGraphic(true);
                 stillAt(a, 459, 460, 0xFFFFFFFF, 0, 0);
             }, true },
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // Built anew for each case, and before the area, so the video is destroyed while its
            // camera still exists.
            Fixture fixture;
            Area area;
            ASSERT_EQ(fixture.fed.list(), 1);
            FedCamera* camera = fixture.fed.cameraAt(0);
            ASSERT_NE(camera, nullptr);
            camera->attach(*area.video);
            EXPECT_EQ(fixture.stub(0).shows, 1) << "an attached video asks for frames";
            c.change(area);
            ASSERT_NE(fixture.stub(0).feed, nullptr);
            EXPECT_EQ(fixture.stub(0).feed->wanted(), c.seen);
            EXPECT_EQ(camera->resting(), !c.seen);
        }
    }

    TEST(FedCameras, FeedTheFramesAsTheyCameToEveryVideo)
    {
        Fixture fixture;
        Area area;
        // Has no parent and no turn. Being attached last, it decides the target: turn 0 at
        // 640x480, not the quarter turn of the area's video.
        display::VideoElement second(640, 480);
        fixture.fed.list();
        FedCamera* camera = fixture.fed.cameraAt(0);
        camera->attach(*area.video);
        camera->attach(second);
        CameraFeed& feed = *fixture.stub(0).feed;
        const std::optional<FrameTarget> target = feed.target();
        ASSERT_TRUE(target);
        EXPECT_EQ(*target, (FrameTarget { 0, 640, 480 })) << "placed for the newest video, off the display";

        // Rows with padding are copied into the picture; without, the pixels are shared.
        for (const int stride : { 3 * 4, 5 * 4 }) {
            SCOPED_TRACE(stride);
            VideoFrame frame;
            frame.width = 3;
            frame.height = 2;
            // Counted in bytes, at four to a pixel: 12 is exactly three pixels, 20 leaves two
            // pixels of padding after each row.
            frame.stride = stride;
            frame.turn = 90;
            // The stride serves as the number of pixels, 12 or 20, which is more than the two rows
            // need (6 or 10). Padding stays zero, so it is transparent, yet the picture must still
            // be known as opaque.
            frame.pixels = std::shared_ptr<uint32_t>(new uint32_t[size_t(stride)] {}, std::default_delete<uint32_t[]>());
            for (int y = 0; y < 2; ++y) {
                for (int x = 0; x < 3; ++x)
                    frame.pixels.get()[size_t(y * stride / 4 + x)] = 0xFF000000u | uint32_t(y * 16 + x);
            }
            bool madeFull = false;
            // The frame is copied into the function before the function is assigned to it, so the
            // copy holds no function and the frame does not end up owning itself. The copy shares
            // the pixels.
            frame.fullSize = [&madeFull, frame] {
                madeFull = true;
                VideoFrame full = frame;
                full.fullSize = {};
                return full;
            };
            feed.frame(frame);
            for (display::VideoElement* video : { area.video, &second }) {
                ASSERT_EQ(video->frame().width(), 3);
                // The last pixel of the second row: 1 * 16 + 2 is 18, or 0x12. At stride 20 it is
                // read from index 5 + 2, so a copy that ignored the padding would give another
                // value.
                EXPECT_EQ(video->frame().pixel(2, 1), 0xFF000012u);
                EXPECT_TRUE(video->frame().knownOpaque());
                EXPECT_EQ(video->frameTurn(), 90);
            }
            // The addresses must match for stride 12 and must differ for stride 20.
            EXPECT_EQ(area.video->frame().premultipliedData() == frame.pixels.get(), stride == 3 * 4);
            EXPECT_FALSE(madeFull) << "the full size is made only when a drawing needs it";
        }
    }

    TEST(FedCameras, LetACameraThatWentGoOnceNoVideoShowsIt)
    {
        Fixture fixture(2);
        Area area;
        fixture.fed.list();
        FedCamera* shown = fixture.fed.cameraAt(0);
        FedCamera* unused = fixture.fed.cameraAt(1);
        ASSERT_TRUE(shown && unused);
        shown->attach(*area.video);
        // The device goes while its video is still attached, so the listing that follows must not
        // release it.
        fixture.stub(0).went = true;
        fixture.fed.list();
        EXPECT_EQ(fixture.stubs->released, 0) << "a camera that is still shown is kept, whatever its device";
        EXPECT_EQ(fixture.fed.cameraAt(1), unused) << "a camera still there is the same camera";

        // With its only video taken out, nothing shows the camera any more and the next listing
        // can let it go.
        area.container.removeChild(area.video);
        fixture.fed.list();
        EXPECT_EQ(fixture.stubs->released, 1);
        // The wrapper goes together with the module's camera; the one left belongs to the camera
        // still there.
        EXPECT_EQ(fixture.fed.wrappedCount(), 1u);
        fixture.stub(0).went = true; // the one left now
        fixture.fed.list();
        EXPECT_EQ(fixture.stubs->released, 2);
        EXPECT_EQ(fixture.fed.wrappedCount(), 0u);
    }

    TEST(FedCameras, PrepareTheModulesCamerasOnAThreadOfTheirOwn)
    {
        Fixture fixture;
        fixture.fed.prepareInBackground();
        EXPECT_EQ(fixture.fed.list(), 1) << "the first listing waits for the preparation";
        // Set by the maker, and read only after the listing, which has waited for the preparation
        // to end.
        ASSERT_NE(fixture.stubs, nullptr);
        EXPECT_NE(fixture.stubs->preparedOn, std::this_thread::get_id());
        // Needed beside the check above, which would also pass if prepare() had never run and the
        // id were still the default.
        EXPECT_NE(fixture.stubs->preparedOn, std::thread::id());
    }

}
}
