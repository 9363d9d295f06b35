// Makes the fuzzer's seed corpus: small pictures of every format the picker offers, written here
// with Qt's writers (plus the odd kinds a camera writes: progressive, turned by EXIF, 16-bit,
// grey), and every file of the Debian corpora the corpus tests use, where they are installed.
//   make-seeds OUT_FOLDER

#include "CorpusFiles.h"
#include "PictureFixtures.h"

#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Larger files make slow seeds and teach the fuzzer little more.
constexpr std::uintmax_t MAX_SEED_BYTES = 512 * 1024;

void writeSeed(const fs::path& folder, const std::string& name, const QByteArray& bytes)
{
    std::ofstream(folder / name, std::ios::binary).write(bytes.constData(), bytes.size());
}

int madePictures(const fs::path& folder)
{
    using namespace pictures::test;
    int made = 0;
    const QImage opaque = quadrants(40, 30);
    QImage translucent = opaque.convertToFormat(QImage::Format_ARGB32);
    translucent.setPixelColor(0, 0, QColor(10, 20, 30, 40));
    for (const QByteArray& format : QImageWriter::supportedImageFormats()) {
        if (format == "svg" || format == "svgz")
            continue;
        for (const auto& [suffix, image] : { std::pair { "", opaque }, std::pair { "-alpha", translucent } }) {
            try {
                writeSeed(folder, "seed" + std::string(suffix) + "." + format.toStdString(), encode(image, format.constData()));
                ++made;
            } catch (const std::exception&) {
                // A format Qt reads but cannot write, or not in this mode.
            }
        }
    }
    writeSeed(folder, "progressive.jpg", encode(opaque, "jpeg", { .progressive = true }));
    writeSeed(folder, "grey.jpg", encode(opaque.convertToFormat(QImage::Format_Grayscale8), "jpeg"));
    writeSeed(folder, "turned.jpg", withExifOrientation(encode(opaque, "jpeg"), 6));
    writeSeed(folder, "deep.png", encode(opaque.convertToFormat(QImage::Format_RGBA64), "png"));
    writeSeed(folder, "palette.png", encode(opaque.convertToFormat(QImage::Format_Indexed8), "png"));
    writeSeed(folder, "thumbnailed.jpg", withExif(encode(opaque, "jpeg"), 6, encode(quadrants(8, 6), "jpeg")));
    writeSeed(folder, "stray-byte.jpg", withBytesAfterStart(encode(opaque, "jpeg", { .progressive = true }), QByteArray("\x19", 1)));
    return made + 7;
}

int copiedCorpora(const fs::path& folder)
{
    int copied = 0;
    for (const corpus::CorpusSource& source : corpus::corpusSources()) {
        if (!corpus::packageInstalled(source))
            continue;
        for (const corpus::CorpusFile& file : corpus::corpusFiles(source)) {
            std::error_code error;
            if (fs::file_size(file.path, error) > MAX_SEED_BYTES || error)
                continue;
            fs::copy_file(file.path, folder / ("corpus-" + std::to_string(copied) + "-" + fs::path(file.path).filename().string()),
                fs::copy_options::overwrite_existing, error);
            copied += error ? 0 : 1;
        }
    }
    return copied;
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-seeds OUT_FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const fs::path folder = argv[1];
    fs::create_directories(folder);
    const int made = madePictures(folder);
    const int copied = copiedCorpora(folder);
    std::printf("seeds: %d pictures made, %d corpus files copied into %s\n", made, copied, folder.c_str());
    return 0;
}
