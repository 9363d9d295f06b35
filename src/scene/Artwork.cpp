// The artwork loader: the manifest, the symbols and their frames, the backdrop and the screens'
// openings, then the checks of what the logic relies on.
//   [Artwork]            lookups on the loaded artwork
//   [Loader]             reading the manifest and the files it names
//   [Checks]             the catalogue, the overlay, the picture area, the names
//   [Entry points]       loadArtwork, builtInArtworkFiles

#include "scene/Artwork.h"

#include "platform/display/drawing/SvgGraphic.h"
#include "scene/Catalogue.h"

#include <QCoreApplication>
#include <QFile>
#include <QResource>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <set>

namespace scene {

// [SECTION] Artwork

const SymbolDef* Artwork::symbol(std::string_view id) const
{
    // The pointer leads into the artwork's own map. An id that isn't there gives null:
    // checkReferences turns that null into an error for symbols that are placed, so the checks
    // after it follow references without testing again.
    auto it = symbols.find(id);
    return it == symbols.end() ? nullptr : &it->second;
}

// Frames count from 1 here while the list counts from 0, so frame 2 reads mainFrames[1]. A frame
// out of range and a name missing from the frame both answer null, and checkCatalogue uses that
// answer to prove absence as well as presence.
const InstanceDef* Artwork::mainInstance(int frame, std::string_view name) const
{
    if (frame < 1 || frame > static_cast<int>(mainFrames.size()))
        return nullptr;
    // The first match is the only one, since readInstances refuses two instances of one name in
    // the same list.
    for (const InstanceDef& instance : mainFrames[frame - 1]) {
        if (instance.name == name)
            return &instance;
    }
    return nullptr;
}

namespace {

// The words in the interface language: the catalogue's translation when there is one.
std::string translated(const char* context, const std::string& english, const std::string& frame = {})
{
    if (english.empty())
        return english;
    // The frame's path serves as the disambiguation, so the same English words on two frames can
    // have different translations. Without a frame, null asks for the entry that has none.
    return QCoreApplication::translate(context, english.c_str(), frame.empty() ? nullptr : frame.c_str()).toStdString();
}

// The height of a capital of the bundled bold face, in its size: what lines up two titles' tops.
constexpr double CAPITAL_HEIGHT = 0.73;
// From one line of a name its translator wrote in two to the next, in its size.
constexpr double NAME_LINE_STEP = 0.9;

// A result's title in the interface language. Where the language puts an adjective after its noun
// (le chat curieux, el gato curioso), the animal comes first, still in its big type: the two lines
// change places, each keeping its size, the animal's capitals starting where the adjective's did.
// A name its translator wrote in two lines (RATON / LAVEUR) takes a line more, and what follows
// it moves down by a line and keeps to two.
void arrangeTitle(FrameTexts& words)
{
    // The place of a part, or the count of parts when the frame lacks it. The indexes are used on
    // words.texts, so the two lists have to run in parallel, and a missing part shows as an index
    // past the end.
    const auto at = [&](const char* part) {
        return size_t(std::find(words.parts.begin(), words.parts.end(), part) - words.parts.begin());
    };
    const size_t adjective = at("adjective"), animal = at("animal"), about = at("about");
    // readFrame sends every frame with recorded words through here; one that lacks either half of
    // a title is left as it was.
    if (adjective >= words.texts.size() || animal >= words.texts.size())
        return;
    display::TextRun& name = words.texts[animal];
    // A name of size 100 holding a line break gives 90 here, a name on one line gives 0. The break
    // is looked for in the translated words, so they must be in place before this runs.
    const double extra = name.words.find('\n') != std::string::npos ? NAME_LINE_STEP * name.size : 0;
    //: The order of a result's title (YOU ARE THE / CURIOUS / CAT) in your language: translate as
    //: "animal adjective" where the adjective follows its noun (le chat curieux); the animal is the
    //: big word either way.
    if (QCoreApplication::translate("artwork", "adjective animal", "the order of a result's title") == "animal adjective") {
        display::TextRun& quality = words.texts[adjective];
        // Worked out before quality.y changes, as it needs the adjective's old place. With the
        // adjective at y 100 and size 40 and the animal at size 100, the animal goes to 100 + 0.73
        // * 60 = 143.8: both capitals then start at 70.8 (100 - 29.2 and 143.8 - 73).
        const double nameY = quality.y + CAPITAL_HEIGHT * (name.size - quality.size);
        // The adjective takes the animal's old line, lower by the extra line when the name has
        // two: from 200 to 290 for a two-line name of size 100.
        quality.y = name.y + extra;
        name.y = nameY;
    }
    // Holds for both orders: whether or not the lines changed places, a name in two lines pushes
    // down what comes below it.
    if (extra > 0) {
        name.lineStep = extra;
        name.maxLines = 2;
        // The text after the title is optional, unlike the two halves of the title itself.
        if (about < words.texts.size()) {
            words.texts[about].y += extra;
            words.texts[about].maxLines = 2;
        }
    }
}

// Gathers the first problem found; every later step is skipped once there is one.
// [SECTION] Loader

class Loader {
public:
    // A loader serves for one load: run gives its artwork away on success.
    explicit Loader(const ArtworkFiles& files)
        : _files(files)
    {
    }

    ArtworkLoad run();

private:
    // A step of the load: done, or the reason the artwork cannot be used.
    using Step = platform::Result<>;

    // For files that have to exist. The words' file is optional, so readTexts asks _files directly
    // instead.
    platform::Result<FileBytes> read(const std::string& path, const std::string& what);
    Step readInstances(const QJsonValue& value, const std::string& where, std::vector<InstanceDef>& out);
    Step readTexts();
    Step readSymbol(const std::string& id, const QJsonObject& object);
    Step readFrame(const std::string& id, const QJsonValue& frame, SymbolDef& symbol);
    Step readAccessibility(const std::string& id, const QJsonObject& object, SymbolDef& symbol);
    Step readBackdrop(const QJsonArray& pieces);
    Step readOpenings(const QJsonArray& screens);
    // The path holds the symbols entered on the way down to these instances, and is given back as
    // it came.
    Step checkReferences(const std::string& where, const std::vector<InstanceDef>& instances, std::set<std::string>& path);
    Step checkCatalogue();
    Step checkOverlay();
    Step checkPictureArea();
    Step checkNames();
    const SymbolDef* symbolAt(std::string_view path) const;

    // Held by reference, so the caller's function must outlive the loader.
    const ArtworkFiles& _files;
    // Filled step by step and handed out only when every check has passed; after a failure it goes
    // with the loader, so no caller receives half an artwork.
    std::unique_ptr<Artwork> _artwork = std::make_unique<Artwork>();
    // The words by the path of the SVG they belong to, as recorded in English; readFrame
    // translates a copy.
    std::map<std::string, FrameTexts, std::less<>> _texts;
};

platform::Result<FileBytes> Loader::read(const std::string& path, const std::string& what)
{
    auto data = _files(path);
    if (!data)
        return platform::Failure { "artwork: " + what + " '" + path + "' is missing" };
    return std::move(*data);
}

Loader::Step Loader::readInstances(const QJsonValue& value, const std::string& where, std::vector<InstanceDef>& out)
{
    // A missing value is refused too, while an empty list is accepted.
    if (!value.isArray())
        return platform::Failure { "artwork: " + where + " must be a list of instances" };
    // Names need to be unique only within one list; the same name may appear again in another
    // symbol or on the other screen. The lookups by name all take the first match, so a duplicate
    // would never be reached.
    std::set<std::string> names;
    for (const QJsonValue& item : value.toArray()) {
        // An item that is no object reads as an empty one, and is refused below for lacking a
        // name.
        QJsonObject o = item.toObject();
        InstanceDef instance;
        instance.name = o.value("name").toString().toStdString();
        instance.symbol = o.value("symbol").toString().toStdString();
        if (instance.name.empty() || instance.symbol.empty())
            return platform::Failure { "artwork: an instance in " + where + " lacks a name or a symbol" };
        if (!names.insert(instance.name).second)
            return platform::Failure { "artwork: " + where + " holds two instances named '" + instance.name + "'" };
        // Numbers left out, or of another type, place the instance at the origin, unscaled and not
        // turned.
        instance.x = o.value("x").toDouble(0);
        instance.y = o.value("y").toDouble(0);
        instance.scaleX = o.value("scaleX").toDouble(1);
        instance.scaleY = o.value("scaleY").toDouble(1);
        instance.rotation = o.value("rotation").toDouble(0);
        out.push_back(std::move(instance));
    }
    return platform::Done {};
}

// Artwork without words has no file of them.
Loader::Step Loader::readTexts()
{
    auto data = _files(std::string(TEXTS_FILE));
    if (!data)
        return platform::Done {};
    // A file that is there but cannot be parsed fails the load; only its absence is accepted.
    auto texts = parseFrameTexts(data->view());
    if (!texts)
        return platform::Failure { texts.error() };
    _texts = std::move(*texts);
    return platform::Done {};
}

Loader::Step Loader::readSymbol(const std::string& id, const QJsonObject& object)
{
    SymbolDef symbol;
    symbol.id = id;
    // A symbol without a class is a plain clip. Any other class name is taken as it stands here;
    // checkReferences refuses unknown ones when it meets the symbol where it is placed.
    symbol.className = object.value("class").toString(QString::fromUtf8(CLIP_CLASS.data(), CLIP_CLASS.size())).toStdString();
    QJsonArray frames = object.value("frames").toArray();
    if (frames.isEmpty())
        return platform::Failure { "artwork: symbol '" + id + "' has no frames" };
    for (const QJsonValue& frame : frames) {
        TRY(readFrame(id, frame, symbol));
    }
    // Frames that draw nothing add no entry to these lists when they are read, so ones at the end
    // still have to be made up for. For the frames a, null, b, null the lists hold 3 entries at
    // this point and 4 afterwards.
    symbol.frameAccessibleNames.resize(symbol.frames.size());
    symbol.frameTexts.resize(symbol.frames.size());
    symbol.frameAccessibleDescriptions.resize(symbol.frames.size());
    symbol.frameCreatures.resize(symbol.frames.size());
    // Simplified first, so line breaks and runs of spaces in the manifest do not change the key
    // the translation is looked up by.
    symbol.accessibleName = translated(ACCESSIBLE_CONTEXT, object.value("accessibleName").toString().simplified().toStdString());
    symbol.accessibleDescription = translated(ACCESSIBLE_CONTEXT, object.value("accessibleDescription").toString().simplified().toStdString());
    symbol.clip = object.value("clip").toBool(false);
    // Children may be left out, but what is given must be a list.
    if (object.contains("children"))
        TRY(readInstances(object.value("children"), "symbol '" + id + "'", symbol.children));
    // After the children, because the element that Escape presses is looked for among them.
    TRY(readAccessibility(id, object, symbol));
    // Whether the children's symbols exist cannot be told yet, as some may be read later;
    // checkReferences finds out once all are in.
    _artwork->symbols.emplace(id, std::move(symbol));
    return platform::Done {};
}

// One frame of a symbol: its SVG (with the words the generator recorded for it, in the interface
// language, and the shapes over them), where it sits, and what it says to a screen reader.
Loader::Step Loader::readFrame(const std::string& id, const QJsonValue& frame, SymbolDef& symbol)
{
    // An empty frame keeps its place in the list, so the frames after it keep their numbers.
    if (frame.isNull()) {
        symbol.frames.push_back(nullptr);
        return platform::Done {};
    }
    std::string path;
    display::Point offset;
    std::string frameName;
    std::string frameDescription;
    std::string creature;
    // A plain string is the short form: the path alone, with no offset, no accessible texts and no
    // creature.
    if (frame.isString()) {
        path = frame.toString().toStdString();
    } else if (frame.isObject()) {
        path = frame.toObject().value("svg").toString().toStdString();
        offset = { frame.toObject().value("x").toDouble(0), frame.toObject().value("y").toDouble(0) };
        frameName = translated(ACCESSIBLE_CONTEXT, frame.toObject().value("accessibleName").toString().simplified().toStdString());
        frameDescription = translated(ACCESSIBLE_CONTEXT, frame.toObject().value("accessibleDescription").toString().simplified().toStdString());
        creature = translated(ACCESSIBLE_CONTEXT, frame.toObject().value("creature").toString().simplified().toStdString());
    }
    // Reached as well by a frame that is neither null, a string nor an object, since its path
    // stays empty.
    if (path.empty())
        return platform::Failure { "artwork: symbol '" + id + "' has a frame that names no SVG" };
    TRY_ASSIGN(const FileBytes data, read(path, "SVG of symbol '" + id + "'"));
    FrameTexts words;
    // Declared out here because the graphic below is given a view of these bytes, which must still
    // exist then.
    std::optional<FileBytes> over;
    if (auto found = _texts.find(path); found != _texts.end()) {
        // A copy, so that a second symbol using the same SVG starts from the recorded places
        // again; arranging a title that had already been arranged would swap its lines back.
        words = found->second;
        for (size_t i = 0; i < words.texts.size(); ++i) {
            // Runs not marked as translated keep the words they were recorded with.
            if (words.translated[i])
                words.texts[i].words = translated(ARTWORK_CONTEXT, words.english[i], path);
        }
        // Only after the translation, which decides whether the name has a line break, and before
        // the graphic is made from these texts.
        arrangeTitle(words);
        if (!words.over.empty()) {
            TRY_ASSIGN(over, read(words.over, "SVG over the words of '" + path + "'"));
        }
    }
    auto graphic = display::SvgGraphic::fromData(data.view(), offset, words.texts, over ? over->view() : std::string_view());
    if (!graphic)
        return platform::Failure { "artwork: SVG '" + path + "' of symbol '" + id + "': " + graphic.error() };
    symbol.frames.push_back(std::move(*graphic));
    // An entry per frame, a frame that draws nothing (which has none) included.
    for (auto* entries : { &symbol.frameAccessibleNames, &symbol.frameAccessibleDescriptions, &symbol.frameCreatures })
        entries->resize(symbol.frames.size());
    // After the resize the last entry is this frame's own. For a null frame followed by an SVG the
    // lists grow from 0 to 2, the first entry staying empty.
    symbol.frameAccessibleNames.back() = std::move(frameName);
    symbol.frameAccessibleDescriptions.back() = std::move(frameDescription);
    symbol.frameCreatures.back() = std::move(creature);
    symbol.frameTexts.resize(symbol.frames.size());
    symbol.frameTexts.back() = std::move(words);
    return platform::Done {};
}

Loader::Step Loader::readBackdrop(const QJsonArray& pieces)
{
    using Place = display::Backdrop::Place;
    static const std::pair<const char*, Place> PLACES[] = {
        { "display", Place::Display }, { "stage", Place::Stage }, { "left", Place::Left },
        { "right", Place::Right }, { "top", Place::Top }, { "bottom", Place::Bottom },
    };
    std::vector<display::Backdrop::Piece> out;
    for (const QJsonValue& value : pieces) {
        const QJsonObject piece = value.toObject();
        const std::string path = piece.value("svg").toString().toStdString();
        const QString place = piece.value("place").toString();
        // The names are matched exactly, and a missing place is refused like an unknown one. A
        // place added to the table also needs adding to the message below.
        const auto* found = std::find_if(std::begin(PLACES), std::end(PLACES), [&](const auto& p) { return place == p.first; });
        if (found == std::end(PLACES))
            return platform::Failure { "artwork: the backdrop piece '" + path + "' has no place of display, stage, left, right, top or bottom" };
        TRY_ASSIGN(const FileBytes data, read(path, "backdrop piece"));
        // A piece on the stage may lie partly beyond it: its canvas starts at its x and y there.
        auto graphic = display::SvgGraphic::fromData(data.view(), { piece.value("x").toDouble(0), piece.value("y").toDouble(0) });
        if (!graphic)
            return platform::Failure { "artwork: backdrop piece '" + path + "': " + graphic.error() };
        // The pieces keep the manifest's order.
        out.push_back({ std::move(*graphic), found->second });
    }
    // Made even when the manifest has no pieces, so the backdrop is then an empty one and not
    // null.
    _artwork->backdrop = std::make_shared<display::Backdrop>(std::move(out));
    return platform::Done {};
}

Loader::Step Loader::readOpenings(const QJsonArray& screens)
{
    for (const QJsonValue& screen : screens) {
        std::vector<double> rows;
        for (const QJsonValue& row : screen.toArray()) {
            // Anything but a number becomes -1, which the range test refuses.
            const double at = row.toDouble(-1);
            // Each row must lie strictly below the one before and strictly inside the stage. On a
            // stage 1136 high, 200 then 600 passes; 600 then 200 fails at the 200, and so do 0,
            // 1136 and a repeated row.
            if (!(at > (rows.empty() ? 0 : rows.back()) && at < _artwork->stageHeight))
                return platform::Failure { "artwork: a screen's openings must be rows within the stage, top to bottom" };
            rows.push_back(at);
        }
        _artwork->openings.push_back(std::move(rows));
    }
    // One list for each main frame: screens the manifest gives no openings get an empty list, and
    // lists beyond the last frame are dropped. The main frames must therefore be read before this
    // step.
    _artwork->openings.resize(_artwork->mainFrames.size());
    return platform::Done {};
}

Loader::Step Loader::readAccessibility(const std::string& id, const QJsonObject& object, SymbolDef& symbol)
{
    // Without a role the symbol keeps its default; a misspelt one fails the load instead of being
    // passed over.
    const QString role = object.value("accessibleRole").toString();
    if (role == "heading")
        symbol.accessibleRole = AccessibleRole::Heading;
    else if (role == "image")
        symbol.accessibleRole = AccessibleRole::Image;
    else if (role == "text")
        symbol.accessibleRole = AccessibleRole::Text;
    else if (!role.isEmpty())
        return platform::Failure { "artwork: symbol '" + id + "' has an unknown accessibleRole '" + role.toStdString() + "'" };
    symbol.accessibleEscape = object.value("accessibleEscape").toString().toStdString();
    symbol.accessiblePrimary = object.value("accessiblePrimary").toBool(false);
    // The name must be that of a direct child; one deeper down is not found.
    if (!symbol.accessibleEscape.empty()
        && std::none_of(symbol.children.begin(), symbol.children.end(), [&](const InstanceDef& c) { return c.name == symbol.accessibleEscape; }))
        return platform::Failure { "artwork: symbol '" + id + "' lets Escape press '" + symbol.accessibleEscape + "', which it does not hold" };
    return platform::Done {};
}

// [SECTION] Checks

Loader::Step Loader::checkReferences(const std::string& where, const std::vector<InstanceDef>& instances, std::set<std::string>& path)
{
    // Walks down through every placed symbol, depth first. Symbols that no screen reaches are not
    // visited, so neither their class nor their children are checked.
    for (const InstanceDef& instance : instances) {
        const SymbolDef* symbol = _artwork->symbol(instance.symbol);
        if (!symbol)
            return platform::Failure { "artwork: " + where + " places '" + instance.name + "' of unknown symbol '" + instance.symbol + "'" };
        if (symbol->className != CLIP_CLASS && symbol->className != SHARE_BUTTON_CLASS && symbol->className != FEEDBACK_CLASS)
            return platform::Failure { "artwork: symbol '" + symbol->id + "' has unknown class '" + symbol->className + "'" };
        // The set holds only the symbols being walked through, not all those seen. If A holds B
        // and C, and C holds B as well, B is entered twice without complaint; if B held A, the
        // second insert of A would fail. This is also what ends the recursion on a cycle.
        if (!path.insert(symbol->id).second)
            return platform::Failure { "artwork: symbol '" + symbol->id + "' contains itself" };
        const Step inside = checkReferences("symbol '" + symbol->id + "'", symbol->children, path);
        // Taken out before the result is looked at, so the next sibling may place the same symbol
        // again.
        path.erase(symbol->id);
        TRY(inside);
    }
    return platform::Done {};
}

Loader::Step Loader::checkCatalogue()
{
    // First, because what follows looks up elements by screen and then uses them without testing
    // for null.
    if (_artwork->mainFrames.size() != 2)
        return platform::Failure { "artwork: the main clip must have exactly 2 frames, it has " + std::to_string(_artwork->mainFrames.size()) };
    // Checks both ways: an element of one screen must be there and must also be absent from the
    // other.
    auto requireOn = [&](std::string_view name, int frame, bool present) -> Step {
        bool found = _artwork->mainInstance(frame, name) != nullptr;
        if (found == present)
            return platform::Done {};
        return platform::Failure { "artwork: '" + std::string(name) + "' must " + (present ? "be" : "not be") + " on main frame " + std::to_string(frame) };
    };
    for (auto name : GENDER_ELEMENTS) {
        TRY(requireOn(name, GENDER_SCREEN, true));
        TRY(requireOn(name, PHOTO_SCREEN, false));
    }
    for (auto name : PHOTO_ELEMENTS) {
        TRY(requireOn(name, PHOTO_SCREEN, true));
        TRY(requireOn(name, GENDER_SCREEN, false));
    }
    TRY(requireOn(FEEDBACK, GENDER_SCREEN, true));
    TRY(requireOn(FEEDBACK, PHOTO_SCREEN, true));
    // Neither is null: the two requirements just above have passed.
    const InstanceDef* feedback1 = _artwork->mainInstance(GENDER_SCREEN, FEEDBACK);
    const InstanceDef* feedback2 = _artwork->mainInstance(PHOTO_SCREEN, FEEDBACK);
    // Symbol and position are what is compared.
    if (feedback1->symbol != feedback2->symbol || feedback1->x != feedback2->x || feedback1->y != feedback2->y)
        return platform::Failure { "artwork: 'feedback' must be the same instance on both main frames" };

    // Used without a null test, so the scan button, like the share button below, has to be among
    // the elements required on the photo screen above.
    const SymbolDef* scan = _artwork->symbol(_artwork->mainInstance(PHOTO_SCREEN, SCAN_BTN)->symbol);
    if (static_cast<int>(scan->frames.size()) != SCAN_FRAMES)
        return platform::Failure { "artwork: 'scanBtn' must have " + std::to_string(SCAN_FRAMES) + " frames, it has " + std::to_string(scan->frames.size()) };
    const SymbolDef* share = _artwork->symbol(_artwork->mainInstance(PHOTO_SCREEN, SHARE_BTN)->symbol);
    if (share->className != SHARE_BUTTON_CLASS)
        return platform::Failure { "artwork: 'shareBtn' must be of class ShareButton" };
    return platform::Done {};
}

Loader::Step Loader::checkOverlay()
{
    // Relies on checkCatalogue for the instance and on checkReferences for its symbol, so both
    // must have passed.
    const SymbolDef* feedback = _artwork->symbol(_artwork->mainInstance(GENDER_SCREEN, FEEDBACK)->symbol);
    if (feedback->className != FEEDBACK_CLASS)
        return platform::Failure { "artwork: 'feedback' must be of class feedbackcopy_4" };
    auto childSymbol = [&](const SymbolDef* parent, std::string_view name) -> platform::Result<const SymbolDef*> {
        for (const InstanceDef& child : parent->children) {
            if (child.name == name)
                return _artwork->symbol(child.symbol); // known: the references were checked first
        }
        return platform::Failure { "artwork: '" + parent->id + "' must hold an element named '" + std::string(name) + "'" };
    };
    TRY_ASSIGN(const SymbolDef* menu, childSymbol(feedback, FEEDBACK_MENU));
    // Only the element's presence matters here; its symbol is not needed. The menu's symbol is
    // kept because the next two are looked for inside it.
    TRY(childSymbol(feedback, FEEDBACK_BUTTON));
    TRY(childSymbol(menu, YES));
    TRY(childSymbol(menu, NO));
    return platform::Done {};
}

Loader::Step Loader::checkPictureArea()
{
    static const std::string PICTURE_AREA_SHAPE = "artwork: 'videoCont' must be a " + std::to_string(int(PICTURE_AREA_SIDE)) + " by "
        + std::to_string(int(PICTURE_AREA_SIDE)) + " box at its own origin";
    const InstanceDef* area = _artwork->mainInstance(PHOTO_SCREEN, VIDEO_CONT);
    // The size is judged below from the frames' own bounds, which equal the size on the stage only
    // for an instance at its natural scale and angle. Its x and y are free.
    if (area->scaleX != 1 || area->scaleY != 1 || area->rotation != 0)
        return platform::Failure { "artwork: 'videoCont' must not be scaled or turned" };
    const SymbolDef* symbol = _artwork->symbol(area->symbol);
    // Children are refused because the bounds below are those of the frames alone.
    if (!symbol->children.empty())
        return platform::Failure { PICTURE_AREA_SHAPE };
    // Every frame, since the area changes frames as pictures come and go.
    for (const auto& frame : symbol->frames) {
        // A frame that draws nothing counts as an empty box, and so is refused like one of the
        // wrong size.
        const display::Rect r = frame ? frame->bounds() : display::Rect {};
        if (r.x != 0 || r.y != 0 || r.w != PICTURE_AREA_SIDE || r.h != PICTURE_AREA_SIDE)
            return platform::Failure { PICTURE_AREA_SHAPE };
    }
    return platform::Done {};
}

// The symbol of the instance at a dot path from the main clip, on whichever screen places it.
const SymbolDef* Loader::symbolAt(std::string_view path) const
{
    // The screens are tried in order and the first that holds the whole path answers.
    for (const auto& screen : _artwork->mainFrames) {
        const std::vector<InstanceDef>* level = &screen;
        const SymbolDef* symbol = nullptr;
        std::string_view rest = path;
        // For the path "a.b" the first turn finds a among the screen's instances and moves to its
        // children with "b" left; the second finds b, sees no further dot and stops. A part that
        // isn't found leaves symbol null, and the next screen is tried.
        while (level) {
            const size_t dot = rest.find('.');
            const std::string_view part = rest.substr(0, dot);
            auto it = std::find_if(level->begin(), level->end(), [&](const InstanceDef& i) { return i.name == part; });
            symbol = it == level->end() ? nullptr : _artwork->symbol(it->symbol);
            if (!symbol || dot == std::string_view::npos)
                break;
            level = &symbol->children;
            rest = rest.substr(dot + 1);
        }
        if (symbol && rest.find('.') == std::string_view::npos)
            return symbol;
    }
    return nullptr;
}

// A screen reader finds controls by name, so a control without one would be an unnamed button
// to a blind user.
Loader::Step Loader::checkNames()
{
    for (auto path : PRESSABLE_ELEMENTS) {
        const SymbolDef* symbol = symbolAt(path);
        // An element that no screen places is passed over here. The name must be the symbol's own;
        // names on its frames do not count.
        if (symbol && symbol->accessibleName.empty())
            return platform::Failure { "artwork: '" + std::string(path) + "' takes presses but has no accessibleName" };
    }
    return platform::Done {};
}

// The order matters: the stage's height and the main frames come before the openings, the words
// before the symbols that show them, and the references before the checks that follow them. The
// first failure ends the load.
ArtworkLoad Loader::run()
{
    TRY_ASSIGN(const FileBytes manifest, read("scene.json", "manifest"));
    QJsonParseError parseError;
    const std::string_view manifestBytes = manifest.view();
    // The byte array only points at the manifest's bytes, so manifest has to stay alive while they
    // are parsed.
    QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromRawData(manifestBytes.data(), qsizetype(manifestBytes.size())), &parseError);
    if (document.isNull() || !document.isObject())
        return platform::Failure { "artwork: scene.json is not valid JSON: " + parseError.errorString().toStdString() };
    QJsonObject root = document.object();

    _artwork->title = root.value("title").toString().toStdString();
    // A size that is missing, not a number or not whole (640.5) reads as 0 and is refused below.
    _artwork->stageWidth = root.value("stage").toObject().value("width").toInt();
    _artwork->stageHeight = root.value("stage").toObject().value("height").toInt();
    if (_artwork->stageWidth <= 0 || _artwork->stageHeight <= 0)
        return platform::Failure { "artwork: the stage needs a positive width and height" };

    // Fonts may be left out, but each one listed must be there.
    for (const QJsonValue& font : root.value("fonts").toArray()) {
        TRY_ASSIGN(FileBytes data, read(font.toString().toStdString(), "font"));
        _artwork->fonts.push_back(std::move(data));
    }
    QJsonObject sounds = root.value("sounds").toObject();
    // Goes by the names the program needs, not by the manifest's: a missing one fails the load, an
    // extra one is never read.
    for (auto name : SOUNDS) {
        QString path = sounds.value(QString::fromUtf8(name.data(), name.size())).toString();
        if (path.isEmpty())
            return platform::Failure { "artwork: the sound '" + std::string(name) + "' is missing" };
        TRY_ASSIGN(FileBytes data, read(path.toStdString(), "sound '" + std::string(name) + "'"));
        _artwork->sounds.emplace(std::string(name), std::move(data));
    }

    TRY(readTexts());
    QJsonObject symbols = root.value("symbols").toObject();
    for (auto it = symbols.begin(); it != symbols.end(); ++it)
        TRY(readSymbol(it.key().toStdString(), it.value().toObject()));

    QJsonArray frames = root.value("main").toObject().value("frames").toArray();
    for (int i = 0; i < frames.size(); ++i) {
        // Added first and then filled in place, so the list's last frame is the one being read.
        // The messages count frames from 1, as mainInstance does.
        _artwork->mainFrames.emplace_back();
        TRY(readInstances(frames[i], "main frame " + std::to_string(i + 1), _artwork->mainFrames.back()));
    }
    TRY(readBackdrop(root.value("backdrop").toArray()));
    TRY(readOpenings(root.value("main").toObject().value("openings").toArray()));
    // One set serves for all screens, as each walk leaves it empty again.
    std::set<std::string> path;
    for (size_t i = 0; i < _artwork->mainFrames.size(); ++i)
        TRY(checkReferences("main frame " + std::to_string(i + 1), _artwork->mainFrames[i], path));

    // Must stay ahead of the overlay and picture area checks, which use elements it has proved to
    // be there.
    TRY(checkCatalogue());
    TRY(checkOverlay());
    TRY(checkPictureArea());
    TRY(checkNames());
    return std::move(_artwork);
}

}

// [SECTION] Entry points

ArtworkLoad loadArtwork(const ArtworkFiles& files)
{
    // The loader lives until this statement ends, and so never outlasts the reference it holds to
    // files.
    return Loader(files).run();
}

// The function returned captures nothing, so it can be kept for as long as wanted. The path
// "scene.json" is looked up as ":/artwork/scene.json".
ArtworkFiles builtInArtworkFiles()
{
    return [](const std::string& path) -> std::optional<FileBytes> {
        const QString name = QString::fromStdString(":/artwork/" + path);
        // Stored uncompressed, a resource is read straight from the program's own pages, which
        // stay mapped for as long as the program runs.
        QResource resource(name);
        // Only uncompressed data can be handed out without a copy; compressed resources, and names
        // that aren't found, go on to the file below.
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.data())
            return FileBytes::lasting({ reinterpret_cast<const char*>(resource.data()), size_t(resource.size()) });
        QFile file(name);
        // For a missing file nothing is returned and no error raised: Loader::read makes it a
        // failure, readTexts takes it to mean artwork without words.
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        // What is read here is a temporary, so the result holds a copy of its own, unlike the
        // mapped bytes above.
        return FileBytes(file.readAll().toStdString());
    };
}

}
