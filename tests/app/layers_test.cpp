// The layers as the sources include them: each folder's files include only their own headers
// and those of the layers below (support, face, engine, keys, panel, then the programs: their
// command lines, orvane-cli's run, and the two programs' main files), and only the panel and
// the window program include Qt.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace orvane::testing {
namespace {

namespace fs = std::filesystem;

struct Layer {
    const char* strFolder;  // from the source folder
    bool blnDeep;           // its sub-folders belong to it
    bool blnQt;             // it may include Qt
};

// From the bottom up.
const Layer Layers[] = {
    {"support", false, false},      {"face", false, false}, {"engine", false, false},
    {"keys", false, false},         {"panel", true, true},  {"app/args", false, false},
    {"app/headless", false, false}, {"app", false, true},
};

const fs::path Source = ORVANE_SOURCE_DIR;

// The layer whose folder holds the header as it is written in an include; the lowest, should
// two hold one of that name. Nothing for a header of no layer (the standard library's, or a
// generated one).
std::optional<size_t> Owner(const std::string& strHeader) {
    for (size_t i = 0; i < std::size(Layers); ++i) {
        if (fs::is_regular_file(Source / Layers[i].strFolder / strHeader)) return i;
    }
    return std::nullopt;
}

std::vector<fs::path> Files(const Layer& layer) {
    std::vector<fs::path> files;
    const fs::path folder = Source / layer.strFolder;
    const auto take = [&files](const fs::directory_entry& entry) {
        const fs::path extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h")) {
            files.push_back(entry.path());
        }
    };
    if (layer.blnDeep) {
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            take(entry);
    } else {
        for (const auto& entry : fs::directory_iterator(folder))
            take(entry);
    }
    return files;
}

// What a line includes: the name between the quotes or the angle brackets, and which.
struct Include {
    std::string strName;
    bool blnQuoted = false;
};

std::optional<Include> Included(const std::string& strLine) {
    const size_t at = strLine.find_first_not_of(" \t");
    if (at == std::string::npos || strLine.compare(at, 8, "#include") != 0) return std::nullopt;
    const size_t open = strLine.find_first_of("\"<", at + 8);
    if (open == std::string::npos) return std::nullopt;
    const size_t close = strLine.find(strLine[open] == '"' ? '"' : '>', open + 1);
    if (close == std::string::npos) return std::nullopt;
    return Include{strLine.substr(open + 1, close - open - 1), strLine[open] == '"'};
}

// Every include that runs up a layer, or into Qt from a layer without it.
std::vector<std::string> Violations() {
    std::vector<std::string> found;
    for (size_t i = 0; i < std::size(Layers); ++i) {
        for (const fs::path& file : Files(Layers[i])) {
            std::ifstream in(file);
            std::string strLine;
            while (std::getline(in, strLine)) {
                const std::optional<Include> include = Included(strLine);
                if (!include) continue;
                const std::string strWhere =
                    fs::relative(file, Source).string() + " includes " + include->strName;
                if (!include->blnQuoted) {
                    if (!Layers[i].blnQt && include->strName.starts_with("Q")) {
                        found.push_back(strWhere + ", Qt");
                    }
                    continue;
                }
                const std::optional<size_t> owner = Owner(include->strName);
                if (owner && *owner > i) {
                    found.push_back(strWhere + ", of " + Layers[*owner].strFolder);
                }
            }
        }
    }
    return found;
}

TEST(Layers, NoIncludeRunsUpOrIntoQtFromBelowThePanel) {
    // The folders are where this test looks for them.
    for (const Layer& layer : Layers)
        ASSERT_FALSE(Files(layer).empty()) << layer.strFolder;
    ASSERT_EQ(Owner("modFile.h"), 0u);
    ASSERT_EQ(Owner("modKeyHelp.h"), 1u);
    ASSERT_EQ(Owner("windows/frmOrvane.h"), 4u);
    ASSERT_EQ(Owner("modWindowArguments.h"), 5u);

    for (const std::string& strViolation : Violations())
        ADD_FAILURE() << strViolation;
}

}  // namespace
}  // namespace orvane::testing
