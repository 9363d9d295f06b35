// libFuzzer target: any bytes through the picker's decoder, as a picked file's contents are.
// Besides the sanitizers' own findings, a decode that answers inconsistently (a success without
// pixels, pixels beyond the bound, a failure without a reason or with one of several lines) stops
// the run.

#include "platform/pictures/PictureDecoder.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr int BOUND = 1024;
constexpr int THUMBNAIL_BOUND = 128;

const pictures::PictureDecoder& decoder()
{
    static const pictures::PictureDecoder instance(BOUND);
    return instance;
}

const pictures::PictureDecoder& thumbnailDecoder()
{
    static const pictures::PictureDecoder instance(THUMBNAIL_BOUND);
    return instance;
}

void check(bool holds)
{
    if (!holds)
        std::abort();
}

void checkConsistent(const pictures::DecodedPicture& result, int bound)
{
    if (result) {
        const QImage& image = result->image;
        check(!image.isNull());
        check(image.width() <= bound && image.height() <= bound);
        check(image.format() == QImage::Format_ARGB32_Premultiplied);
        check(result->fullWidth > 0 && result->fullHeight > 0);
        check(result->fullWidth <= pictures::PictureDecoder::MAX_SIDE && result->fullHeight <= pictures::PictureDecoder::MAX_SIDE);
    } else {
        check(!result.error().empty());
        check(result.error().find('\n') == std::string::npos);
    }
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The readers' plugins are found through the application; their warnings about each broken
    // input would drown the fuzzer's own output.
    static int applicationArgc = 1;
    static QCoreApplication application(applicationArgc, *argv);
    (void)argc;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) { });
    decoder().applyAllocationLimit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Not copied, so a read past the end of the input is a read past the fuzzer's own buffer.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    checkConsistent(decoder().decodeBytes(bytes), BOUND);
    // A gallery's thumbnail reads a JPEG's EXIF thumbnail, a file inside the file.
    checkConsistent(thumbnailDecoder().thumbnailOfBytes(bytes), THUMBNAIL_BOUND);
    pictures::pngStructureError(bytes);
    return 0;
}
