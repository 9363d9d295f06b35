// SvgGraphic, in the order of its sections (each opens with a [SECTION] line):
//   Checks      the document's size and root, the content's hash
//   Rasters     made on the drawing threads, kept, found again
//   SvgGraphic  parsing, bounds, preparing and drawing

#include "platform/display/drawing/SvgGraphic.h"

#include "platform/display/drawing/DevicePixels.h"
#include "platform/display/drawing/DrawingThread.h"
#include "platform/display/drawing/InkedParts.h"
#include "platform/display/drawing/RasterStore.h"
#include "platform/display/drawing/SvgLayers.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QXmlStreamReader>

#include <array>
#include <cmath>
#include <cstring>
#include <future>
#include <optional>
#include <utility>
#include <vector>

namespace display {

// [SECTION] Checks

namespace {

// A length of the root element in plain user units ("12", "12.5", "12px"); nullopt for anything
// that needs the renderer's own unit rules (percentages, physical units, an empty value).
std::optional<double> plainLength(QStringView text)
{
    QStringView value = text.trimmed();
    if (value.endsWith(u"px"))
        value.chop(2);
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// The size the document declares on its root, as the renderer would take it: width and height,
// else the viewBox's. nullopt when the root is not an <svg> of plain lengths, which leaves the
// answer to a full parse.
struct RootCheck {
    bool svgRoot = false;
    std::optional<QSizeF> size;
};

RootCheck checkRoot(const QByteArray& bytes)
{
    RootCheck result;
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement) {
    }
    if (reader.tokenType() != QXmlStreamReader::StartElement || reader.name() != u"svg")
        return result;
    // A document cut short or closed wrongly would parse into nothing at its first draw; its last
    // tag must close the root.
    const QByteArray tail = bytes.trimmed();
    if (!tail.endsWith("</svg>"))
        return result;
    result.svgRoot = true;
    const QXmlStreamAttributes attributes = reader.attributes();
    const bool hasWidth = attributes.hasAttribute(QLatin1StringView("width"));
    const bool hasHeight = attributes.hasAttribute(QLatin1StringView("height"));
    if (hasWidth && hasHeight) {
        auto w = plainLength(attributes.value(QLatin1StringView("width")));
        auto h = plainLength(attributes.value(QLatin1StringView("height")));
        // Whole numbers only: how the renderer brings a fraction to whole units is its own business.
        if (w && h && *w == std::floor(*w) && *h == std::floor(*h))
            result.size = QSizeF(*w, *h);
        return result;
    }
    if (!hasWidth && !hasHeight && attributes.hasAttribute(QLatin1StringView("viewBox"))) {
        const auto parts = attributes.value(QLatin1StringView("viewBox")).toString().simplified().replace(',', ' ').split(' ');
        if (parts.size() == 4) {
            bool okW = false, okH = false;
            const double w = parts[2].toDouble(&okW), h = parts[3].toDouble(&okH);
            if (okW && okH && w == std::floor(w) && h == std::floor(h))
                result.size = QSizeF(w, h);
        }
    }
    return result;
}

// FNV-1a: what names a frame's kept raster needs to tell frames apart, not to resist anyone.
struct ContentHash {
    uint64_t value = 0xCBF29CE484222325ULL;
    void add(const void* data, size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i)
            value = (value ^ bytes[i]) * 0x100000001B3ULL;
    }
    void add(const std::string& text)
    {
        add(uint64_t(text.size()));
        add(text.data(), text.size());
    }
    void add(const QByteArray& bytes)
    {
        add(uint64_t(bytes.size()));
        add(bytes.constData(), size_t(bytes.size()));
    }
    template<class T>
    void add(const T& number)
    {
        static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
        add(&number, sizeof(number));
    }
};

}

// [SECTION] Rasters

// Two rasters are kept: the picture area is drawn at the screen's scale in every frame and at its
// own scale into every still, and one raster alone would be made again for each in turn.
struct SvgGraphic::Impl {
    struct Raster {
        QImage image;
        double scaleX = 0;
        double scaleY = 0;
        // Drawn again and again (over a live video), it is looked through once for its inked
        // parts, which alone are drawn from then on; a raster drawn once or twice is never looked
        // through, so a screen's first frame costs nothing more.
        mutable int copies = 0;
        mutable std::vector<QRect> inked {};
        const std::vector<QRect>* inkedParts() const
        {
            constexpr int LOOKED_THROUGH_AFTER = 2;
            if (++copies == LOOKED_THROUGH_AFTER + 1)
                inked = display::inkedParts(image);
            return copies > LOOKED_THROUGH_AFTER ? &inked : nullptr;
        }
        // The same scale reached by multiplying the same factors in another order (a window's
        // density applied last rather than first) may differ in its last bits.
        bool isAt(double x, double y) const
        {
            return !image.isNull() && std::abs(scaleX - x) <= 1e-9 * x && std::abs(scaleY - y) <= 1e-9 * y;
        }
    };
    mutable QByteArray source; // dropped once parsed
    mutable QByteArray over; // likewise
    mutable std::vector<TextRun> texts; // handed to the layers when parsed
    mutable std::unique_ptr<SvgLayers> renderer;
    mutable bool parseFailed = false;
    Rect rect;
    mutable std::array<Raster, 2> rasters; // the one used last first
    // A raster being made on another thread. While it is, that thread owns the document; every
    // use of it here waits for the raster first.
    mutable std::future<Raster> pending;

    // The task making a raster reads the document: it ends before the graphic does.
    ~Impl()
    {
        if (pending.valid())
            pending.wait();
    }

    // The parsed document, parsed on first use; null when it does not parse.
    SvgLayers* document() const;
    QSize pixelsAt(double scaleX, double scaleY) const;
    Raster render(double scaleX, double scaleY) const;
    // What the frame shows, for a kept raster's key; none once the document was parsed (its
    // bytes are gone then), when the frame is drawn anew instead.
    std::optional<uint64_t> contentHash() const;
    // The raster from `store` when it keeps this one; else made, and given to it.
    Raster renderThrough(RasterStore& store, double scaleX, double scaleY, double pixelRatio) const;
    void settle() const;
    const Raster& rasterAt(double scaleX, double scaleY) const;
};

void SvgGraphic::Impl::settle() const
{
    if (!pending.valid())
        return;
    Raster made = pending.get();
    std::swap(rasters[0], rasters[1]);
    rasters[0] = std::move(made);
}

QSize SvgGraphic::Impl::pixelsAt(double scaleX, double scaleY) const
{
    return QSize(std::max(1, int(std::ceil(rect.w * scaleX))), std::max(1, int(std::ceil(rect.h * scaleY))));
}

std::optional<uint64_t> SvgGraphic::Impl::contentHash() const
{
    if (renderer || parseFailed)
        return std::nullopt;
    ContentHash hash;
    hash.add(source);
    hash.add(over);
    hash.add(rect.x);
    hash.add(rect.y);
    for (const TextRun& text : texts) {
        hash.add(text.words);
        hash.add(text.family);
        for (double number : { text.x, text.y, text.size, text.lineStep, text.room })
            hash.add(number);
        hash.add(text.bold);
        hash.add(text.anchor);
        hash.add(text.fill);
        hash.add(text.maxLines);
    }
    return hash.value;
}

SvgGraphic::Impl::Raster SvgGraphic::Impl::renderThrough(RasterStore& store, double scaleX, double scaleY, double pixelRatio) const
{
    const std::optional<uint64_t> content = contentHash();
    if (!content)
        return render(scaleX, scaleY);
    const QSize pixels = pixelsAt(scaleX, scaleY);
    const RasterKey key { *content, pixels.width(), pixels.height(), pixelRatio };
    QImage kept = store.load(key);
    if (!kept.isNull() && kept.size() == pixels)
        return { std::move(kept), scaleX, scaleY };
    Raster made = render(scaleX, scaleY);
    store.save(key, made.image);
    return made;
}

SvgGraphic::Impl::Raster SvgGraphic::Impl::render(double scaleX, double scaleY) const
{
    const QSize pixels = pixelsAt(scaleX, scaleY);
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter raster(&image);
    raster.setRenderHint(QPainter::Antialiasing);
    raster.setRenderHint(QPainter::SmoothPixmapTransform);
    if (SvgLayers* svg = document())
        svg->render(&raster, QRectF(0, 0, pixels.width(), pixels.height()));
    raster.end();
    return { std::move(image), scaleX, scaleY };
}

SvgLayers* SvgGraphic::Impl::document() const
{
    if (!renderer && !parseFailed) {
        renderer = std::make_unique<SvgLayers>();
        if (!renderer->load(source, over, std::move(texts))) {
            renderer.reset();
            parseFailed = true;
        }
        source = QByteArray();
        over = QByteArray();
    }
    return renderer.get();
}

const SvgGraphic::Impl::Raster& SvgGraphic::Impl::rasterAt(double scaleX, double scaleY) const
{
    settle();
    if (rasters[1].isAt(scaleX, scaleY))
        std::swap(rasters[0], rasters[1]);
    if (!rasters[0].isAt(scaleX, scaleY)) {
        std::swap(rasters[0], rasters[1]);
        rasters[0] = onDrawingThread([this, scaleX, scaleY] { return render(scaleX, scaleY); }).get();
    }
    return rasters[0];
}

// [SECTION] SvgGraphic

platform::Result<std::shared_ptr<SvgGraphic>> SvgGraphic::fromData(std::string_view svg, Point offset, std::vector<TextRun> texts,
    std::string_view over)
{
    auto impl = std::make_unique<Impl>();
    impl->source = QByteArray(svg.data(), static_cast<qsizetype>(svg.size()));
    impl->over = QByteArray(over.data(), static_cast<qsizetype>(over.size()));
    impl->texts = std::move(texts);
    const RootCheck root = checkRoot(impl->source);
    if (!root.svgRoot)
        return platform::Failure { "not a readable SVG" };
    QSizeF size;
    if (root.size) {
        size = *root.size;
    } else {
        // Lengths in units the check does not read: the renderer says what they come to.
        SvgLayers* document = impl->document();
        if (!document)
            return platform::Failure { "not a readable SVG" };
        size = document->defaultSize();
    }
    const QSize whole = size.toSize();
    if (whole.isEmpty())
        return platform::Failure { "SVG has no width and height" };
    impl->rect = { offset.x, offset.y, double(whole.width()), double(whole.height()) };
    return std::shared_ptr<SvgGraphic>(new SvgGraphic(std::move(impl)));
}

SvgGraphic::SvgGraphic(std::unique_ptr<Impl> impl)
    : _impl(std::move(impl))
{
}

SvgGraphic::~SvgGraphic() = default;

Rect SvgGraphic::bounds() const
{
    return _impl->rect;
}

bool SvgGraphic::parses() const
{
    _impl->settle();
    return _impl->document() != nullptr;
}

void SvgGraphic::prepareAt(double scaleX, double scaleY, RasterStore* store, double pixelRatio) const
{
    _impl->settle();
    for (const Impl::Raster& raster : _impl->rasters) {
        if (raster.isAt(scaleX, scaleY))
            return;
    }
    const Impl* impl = _impl.get();
    _impl->pending = onDrawingThread([impl, scaleX, scaleY, store, pixelRatio] {
        return store ? impl->renderThrough(*store, scaleX, scaleY, pixelRatio) : impl->render(scaleX, scaleY);
    });
}

void SvgGraphic::draw(QPainter& painter) const
{
    const Rect& r = _impl->rect;
    QRectF target(r.x, r.y, r.w, r.h);
    // Rasters are made in the surface's own pixels: on a window at scale 2 a unit of the artwork
    // covers twice the pixels the world transform says.
    const QTransform t = toDevicePixels(painter);
    bool axisAligned = t.m12() == 0 && t.m21() == 0 && t.m11() > 0 && t.m22() > 0;
    if (!axisAligned) {
        _impl->settle();
        if (SvgLayers* svg = _impl->document())
            svg->render(&painter, target);
        return;
    }
    const Impl::Raster& raster = _impl->rasterAt(t.m11(), t.m22());
    const QImage& cache = raster.image;
    // The raster was made at this very scale, so it goes out snapped to the nearest whole pixel as a
    // plain copy (the cheapest thing a painter does) rather than resampled for a fraction of a pixel.
    const QPointF origin = t.map(target.topLeft());
    const bool sameSize = std::abs(r.w * t.m11() - cache.width()) < 1 && std::abs(r.h * t.m22() - cache.height()) < 1;
    if (sameSize) {
        const QPoint at(int(std::lround(origin.x())), int(std::lround(origin.y())));
        if (const std::vector<QRect>* parts = raster.inkedParts())
            drawPartsAtDevicePixels(painter, at, cache, *parts);
        else
            drawAtDevicePixels(painter, at, cache);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, cache);
    painter.restore();
}

}
