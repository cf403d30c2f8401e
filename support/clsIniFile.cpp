// The INI document (see modFile.h): the whole file held once as its bytes, its lines as
// offsets into them, and sorted indexes from section and key names to lines, so that a load
// is one read, one pass over the bytes and one sort, whatever names the file holds, and a
// document takes a few times its file's size.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "modFile.h"
#include "modString.h"

namespace orvane {

namespace {

constexpr std::string_view Endings[] = {"", "\r\n", "\n", "\r", std::string_view("\0", 1)};
constexpr uint8_t CrLf = 1;

// Blanks and tabs around a name or a value.
std::string_view TrimBlanks(std::string_view text) {
    return StrTrimmed(text, " \t");
}

// The order of two names without regard to ASCII letter case: <0, 0 or >0.
int CompareNoCase(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(AsciiLower(a[i]));
        const auto y = static_cast<unsigned char>(AsciiLower(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

std::string_view CutToValueLength(std::string_view text) {
    return text.substr(0, std::min(text.size(), IniValueLength));
}

// The name of a section header line, or nothing when the line is not one: the text between
// "[" and the first "]", trimmed.
bool HeaderName(std::string_view line, std::string_view& name) {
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

}  // namespace

// ---- Reading ---------------------------------------------------------------------------

clsIniFile::clsIniFile() {
    parse({});
}

FileStatus clsIniFile::load(const std::string& strFile) {
    parse({});
    blnLoaded = true;
    fileProblem = FileProblem::None;
    intSystemError = 0;
    fileStatus = ReadWhole(strFile);
    return fileStatus;
}

FileStatus clsIniFile::ReadWhole(const std::string& strFile) {
    // Non-blocking, so that a named pipe given as a card cannot hang the program.
    const int fd = ::open(strFile.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return FileStatus::Missing;
        fileProblem =
            errno == EACCES || errno == EPERM ? FileProblem::Denied : FileProblem::ReadError;
        intSystemError = errno;
        return FileStatus::Unreadable;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        fileProblem = FileProblem::NotAFile;
    } else if (static_cast<std::size_t>(info.st_size) > IniFileLimit) {
        fileProblem = FileProblem::TooLarge;
    } else {
        fileProblem = ReadToEnd(fd, static_cast<std::size_t>(info.st_size));
    }
    ::close(fd);
    if (fileProblem != FileProblem::None) return FileStatus::Unreadable;
    Index();
    return FileStatus::Read;
}

FileProblem clsIniFile::ReadToEnd(int fd, std::size_t intExpected) {
    // Read to the end rather than the size seen, since the file may grow, but never past the
    // limit.
    std::string content(intExpected + 1, '\0');
    std::size_t size = 0;
    for (;;) {
        if (size == content.size()) content.resize(std::min(size * 2 + 4096, IniFileLimit + 1));
        const ssize_t got = ::read(fd, content.data() + size, content.size() - size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            intSystemError = errno;
            return FileProblem::ReadError;
        }
        if (got == 0) break;
        size += static_cast<std::size_t>(got);
        if (size > IniFileLimit) return FileProblem::TooLarge;
    }
    content.resize(size);
    content.shrink_to_fit();
    strText = std::move(content);
    return FileProblem::None;
}

void clsIniFile::parse(std::string_view text) {
    strText.assign(text);
    Index();
}

// Splits strText into lines and builds the tables: one pass over the bytes.
void clsIniFile::Index() {
    strPrefix.clear();
    lines.clear();
    sections.assign(1, Section{});
    sectionIndex.clear();
    keyIndex.clear();
    std::size_t pos = 0;
    if (std::string_view(strText).substr(0, 3) == "\xEF\xBB\xBF") {
        strPrefix = strText.substr(0, 3);
        pos = 3;
    }
    lines.reserve(static_cast<std::size_t>(std::count(strText.begin(), strText.end(), '\n')) + 1);
    const std::string_view text(strText);
    while (pos < text.size()) {
        const Line line = NextLine(text, pos);
        const auto number = static_cast<uint32_t>(lines.size());
        lines.push_back(line);
        std::string_view name;
        if (HeaderName(LineText(line), name)) {
            sections.back().end = number;
            sections.push_back(Section{number, number + 1});
            sectionIndex.push_back(static_cast<uint32_t>(sections.size() - 1));
            continue;
        }
        sections.back().end = number + 1;
        // The lines before the first section hold no key anyone can ask for.
        if (sections.size() > 1 && !KeyName(LineText(line)).empty()) {
            keyIndex.push_back(KeyEntry{static_cast<uint32_t>(sections.size() - 1), number});
        }
    }
    SortIndexes();
}

void clsIniFile::SortIndexes() {
    // Equal names keep their order in the file through the number that follows the name.
    std::sort(sectionIndex.begin(), sectionIndex.end(), [this](uint32_t a, uint32_t b) {
        const int order = CompareNoCase(SectionName(a), SectionName(b));
        return order != 0 ? order < 0 : a < b;
    });
    std::sort(keyIndex.begin(), keyIndex.end(), [this](const KeyEntry& a, const KeyEntry& b) {
        if (a.section != b.section) return a.section < b.section;
        const int order = CompareNoCase(LineKey(a.line), LineKey(b.line));
        return order != 0 ? order < 0 : a.line < b.line;
    });
}

clsIniFile::Line clsIniFile::NextLine(std::string_view text, std::size_t& pos) {
    // A NUL ends a line as a line break would: nothing after it can join a value.
    std::size_t end = text.find_first_of(std::string_view("\r\n\0", 3), pos);
    if (end == std::string_view::npos) end = text.size();
    Line line{static_cast<uint32_t>(pos), static_cast<uint32_t>(end - pos), 0};
    pos = end;
    if (end == text.size()) return line;
    if (text.compare(end, 2, "\r\n") == 0) {
        line.ending = 1;
        pos = end + 2;
        return line;
    }
    const char c = text[end];
    line.ending = c == '\n' ? 2 : (c == '\r' ? 3 : 4);
    pos = end + 1;
    return line;
}

std::string_view clsIniFile::LineText(const Line& line) const {
    return std::string_view(strText).substr(line.start, line.length);
}

std::string_view clsIniFile::LineKey(uint32_t intLine) const {
    return KeyName(LineText(lines[intLine]));
}

std::string_view clsIniFile::SectionName(uint32_t intSection) const {
    std::string_view name;
    HeaderName(LineText(lines[sections[intSection].first]), name);
    return name;
}

std::vector<uint32_t>::const_iterator clsIniFile::SectionPlace(std::string_view strSection) const {
    return std::lower_bound(sectionIndex.begin(), sectionIndex.end(), strSection,
                            [this](uint32_t section, std::string_view name) {
                                return CompareNoCase(SectionName(section), name) < 0;
                            });
}

std::vector<clsIniFile::KeyEntry>::const_iterator clsIniFile::KeyPlace(
    uint32_t intSection, std::string_view strKey) const {
    return std::lower_bound(keyIndex.begin(), keyIndex.end(), strKey,
                            [this, intSection](const KeyEntry& entry, std::string_view name) {
                                if (entry.section != intSection) return entry.section < intSection;
                                return CompareNoCase(LineKey(entry.line), name) < 0;
                            });
}

int64_t clsIniFile::FindSection(std::string_view strSection) const {
    const auto place = SectionPlace(strSection);
    if (place == sectionIndex.end() || !StrEqualNoCase(SectionName(*place), strSection)) return -1;
    return *place;
}

int64_t clsIniFile::FindKey(uint32_t intSection, std::string_view strKey) const {
    const auto place = KeyPlace(intSection, strKey);
    if (place == keyIndex.end() || place->section != intSection ||
        !StrEqualNoCase(LineKey(place->line), strKey)) {
        return -1;
    }
    return place->line;
}

std::string clsIniFile::read(std::string_view strSection, std::string_view strKey,
                             std::string_view strDefault) const {
    const int64_t section = FindSection(strSection);
    const int64_t line = section < 0 ? -1 : FindKey(static_cast<uint32_t>(section), strKey);
    if (line < 0) {
        // The profile functions drop a default's trailing blanks.
        while (!strDefault.empty() && strDefault.back() == ' ')
            strDefault.remove_suffix(1);
        return std::string(CutToValueLength(strDefault));
    }
    return std::string(CutToValueLength(ValueOf(LineText(lines[line]))));
}

std::vector<std::pair<std::string, std::string>> clsIniFile::entries(
    std::string_view strSection) const {
    std::vector<std::pair<std::string, std::string>> result;
    const int64_t section = FindSection(strSection);
    if (section < 0) return result;
    const auto number = static_cast<uint32_t>(section);
    for (uint32_t line = sections[number].first + 1; line < sections[number].end; ++line) {
        const std::string_view key = LineKey(line);
        if (key.empty() || FindKey(number, key) != line) continue;
        result.emplace_back(key, ValueOf(LineText(lines[line])));
    }
    return result;
}

// ---- Writing ---------------------------------------------------------------------------

// Puts a new line's text after the others; its offset.
uint32_t clsIniFile::Append(std::string_view strLine) {
    const auto start = static_cast<uint32_t>(strText.size());
    strText += strLine;
    return start;
}

uint32_t clsIniFile::SectionFor(std::string_view strSection) {
    const int64_t found = FindSection(strSection);
    if (found >= 0) return static_cast<uint32_t>(found);
    // A new section goes at the end, after a line break the old last line may lack.
    if (!lines.empty() && lines.back().length > 0 && lines.back().ending == 0) {
        lines.back().ending = CrLf;
    }
    const std::string header = "[" + std::string(strSection) + "]";
    const auto number = static_cast<uint32_t>(lines.size());
    lines.push_back(Line{Append(header), static_cast<uint32_t>(header.size()), CrLf});
    sections.push_back(Section{number, number + 1});
    const auto index = static_cast<uint32_t>(sections.size() - 1);
    // A new section has no name of the same text before it (FindSection found none).
    sectionIndex.insert(SectionPlace(strSection), index);
    return index;
}

// A new key goes after the section's last line that is not blank, so the blank lines that
// part it from the next section stay below it.
void clsIniFile::AddLine(uint32_t intSection, std::string_view strLine) {
    uint32_t at = sections[intSection].end;
    while (at > sections[intSection].first + 1 && TrimBlanks(LineText(lines[at - 1])).empty())
        --at;
    if (lines[at - 1].ending == 0) lines[at - 1].ending = CrLf;
    const Line line{Append(strLine), static_cast<uint32_t>(strLine.size()), CrLf};
    if (at < lines.size()) {
        // Every line from `at` on moves down by one: the sections and the index follow, and
        // the index stays in order, since all its lines keep their order.
        for (KeyEntry& entry : keyIndex) {
            if (entry.line >= at) ++entry.line;
        }
        for (std::size_t s = intSection + 1; s < sections.size(); ++s) {
            ++sections[s].first;
            ++sections[s].end;
        }
    }
    lines.insert(lines.begin() + at, line);
    ++sections[intSection].end;
    // The section had no key of this name (FindKey found none), so the place is its own.
    keyIndex.insert(KeyPlace(intSection, LineKey(at)), KeyEntry{intSection, at});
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

    const uint32_t section = SectionFor(sectionName);
    const int64_t found = FindKey(section, keyName);
    if (found >= 0) {
        Line& line = lines[found];
        line.start = Append(text);
        line.length = static_cast<uint32_t>(text.size());
    } else {
        AddLine(section, text);
    }
    return true;
}

std::string clsIniFile::text() const {
    std::size_t size = strPrefix.size();
    for (const Line& line : lines)
        size += line.length + Endings[line.ending].size();
    std::string result;
    result.reserve(size);
    result = strPrefix;
    for (const Line& line : lines) {
        result += LineText(line);
        result += Endings[line.ending];
    }
    return result;
}

bool clsIniFile::save(const std::string& strFile) const {
    return ReplaceFile(strFile, text());
}

}  // namespace orvane
