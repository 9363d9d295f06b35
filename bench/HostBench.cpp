// In-process figures of the real host pieces on a 1080x1920 display: a whole frame of the photo
// screen with a live video, the still the scan captures of the picture area, and the screenshot a
// share takes of the whole display. The host runs on virtual time, so the simulated camera delivers
// a new frame exactly when a benchmark asks for one; making that frame is the camera's work, not
// the app's, and is left out of the timing.

#include "InProcessApp.h"

#include "platform/display/tree/Render.h"
#include "platform/display/tree/Stage.h"
#include "platform/qt/services/DrawingThreads.h"
#include "scene/Artwork.h"
#include "scene/Catalogue.h"
#include "scene/SceneBuilder.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

constexpr int CAMERA_FRAME_MS = 34; // a little more than one frame at 30 frames a second
constexpr uint32_t OPAQUE_WHITE = 0xFFFFFFFF;

// Made on first use and let go before the application object, which the host's pieces need.
std::unique_ptr<bench::InProcessApp> photoApp;
std::unique_ptr<bench::InProcessApp> resultApp;

// A new app on the photo screen with the back camera's video live in the picture area.
std::unique_ptr<bench::InProcessApp> onLiveCamera()
{
    auto made = std::make_unique<bench::InProcessApp>(bench::InProcessApp::phoneOptions(true), false);
    made->runFor(1000);
    made->press("maleBtn");
    made->runFor(200);
    made->press("makeBtn");
    made->runFor(200);
    return made;
}

bench::InProcessApp& photoScreen()
{
    if (!photoApp)
        photoApp = onLiveCamera();
    return *photoApp;
}

// The result screen after a scan of the live video, where the share button takes its screenshot.
bench::InProcessApp& resultScreen()
{
    if (!resultApp) {
        auto made = onLiveCamera();
        made->press("scanBtn");
        made->runFor(10000);
        if (!made->element("shareBtn").visible())
            bench::fail("the scan did not reach its result");
        resultApp = std::move(made);
    }
    return *resultApp;
}

void nextCameraFrame(benchmark::State& state, bench::InProcessApp& app)
{
    state.PauseTiming();
    app.runFor(CAMERA_FRAME_MS);
    state.ResumeTiming();
}

// What the window asks for each time the display changed: the whole display as one picture.
void photoScreenFrame(benchmark::State& state)
{
    bench::InProcessApp& app = photoScreen();
    for (auto _ : state) {
        nextCameraFrame(state, app);
        QImage frame = app.host().renderDisplay();
        benchmark::DoNotOptimize(frame.constBits());
    }
}

// What the scan does when it starts: the picture area, video included, drawn into a still.
void stillCapture(benchmark::State& state)
{
    bench::InProcessApp& app = photoScreen();
    display::Element& area = app.element("videoCont");
    const int width = int(std::floor(area.width()));
    const int height = int(std::floor(area.height()));
    for (auto _ : state) {
        nextCameraFrame(state, app);
        display::Picture still(width, height, OPAQUE_WHITE);
        display::drawInto(still, area);
        benchmark::DoNotOptimize(still.premultipliedData());
    }
    state.counters["width"] = width;
    state.counters["height"] = height;
}

// What the share button does when pressed: the whole display drawn into a screenshot. The window
// showed the result through the display's kept frame; what the video changed since is drawn again.
void screenshot(benchmark::State& state)
{
    bench::InProcessApp& app = resultScreen();
    display::Stage& stage = app.host().stage();
    static_cast<void>(app.host().renderDisplay()); // the window showed the result when it came
    for (auto _ : state) {
        // The live video goes on under the still, so the press finds a frame or more of it to draw.
        nextCameraFrame(state, app);
        display::Picture shot = stage.screenshot();
        benchmark::DoNotOptimize(shot.premultipliedData());
    }
}

// The gender screen drawn for the first time on a WIDTH x HEIGHT display at `pixelRatio`: every
// frame of it parsed and rasterised at the screen's scale, and the display composed. A fresh artwork each time, loaded
// outside the timing (loading reads only the frames' roots; parsing waits for the first draw).
void firstRasterAt(benchmark::State& state, const int WIDTH, const int HEIGHT, double pixelRatio)
{
    static bool fontsRegistered = false;
    for (auto _ : state) {
        state.PauseTiming();
        scene::ArtworkLoad load = scene::loadArtwork(scene::builtInArtworkFiles());
        if (!load)
            bench::fail(load.error());
        if (!fontsRegistered) {
            for (const scene::FileBytes& font : (*load)->fonts)
                QFontDatabase::addApplicationFontFromData(QByteArray(font.view().data(), qsizetype(font.view().size())));
            fontsRegistered = true;
        }
        scene::SceneBuilder builder(*(*load));
        // The two classes with logic draw as plain clips of their artwork; the overlay's prompt
        // starts hidden, as the overlay hides it.
        for (auto name : { scene::SHARE_BUTTON_CLASS, scene::FEEDBACK_CLASS }) {
            builder.registerClass(std::string(name), [](scene::ElementParts parts) -> std::unique_ptr<display::Element> {
                auto clip = std::make_unique<display::Clip>(parts.name, parts.frames);
                parts.adoptInto(*clip);
                return clip;
            });
        }
        display::Stage stage(WIDTH, HEIGHT, pixelRatio);
        const double scale = std::min(double(WIDTH) / (*load)->stageWidth, double(HEIGHT) / (*load)->stageHeight);
        auto root = std::make_unique<display::Element>("main");
        root->setScale(scale, scale);
        root->setPosition((WIDTH - (*load)->stageWidth * scale) / 2, (HEIGHT - (*load)->stageHeight * scale) / 2);
        for (const scene::InstanceDef& instance : (*load)->mainFrames.front())
            root->addChild(builder.build(instance));
        if (display::Element* feedback = root->childByName(scene::FEEDBACK)) {
            if (display::Element* menu = feedback->childByName(scene::FEEDBACK_MENU))
                menu->setVisible(false);
        }
        stage.addChild(std::move(root));
        state.ResumeTiming();
        // As the window's first paint draws it: the whole display into its kept frame.
        const display::Picture& frame = stage.frame();
        benchmark::DoNotOptimize(frame.premultipliedData());
        state.PauseTiming();
        // The artwork and its rasters go outside the timing.
        stage.removeChild(stage.topChild());
        (*load).reset();
        state.ResumeTiming();
    }
}

void genderFirstRaster(benchmark::State& state) { firstRasterAt(state, 450, 800, 1); }
// A phone of 720x1440 pixels: at scale 1, and at scale 2 (a 360x720 display), where the rasters
// are made in the screen's pixels, so both make the same pixels.
void genderFirstRasterPhoneAt1(benchmark::State& state) { firstRasterAt(state, 720, 1440, 1); }
void genderFirstRasterPhoneAt2(benchmark::State& state) { firstRasterAt(state, 360, 720, 2); }

}

// Processor time of the whole process, not of the calling thread alone: Qt's raster engine hands
// parts of large fills and copies to its thread pool, and the main thread's own time would leave
// that work out (and count only the handing over).
BENCHMARK(genderFirstRaster)->Unit(benchmark::kMillisecond)->MinTime(0.5)->MeasureProcessCPUTime();
BENCHMARK(genderFirstRasterPhoneAt1)->Unit(benchmark::kMillisecond)->MinTime(0.5)->MeasureProcessCPUTime();
BENCHMARK(genderFirstRasterPhoneAt2)->Unit(benchmark::kMillisecond)->MinTime(0.5)->MeasureProcessCPUTime();
BENCHMARK(photoScreenFrame)->Unit(benchmark::kMillisecond)->MinTime(0.5)->MeasureProcessCPUTime();
BENCHMARK(stillCapture)->Unit(benchmark::kMillisecond)->MinTime(0.5)->MeasureProcessCPUTime();
BENCHMARK(screenshot)->Unit(benchmark::kMillisecond)->MinTime(0.5)->MeasureProcessCPUTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    qtplatform::limitDrawingThreads(); // as the program does, for the first raster too
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    photoApp.reset();
    resultApp.reset();
    return 0;
}
