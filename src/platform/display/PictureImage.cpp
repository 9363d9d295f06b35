/*
 * Lays a QImage over a picture's premultiplied 32-bit pixels, with rows of exactly four bytes per
 * pixel.
 */
#include "platform/display/PictureImage.h"

#include "platform/display/Picture.h"

#include <QImage>

namespace display {

QImage imageOf(const Picture& picture)
{
    // The const pointer selects QImage's read-only form: writing to this image would first copy
    // the pixels, leaving the picture unchanged.
    QImage image(reinterpret_cast<const uchar*>(picture.premultipliedData()), picture.width(), picture.height(), picture.width() * 4,
        QImage::Format_ARGB32_Premultiplied);
    // Metadata only: the pixels stay where they are.
    image.setDevicePixelRatio(picture.pixelRatio());
    return image;
}

QImage writableImageOf(Picture& picture)
{
    QImage image(reinterpret_cast<uchar*>(picture.premultipliedData()), picture.width(), picture.height(), picture.width() * 4,
        QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(picture.pixelRatio());
    return image;
}

}
