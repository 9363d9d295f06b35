#include "platform/qt/share/DesktopShareService.h"

#include "platform/display/drawing/Picture.h"
#include "platform/display/drawing/PictureImage.h"
#include "platform/files/FileWriter.h"
#include "platform/qt/services/EncodedPicture.h"

#include <QImage>

#include <charconv>
#include <filesystem>
#include <cerrno>
#include <limits>
#include <system_error>

namespace qtplatform {

namespace fs = std::filesystem;

namespace {

// Another writer in the same folder can take a name between the look and the rename; after this
// many taken names in a row the share gives up rather than spin.
constexpr int NAME_ATTEMPTS = 100;

// N of "share-N.png" or "share-N.txt"; 0 for any other name.
uint64_t shareNumber(const std::string& name)
{
    constexpr std::string_view PREFIX = "share-";
    if (name.size() <= PREFIX.size() + 4 || name.compare(0, PREFIX.size(), PREFIX) != 0)
        return 0;
    const std::string_view extension = std::string_view(name).substr(name.size() - 4);
    if (extension != ".png" && extension != ".txt")
        return 0;
    const char* begin = name.data() + PREFIX.size();
    const char* end = name.data() + name.size() - 4;
    uint64_t number = 0;
    auto [stop, error] = std::from_chars(begin, end, number);
    // The largest number has no next one, so it counts as no share name at all.
    if (error != std::errc() || stop != end || number == std::numeric_limits<uint64_t>::max())
        return 0;
    return number;
}

// Whether anything at all sits at `path`: a file, a folder, a symlink, even one that leads nowhere.
bool taken(const fs::path& path)
{
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

fs::path sharePath(const std::string& folder, uint64_t number, const char* extension)
{
    return fs::path(folder) / ("share-" + std::to_string(number) + extension);
}

// Written whole or not at all, never over anything at the name (FileWriter.h), by the name's own
// bytes: Qt's file classes would turn a folder name that is not UTF-8 into another name.
files::WriteResult saveWhole(const fs::path& path, std::string_view bytes)
{
    return files::writeFile(path.string(), bytes, files::Existing::Keep);
}

// What a refused or failed write of the picture tells the person: a folder they may not write in,
// or a write that went wrong.
qtplatform::ShareFailure failureOf(const files::WriteResult& written)
{
    const int error = written.failure().errorNumber;
    const bool forbidden = error == EACCES || error == EPERM || error == EROFS;
    return forbidden ? qtplatform::ShareFailure::NotWritable : qtplatform::ShareFailure::WriteFailed;
}

std::string shareText(std::string_view message, std::string_view link, const platform::ShareOptions& options)
{
    std::string text;
    auto put = [&](std::string_view key, std::string_view value) {
        text.append(key).append(": ").append(value).append("\n");
    };
    put("message", message);
    put("link", link);
    put("title", options.title);
    put("presentation", std::to_string(int(options.presentX)) + " " + std::to_string(int(options.presentY)) + " "
            + std::to_string(int(options.presentWidth)) + " " + std::to_string(int(options.presentHeight)));
    put("openIn", options.openIn ? "on" : "off");
    return text;
}

}

uint64_t nextShareNumber(const std::string& folder)
{
    uint64_t highest = 0;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        highest = std::max(highest, shareNumber(it->path().filename().string()));
    return highest + 1;
}

DesktopShareService::DesktopShareService(std::string folder, std::string language, platform::Trace& trace, platform::DebugLog& log)
    : _folder(std::move(folder))
    , _language(std::move(language))
    , _trace(trace)
    , _log(log)
{
}

void DesktopShareService::prepare()
{
    _trace.line("share.prepare");
}

void DesktopShareService::share(std::string_view message, const display::Picture& screenshot, std::string_view link, const platform::ShareOptions& options)
{
    qtplatform::traceShare(_trace, _language, link, screenshot);
    if (_folder.empty())
        return;
    Failure failure;
    if (screenshot.empty()) {
        fail({ qtplatform::ShareFailure::NoScreenshot, "the screenshot is empty" });
        return;
    }
    if (!ensureFolder(failure)) {
        fail(failure);
        return;
    }
    const std::string text = shareText(message, link, options);
    // Looked up at every share, not once a run: another run may be writing into the same folder.
    uint64_t number = std::max(_next, nextShareNumber(_folder));
    for (int attempt = 0; attempt < NAME_ATTEMPTS; ++attempt, ++number) {
        switch (writeShare(number, text, screenshot, failure)) {
        case Outcome::Written:
            _next = number + 1;
            return;
        case Outcome::Failed:
            fail(failure);
            return;
        case Outcome::NameTaken:
            break;
        }
    }
    fail({ qtplatform::ShareFailure::NoFreeName, "every name up to share-" + std::to_string(number - 1) + " is taken" });
}

bool DesktopShareService::ensureFolder(Failure& failure) const
{
    std::error_code error;
    const fs::file_status status = fs::status(_folder, error);
    if (fs::exists(status)) {
        if (fs::is_directory(status))
            return true;
        failure = { qtplatform::ShareFailure::NotAFolder, _folder + " is not a folder" };
        return false;
    }
    if (!fs::create_directories(_folder, error) && !fs::is_directory(_folder)) {
        failure = { qtplatform::ShareFailure::NoFolder, "cannot make the folder " + _folder + ": " + error.message() };
        return false;
    }
    return true;
}

DesktopShareService::Outcome DesktopShareService::writeShare(uint64_t number, const std::string& text, const display::Picture& screenshot,
    Failure& failure) const
{
    const fs::path png = sharePath(_folder, number, ".png");
    const fs::path txt = sharePath(_folder, number, ".txt");
    if (taken(png) || taken(txt))
        return Outcome::NameTaken;

    // The picture's own pixels, wrapped rather than copied; the encoder converts as it goes.
    const QImage image = display::imageOf(screenshot);
    const auto encoded = qtplatform::encodePicture(image);
    if (!encoded) {
        failure = { qtplatform::ShareFailure::WriteFailed, "cannot encode " + png.string() + ": " + encoded.error() };
        return Outcome::Failed;
    }
    files::WriteResult saved = saveWhole(png, qtplatform::bytesOf(*encoded));
    if (files::nameTaken(saved))
        return Outcome::NameTaken;
    if (!saved) {
        failure = { failureOf(saved), saved.error() };
        return Outcome::Failed;
    }

    saved = saveWhole(txt, text);
    if (saved)
        return Outcome::Written;
    // The share is both files or neither: the picture just put in place goes again.
    std::error_code ignored;
    fs::remove(png, ignored);
    if (files::nameTaken(saved))
        return Outcome::NameTaken;
    failure = { qtplatform::ShareFailure::WriteFailed, saved.error() };
    return Outcome::Failed;
}

void DesktopShareService::fail(const Failure& failure)
{
    qtplatform::reportShareFailure(_trace, _log, qtplatform::ShareStep::Share, failure.reason, failure.detail);
}

}
