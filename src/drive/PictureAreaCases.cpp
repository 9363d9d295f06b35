/*
 * Holds the table of cases and turns one into a screenshot by running the given program as a child
 * process. The case's picture, if it has one, is painted and saved, a script that picks it is
 * piped to the child's standard input, and the PNG the child writes is loaded back. Picture and
 * shot have fixed names, so calls that share a folder must not overlap.
 */
#include "drive/PictureAreaCases.h"

#include "platform/qt/services/EncodedPicture.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>

#include <algorithm>
#include <string>

namespace host {

namespace {

    // The covered rectangles follow from the placement: a picture is fitted into the 460-unit area
    // and centred; a camera frame is turned upright and shown at its own size, centred, so a
    // 640x480 camera covers the whole area.
    constexpr PictureAreaCase CASES[] = {
        { "nothing (no camera)", "none", 0, 0, false, QRect() },
        { "640x480 camera", "back:640x480", 0, 0, false, QRect(0, 0, 460, 460) },
        { "320x240 camera", "back:320x240", 0, 0, false, QRect(110, 70, 240, 320) },
        { "4:3 picture", "none", 800, 600, false, QRect(0, 57, 460, 346) },
        { "3:4 picture", "none", 600, 800, false, QRect(57, 0, 346, 460) },
        { "1:1 picture", "none", 600, 600, false, QRect(0, 0, 460, 460) },
        { "16:9 picture", "none", 1280, 720, false, QRect(0, 100, 460, 259) },
        // Only the face is drawn: an ellipse 0.48 of the side wide and 0.6 high, in the middle.
        { "transparent PNG", "none", 600, 600, true, QRect(119, 92, 222, 276) },
        { "4:3 picture over the camera", "back:640x480", 800, 600, false, QRect(0, 0, 460, 460) },
    };

    // Real milliseconds allowed for one child to finish; the child's own --virtual-time does not
    // stretch or shorten it.
    constexpr int RUN_TIMEOUT_MS = 60000;

}

std::span<const PictureAreaCase> pictureAreaCases() { return CASES; }

QImage pictureAreaPicture(const PictureAreaCase& c)
{
    QImage picture(c.pictureWidth, c.pictureHeight, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so it is cleared first; in the transparent case
    // this is what stays around the face.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    if (!c.transparent) {
        QLinearGradient sky(0, 0, 0, c.pictureHeight);
        sky.setColorAt(0, QColor(255, 196, 120));
        sky.setColorAt(1, QColor(120, 80, 200));
        painter.fillRect(picture.rect(), sky);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 224, 189));
    const QPointF centre(c.pictureWidth / 2.0, c.pictureHeight / 2.0);
    // For 600x600, r is 180 and the face 288 by 360. Fitted into 460 units that is about 220.8 by
    // 276, running from x 119.6 to 340.4, which rounds outwards to the table's 119 and width 222.
    const double r = std::min(c.pictureWidth, c.pictureHeight) * 0.3;
    painter.drawEllipse(centre, r * 0.8, r);
    painter.setBrush(QColor(60, 40, 30));
    painter.drawEllipse(centre + QPointF(-r * 0.3, -r * 0.2), r * 0.1, r * 0.13);
    painter.drawEllipse(centre + QPointF(r * 0.3, -r * 0.2), r * 0.1, r * 0.13);
    return picture;
}

platform::Result<QImage> shootPictureArea(const QString& program, const PictureAreaCase& c, const QString& folder)
{
    const QDir dir(folder);
    std::string script = "press femaleBtn\nwait 300\n";
    if (c.pictureWidth > 0) {
        const QString picture = dir.filePath("picture.png");
        if (auto written = qtplatform::writePicture(QFile::encodeName(picture).toStdString(), pictureAreaPicture(c)); !written)
            return platform::Failure { written.error() };
        script += "press insertBtn\npick " + picture.toStdString() + "\nwait 100\n";
    }
    const QString shot = dir.filePath("shot.png");
    // Without this, a child that exits normally but writes nothing would leave the previous case's
    // shot to be taken for its own.
    QFile::remove(shot);
    script += "shot " + shot.toStdString() + "\n";

    QProcess run;
    run.start(program, { "-platform", "offscreen", "--virtual-time", "--size", "640x1136", "--camera", c.camera, "--script", "-" });
    run.write(script.data(), qint64(script.size()));
    // The child reads its script from standard input until the end, so the channel must be closed
    // or it would wait for more lines until the timeout.
    run.closeWriteChannel();
    if (!run.waitForFinished(RUN_TIMEOUT_MS) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
        // Needed after a timeout, when the child is still running; the second wait lets it end
        // before its error output is read.
        run.kill();
        run.waitForFinished();
        return platform::Failure { QString("'%1' did not run: %2").arg(c.title, QString::fromLocal8Bit(run.readAllStandardError()).trimmed()).toStdString() };
    }
    QImage image(shot);
    if (image.isNull())
        return platform::Failure { QString("'%1' left no shot").arg(c.title).toStdString() };
    return image;
}

}
