/*
 * Shows how the picture area looks with different cameras and pictures, side by side on one sheet.
 * For each entry of CASES, writePictureAreaSheet has runCase start this same program as a separate
 * process, drive it by a script on standard input and cut the picture area out of the shot it
 * saves. The cases run one after another and share a temporary folder.
 */
#include "host/DemoPictureArea.h"

#include "scene/Catalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <iostream>
#include <vector>

namespace host {

namespace {

// With width 0, height and transparent are not looked at, because no picture is made.
struct AreaCase {
    const char* title;
    const char* camera; // the --camera option
    int width;          // of the picture picked; 0: none is picked
    int height;
    bool transparent;   // only a face, on nothing
};

constexpr AreaCase CASES[] = {
    { "nothing (no camera)", "none", 0, 0, false },
    { "640x480 camera", "back:640x480", 0, 0, false },
    { "320x240 camera", "back:320x240", 0, 0, false },
    { "4:3 picture", "none", 800, 600, false },
    { "3:4 picture", "none", 600, 800, false },
    { "1:1 picture", "none", 600, 600, false },
    { "16:9 picture", "none", 1280, 720, false },
    { "transparent PNG", "none", 600, 600, true },
    { "4:3 picture over the camera", "back:640x480", 800, 600, false },
};

QImage casePicture(const AreaCase& c)
{
    // The format has an alpha channel and starts fully clear, so in the transparent case all but
    // the face stays see-through. Otherwise the gradient covers the whole picture.
    QImage picture(c.width, c.height, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    if (!c.transparent) {
        QLinearGradient sky(0, 0, 0, c.height);
        sky.setColorAt(0, QColor(255, 196, 120));
        sky.setColorAt(1, QColor(120, 80, 200));
        painter.fillRect(picture.rect(), sky);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 224, 189));
    const QPointF centre(c.width / 2.0, c.height / 2.0);
    // Sized by the shorter side so the face fits any shape: 800 by 600 gives r = 180 and a face
    // 144 by 180 in radii, and 1280 by 720 gives r = 216.
    const double r = std::min(c.width, c.height) * 0.3;
    painter.drawEllipse(centre, r * 0.8, r);
    painter.setBrush(QColor(60, 40, 30));
    painter.drawEllipse(centre + QPointF(-r * 0.3, -r * 0.2), r * 0.1, r * 0.13);
    painter.drawEllipse(centre + QPointF(r * 0.3, -r * 0.2), r * 0.1, r * 0.13);
    return picture;
}

// One run of this program for the case; the display at the stage's own size, cut to the area.
QImage runCase(const AreaCase& c, const QTemporaryDir& folder, QString& error)
{
    // The area is on the photo screen, so the script first chooses a gender and waits for that
    // screen.
    std::string script = "press femaleBtn\nwait 300\n";
    if (c.width > 0) {
        const QString picture = folder.filePath("picture.png");
        if (!casePicture(c).save(picture, "PNG")) {
            error = "cannot write " + picture;
            return {};
        }
        script += "press insertBtn\npick " + picture.toStdString() + "\nwait 100\n";
    }
    const QString shot = folder.filePath("shot.png");
    // The file name is the same for all cases. Without this, a run that saved no shot would pass
    // off the previous case's picture as its own; now the image loads as null and the caller
    // reports a failure.
    QFile::remove(shot);
    script += "shot " + shot.toStdString() + "\n";
    QProcess run;
    run.start(QCoreApplication::applicationFilePath(),
        { "-platform", "offscreen", "--virtual-time", "--size", "640x1136", "--camera", c.camera, "--script", "-" });
    run.write(script.data(), qint64(script.size()));
    // Ends the child's standard input, which tells it that the script is complete; otherwise it
    // could wait for more lines.
    run.closeWriteChannel();
    // Covers a program that did not start, ran longer than 60 seconds, crashed or returned an
    // error status. kill() matters for the one still running.
    if (!run.waitForFinished(60000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
        run.kill();
        error = QString("'%1' did not run: %2").arg(c.title, QString::fromLocal8Bit(run.readAllStandardError()).trimmed());
        return {};
    }
    // The area and a margin of the bezel around it.
    const int margin = 20;
    // The display has the stage's size, so stage units serve as pixels here. The cut starts at 70,
    // 180 and is the area's side plus 40 both ways.
    return QImage(shot).copy(90 - margin, 200 - margin, int(scene::PICTURE_AREA_SIDE) + 2 * margin, int(scene::PICTURE_AREA_SIDE) + 2 * margin);
}

}

// Returns 0 once the sheet is saved in the folder `out`, and 1 otherwise. One failed case ends the
// work with no sheet written.
int writePictureAreaSheet(const QString& out)
{
    // Removed with its contents when this function returns, on the error paths too.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::cerr << "demo: cannot make a temporary folder" << std::endl;
        return 1;
    }
    const int cell = 300, label = 28, columns = 3;
    // Rounded up: 9 cases in 3 columns give (9 + 2) / 3 = 3 rows, so the sheet is 900 by 3 * 328 =
    // 984 pixels.
    const int rows = (int(std::size(CASES)) + columns - 1) / columns;
    QImage sheet(columns * cell, rows * (cell + label), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(30, 30, 36));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font("DejaVu Sans");
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (size_t i = 0; i < std::size(CASES); ++i) {
        QString error;
        const QImage area = runCase(CASES[i], folder, error);
        if (area.isNull()) {
            std::cerr << "demo: picture area: " << error.toStdString() << std::endl;
            return 1;
        }
        const int x = int(i % columns) * cell, y = int(i / columns) * (cell + label);
        // Both the cut area and this 292-pixel target are square, so stretching one to the other
        // keeps the proportions.
        painter.drawImage(QRect(x + 4, y + 4, cell - 8, cell - 8), area);
        painter.drawText(QRect(x, y + cell, cell, label), Qt::AlignCenter, CASES[i].title);
    }
    // The painter must let go of the sheet before it is saved, so that all drawing has reached the
    // image.
    painter.end();
    if (!sheet.save(out + "/picture-area-sheet.png", "PNG")) {
        std::cerr << "demo: cannot write the picture area sheet" << std::endl;
        return 1;
    }
    return 0;
}

}
