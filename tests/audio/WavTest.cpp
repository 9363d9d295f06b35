/*
 * Checks parseWav on files put together in memory, so the tests need no sound files on disk. Most
 * tests go through parseExact, which hands the parser a block of exactly the file's size, while
 * one calls the text overload directly. One table holds unusual files that must decode to the same
 * two samples, and another holds damaged or unsupported files that must be refused with a matching
 * message. Both tables draw on the shared chunks FMT and DATA, and a last test cuts one file at
 * each possible length.
 */
#include "platform/audio/Wav.h"

#include "WavBuilder.h"

#include <gtest/gtest.h>

namespace audio::test {
namespace {

    using B = WavBuilder;
    using namespace std::string_literals;

    WavResult parseExact(const std::string& file)
    {
        // The span only borrows these bytes, so they need a name that lives through the call. They
        // are freed on return, and the tests read the result after its input is gone.
        const std::vector<std::byte> bytes = B::exactBytes(file);
        return parseWav(std::span<const std::byte>(bytes));
    }

    TEST(Wav, DecodesMonoSamplesAndRate)
    {
        // Samples are scaled by 1/32768, so 16384 becomes 0.5 and -32768 becomes exactly -1, while
        // 32767 stays just below 1. A float holds each 16-bit value over 32768 exactly, which is
        // why the test can compare without a tolerance.
        const WavResult result = parseExact(B::pcmFile(1, 22050, { 0, 16384, -32768, 32767 }));
        ASSERT_TRUE(result.ok()) << result.error();
        EXPECT_EQ(result->sampleRate, 22050);
        EXPECT_EQ(result->channels, 1);
        EXPECT_EQ(result->frames(), 4);
        EXPECT_EQ(result->samples, (std::vector<float> { 0.0f, 0.5f, -1.0f, 32767.0f / 32768.0f }));
    }

    TEST(Wav, DecodesStereoAsInterleavedFrames)
    {
        // Four samples in two channels make two frames. Each frame pairs a positive value with its
        // negative, so swapped channels would show.
        const WavResult result = parseExact(B::pcmFile(2, 48000, { 8192, -8192, 16384, -16384 }));
        ASSERT_TRUE(result.ok()) << result.error();
        EXPECT_EQ(result->channels, 2);
        EXPECT_EQ(result->frames(), 2);
        EXPECT_EQ(result->samples, (std::vector<float> { 0.25f, -0.25f, 0.5f, -0.5f }));
    }

    TEST(Wav, TheTextOverloadReadsTheSameBytes)
    {
        // The temporary string lives until the end of this full expression, so the view stays
        // valid while the parser reads it.
        const WavResult result = parseWav(std::string_view(B::pcmFile(1, 8000, { 16384 })));
        ASSERT_TRUE(result.ok()) << result.error();
        EXPECT_EQ(result->samples, std::vector<float> { 0.5f });
    }

    struct AcceptedCase {
        // Becomes the last part of the test's name, so it must be unique in the table and hold
        // only letters, digits and underscores.
        const char* name;
        std::string file;
    };

    // Each file is legal, if unusual, and holds the mono samples 16384 and -16384 at 8000 Hz.
    class WavAccepts : public testing::TestWithParam<AcceptedCase> { };

    TEST_P(WavAccepts, AndDecodesTheSamples)
    {
        const WavResult result = parseExact(GetParam().file);
        ASSERT_TRUE(result.ok()) << result.error();
        EXPECT_EQ(result->sampleRate, 8000);
        EXPECT_EQ(result->samples, (std::vector<float> { 0.5f, -0.5f }));
    }

    // FMT takes 24 bytes and DATA 12, headers included, so riff(FMT + DATA) is 48 bytes long with
    // a RIFF size of 40.
    const std::string FMT = B::chunk("fmt ", B::pcmFormat(1, 8000));
    const std::string DATA = B::chunk("data", B::samples({ 16384, -16384 }));

    // The pad byte after "abc" brings that chunk to 12 bytes, and a parser that ignored it would
    // look for the data chunk one byte early. "junk" lies beyond the RIFF size and must not be
    // read as a chunk header. The s suffix keeps both zero bytes, which a plain literal would end
    // at.
    INSTANTIATE_TEST_SUITE_P(Cases, WavAccepts,
        testing::Values(
            AcceptedCase { "plain", B::riff(FMT + DATA) },
            AcceptedCase { "oddChunkWithPadBeforeData", B::riff(FMT + B::chunk("LIST", "abc") + DATA) },
            AcceptedCase { "oddLastChunkWithoutPad", B::riff(FMT + DATA + B::chunk("note", "xyz", false)) },
            AcceptedCase { "dataBeforeFormat", B::riff(DATA + FMT) },
            AcceptedCase { "longerFormatChunk", B::riff(B::chunk("fmt ", B::pcmFormat(1, 8000) + "\0\0"s) + DATA) },
            AcceptedCase { "extensiblePcm", B::riff(B::chunk("fmt ", B::extensibleFormat(1, 1, 8000, 16)) + DATA) },
            AcceptedCase { "bytesAfterTheRiffChunk", B::riff(FMT + DATA) + "junk" },
            AcceptedCase { "secondDataChunkIgnored", B::riff(FMT + DATA + B::chunk("data", B::samples({ 1 }))) }),
        [](const auto& info) { return std::string(info.param.name); });

    // Zero samples are a legal sound, unlike a file with no data chunk at all, which the refusal
    // table covers.
    TEST(Wav, AnEmptyDataChunkIsAnEmptySound)
    {
        const WavResult result = parseExact(B::riff(FMT + B::chunk("data", "")));
        ASSERT_TRUE(result.ok()) << result.error();
        EXPECT_EQ(result->frames(), 0);
    }

    struct RefusedCase {
        const char* name;
        std::string file;
        // A piece of the expected message, so a file refused for the wrong reason fails the test
        // too.
        const char* errorPart;
    };

    // Every file is copied to a block of exactly its size, so a read past the end fails the run
    // under the address sanitizer even where the parser's answer looks right.
    class WavRefuses : public testing::TestWithParam<RefusedCase> { };

    TEST_P(WavRefuses, WithAClearError)
    {
        const WavResult result = parseExact(GetParam().file);
        EXPECT_FALSE(result.ok());
        EXPECT_NE(result.error().find(GetParam().errorPart), std::string::npos) << result.error();
    }

    // The RIFF size of 2 cannot even cover the four bytes of "WAVE". A data claim of 0xFFFFFFFF
    // would wrap to a small number if a 32-bit sum added anything to it. Mono 16-bit frames take 2
    // bytes, so a block size of 4 contradicts the other fields and 3 bytes of data leave half a
    // sample. Three stereo samples make 6 bytes, which is not a multiple of 4.
    INSTANTIATE_TEST_SUITE_P(Cases, WavRefuses,
        testing::Values(
            RefusedCase { "empty", "", "too short" },
            RefusedCase { "riffTagOnly", "RIFF", "too short" },
            RefusedCase { "truncatedHeader", B::riff(FMT + DATA).substr(0, 10), "too short" },
            RefusedCase { "notRiff", "RIFX" + B::riff(FMT + DATA).substr(4), "not a RIFF/WAVE" },
            RefusedCase { "notWave", B::riff(FMT + DATA).replace(8, 4, "AVI "), "not a RIFF/WAVE" },
            RefusedCase { "riffSizeTooSmall", B::riffClaiming(2, FMT + DATA), "too small" },
            RefusedCase { "riffSizeBeyondFile", B::riffClaiming(4000, FMT + DATA), "reaches past" },
            RefusedCase { "truncatedChunkHeader", B::riff(FMT + DATA + "LIS"), "truncated chunk header" },
            RefusedCase { "dataClaimsMoreThanPresent",
                B::riff(FMT + B::chunkClaiming("data", 1000, B::samples({ 1, 2 }))), "claims 1000 bytes" },
            RefusedCase { "dataClaimsNearlyFourGigabytes",
                B::riff(FMT + B::chunkClaiming("data", 0xFFFFFFFF, B::samples({ 1, 2 }))), "claims" },
            RefusedCase { "formatClaimsMoreThanPresent",
                B::riff(B::chunkClaiming("fmt ", 100, B::pcmFormat(1, 8000))), "claims 100 bytes" },
            RefusedCase { "formatChunkTooShort", B::riff(B::chunk("fmt ", B::pcmFormat(1, 8000).substr(0, 14)) + DATA),
                "shorter than 16" },
            RefusedCase { "eightBit", B::riff(B::chunk("fmt ", B::format(1, 1, 8000, 8)) + DATA), "8-bit" },
            RefusedCase { "twentyFourBit", B::riff(B::chunk("fmt ", B::format(1, 1, 8000, 24)) + DATA), "24-bit" },
            RefusedCase { "float", B::riff(B::chunk("fmt ", B::format(3, 1, 8000, 32)) + DATA), "floating-point" },
            RefusedCase { "adpcm", B::riff(B::chunk("fmt ", B::format(2, 1, 8000, 4)) + DATA), "compressed format 2" },
            RefusedCase { "extensibleFloat", B::riff(B::chunk("fmt ", B::extensibleFormat(3, 1, 8000, 32)) + DATA),
                "floating-point" },
            RefusedCase { "extensibleTooShort", B::riff(B::chunk("fmt ", B::format(0xFFFE, 1, 8000, 16)) + DATA),
                "extensible" },
            RefusedCase { "threeChannels", B::riff(B::chunk("fmt ", B::pcmFormat(3, 8000)) + DATA), "3 channels" },
            RefusedCase { "zeroRate", B::riff(B::chunk("fmt ", B::pcmFormat(1, 0)) + DATA), "sample rate 0" },
            RefusedCase { "wrongBlockSize", B::riff(B::chunk("fmt ", B::formatWithAlign(1, 1, 8000, 16, 4)) + DATA),
                "block size 4" },
            RefusedCase { "noFormat", B::riff(DATA), "no format chunk" },
            RefusedCase { "noData", B::riff(FMT), "no data chunk" },
            RefusedCase { "partialFrame", B::riff(FMT + B::chunk("data", "abc")), "whole number" },
            RefusedCase { "partialStereoFrame",
                B::riff(B::chunk("fmt ", B::pcmFormat(2, 8000)) + B::chunk("data", B::samples({ 1, 2, 3 }))),
                "whole number" }),
        [](const auto& info) { return std::string(info.param.name); });

    // A file cut short anywhere is refused: its RIFF size then always reaches past the end.
    TEST(Wav, EveryTruncationOfAFileIsRefused)
    {
        const std::string file = B::riff(FMT + B::chunk("LIST", "abc") + DATA);
        for (size_t length = 0; length < file.size(); ++length)
            EXPECT_FALSE(parseExact(file.substr(0, length)).ok()) << "length " << length;
        // The whole file must pass, which shows that the cuts caused the refusals above and not
        // the content.
        EXPECT_TRUE(parseExact(file).ok());
    }

}
}
