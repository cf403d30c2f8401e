// One writer per state file. The window and orvane-cli both write their state file at the
// end, so both take this lock on it at the start and keep it for the whole run; a second
// program on the same state file is refused before it has read or written anything.
//
// The lock follows the file itself, not the name it was given or the environment: it is an
// flock on the state file (so every name of it, a hard link in another folder too, meets it)
// and an flock on a lock file beside it, ".orvane.ini.lock" beside "orvane.ini" in the folder
// where the file really is (so a symbolic link, a state file that does not exist yet and the
// new file a save puts in place meet it too). Both go with the process that holds them, so a
// crashed program never leaves a lock behind.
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
    // Unavailable: no lock could be made at all (neither the file nor its folder can be
    // opened).
    Result take(const std::string& strFile);
    // After this program has replaced the state file by a save while it goes on running: the
    // lock moves to the new file under the same name.
    void follow();
    void release();
    bool held() const { return intBeside >= 0 || intFile >= 0; }

  private:
    int intBeside = -1;  // the lock file beside the state file
    int intFile = -1;    // the state file itself, while it exists
    std::string strPath;
};

// The lock file that stands for a state file: beside the file that the name leads to, links
// followed, so the same for every name of the same file ("a.ini", "./a.ini", a link to it).
std::string LockFileFor(const std::string& strFile);

}  // namespace orvane
