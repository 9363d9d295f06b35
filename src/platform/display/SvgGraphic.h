#pragma once

#include "platform/display/Graphic.h"

#include <memory>
#include <string>
#include <string_view>

namespace display {

// One artwork frame drawn from SVG, placed at an offset in its element's units.
// Rendering the vector art is costly, so each graphic keeps the last raster it produced and reuses it
// while the scale it is drawn at stays the same (turns and non-uniform transforms render directly).
class SvgGraphic final : public Graphic {
public:
    // Null when `svg` is not a readable SVG; `error` then says why.
    static std::shared_ptr<SvgGraphic> fromData(std::string_view svg, Point offset, std::string* error);
    ~SvgGraphic() override;

    Rect bounds() const override;
    void draw(QPainter& painter) const override;

private:
    struct Impl;
    explicit SvgGraphic(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

}
