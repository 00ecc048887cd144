// Parsing, lookup and line-preserving edits of INI files.
#include "platform/kernel/ini_file.h"

#include <set>
#include <utility>

#include "platform/kernel/ansi_case.h"
#include "platform/kernel/text_encoding.h"

namespace kernel {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The name of a section header line, or empty when the line is none. The
// bracket may follow blanks; a header without ']' runs to the line's end.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = TrimBlanks(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  line.remove_prefix(1);
  return TrimBlanks(line.substr(0, line.find(']')));
}

struct Entry {
  std::string_view key;
  std::string_view value;
};

// A "key = value" line; comments, blank lines and lines without '=' are none.
std::optional<Entry> EntryOf(std::string_view line) {
  const std::string_view trimmed = TrimBlanks(line);
  if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[') return std::nullopt;
  const std::size_t equals = trimmed.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const std::string_view key = TrimBlanks(trimmed.substr(0, equals));
  if (key.empty()) return std::nullopt;
  std::string_view value = TrimBlanks(trimmed.substr(equals + 1));
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return Entry{key, value};
}

}  // namespace

IniFile IniFile::Parse(std::string_view bytes) {
  IniFile file;
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    file.m_byteOrderMark = true;
    bytes.remove_prefix(kByteOrderMark.size());
  }
  // Plain ASCII counts as UTF-8 too, so that a non-ASCII value written into
  // it is stored in UTF-8 and reads back as written; stored as ANSI bytes it
  // could happen to form UTF-8 and come back as other characters.
  file.m_utf8 = file.m_byteOrderMark || IsValidUtf8(bytes);
  file.m_finalNewline = bytes.empty() || bytes.back() == '\n';
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    const bool terminated = end != std::string_view::npos;
    if (!terminated) end = bytes.size();
    std::string_view text = bytes.substr(start, end - start);
    Line line;
    // Only a CR right before the LF belongs to the line ending.
    line.crlf = terminated && !text.empty() && text.back() == '\r';
    if (line.crlf) text.remove_suffix(1);
    line.raw = std::string(text);
    line.ansi = file.m_utf8 ? Utf8ToAnsi(text) : line.raw;
    file.m_lines.push_back(std::move(line));
    start = end + 1;
  }
  if (!file.m_lines.empty()) {
    file.m_crlf = file.m_lines.front().crlf;
    // Should the unfinished last line ever get an ending, it is the file's.
    if (!file.m_finalNewline) file.m_lines.back().crlf = file.m_crlf;
  }
  return file;
}

std::string IniFile::Serialize() const {
  std::string out;
  if (m_byteOrderMark) out += kByteOrderMark;
  for (std::size_t i = 0; i < m_lines.size(); ++i) {
    out += m_lines[i].raw;
    if (i + 1 < m_lines.size() || m_finalNewline) out += m_lines[i].crlf ? "\r\n" : "\n";
  }
  return out;
}

std::optional<IniFile::Range> IniFile::FindSection(std::string_view section) const {
  for (std::size_t i = 0; i < m_lines.size(); ++i) {
    const auto name = SectionName(m_lines[i].ansi);
    if (!name || !AnsiEqualNoCase(*name, TrimBlanks(section))) continue;
    std::size_t end = i + 1;
    while (end < m_lines.size() && !SectionName(m_lines[end].ansi)) ++end;
    return Range{i, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> IniFile::FindKeyLine(const Range& range, std::string_view key) const {
  for (std::size_t i = range.begin + 1; i < range.end; ++i) {
    const auto entry = EntryOf(m_lines[i].ansi);
    if (entry && AnsiEqualNoCase(entry->key, TrimBlanks(key))) return i;
  }
  return std::nullopt;
}

std::optional<std::string> IniFile::Find(std::string_view section, std::string_view key) const {
  const auto range = FindSection(section);
  if (!range) return std::nullopt;
  const auto line = FindKeyLine(*range, key);
  if (!line) return std::nullopt;
  return std::string(EntryOf(m_lines[*line].ansi)->value);
}

std::vector<std::string> IniFile::KeysOf(std::string_view section) const {
  std::vector<std::string> keys;
  const auto range = FindSection(section);
  if (!range) return keys;
  std::set<std::string> seen;
  for (std::size_t i = range->begin + 1; i < range->end; ++i) {
    const auto entry = EntryOf(m_lines[i].ansi);
    if (entry && seen.insert(AnsiUpperCopy(entry->key)).second) keys.emplace_back(entry->key);
  }
  return keys;
}

std::vector<std::string> IniFile::Sections() const {
  std::vector<std::string> sections;
  std::set<std::string> seen;
  for (const Line& line : m_lines) {
    const auto name = SectionName(line.ansi);
    if (name && seen.insert(AnsiUpperCopy(*name)).second) sections.emplace_back(*name);
  }
  return sections;
}

IniFile::Line IniFile::MakeLine(std::string ansi) const {
  Line line;
  line.raw = m_utf8 ? AnsiToUtf8(ansi) : ansi;
  line.ansi = std::move(ansi);
  line.crlf = m_crlf;
  return line;
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
  const auto range = FindSection(section);
  if (!range) {
    // A file that did not end its last line gets the line ending first.
    m_finalNewline = true;
    if (!m_lines.empty() && !TrimBlanks(m_lines.back().ansi).empty())
      m_lines.push_back(MakeLine(""));
    // Appended rather than "x" + string: GCC 12 at -O3 reports a false -Wrestrict there.
    m_lines.push_back(MakeLine(std::string("[").append(section).append("]")));
    m_lines.push_back(MakeLine(std::string(key) + "=" + std::string(value)));
    return;
  }
  if (const auto line = FindKeyLine(*range, key)) {
    // Keep the key as the file spells it, and the line's own ending.
    const std::string existingKey(EntryOf(m_lines[*line].ansi)->key);
    const bool crlf = m_lines[*line].crlf;
    m_lines[*line] = MakeLine(existingKey + "=" + std::string(value));
    m_lines[*line].crlf = crlf;
    return;
  }
  // After the section's last non-blank line, so blank separators stay below.
  std::size_t at = range->end;
  while (at > range->begin + 1 && TrimBlanks(m_lines[at - 1].ansi).empty()) --at;
  if (at == m_lines.size()) m_finalNewline = true;
  m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at),
                 MakeLine(std::string(key) + "=" + std::string(value)));
}

void IniFile::RemoveKey(std::string_view section, std::string_view key) {
  const auto range = FindSection(section);
  if (!range) return;
  if (const auto line = FindKeyLine(*range, key))
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(*line));
}

void IniFile::RemoveSection(std::string_view section) {
  const auto range = FindSection(section);
  if (!range) return;
  m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(range->begin),
                m_lines.begin() + static_cast<std::ptrdiff_t>(range->end));
}

}  // namespace kernel
