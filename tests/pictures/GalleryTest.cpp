// The picker's gallery over a phone's display: what it lists of the pictures folder, how its
// thumbnails are decoded, and what a finger, the wheel and the focus do to it.

#include "platform/qt/picker/GalleryPictures.h"
#include "platform/qt/picker/GalleryThumbnails.h"
#include "platform/qt/picker/WindowGallery.h"

#include "EventLoop.h"
#include "PictureFixtures.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace pictures::test {
namespace {

    using qtplatform::GalleryListing;
    using qtplatform::WindowGallery;

    // An environment holding only the pictures folder's variable.
    files::Environment picturesAt(const std::string& folder)
    {
        // The closure holds its own copy of the folder, so the pointer it returns is good for as
        // long as the closure is. HOME and all other names read as unset, which keeps the
        // machine's real folders out of the listing.
        return [folder](const char* name) -> const char* { return std::string(name) == "XDG_PICTURES_DIR" ? folder.c_str() : nullptr; };
    }

    // Call it after the file is written, since writing sets the time anew. ReadWrite opens the
    // file without emptying it, and 5 minutes ago becomes -300 seconds from now.
    void setTime(const std::string& path, int minutesAgo)
    {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo), QFileDevice::FileModificationTime));
    }

    // Keeps the listing's order, so one comparison checks both which pictures are there and how
    // they are sorted.
    std::vector<std::string> names(const GalleryListing& listing)
    {
        std::vector<std::string> out;
        for (const qtplatform::GalleryPicture& picture : listing.pictures)
            out.push_back(picture.name.toStdString());
        return out;
    }

    TEST(GalleryPictures, newestFirstFromThePicturesFolderAndItsCameraFolderOnly)
    {
        FixtureDir dir;
        // The same JPEG bytes go into every file, whatever its extension. The listing therefore
        // has just the name and place to go by, and scan.webp counts as a picture although it
        // holds a JPEG.
        const QByteArray jpeg = encode(quadrants(40, 30), "JPEG");
        const std::string pictures = dir.makeFolder("Pictures");
        dir.makeFolder("Pictures/Camera");
        dir.makeFolder("Pictures/Holidays");
        struct Case {
            const char* path;
            int minutesAgo;
        };
        // The files to be left out are the newest, at 1 minute, so one let in by mistake would
        // head the list and also push a real picture out of the bounded one.
        const Case files[] = {
            { "Pictures/old.png", 300 },
            { "Pictures/Camera/IMG_0002.JPG", 5 },
            { "Pictures/Camera/IMG_0001.jpg", 60 },
            { "Pictures/scan.webp", 30 },
            { "Pictures/notes.txt", 1 }, // not a picture
            { "Pictures/.scanbooth-partial-1", 1 }, // a writer's partial file
            { "Pictures/.hidden.jpg", 1 },
            { "Pictures/drawing.svg", 1 }, // not a photo
            { "Pictures/Holidays/beach.jpg", 1 }, // a folder further down
        };
        for (const Case& c : files) {
            dir.write(c.path, jpeg);
            setTime(dir.path(c.path), c.minutesAgo);
        }
        const GalleryListing listing = qtplatform::newestPictures(picturesAt(pictures));
        EXPECT_EQ(listing.folder.toStdString(), pictures);
        // By age this is 5, 30, 60 and 300 minutes: the two folders are merged into one order,
        // with scan.webp from the upper folder between the two camera pictures.
        EXPECT_EQ(names(listing), (std::vector<std::string> { "IMG_0002.JPG", "scan.webp", "IMG_0001.jpg", "old.png" }));
        EXPECT_EQ(listing.pictures[0].path.toStdString(), dir.path("Pictures/Camera/IMG_0002.JPG"));

        // The bound has to be applied after the merge and the sort. Cutting each folder to two
        // first would give the same names here only if the sort still followed.
        EXPECT_EQ(names(qtplatform::newestPictures(picturesAt(pictures), 2)), (std::vector<std::string> { "IMG_0002.JPG", "scan.webp" }))
            << "only the newest, up to the bound";
    }

    TEST(GalleryPictures, noFolderOrAnEmptyOneListsNothingAndSaysWhy)
    {
        FixtureDir dir;
        // With no variable at all there is no folder to name, so the folder is empty and the
        // reason is the only thing to show.
        const GalleryListing none = qtplatform::newestPictures([](const char*) -> const char* { return nullptr; });
        EXPECT_TRUE(none.pictures.empty());
        EXPECT_TRUE(none.folder.isEmpty());
        EXPECT_FALSE(none.why.isEmpty());
        // An empty folder is still a known one: its path is kept, which lets the gallery name it
        // in its message.
        const GalleryListing empty = qtplatform::newestPictures(picturesAt(dir.makeFolder("Pictures")));
        EXPECT_TRUE(empty.pictures.empty());
        EXPECT_FALSE(empty.folder.isEmpty());
        const GalleryListing missing = qtplatform::newestPictures(picturesAt(dir.path("Gone")));
        EXPECT_TRUE(missing.pictures.empty());
    }

    TEST(GalleryThumbnails, aPhotoIsDecodedSmallAndCutSquareFromItsMiddle)
    {
        FixtureDir dir;
        // Wide enough that a decode at full size would be plain: 4000 pixels across.
        const std::string path = dir.write("wide.jpg", encode(quadrants(4000, 2000), "JPEG"));
        const qtplatform::ThumbnailDecode decode = qtplatform::boundedThumbnailDecode();
        // The two bounds below leave little room. The photo is twice as wide as high, so a shorter
        // side of at least 120 means a longer one of about 240, which is also the most allowed:
        // the result is about 240x120.
        const auto decoded = decode(path, 120, nullptr);
        ASSERT_TRUE(decoded) << decoded.error();
        EXPECT_LE(std::max(decoded->width(), decoded->height()), 240) << "a thumbnail never needs the photo's whole size";
        EXPECT_GE(std::min(decoded->width(), decoded->height()), 120) << "but enough for the square cut from it";

        // The square is the middle half of the photo, from 1000 to 3000 of its 4000 pixels across.
        // The line between the colours, at 2000, falls on 60 in the square, so a point near each
        // of two opposite corners shows that the cut is centred.
        const QImage square = qtplatform::squareThumbnail(*decoded, 120);
        EXPECT_EQ(square.size(), QSize(120, 120));
        // The middle of a wide picture: its left half's colours on the left, its right half's on the right.
        EXPECT_TRUE(near(colourAt(square, 5, 5), TOP_LEFT));
        EXPECT_TRUE(near(colourAt(square, 114, 114), BOTTOM_RIGHT));
    }

    // A decode that records what it was asked and answers at once: a failure for "broken".
    struct CountingDecode {
        // The counters are shared and not owned, because the closure from decode() can outlive the
        // object that made it, as with the temporary in GalleryRig's default argument. The lock is
        // there since decodes may run off the test's thread while it reads the counts.
        std::shared_ptr<std::mutex> lock = std::make_shared<std::mutex>();
        std::shared_ptr<std::map<std::string, int>> calls = std::make_shared<std::map<std::string, int>>();
        std::shared_ptr<std::vector<int>> sides = std::make_shared<std::vector<int>>();

        // Captures the shared pointers by value and not this, so the closure stays valid on its
        // own. The lock is held for the whole call, which also puts the recorded calls in one
        // order.
        qtplatform::ThumbnailDecode decode() const
        {
            return [lock = lock, calls = calls, sides = sides](const std::string& path, int side, const std::atomic<bool>*) -> platform::Result<QImage> {
                std::lock_guard<std::mutex> held(*lock);
                ++(*calls)[path];
                sides->push_back(side);
                if (path == "broken")
                    return platform::Failure { "not a picture" };
                // Twice as wide as asked, so a thumbnail comes out square only if it was cut: 64
                // gives 128x64 here and 64x64 in the cache.
                QImage image(side * 2, side, QImage::Format_RGB32);
                image.fill(Qt::darkCyan);
                return image;
            };
        }
        // Zero for a path never asked for; looking first keeps at() from throwing.
        int count(const std::string& path) const
        {
            std::lock_guard<std::mutex> held(*lock);
            return calls->count(path) ? calls->at(path) : 0;
        }
    };

    TEST(GalleryThumbnails, askedOnesArriveOnceAndAFailureIsNotTriedAgain)
    {
        CountingDecode counting;
        int arrivals = 0;
        qtplatform::GalleryThumbnails thumbnails({ "a", "broken", "c", "d" }, counting.decode(), [&] { ++arrivals; });
        thumbnails.want({ 0, 1, 2 }, 64);
        // Three arrivals for two images: a failure is announced too, so whoever waits for a
        // thumbnail learns that none will come.
        ASSERT_TRUE(testsupport::spinUntil([&] { return arrivals == 3; }));
        ASSERT_NE(thumbnails.image(0), nullptr);
        EXPECT_EQ(thumbnails.image(0)->size(), QSize(64, 64));
        EXPECT_EQ(thumbnails.image(1), nullptr);
        EXPECT_TRUE(thumbnails.failed(1));
        EXPECT_EQ(thumbnails.image(3), nullptr) << "never asked for";

        // Of these four only index 3 is new. The two images are held and the failure is
        // remembered, so one more arrival is expected, and the different order must not matter.
        thumbnails.want({ 1, 0, 2, 3 }, 64);
        ASSERT_TRUE(testsupport::spinUntil([&] { return arrivals == 4; }));
        EXPECT_EQ(counting.count("a"), 1);
        EXPECT_EQ(counting.count("broken"), 1) << "a broken file is decoded once";
        EXPECT_EQ(counting.count("d"), 1);
    }

    TEST(GalleryThumbnails, onesNoLongerAskedForAreNotDecodedAndGoingCallsTheRestOff)
    {
        CountingDecode counting;
        std::vector<std::string> paths;
        for (int i = 0; i < 40; ++i)
            paths.push_back("p" + std::to_string(i));
        int arrivals = 0;
        {
            qtplatform::GalleryThumbnails thumbnails(paths, counting.decode(), [&] { ++arrivals; });
            // Each want() replaces the one before it. These eight are dropped by the next call
            // unless a decode has already begun.
            thumbnails.want({ 0, 1, 2, 3, 4, 5, 6, 7 }, 32);
            // Scrolled far away before the first ones were in: only what is now asked for follows.
            thumbnails.want({ 30, 31 }, 32);
            ASSERT_TRUE(testsupport::spinUntil([&] { return thumbnails.image(30) && thumbnails.image(31); }));
            // Lets decodes still under way come to their end, so the count below is final and not
            // a moment's reading.
            thumbnails.settle();
            EXPECT_LE(thumbnails.decodesStarted(), 4) << "at most the two already running before the scroll";
            // Asked for and not waited for, so that the object is destroyed at the end of this
            // block with work outstanding.
            thumbnails.want({ 10, 11, 12, 13, 14, 15 }, 32);
        }
        // Gone with decodes still asked for: no result reaches anyone after that.
        const int after = arrivals;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(arrivals, after);
    }

    TEST(GalleryThumbnails, thoseScrolledFarAwayAreLetGoWithinTheirBytesAndComeBackWhenAskedAgain)
    {
        CountingDecode counting;
        std::vector<std::string> paths;
        for (int i = 0; i < 200; ++i)
            paths.push_back("p" + std::to_string(i));
        // No callback is given: settle() is the only wait this test needs.
        qtplatform::GalleryThumbnails thumbnails(paths, counting.decode(), {});
        // 400 x 400 pixels at 4 bytes is 640,000 bytes, so a screen of 20 takes 12.8 MB and all
        // 200 would take 128 MB, which is what makes the cache let some go.
        constexpr int SIDE = 400; // 640 KB a thumbnail
        for (int first = 0; first < 200; first += 20) {
            std::vector<int> screen;
            for (int i = first; i < first + 20; ++i)
                screen.push_back(i);
            thumbnails.want(screen, SIDE);
            thumbnails.settle();
            // Checked right after each screen settles: making room must never cost a thumbnail
            // that is being asked for now.
            for (int i : screen)
                ASSERT_NE(thumbnails.image(i), nullptr) << "thumbnail " << i << " asked for is not there";
        }
        // Adds up what is really held, through the same image() a painter would use, instead of
        // trusting a figure the cache keeps about itself.
        qsizetype kept = 0;
        for (int i = 0; i < 200; ++i)
            kept += thumbnails.image(i) ? thumbnails.image(i)->sizeInBytes() : 0;
        EXPECT_LE(kept, qtplatform::GalleryThumbnails::KEPT_BYTES);
        EXPECT_EQ(thumbnails.image(0), nullptr) << "the first screen, furthest away, is still held";
        thumbnails.want({ 0 }, SIDE);
        thumbnails.settle();
        EXPECT_NE(thumbnails.image(0), nullptr);
        // Once for the first screen and once on its return. A count of 1 would mean the image had
        // been kept all along.
        EXPECT_EQ(counting.count("p0"), 2) << "let go, it is decoded again when it comes back";
    }

    // A gallery of `count` pictures named p0.jpg ... over a 360x640 display, decoded by `decode`.
    struct GalleryRig {
        // The listing is made up and no such files exist; the paths matter only to the decode and
        // to what a tap reports. The callbacks capture this, so a rig has to stay where it was
        // built.
        explicit GalleryRig(int count, qtplatform::ThumbnailDecode decode = CountingDecode().decode(), QSizeF size = QSizeF(360, 640))
        {
            GalleryListing listing;
            listing.folder = "/pictures";
            for (int i = 0; i < count; ++i)
                listing.pictures.push_back({ QString("/pictures/p%1.jpg").arg(i), QString("p%1.jpg").arg(i), {} });
            gallery = std::make_unique<WindowGallery>(std::move(listing), std::move(decode),
                WindowGallery::Choices { [this](const QString& path) { picked.push_back(path.toStdString()); }, [this] { ++otherFiles; } },
                [this] { ++changes; }, [this] { ++repaints; });
            // The second argument is the pixel ratio: the layout is in 360x640 units, while
            // thumbnails are decoded at twice a cell's side.
            gallery->resize(size, 2);
        }
        // Follows the scroll position, so a centre taken before a scroll no longer lies on its
        // picture afterwards.
        QPointF centreOf(int picture) const { return gallery->thumbnailRect(picture).center(); }

        std::unique_ptr<WindowGallery> gallery;
        std::vector<std::string> picked;
        int otherFiles = 0;
        int changes = 0;
        int repaints = 0;
    };

    TEST(WindowGallery, aTapPicksTheThumbnailUnderItAndClosesTheGallery)
    {
        GalleryRig rig(12);
        const QPointF at = rig.centreOf(4);
        rig.gallery->pointerDown(at);
        EXPECT_TRUE(rig.picked.empty()) << "a finger coming down may still drag";
        // A move of (3, 4) is 5 units long. A finger trembles that much, so it must still count as
        // a tap when it lifts.
        rig.gallery->pointerMoved(at + QPointF(3, 4));
        rig.gallery->pointerUp(at + QPointF(3, 4));
        EXPECT_EQ(rig.picked, (std::vector<std::string> { "/pictures/p4.jpg" }));
        EXPECT_TRUE(rig.gallery->closed());
        rig.gallery->tap(rig.centreOf(5));
        EXPECT_EQ(rig.picked.size(), 1u) << "a closed gallery picks nothing more";
    }

    TEST(WindowGallery, aDragScrollsTheGridAndPicksNothing)
    {
        GalleryRig rig(60);
        const QPointF from = rig.centreOf(9);
        rig.gallery->pointerDown(from);
        // The first move is long enough to turn the press into a drag. The scroll is then measured
        // from where the finger came down, giving 200 after the second move and not 170, so the
        // distance used to recognise the drag is not lost.
        rig.gallery->pointerMoved(from - QPointF(0, 30));
        rig.gallery->pointerMoved(from - QPointF(0, 200));
        EXPECT_DOUBLE_EQ(rig.gallery->scroll(), 200) << "the grid follows the finger";
        rig.gallery->pointerUp(from - QPointF(0, 200));
        EXPECT_TRUE(rig.picked.empty());
        EXPECT_FALSE(rig.gallery->closed());
        EXPECT_GT(rig.changes, 0) << "the thumbnails moved: the window reads them again";

        // No further than the content goes, either way.
        rig.gallery->scrollBy(1e6);
        const double end = rig.gallery->scroll();
        EXPECT_NEAR(rig.gallery->thumbnailRect(59).bottom(), rig.gallery->gridRect().bottom(), 0.01);
        rig.gallery->scrollBy(-1e6);
        EXPECT_DOUBLE_EQ(rig.gallery->scroll(), 0);
        EXPECT_GT(end, 0);

        // A finger that came down before the gallery opened lifts on it: no tap.
        GalleryRig fresh(6);
        // Lifting without a press on this gallery is ignored, although the point lies right on a
        // thumbnail.
        fresh.gallery->pointerUp(fresh.centreOf(0));
        EXPECT_TRUE(fresh.picked.empty());
    }

    TEST(WindowGallery, revealBringsAThumbnailOutOfViewIntoTheGrid)
    {
        GalleryRig rig(90);
        const QRectF grid = rig.gallery->gridRect();
        ASSERT_FALSE(grid.contains(rig.gallery->thumbnailRect(80))) << "the fixture's last rows lie below the grid";
        // The returned rectangle is the one after scrolling, so a caller can use it at once; it
        // has to agree with thumbnailRect() asked afterwards.
        const QRectF shown = rig.gallery->reveal(80);
        EXPECT_TRUE(grid.adjusted(-0.01, -0.01, 0.01, 0.01).contains(shown));
        EXPECT_EQ(shown, rig.gallery->thumbnailRect(80));
        const double scroll = rig.gallery->scroll();
        // Picture 79 is beside 80 or at the end of the row above, and so already on view.
        // Revealing it must not shift the grid under the finger.
        rig.gallery->reveal(79);
        EXPECT_DOUBLE_EQ(rig.gallery->scroll(), scroll) << "one already in view moves nothing";
        rig.gallery->reveal(0);
        EXPECT_DOUBLE_EQ(rig.gallery->scroll(), 0);
        // A tap after all this scrolling checks that hit testing uses the same scroll position as
        // the rectangles do.
        rig.gallery->tap(rig.centreOf(2));
        EXPECT_EQ(rig.picked, (std::vector<std::string> { "/pictures/p2.jpg" }));
    }

    TEST(WindowGallery, cancelClosesAndOtherFilesHandsOver)
    {
        GalleryRig cancelled(3);
        // Three ways out, told apart by what they report: Cancel closes and reports nothing,
        // "Other files…" closes and calls its own choice, and close() behaves like Cancel.
        cancelled.gallery->tap(cancelled.gallery->buttonRect("Cancel").center());
        EXPECT_TRUE(cancelled.gallery->closed());
        EXPECT_TRUE(cancelled.picked.empty());
        EXPECT_EQ(cancelled.otherFiles, 0);

        GalleryRig other(3);
        other.gallery->tap(other.gallery->buttonRect("Other files…").center());
        EXPECT_TRUE(other.gallery->closed());
        EXPECT_EQ(other.otherFiles, 1);

        GalleryRig escaped(3);
        escaped.gallery->close();
        EXPECT_TRUE(escaped.gallery->closed());
        EXPECT_TRUE(escaped.picked.empty());
        EXPECT_EQ(escaped.otherFiles, 0);
    }

    TEST(WindowGallery, partsNameEveryThumbnailByItsFileAndFitEachScreenShape)
    {
        for (const QSizeF size : { QSizeF(320, 480), QSizeF(360, 720), QSizeF(720, 360), QSizeF(450, 800) }) {
            GalleryRig rig(7, CountingDecode().decode(), size);
            const std::vector<WindowGallery::Part> parts = rig.gallery->parts();
            // One part for the gallery, seven thumbnails and two buttons, always in this order,
            // which is why the buttons are found at 8 and 9 below.
            ASSERT_EQ(parts.size(), 1u + 7u + 2u);
            EXPECT_EQ(parts[0].role, WindowGallery::PartRole::Gallery);
            EXPECT_EQ(parts[0].name.toStdString(), "Choose a picture");
            for (int i = 0; i < 7; ++i) {
                const WindowGallery::Part& part = parts[size_t(1 + i)];
                EXPECT_EQ(part.role, WindowGallery::PartRole::Thumbnail);
                EXPECT_EQ(part.name.toStdString(), "p" + std::to_string(i) + ".jpg");
                EXPECT_EQ(part.picture, i);
                EXPECT_GE(part.rect.width(), 48) << "a finger's width, at " << size.width() << "x" << size.height();
                EXPECT_DOUBLE_EQ(part.rect.width(), part.rect.height()) << "square";
            }
            EXPECT_EQ(parts[8].name.toStdString(), "Other files…");
            EXPECT_EQ(parts[9].name.toStdString(), "Cancel");
            EXPECT_TRUE(parts[9].escape);
            for (const WindowGallery::Part& part : parts) {
                // Only the buttons have to be on the display at once. Thumbnails may lie below it,
                // as the grid can be scrolled to them.
                if (part.role == WindowGallery::PartRole::Button)
                    EXPECT_TRUE(QRectF(QPointF(0, 0), size).contains(part.rect)) << part.name.toStdString() << " is off the display";
            }
        }
    }

    TEST(WindowGallery, anEmptyFolderIsSaidInWords)
    {
        GalleryRig rig(0);
        const std::vector<WindowGallery::Part> parts = rig.gallery->parts();
        // The gallery, one text and the two buttons: the text takes the thumbnails' place, and
        // both ways out remain.
        ASSERT_EQ(parts.size(), 4u);
        EXPECT_EQ(parts[1].role, WindowGallery::PartRole::Text);
        EXPECT_NE(parts[1].name.indexOf("/pictures"), -1) << parts[1].name.toStdString();
        // There is no picture under this point, so the tap must neither pick nor close anything.
        rig.gallery->tap(rig.gallery->gridRect().center());
        EXPECT_FALSE(rig.gallery->closed());
    }

    TEST(WindowGallery, thumbnailsOnViewComeFirstAndOnlyRepaint)
    {
        CountingDecode counting;
        GalleryRig rig(200, counting.decode());
        // Nothing here calls want(): the gallery asks for its visible thumbnails by itself once it
        // has a size.
        ASSERT_TRUE(testsupport::spinUntil([&] { return rig.gallery->thumbnails().image(0) != nullptr; }));
        rig.gallery->thumbnails().settle();
        // The two callbacks differ in cost and meaning: changes says that parts moved or were
        // replaced, repaints only that pixels differ. Counting an arrival as a change would have
        // the parts read again for each thumbnail.
        EXPECT_EQ(rig.changes, 0) << "a thumbnail coming in changes no part";
        EXPECT_GT(rig.repaints, 0);
        EXPECT_LT(counting.count("/pictures/p199.jpg"), 1) << "the last, far below the grid, is not decoded";
        // At the screen's pixels: the thumbnail's side is the cell's at a ratio of 2.
        EXPECT_EQ(rig.gallery->thumbnails().image(0)->width(), int(std::ceil(rig.gallery->thumbnailRect(0).width() * 2)));

        QImage drawn(360, 640, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&drawn);
        rig.gallery->draw(painter);
        painter.end();
        // Dark cyan is what the counting decode fills its images with, so finding it in the middle
        // of the first cell shows that the decoded image was painted there.
        EXPECT_TRUE(near(colourAt(drawn, int(rig.centreOf(0).x()), int(rig.centreOf(0).y())), Qt::darkCyan)) << "the thumbnail is drawn in its cell";
    }

}
}
