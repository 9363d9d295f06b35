#pragma once

// Writes a file whole or not at all, by its name's own bytes.
//   Supports  names that are not UTF-8 (Qt's file classes turn such bytes into U+FFFD and write to
//             another name); a temporary file beside the target, renamed into place once written,
//             so a reader never sees half a file; keeping a name that appeared meanwhile
//   Not       keeping a file's earlier permissions when it is replaced (new files are 0644 less the
//             umask)

#include <QByteArray>

#include <functional>
#include <string>

class QIODevice;

namespace qtplatform {

enum class WholeFileResult { Written, NameTaken, CannotCreate, Failed };

// `keepExisting`: whatever sits at `path` when the file is put in place (a file, a folder, a
// symbolic link) stays, and the answer is NameTaken; otherwise a file there is replaced (a link is
// replaced, never written through). `detail` tells why a write failed.
// `write` writes the contents into the device it is given (a buffer, written to the temporary file
// afterwards; the temporary file is open meanwhile) and answers whether it could; a write that
// fails leaves nothing behind.
WholeFileResult writeWholeFile(const std::string& path, const std::function<bool(QIODevice&)>& write, bool keepExisting, std::string& detail);
WholeFileResult writeWholeFile(const std::string& path, const QByteArray& bytes, bool keepExisting, std::string& detail);

}
