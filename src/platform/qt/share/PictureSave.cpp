/*
 * Encodes the picture, finds or makes the pictures folder, then tries one name after another until
 * a write lands on a free one. The first step that fails returns at once with a reason word, a
 * message for the user and a detail for the log. Paths are kept as raw bytes for the file writer
 * and become QString only for what is shown.
 */
#include "platform/qt/share/PictureSave.h"

#include "platform/files/FileWriter.h"
#include "platform/qt/services/EncodedPicture.h"

#include <QCoreApplication>
#include <QFile>

namespace qtplatform {

namespace {

    // A second save in the same second gets -2, -3, ...; past this many the folder is in a strange state.
    constexpr int NAME_SUFFIXES = 1000;

    // The words the sheet shows, from the catalogue under the sheet's own context.
    QString shown(const char* text) { return QCoreApplication::translate("ShareSheet", text); }

    QString local(const std::string& text) { return QFile::decodeName(QByteArray::fromStdString(text)); }

    PictureSaved notSaved(const char* reason, QString folder, QString shown, std::string detail)
    {
        // The empty path marks that nothing was written. Only the pointer `reason` is kept, so it
        // must outlive the result, as the constants do.
        return { {}, std::move(folder), reason, std::move(shown), std::move(detail) };
    }

}

QString pictureFileNameAt(const QDateTime& moment)
{
    return "scanbooth-" + moment.toString("yyyyMMdd-HHmmss") + ".png";
}

PictureSaved savePicture(const QImage& picture, const QDateTime& moment, const files::Environment& environment)
{
    const auto png = encodePicture(picture);
    if (!png)
        return notSaved(NOT_SAVED, {}, shown(QT_TRANSLATE_NOOP("ShareSheet", "Not saved: the picture cannot be made into a PNG.")), png.error());
    const auto pictures = files::picturesFolder(environment);
    if (!pictures)
        return notSaved(NO_PICTURES_FOLDER, {}, shown(QT_TRANSLATE_NOOP("ShareSheet", "Not saved: %1.")).arg(local(pictures.error())), pictures.error());
    const QString folder = local(*pictures);
    // Both values go into a single arg() call, so a folder name that itself contains "%2" is not
    // filled in a second time.
    if (auto made = files::makeFolder(*pictures); !made)
        return notSaved(NO_PICTURES_FOLDER, folder, shown(QT_TRANSLATE_NOOP("ShareSheet", "Not saved: the pictures folder %1 cannot be used (%2).")).arg(folder, local(made.error())),
            made.error());

    const QString name = pictureFileNameAt(moment);
    // The write itself says whether a name is free, so no earlier look can go stale. Only a taken
    // name leads to another try.
    for (int suffix = 1; suffix <= NAME_SUFFIXES; ++suffix) {
        // chopped(4) drops ".png", so the second try for scanbooth-20261224-013005.png is
        // scanbooth-20261224-013005-2.png.
        const QString candidate = suffix == 1 ? name : name.chopped(4) + "-" + QString::number(suffix) + ".png";
        const std::string path = *pictures + "/" + QFile::encodeName(candidate).toStdString();
        const files::WriteResult written = files::writeFile(path, bytesOf(*png), files::Existing::Keep);
        if (files::nameTaken(written))
            continue;
        if (!written)
            return notSaved(NOT_SAVED, folder, shown(QT_TRANSLATE_NOOP("ShareSheet", "Not saved in %1: %2.")).arg(folder, local(written.error())), written.error());
        const QString saved = local(path);
        return { saved, folder, nullptr, shown(QT_TRANSLATE_NOOP("ShareSheet", "Saved to %1")).arg(saved), {} };
    }
    return notSaved(NOT_SAVED, folder, shown(QT_TRANSLATE_NOOP("ShareSheet", "Not saved: every name for it in %1 is taken.")).arg(folder), "no free name in " + *pictures);
}

}
