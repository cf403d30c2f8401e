#include "modFile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace orvane {

namespace {

RenameFunction gRename = nullptr;

int SystemRename(const char* from, const char* to) {
    return std::rename(from, to);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Names match in ASCII letter case only, as they are written by this program; the C library's
// tolower would follow whatever locale the window has set.
std::string Lower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

std::string_view CutToValueLength(std::string_view text) {
    return text.substr(0, std::min(text.size(), IniValueLength));
}

// The name of a section header line, or nothing when the line is not one: the text between
// "[" and the first "]", trimmed.
bool SectionName(std::string_view line, std::string_view& name) {
    const std::string_view trimmed = TrimBlanks(line);
    if (trimmed.empty() || trimmed.front() != '[') return false;
    const std::size_t close = trimmed.find(']');
    if (close == std::string_view::npos) return false;
    name = TrimBlanks(trimmed.substr(1, close - 1));
    return true;
}

// The key of a "Key=Value" line; empty for any other line.
std::string_view KeyName(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return {};
    return TrimBlanks(line.substr(0, equals));
}

std::string_view ValueOf(std::string_view line) {
    return TrimBlanks(line.substr(line.find('=') + 1));
}

std::string FolderOf(const std::string& strFile) {
    const std::size_t slash = strFile.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return strFile.substr(0, slash);
}

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A new temporary file in the folder, opened for writing; -1 when none can be made.
int CreateTemporary(const std::string& strFolder, const std::string& strBare, std::string& path) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = strFolder + "/." + strBare + "." + std::to_string(::getpid()) + "-" +
               std::to_string(counter++) + ".tmp";
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Writes, flushes and closes the temporary file; the old file's permissions go with it.
bool FillTemporary(int fd, std::string_view content, const struct stat* old) {
    bool ok = WriteAll(fd, content);
    if (ok && old != nullptr) ok = ::fchmod(fd, old->st_mode & 07777) == 0;
    if (ok) ok = ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    return ok;
}

// The rename itself is made durable by flushing the folder; a failure here cannot be undone
// and loses nothing, so it is not reported.
void SyncFolder(const std::string& strFolder) {
    const int fd = ::open(strFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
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

// ---- Reading ---------------------------------------------------------------------------

clsIniFile::clsIniFile() {
    parse({});
}

FileStatus clsIniFile::load(const std::string& strFile) {
    parse({});
    // Non-blocking, so that a named pipe given as a card cannot hang the program.
    const int fd = ::open(strFile.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT || errno == ENOTDIR ? FileStatus::Missing : FileStatus::Unreadable;
    }
    struct stat info;
    std::string content;
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
              static_cast<std::size_t>(info.st_size) <= IniFileLimit;
    // Read to the end rather than the size seen, since the file may grow, but never past the
    // limit.
    char buffer[16384];
    while (ok) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        content.append(buffer, static_cast<std::size_t>(got));
        ok = content.size() <= IniFileLimit;
    }
    ::close(fd);
    if (!ok) return FileStatus::Unreadable;
    parse(content);
    return FileStatus::Read;
}

void clsIniFile::parse(std::string_view text) {
    strPrefix.clear();
    sections.assign(1, Section{});
    sectionIndex.clear();
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        strPrefix = text.substr(0, 3);
        text.remove_prefix(3);
    }
    std::size_t pos = 0;
    while (pos < text.size()) {
        // A NUL ends a line as a line break would: nothing after it can join a value.
        std::size_t end = text.find_first_of(std::string_view("\r\n\0", 3), pos);
        if (end == std::string_view::npos) end = text.size();
        Line line{std::string(text.substr(pos, end - pos)), {}};
        std::size_t next = end;
        if (end < text.size()) {
            next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
            line.ending = text.substr(end, next - end);
        }
        pos = next;
        std::string_view name;
        if (SectionName(line.text, name)) {
            sectionIndex.emplace(Lower(name), sections.size());
            sections.push_back(Section{std::move(line), {}, {}});
            continue;
        }
        Section& current = sections.back();
        const std::string_view key = KeyName(line.text);
        if (!key.empty()) current.keys.emplace(Lower(key), current.lines.size());
        current.lines.push_back(std::move(line));
    }
}

const clsIniFile::Line* clsIniFile::find(std::string_view strSection,
                                         std::string_view strKey) const {
    const auto section = sectionIndex.find(Lower(strSection));
    if (section == sectionIndex.end()) return nullptr;
    const Section& found = sections[section->second];
    const auto key = found.keys.find(Lower(strKey));
    return key == found.keys.end() ? nullptr : &found.lines[key->second];
}

std::string clsIniFile::read(std::string_view strSection, std::string_view strKey,
                             std::string_view strDefault) const {
    const Line* line = find(strSection, strKey);
    if (line == nullptr) {
        // The profile functions drop a default's trailing blanks.
        while (!strDefault.empty() && strDefault.back() == ' ')
            strDefault.remove_suffix(1);
        return std::string(CutToValueLength(strDefault));
    }
    return std::string(CutToValueLength(ValueOf(line->text)));
}

// ---- Writing ---------------------------------------------------------------------------

clsIniFile::Section& clsIniFile::section(std::string_view strSection) {
    const auto found = sectionIndex.find(Lower(strSection));
    if (found != sectionIndex.end()) return sections[found->second];
    // A new section goes at the end, after a line break the old last line may lack.
    Section& last = sections.back();
    Line* lastLine = last.lines.empty() ? &last.header : &last.lines.back();
    if (!lastLine->text.empty() && lastLine->ending.empty()) lastLine->ending = "\r\n";
    sectionIndex.emplace(Lower(strSection), sections.size());
    sections.push_back(Section{Line{"[" + std::string(strSection) + "]", "\r\n"}, {}, {}});
    return sections.back();
}

// A new key goes after the section's last line that is not blank, so the blank lines that
// part it from the next section stay below it. Only blank lines move, so the positions of
// the keys stay valid.
void clsIniFile::addLine(Section& target, Line line) {
    std::size_t at = target.lines.size();
    while (at > 0 && TrimBlanks(target.lines[at - 1].text).empty())
        --at;
    Line& before = at == 0 ? target.header : target.lines[at - 1];
    if (before.ending.empty()) before.ending = "\r\n";
    const std::string_view key = KeyName(line.text);
    target.keys.emplace(Lower(key), at);
    target.lines.insert(target.lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
}

bool clsIniFile::write(std::string_view strSection, std::string_view strKey,
                       std::string_view strValue) {
    const std::string_view sectionName = TrimBlanks(strSection);
    const std::string_view keyName = TrimBlanks(strKey);
    if (sectionName.empty() || keyName.empty() || HasLineBreak(sectionName) ||
        HasLineBreak(keyName) || sectionName.find(']') != std::string_view::npos ||
        keyName.find('=') != std::string_view::npos || keyName.front() == '[') {
        return false;
    }
    std::string text(keyName);
    text += '=';
    for (char c : strValue)
        text += c == '\r' || c == '\n' || c == '\0' ? ' ' : c;

    Section& target = section(sectionName);
    const auto key = target.keys.find(Lower(keyName));
    if (key != target.keys.end()) {
        target.lines[key->second].text = std::move(text);
    } else {
        addLine(target, Line{std::move(text), "\r\n"});
    }
    return true;
}

std::string clsIniFile::text() const {
    std::string result = strPrefix;
    for (const Section& s : sections) {
        result += s.header.text;
        result += s.header.ending;
        for (const Line& line : s.lines) {
            result += line.text;
            result += line.ending;
        }
    }
    return result;
}

bool clsIniFile::save(const std::string& strFile) const {
    return ReplaceFile(strFile, text());
}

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

bool ReplaceFile(const std::string& strFile, std::string_view content) {
    if (strFile.empty()) return false;
    const std::string target = ResolveLink(strFile);
    struct stat old;
    bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return false;
    // The old file must be one we may change: replacing it by rename would otherwise get
    // round its write protection.
    if (exists && (!S_ISREG(old.st_mode) || ::access(target.c_str(), W_OK) != 0)) return false;

    const std::string folder = FolderOf(target);
    std::string temporary;
    const int fd = CreateTemporary(folder, FileBareName(target), temporary);
    if (fd < 0) return false;
    const RenameFunction rename = gRename != nullptr ? gRename : &SystemRename;
    if (!FillTemporary(fd, content, exists ? &old : nullptr) ||
        rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool FileExists(const std::string& strFile) {
    struct stat info;
    return !strFile.empty() && ::stat(strFile.c_str(), &info) == 0;
}

std::string FileBareName(std::string_view strFile) {
    const std::size_t slash = strFile.rfind('/');
    return std::string(slash == std::string_view::npos ? strFile : strFile.substr(slash + 1));
}

std::string FileExtension(std::string_view strFile) {
    const std::size_t dot = strFile.rfind('.');
    return Lower(dot == std::string_view::npos ? strFile : strFile.substr(dot + 1));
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
        const std::string strBeside = strProgramFolder + "/orvane.ini";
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
