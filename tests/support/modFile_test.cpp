/*
 * Tests the INI reader and writer, whole-file reading, folder listing, whole-file replacement, the
 * state-file lock, name helpers and where the state file is placed. Each test gets a fresh folder
 * from mkdtemp, removed in TearDown. Replacement tests inject a rename function or a save-step
 * hook. TearDown resets both, so a test that stops early cannot leave a failing rename or hook for
 * later tests. The hook functions and the tests they serve share state through globals
 * (gTemporaryFolder, gTemporaryModes, gFailAt, gFailStep), which each such test sets before it
 * installs the hook.
 */
#include "modFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "clsFileLock.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

// Every test works in a folder of its own, removed afterwards.
class FileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "orvane-file-XXXXXX").string();
        // mkdtemp rewrites the trailing XXXXXX inside pattern's own buffer, so after it succeeds
        // pattern holds the name of the folder it made.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        // Hooks are reset before the removal, so nothing injected by this test can run during
        // cleanup or in the next test.
        SetRenameFunction(nullptr);
        SetSaveStepHook(nullptr);
        // A test may leave the folder read-only. Write permission is added back first, otherwise
        // remove_all could not delete its entries.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }

    std::string Path(const std::string& name) const { return (folder / name).string(); }

    static void Put(const std::string& path, const std::string& bytes) {
        // Binary mode writes "\r\n" and NUL bytes exactly as given. The temporary stream is
        // flushed and closed at the end of the statement.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Get(const std::string& path) {
        // A missing file leaves the stream unopened, so the two iterators start equal and an empty
        // string comes back.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The names in the folder, so that a test can see no temporary file was left behind.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        // Sorted so the expected vectors in the tests need not depend on the order the directory
        // lists its entries.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder;
};

// ---- Reading ---------------------------------------------------------------------------

struct ReadCase {
    const char* name;
    std::string file;
    const char* section;
    const char* key;
    const char* fallback;
    std::string expected;
};

// One hundred characters, longer than the 79 that a read keeps of a value or a default.
const std::string kLong(100, 'x');

// Every case is checked twice: parsed from memory and read from a file. Both routes must agree.
// "NUL ends the line" gives the length 16 so the NUL byte stays in the string: 3 + 2 + 2 + 3 + 1 +
// 3 + 2 = 16.
const ReadCase kReadCases[] = {
    {"plain value", "[Machine]\r\nSimulator=Orvane\r\n", "Machine", "Simulator", "", "Orvane"},
    {"names in any case", "[MACHINE]\r\nsimulator=Orvane\r\n", "machine", "SIMULATOR", "",
     "Orvane"},
    {"value trimmed", "[P]\r\n 001 =  31 22 11 \t\r\n", "P", "001", "", "31 22 11"},
    {"blank inside the brackets", "[ P ]\r\nK=v\r\n", "P", "K", "", "v"},
    {"comment after the header", "[P] ; notes\r\nK=v\r\n", "P", "K", "", "v"},
    {"missing section", "[P]\r\nK=v\r\n", "Q", "K", "d", "d"},
    {"missing key", "[P]\r\nK=v\r\n", "P", "L", "d", "d"},
    {"empty value beats the default", "[P]\r\nK=\r\n", "P", "K", "0", ""},
    {"value with equals signs", "[P]\r\nK=a=b\r\n", "P", "K", "", "a=b"},
    {"100 characters give 79", "[P]\r\nK=" + kLong + "\r\n", "P", "K", "", kLong.substr(0, 79)},
    {"a long default too", "", "P", "K", kLong.c_str(), kLong.substr(0, 79)},
    {"default loses its trailing blanks", "", "P", "K", " a b  ", " a b"},
    {"first of two keys", "[P]\r\nK=1\r\nk=2\r\n", "P", "K", "", "1"},
    {"first of two sections", "[P]\r\nK=1\r\n[p]\r\nK=2\r\nL=3\r\n", "P", "L", "d", "d"},
    {"line without equals sign", "[P]\r\nK\r\nK=1\r\n", "P", "K", "", "1"},
    {"key outside any section", "K=1\r\n[P]\r\n", "P", "K", "d", "d"},
    {"header without bracket", "[P]\r\n[Q\r\nK=1\r\n", "P", "K", "", "1"},
    {"LF line ends", "[P]\nK=1\nL=2\n", "P", "L", "", "2"},
    {"CR line ends", "[P]\rK=1\rL=2", "P", "L", "", "2"},
    {"no final line break", "[P]\r\nK=1", "P", "K", "", "1"},
    {"NUL ends the line", std::string("[P]\r\nK=Orv\0ane\r\n", 16), "P", "K", "", "Orv"},
    {"UTF-8 byte-order mark", "\xEF\xBB\xBF[P]\r\nK=1\r\n", "P", "K", "", "1"},
    {"Latin-1 bytes", "[P]\r\nK=\xE9t\xE9\r\n", "P", "K", "", "\xE9t\xE9"},
    {"only ASCII letters fold", "[P]\r\n\xC9=1\r\n", "P", "\xE9", "d", "d"},
};

TEST_F(FileTest, ReaderAndReadIniGiveTheProfileAnswers) {
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.name);
        clsIniFile file;
        // parse works on the bytes alone. The file written next carries the same bytes through
        // ReadIni, which opens it itself.
        file.parse(c.file);
        EXPECT_EQ(file.read(c.section, c.key, c.fallback), c.expected);
        const std::string path = Path("case.ini");
        // Each case overwrites the same file, so no earlier case's bytes can leak into a later
        // one.
        Put(path, c.file);
        EXPECT_EQ(ReadIni(path, c.section, c.key, c.fallback), c.expected);
    }
}

TEST_F(FileTest, MissingOrUnreadableFilesGiveTheDefault) {
    EXPECT_EQ(ReadIni(Path("none.ini"), "P", "K", "d"), "d");
    EXPECT_EQ(ReadIni(Path("none/deeper.ini"), "P", "K", "d"), "d");
    clsIniFile file;
    // Missing and Unreadable are distinct answers: a file that is absent is told apart from a path
    // that exists but cannot be read, here a folder.
    EXPECT_EQ(file.load(Path("none.ini")), FileStatus::Missing);
    EXPECT_EQ(file.load(folder.string()), FileStatus::Unreadable);

    // A named pipe must not block the reader waiting for a writer.
    ASSERT_EQ(::mkfifo(Path("pipe.crd").c_str(), 0600), 0);
    EXPECT_EQ(file.load(Path("pipe.crd")), FileStatus::Unreadable);
    EXPECT_EQ(ReadIni(Path("pipe.crd"), "P", "K", "d"), "d");

    // Nothing this calculator writes comes near the limit; a longer file is not read.
    const std::string big = Path("big.ini");
    Put(big, "[P]\r\nK=1\r\n");
    // resize_file pads with zero bytes to one byte past IniFileLimit, the smallest size the reader
    // must refuse.
    fs::resize_file(big, IniFileLimit + 1);
    EXPECT_EQ(file.load(big), FileStatus::Unreadable);
    EXPECT_EQ(ReadIni(big, "P", "K", "d"), "d");
}

// The whole file up to the limit, whatever size the system reports for it.
TEST_F(FileTest, ReadWholeFileReadsToTheEndUpToTheLimit) {
    struct Case {
        std::size_t intSize, intLimit;
        bool blnRead;
    };
    // Sizes at and around the limit: 10 of 10 is read, 11 of 10 is refused. A failed read leaves
    // content at "old" and must give a reason.
    for (const Case c : {Case{0, 10, true}, Case{1, 10, true}, Case{10, 10, true},
                         Case{11, 10, false}, Case{200000, 300000, true}}) {
        SCOPED_TRACE(c.intSize);
        std::string bytes(c.intSize, 'x');
        // The bytes cycle through a to z, so a read that drops, repeats or reorders a chunk gives
        // a different string.
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>('a' + i % 26);
        Put(Path("f.txt"), bytes);
        std::string content = "old", strReason;
        EXPECT_EQ(ReadWholeFile(Path("f.txt"), c.intLimit, content, strReason), c.blnRead);
        EXPECT_EQ(content, c.blnRead ? bytes : "old");
        EXPECT_EQ(strReason.empty(), c.blnRead) << strReason;
    }
    // A file whose size the system reports as 0 is read to its end all the same.
    std::string content, strReason;
    // /proc files report a size of 0. Finding "\nPid:" proves the read went past the first line
    // instead of trusting that size.
    ASSERT_TRUE(ReadWholeFile("/proc/self/status", 1024 * 1024, content, strReason)) << strReason;
    EXPECT_NE(content.find("\nPid:"), std::string::npos);
    // With a limit of 16 bytes the same file is refused, since its content is longer than that.
    EXPECT_FALSE(ReadWholeFile("/proc/self/status", 16, content, strReason));
    EXPECT_FALSE(strReason.empty());
}

TEST_F(FileTest, FolderHasFileLooksForAFileByTheEndOfItsName) {
    EXPECT_FALSE(FolderHasFile(folder.string(), ".txt"));
    EXPECT_FALSE(FolderHasFile(Path("missing"), ".txt"));
    // A file named only ".txt" does not count, nor does a folder or a dangling link whose names
    // end so. This is why the check at 382 is still false.
    Put(Path(".txt"), "a name that is all ending");
    Put(Path("notes.md"), "");
    ASSERT_TRUE(fs::create_directory(Path("folder.txt")));
    fs::create_symlink(Path("nowhere.txt"), Path("dangling.txt"));
    EXPECT_FALSE(FolderHasFile(folder.string(), ".txt"));
    fs::create_symlink(Path("notes.md"), Path("link.txt"));
    // The link "link.txt" points at notes.md, a regular file, so it counts under the link's own
    // ending.
    EXPECT_TRUE(FolderHasFile(folder.string(), ".txt"));  // a link to a file counts
    EXPECT_TRUE(FolderHasFile(folder.string(), ".md"));
    EXPECT_FALSE(FolderHasFile(folder.string(), ".crd"));
}

TEST_F(FileTest, FolderFilesGivesThePathsOfTheFilesThatEndSo) {
    Put(Path("b.txt"), "");
    Put(Path("a.txt"), "");
    Put(Path("c.md"), "");
    // The trailing slash on the folder must not produce a doubled separator: the paths returned
    // equal folder / name.
    std::vector<std::string> files = FolderFiles(folder.string() + "/", ".txt");
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{Path("a.txt"), Path("b.txt")}));
    // The third argument caps how many paths come back: two files match, one is returned.
    EXPECT_EQ(FolderFiles(folder.string(), ".txt", 1).size(), 1u);
    EXPECT_TRUE(FolderFiles(Path("missing"), ".txt").empty());
}

TEST_F(FileTest, LoadReadsTheWholeFileOnce) {
    const std::string path = Path("state.ini");
    Put(path, "[Machine]\r\nSimulator=Orvane\r\n[Program]\r\n001=01 \r\n002=02 \r\n");
    clsIniFile file;
    ASSERT_EQ(file.load(path), FileStatus::Read);
    // The file is gone before the reads, so load must have kept the whole text in memory.
    fs::remove(path);
    EXPECT_EQ(file.read("Program", "002", ""), "02");
    // Section and key names match without regard to ASCII case.
    EXPECT_EQ(file.read("machine", "simulator", ""), "Orvane");
}

// ---- Writing ---------------------------------------------------------------------------

TEST_F(FileTest, WriteIniCreatesTheFileWithSectionsInOrder) {
    const std::string path = Path("new.ini");
    EXPECT_NE(WriteIni(path, "Machine", "Simulator", "Orvane"), 0);
    EXPECT_NE(WriteIni(path, "Program", "001", "31 22 11 "), 0);
    // A key for an existing section goes into that section, not into a new [Machine] at the end,
    // and new lines end in CRLF.
    EXPECT_NE(WriteIni(path, "Machine", "On", "True"), 0);
    EXPECT_EQ(Get(path),
              "[Machine]\r\nSimulator=Orvane\r\nOn=True\r\n[Program]\r\n001=31 22 11 \r\n");
    EXPECT_EQ(ReadIni(path, "Program", "001", ""), "31 22 11");
}

TEST_F(FileTest, WriteReplacesInPlaceAndKeepsEveryOtherByte) {
    const std::string path = Path("old.ini");
    const std::string before =
        "; kept as it is\n[Machine]\nSimulator=Orvane\n  ON = False  \n\n[Program]\nK=1";
    Put(path, before);
    // The matched line "  ON = False  " is rewritten whole with the caller's spelling "on". The
    // comment line, the LF line ends, the blank line and the missing final line break all stay as
    // they were.
    EXPECT_NE(WriteIni(path, "machine", "on", "True"), 0);
    EXPECT_EQ(Get(path), "; kept as it is\n[Machine]\nSimulator=Orvane\non=True\n\n[Program]\nK=1");
    EXPECT_EQ(ReadIni(path, "Machine", "On", ""), "True");
}

TEST_F(FileTest, NewKeyGoesToTheEndOfItsSectionBeforeTheBlankLines) {
    clsIniFile file;
    file.parse("[A]\r\nx=1\r\n\r\n[B]\r\ny=2");
    // z goes right after x=1, ahead of the blank line that closes [A].
    EXPECT_TRUE(file.write("A", "z", "3"));
    // [B] ends without a line break, so one is added before w=4.
    EXPECT_TRUE(file.write("B", "w", "4"));
    // A new section is added at the end, and an empty value is still written, as "v=".
    EXPECT_TRUE(file.write("C", "v", ""));
    EXPECT_TRUE(file.write("A", "x", "5"));
    EXPECT_EQ(file.text(), "[A]\r\nx=5\r\nz=3\r\n\r\n[B]\r\ny=2\r\nw=4\r\n[C]\r\nv=\r\n");
    EXPECT_EQ(file.read("A", "x", ""), "5");
    EXPECT_EQ(file.read("A", "z", ""), "3");
    EXPECT_EQ(file.read("C", "v", "0"), "");
}

TEST_F(FileTest, WriteGoesToTheKeyThatIsRead) {
    clsIniFile file;
    // Two K keys in the first [P] and a second [P] section. The write must change the same line a
    // read returns.
    file.parse("[P]\r\nK=1\r\nK=2\r\n[P]\r\nK=3\r\n");
    EXPECT_TRUE(file.write("P", "K", "9"));
    EXPECT_EQ(file.text(), "[P]\r\nK=9\r\nK=2\r\n[P]\r\nK=3\r\n");
    EXPECT_EQ(file.read("P", "K", ""), "9");
}

TEST_F(FileTest, AValueCannotBreakOutOfItsLine) {
    clsIniFile file;
    // The 18 bytes include the NUL. The CR, the LF, the NUL and the next LF each become one blank,
    // giving "A  [Machine] On= X", so no [Machine] section appears.
    EXPECT_TRUE(file.write("Program", "Labels", std::string("A\r\n[Machine]\nOn=\0X", 18)));
    EXPECT_EQ(file.text(), "[Program]\r\nLabels=A  [Machine] On= X\r\n");
    EXPECT_EQ(file.read("Machine", "On", "d"), "d");
}

TEST_F(FileTest, NamesThatCouldNotBeReadBackAreRefused) {
    const std::string path = Path("names.ini");
    // Each of these names could not be found again by a read: empty, blank only, with "]" or "="
    // or a leading "[", or with a line break. Every refusal returns 0 and no file is made.
    EXPECT_EQ(WriteIni(path, "", "K", "v"), 0);
    EXPECT_EQ(WriteIni(path, "P", " ", "v"), 0);
    EXPECT_EQ(WriteIni(path, "P]", "K", "v"), 0);
    EXPECT_EQ(WriteIni(path, "P", "K=L", "v"), 0);
    EXPECT_EQ(WriteIni(path, "P", "[K]", "v"), 0);
    EXPECT_EQ(WriteIni(path, "P\n", "K", "v"), 0);
    EXPECT_FALSE(FileExists(path));
}

TEST_F(FileTest, WriteIniNeverReplacesAFileItCouldNotRead) {
    const std::string big = Path("big.ini");
    Put(big, "[P]\r\nK=1\r\n");
    fs::resize_file(big, IniFileLimit + 1);
    // The oversized file is refused as it is on reading, and its size shows it was left untouched.
    EXPECT_EQ(WriteIni(big, "P", "K", "2"), 0);
    EXPECT_EQ(fs::file_size(big), IniFileLimit + 1);
    // Writing to a path that is a folder fails and leaves the folder in place.
    EXPECT_EQ(WriteIni(folder.string(), "P", "K", "2"), 0);
    EXPECT_TRUE(fs::is_directory(folder));
}

// ---- Replacing a file ------------------------------------------------------------------

int FailingRename(const char*, const char*) {
    // Reports failure for every rename, so any save reaches its last step and fails there.
    return -1;
}

TEST_F(FileTest, AFailedRenameKeepsTheOldFileAndLeavesNoTemporary) {
    const std::string path = Path("card.crd");
    Put(path, "old card");
    SetRenameFunction(&FailingRename);
    EXPECT_FALSE(ReplaceFile(path, "new card"));
    // WriteIni saves through the same rename, so it fails too.
    EXPECT_EQ(WriteIni(path, "P", "K", "v"), 0);
    EXPECT_EQ(Get(path), "old card");
    // Only the old file remains: the temporary written before the failed rename was removed.
    EXPECT_EQ(Names(), std::vector<std::string>{"card.crd"});
    SetRenameFunction(nullptr);
    // Passing nullptr restores the system rename, and the same save then succeeds.
    EXPECT_TRUE(ReplaceFile(path, "new card"));
    EXPECT_EQ(Get(path), "new card");
    EXPECT_EQ(Names(), std::vector<std::string>{"card.crd"});
}

TEST_F(FileTest, AFolderThatCannotBeWrittenKeepsTheOldFile) {
    const std::string path = Path("card.crd");
    Put(path, "old card");
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    // The mode leaves the folder readable but not writable. If access still grants writing, the
    // process runs as root and the test uses a path under a plain file instead.
    if (::access(folder.c_str(), W_OK) == 0) {
        // Running as root, a folder's mode does not stop a write; a folder that is really a
        // file does.
        fs::permissions(folder, fs::perms::owner_all);
        Put(Path("plain"), "a file");
        EXPECT_FALSE(ReplaceFile(Path("plain/card.crd"), "new card"));
        EXPECT_EQ(Get(Path("plain")), "a file");
    } else {
        EXPECT_FALSE(ReplaceFile(path, "new card"));
    }
    EXPECT_EQ(Get(path), "old card");
    // A save does not create missing folders: the parent stays absent.
    EXPECT_FALSE(ReplaceFile(Path("none/card.crd"), "new card"));
    EXPECT_FALSE(fs::exists(Path("none")));
}

TEST_F(FileTest, AReadOnlyFileIsNotReplaced) {
    const std::string path = Path("card.crd");
    Put(path, "old card");
    fs::permissions(path, fs::perms::owner_read);
    // Root can write a read-only file, so the check would prove nothing there.
    if (::access(path.c_str(), W_OK) == 0) {
        GTEST_SKIP() << "running as root: file modes do not protect; the failing rename and "
                        "the unwritable folder cover the lost write";
    }
    EXPECT_FALSE(ReplaceFile(path, "new card"));
    EXPECT_EQ(Get(path), "old card");
}

TEST_F(FileTest, ReplaceKeepsTheModeAndFollowsALink) {
    const std::string path = Path("card.crd");
    Put(path, "old");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_TRUE(ReplaceFile(path, "new"));
    // The mode 0640 of the replaced file is kept on the new one.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    fs::create_symlink(path, Path("link.crd"));
    // Saving through a link writes the file it points to and leaves the link a link.
    EXPECT_TRUE(ReplaceFile(Path("link.crd"), "through the link"));
    EXPECT_TRUE(fs::is_symlink(Path("link.crd")));
    EXPECT_EQ(Get(path), "through the link");

    // A folder at the path is refused, not replaced.
    EXPECT_FALSE(ReplaceFile(folder.string(), "not over a folder"));
    EXPECT_TRUE(fs::is_directory(folder));
}

// What a save's temporary file looked like while it was written.
std::string gTemporaryFolder;
// gTemporaryModes collects the permission bits of each temporary seen; gTemporaryFolder is the
// folder WatchTemporary scans.
std::vector<mode_t> gTemporaryModes;

// Runs at each save step but looks only at Write. Every dot-name in the folder then must be a save
// temporary of 18 characters, the length of a name such as ".orvane-AbC123.tmp". It always returns
// true so the save goes on.
bool WatchTemporary(SaveStep step) {
    if (step != SaveStep::Write) return true;
    for (const auto& entry : fs::directory_iterator(gTemporaryFolder)) {
        const std::string name = entry.path().filename().string();
        if (name.front() != '.') continue;
        EXPECT_TRUE(IsSaveTemporary(name)) << name;
        EXPECT_EQ(name.size(), 18u);
        struct stat info;
        EXPECT_EQ(::stat(entry.path().c_str(), &info), 0);
        // Only the permission bits are kept, so the test can compare them with octal modes.
        gTemporaryModes.push_back(info.st_mode & 07777);
    }
    return true;
}

TEST_F(FileTest, TheTemporaryHasAShortNameAndNeverAWiderModeThanTheOldFile) {
    gTemporaryFolder = folder.string();
    gTemporaryModes.clear();
    SetSaveStepHook(&WatchTemporary);
    const std::string path = Path("state.ini");
    Put(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    // The old file is 0600, so the temporary must be 0600, then 0640 for the second save. Each
    // mode is the old file's, never wider.
    EXPECT_TRUE(ReplaceFile(path, "new"));
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    EXPECT_TRUE(ReplaceFile(path, "newer"));
    EXPECT_EQ(gTemporaryModes, (std::vector<mode_t>{0600, 0640}));
    struct stat info;
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    // Any name that fits the folder can be saved: the temporary's name does not grow with it.
    const std::string longest = Path(std::string(251, 'c') + ".crd");
    EXPECT_TRUE(ReplaceFile(longest, "a card with the longest name"));
    EXPECT_EQ(Get(longest), "a card with the longest name");
    // Two names, state.ini and the long one: neither save left a temporary behind.
    EXPECT_EQ(Names().size(), 2u);
}

TEST_F(FileTest, TheNextSaveRemovesTemporariesThatNoRunningSaveHolds) {
    // A leftover temporary in the pattern that no save holds is removed by the next save.
    Put(Path(".orvane-AbC123.tmp"), "left by a crash");
    Put(Path(".orvane-xyz789.tmp"), "being written");
    // ".orvane-short.tmp" has 17 characters, not the 18 of a save temporary, so it is left alone,
    // as is notes.tmp.
    Put(Path(".orvane-short.tmp"), "not one of ours");
    Put(Path("notes.tmp"), "the user's");
    // A save in progress holds the lock on its temporary.
    const int held = ::open(Path(".orvane-xyz789.tmp").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    EXPECT_TRUE(ReplaceFile(Path("card.crd"), "card"));
    EXPECT_EQ(Names(), (std::vector<std::string>{".orvane-short.tmp", ".orvane-xyz789.tmp",
                                                 "card.crd", "notes.tmp"}));
    ::close(held);
    // Once the descriptor is closed no lock remains, and this save removes the temporary.
    EXPECT_TRUE(ReplaceFile(Path("card.crd"), "card"));
    EXPECT_EQ(Names(), (std::vector<std::string>{".orvane-short.tmp", "card.crd", "notes.tmp"}));
}

// Counts down the calls of gFailStep. The hook fails the gFailAt-th one and lets every other step
// through.
int gFailAt = 0;
SaveStep gFailStep = SaveStep::Write;

bool FailNth(SaveStep step) {
    // With Sync and 2, the first Sync takes gFailAt to 1 and returns true, the second takes it to
    // 0 and returns false.
    return step != gFailStep || --gFailAt != 0;
}

// A failure before or at the rename leaves the old card and false. A failed folder sync after the
// rename already has the new card in place and still returns true. In each case no temporary is
// left.
TEST_F(FileTest, AFailureAtAnyStepKeepsTheOldFileOrPutsTheNewOneWhole) {
    const std::string path = Path("card.crd");
    const struct {
        SaveStep step;
        int at;
        const char* after;
        bool result;
    } cases[] = {
        {SaveStep::Write, 1, "old card", false},
        {SaveStep::Sync, 1, "old card", false},  // the file's flush
        {SaveStep::Rename, 1, "old card", false},
        {SaveStep::Sync, 2, "new card", true},  // the folder's, after the rename
    };
    for (const auto& c : cases) {
        // The trace label joins step and call, for example step 1 at call 2 gives 12.
        SCOPED_TRACE(static_cast<int>(c.step) * 10 + c.at);
        Put(path, "old card");
        gFailStep = c.step;
        gFailAt = c.at;
        SetSaveStepHook(&FailNth);
        EXPECT_EQ(ReplaceFile(path, "new card"), c.result);
        SetSaveStepHook(nullptr);
        EXPECT_EQ(Get(path), c.after);
        EXPECT_EQ(Names(), std::vector<std::string>{"card.crd"});
    }
}

TEST_F(FileTest, MoveAsideNeverReplacesAFile) {
    Put(Path("orvane.ini"), "first");
    EXPECT_TRUE(MoveAside(Path("orvane.ini"), Path("orvane.ini.unreadable")));
    Put(Path("orvane.ini"), "second");
    // The target already exists, so the move is refused and both files keep their bytes.
    EXPECT_FALSE(MoveAside(Path("orvane.ini"), Path("orvane.ini.unreadable")));
    EXPECT_EQ(Get(Path("orvane.ini.unreadable")), "first");
    EXPECT_EQ(Get(Path("orvane.ini")), "second");
}

TEST_F(FileTest, TheReasonAFileCannotBeReadIsKept) {
    clsIniFile file;
    EXPECT_FALSE(file.loaded());
    Put(Path("big.ini"), "[P]\r\n");
    fs::resize_file(Path("big.ini"), IniFileLimit + 1);
    EXPECT_EQ(file.load(Path("big.ini")), FileStatus::Unreadable);
    EXPECT_EQ(file.problem(), FileProblem::TooLarge);
    // loaded() turns true after any load attempt, even a refused one, while problem() says why it
    // failed.
    EXPECT_TRUE(file.loaded());
    EXPECT_EQ(file.load(folder.string()), FileStatus::Unreadable);
    EXPECT_EQ(file.problem(), FileProblem::NotAFile);
    Put(Path("ok.ini"), "[P]\r\nK=1\r\n");
    EXPECT_EQ(file.load(Path("ok.ini")), FileStatus::Read);
    // A successful load resets the problem to None.
    EXPECT_EQ(file.problem(), FileProblem::None);
    ASSERT_EQ(::chmod(Path("ok.ini").c_str(), 0), 0);
    // Mode 0 stops reading except for root, where the Denied case cannot be shown.
    if (::access(Path("ok.ini").c_str(), R_OK) == 0) {
        GTEST_SKIP() << "running as root: file modes do not stop a read";
    }
    EXPECT_EQ(file.load(Path("ok.ini")), FileStatus::Unreadable);
    EXPECT_EQ(file.problem(), FileProblem::Denied);
}

// ---- One writer per state file -----------------------------------------------------------

TEST_F(FileTest, OneLockPerStateFileWhateverItsName) {
    const std::string path = Path("orvane.ini");
    clsFileLock first;
    EXPECT_EQ(first.take(path), clsFileLock::Result::Taken);
    clsFileLock second;
    EXPECT_EQ(second.take(path), clsFileLock::Result::Busy);
    // The "./" and "sub/../" spellings lead to the same file and must meet the same lock.
    EXPECT_EQ(second.take(folder.string() + "/./orvane.ini"), clsFileLock::Result::Busy);
    fs::create_directory(Path("sub"));
    EXPECT_EQ(second.take(Path("sub/../orvane.ini")), clsFileLock::Result::Busy);
    // A refused take leaves second holding nothing, so it can take another file next.
    EXPECT_FALSE(second.held());
    EXPECT_EQ(second.take(Path("other.ini")), clsFileLock::Result::Taken);
    first.release();
    clsFileLock third;
    // release lets a new holder take the file while second still holds other.ini.
    EXPECT_EQ(third.take(path), clsFileLock::Result::Taken);
    // Only the hidden lock files appear beside the state files; no state file is made.
    EXPECT_EQ(Names(), (std::vector<std::string>{".orvane.ini.lock", ".other.ini.lock", "sub"}));
}

// ---- Names and places ------------------------------------------------------------------

TEST(FileNames, ExtensionAndBareName) {
    // The extension is lower-cased. A bare name with no dot is its own extension ("card"), and a
    // trailing dot gives none.
    const struct {
        const char* name;
        const char* extension;
        const char* bare;
    } cases[] = {
        {"/home/ann/card.crd", "crd", "card.crd"},
        {"Card.CRD", "crd", "Card.CRD"},
        {"my.card.Prg", "prg", "my.card.Prg"},
        // Only the bare name counts: a "." in a folder's name is no extension.
        {"/tmp/x.y/card", "card", "card"},
        {"old.cards/mycard.PRG", "prg", "mycard.PRG"},
        {"./card", "card", "card"},
        {"card", "card", "card"},
        {"card.", "", "card."},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileExtension(c.name), c.extension);
        EXPECT_EQ(FileBareName(c.name), c.bare);
    }
}

// Puts an environment variable back as it was when the test ends.
class SavedVariable {
  public:
    // Records whether the variable was set at all, so an unset variable is unset again rather than
    // set to an empty string.
    explicit SavedVariable(const char* name) : strName(name) {
        const char* value = std::getenv(name);
        blnSet = value != nullptr;
        if (blnSet) strValue = value;
    }
    ~SavedVariable() {
        if (blnSet) {
            ::setenv(strName.c_str(), strValue.c_str(), 1);
        } else {
            ::unsetenv(strName.c_str());
        }
    }

  private:
    std::string strName, strValue;
    bool blnSet = false;
};

TEST_F(FileTest, StateFileInTheUsersFolderOrBesideAPortableProgram) {
    SavedVariable xdg("XDG_CONFIG_HOME");
    SavedVariable home("HOME");
    ::setenv("XDG_CONFIG_HOME", Path("config").c_str(), 1);
    // A writable program folder without a state file is not used: an installed copy run by
    // someone who may write there (root) keeps its state with the user's settings.
    EXPECT_EQ(StateFileFor(folder.string()), Path("config/orvane/orvane.ini"));
    Put(Path("orvane.ini"), "");
    // Once a state file exists beside the program it is used: the portable case.
    EXPECT_EQ(StateFileFor(folder.string()), Path("orvane.ini"));
    fs::create_directory(Path("bin"));
    fs::create_directory(Path("bin/orvane.ini"));  // a folder of that name is no state file
    EXPECT_EQ(StateFileFor(Path("bin")), Path("config/orvane/orvane.ini"));

    const std::string system = Path("missing/bin");
    // A program folder that does not exist gives the same answer, and asking again gives it again.
    EXPECT_EQ(StateFileFor(system), Path("config/orvane/orvane.ini"));
    EXPECT_EQ(StateFileFor(system), Path("config/orvane/orvane.ini"));
    ::setenv("XDG_CONFIG_HOME", "relative/config", 1);  // not absolute: ignored
    ::setenv("HOME", Path("home").c_str(), 1);
    // A relative XDG_CONFIG_HOME is skipped and HOME/.config is used instead.
    EXPECT_EQ(StateFileFor(system), Path("home/.config/orvane/orvane.ini"));
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(StateFileFor(system), Path("home/.config/orvane/orvane.ini"));

    // Creates every missing parent folder of the state file. Asking again for a folder that exists
    // also succeeds.
    EXPECT_TRUE(CreateFolderFor(Path("home/.config/orvane/orvane.ini")));
    EXPECT_TRUE(fs::is_directory(Path("home/.config/orvane")));
    EXPECT_TRUE(CreateFolderFor(Path("home/.config/orvane/orvane.ini")));
    Put(Path("file"), "");
    // Fails when a part of the path is a plain file.
    EXPECT_FALSE(CreateFolderFor(Path("file/orvane/orvane.ini")));

    // The program's folder is the test program's own.
    const fs::path program = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(DefaultStateFile(), StateFileFor(program.parent_path().string()));
}

}  // namespace
}  // namespace orvane
