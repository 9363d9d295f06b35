#pragma once

// Pictures as large as phones take, written a row at a time straight to a file by libjpeg and
// libpng, so making a 200-megapixel photo costs the test a row of memory, not 800 MB.
// Each has the four quadrant colours of PictureFixtures.h with a texture over them, so the coded
// data is as busy as a photo's rather than flat.

#include <QByteArray>

#include <string>

namespace pictures::test {

struct BigJpeg {
    int width;
    int height;
    bool progressive = false;
    int quality = 85;
};

struct BigPng {
    int width;
    int height;
    int bitDepth = 8; // 8 or 16
    bool alpha = false;
    bool interlaced = false;
};

void writeBigJpeg(const std::string& path, const BigJpeg& picture);
void writeBigPng(const std::string& path, const BigPng& picture);
// A small JPEG in plain CMYK (four components, none subsampled, Adobe's marker), as print
// workflows write: eight bytes of coefficients a pixel when it is progressive.
QByteArray cmykJpeg(int width, int height, bool progressive);

// The process's resident memory now and at its peak since the last resetPeakResident(), in bytes.
long long residentBytes();
long long peakResidentBytes();
// Starts a new peak from the memory resident now (Linux's clear_refs); false where not allowed.
bool resetPeakResident();

}
