/*
 * Runs the program once per picture area case, crops the area out of each shot and writes the
 * labelled crops as one PNG. The first case that fails ends the work with status 1, before the
 * sheet is written.
 */
#include "drive/DemoPictureArea.h"

#include "drive/ContactSheet.h"

#include "drive/PictureAreaCases.h"
#include "platform/PrintableText.h"
#include "platform/qt/services/EncodedPicture.h"
#include "scene/Catalogue.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QPainter>
#include <QTemporaryDir>

#include <iostream>
#include <span>

namespace host {

namespace {

// The area and a margin of the bezel around it.
QImage areaOf(const QImage& shot)
{
    const int margin = 20;
    const int side = int(scene::PICTURE_AREA_SIDE);
    // The area starts at (90, 200), so the crop starts at (70, 180) and is 40 wider and higher
    // than the area. These offsets hold only for a shot at the stage's own size.
    return shot.copy(PICTURE_AREA_X - margin, PICTURE_AREA_Y - margin, side + 2 * margin, side + 2 * margin);
}

}

int writePictureAreaSheet(const QString& out)
{
    // Deleted with its contents when the function returns, on the error paths too.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::cerr << "demo: cannot make a temporary folder" << std::endl;
        return 1;
    }
    const std::span<const PictureAreaCase> cases = pictureAreaCases();
    ContactSheet sheet(cases.size(), 3, 300, 300);
    for (size_t i = 0; i < cases.size(); ++i) {
        const platform::Result<QImage> shot = shootPictureArea(QCoreApplication::applicationFilePath(), cases[i], folder.path());
        if (!shot) {
            std::cerr << "demo: picture area: " << shot.error() << std::endl;
            return 1;
        }
        // Scales the crop to fill the cell's rectangle.
        sheet.painter().drawImage(sheet.pictureArea(i), areaOf(*shot));
        sheet.label(i, cases[i].title);
    }
    if (auto written = qtplatform::writePicture(QFile::encodeName(out + "/picture-area-sheet.png").toStdString(), sheet.finish()); !written) {
        std::cerr << "demo: " << platform::printableText(written.error()) << std::endl;
        return 1;
    }
    return 0;
}

}
