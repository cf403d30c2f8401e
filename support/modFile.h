// INI files as the calculator keeps its state, cards and programs in them, and the file
// helpers around them.
//
// Reading follows the classic profile functions: section and key names match without regard
// to letter case, values are trimmed of blanks, a missing file, section or key gives the
// caller's default, the first of two equal sections or keys wins, and at most 79 characters
// come back. Files are Latin-1 bytes held in std::string; lines may end in CR LF, LF or CR.
//
// Writing never edits a file in place: the whole new text is built in memory, written to a
// temporary file beside the old one, flushed to the disk and renamed over the old file in one
// step. A failure or a crash at any point leaves the old file as it was or the new one whole.
// The temporary file has a short name of fixed length (".orvane-XXXXXX.tmp"), the old file's
// mode from its creation, and a lock held while it is written: a later save into the same
// folder removes those that no running save holds, which a crash left behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane {

// The longest value ReadIni gives back (the profile functions' 80-character buffer).
inline constexpr std::size_t IniValueLength = 79;
// Files longer than this are not INI files of this calculator; they are not read.
inline constexpr std::size_t IniFileLimit = 4 * 1024 * 1024;

enum class FileStatus { Read, Missing, Unreadable };
// Why a file was Unreadable, so that a message can name the real cause.
enum class FileProblem { None, Denied, TooLarge, NotAFile, ReadError };

// A whole INI file in memory: answers many keys without reading the file again, and takes
// writes with the profile functions' rules until it is saved.
class clsIniFile {
  public:
    clsIniFile();  // an empty document

    // Reads the file. Missing: an empty document. Unreadable (not a regular file, too long,
    // a read error): an empty document, and `save` would then lose the file's contents.
    FileStatus load(const std::string& strFile);
    // What the last load found: whether it ran at all, its status and, when Unreadable, why.
    bool loaded() const { return blnLoaded; }
    FileStatus status() const { return fileStatus; }
    FileProblem problem() const { return fileProblem; }
    // The system's error number of a ReadError (errno), for the message.
    int systemError() const { return intSystemError; }
    void parse(std::string_view text);

    // The value as ReadIni gives it: trimmed, at most 79 characters; the default (without
    // its trailing blanks) when the section or key is missing.
    std::string read(std::string_view strSection, std::string_view strKey,
                     std::string_view strDefault) const;
    // The keys of a section in file order with their values trimmed but whole (not cut to 79
    // characters): each name once, the first of equal names, as `read` finds it.
    std::vector<std::pair<std::string, std::string>> entries(std::string_view strSection) const;
    // Replaces the key's value in place, or adds the key at the end of its section, or adds
    // the section at the end. False for an empty name, a section name with "]" or a key name
    // with "=" or starting with "[", which could not be read back; line breaks and NULs in a
    // value become blanks, so a value can never add keys of its own.
    bool write(std::string_view strSection, std::string_view strKey, std::string_view strValue);

    // The file's bytes: unchanged lines exactly as read, new lines ending in CR LF.
    std::string text() const;
    // Writes the text through ReplaceFile.
    bool save(const std::string& strFile) const;

  private:
    // A line is a piece of strText: its text without the line break, and which break
    // followed it. Lines are kept as offsets, not strings, so a document takes only a few
    // times the size of its file.
    struct Line {
        uint32_t start = 0;
        uint32_t length = 0;
        uint8_t ending = 0;  // index into the line breaks: none, CR LF, LF, CR, NUL
    };
    // The lines [first, end) of the document; the header line is the first (but for the lines
    // before any header).
    struct Section {
        uint32_t first = 0;
        uint32_t end = 0;
    };
    // A line that holds a key, and its section.
    struct KeyEntry {
        uint32_t section = 0;
        uint32_t line = 0;
    };

    FileStatus ReadWhole(const std::string& strFile);
    FileProblem ReadToEnd(int fd, std::size_t intExpected);
    void Index();
    static Line NextLine(std::string_view text, std::size_t& pos);
    std::string_view LineText(const Line& line) const;
    std::string_view LineKey(uint32_t intLine) const;
    std::string_view SectionName(uint32_t intSection) const;
    // The place in the sorted indexes where the name is, or where it would go.
    std::vector<uint32_t>::const_iterator SectionPlace(std::string_view strSection) const;
    std::vector<KeyEntry>::const_iterator KeyPlace(uint32_t intSection,
                                                   std::string_view strKey) const;
    // The section or key line of that name; -1 when there is none.
    int64_t FindSection(std::string_view strSection) const;
    int64_t FindKey(uint32_t intSection, std::string_view strKey) const;
    void SortIndexes();
    uint32_t SectionFor(std::string_view strSection);
    void AddLine(uint32_t intSection, std::string_view strText);
    uint32_t Append(std::string_view strText);

    std::string strPrefix;  // a UTF-8 byte-order mark an editor may have put first
    bool blnLoaded = false;
    FileStatus fileStatus = FileStatus::Missing;
    FileProblem fileProblem = FileProblem::None;
    int intSystemError = 0;
    std::string strText;  // the file's bytes as read, then the texts of written lines
    std::vector<Line> lines;
    std::vector<Section> sections;  // the first holds the lines before any header
    // The sections sorted by name without regard to case, and the key lines sorted by section
    // and name the same way; equal names stay in file order, so the first is the one found.
    // Sorting, unlike a hash table, costs the same for any names a file may hold.
    std::vector<uint32_t> sectionIndex;
    std::vector<KeyEntry> keyIndex;
};

// One key of one section: the value, or the default, as clsIniFile::read gives it.
std::string ReadIni(const std::string& strFile, const std::string& strSection,
                    const std::string& strKey, const std::string& strDefault);
// One key written as the profile functions write it; non-zero when the file was written.
// An existing file that cannot be read is never replaced.
int16_t WriteIni(const std::string& strFile, const std::string& strSection,
                 const std::string& strKey, const std::string& strValue);

// Puts `content` in place of the file in one rename (see the top of this file). The file's
// permissions are kept; a symbolic link is followed and its target replaced. False, with the
// old file untouched, when the old file is not a writable regular file or any step fails;
// errno then tells why (see SystemReason).
bool ReplaceFile(const std::string& strFile, std::string_view content);

// The whole file, at most `intLimit` bytes, read without blocking on a named pipe. False, with
// the reason as a sentence in strReason, when it is missing, not a file, larger than the limit
// or a read fails; no exception is thrown.
bool ReadWholeFile(const std::string& strFile, std::size_t intLimit, std::string& content,
                   std::string& strReason);

// Why the file cannot be opened for reading as a file, as a sentence, or nothing when it can.
std::string WhyNotReadable(const std::string& strFile);

// The system's reason for an error number as a sentence a message can end with: "The disk is
// full.", "The file system is read-only.", "No such file or folder.", "Permission denied."
// and, for the others, the system's own text.
std::string SystemReason(int intError);

// The step that moves the finished temporary file over the old one (std::rename by default).
// Tests put a failing one in place to simulate a crash between writing and renaming. Returns
// the previous one; nullptr puts the default back.
using RenameFunction = int (*)(const char* from, const char* to);
RenameFunction SetRenameFunction(RenameFunction rename);

// The steps of a save that can fail: each write of bytes, each flush to the disk (the file's,
// then the folder's) and the rename.
enum class SaveStep { Write, Sync, Rename };
// Called before every step of every save, for tests that simulate a full disk or a crash at
// the Nth step: a false result makes the step fail as an I/O error would, with the errno the
// hook has set (ENOSPC for a full disk, say) or EIO. Returns the previous hook; nullptr
// removes it.
using SaveStepHook = bool (*)(SaveStep step);
SaveStepHook SetSaveStepHook(SaveStepHook hook);

// Whether a name is one of the temporary files of a save (".orvane-XXXXXX.tmp").
bool IsSaveTemporary(std::string_view strBareName);

// Renames the file to `strNewName`, but never over an existing file. False when the new name
// is taken (errno EEXIST) or the rename fails (errno tells why); the file then stays where it
// was.
bool MoveAside(const std::string& strFile, const std::string& strNewName);

// True when something exists under the name (a file, a folder or anything else).
bool FileExists(const std::string& strFile);
// Whether two names lead to the same file: the same name, or the same device and inode (a
// link, a hard link, another spelling of the path).
bool SameFile(const std::string& strFile, const std::string& strOther);
// The folder of the file as named: "." for a bare name, "/" for a file in the root.
std::string FolderOf(const std::string& strFile);
// The name without its folder: "card.crd" for "/home/ann/card.crd".
std::string FileBareName(std::string_view strFile);
// The text after the last "." of the bare name (the name without its folder), in lower case;
// the whole bare name when it holds no ".". So "/home/ann/Card.CRD" gives "crd" and
// "old.cards/mycard" gives "mycard".
std::string FileExtension(std::string_view strFile);
// The files of a folder (a link to one counts) whose names are a stem followed by
// `strEnding`, as "a.txt" is for ".txt": their paths, at most `intMost` of them, in the order
// the folder lists them. None when the folder cannot be read.
std::vector<std::string> FolderFiles(const std::string& strFolder, std::string_view strEnding,
                                     std::size_t intMost = SIZE_MAX);
// Whether the folder holds such a file. Reads only the folder's list of names.
bool FolderHasFile(const std::string& strFolder, std::string_view strEnding);
// Creates the file's folder and any missing folders above it (for a first save).
bool CreateFolderFor(const std::string& strFile);

// The state file: $XDG_CONFIG_HOME/orvane/orvane.ini (by default ~/.config/orvane/orvane.ini),
// or "orvane.ini" beside the executable when one is already there (a portable copy).
std::string DefaultStateFile();
// The same choice for a given program folder.
std::string StateFileFor(const std::string& strProgramFolder);

}  // namespace orvane
