#pragma once

// The share sheet's Save, apart from the sheet that shows it: the picture as a PNG in the user's
// pictures folder (UserFolders.h), called scanbooth-YYYYMMDD-HHMMSS.png with -2, -3, ... when the
// name is taken, written by the file writer (FileWriter.h) and never over anything there.
//   Supports  encoding before anything is made, so a kill leaves the whole picture or nothing; the
//             pictures folder made when it is missing and the folder holding it exists; a message
//             for the sheet that names the folder used, or says why nothing was saved
//   Not       a missing home folder, which is never made: then nothing is saved and the message
//             says so

#include "platform/files/UserFolders.h"

#include <QDateTime>
#include <QImage>
#include <QString>

#include <string>

namespace qtplatform {

struct PictureSaved {
    QString path; // the file written; empty when nothing was
    QString folder; // the folder used or meant; empty when there is none
    const char* failure = nullptr; // null when saved, else a REASON word below
    QString shown; // for the user: "Saved to ...", "Not saved: ..."
    std::string detail; // for the debug log, when not saved
};

// REASON words of a save that failed.
inline constexpr const char* NO_PICTURES_FOLDER = "no-pictures-folder";
inline constexpr const char* NOT_SAVED = "not-saved";

PictureSaved savePicture(const QImage& picture, const QDateTime& moment, const files::Environment& environment = files::systemEnvironment());

// "scanbooth-20261224-013005.png" for that moment.
QString pictureFileNameAt(const QDateTime& moment);

}
