/*
 * Generates a complete small artwork in memory: SVG rectangles, silent WAV files and the
 * scene.json that ties them together by path. artworkFiles fills a map from path to contents, and
 * filesFrom wraps such a map as the lookup function the artwork loader reads from. Sizes,
 * positions and colours are fixed here, and tests work out press points and expected pixels from
 * them. A path written in scene.json must match its map key exactly.
 */
#include "FixtureArtwork.h"

#include <cstdio>

namespace fixture {

// The fill goes into the markup as it is, so it must be a valid SVG paint; "none" draws nothing.
// The whole text has to fit in 511 characters, as snprintf cuts off the rest.
std::string rectSvg(int width, int height, const std::string& fill)
{
    char svg[512];
    std::snprintf(svg, sizeof svg,
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"><rect width="%d" height="%d" fill="%s"/></svg>)",
        width, height, width, height, width, height, fill.c_str());
    return svg;
}

namespace {

// A frame of 460 by 460 whose middle shows nothing, so a still shows white there.
std::string pictureAreaSvg()
{
    // Two red bands, each 20 high, leave y 20 to 440 unpainted.
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="460" height="460" viewBox="0 0 460 460">)"
           R"(<rect x="0" y="0" width="460" height="20" fill="#ff0000"/><rect x="0" y="440" width="460" height="20" fill="#ff0000"/></svg>)";
}

std::string wavBytes()
{
    // 44-byte header and four silent 16-bit mono samples at 44.1 kHz.
    std::string wav = "RIFF";
    // WAV numbers are little-endian, so the lowest byte goes first: 44100, or 0xAC44, becomes 44
    // AC 00 00.
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) wav.push_back(char((v >> (8 * i)) & 0xFF)); };
    auto put16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) wav.push_back(char((v >> (8 * i)) & 0xFF)); };
    // The RIFF size leaves out the first 8 bytes: 36 of remaining header plus 8 of samples make
    // 44, in a file of 52.
    put32(36 + 8);
    wav += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(1);
    put32(44100);
    // Bytes per second: 44100 samples of one channel at 2 bytes each. This and the block size of 2
    // below must change along with the format.
    put32(88200);
    put16(2);
    put16(16);
    wav += "data";
    put32(8);
    wav.append(8, '\0');
    return wav;
}

// Gives the inside of a JSON array numbered from 1: "net" and 2 yield "svg/net-1.svg",
// "svg/net-2.svg". A count of zero gives an empty list.
std::string frames(const std::string& prefix, int count)
{
    std::string list;
    for (int i = 1; i <= count; ++i)
        list += (i > 1 ? ", " : "") + ("\"svg/" + prefix + "-" + std::to_string(i) + ".svg\"");
    return list;
}

// Gives each frame its own colour, so a test can tell frames apart by pixel: 2 gives 106, 194 and
// 138, or #6ac28a. Because 53 is odd, the red part alone does not repeat within 256 frames. The
// text is 7 characters, which with the terminator fills the buffer.
std::string colour(int i)
{
    char c[8];
    std::snprintf(c, sizeof c, "#%02x%02x%02x", (i * 53) % 256, (i * 97) % 256, (i * 29 + 80) % 256);
    return c;
}

}

Files artworkFiles(const ArtworkOptions& options)
{
    Files files;
    auto svg = [&](const std::string& name, int w, int h, const std::string& fill) { files["svg/" + name + ".svg"] = rectSvg(w, h, fill); };
    svg("background1", 640, 1136, "#202040");
    svg("background2", 640, 1136, "#204020");
    svg("topBanner", 560, 120, "#ffcc00");
    svg("maleBtn", 240, 240, "#3060ff");
    svg("femaleBtn", 240, 240, "#ff3080");
    files["svg/videoCont.svg"] = pictureAreaSvg();
    std::string areaFrames = "\"svg/videoCont.svg\"";
    // Starts at 2 because the unnumbered videoCont.svg is the first frame, so a setting below 2
    // still leaves one frame.
    for (int i = 2; i <= options.pictureAreaFrames; ++i) {
        svg("videoCont-" + std::to_string(i), 460, 460, colour(i));
        areaFrames += ", \"svg/videoCont-" + std::to_string(i) + ".svg\"";
    }
    // The net lies exactly over the picture area, and its empty fill leaves the picture below
    // visible.
    for (int i = 1; i <= options.netFrames; ++i)
        files["svg/net-" + std::to_string(i) + ".svg"] = rectSvg(460, 460, "none");
    for (int i = 1; i <= options.scanFrames; ++i)
        svg("scanBtn-" + std::to_string(i), 460, 200, colour(i));
    svg("makeBtn", 220, 120, "#00aa00");
    svg("insertBtn", 220, 120, "#00aaaa");
    svg("cameraBtn", 88, 88, "#aaaa00");
    svg("shareBtn", 160, 120, "#aa00aa");
    svg("newBtn", 160, 120, "#aa5500");
    svg("sexBtn", 160, 120, "#5500aa");
    svg("net2", 640, 36, "#444444");
    svg("feedbackButton", 88, 88, "#ffffff");
    svg("feedbackMenu", 500, 300, "#eeeeee");
    svg("yes", 180, 100, "#00ff00");
    svg("no", 180, 100, "#ff0000");
    for (auto name : { "ClickSnd", "ScanSnd", "ColorSnd", "BackSnd" })
        files[std::string("sounds/") + name + ".wav"] = wavBytes();

    // Every symbol is named after itself, as a screen reader would read it.
    auto clip = [](const std::string& name) {
        return "\"" + name + "\": {\"accessibleName\": \"" + name + "\", \"frames\": [\"svg/" + name + ".svg\"]}";
    };
    // The placed element takes its symbol's name, which is what lets tests use paths such as
    // feedback.feedbackMenu.no.
    auto place = [](const std::string& name, int x, int y) {
        return "{\"name\": \"" + name + "\", \"symbol\": \"" + name + "\", \"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) + "}";
    };
    // Both main frames use this same text, so the feedback overlay has one name and position on
    // either screen.
    std::string feedback = place("feedback", 540, 20);
    // Children are listed from back to front: the background comes first and feedback last, so its
    // prompt lies over the controls. feedback has a null frame and shows just its children. The
    // leading std::string is needed because two literals cannot be added.
    files["scene.json"] = std::string("{\n")
        + "\"stage\": {\"width\": 640, \"height\": 1136},\n"
        + "\"sounds\": {\"ClickSnd\": \"sounds/ClickSnd.wav\", \"ScanSnd\": \"sounds/ScanSnd.wav\", \"ColorSnd\": \"sounds/ColorSnd.wav\", \"BackSnd\": \"sounds/BackSnd.wav\"},\n"
        + "\"symbols\": {\n"
        + clip("background1") + ",\n" + clip("background2") + ",\n" + clip("topBanner") + ",\n" + clip("maleBtn") + ",\n"
         + clip("femaleBtn") + ",\n" + "\"videoCont\": {\"accessibleName\": \"videoCont\", \"frames\": [" + areaFrames + "]},\n" + clip("makeBtn") + ",\n" + clip("insertBtn") + ",\n"
        + clip("cameraBtn") + ",\n" + clip("newBtn") + ",\n" + clip("sexBtn") + ",\n" + clip("net2") + ",\n"
        + clip("feedbackButton") + ",\n" + clip("yes") + ",\n" + clip("no") + ",\n"
        + "\"net\": {\"frames\": [" + frames("net", options.netFrames) + "]},\n"
        + "\"scanBtn\": {\"accessibleName\": \"scanBtn\", \"frames\": [" + frames("scanBtn", options.scanFrames) + "]},\n"
        + "\"shareBtn\": {\"class\": \"ShareButton\", \"accessibleName\": \"shareBtn\", \"frames\": [\"svg/shareBtn.svg\"]},\n"
        + "\"feedbackMenu\": {\"accessibleName\": \"feedbackMenu\", \"frames\": [\"svg/feedbackMenu.svg\"], \"children\": [" + place("yes", 40, 180) + ", " + place("no", 280, 180) + "]},\n"
        + "\"feedback\": {\"class\": \"feedbackcopy_4\", \"frames\": [null], \"children\": [" + place("feedbackButton", 0, 0) + ", "
        + "{\"name\": \"feedbackMenu\", \"symbol\": \"feedbackMenu\", \"x\": -460, \"y\": 700}]}\n"
        + "},\n"
        + "\"main\": {\"frames\": [\n"
        + "[" + place("background1", 0, 0) + ", " + place("topBanner", 40, 40) + ", " + place("maleBtn", 60, 400) + ", "
        + place("femaleBtn", 340, 400) + ", " + feedback + "],\n"
        + "[" + place("background2", 0, 0) + ", " + place("videoCont", VIDEO_X, VIDEO_Y) + ", " + place("net", VIDEO_X, VIDEO_Y) + ", "
        + place("scanBtn", 90, 700) + ", " + place("makeBtn", 90, 700) + ", " + place("insertBtn", 330, 700) + ", "
        + place("cameraBtn", 462, 210) + ", " + place("shareBtn", 40, 960) + ", " + place("newBtn", 240, 960) + ", "
        + place("sexBtn", 440, 960) + ", " + place("net2", 0, 1100) + ", " + feedback + "]\n"
        + "]}\n}\n";
    return files;
}

scene::ArtworkFiles filesFrom(Files files)
{
    // The lambda owns the map, so it can be called after this function returns. An unknown path
    // gives nullopt, which differs from a file with empty contents.
    return [files = std::move(files)](const std::string& path) -> std::optional<std::string> {
        auto it = files.find(path);
        if (it == files.end())
            return std::nullopt;
        return it->second;
    };
}

}
