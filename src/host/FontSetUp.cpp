#include "host/FontSetUp.h"

#include "platform/files/CacheFolder.h"
#include "platform/qt/services/FontConfiguration.h"
#include "scene/Artwork.h"
#include "share/ShareMessages.h"

#include <QByteArray>
#include <QFontDatabase>

#include <algorithm>
#include <memory>

namespace host {

namespace {

    // Qt keeps an application font for the rest of the process and can read it in place: a face
    // compiled into the program is handed over where it lies, any other is kept here as long, and
    // each only once, however many hosts a process makes.
    std::vector<std::string_view>& registeredFaces()
    {
        static std::vector<std::string_view> registered;
        return registered;
    }

    bool addToQt(std::string_view face)
    {
        return QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(face.data(), qsizetype(face.size()))) >= 0;
    }

    // A record of the system's faces is a few lines; anything longer, or anything but a regular
    // file, is not one.
    constexpr int64_t MOST_RECORD_BYTES = 4096;

}

platform::Result<> FontSetUp::addBundled(std::vector<scene::FileBytes>& fonts)
{
    static std::vector<std::unique_ptr<const std::string>> kept;
    std::vector<std::string_view>& registered = registeredFaces();
    for (scene::FileBytes& font : fonts) {
        if (std::find(registered.begin(), registered.end(), font.view()) != registered.end())
            continue;
        std::string_view bytes = font.view();
        if (!font.isLasting()) {
            kept.push_back(std::make_unique<const std::string>(std::move(font).take()));
            bytes = *kept.back();
        }
        if (!addToQt(bytes))
            return platform::Failure { "artwork: a bundled font cannot be read" };
        registered.push_back(bytes);
    }
    fonts.clear();
    return platform::Done {};
}

void FontSetUp::addSystemFacesWhereNeeded(const std::string& language, const files::CacheFolder* cacheFolder)
{
    // The bundled faces hold Latin, Greek and Cyrillic letters. Where the device's language, or
    // its share message, needs others (Chinese, say), the system's faces go behind them; the
    // bundled faces are added again after, so they stay ahead of the system's of the same names.
    const std::string_view message = share::shareMessage(language);
    const QString text = QString::fromUtf8(message.data(), qsizetype(message.size()));
    if (qtplatform::applicationFontsShow(language, text))
        return;
    // Which of the system's faces those are is remembered in the cache folder: a later run adds
    // them alone, without parsing the system's configuration, while they are the files they were.
    const std::string record = cacheFolder ? qtplatform::faceRecordName(language) : std::string();
    if (!record.empty()) {
        const platform::Result<std::string> bytes = cacheFolder->read(record, MOST_RECORD_BYTES);
        const std::string_view recorded = bytes ? std::string_view(*bytes) : std::string_view();
        if (auto faces = qtplatform::rememberedFaces(recorded, language); faces && qtplatform::addRememberedFaces(*faces, text))
            return;
    }
    addSystemFacesFor(language, text);
    if (!record.empty() && !qtplatform::systemFacesFound().empty())
        _faceRecord = { record, qtplatform::faceRecord(language, qtplatform::systemFacesFound()) };
}

void FontSetUp::addSystemFacesFor(std::string_view language, const QString& text)
{
    if (!qtplatform::addSystemFaces(language, text))
        return;
    for (std::string_view face : registeredFaces())
        addToQt(face);
}

}
