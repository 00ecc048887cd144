// An INI file held as its lines, read and edited the way Windows 3.x
// profile functions treat it: sections and keys found without regard to
// case, the first copy of a section or key counting, blanks around keys and
// values dropped, a value in matching quotes given without them. Editing
// changes only the lines it must; every other line, comments included, is
// kept byte for byte with its own line ending. A file saved as UTF-8 (with
// or without a byte order mark) is seen in Windows-1252 and written back in
// UTF-8; one that is not valid UTF-8 is taken as Windows-1252 as it stands.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kernel {

// Windows 3.x ignored whatever passed 64 KB. A profile beyond a megabyte
// is no profile at all, so the profile functions refuse it whole: reads
// give the defaults and writes fail, leaving it as it is (rewriting it from
// its first megabyte would lose the rest), and the user is told both times.
// The bound also caps the memory a file of nothing but line breaks costs
// once split into lines (under 100 MB).
inline constexpr std::size_t kMaxProfileBytes = std::size_t{1024} * 1024;

class IniFile {
 public:
  // Any bytes make a file; what is not a section, an entry or a comment is
  // kept and otherwise ignored.
  [[nodiscard]] static IniFile Parse(std::string_view bytes);
  std::string Serialize() const;

  // The value, in Windows-1252, or empty when the section or key is missing.
  std::optional<std::string> Find(std::string_view section, std::string_view key) const;
  // The key names of a section, each once, in file order.
  std::vector<std::string> KeysOf(std::string_view section) const;
  std::vector<std::string> Sections() const;

  // Replaces the first copy of the key, or adds it after the last entry of
  // the section, or appends the section at the end of the file.
  void Set(std::string_view section, std::string_view key, std::string_view value);
  void RemoveKey(std::string_view section, std::string_view key);
  // Removes the section's header and its lines, up to the next section.
  void RemoveSection(std::string_view section);

 private:
  struct Line {
    std::string raw;   // as in the file, without the line ending
    std::string ansi;  // raw in Windows-1252
    bool crlf = false;
  };

  // [begin, end) of the first section with this name; begin is its header.
  struct Range {
    std::size_t begin = 0;
    std::size_t end = 0;
  };
  std::optional<Range> FindSection(std::string_view section) const;
  std::optional<std::size_t> FindKeyLine(const Range& range, std::string_view key) const;
  Line MakeLine(std::string ansi) const;

  std::vector<Line> m_lines;
  bool m_utf8 = false;
  bool m_byteOrderMark = false;
  bool m_finalNewline = true;
  bool m_crlf = true;  // ending for new lines: that of the file's first line
};

}  // namespace kernel
