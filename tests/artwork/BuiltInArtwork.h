#pragma once

// The artwork compiled into the program, loaded once, together with what the loader does not keep:
// the SVG source of every frame and where each symbol sits on the stage (so a frame
// can be drawn over what lies behind it on its screen).

#include "platform/display/drawing/SvgGraphic.h"
#include "scene/Artwork.h"

#include <QImage>
#include <QRectF>
#include <QTransform>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace artworkcheck {

// One frame of one symbol.
struct FrameRef {
    std::string symbol;
    int frame = 1; // 1-based
    std::string path; // the SVG's path in the artwork
    std::shared_ptr<display::Graphic> graphic;
    const scene::FrameTexts* texts = nullptr; // the words it shows

    // "scanBtn frame 5 (svg/scanBtn-05.svg)", for failure messages.
    std::string label() const;
};

// Where a symbol's instance sits: its transform to the stage and the symbols drawn beneath it that
// matter for what shows through (the screen's background, then the instance's ancestors).
struct Placement {
    QTransform toStage;
    std::vector<std::pair<const display::Graphic*, QTransform>> beneath;
};

class BuiltInArtwork {
public:
    // Loaded on first use; fails the calling test when the artwork does not load.
    static const BuiltInArtwork& get();

    const scene::Artwork& artwork() const { return *_artwork; }
    const std::vector<FrameRef>& frames() const { return _frames; }
    const FrameRef* frame(const std::string& symbol, int frame) const;
    std::string svgSource(const std::string& path) const;
    // The frame made again from its SVGs, with these words on it instead of its own; null when it
    // does not parse.
    std::shared_ptr<display::SvgGraphic> remade(const FrameRef& frame, std::vector<display::TextRun> texts) const;
    // The first placement of `symbol` on the main clip's screens; nullopt when it is never placed.
    std::optional<Placement> placement(const std::string& symbol) const;

    // `graphic` alone, one pixel per design unit, over transparency.
    static QImage renderAlone(const display::Graphic& graphic);
    // `graphic` drawn where `symbol` sits on the stage, over what lies beneath it, cut to the
    // graphic's own rectangle on the stage.
    QImage renderInPlace(const std::string& symbol, const display::Graphic& graphic) const;

private:
    BuiltInArtwork();
    void collectFrames();
    void collectPlacements(const std::vector<scene::InstanceDef>& instances, const QTransform& parent, Placement beneath);

    std::unique_ptr<scene::Artwork> _artwork;
    std::string _loadError;
    std::vector<FrameRef> _frames;
    std::vector<std::pair<std::string, Placement>> _placements;
};

}
