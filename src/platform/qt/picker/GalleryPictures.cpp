#include "platform/qt/picker/GalleryPictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>

#include <algorithm>

namespace qtplatform {

namespace {

// Where camera apps on Linux phones save, under the pictures folder.
const char* const CAMERA_FOLDERS[] = { "Camera", "camera" };

const QSet<QString>& pictureExtensions()
{
    static const QSet<QString> extensions = [] {
        QSet<QString> set;
        for (const QByteArray& format : QImageReader::supportedImageFormats()) {
            // Vector drawings are not photos, and the decoder refuses them.
            if (format != "svg" && format != "svgz")
                set.insert(QString::fromLatin1(format).toLower());
        }
        return set;
    }();
    return extensions;
}

void addPicturesOf(const QString& folder, std::vector<GalleryPicture>& into)
{
    // Hidden files are left out by default: the file writer's partial files start with a dot.
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Readable);
    for (const QFileInfo& entry : entries) {
        if (looksLikePicture(entry.fileName()))
            into.push_back({ entry.absoluteFilePath(), entry.fileName(), entry.lastModified() });
    }
}

}

bool looksLikePicture(const QString& name)
{
    const qsizetype dot = name.lastIndexOf('.');
    return dot > 0 && pictureExtensions().contains(name.mid(dot + 1).toLower());
}

GalleryListing newestPictures(const files::Environment& environment, int most)
{
    GalleryListing listing;
    const auto folder = files::picturesFolder(environment);
    if (!folder) {
        listing.why = QString::fromStdString(folder.error());
        return listing;
    }
    listing.folder = QFile::decodeName(QByteArray::fromStdString(*folder));
    addPicturesOf(listing.folder, listing.pictures);
    QSet<QString> seen;
    for (const char* camera : CAMERA_FOLDERS) {
        const QFileInfo sub(listing.folder + "/" + camera);
        // One folder on a file system that ignores letter case.
        if (sub.isDir() && !seen.contains(sub.canonicalFilePath())) {
            seen.insert(sub.canonicalFilePath());
            addPicturesOf(sub.absoluteFilePath(), listing.pictures);
        }
    }
    std::sort(listing.pictures.begin(), listing.pictures.end(), [](const GalleryPicture& a, const GalleryPicture& b) {
        if (a.modified != b.modified)
            return a.modified > b.modified;
        return a.path < b.path;
    });
    if (most >= 0 && listing.pictures.size() > size_t(most))
        listing.pictures.resize(size_t(most));
    return listing;
}

}
