// One writer per state file. The window and orvane-cli both write their state file at the
// end, so both take this lock on it at the start and keep it for the whole run; a second
// program on the same state file is refused before it has read or written anything.
//
// The lock is an flock on a small lock file named after the state file's full path, in the
// user's runtime folder: it goes with the process that holds it, so a crashed program never
// leaves a lock behind, and no lock file appears beside the state file.
#pragma once

#include <string>

namespace orvane {

class clsFileLock {
  public:
    enum class Result { Taken, Busy, Unavailable };

    clsFileLock() = default;
    clsFileLock(const clsFileLock&) = delete;
    clsFileLock& operator=(const clsFileLock&) = delete;
    ~clsFileLock() { release(); }

    // Taken: this program now writes the file. Busy: another running program holds it.
    // Unavailable: no lock could be made at all (no runtime folder to write in).
    Result take(const std::string& strFile);
    void release();
    bool held() const { return intFile >= 0; }

  private:
    int intFile = -1;
};

// The lock file that stands for a state file: the same for every name of the same file in
// the same folder ("a.ini", "./a.ini", "/home/ann/a.ini").
std::string LockFileFor(const std::string& strFile);

}  // namespace orvane
