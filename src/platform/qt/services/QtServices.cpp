/*
 * Implements timers, device information, line logging and random numbers on Qt and the standard
 * library. The classes share no state; languageCodeFromLocaleName() is kept apart from
 * QtDeviceInfo, so it works on any locale name given to it.
 */
#include "platform/qt/services/QtServices.h"

#include <QGuiApplication>
#include <QLocale>
#include <QObject>
#include <QSysInfo>
#include <QTimer>

#include <chrono>

namespace qtplatform {

QtTimers::QtTimers()
    : _context(std::make_unique<QObject>())
{
}

// Defined here because the header only declares QObject, and unique_ptr needs the full type to
// delete it.
QtTimers::~QtTimers() = default;

void QtTimers::start(int delayMs, std::function<void()> callback)
{
    // A negative delay counts as zero, and even then the callback waits for the event loop instead
    // of running inside start().
    QTimer::singleShot(std::max(0, delayMs), Qt::PreciseTimer, _context.get(), std::move(callback));
}

int64_t QtTimers::nowMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string languageCodeFromLocaleName(const std::string& localeName)
{
    // Drops encoding and modifier: "de_DE.UTF-8" becomes "de_DE".
    std::string name = localeName.substr(0, localeName.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX")
        return "en";
    std::string language = name.substr(0, name.find_first_of("_-"));
    if (language != "zh")
        return language;
    // Chinese carries its region, as phones report it. Script-only names map to their usual region.
    std::string rest = name.size() > 3 ? name.substr(3) : std::string();
    // "zh_Hant_HK" and "zh_HK" give "zh-TW"; "zh_SG" and a bare "zh" fall through to "zh-CN".
    if (rest.find("TW") != std::string::npos || rest.find("HK") != std::string::npos || rest.find("MO") != std::string::npos || rest.find("Hant") != std::string::npos)
        return "zh-TW";
    return "zh-CN";
}

std::string QtDeviceInfo::languageCode() const
{
    return languageCodeFromLocaleName(QLocale::system().name().toStdString());
}

std::string QtDeviceInfo::manufacturer() const
{
    return QSysInfo::prettyProductName().toStdString();
}

StreamLog::StreamLog()
    : _file(files::OutputFile::standardError())
{
}

StreamLog::StreamLog(files::OutputFile file)
    : _file(std::move(file))
{
}

platform::Result<std::unique_ptr<StreamLog>> StreamLog::open(const std::string& path)
{
    if (path.empty())
        return std::make_unique<StreamLog>();
    auto file = files::OutputFile::open(path);
    if (!file)
        return platform::Failure { file.error() };
    return std::make_unique<StreamLog>(std::move(*file));
}

// The line and its end in one write, so lines of two writers into one pipe do not interleave.
void StreamLog::write(std::string_view line)
{
    std::string whole;
    whole.reserve(line.size() + 1);
    whole.append(line).push_back('\n');
    _file.write(whole);
}

SystemRandom::SystemRandom()
    : _engine(std::random_device {}())
{
}

int SystemRandom::uniformInt(int low, int high)
{
    // The distribution requires low <= high. Both ends are included, so (6, 1) draws from 1 to 6.
    if (high < low)
        std::swap(low, high);
    return std::uniform_int_distribution<int>(low, high)(_engine);
}

}
