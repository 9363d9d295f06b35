/*
 * Walks a main frame's instances and the backdrop's pieces and asks their SVG graphics to prepare
 * at the scale they are drawn at. prepareFirstFrame folds the pixel ratio into the scale, and
 * prepareInstances multiplies in each instance's own on the way down. prepareBackdrop works alone,
 * over a flat list.
 */
#include "scene/FirstFrame.h"

#include "platform/display/drawing/SvgGraphic.h"

namespace scene {

namespace {

struct Preparing {
    const Artwork& artwork;
    const InstanceShown& shown;
    display::RasterStore* store;
    double pixelRatio;
};

// The scale is multiplied down the tree in the order the painter combines the transforms, so it
// comes out as the scale the graphic is later drawn at, and the raster is used.
void prepareInstances(const Preparing& p, const std::vector<InstanceDef>& instances, double parentScaleX, double parentScaleY,
    const std::string& parentPath, int depth)
{
    // Ends the walk if symbols contain each other in a loop.
    if (depth > 32)
        return;
    for (const InstanceDef& instance : instances) {
        const SymbolDef* symbol = p.artwork.symbol(instance.symbol);
        // Skipping an instance, here or below, leaves out its children too.
        if (!symbol || instance.rotation != 0)
            continue;
        const std::string path = parentPath.empty() ? instance.name : parentPath + "." + instance.name;
        // An empty `shown` hides nothing, and an unnamed instance is not asked about.
        if (p.shown && !instance.name.empty() && !p.shown(path))
            continue;
        const double scaleX = instance.scaleX * parentScaleX;
        const double scaleY = instance.scaleY * parentScaleY;
        if (scaleX <= 0 || scaleY <= 0)
            continue;
        // Only the first frame is prepared; a null entry fails the cast and is passed over, but
        // the list itself must not be empty.
        if (auto* svg = dynamic_cast<const display::SvgGraphic*>(symbol->frames.front().get()))
            svg->prepareAt(scaleX, scaleY, p.store, p.pixelRatio);
        prepareInstances(p, symbol->children, scaleX, scaleY, path, depth + 1);
    }
}

}

void prepareFirstFrame(const Artwork& artwork, int frame, double scale, double pixelRatio, const InstanceShown& shown,
    display::RasterStore* store)
{
    if (frame < 1 || frame > int(artwork.mainFrames.size()) || scale <= 0 || !(pixelRatio > 0))
        return;
    // The display's density lies beneath the main clip's scale, as when the kept frame is drawn.
    const double onScreen = scale * pixelRatio;
    // With scale 0.5 and ratio 3 the walk starts at 1.5, so an instance scaled by 2 is prepared at
    // 3.
    prepareInstances({ artwork, shown, store, pixelRatio }, artwork.mainFrames[size_t(frame - 1)], onScreen, onScreen, std::string(), 0);
}

void prepareBackdrop(const Artwork& artwork, double width, double height, double scale, double pixelRatio, display::RasterStore* store)
{
    if (!artwork.backdrop || !(width > 0 && height > 0 && scale > 0 && pixelRatio > 0))
        return;
    using Place = display::Backdrop::Place;
    for (const display::Backdrop::Piece& piece : artwork.backdrop->pieces()) {
        auto* svg = dynamic_cast<const display::SvgGraphic*>(piece.graphic.get());
        const display::Rect b = svg ? svg->bounds() : display::Rect {};
        // A piece that is not an SVG leaves here too, through its default rectangle, so svg is not
        // null below.
        if (b.empty())
            continue;
        const bool stretchedAcross = piece.place == Place::Display;
        const bool stretchedDown = stretchedAcross || piece.place == Place::Left || piece.place == Place::Right;
        // A Left piece of 100 x 400 on a display 800 high, at scale 0.5 and ratio 2, gets 0.5 * 2
        // = 1 across and 800 / 400 * 2 = 4 down.
        svg->prepareAt((stretchedAcross ? width / b.w : scale) * pixelRatio, (stretchedDown ? height / b.h : scale) * pixelRatio, store, pixelRatio);
    }
}

}
