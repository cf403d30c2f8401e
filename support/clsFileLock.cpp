#include "clsFileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "modFile.h"

namespace orvane {

namespace {

// The path with every symbolic link resolved, or nothing when a part of it does not exist.
std::string Resolved(const std::string& strPath) {
    char* real = ::realpath(strPath.c_str(), nullptr);
    if (real == nullptr) return {};
    std::string path(real);
    std::free(real);
    return path;
}

// The full path of the file a save would write: the target of its links when it exists, else
// the name in its folder with that folder's links resolved (a link that leads nowhere is
// replaced by the file, so it stands for itself).
std::string RealPath(const std::string& strFile) {
    std::string path = Resolved(strFile);
    if (!path.empty()) return path;
    std::string folder = Resolved(FolderOf(strFile));
    // The state file's folder may not exist before the first save; the program that takes
    // the lock writes there at the end anyway.
    if (folder.empty() && CreateFolderFor(strFile)) folder = Resolved(FolderOf(strFile));
    if (folder.empty()) return strFile;
    return (folder == "/" ? "" : folder) + "/" + FileBareName(strFile);
}

// An exclusive flock on the open file: Taken, Busy, or Unavailable when it cannot be had.
clsFileLock::Result Lock(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return clsFileLock::Result::Taken;
    return errno == EWOULDBLOCK ? clsFileLock::Result::Busy : clsFileLock::Result::Unavailable;
}

// The state file itself, opened only to hold the lock; -1 when it is not a file there.
int OpenStateFile(const std::string& strPath) {
    // Non-blocking, so that a named pipe in its place cannot hang the start.
    const int fd = ::open(strPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void Close(int& fd) {
    if (fd < 0) return;
    ::close(fd);
    fd = -1;
}

}  // namespace

std::string LockFileFor(const std::string& strFile) {
    const std::string path = RealPath(strFile);
    return FolderOf(path) + "/." + FileBareName(path) + ".lock";
}

clsFileLock::Result clsFileLock::take(const std::string& strFile) {
    release();
    strPath = RealPath(strFile);
    const std::string beside = FolderOf(strPath) + "/." + FileBareName(strPath) + ".lock";
    // Read-only is enough for an flock, and lets another user of the folder (root, say) take
    // the same lock file.
    intBeside =
        ::open(beside.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    intFile = OpenStateFile(strPath);
    bool blnBusy = false;
    for (int* fd : {&intBeside, &intFile}) {
        if (*fd < 0) continue;
        const Result result = Lock(*fd);
        blnBusy = blnBusy || result == Result::Busy;
        if (result != Result::Taken) Close(*fd);
    }
    if (blnBusy) {
        release();
        return Result::Busy;
    }
    return held() ? Result::Taken : Result::Unavailable;
}

void clsFileLock::follow() {
    if (!held()) return;
    Close(intFile);
    intFile = OpenStateFile(strPath);
    // Another program can only have taken the new file if it started between the rename and
    // now; the lock file beside it still stands for this one.
    if (intFile >= 0 && Lock(intFile) != Result::Taken) Close(intFile);
}

void clsFileLock::release() {
    // The lock file stays: removing it could let a third program lock a new file of the same
    // name while a second one waits on the old.
    Close(intBeside);
    Close(intFile);
}

}  // namespace orvane
