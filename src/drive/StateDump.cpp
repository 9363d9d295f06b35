/*
 * Turns the current state of the app and of what is drawn over it into one line of JSON, changing
 * nothing in either. The DrivenPhone overload gathers the sources and hands them to the
 * DumpSources one, which builds the root object from small helpers, one for each nested part.
 * Coordinates come in two kinds: elements are measured in the main clip's space, while sheet and
 * gallery parts keep the rectangles their windows report. Optional sources leave their key out
 * when absent.
 */
#include "drive/StateDump.h"

#include "app/Main.h"
#include "drive/DrivenPhone.h"
#include "platform/audio/MixerSoundSystem.h"
#include "platform/display/pictures/ContentKind.h"
#include "platform/display/tree/ElementPath.h"
#include "platform/display/pictures/PictureElement.h"
#include "platform/display/tree/Stage.h"
#include "platform/display/video/VideoElement.h"
#include "platform/qt/picker/WindowGallery.h"
#include "platform/qt/share/WindowSheet.h"
#include "scene/Artwork.h"
#include "scene/Catalogue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace host {

namespace {

QJsonObject boundsJson(const display::Rect& r)
{
    return { { "x", r.x }, { "y", r.y }, { "w", r.w }, { "h", r.h } };
}

QJsonObject elementsJson(const app::Main& main)
{
    QJsonObject elements;
    // Adds one entry under its path. A path that leads to no element is skipped, so a reader must
    // take a missing key as "not there now" and not as an error.
    auto describe = [&](const std::string& path) {
        display::Element* element = display::elementAtPath(main, path);
        if (!element)
            return;
        // The content bounds are in the element's own space; mapping them into main's makes a
        // nested element, such as the button inside the feedback clip, comparable with a top-level
        // one.
        QJsonObject o = boundsJson(element->transformTo(&main).mapRect(element->contentBounds()));
        auto* clip = dynamic_cast<display::Clip*>(element);
        o["shown"] = element->visible();
        // An element that is not a clip has no timeline and is reported as standing on frame 1 of
        // 1, so the keys are there for both sorts.
        o["frame"] = clip ? clip->currentFrame() : 1;
        o["frames"] = clip ? clip->totalFrames() : 1;
        o["handlers"] = element->pressHandlerCount();
        elements[QString::fromStdString(path)] = o;
    };
    // Any frame other than the photo screen is described with the gender screen's names; the
    // feedback elements below are looked up on both.
    if (main.currentFrame() == scene::PHOTO_SCREEN) {
        for (auto name : scene::PHOTO_ELEMENTS)
            describe(std::string(name));
    } else {
        for (auto name : scene::GENDER_ELEMENTS)
            describe(std::string(name));
    }
    describe(std::string(scene::FEEDBACK));
    describe(std::string(scene::FEEDBACK) + "." + std::string(scene::FEEDBACK_BUTTON));
    describe(std::string(scene::FEEDBACK) + "." + std::string(scene::FEEDBACK_MENU));
    return elements;
}

QJsonArray pictureAreaJson(const app::Main& main)
{
    QJsonArray area;
    display::Element* videoCont = main.childByName(scene::VIDEO_CONT);
    if (!videoCont)
        return area;
    // The container's own graphic comes first, ahead of the children. It is written with scale 1
    // and no rotation, so its entry has the same keys as a child's.
    if (videoCont->graphic()) {
        QJsonObject own = boundsJson(videoCont->graphic()->bounds());
        own["kind"] = "artwork";
        own["scaleX"] = 1;
        own["scaleY"] = 1;
        own["rotation"] = 0;
        area.append(own);
    }
    for (const auto& child : videoCont->children()) {
        QJsonObject o = boundsJson(child->bounds());
        o["kind"] = display::contentKind(*child);
        // These replace the x and y that boundsJson took from the bounds: a child is reported at
        // its own position, while w and h still come from its bounds.
        o["x"] = child->x();
        o["y"] = child->y();
        o["scaleX"] = child->scaleX();
        o["scaleY"] = child->scaleY();
        o["rotation"] = child->rotation();
        area.append(o);
    }
    return area;
}

QJsonObject partJson(const QString& name, const QRectF& r)
{
    return { { "name", name }, { "x", r.x() }, { "y", r.y() }, { "w", r.width() }, { "h", r.height() } };
}

QJsonObject sheetJson(const qtplatform::WindowSheet& sheet)
{
    QJsonArray buttons;
    for (const qtplatform::WindowSheet::Part& part : sheet.parts()) {
        // Parts with another role are left out, here and in the gallery, so a new role stays
        // invisible in the dump until it gets a branch.
        if (part.role == qtplatform::WindowSheet::PartRole::Button)
            buttons.append(partJson(part.name, part.rect));
    }
    return { { "buttons", buttons }, { "status", sheet.actions().status() } };
}

QJsonObject galleryJson(const qtplatform::WindowGallery& gallery)
{
    QJsonArray pictures, buttons;
    for (const qtplatform::WindowGallery::Part& part : gallery.parts()) {
        const QJsonObject shown = partJson(part.name, part.rect);
        if (part.role == qtplatform::WindowGallery::PartRole::Thumbnail)
            pictures.append(shown);
        else if (part.role == qtplatform::WindowGallery::PartRole::Button)
            buttons.append(shown);
    }
    const QRectF grid = gallery.gridRect();
    return { { "pictures", pictures }, { "buttons", buttons },
        { "grid", QJsonObject { { "x", grid.x() }, { "y", grid.y() }, { "w", grid.width() }, { "h", grid.height() } } } };
}

}

std::string stateDump(const DumpSources& s)
{
    QJsonArray playing;
    for (const auto& voice : s.sounds.playing())
        playing.append(QJsonObject { { "sound", QString::fromStdString(voice.name) }, { "loops", voice.loops } });

    // QJsonObject keeps its keys sorted, so the output follows the alphabet and not the order
    // written here. With no top child or no interstitial the key stays, holding an empty string.
    QJsonObject root {
        { "screen", s.main.currentFrame() },
        { "display", QJsonObject { { "w", s.stage.displayWidth() }, { "h", s.stage.displayHeight() } } },
        { "stage", QJsonObject { { "w", s.artwork.stageWidth }, { "h", s.artwork.stageHeight } } },
        { "volume", s.sounds.volume() },
        { "elements", elementsJson(s.main) },
        { "videoCont", pictureAreaJson(s.main) },
        { "playing", playing },
        { "top", s.main.topChild() ? QString::fromStdString(s.main.topChild()->name()) : QString() },
        { "clicks", s.main.clickCount() },
        { "interstitial", s.interstitial ? QString::fromStdString(*s.interstitial) : QString() },
    };
    // The cast picks one QJsonValue constructor: int64_t may be a different type from qint64 and
    // would then be ambiguous. The test is for presence, so time 0 is still written.
    if (s.time)
        root["time"] = qint64(*s.time);
    if (s.gallery)
        root["gallery"] = galleryJson(*s.gallery);
    if (s.sheet)
        root["sheet"] = sheetJson(*s.sheet);
    return QJsonDocument(root).toJson(QJsonDocument::Compact).toStdString();
}

std::string stateDump(DrivenPhone& host)
{
    // The braces fill DumpSources by position, so reordering its members means reordering this
    // list.
    return stateDump({ host.main(), host.stage(), host.artwork(), host.sounds(), host.interstitialTag(), host.virtualNow(), host.gallery(), host.sheet() });
}

}
