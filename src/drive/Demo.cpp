// The tour: its steps and their shots, the contact sheet, the artwork, focus, picture area and
// language sheets, and the screens on the shapes phones and tablets ship.
//   [Sheets]   contact sheets and the artwork's own pictures
//   [Tour]     the steps, their shots, the focus sheet, the shapes
//   [runDemo]  all of it, in order

#include "drive/Demo.h"

#include "drive/ContactSheet.h"
#include "drive/DemoPictureArea.h"
#include "drive/FocusSheet.h"
#include "drive/ScriptRunner.h"
#include "drive/DrivenPhone.h"
#include "BuildConfig.h"
#include "host/options/Languages.h"
#include "platform/PrintableText.h"
#include "platform/display/drawing/Graphic.h"
#include "platform/display/tree/Stage.h"
#include "platform/qt/services/EncodedPicture.h"
#include "platform/qt/share/WindowSheet.h"
#include "scene/Artwork.h"
#include "scene/Catalogue.h"
#include "share/ShareMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <vector>

namespace host {

namespace {

// [SECTION] Sheets

// A path by the system's own bytes for the name.
std::string localPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// [SECTION] Tour

struct Step {
    const char* title;
    const char* commands; // script lines, separated by ';'
};

// Each step ends in a state worth looking at.
constexpr Step TOUR[] = {
    { "gender screen", "wait 400" },
    { "rate prompt open", "press feedback.feedbackButton; wait 50" },
    { "photo screen entered", "press feedback.feedbackMenu.no; press femaleBtn; wait 400" },
    { "live camera chosen", "press makeBtn; wait 100" },
    { "front camera", "press cameraBtn; wait 100" },
    // A chosen camera delivers its first frame a little later; waiting lets the scan's still hold it.
    { "scanning", "wait 300; press scanBtn; wait 1200" },
    { "female result", "wait 20000" },
    { "new scan: rate prompt", "press newBtn; wait 400" },
    { "picture placed", "press feedback.feedbackMenu.yes; press insertBtn; pick @SAMPLE@; wait 100" },
    { "scan of the picture", "wait 300; press scanBtn; wait 20000" },
    { "back to gender", "press sexBtn; wait 400" },
    { "male result", "press maleBtn; press makeBtn; wait 300; press scanBtn; wait 20000" },
};

// One labelled picture of a contact sheet.
struct Cell {
    QImage picture;
    std::string title;
};

QImage contactSheet(const std::vector<Cell>& cells, int columns, int cellWidth, int cellHeight)
{
    ContactSheet sheet(cells.size(), columns, cellWidth, cellHeight);
    for (size_t i = 0; i < cells.size(); ++i) {
        const QRect area = sheet.pictureArea(i);
        QImage scaled = cells[i].picture.scaled(area.width(), area.height(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        sheet.painter().drawImage(area.x() - 4 + (cellWidth - scaled.width()) / 2, area.y() + (area.height() - scaled.height()) / 2, scaled);
        sheet.label(i, QString::fromStdString(cells[i].title));
    }
    return sheet.finish();
}

// Draws frame `frame` of `symbol` and, on top, its children as the artwork places them.
void drawSymbol(QPainter& painter, const scene::Artwork& artwork, const std::string& symbol, int frame)
{
    // An unknown symbol draws nothing, its children included.
    const scene::SymbolDef* def = artwork.symbol(symbol);
    if (!def)
        return;
    // Frames count from 1 while the vector counts from 0. A number out of range or a frame without
    // a graphic skips only the symbol's own drawing; the children are still drawn.
    if (frame >= 1 && frame <= int(def->frames.size()) && def->frames[frame - 1])
        def->frames[frame - 1]->draw(painter);
    // The painter applies the last transform first, so a child is scaled, then rotated about its
    // own origin, then moved into place. Save and restore keep that from leaking into the next
    // sibling. The recursion ends only because no symbol may contain itself, directly or through
    // its children.
    for (const scene::InstanceDef& child : def->children) {
        painter.save();
        painter.translate(child.x, child.y);
        painter.rotate(child.rotation);
        painter.scale(child.scaleX, child.scaleY);
        drawSymbol(painter, artwork, child.symbol, 1);
        painter.restore();
    }
}

// A stage-sized rectangle of one screen: the instances named in `layers` (bottom to top, each on
// its first frame) and then frame `frame` of the instance `top`.
QImage screenCrop(const scene::Artwork& artwork, int screen, const QRectF& crop, const std::vector<std::string_view>& layers, std::string_view top, int frame)
{
    QImage image(int(crop.width()), int(crop.height()), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before anything is blended onto it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Moves the crop's corner to the image's origin, so everything after it can be placed in stage
    // coordinates.
    painter.translate(-crop.topLeft());
    auto place = [&](std::string_view name, int shown) {
        // A name the screen does not have is passed over, so a layer list may name more than is
        // there.
        if (const scene::InstanceDef* instance = artwork.mainInstance(screen, name)) {
            painter.save();
            painter.translate(instance->x, instance->y);
            drawSymbol(painter, artwork, instance->symbol, shown);
            painter.restore();
        }
    };
    for (std::string_view layer : layers)
        place(layer, 1);
    // Placed last so it lies over the layers, and the one instance whose frame the caller chooses.
    place(top, frame);
    return image;
}

std::string scanFrameTitle(int frame)
{
    // The named states are tested before the ranges, as they would otherwise fall into one of
    // them. A result is its base plus a number from 1, so a frame equal to the male base still
    // belongs to the female range and the next one is male 1.
    std::string what = frame == scene::SCAN_READY ? "ready"
        : frame == scene::SCAN_NO_FACE             ? "no face"
        : frame == scene::SCAN_SCANNING            ? "scanning"
        : frame <= scene::MALE_RESULT_BASE         ? "female " + std::to_string(frame - scene::FEMALE_RESULT_BASE)
                                                   : "male " + std::to_string(frame - scene::MALE_RESULT_BASE);
    return "scanBtn " + std::to_string(frame) + ": " + what;
}

// Where the rate prompt's panel lands on the stage, so its cell can show it close up.
std::optional<QRectF> menuOnStage(const scene::Artwork& artwork)
{
    const scene::InstanceDef* feedback = artwork.mainInstance(scene::GENDER_SCREEN, scene::FEEDBACK);
    const scene::SymbolDef* overlay = feedback ? artwork.symbol(feedback->symbol) : nullptr;
    // With no overlay the loop runs over an empty list. The conditional yields a temporary copy of
    // the children, which the loop keeps alive until it ends.
    for (const scene::InstanceDef& child : overlay ? overlay->children : std::vector<scene::InstanceDef> {}) {
        const scene::SymbolDef* menu = child.name == scene::FEEDBACK_MENU ? artwork.symbol(child.symbol) : nullptr;
        if (menu && !menu->frames.empty() && menu->frames.front()) {
            const display::Rect r = menu->frames.front()->bounds();
            // Adds up the overlay's position, the menu's position in it and the corner of the
            // menu's graphic. Scale and rotation are not counted, so the result holds for a menu
            // placed with neither.
            return QRectF(feedback->x + child.x + r.x, feedback->y + child.y + r.y, r.w, r.h);
        }
    }
    return std::nullopt;
}

// Every frame of scanBtn and net, over what lies beneath them on the photo screen, and the rate
// prompt open over the gender screen: the whole artwork in one picture.
std::vector<Cell> artworkCells(const scene::Artwork& artwork)
{
    std::vector<Cell> cells;
    const scene::InstanceDef* scan = artwork.mainInstance(scene::PHOTO_SCREEN, scene::SCAN_BTN);
    const scene::SymbolDef* scanSymbol = scan ? artwork.symbol(scan->symbol) : nullptr;
    // A missing instance or symbol leaves scanSymbol null, and the loop then adds no cells.
    for (int frame = 1; scanSymbol && frame <= int(scanSymbol->frames.size()); ++frame) {
        const display::Rect r = scanSymbol->frames[frame - 1] ? scanSymbol->frames[frame - 1]->bounds() : display::Rect {};
        // The crop follows each frame's own bounds, as the frames may differ in size. The margin
        // of 20 on each side is why the width and height grow by 40.
        QRectF crop(scan->x + r.x - 20, scan->y + r.y - 20, r.w + 40, r.h + 40);
        cells.push_back({ screenCrop(artwork, scene::PHOTO_SCREEN, crop, { "background2" }, scene::SCAN_BTN, frame), scanFrameTitle(frame) });
    }
    const scene::InstanceDef* net = artwork.mainInstance(scene::PHOTO_SCREEN, scene::NET);
    const scene::SymbolDef* netSymbol = net ? artwork.symbol(net->symbol) : nullptr;
    for (int frame = 1; netSymbol && frame <= int(netSymbol->frames.size()); ++frame) {
        // Unlike the scan control's crops, this one is the same for every frame, so the frames of
        // the net can be compared cell by cell.
        QRectF crop(net->x - 20, net->y - 20, scene::PICTURE_AREA_SIDE + 40, scene::PICTURE_AREA_SIDE + 40);
        cells.push_back({ screenCrop(artwork, scene::PHOTO_SCREEN, crop, { "background2", scene::VIDEO_CONT }, scene::NET, frame), "net " + std::to_string(frame) });
    }
    QRectF stage(0, 0, artwork.stageWidth, artwork.stageHeight);
    cells.push_back({ screenCrop(artwork, scene::GENDER_SCREEN, stage, { "background1", scene::TOP_BANNER, scene::FEMALE_BTN, scene::MALE_BTN }, scene::FEEDBACK, 1),
        "rate prompt over the gender screen" });
    // The same scene again, cut down to the panel with a margin of 20; left out when the panel
    // cannot be found.
    if (std::optional<QRectF> menu = menuOnStage(artwork))
        cells.push_back({ screenCrop(artwork, scene::GENDER_SCREEN, menu->adjusted(-20, -20, 20, 20), { "background1" }, scene::FEEDBACK, 1), "rate prompt: feedbackMenu, yes, no" });
    return cells;
}

int writeArtworkSheet(const QString& out)
{
    scene::ArtworkLoad load = scene::loadArtwork(scene::builtInArtworkFiles());
    if (!load) {
        std::cerr << "demo: " << load.error() << std::endl;
        return 1;
    }
    const std::vector<Cell> cells = artworkCells(*(*load));
    if (auto written = qtplatform::writePicture(localPath(out + "/artwork-sheet.png"), contactSheet(cells, 6, 300, 230)); !written) {
        std::cerr << "demo: " << platform::printableText(written.error()) << std::endl;
        return 1;
    }
    return 0;
}

// The share sheet over `result` as a phone 360 pixels wide shows it, in the interface language:
// whether each of its buttons holds its word.
QImage sheetOver(const QImage& result, const std::string& language)
{
    struct Quiet final : platform::Trace, platform::DebugLog {
        void line(std::string_view) override { }
        void write(std::string_view) override { }
    } quiet;
    const QSizeF phone(360, 640);
    std::string code = language;
    std::replace(code.begin(), code.end(), '_', '-');
    const std::string_view message = share::shareMessage(code);
    qtplatform::WindowSheet sheet({ QCoreApplication::translate("ShareSheet", "Share with ..."), QString::fromUtf8(message.data(), qsizetype(message.size())),
                                      QString::fromUtf8(config::DOWNLOAD_LINK), result, QString() },
        { quiet, quiet }, [] { });
    sheet.resize(phone);
    QImage image(phone.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.drawImage(QRectF(QPointF(0, 0), phone), result);
    sheet.draw(painter);
    return image;
}

// The screens whose words a translation must fit, in every language side by side: a row per
// language of the gender screen, the photo screen, a result with its buttons, the share sheet over
// it and the rate prompt.
int writeLanguageSheet(const QString& out)
{
    const std::string kept = catalogueInUse();
    std::vector<Cell> cells;
    for (std::string_view language : INTERFACE_LANGUAGES) {
        useCatalogue(std::string(language));
        scene::ArtworkLoad load = scene::loadArtwork(scene::builtInArtworkFiles());
        if (!load) {
            useCatalogue(kept);
            std::cerr << "demo: " << load.error() << std::endl;
            return 1;
        }
        const scene::Artwork& artwork = **load;
        const std::string name(language);
        const QRectF whole(0, 0, artwork.stageWidth, artwork.stageHeight);
        cells.push_back({ screenCrop(artwork, scene::GENDER_SCREEN, whole, { "background1", scene::TOP_BANNER, scene::FEMALE_BTN, scene::MALE_BTN }, {}, 1),
            name + ": gender screen" });
        cells.push_back({ screenCrop(artwork, scene::PHOTO_SCREEN, whole, { "background2", "net2", scene::VIDEO_CONT, scene::MAKE_BTN, scene::INSERT_BTN }, {}, 1),
            name + ": photo screen" });
        const QImage result = screenCrop(artwork, scene::PHOTO_SCREEN, whole, { "background2", "net2", scene::SEX_BTN, scene::NEW_BTN, scene::SHARE_BTN },
            scene::SCAN_BTN, scene::FEMALE_RESULT_BASE + 2);
        cells.push_back({ result, name + ": a result" });
        cells.push_back({ sheetOver(result, name), name + ": share sheet" });
        if (std::optional<QRectF> menu = menuOnStage(artwork))
            cells.push_back({ screenCrop(artwork, scene::GENDER_SCREEN, menu->adjusted(-20, -20, 20, 20), { "background1" }, scene::FEEDBACK, 1),
                name + ": rate prompt" });
    }
    useCatalogue(kept);
    if (auto written = qtplatform::writePicture(localPath(out + "/language-sheet.png"), contactSheet(cells, 5, 300, 420)); !written) {
        std::cerr << "demo: " << platform::printableText(written.error()) << std::endl;
        return 1;
    }
    return 0;
}

platform::Result<std::string> samplePicture(const QString& folder)
{
    // A picture of our own for the pick step, so the tour needs nothing from outside.
    QImage sample(800, 600, QImage::Format_RGB32);
    QPainter painter(&sample);
    QLinearGradient sky(0, 0, 0, 600);
    sky.setColorAt(0, QColor(255, 196, 120));
    sky.setColorAt(1, QColor(120, 80, 200));
    painter.fillRect(sample.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(255, 224, 189));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(400, 300), 170, 220);
    painter.setBrush(QColor(60, 40, 30));
    painter.drawEllipse(QPointF(340, 260), 22, 28);
    painter.drawEllipse(QPointF(460, 260), 22, 28);
    painter.setPen(QPen(QColor(160, 60, 60), 12, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Qt takes arc angles in sixteenths of a degree, anticlockwise from three o'clock: from 200
    // through 270, the bottom, to 340, which draws a smile.
    painter.drawArc(QRectF(320, 300, 160, 110), 200 * 16, 140 * 16);
    // Painting has to be finished before the image is read for writing.
    painter.end();
    const std::string path = localPath(folder + "/sample-picture.jpg");
    if (auto written = qtplatform::writePicture(path, sample, "JPEG", 90); !written)
        return platform::Failure { written.error() };
    return path;
}

// Runs the tour's steps in order and writes each step's shot as NN.png; the shots with their
// titles, or nothing once a step or a write failed (and said why).
std::optional<std::vector<Cell>> runTour(DrivenPhone& host, const QString& out, const std::string& sample)
{
    std::ostringstream dumps;
    ScriptRunner runner(host, dumps);
    std::vector<Cell> shots;
    for (const Step& step : TOUR) {
        std::string commands = step.commands;
        for (size_t at; (at = commands.find("@SAMPLE@")) != std::string::npos;)
            commands.replace(at, 8, sample);
        std::istringstream lines(commands);
        for (std::string line; std::getline(lines, line, ';');) {
            if (auto outcome = runner.execute(line); !outcome) {
                std::cerr << "demo: step '" << step.title << "': " << outcome.error() << std::endl;
                return std::nullopt;
            }
        }
        QImage shot = host.renderDisplay();
        char name[64];
        std::snprintf(name, sizeof name, "/%02zu.png", shots.size() + 1);
        if (auto written = qtplatform::writePicture(localPath(out + name), shot); !written) {
            std::cerr << "demo: " << platform::printableText(written.error()) << std::endl;
            return std::nullopt;
        }
        shots.push_back({ shot, std::to_string(shots.size() + 1) + ". " + step.title });
    }
    return shots;
}

// The screens phones and tablets ship, upright and on their side: a scan's result (from the photo
// screen the focus sheet leaves) and the gender screen, each drawn edge to edge at each shape (shape-WxH-result.png, ...), and the
// shapes side by side. The display is given back its own size after.
constexpr std::pair<int, int> SHAPES[] = { { 360, 640 }, { 720, 1440 }, { 1080, 2400 }, { 1440, 720 }, { 1536, 2048 } };

int writeShapes(DrivenPhone& host, const QString& out)
{
    const int width = host.stage().displayWidth(), height = host.stage().displayHeight();
    std::vector<Cell> cells;
    for (const char* screen : { "result", "gender" }) {
        host.pressPath(std::string(std::string_view(screen) == "gender" ? scene::SEX_BTN : scene::SCAN_BTN));
        host.wait(std::string_view(screen) == "gender" ? 400 : 20000);
        for (auto [w, h] : SHAPES) {
            host.resizeDisplay(w, h);
            QImage shot = host.renderDisplay();
            const std::string name = std::to_string(w) + "x" + std::to_string(h);
            if (auto written = qtplatform::writePicture(localPath(out + QString::fromStdString("/shape-" + name + "-" + screen + ".png")), shot); !written) {
                std::cerr << "demo: " << platform::printableText(written.error()) << std::endl;
                return 1;
            }
            cells.push_back({ std::move(shot), name + ": " + screen });
        }
    }
    host.resizeDisplay(width, height);
    if (auto written = qtplatform::writePicture(localPath(out + "/shapes-sheet.png"), contactSheet(cells, 5, 300, 300)); !written) {
        std::cerr << "demo: " << platform::printableText(written.error()) << std::endl;
        return 1;
    }
    return 0;
}

// Each control with the keyboard's focus ring on it, side by side.
int writeFocusSheet(DrivenPhone& host, const QString& out)
{
    std::vector<Cell> focus;
    for (FocusPicture& picture : focusPictures(host))
        focus.push_back({ std::move(picture.picture), std::move(picture.title) });
    if (focus.empty()) {
        std::cerr << "demo: no focus pictures for the focus sheet" << std::endl;
        return 1;
    }
    if (auto written = qtplatform::writePicture(localPath(out + "/focus-sheet.png"), contactSheet(focus, 4, 240, 240 * 16 / 9)); !written) {
        std::cerr << "demo: " << platform::printableText(written.error()) << std::endl;
        return 1;
    }
    return 0;
}

}

// [SECTION] runDemo

int runDemo(DrivenPhone& host, const std::string& folder)
{
    const QString out = QString::fromStdString(folder);
    if (!QDir().mkpath(out)) {
        std::cerr << "demo: cannot make the folder '" << folder << "'" << std::endl;
        return 1;
    }
    const auto sampleWritten = samplePicture(out);
    if (!sampleWritten) {
        std::cerr << "demo: " << platform::printableText(sampleWritten.error()) << std::endl;
        return 1;
    }
    const std::optional<std::vector<Cell>> tour = runTour(host, out, *sampleWritten);
    if (!tour)
        return 1;
    const std::vector<Cell>& shots = *tour;
    if (auto written = qtplatform::writePicture(localPath(out + "/contact-sheet.png"), contactSheet(shots, 4, 240, 240 * 16 / 9)); !written) {
        std::cerr << "demo: " << platform::printableText(written.error()) << std::endl;
        return 1;
    }
    if (int status = writeArtworkSheet(out))
        return status;
    if (int status = writeFocusSheet(host, out))
        return status;
    if (int status = writePictureAreaSheet(out))
        return status;
    if (int status = writeShapes(host, out))
        return status;
    // Its Chinese rows need the system's faces, which the tour's own language may not have asked for.
    host.addSystemFaces();
    if (int status = writeLanguageSheet(out))
        return status;
    std::cout << "demo: " << shots.size() << " pictures, the contact sheet, the artwork sheet, the focus sheet, the picture area sheet, the screens on five shapes and the language sheet written to " << QDir(out).absolutePath().toStdString() << std::endl;
    return 0;
}

}
