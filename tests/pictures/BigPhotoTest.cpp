// The largest photos phones take are placed within the decode budget, and what does not fit the
// budget is refused up front, stopped, or called off, with the true reason.

#include "platform/pictures/PictureDecoder.h"

#include "BigPictures.h"
#include "DecodeChecks.h"
#include "PictureFixtures.h"

#include <gtest/gtest.h>

#include <QFile>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <functional>
#include <stdexcept>

namespace pictures::test {
namespace {

    using pictures::DecodeBudget;
    using pictures::DecodedPicture;
    using pictures::PictureDecoder;

    constexpr int BOUND = 1024;
    constexpr long long MEMORY_BUDGET = 256ll << 20;

    // The sanitizers' shadow memory is resident too, so the memory check stands down there. The
    // work budget is counted, not timed, so it holds everywhere alike.
#ifdef SCANBOOTH_SANITIZED
    constexpr bool MEMORY_MEASURABLE = false;
#else
    constexpr bool MEMORY_MEASURABLE = true;
#endif

    // Counts only the calling thread, so time spent by other threads or processes does not show.
    // The figure is printed and never compared; the time limit is checked through the decoder's
    // own budget.
    double threadCpuSeconds()
    {
        timespec now {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
    }

    // The width and height are those of the stored picture, before any orientation is applied.
    struct BigCase {
        const char* name;
        std::function<void(const std::string&)> write;
        int width;
        int height;
        int exifOrientation = 0; // 0: none
    };

    // The ASSERT macros need a function returning void, and a failure in them leaves this function
    // only; the calling test carries on. The whole coded file is read into memory, which is
    // harmless to the measurement because the peak is reset afterwards.
    void addOrientation(const std::string& path, int orientation)
    {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray turned = withExifOrientation(file.readAll(), orientation);
        file.close();
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(turned);
    }

    // A picture written by Qt's own writer, for the formats libjpeg and libpng do not write.
    void writeWithQt(const std::string& path, const char* format, int side)
    {
        QFile file(QString::fromStdString(path));
        // One comparison covers two failures: write() gives -1 on an error, and 0 when the encoder
        // produced no bytes.
        if (!file.open(QIODevice::WriteOnly) || file.write(encode(quadrants(side, side), format, { .quality = 50 })) <= 0)
            throw std::runtime_error("cannot write " + path);
    }

    // A progressive JPEG needs about three bytes a pixel for its coefficients: 9248x6936 takes
    // about 183 MB and fits MEMORY_BUDGET, while 16320x12240 would take about 571 MB and could
    // not.
    const BigCase BIG_PHOTOS[] = {
        { "Jpeg200Megapixels", [](const std::string& p) { writeBigJpeg(p, { 16320, 12240 }); }, 16320, 12240 },
        { "ProgressiveJpeg64Megapixels", [](const std::string& p) { writeBigJpeg(p, { 9248, 6936, true }); }, 9248, 6936 },
        { "TurnedProgressiveJpeg64Megapixels", [](const std::string& p) { writeBigJpeg(p, { 9248, 6936, true }); }, 9248, 6936, 6 },
        { "PngScreenshot50Megapixels", [](const std::string& p) { writeBigPng(p, { 8160, 6120, 8, true }); }, 8160, 6120 },
        { "Png16Bit8000Square", [](const std::string& p) { writeBigPng(p, { 8000, 8000, 16 }); }, 8000, 8000 },
        { "Webp8000Square", [](const std::string& p) { writeWithQt(p, "webp", 8000); }, 8000, 8000 },
    };

    class BigPhoto : public testing::TestWithParam<BigCase> { };

    TEST_P(BigPhoto, IsPlacedUprightWithinTheBudget)
    {
        const BigCase& c = GetParam();
        FixtureDir dir;
        const std::string path = dir.path(std::string(c.name) + (std::string(c.name).find("Png") != std::string::npos ? ".png" : std::string(c.name).find("Webp") != std::string::npos ? ".webp" : ".jpg"));
        c.write(path);
        if (c.exifOrientation)
            addOrientation(path, c.exifOrientation);
        const long long fileBytes = QFile(QString::fromStdString(path)).size();

        const PictureDecoder decoder(BOUND);
        const bool peakReset = resetPeakResident();
        const long long before = residentBytes();
        const double cpuBefore = threadCpuSeconds();
        const DecodedPicture result = decoder.decodeFile(path);
        const double cpu = threadCpuSeconds() - cpuBefore;
        const long long growth = peakResidentBytes() - before;
        ASSERT_TRUE(result.ok()) << result.error();
        std::printf("big photo %s: file %.1f MB, decode %.2f s of CPU for %.1f million units of work, peak resident growth %.1f MB\n", c.name,
            double(fileBytes) / (1 << 20), cpu, double(result->work) / 1e6, peakReset ? double(growth) / (1 << 20) : -1.0);
        const bool turned = c.exifOrientation == 6;
        EXPECT_EQ(QSize(result->fullWidth, result->fullHeight), turned ? QSize(c.height, c.width) : QSize(c.width, c.height));
        EXPECT_EQ(std::max(result->image.width(), result->image.height()), BOUND);
        const QImage& image = result->image;
        // Orientation 6 turns the stored picture a quarter clockwise: its bottom-left comes to the top-left.
        EXPECT_TRUE(near(colourAt(image, 4, 4), turned ? BOTTOM_LEFT : TOP_LEFT));
        EXPECT_TRUE(near(colourAt(image, image.width() - 5, image.height() - 5), turned ? TOP_RIGHT : BOTTOM_RIGHT));
        if (MEMORY_MEASURABLE && peakReset) {
            EXPECT_LE(growth, MEMORY_BUDGET) << "the decode held " << (growth >> 20) << " MB";
        }
    }

    // GoogleTest needs these names unique and free of spaces and punctuation. They also serve as
    // file names.
    INSTANTIATE_TEST_SUITE_P(Phones, BigPhoto, testing::ValuesIn(BIG_PHOTOS),
        [](const testing::TestParamInfo<BigCase>& info) { return std::string(info.param.name); });

    // Smaller pictures under smaller budgets show each way a decode is held to its budget.

    struct BudgetCase {
        const char* name;
        std::function<void(const std::string&)> write;
        // Fields a case does not name keep the defaults of DecodeBudget, so each case tightens at
        // most one limit.
        DecodeBudget budget;
        bool calledOff;
        const char* reason; // empty: the picture loads
    };

    constexpr int64_t MB = int64_t(1) << 20;

    void writeWith(const std::string& path, const char* format) { writeWithQt(path, format, 3000); }

    const BudgetCase BUDGETS[] = {
        // A progressive JPEG keeps all its coefficients (here 27 MB); a baseline one streams.
        { "ProgressiveJpegBeyondTheMemory", [](const std::string& p) { writeBigJpeg(p, { 3000, 3000, true }); }, { .memoryBytes = 16 * MB }, false,
            "memory budget" },
        { "BaselineJpegWithinTheSameMemory", [](const std::string& p) { writeBigJpeg(p, { 3000, 3000 }); }, { .memoryBytes = 16 * MB }, false, "" },
        // An interlaced PNG is held whole (36 MB); a plain one streams.
        { "InterlacedPngBeyondTheMemory", [](const std::string& p) { writeBigPng(p, { 3000, 3000, 8, false, true }); }, { .memoryBytes = 24 * MB },
            false, "interlaced" },
        { "PlainPngWithinTheSameMemory", [](const std::string& p) { writeBigPng(p, { 3000, 3000 }); }, { .memoryBytes = 24 * MB }, false, "" },
        // 3000 x 3000 in 4:2:0 is 210,940 blocks, each decoded and turned into pixels once.
        { "JpegBeyondItsWork", [](const std::string& p) { writeBigJpeg(p, { 3000, 3000 }); }, { .work = 400'000 }, false, "too much work" },
        { "JpegWithinItsWork", [](const std::string& p) { writeBigJpeg(p, { 3000, 3000 }); }, { .work = 430'000 }, false, "" },
        // A progressive one is charged scan by scan: its ten scans cover 1.1 million blocks.
        { "ProgressiveJpegBeyondItsWork", [](const std::string& p) { writeBigJpeg(p, { 3000, 3000, true }); }, { .work = 400'000 }, false,
            "too much work" },
        { "PngBeyondItsWork", [](const std::string& p) { writeBigPng(p, { 3000, 3000 }); }, { .work = 1'000'000 }, false, "too much work" },
        { "JpegCalledOff", [](const std::string& p) { writeBigJpeg(p, { 3000, 3000 }); }, {}, true, "called off" },
        { "ProgressiveJpegCalledOff", [](const std::string& p) { writeBigJpeg(p, { 3000, 3000, true }); }, {}, true, "called off" },
        { "PngCalledOff", [](const std::string& p) { writeBigPng(p, { 3000, 3000, 16, true }); }, {}, true, "called off" },
        // Qt's readers are stopped through their input.
        { "TiffCalledOff", [](const std::string& p) { writeWith(p, "tiff"); }, {}, true, "called off" },
        { "BmpBeyondItsWork", [](const std::string& p) { writeWith(p, "bmp"); }, { .work = 500'000 }, false, "too much work" },
        { "WebpCalledOff", [](const std::string& p) { writeWith(p, "webp"); }, {}, true, "called off" },
        { "TiffWithinItsBudget", [](const std::string& p) { writeWith(p, "tiff"); }, {}, false, "" },
    };

    class Budget : public testing::TestWithParam<BudgetCase> { };

    TEST_P(Budget, HoldsTheDecode)
    {
        const BudgetCase& c = GetParam();
        FixtureDir dir;
        // With no extension in the name, the decoder has to tell the format from the file's
        // content.
        const std::string path = dir.path("picture");
        c.write(path);
        // Set before the decode starts, so the outcome does not depend on the timing of a second
        // thread.
        const std::atomic<bool> cancelled { c.calledOff };
        const DecodedPicture result = PictureDecoder(BOUND, c.budget).decodeFile(path, &cancelled);
        // A picture meant to load must return here, since refusedWith() fails any result that
        // decoded.
        if (std::string(c.reason).empty()) {
            ASSERT_TRUE(result.ok()) << result.error();
            EXPECT_EQ(QSize(result->fullWidth, result->fullHeight), QSize(3000, 3000));
            return;
        }
        // The reason is matched as a substring, so rewording the decoder's messages can break
        // these cases.
        EXPECT_TRUE(refusedWith(result, c.reason));
    }

    INSTANTIATE_TEST_SUITE_P(Budgets, Budget, testing::ValuesIn(BUDGETS),
        [](const testing::TestParamInfo<BudgetCase>& info) { return std::string(info.param.name); });

}
}
