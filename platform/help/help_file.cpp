// The help file reader: one pass over the lines builds the topics, a second
// checks that every link and the contents topic name a topic that exists.
// Every step is bounded by the input's length, so no input can make it
// loop, and a refusal names the first line at fault. Topics are found by
// id and context number through indexes of the reader's own, so the work
// stays linear in the file however many topics it holds.
#include "platform/help/help_file.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace help {
namespace {

constexpr char kEndOfFileMark = '\x1A';  // DOS editors end text files with it

// A topic id seen before all topics are known, kept with its line so that Finish can check it and
// still report where it stood.
struct PendingLink {
  std::string target;
  std::size_t line = 0;
};

struct Failure {
  HelpFileProblem problem;
};

// Line ends never reach this test, because Run cuts the lines before anything is trimmed.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Works on ASCII letters alone and ignores the locale; ANSI bytes from 0x80 up pass unchanged, so
// accented letters keep their case.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// An id as the index of topics keys it: ids match without regard to case.
std::string IdKey(std::string_view id) {
  std::string key(id);
  std::transform(key.begin(), key.end(), key.begin(), LowerAscii);
  return key;
}

// Must agree with IdKey on which ids are equal, since the parser rejects duplicates by key while
// FindTopic compares with this.
bool SameId(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return LowerAscii(x) == LowerAscii(y);
         });
}

// Ids hold no blanks, braces or bars, so Topic can cut its line at the first blank and a link
// target needs no escapes.
bool IsValidId(std::string_view id) {
  if (id.empty() || id.size() > kMaxTopicIdLength) return false;
  return std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
  });
}

// Needs the raw line, since Trim removes the very indent tested here. Three blanks do not make an
// example.
bool IsExampleLine(std::string_view line) {
  return line.starts_with('\t') || line.starts_with("    ");
}

bool IsEscapable(char c) {
  return c == '{' || c == '}' || c == '|' || c == '\\' || c == '@' || c == ';';
}

// Control characters other than tab and the line ends mark a file that is
// not text; a DOS end-of-file mark at the very end is dropped first.
std::optional<std::string_view> TextPart(std::string_view bytes) {
  // One mark is dropped; a second one before it is a control character and makes the file NotText.
  if (!bytes.empty() && bytes.back() == kEndOfFileMark) bytes.remove_suffix(1);
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    // The cast matters where char is signed: an ANSI byte such as 0xE9 would otherwise be negative
    // and count as below 0x20.
    if ((byte < 0x20 && c != '\t' && c != '\n' && c != '\r') || byte == 0x7F) return std::nullopt;
  }
  return bytes;
}

// Appends text to a span list, merging with a plain span before it.
void AppendPlain(std::vector<HelpSpan>& spans, std::string_view text) {
  if (text.empty()) return;
  // Keeps two plain spans from standing next to each other, so a paragraph of several lines
  // without links ends up as one span.
  if (!spans.empty() && !spans.back().IsLink()) {
    spans.back().text.append(text);
  } else {
    spans.push_back(HelpSpan{std::string(text), {}});
  }
}

// Holds the state of a single parse. Line feeds each line to Directive or Spans, which fill m_file
// and note the links; Finish then resolves them and moves the file out, so an instance serves for
// one Run.
class Parser {
 public:
  std::variant<HelpFile, HelpFileProblem> Run(std::string_view bytes) {
    if (bytes.size() > kMaxHelpFileBytes) return HelpFileProblem{HelpFileError::TooLarge, 0};
    const std::optional<std::string_view> text = TextPart(bytes);
    if (!text) return HelpFileProblem{HelpFileError::NotText, 0};

    std::size_t lineNumber = 0;
    std::size_t at = 0;
    while (at < text->size()) {
      const std::size_t end = text->find_first_of("\r\n", at);
      const std::size_t stop = end == std::string_view::npos ? text->size() : end;
      ++lineNumber;
      if (auto failure = Line(text->substr(at, stop - at), lineNumber)) return failure->problem;
      // A line ends at "\r\n", "\n" or a lone "\r".
      at = stop;
      // Taking '\r' and then '\n' makes "\r\n" one line end, while "\n\n" still gives a blank line
      // between. At least one character is consumed here unless the text is at its end, so the
      // loop always advances.
      if (at < text->size() && (*text)[at] == '\r') ++at;
      if (at < text->size() && (*text)[at] == '\n') ++at;
    }
    return Finish();
  }

 private:
  std::optional<Failure> Line(std::string_view raw, std::size_t line) {
    const std::string_view text = Trim(raw);
    // A blank line closes the open block, so the next text starts a new paragraph.
    if (text.empty()) {
      m_blockOpen = false;
      return std::nullopt;
    }
    // A comment leaves m_blockOpen alone, so a paragraph runs on across it. This test and the next
    // use the trimmed text, so an indented ';' or '@' counts too; a line of text that must begin
    // with either writes a backslash first, which Spans removes.
    if (text.front() == ';') return std::nullopt;
    if (text.front() == '@') return Directive(text, line);
    if (m_file.topics.empty()) return Failure{{HelpFileError::TextOutsideTopic, line}};

    std::vector<HelpBlock>& blocks = m_file.topics.back().blocks;
    std::string_view body = text;
    if (IsExampleLine(raw)) {
      blocks.push_back(HelpBlock{BlockKind::Example, {}});
      // Closed at once, so neither a following example nor plain text is joined to this one.
      m_blockOpen = false;
      return Spans(body, line, blocks.back().spans);
    }
    // Trim has already cut trailing blanks, so a line holding only "- " arrives as "-" and is
    // ordinary text.
    if (body.size() >= 2 && body[0] == '-' && IsBlank(body[1])) {
      blocks.push_back(HelpBlock{BlockKind::Bullet, {}});
      body = Trim(body.substr(2));
    } else if (!m_blockOpen) {
      blocks.push_back(HelpBlock{BlockKind::Paragraph, {}});
    } else {
      // The line break inside a block becomes one blank: "a" followed by "b" reads "a b". After a
      // link the blank becomes a plain span of its own, to which the new line's text is added.
      AppendPlain(blocks.back().spans, " ");
    }
    m_blockOpen = true;
    return Spans(body, line, blocks.back().spans);
  }

  std::optional<Failure> Directive(std::string_view text, std::size_t line) {
    std::size_t nameEnd = 1;
    while (nameEnd < text.size() && !IsBlank(text[nameEnd])) ++nameEnd;
    const std::string_view name = text.substr(1, nameEnd - 1);
    const std::string_view argument = Trim(text.substr(nameEnd));
    // Any directive ends the open block. For @topic this is essential: the new topic has no blocks
    // yet, and Line would otherwise call back() on an empty vector.
    m_blockOpen = false;

    if (name == "topic") return Topic(argument, line);
    if (name == "title") {
      if (argument.empty() || argument.size() > kMaxTitleLength)
        return Failure{{HelpFileError::BadTitle, line}};
      m_file.title = std::string(argument);
      return std::nullopt;
    }
    if (name == "contents") {
      // A malformed id can match no topic, so it gets the same error as an unknown one. A
      // well-formed id waits for Finish, because its topic may come later in the file.
      if (!IsValidId(argument)) return Failure{{HelpFileError::UnknownTopic, line}};
      m_contents = PendingLink{std::string(argument), line};
      return std::nullopt;
    }
    if (name == "context") return Context(argument, line);
    return Failure{{HelpFileError::UnknownDirective, line}};
  }

  std::optional<Failure> Topic(std::string_view argument, std::size_t line) {
    std::size_t idEnd = 0;
    while (idEnd < argument.size() && !IsBlank(argument[idEnd])) ++idEnd;
    const std::string_view id = argument.substr(0, idEnd);
    const std::string_view title = Trim(argument.substr(idEnd));
    if (!IsValidId(id) || title.empty() || title.size() > kMaxTitleLength) {
      return Failure{{HelpFileError::BadTopicLine, line}};
    }
    // The index is taken before push_back, so it is the position the new topic is about to get.
    // "Map" and "map" share a key, and the second is refused.
    if (!m_topicIndex.try_emplace(IdKey(id), m_file.topics.size()).second) {
      return Failure{{HelpFileError::DuplicateTopic, line}};
    }
    m_file.topics.push_back(HelpTopic{std::string(id), std::string(title), std::nullopt, {}});
    return std::nullopt;
  }

  std::optional<Failure> Context(std::string_view argument, std::size_t line) {
    // Belongs to the latest topic, which may have one number at most.
    if (m_file.topics.empty() || m_file.topics.back().context)
      return Failure{{HelpFileError::BadContext, line}};
    std::uint32_t value = 0;
    const auto [end, error] =
        std::from_chars(argument.data(), argument.data() + argument.size(), value);
    // The whole argument must be digits: "10 x" stops early, "-1" and an empty argument do not
    // parse, and 4294967296 overflows 32 bits. All are BadContext.
    if (error != std::errc() || end != argument.data() + argument.size()) {
      return Failure{{HelpFileError::BadContext, line}};
    }
    if (!m_contexts.insert(value).second) return Failure{{HelpFileError::DuplicateTopic, line}};
    m_file.topics.back().context = value;
    return std::nullopt;
  }

  // Splits one line of text into plain spans and links.
  std::optional<Failure> Spans(std::string_view text, std::size_t line,
                               std::vector<HelpSpan>& spans) {
    // The part of {text|id} being read. "See {the map|map}." gives the plain span "See ", a link
    // "the map" to "map", and the plain span ".".
    enum class Part { Plain, LinkText, LinkTarget };
    Part part = Part::Plain;
    std::string current;
    std::string linkText;
    const Failure bad{{HelpFileError::BadLink, line}};

    for (std::size_t i = 0; i < text.size(); ++i) {
      char c = text[i];
      // An escaped character skips the switch below, so it never opens, splits or closes a link,
      // whichever part it is in. In "C:\dir" the backslash precedes nothing escapable and stays.
      if (c == '\\' && i + 1 < text.size() && IsEscapable(text[i + 1])) {
        current.push_back(text[++i]);
        continue;
      }
      if (c == '\t') c = ' ';
      switch (part) {
        case Part::Plain:
          if (c == '}') return bad;
          if (c == '{') {
            AppendPlain(spans, current);
            current.clear();
            part = Part::LinkText;
          } else {
            current.push_back(c);
          }
          break;
        case Part::LinkText:
          if (c == '{' || c == '}') return bad;
          if (c == '|') {
            linkText = std::string(Trim(current));
            current.clear();
            part = Part::LinkTarget;
          } else {
            current.push_back(c);
          }
          break;
        case Part::LinkTarget:
          if (c == '{' || c == '|') return bad;
          if (c == '}') {
            const std::string_view target = Trim(current);
            // The target views into current, so current may be cleared only after both copies
            // below are made.
            if (linkText.empty() || !IsValidId(target)) return bad;
            spans.push_back(HelpSpan{std::move(linkText), std::string(target)});
            m_links.push_back(PendingLink{std::string(target), line});
            // A moved-from string has unspecified contents; clearing makes it empty again for the
            // next link.
            linkText.clear();
            current.clear();
            part = Part::Plain;
          } else {
            current.push_back(c);
          }
          break;
      }
    }
    // A link has to close on the line where it opens. Spans already added do not matter, since a
    // failure discards the whole file.
    if (part != Part::Plain) return bad;
    AppendPlain(spans, current);
    return std::nullopt;
  }

  std::variant<HelpFile, HelpFileProblem> Finish() {
    if (m_file.topics.empty()) return HelpFileProblem{HelpFileError::NoTopics, 0};
    for (const PendingLink& link : m_links) {
      // Checked only now, so links may point forward to later topics.
      if (!m_topicIndex.contains(IdKey(link.target)))
        return HelpFileProblem{HelpFileError::UnknownTopic, link.line};
    }
    if (m_contents) {
      const auto contents = m_topicIndex.find(IdKey(m_contents->target));
      if (contents == m_topicIndex.end())
        return HelpFileProblem{HelpFileError::UnknownTopic, m_contents->line};
      // Without @contents the index keeps its default 0, the first topic.
      m_file.contents = contents->second;
    }
    // A member is not moved implicitly on return; without std::move every topic would be copied.
    return std::move(m_file);
  }

  HelpFile m_file;
  std::unordered_map<std::string, std::size_t> m_topicIndex;  // by IdKey
  std::unordered_set<std::uint32_t> m_contexts;
  std::vector<PendingLink> m_links;
  std::optional<PendingLink> m_contents;
  // True only while the last block of the last topic may take another line of text.
  bool m_blockOpen = false;
};

}  // namespace

std::optional<std::size_t> HelpFile::FindTopic(std::string_view id) const {
  // A linear search, as the parser's index is not kept in the HelpFile. Parsed files have unique
  // ids, so the first match is the only one.
  for (std::size_t i = 0; i < topics.size(); ++i) {
    if (SameId(topics[i].id, id)) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> HelpFile::FindContext(std::uint32_t context) const {
  for (std::size_t i = 0; i < topics.size(); ++i) {
    // A topic without a number holds an empty optional, which equals no value, not even 0.
    if (topics[i].context == context) return i;
  }
  return std::nullopt;
}

std::variant<HelpFile, HelpFileProblem> ParseHelpFile(std::string_view bytes) {
  return Parser().Run(bytes);
}

std::string_view DescribeHelpFileError(HelpFileError error) {
  switch (error) {
    case HelpFileError::TooLarge:
      return "the file is too large";
    case HelpFileError::NotText:
      return "the file is not text";
    case HelpFileError::NoTopics:
      return "the file has no topics";
    case HelpFileError::TextOutsideTopic:
      return "text before the first topic";
    case HelpFileError::UnknownDirective:
      return "unknown @ line";
    case HelpFileError::BadTopicLine:
      return "@topic needs an id and a title";
    case HelpFileError::BadTitle:
      return "@title needs a title of at most 127 characters";
    case HelpFileError::BadContext:
      return "@context needs one number, inside a topic";
    case HelpFileError::DuplicateTopic:
      return "two topics with the same id or context number";
    case HelpFileError::BadLink:
      return "a link must be written {text|topic}";
    case HelpFileError::UnknownTopic:
      return "no topic has this id";
  }
  return "unknown error";
}

}  // namespace help
