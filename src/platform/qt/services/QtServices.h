#pragma once

// The real backends of the small services, for any platform Qt runs on.
//   Timers      QTimer::singleShot on the main thread
//   DeviceInfo  the system locale's language ("C" and POSIX count as "en"; Chinese with its
//               region), the operating system's pretty name as the manufacturer text
//   DebugLog    one line per write to a file or to standard error; the file opened by the file
//               writer's rules (FileWriter.h): a file is replaced by a new one, a stream written into

#include "platform/DebugLog.h"
#include "platform/DeviceInfo.h"
#include "platform/Random.h"
#include "platform/Timers.h"
#include "platform/Trace.h"
#include "platform/files/FileWriter.h"

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

class QObject;

namespace qtplatform {

class QtTimers final : public platform::Timers {
public:
    QtTimers();
    ~QtTimers() override;
    void start(int delayMs, std::function<void()> callback) override;
    int64_t nowMs() const override; // the steady clock's

private:
    std::unique_ptr<QObject> _context; // timers die with it, so none fires into a torn-down app
};

// The language code as phones report it, from a locale name such as "en_US", "zh_TW", "C".
std::string languageCodeFromLocaleName(const std::string& localeName);

class QtDeviceInfo final : public platform::DeviceInfo {
public:
    std::string languageCode() const override;
    std::string manufacturer() const override;
};

class StreamLog final : public platform::DebugLog {
public:
    // Standard error.
    StreamLog();
    explicit StreamLog(files::OutputFile file);
    // Standard error when `path` is empty, else the file; or the writer's one line on why not.
    static platform::Result<std::unique_ptr<StreamLog>> open(const std::string& path);
    void write(std::string_view line) override;

private:
    files::OutputFile _file;
};

// Seeded from the system's entropy source when no seed is given.
class SystemRandom final : public platform::Random {
public:
    SystemRandom();
    int uniformInt(int low, int high) override;

private:
    std::mt19937_64 _engine;
};

// Trace lines into a file, written as the debug log writes its lines.
class FileTrace final : public platform::Trace {
public:
    explicit FileTrace(std::unique_ptr<StreamLog> file)
        : _file(std::move(file))
    {
    }
    void line(std::string_view text) override { _file->write(text); }

private:
    std::unique_ptr<StreamLog> _file;
};

}
