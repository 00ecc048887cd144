// A help file as the help engine shows it: a title, topics with an id, a
// title and blocks of text with links to other topics, and the contents
// topic. ParseHelpFile reads our text format:
//
//   ; a comment line
//   @title Kestrane Telra Clock Help      the help window's caption
//   @contents contents                    the contents topic (else the first)
//   @topic map The Map                    starts a topic: an id, then its title
//   @context 10                           the topic's number for HELP_CONTEXT
//   Lines of text; a blank line ends a paragraph.
//   - A line that begins with "- " starts a bulleted item.
//       A line indented by four blanks or a tab is an example: it stands
//       on a line of its own, indented, and is never joined to another.
//   A link is written {shown text|topic id}; \{ \} \| and \\ stand for
//   the character itself, any other backslash is kept as it is.
//
// Text is single-byte ANSI. Any file that is not of this form is refused
// with the reason and the line; no input makes the parser fail otherwise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace help {

inline constexpr std::size_t kMaxHelpFileBytes = 1 << 20;
inline constexpr std::size_t kMaxTopicIdLength = 32;
inline constexpr std::size_t kMaxTitleLength = 127;

// A piece of text in one style: plain, or a link to the topic `target`.
struct HelpSpan {
  std::string text;
  std::string target;  // empty for plain text
  bool IsLink() const { return !target.empty(); }
  friend bool operator==(const HelpSpan&, const HelpSpan&) = default;
};

enum class BlockKind { Paragraph, Bullet, Example };

struct HelpBlock {
  BlockKind kind = BlockKind::Paragraph;
  std::vector<HelpSpan> spans;
};

struct HelpTopic {
  std::string id;
  std::string title;
  std::optional<std::uint32_t> context;
  std::vector<HelpBlock> blocks;
};

struct HelpFile {
  std::string title;
  std::vector<HelpTopic> topics;  // in file order; never empty
  std::size_t contents = 0;       // index of the contents topic

  // Index of the topic with this id, matched without regard to case.
  std::optional<std::size_t> FindTopic(std::string_view id) const;
  std::optional<std::size_t> FindContext(std::uint32_t context) const;
};

enum class HelpFileError {
  TooLarge,          // more than kMaxHelpFileBytes
  NotText,           // a NUL or another control character
  NoTopics,          // no @topic at all
  TextOutsideTopic,  // text before the first @topic
  UnknownDirective,  // a line "@word" that is none of ours
  BadTopicLine,      // @topic without a valid id or without a title
  BadTitle,          // @title empty or too long
  BadContext,        // @context outside a topic, not a number, or given twice
  DuplicateTopic,    // two topics with one id, or two with one context number
  BadLink,           // a brace that opens no well-formed {text|id}
  UnknownTopic,      // a link or @contents naming a topic that is not there
};

struct HelpFileProblem {
  HelpFileError error = HelpFileError::NoTopics;
  std::size_t line = 0;  // 1-based; 0 when the problem is the file as a whole
};

// A short English description of the error, for tests and diagnostics.
std::string_view DescribeHelpFileError(HelpFileError error);

[[nodiscard]] std::variant<HelpFile, HelpFileProblem> ParseHelpFile(std::string_view bytes);

}  // namespace help
