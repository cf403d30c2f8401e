#include "modFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "modString.h"

namespace orvane {

namespace {

RenameFunction gRename = nullptr;
SaveStepHook gSaveStepHook = nullptr;

constexpr std::string_view TemporaryPrefix = ".orvane-";
constexpr std::string_view TemporarySuffix = ".tmp";
constexpr std::size_t TemporaryRandom = 6;

// False when a test's hook makes this step fail.
bool StepAllowed(SaveStep step) {
    if (gSaveStepHook == nullptr) return true;
    errno = 0;
    if (gSaveStepHook(step)) return true;
    if (errno == 0) errno = EIO;
    return false;
}

// Keeps errno through the clean-up after a failure, so that the caller learns the first cause.
class SavedErrno {
  public:
    SavedErrno() : intError(errno) {}
    ~SavedErrno() { errno = intError; }
    SavedErrno(const SavedErrno&) = delete;
    SavedErrno& operator=(const SavedErrno&) = delete;

  private:
    int intError;
};

int SystemRename(const char* from, const char* to) {
    return std::rename(from, to);
}

std::string Lower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), AsciiLower);
    return result;
}

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        if (!StepAllowed(SaveStep::Write)) return false;
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string TemporaryName() {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    std::string name(TemporaryPrefix);
    for (std::size_t i = 0; i < TemporaryRandom; ++i)
        name += letters[pick(generator)];
    return name + std::string(TemporarySuffix);
}

// Whether the open file is still the one under the name: another save may have removed or
// replaced it between the open and the lock.
bool IsStillNamed(int fd, const std::string& path) {
    struct stat opened, named;
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           opened.st_ino == named.st_ino && opened.st_dev == named.st_dev;
}

// A new temporary file in the folder, created with the file's final mode and locked, so that
// no other save takes it for one left by a crash; -1 when none can be made.
int CreateTemporary(const std::string& strFolder, mode_t mode, bool blnExactMode,
                    std::string& path) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = strFolder + "/" + TemporaryName();
        const int fd =
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode & 0777);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        // The creation mask may have narrowed the mode; the old file's mode is put back
        // before a byte is written, so the copy is never more open than the old file.
        if (blnExactMode && ::fchmod(fd, mode) != 0) {
            const SavedErrno cause;
            ::unlink(path.c_str());
            ::close(fd);
            return -1;
        }
        // Another save sweeping the folder may have taken the new file for a stale one
        // before it was locked: then it is made again under a new name.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            continue;
        }
        if (!IsStillNamed(fd, path)) {
            ::close(fd);
            continue;
        }
        return fd;
    }
    return -1;
}

// Removes the temporary files that saves killed before their rename left in the folder. A
// file whose lock can be taken belongs to no running save.
void RemoveStaleTemporaries(const std::string& strFolder) {
    DIR* folder = ::opendir(strFolder.c_str());
    if (folder == nullptr) return;
    while (const dirent* entry = ::readdir(folder)) {
        if (!IsSaveTemporary(entry->d_name)) continue;
        const std::string path = strFolder + "/" + entry->d_name;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat opened;
        // A file, held by no one and still the same file under that name.
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && IsStillNamed(fd, path)) {
            ::unlink(path.c_str());
        }
        ::close(fd);
    }
    ::closedir(folder);
}

bool SyncFile(int fd) {
    return StepAllowed(SaveStep::Sync) && ::fsync(fd) == 0;
}

// The rename itself is made durable by flushing the folder; a failure here cannot be undone
// and loses nothing, so it is not reported.
void SyncFolder(const std::string& strFolder) {
    const int fd = ::open(strFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    SyncFile(fd);
    ::close(fd);
}

// The file a save really replaces: the target of a symbolic link, so the link stays.
std::string ResolveLink(const std::string& strFile) {
    struct stat link;
    if (::lstat(strFile.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return strFile;
    char* real = ::realpath(strFile.c_str(), nullptr);
    if (real == nullptr) return strFile;  // a dangling link is replaced by the file
    std::string target(real);
    std::free(real);
    return target;
}

std::string ConfigFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return std::string(home) + "/.config";
    const struct passwd* user = ::getpwuid(::getuid());
    if (user != nullptr && user->pw_dir != nullptr && user->pw_dir[0] != '\0') {
        return std::string(user->pw_dir) + "/.config";
    }
    return {};
}

}  // namespace

std::string ReadIni(const std::string& strFile, const std::string& strSection,
                    const std::string& strKey, const std::string& strDefault) {
    clsIniFile file;
    file.load(strFile);
    return file.read(strSection, strKey, strDefault);
}

int16_t WriteIni(const std::string& strFile, const std::string& strSection,
                 const std::string& strKey, const std::string& strValue) {
    clsIniFile file;
    if (file.load(strFile) == FileStatus::Unreadable) return 0;
    if (!file.write(strSection, strKey, strValue)) return 0;
    return file.save(strFile) ? 1 : 0;
}

// ---- Files -----------------------------------------------------------------------------

RenameFunction SetRenameFunction(RenameFunction rename) {
    const RenameFunction previous = gRename;
    gRename = rename;
    return previous;
}

SaveStepHook SetSaveStepHook(SaveStepHook hook) {
    const SaveStepHook previous = gSaveStepHook;
    gSaveStepHook = hook;
    return previous;
}

bool IsSaveTemporary(std::string_view strBareName) {
    if (strBareName.size() != TemporaryPrefix.size() + TemporaryRandom + TemporarySuffix.size() ||
        !strBareName.starts_with(TemporaryPrefix) || !strBareName.ends_with(TemporarySuffix)) {
        return false;
    }
    const std::string_view random = strBareName.substr(TemporaryPrefix.size(), TemporaryRandom);
    return std::all_of(random.begin(), random.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

bool ReplaceFile(const std::string& strFile, std::string_view content) {
    if (strFile.empty()) return false;
    const std::string target = ResolveLink(strFile);
    struct stat old;
    bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return false;
    // The old file must be one we may change: replacing it by rename would otherwise get
    // round its write protection.
    if (exists && !S_ISREG(old.st_mode)) {
        errno = S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    if (exists && ::access(target.c_str(), W_OK) != 0) return false;

    const std::string folder = FolderOf(target);
    RemoveStaleTemporaries(folder);
    std::string temporary;
    const mode_t mode = exists ? old.st_mode & 07777 : 0666;
    const int fd = CreateTemporary(folder, mode, exists, temporary);
    if (fd < 0) return false;
    const RenameFunction rename = gRename != nullptr ? gRename : &SystemRename;
    // The lock is held until the temporary file has its final name.
    const bool ok = WriteAll(fd, content) && SyncFile(fd) && StepAllowed(SaveStep::Rename) &&
                    rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        const SavedErrno cause;
        ::unlink(temporary.c_str());
        ::close(fd);
        return false;
    }
    ::close(fd);
    SyncFolder(folder);
    return true;
}

bool MoveAside(const std::string& strFile, const std::string& strNewName) {
    if (::renameat2(AT_FDCWD, strFile.c_str(), AT_FDCWD, strNewName.c_str(), RENAME_NOREPLACE) ==
        0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the no-replace rename: a second name, then the old one goes.
    if (::link(strFile.c_str(), strNewName.c_str()) != 0) return false;
    const SavedErrno kept;
    ::unlink(strFile.c_str());
    return true;
}

bool FileExists(const std::string& strFile) {
    struct stat info;
    return !strFile.empty() && ::stat(strFile.c_str(), &info) == 0;
}

std::vector<std::string> FolderFiles(const std::string& strFolder, std::string_view strEnding,
                                     std::size_t intMost) {
    std::vector<std::string> files;
    DIR* folder = ::opendir(strFolder.c_str());
    if (folder == nullptr) return files;
    const std::string strPrefix = strFolder.ends_with('/') ? strFolder : strFolder + "/";
    while (files.size() < intMost) {
        const dirent* entry = ::readdir(folder);
        if (entry == nullptr) break;
        const std::string_view name = entry->d_name;
        if (name.size() <= strEnding.size() || !name.ends_with(strEnding)) continue;
        struct stat info;
        std::string path = strPrefix + entry->d_name;
        if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            files.push_back(std::move(path));
    }
    ::closedir(folder);
    return files;
}

bool FolderHasFile(const std::string& strFolder, std::string_view strEnding) {
    return !FolderFiles(strFolder, strEnding, 1).empty();
}

bool SameFile(const std::string& strFile, const std::string& strOther) {
    if (strFile == strOther) return true;
    struct stat one, other;
    return ::stat(strFile.c_str(), &one) == 0 && ::stat(strOther.c_str(), &other) == 0 &&
           one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

namespace {

// Opens a regular file for reading; -1, with the reason, when it cannot be opened or is no
// regular file (a folder, a device, a pipe).
int OpenRegularFile(const std::string& strFile, struct stat& info, std::string& strReason) {
    const int fd = ::open(strFile.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        strReason = SystemReason(errno);
        return -1;
    }
    if (::fstat(fd, &info) != 0) {
        strReason = SystemReason(errno);
    } else if (!S_ISREG(info.st_mode)) {
        strReason = "It is not a file.";
    } else {
        return fd;
    }
    ::close(fd);
    return -1;
}

std::string TooLarge(std::size_t intLimit) {
    return "The file is larger than " + std::to_string(intLimit / 1024) + " KiB.";
}

}  // namespace

bool ReadWholeFile(const std::string& strFile, std::size_t intLimit, std::string& content,
                   std::string& strReason) {
    struct stat info;
    const int fd = OpenRegularFile(strFile, info, strReason);
    if (fd < 0) return false;
    std::string text;
    if (static_cast<std::size_t>(info.st_size) > intLimit) {
        strReason = TooLarge(intLimit);
    } else {
        // Straight into the text, sized as the file is with a byte more to see its end. Read to
        // the end rather than the size seen, since a file may grow, but never past the limit.
        std::size_t intUsed = 0;
        text.resize(static_cast<std::size_t>(info.st_size) + 1);
        for (;;) {
            if (intUsed == text.size()) text.resize(std::min(2 * text.size(), intLimit + 1));
            const ssize_t got = ::read(fd, text.data() + intUsed, text.size() - intUsed);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                strReason = SystemReason(errno);
                break;
            }
            if (got == 0) {
                text.resize(intUsed);
                content = std::move(text);
                ::close(fd);
                return true;
            }
            intUsed += static_cast<std::size_t>(got);
            if (intUsed > intLimit) {
                strReason = TooLarge(intLimit);
                break;
            }
        }
    }
    ::close(fd);
    return false;
}

std::string WhyNotReadable(const std::string& strFile) {
    struct stat info;
    std::string strReason;
    const int fd = OpenRegularFile(strFile, info, strReason);
    if (fd >= 0) ::close(fd);
    return strReason;
}

std::string SystemReason(int intError) {
    switch (intError) {
        case ENOSPC:
            return "The disk is full.";
        case EDQUOT:
            return "The disk quota is used up.";
        case EROFS:
            return "The file system is read-only.";
        case ENOENT:
            return "No such file or folder.";
        case ENOTDIR:
            return "A part of the folder's path is not a folder.";
        case EACCES:
        case EPERM:
            return "Permission denied.";
        case EISDIR:
            return "It is a folder.";
        default:
            return std::string(std::strerror(intError)) + ".";
    }
}

std::string FolderOf(const std::string& strFile) {
    const std::size_t slash = strFile.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return strFile.substr(0, slash);
}

std::string FileBareName(std::string_view strFile) {
    const std::size_t slash = strFile.rfind('/');
    return std::string(slash == std::string_view::npos ? strFile : strFile.substr(slash + 1));
}

std::string FileExtension(std::string_view strFile) {
    const std::string bare = FileBareName(strFile);
    const std::size_t dot = bare.rfind('.');
    return Lower(dot == std::string::npos ? bare : bare.substr(dot + 1));
}

bool CreateFolderFor(const std::string& strFile) {
    const std::string folder = FolderOf(strFile);
    struct stat info;
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 &&
            !(::stat(part.c_str(), &info) == 0 && S_ISDIR(info.st_mode))) {
            return false;
        }
        if (slash == std::string::npos) return true;
    }
}

std::string StateFileFor(const std::string& strProgramFolder) {
    // A portable copy brings its own state file; an installed one never writes beside itself.
    if (!strProgramFolder.empty()) {
        std::string strBeside = strProgramFolder + "/orvane.ini";
        struct stat info;
        if (::stat(strBeside.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return strBeside;
    }
    const std::string config = ConfigFolder();
    // Without any home the current folder is the last place left.
    return config.empty() ? "orvane.ini" : config + "/orvane/orvane.ini";
}

std::string DefaultStateFile() {
    char path[4096];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return StateFileFor({});
    return StateFileFor(FolderOf(std::string(path, static_cast<std::size_t>(length))));
}

}  // namespace orvane
