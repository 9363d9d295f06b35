// A process that saves one large picture the way the share sheet's Save does, for the test that
// kills it at every moment of the save. Arguments: the home folder, then "unnamed" or "named" for
// the way whole files are written. Says "ready" on standard output once the picture is made and
// the save begins, and "saved PATH" once it is done.

#include "platform/files/FileWriter.h"
#include "platform/qt/share/PictureSave.h"

#include <QImage>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const std::string home = argv[1];
    files::useUnnamedFiles(std::strcmp(argv[2], "unnamed") == 0);
    // Noise, so the PNG is large and slow to make, and a kill lands in every step of the save.
    QImage picture(900, 900, QImage::Format_ARGB32_Premultiplied);
    std::mt19937 random(7);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            row[x] = random() | 0xFF000000u;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    const files::Environment environment = [&home](const char* name) -> const char* { return std::strcmp(name, "HOME") == 0 ? home.c_str() : nullptr; };
    const qtplatform::PictureSaved saved = qtplatform::savePicture(picture, QDateTime(QDate(2026, 12, 24), QTime(1, 30, 5)), environment);
    if (saved.failure) {
        std::fprintf(stderr, "%s\n", saved.detail.c_str());
        return 1;
    }
    std::printf("saved %s\n", saved.path.toLocal8Bit().constData());
    return 0;
}
