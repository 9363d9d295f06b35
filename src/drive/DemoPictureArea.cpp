/*
 * Runs this same executable once per picture-area case, crops the area out of each shot and tiles
 * the titled crops three to a row on one PNG. The runs share one temporary folder, and each shot
 * is loaded into memory before the next run replaces its file. The first failure is reported on
 * stderr and ends the work with status 1, before any sheet is written.
 */
#include "drive/DemoPictureArea.h"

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
    // The copy starts at (70, 180) on the shot, 20 pixels up and left of the area's corner at (90,
    // 200).
    return shot.copy(PICTURE_AREA_X - margin, PICTURE_AREA_Y - margin, side + 2 * margin, side + 2 * margin);
}

}

int writePictureAreaSheet(const QString& out)
{
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::cerr << "demo: cannot make a temporary folder" << std::endl;
        return 1;
    }
    const int cell = 300, label = 28, columns = 3;
    const std::span<const PictureAreaCase> cases = pictureAreaCases();
    // Rounds up so that a part-filled last row still gets its space: 9 cases give 11 / 3 = 3 rows,
    // 10 would give 4.
    const int rows = (int(cases.size()) + columns - 1) / columns;
    QImage sheet(columns * cell, rows * (cell + label), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(30, 30, 36));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font("DejaVu Sans");
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (size_t i = 0; i < cases.size(); ++i) {
        const platform::Result<QImage> shot = shootPictureArea(QCoreApplication::applicationFilePath(), cases[i], folder.path());
        if (!shot) {
            std::cerr << "demo: picture area: " << shot.error() << std::endl;
            return 1;
        }
        const int x = int(i % columns) * cell, y = int(i / columns) * (cell + label);
        painter.drawImage(QRect(x + 4, y + 4, cell - 8, cell - 8), areaOf(*shot));
        painter.drawText(QRect(x, y + cell, cell, label), Qt::AlignCenter, cases[i].title);
    }
    painter.end();
    if (auto written = qtplatform::writePicture(QFile::encodeName(out + "/picture-area-sheet.png").toStdString(), sheet); !written) {
        std::cerr << "demo: " << platform::printableText(written.error()) << std::endl;
        return 1;
    }
    return 0;
}

}
