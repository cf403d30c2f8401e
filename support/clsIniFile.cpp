// The INI document (see modFile.h): the whole file held once as its bytes, its lines as
// offsets into them, and hash tables from section and key names to lines, so that a load is
// one read and one pass over the bytes and a document takes a few times its file's size.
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

// FNV-1a of the name in lower case, started from `seed`.
uint64_t NameHash(std::string_view name, uint64_t seed) {
    uint64_t hash = 0xcbf29ce484222325ULL ^ (seed * 0x9E3779B97F4A7C15ULL);
    for (char c : name) {
        hash ^= static_cast<unsigned char>(AsciiLower(c));
        hash *= 0x100000001b3ULL;
    }
    return hash;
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

// Whether a table must grow before one more entry, to stay at most half full; the caller grows
// it and puts the entries back.
bool NeedsGrowth(const std::vector<uint32_t>& slots, uint32_t count) {
    return (static_cast<std::size_t>(count) + 1) * 2 > slots.size();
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
        if (got < 0) return FileProblem::ReadError;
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
    sectionSlots.assign(16, 0);
    keySlots.assign(16, 0);
    intSectionCount = intKeyCount = 0;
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
            AddSectionSlot(static_cast<uint32_t>(sections.size() - 1));
            continue;
        }
        sections.back().end = number + 1;
        // The lines before the first section hold no key anyone can ask for.
        if (sections.size() > 1 && !KeyName(LineText(line)).empty()) {
            AddKeySlot(static_cast<uint32_t>(sections.size() - 1), number);
        }
    }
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

uint32_t clsIniFile::SectionOf(uint32_t intLine) const {
    // The last section that starts at or before the line; the first one starts at 0.
    const auto after = std::upper_bound(
        sections.begin() + 1, sections.end(), intLine,
        [](uint32_t line, const Section& section) { return line < section.first; });
    return static_cast<uint32_t>(after - sections.begin() - 1);
}

void clsIniFile::AddSectionSlot(uint32_t intSection) {
    if (NeedsGrowth(sectionSlots, intSectionCount)) {
        std::vector<uint32_t> old(sectionSlots.size() * 2, 0);
        old.swap(sectionSlots);
        intSectionCount = 0;
        for (uint32_t entry : old) {
            if (entry != 0) AddSectionSlot(entry - 1);
        }
    }
    uint32_t& entry = sectionSlots[SectionSlot(SectionName(intSection))];
    if (entry != 0) return;  // the first wins
    entry = intSection + 1;
    ++intSectionCount;
}

void clsIniFile::AddKeySlot(uint32_t intSection, uint32_t intLine) {
    if (NeedsGrowth(keySlots, intKeyCount)) {
        std::vector<uint32_t> old(keySlots.size() * 2, 0);
        old.swap(keySlots);
        intKeyCount = 0;
        for (uint32_t entry : old) {
            if (entry != 0) AddKeySlot(SectionOf(entry - 1), entry - 1);
        }
    }
    uint32_t& entry = keySlots[KeySlot(intSection, LineKey(intLine))];
    if (entry != 0) return;  // the first wins
    entry = intLine + 1;
    ++intKeyCount;
}

std::size_t clsIniFile::SectionSlot(std::string_view strSection) const {
    const std::size_t mask = sectionSlots.size() - 1;
    for (std::size_t slot = NameHash(strSection, 0) & mask;; slot = (slot + 1) & mask) {
        const uint32_t entry = sectionSlots[slot];
        if (entry == 0 || StrEqualNoCase(SectionName(entry - 1), strSection)) return slot;
    }
}

std::size_t clsIniFile::KeySlot(uint32_t intSection, std::string_view strKey) const {
    const std::size_t mask = keySlots.size() - 1;
    for (std::size_t slot = NameHash(strKey, intSection + 1) & mask;; slot = (slot + 1) & mask) {
        const uint32_t entry = keySlots[slot];
        if (entry == 0 ||
            (StrEqualNoCase(LineKey(entry - 1), strKey) && SectionOf(entry - 1) == intSection)) {
            return slot;
        }
    }
}

int64_t clsIniFile::FindSection(std::string_view strSection) const {
    return static_cast<int64_t>(sectionSlots[SectionSlot(strSection)]) - 1;
}

int64_t clsIniFile::FindKey(uint32_t intSection, std::string_view strKey) const {
    return static_cast<int64_t>(keySlots[KeySlot(intSection, strKey)]) - 1;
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
    AddSectionSlot(index);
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
        // Every line from `at` on moves down by one: the sections and tables follow.
        for (uint32_t& entry : keySlots) {
            if (entry > at) ++entry;
        }
        for (std::size_t s = intSection + 1; s < sections.size(); ++s) {
            ++sections[s].first;
            ++sections[s].end;
        }
    }
    lines.insert(lines.begin() + at, line);
    ++sections[intSection].end;
    AddKeySlot(intSection, at);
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
