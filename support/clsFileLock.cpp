#include "clsFileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "modFile.h"

namespace orvane {

namespace {

// The full path of the file, its folder with links resolved, so that every way of naming it
// gives the same text.
std::string FullPath(const std::string& strFile) {
    const std::string folder = FolderOf(strFile);
    const std::string bare = FileBareName(strFile);
    if (char* real = ::realpath(folder.c_str(), nullptr)) {
        std::string path(real);
        std::free(real);
        return (path == "/" ? "" : path) + "/" + bare;
    }
    if (!strFile.empty() && strFile.front() == '/') return strFile;
    char current[4096];
    if (::getcwd(current, sizeof current) == nullptr) return strFile;
    return std::string(current) + "/" + strFile;
}

// FNV-1a: a short, stable name for a path of any length.
uint64_t PathHash(const std::string& strPath) {
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (unsigned char c : strPath) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::string RuntimeFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat info;
    if (runtime != nullptr && runtime[0] == '/' && ::stat(runtime, &info) == 0 &&
        S_ISDIR(info.st_mode)) {
        return runtime;
    }
    const char* temporary = std::getenv("TMPDIR");
    return temporary != nullptr && temporary[0] == '/' ? temporary : "/tmp";
}

}  // namespace

std::string LockFileFor(const std::string& strFile) {
    char name[64];
    // The user's id keeps the names of two users apart in a shared temporary folder.
    std::snprintf(name, sizeof name, "/orvane-%u-%016llx.lock", static_cast<unsigned>(::getuid()),
                  static_cast<unsigned long long>(PathHash(FullPath(strFile))));
    return RuntimeFolder() + name;
}

clsFileLock::Result clsFileLock::take(const std::string& strFile) {
    release();
    const std::string path = LockFileFor(strFile);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return Result::Unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool blnBusy = errno == EWOULDBLOCK;
        ::close(fd);
        return blnBusy ? Result::Busy : Result::Unavailable;
    }
    intFile = fd;
    return Result::Taken;
}

void clsFileLock::release() {
    if (intFile < 0) return;
    // The lock file stays: removing it could let a third program lock a new file of the same
    // name while a second one waits on the old.
    ::close(intFile);
    intFile = -1;
}

}  // namespace orvane
