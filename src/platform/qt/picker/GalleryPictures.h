#pragma once

// What the in-window gallery shows: the newest pictures of the user's pictures folder and of the
// camera's folder under it, listed once when the gallery opens.
//   Supports  the pictures folder as the file writer names it (UserFolders.h: XDG_PICTURES_DIR,
//             user-dirs.dirs, ~/Pictures) and its Camera folder, where phone cameras save; the
//             raster formats the picker's filter offers, by extension in any letter case; files
//             only, hidden ones (a writer's partial files) left out; newest first by their time of
//             change, the name deciding between equal times; at most a bounded number
//   Not       folders further down, or watching the folders while the gallery shows

#include "platform/files/UserFolders.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace qtplatform {

struct GalleryPicture {
    QString path;
    QString name; // the file's name, as a screen reader says it
    QDateTime modified;
};

struct GalleryListing {
    QString folder; // the pictures folder looked in; empty when there is none
    QString why; // why there is no folder, in one line, when there is none
    std::vector<GalleryPicture> pictures; // newest first
};

// A phone's camera roll holds thousands; the gallery shows the newest, and "Other files..." the rest.
inline constexpr int GALLERY_MOST_PICTURES = 300;

GalleryListing newestPictures(const files::Environment& environment = files::systemEnvironment(), int most = GALLERY_MOST_PICTURES);

// Whether `name` ends in the extension of a picture format the picker offers.
bool looksLikePicture(const QString& name);

}
