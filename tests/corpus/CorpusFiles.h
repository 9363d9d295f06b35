#pragma once

// The files other projects ship to test their image code, as Debian installs them: where each
// package puts them, which of its files are fed to the picker, and which of those are pictures.

#include <string>
#include <vector>

namespace corpus {

struct CorpusSource {
    std::string package; // the Debian package
    std::string root; // the folder its files are looked for under
    // Only files below a folder of this name are taken (empty: all below the root), so a source
    // tree gives its test data and not its code.
    std::string dataFolder;
};

struct CorpusFile {
    std::string path;
    // Named as a picture (by its extension); the rest are data files next to the pictures (test
    // descriptions, raw pixel dumps, colour profiles) that must never load.
    bool pictureLike = false;
};

const std::vector<CorpusSource>& corpusSources();
const CorpusSource* corpusSource(const std::string& package);

bool packageInstalled(const CorpusSource& source);
// Every regular file of the source that is fed to the picker, sorted by path: programs, source
// code and build files are left out.
std::vector<CorpusFile> corpusFiles(const CorpusSource& source);
bool hasPictureExtension(const std::string& path);

}
