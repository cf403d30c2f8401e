// One writer per state file, whatever the name it is given, the links to it, the environment
// of the program, and whether it exists yet.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "clsFileLock.h"
#include "modFile.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

class FileLockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "orvane-lock-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        fs::create_directories(folder / "cfg/orvane");
        fs::create_directories(folder / "elsewhere");
        fs::create_directories(folder / "runtime");
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string Path(const std::string& name) const { return (folder / name).string(); }

    fs::path folder;
};

// Sets an environment variable (or removes it, for nothing) until the end of the scope.
class Environment {
  public:
    Environment(const char* name, std::optional<std::string> value) : strName(name) {
        if (const char* old = std::getenv(name)) strOld = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~Environment() {
        if (strOld) {
            ::setenv(strName.c_str(), strOld->c_str(), 1);
        } else {
            ::unsetenv(strName.c_str());
        }
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

  private:
    std::string strName;
    std::optional<std::string> strOld;
};

// A second program asks for the lock through another way to the same file: it is refused
// whether or not the file exists yet.
TEST_F(FileLockTest, EveryWayToTheSameFileMeetsTheSameLock) {
    const std::string strState = Path("cfg/orvane/orvane.ini");
    const struct {
        const char* what;
        std::function<std::string()> otherName;  // made before the second take
    } cases[] = {
        {"the same name", [&] { return strState; }},
        {"a symbolic link to the file",
         [&] {
             fs::create_symlink(strState, Path("elsewhere/link.ini"));
             return Path("elsewhere/link.ini");
         }},
        {"a symbolic link to its folder",
         [&] {
             fs::create_directory_symlink(Path("cfg/orvane"), Path("dot"));
             return Path("dot/orvane.ini");
         }},
        {"another XDG_RUNTIME_DIR and TMPDIR",
         [&] {
             ::setenv("XDG_RUNTIME_DIR", Path("runtime").c_str(), 1);
             ::setenv("TMPDIR", Path("runtime").c_str(), 1);
             return strState;
         }},
        {"no XDG_RUNTIME_DIR and no TMPDIR",
         [&] {
             ::unsetenv("XDG_RUNTIME_DIR");
             ::unsetenv("TMPDIR");
             return strState;
         }},
    };
    for (const bool blnExists : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (blnExists ? ", file there" : ", no file yet"));
            // A link to a file that does not exist is replaced by the file a save writes,
            // so until then it stands for a file of its own.
            if (!blnExists && std::string(c.what) == "a symbolic link to the file") continue;
            fs::remove_all(Path("dot"));
            fs::remove(Path("elsewhere/link.ini"));
            if (blnExists) std::ofstream(strState) << "[Machine]\nSimulator=Orvane\n";
            const Environment runtime("XDG_RUNTIME_DIR", Path("cfg"));
            const Environment temporary("TMPDIR", std::nullopt);
            clsFileLock first;
            ASSERT_EQ(first.take(strState), clsFileLock::Result::Taken);
            const std::string strOther = c.otherName();
            clsFileLock second;
            EXPECT_EQ(second.take(strOther), clsFileLock::Result::Busy);
            EXPECT_FALSE(second.held());
            first.release();
            EXPECT_EQ(second.take(strOther), clsFileLock::Result::Taken);
        }
    }
}

// A hard link is the same file under a name in another folder: the lock is on the file.
TEST_F(FileLockTest, AHardLinkMeetsTheSameLock) {
    const std::string strState = Path("cfg/orvane/orvane.ini");
    std::ofstream(strState) << "[Machine]\nSimulator=Orvane\n";
    fs::create_hard_link(strState, Path("elsewhere/hard.ini"));
    clsFileLock first;
    ASSERT_EQ(first.take(strState), clsFileLock::Result::Taken);
    clsFileLock second;
    EXPECT_EQ(second.take(Path("elsewhere/hard.ini")), clsFileLock::Result::Busy);
    first.release();
    EXPECT_EQ(second.take(Path("elsewhere/hard.ini")), clsFileLock::Result::Taken);
}

// The holder saves while it goes on running (the end of a desktop session): the new file
// under the name is held as the old one was.
TEST_F(FileLockTest, TheLockFollowsTheFileASaveReplaces) {
    const std::string strState = Path("cfg/orvane/orvane.ini");
    std::ofstream(strState) << "[Machine]\nSimulator=Orvane\n";
    clsFileLock first;
    ASSERT_EQ(first.take(strState), clsFileLock::Result::Taken);
    ASSERT_TRUE(ReplaceFile(strState, "[Machine]\r\nSimulator=Orvane\r\nOn=True\r\n"));
    first.follow();
    fs::create_hard_link(strState, Path("elsewhere/hard.ini"));
    clsFileLock second;
    EXPECT_EQ(second.take(Path("elsewhere/hard.ini")), clsFileLock::Result::Busy);
    EXPECT_EQ(second.take(strState), clsFileLock::Result::Busy);
}

// The lock file is made beside the file the name leads to, and the state file is not made.
TEST_F(FileLockTest, TheLockFileIsBesideTheRealFile) {
    fs::create_directory_symlink(Path("cfg/orvane"), Path("dot"));
    EXPECT_EQ(LockFileFor(Path("dot/orvane.ini")),
              fs::canonical(folder).string() + "/cfg/orvane/.orvane.ini.lock");
    clsFileLock lock;
    ASSERT_EQ(lock.take(Path("new/folder/orvane.ini")), clsFileLock::Result::Taken);
    EXPECT_TRUE(fs::exists(Path("new/folder/.orvane.ini.lock")));
    EXPECT_FALSE(fs::exists(Path("new/folder/orvane.ini")));
}

}  // namespace
}  // namespace orvane
