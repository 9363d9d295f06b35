#pragma once

// A camera's MJPEG frame decoded by libjpeg-turbo on the camera's own thread, already shrunk where
// it is shown smaller: the DCT scaling decodes at 1/8, 2/8 ... of the picture's size, the smallest
// that still covers the size wanted, so a 1920x1080 frame shown in 540x960 pixels costs a decode at
// 1/2. What is decoded is 32-bit BGRx, JPEG's own colours (BT.601, full range) converted by the
// library; CameraFrame turns and scales it on.
//   Refused  (false) a frame that is not a JPEG picture, is cut short or corrupt, or is larger than
//            16384 pixels a side; a missing Huffman table is libjpeg-turbo's standard one, as
//            webcams leave it out
// Its buffers are the calling thread's own and are reused from frame to frame.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qtplatform {

struct DecodedJpeg {
    const uint8_t* pixels = nullptr; // rows of width * 4 bytes, valid until the thread's next decode
    int width = 0;
    int height = 0;
};

// Decodes `size` bytes of JPEG at the smallest scale whose picture is at least `wantedWidth` by
// `wantedHeight` (0 for its own size); false where it cannot be read.
bool decodeJpegFrame(const uint8_t* data, size_t size, int wantedWidth, int wantedHeight, DecodedJpeg& decoded);

}
