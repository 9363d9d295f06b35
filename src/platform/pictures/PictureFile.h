#pragma once

// Reads a picked file for decoding, trusting nothing it claims about itself.
//   Supports  regular files only: the file is opened without blocking (a FIFO with no writer, a
//             device or a socket never stalls the open) and checked with fstat on the opened
//             descriptor before any read, so a file swapped between the check and the read is
//             still the one checked; the read stops at the size limit whatever the file's size says
//   Refuses   a missing file, a folder, a named pipe, a device, a socket or a symbolic link to any
//             of them, with a reason of its own each; a file larger than the limit
//   Not       reading through anything but the local file system; paths are the system's own bytes
//             (QFile::encodeName of a name), never re-encoded here

#include "platform/Result.h"

#include <QByteArray>

#include <cstdint>
#include <string>

namespace pictures {

// The bytes of a regular file, or why they cannot be read. An empty file reads as no bytes.
using FileBytes = platform::Result<QByteArray>;

// The bytes of the regular file at `path`, at most `maxBytes` of them.

FileBytes readRegularFile(const std::string& path, int64_t maxBytes);

// The path as it may be shown in a message: bytes that are not printable ASCII (control bytes, and
// any byte of a name that is not valid UTF-8) are written as \xHH, so a message is one line and
// shows exactly which name was meant.
std::string printablePath(const std::string& path);

}
