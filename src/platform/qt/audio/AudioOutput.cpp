#include "platform/qt/audio/AudioOutput.h"


#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QMetaObject>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace qtplatform {

namespace {

    // The mixer is read this many frames at a time when the device's format needs converting.
    constexpr int64_t SOURCE_BLOCK_FRAMES = 256;
    // About 80 ms of sound queued in the device: short enough that a stop or a mute is heard at
    // once, long enough not to crackle on a busy machine.
    constexpr int BUFFER_MS = 80;

    QAudioFormat formatOf(int sampleRate, int channels, QAudioFormat::SampleFormat sampleFormat)
    {
        QAudioFormat format;
        format.setSampleRate(sampleRate);
        format.setChannelCount(channels);
        format.setSampleFormat(sampleFormat);
        return format;
    }

    // The mixer's own rate and channel count if the device takes them, else the device's choice.
    std::optional<QAudioFormat> chooseFormat(const QAudioDevice& device, const SoundSource& mixer)
    {
        for (QAudioFormat::SampleFormat sampleFormat : { QAudioFormat::Int16, QAudioFormat::Float }) {
            const QAudioFormat format = formatOf(mixer.sampleRate(), mixer.channels(), sampleFormat);
            if (device.isFormatSupported(format))
                return format;
        }
        const QAudioFormat preferred = device.preferredFormat();
        if (preferred.isValid() && preferred.sampleFormat() != QAudioFormat::Unknown)
            return preferred;
        return std::nullopt;
    }

    // Turns the mixer's float frames into the device's format, converting the rate, the channel
    // count and the sample format as needed. Used from whichever thread the sink reads on.
    class StreamConverter {
    public:
        StreamConverter(SoundSource& mixer, const QAudioFormat& format)
            : _mixer(mixer)
            , _format(format)
            , _inChannels(mixer.channels())
            , _outChannels(format.channelCount())
            , _step(double(mixer.sampleRate()) / format.sampleRate())
            , _previous(size_t(_inChannels))
            , _next(size_t(_inChannels))
            , _frame(size_t(_inChannels))
        {
        }

        void fill(char* out, qint64 frames)
        {
            const int sampleBytes = _format.bytesPerSample();
            for (qint64 i = 0; i < frames; ++i) {
                nextFrame();
                for (int c = 0; c < _outChannels; ++c) {
                    writeSample(out, channelValue(c));
                    out += sampleBytes;
                }
            }
        }

    private:
        // Moves _frame on by one device frame, interpolating between mixer frames when the rates
        // differ. With equal rates the step is exactly 1 and every mixer frame is passed through.
        void nextFrame()
        {
            if (!_primed) {
                pull(_previous);
                pull(_next);
                _primed = true;
            }
            const float t = float(_phase);
            for (int c = 0; c < _inChannels; ++c)
                _frame[size_t(c)] = _previous[size_t(c)] + (_next[size_t(c)] - _previous[size_t(c)]) * t;
            _phase += _step;
            while (_phase >= 1.0) {
                std::swap(_previous, _next);
                pull(_next);
                _phase -= 1.0;
            }
        }

        void pull(std::vector<float>& frame)
        {
            if (_sourceAt >= _source.size()) {
                _source.resize(size_t(SOURCE_BLOCK_FRAMES * _inChannels));
                _mixer.render(_source.data(), SOURCE_BLOCK_FRAMES);
                _sourceAt = 0;
            }
            std::copy_n(_source.begin() + std::ptrdiff_t(_sourceAt), _inChannels, frame.begin());
            _sourceAt += size_t(_inChannels);
        }

        // Mono goes to every speaker; stereo goes to the first two, or is averaged for one.
        float channelValue(int c) const
        {
            if (_inChannels == 1)
                return _frame[0];
            if (_outChannels == 1)
                return (_frame[0] + _frame[1]) * 0.5f;
            return c < 2 ? _frame[size_t(c)] : 0.0f;
        }

        void writeSample(char* out, float value) const
        {
            const float v = std::clamp(value, -1.0f, 1.0f);
            switch (_format.sampleFormat()) {
            case QAudioFormat::UInt8: {
                const uint8_t sample = uint8_t(std::lrint(v * 127.0f + 128.0f));
                std::memcpy(out, &sample, sizeof sample);
                break;
            }
            case QAudioFormat::Int16: {
                const int16_t sample = int16_t(std::lrint(v * 32767.0f));
                std::memcpy(out, &sample, sizeof sample);
                break;
            }
            case QAudioFormat::Int32: {
                const int32_t sample = int32_t(std::lrint(double(v) * 2147483647.0));
                std::memcpy(out, &sample, sizeof sample);
                break;
            }
            default:
                std::memcpy(out, &v, sizeof v);
                break;
            }
        }

        SoundSource& _mixer;
        const QAudioFormat _format;
        const int _inChannels;
        const int _outChannels;
        const double _step;
        double _phase = 0.0;
        bool _primed = false;
        std::vector<float> _previous;
        std::vector<float> _next;
        std::vector<float> _frame;
        std::vector<float> _source;
        size_t _sourceAt = 0;
    };

    // The sink pulls from this device; it never runs dry, since silence is also the source's output.
    class SourceDevice final : public QIODevice {
    public:
        SourceDevice(SoundSource& mixer, const QAudioFormat& format)
            : _converter(mixer, format)
            , _bytesPerFrame(format.bytesPerFrame())
            , _secondOfBytes(qint64(format.bytesPerFrame()) * format.sampleRate())
        {
        }

        bool isSequential() const override { return true; }
        // Always a second's worth, so a sink that asks first never decides the stream has ended.
        qint64 bytesAvailable() const override { return QIODevice::bytesAvailable() + _secondOfBytes; }

    protected:
        qint64 readData(char* data, qint64 maxSize) override
        {
            const qint64 frames = maxSize / _bytesPerFrame;
            _converter.fill(data, frames);
            return frames * _bytesPerFrame;
        }

        qint64 writeData(const char*, qint64) override { return -1; }

    private:
        StreamConverter _converter;
        const qint64 _bytesPerFrame;
        const qint64 _secondOfBytes;
    };

}

struct AudioOutput::State {
    State(SoundSource& source, std::function<void(const std::string&)> stopped)
        : source(source)
        , stopped(std::move(stopped))
    {
    }

    // Declared first so it goes last: the connections and queued calls tied to it die with it,
    // after the sink is gone.
    QObject context;
    SoundSource& source;
    std::function<void(const std::string&)> stopped;
    // The device before the sink, so the sink, which reads the device, is destroyed first.
    std::unique_ptr<SourceDevice> device;
    std::unique_ptr<QAudioSink> sink;

    bool startDevice();
    void stop();
};

bool AudioOutput::State::startDevice()
{
    if (QMediaDevices::audioOutputs().isEmpty())
        return false;
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull())
        return false;
    const std::optional<QAudioFormat> format = chooseFormat(output, source);
    if (!format)
        return false;
    device = std::make_unique<SourceDevice>(source, *format);
    device->open(QIODevice::ReadOnly);
    sink = std::make_unique<QAudioSink>(output, *format);
    sink->setBufferSize(format->bytesForDuration(qint64(BUFFER_MS) * 1000));
    // The sink reports its failure from inside its own signal, where it cannot be destroyed, so
    // the stop waits for the event loop.
    QObject::connect(sink.get(), &QAudioSink::stateChanged, &context, [this](QAudio::State state) {
        if (state == QAudio::StoppedState && sink && sink->error() != QAudio::NoError)
            QMetaObject::invokeMethod(&context, [this] { stop(); }, Qt::QueuedConnection);
    });
    sink->start(device.get());
    if (sink->error() != QAudio::NoError || sink->state() == QAudio::StoppedState) {
        sink.reset();
        device.reset();
        return false;
    }
    return true;
}

void AudioOutput::State::stop()
{
    if (!sink)
        return;
    QObject::disconnect(sink.get(), nullptr, &context, nullptr);
    sink->stop();
    sink.reset();
    device.reset();
    if (stopped)
        stopped("the audio device stopped with an error");
}

AudioOutput::AudioOutput(SoundSource& source, std::function<void(const std::string&)> stopped)
    : _state(std::make_unique<State>(source, std::move(stopped)))
{
}

AudioOutput::~AudioOutput()
{
    if (_state->sink) {
        QObject::disconnect(_state->sink.get(), nullptr, &_state->context, nullptr);
        _state->sink->stop();
    }
}

std::unique_ptr<AudioOutput> AudioOutput::start(SoundSource& source, std::function<void(const std::string&)> stopped)
{
    std::unique_ptr<AudioOutput> output(new AudioOutput(source, std::move(stopped)));
    if (!output->_state->startDevice())
        return nullptr;
    return output;
}

}
