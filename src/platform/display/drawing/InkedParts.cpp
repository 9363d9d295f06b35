/*
 * Finds where a premultiplied raster holds ink and draws only those places. inkedParts() scans one
 * row of tiles at a time through inkedRuns() and joins rows whose runs match. Its rectangles are
 * in the image's own pixels, so drawPartsAtDevicePixels() must be given the same image they were
 * found in. A result that is the whole rectangle leads back to the plain whole-image copy.
 */
#include "platform/display/drawing/InkedParts.h"

#include "platform/display/drawing/DevicePixels.h"

#include <algorithm>
#include <cstdint>

namespace display {

namespace {

constexpr int TILE = 32;

// The tiles of one row of tiles that hold ink, as runs [first, last) of tile columns.
std::vector<std::pair<int, int>> inkedRuns(const QImage& image, int tileRow, int columns)
{
    std::vector<bool> inked(size_t(columns), false);
    const int top = tileRow * TILE, bottom = std::min(image.height(), top + TILE);
    for (int y = top; y < bottom; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        for (int column = 0; column < columns; ++column) {
            // A tile found inked on an earlier line is not read again.
            if (inked[size_t(column)])
                continue;
            const int left = column * TILE, right = std::min(image.width(), left + TILE);
            // In premultiplied form a wholly transparent pixel is the word 0, so one comparison
            // covers alpha and colour.
            inked[size_t(column)] = std::any_of(row + left, row + right, [](uint32_t pixel) { return pixel != 0; });
        }
    }
    std::vector<std::pair<int, int>> runs;
    for (int column = 0; column < columns;) {
        if (!inked[size_t(column)]) {
            ++column;
            continue;
        }
        // Inked tiles 0, 1 and 3 come out as the runs [0, 2) and [3, 4).
        const int first = column;
        while (column < columns && inked[size_t(column)])
            ++column;
        runs.emplace_back(first, column);
    }
    return runs;
}

}

std::vector<QRect> inkedParts(const QImage& image)
{
    const bool premultiplied = image.format() == QImage::Format_ARGB32_Premultiplied;
    // The test for 0 holds only for premultiplied pixels, so another format is not scanned and
    // counts as inked throughout.
    if (image.isNull() || !premultiplied)
        return { image.rect() };
    // Rounded up, so a width of 70 gives 3 columns, the last 6 pixels wide.
    const int columns = (image.width() + TILE - 1) / TILE, rows = (image.height() + TILE - 1) / TILE;
    std::vector<QRect> parts;
    std::vector<std::pair<int, int>> above; // the runs of the row of tiles above, whose parts are the last ones
    qint64 inkedPixels = 0;
    for (int tileRow = 0; tileRow < rows; ++tileRow) {
        const std::vector<std::pair<int, int>> runs = inkedRuns(image, tileRow, columns);
        const int top = tileRow * TILE, height = std::min(image.height(), top + TILE) - top;
        // The last runs.size() parts stand in the same order as these runs, so each grows by its
        // own run. A blank row leaves `above` empty, which keeps parts from joining across a gap.
        if (runs == above && !runs.empty()) {
            for (size_t i = 0; i < runs.size(); ++i)
                parts[parts.size() - runs.size() + i].setHeight(parts[parts.size() - runs.size() + i].height() + height);
        } else {
            for (const auto& [first, last] : runs) {
                const int left = first * TILE, right = std::min(image.width(), last * TILE);
                parts.emplace_back(left, top, right - left, height);
            }
        }
        // Counts whole tiles, blank pixels inside them included: a 100 by 100 image is given back
        // whole once this passes 7500.
        for (const auto& [first, last] : runs)
            inkedPixels += qint64(std::min(image.width(), last * TILE) - first * TILE) * height;
        above = runs;
    }
    // Drawn in many parts, an image that is mostly ink costs more than drawn whole.
    if (inkedPixels * 4 > qint64(image.width()) * image.height() * 3)
        return { image.rect() };
    return parts;
}

void drawPartsAtDevicePixels(QPainter& painter, QPoint at, const QImage& image, const std::vector<QRect>& parts)
{
    // Under another composition mode a transparent source pixel may change what lies beneath, so
    // none can be left out.
    if (painter.compositionMode() != QPainter::CompositionMode_SourceOver || (parts.size() == 1 && parts.front() == image.rect())) {
        drawAtDevicePixels(painter, at, image);
        return;
    }
    const qreal density = painter.device() ? painter.device()->devicePixelRatio() : 1;
    const QTransform world = painter.worldTransform();
    const bool smoothing = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    // One painter unit becomes one device pixel: at density 2 the scale of 0.5 cancels the
    // device's own 2.
    painter.setWorldTransform(QTransform::fromScale(1 / density, 1 / density));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect& part : parts)
        painter.drawImage(at + part.topLeft(), image, part);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing);
    painter.setWorldTransform(world);
}

}
