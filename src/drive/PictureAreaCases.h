#pragma once

// What the picture area may hold, as the demo's sheet shows it and the artwork tests check it:
// nothing, a small and a large camera, pictures of every shape, a transparent one, and a picture
// over the camera. Each case is one run of the program, at the stage's own size, on simulated
// devices.

#include "platform/Result.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <span>

namespace host {

struct PictureAreaCase {
    const char* title;
    const char* camera; // the --camera option
    int pictureWidth;   // of the picture picked; 0: none is picked
    int pictureHeight;
    bool transparent;   // only a face, on nothing
    QRect covered;      // what the content covers, in the area's units; empty when nothing does
};

std::span<const PictureAreaCase> pictureAreaCases();

// Where the area lies on a shot of the display at the stage's own size.
constexpr int PICTURE_AREA_X = 90;
constexpr int PICTURE_AREA_Y = 200;

// The picture a case picks: a face on a gradient, or the face alone.
QImage pictureAreaPicture(const PictureAreaCase& c);

// The display at the stage's own size once `program` has shown the case; the picture and the shot
// are written into `folder`.
platform::Result<QImage> shootPictureArea(const QString& program, const PictureAreaCase& c, const QString& folder);

}
