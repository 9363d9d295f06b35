#pragma once

#include "platform/Result.h"
#include "platform/display/drawing/Graphic.h"
#include "platform/display/drawing/TextRun.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace display {

class RasterStore;

// One artwork frame drawn from SVG, placed at an offset in its element's units: the document, its
// words drawn over it through the glyph cache, and the shapes that lie over the words.
// Parsing the vector art is most of what loading the artwork costs, and most frames are not shown
// until a later screen, so the document is parsed when the frame is first drawn; making a graphic
// only checks the root element and reads the size from it. Rendering is costly too, so each
// graphic keeps the rasters of the last two scales it was drawn at (the screen's and a still's)
// and reuses them (turns and non-uniform transforms render directly). Rasters are made in the
// pixels of the surface drawn on, so a window at scale 2 gets rasters of twice the size.
class SvgGraphic final : public Graphic {
public:
    // The graphic, or why `svg` is not a readable SVG. The bytes are copied. `over`, when not
    // empty, is an SVG of the same view drawn over the texts.
    static platform::Result<std::shared_ptr<SvgGraphic>> fromData(std::string_view svg, Point offset,
        std::vector<TextRun> texts = {}, std::string_view over = {});
    ~SvgGraphic() override;

    Rect bounds() const override;
    void draw(QPainter& painter) const override;

    // Whether the whole document parses; parses it now if it was not yet.
    bool parses() const;

    // Starts making the raster for drawing at this scale on another thread, so that it is ready,
    // or nearly, when the frame is first drawn; that draw waits for it. Anything else done with the
    // graphic meanwhile waits for it too. The scale is from the frame's units to the pixels of the
    // surface, the screen's density included (a unit at scale 1 on a window at scale 2 is 2).
    // With a `store`, the raster is taken from it when it holds this one, and given to it when it
    // had to be made; `pixelRatio` is the screen's, which the key names.
    void prepareAt(double scaleX, double scaleY, RasterStore* store = nullptr, double pixelRatio = 1) const;

private:
    struct Impl;
    explicit SvgGraphic(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

}
