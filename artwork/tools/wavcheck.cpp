// wavcheck: prints length, peak level and loop-seam figures for 16-bit mono
// PCM WAV files, so regenerated sounds can be checked before committing.
//
//   wavcheck file.wav...
//
// "seam" is the step from the last sample back to the first; "max step" is
// the largest step between neighbouring samples inside the file. A sound
// loops without a click when seam <= max step. Exit status is 1 if any file
// cannot be read.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::uint32_t le32(const unsigned char *p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t le16(const unsigned char *p) { return std::uint16_t(p[0] | (p[1] << 8)); }

bool check(const char *path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) || std::memcmp(d.data() + 8, "WAVE", 4)) {
        std::printf("%s: not a RIFF/WAVE file\n", path);
        return false;
    }
    std::uint32_t rate = 0;
    std::uint16_t channels = 0, bits = 0, format = 0;
    std::vector<std::int16_t> s;
    for (size_t pos = 12; pos + 8 <= d.size();) {
        const std::uint32_t len = le32(&d[pos + 4]);
        const unsigned char *body = &d[pos + 8];
        if (pos + 8 + len > d.size())
            break;
        if (!std::memcmp(&d[pos], "fmt ", 4) && len >= 16) {
            format = le16(body);
            channels = le16(body + 2);
            rate = le32(body + 4);
            bits = le16(body + 14);
        } else if (!std::memcmp(&d[pos], "data", 4)) {
            s.resize(len / 2);
            for (size_t i = 0; i < s.size(); ++i)
                s[i] = std::int16_t(le16(body + 2 * i));
        }
        pos += 8 + len + (len & 1);
    }
    if (format != 1 || channels != 1 || bits != 16 || s.size() < 2) {
        std::printf("%s: expected 16-bit mono PCM (format %u, %u ch, %u bit)\n", path, format, channels, bits);
        return false;
    }
    int peak = 0, maxStep = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        peak = std::max(peak, std::abs(int(s[i])));
        if (i)
            maxStep = std::max(maxStep, std::abs(int(s[i]) - int(s[i - 1])));
    }
    const int seam = std::abs(int(s.front()) - int(s.back()));
    std::printf("%s: %u Hz, %zu samples, %.3f s, peak %d (%.2f dBFS), max step %d, seam %d %s\n", path, rate,
                s.size(), double(s.size()) / rate, peak, 20.0 * std::log10(peak / 32768.0), maxStep, seam,
                seam <= maxStep ? "(loops cleanly)" : "(CLICKS when looped)");
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    bool ok = argc > 1;
    for (int i = 1; i < argc; ++i)
        ok = check(argv[i]) && ok;
    return ok ? 0 : 1;
}
