/*
 * Loads the built-in artwork once per process and records, for each drawn frame, its source path
 * and texts, and for each symbol put on a screen, where it lies and what is drawn under it. The
 * constructor fills both lists, frames from the manifest and placements by walking the screens'
 * instance trees; the lookups and renderers then just read them. Both lists hold raw pointers into
 * the loaded artwork, so it must stay unchanged while they are in use.
 */
#include "BuiltInArtwork.h"

#include "platform/display/drawing/Graphic.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace artworkcheck {

std::string FrameRef::label() const
{
    return symbol + " frame " + std::to_string(frame) + " (" + path + ")";
}

const BuiltInArtwork& BuiltInArtwork::get()
{
    static const BuiltInArtwork instance;
    // The instance is built once, but a failed load is reported at each call, so every test that
    // asks for the artwork fails with the reason, not just the first.
    if (!instance._artwork)
        ADD_FAILURE() << "the built-in artwork does not load: " << instance._loadError;
    return instance;
}

BuiltInArtwork::BuiltInArtwork()
{
    scene::ArtworkLoad load = scene::loadArtwork(scene::builtInArtworkFiles());
    _loadError = load.error();
    if (load)
        _artwork = std::move(*load);
    // After a failed load both lists stay empty, and lookups by symbol find nothing.
    if (!_artwork)
        return;
    // The program registers the bundled fonts before it draws anything; the checks must draw the
    // text with the same fonts, not with whatever the machine happens to have.
    for (const scene::FileBytes& font : _artwork->fonts)
        QFontDatabase::addApplicationFontFromData(QByteArray(font.view().data(), qsizetype(font.view().size())));
    collectFrames();
    for (const auto& screen : _artwork->mainFrames) {
        Placement backdrop;
        if (!screen.empty()) {
            const scene::SymbolDef* background = _artwork->symbol(screen.front().symbol);
            if (background && !background->frames.empty() && background->frames.front())
                backdrop.beneath.emplace_back(background->frames.front().get(), QTransform::fromTranslate(screen.front().x, screen.front().y));
        }
        collectPlacements(screen, QTransform(), backdrop);
    }
}

void BuiltInArtwork::collectFrames()
{
    // The loader keeps the drawn frames but not their file names, so the manifest is read again to
    // pair each frame with its SVG source.
    QJsonObject symbols = QJsonDocument::fromJson(QByteArray::fromStdString(svgSource("scene.json"))).object().value("symbols").toObject();
    for (auto it = symbols.begin(); it != symbols.end(); ++it) {
        const scene::SymbolDef* symbol = _artwork->symbol(it.key().toStdString());
        QJsonArray frames = it.value().toObject().value("frames").toArray();
        // An unknown symbol ends the loop at once, and the shorter of the two frame lists bounds
        // it. Undrawn frames are skipped without renumbering: if index 1 has no graphic, frames 1
        // and 3 are still recorded under their own numbers.
        for (int i = 0; symbol && i < frames.size() && i < int(symbol->frames.size()); ++i) {
            QString path = frames[i].isObject() ? frames[i].toObject().value("svg").toString() : frames[i].toString();
            if (!symbol->frames[i])
                continue;
            _frames.push_back({ symbol->id, i + 1, path.toStdString(), symbol->frames[i], &symbol->frameTexts[size_t(i)] });
        }
    }
}

void BuiltInArtwork::collectPlacements(const std::vector<scene::InstanceDef>& instances, const QTransform& parent, Placement beneath)
{
    // Siblings are not counted as lying beneath one another; an instance gets the backdrop and the
    // first frames of its ancestors, outermost first.
    for (const scene::InstanceDef& instance : instances) {
        QTransform local;
        local.translate(instance.x, instance.y);
        local.rotate(instance.rotation);
        local.scale(instance.scaleX, instance.scaleY);
        Placement placement = beneath;
        // Qt applies the left factor first: a point is scaled, rotated and moved into its parent,
        // then carried on to the stage.
        placement.toStage = local * parent;
        const scene::SymbolDef* symbol = _artwork->symbol(instance.symbol);
        if (!symbol)
            continue;
        // The backdrop is itself an instance on the screen, so its own placement drops the list,
        // or it would be painted over itself.
        bool isBackdrop = !beneath.beneath.empty() && !symbol->frames.empty() && beneath.beneath.front().first == symbol->frames.front().get();
        if (isBackdrop)
            placement.beneath.clear();
        bool known = false;
        for (const auto& [name, _] : _placements)
            known = known || name == symbol->id;
        // A symbol placed several times keeps its first placement, in screen order with parents
        // before children.
        if (!known)
            _placements.emplace_back(symbol->id, placement);
        Placement forChildren = beneath;
        if (!symbol->frames.empty() && symbol->frames.front())
            forChildren.beneath.emplace_back(symbol->frames.front().get(), placement.toStage);
        collectPlacements(symbol->children, placement.toStage, forChildren);
    }
}

const FrameRef* BuiltInArtwork::frame(const std::string& symbol, int frame) const
{
    for (const FrameRef& ref : _frames) {
        if (ref.symbol == symbol && ref.frame == frame)
            return &ref;
    }
    return nullptr;
}

std::string BuiltInArtwork::svgSource(const std::string& path) const
{
    const std::optional<scene::FileBytes> file = scene::builtInArtworkFiles()(path);
    return file ? std::string(file->view()) : std::string();
}

std::shared_ptr<display::SvgGraphic> BuiltInArtwork::remade(const FrameRef& frame, std::vector<display::TextRun> texts) const
{
    const display::Rect bounds = frame.graphic->bounds();
    const std::string over = frame.texts->over.empty() ? std::string() : svgSource(frame.texts->over);
    auto made = display::SvgGraphic::fromData(svgSource(frame.path), { bounds.x, bounds.y }, std::move(texts), over);
    // Null covers both data that gives no graphic and a graphic that does not parse, so callers
    // need one check.
    return made && (*made)->parses() ? *made : nullptr;
}

std::optional<Placement> BuiltInArtwork::placement(const std::string& symbol) const
{
    for (const auto& [name, placement] : _placements) {
        if (name == symbol)
            return placement;
    }
    return std::nullopt;
}

QImage BuiltInArtwork::renderAlone(const display::Graphic& graphic)
{
    display::Rect r = graphic.bounds();
    // Fractional sizes round up so no edge is cut, and an empty graphic still gets a 1 by 1 image.
    QImage image(std::max(1, int(std::ceil(r.w))), std::max(1, int(std::ceil(r.h))), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(-r.x, -r.y);
    graphic.draw(painter);
    return image;
}

QImage BuiltInArtwork::renderInPlace(const std::string& symbol, const display::Graphic& graphic) const
{
    // A symbol without a placement is drawn untransformed over nothing, as if alone.
    Placement where = placement(symbol).value_or(Placement {});
    display::Rect r = graphic.bounds();
    QRectF onStage = where.toStage.mapRect(QRectF(r.x, r.y, r.w, r.h));
    QImage image(std::max(1, int(std::ceil(onStage.width()))), std::max(1, int(std::ceil(onStage.height()))), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Moves the graphic's stage box to the image's corner: a box starting at x = 95 is shifted by
    // -95, and what lies beneath shifts with it.
    const QTransform origin = QTransform::fromTranslate(-onStage.x(), -onStage.y());
    for (const auto& [below, toStage] : where.beneath) {
        painter.setWorldTransform(toStage * origin);
        below->draw(painter);
    }
    painter.setWorldTransform(where.toStage * origin);
    graphic.draw(painter);
    return image;
}

}
