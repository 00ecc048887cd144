// The script parser: words, quoted texts, window names, points and keys.
#include "platform/automation/script.h"

#include <cctype>
#include <charconv>
#include <sstream>

#include "platform/host/virtual_keys.h"

namespace automation {
namespace {

// Turns the text of a script into a list of commands, or into one error with its line number.
// ParseScript reads the source line by line, SplitWords cuts a line into words and marks those
// with a quoted part, and a LineParser made for that line reads the words from left to right into
// a ScriptCommand. The first bad line ends the parsing, and the commands gathered before it are
// dropped. KeyCodeOf gives the parser its virtual-key codes and can be called from outside too.
struct Word {
  std::string text;
  bool quoted = false;  // @"..." and "..." words
};

// Quotes may open and close inside a word, so @"Set up" is one word with the text @Set up and the
// quoted mark. On an unclosed quote there is no result and error holds the reason; a blank line
// gives an empty list, which is no error.
std::optional<std::vector<Word>> SplitWords(const std::string& line, std::string& error) {
  std::vector<Word> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    Word word;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
      if (line[i] != '"') {
        word.text += line[i++];
        continue;
      }
      word.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // A backslash escapes a quote or another backslash; before anything else it stays as
        // written, so "C:\TEMP" keeps its backslash.
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          word.text += line[i++];
        } else {
          word.text += c;
        }
      }
      if (!closed) {
        error = "a quoted text is not closed";
        return std::nullopt;
      }
    }
    words.push_back(word);
  }
  return words;
}

// The whole word must be a decimal number that fits an int: 12 and -3 pass, while 12px, +5 and an
// overflowing number do not. A quoted "12" is text and is refused as well.
std::optional<int> Integer(const Word& word) {
  if (word.quoted) {
    return std::nullopt;
  }
  int value = 0;
  const char* end = word.text.data() + word.text.size();
  const auto [ptr, error] = std::from_chars(word.text.data(), end, value);
  if (error != std::errc() || ptr != end) {
    return std::nullopt;
  }
  return value;
}

// The quoted mark separates captions from keywords: @"main" asks for a caption beginning with
// main, @main for the main window. The keywords must be in lower case.
std::optional<WindowName> WindowOf(const Word& word) {
  if (word.text.empty() || word.text[0] != '@') {
    return std::nullopt;
  }
  if (word.quoted) {
    return WindowName{WindowName::Kind::Caption, word.text.substr(1)};
  }
  if (word.text == "@main") {
    return WindowName{WindowName::Kind::Main, {}};
  }
  if (word.text == "@active") {
    return WindowName{WindowName::Kind::Active, {}};
  }
  return std::nullopt;
}

std::string Lower(std::string text) {
  for (char& c : text) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return text;
}

// Reads the words of one line, with m_next as the index of the first word not yet used. The
// helpers return a bare false, and Parse turns it into a message that names what the command
// wanted.
class LineParser {
 public:
  LineParser(std::vector<Word> words, int line) : m_words(std::move(words)), m_line(line) {}

  // The word list must not be empty, since the verb is read from m_words[0] unchecked; ParseScript
  // skips blank lines before it comes here.
  std::variant<ScriptCommand, ScriptError> Parse() {
    ScriptCommand command;
    command.line = m_line;
    const std::string verb = m_words[0].text;
    m_next = 1;
    using Kind = ScriptCommand::Kind;
    if (verb == "wait") {
      command.kind = Kind::Wait;
      if (!Count(command.number)) return Fail("wait wants a number of milliseconds");
    } else if (verb == "move" || verb == "click" || verb == "dblclick" || verb == "press" ||
               verb == "release") {
      command.kind = verb == "move"       ? Kind::Move
                     : verb == "click"    ? Kind::Click
                     : verb == "dblclick" ? Kind::DoubleClick
                     : verb == "press"    ? Kind::Press
                                          : Kind::Release;
      if (!Point(command.point)) return Fail(verb + " wants a point: X Y or @WINDOW X Y");
      // The word right is taken after press and release alone; after click it is left over and
      // refused by the check at the end.
      if ((verb == "press" || verb == "release") && m_next < m_words.size() &&
          m_words[m_next].text == "right") {
        command.right = true;
        ++m_next;
      }
    } else if (verb == "keydown" || verb == "keyup" || verb == "key") {
      command.kind = verb == "key" ? Kind::Key : verb == "keydown" ? Kind::KeyDown : Kind::KeyUp;
      // The bounds test has to come first, because the second operand reads the word and steps
      // past it. A combination such as ctrl+a is accepted for key, but not for keydown or keyup.
      if (m_next >= m_words.size() ||
          !Chord(m_words[m_next++].text, command.chord, verb == "key")) {
        return Fail(verb + " wants a key name");
      }
    } else if (verb == "menu") {
      command.kind = Kind::Menu;
      if (!Count(command.number)) return Fail("menu wants a command number");
    } else if (verb == "close") {
      command.kind = Kind::Close;
      if (!Window(command.window)) return Fail("close wants a window: @main, @active or @\"TEXT\"");
    } else if (verb == "endsession") {
      command.kind = Kind::EndSession;
    } else if (verb == "snapshot") {
      command.kind = Kind::Snapshot;
      if (m_next >= m_words.size()) return Fail("snapshot wants a file name");
      command.text = m_words[m_next++].text;
    } else if (verb == "print") {
      if (m_next >= m_words.size()) return Fail("print wants what to print");
      const std::string what = m_words[m_next++].text;
      if (what == "windows") {
        command.kind = Kind::PrintWindows;
      } else if (what == "menu" || what == "controls") {
        command.kind = what == "menu" ? Kind::PrintMenu : Kind::PrintControls;
        if (!Window(command.window)) return Fail("print " + what + " wants a window");
      } else if (what == "text") {
        command.kind = Kind::PrintText;
      } else if (what == "pixel") {
        command.kind = Kind::PrintPixel;
        if (!Point(command.point)) return Fail("print pixel wants X Y");
      } else if (what == "cursor") {
        command.kind = Kind::PrintCursor;
      } else if (what == "file") {
        command.kind = Kind::PrintFile;
        if (m_next >= m_words.size()) return Fail("print file wants a file name");
        command.text = m_words[m_next++].text;
      } else {
        return Fail("cannot print \"" + what + "\"");
      }
    } else {
      return Fail("unknown command \"" + verb + "\"");
    }
    // Each branch must have moved m_next past the words it used, or a correct line would be
    // refused here. A surplus word, as in wait 5 6, is an error.
    if (m_next != m_words.size()) {
      return Fail("unexpected \"" + m_words[m_next].text + "\" at the end of the line");
    }
    return command;
  }

 private:
  ScriptError Fail(const std::string& message) const { return ScriptError{m_line, message}; }

  bool Count(unsigned& out) {
    if (m_next >= m_words.size()) return false;
    const auto value = Integer(m_words[m_next]);
    if (!value || *value < 0) return false;
    ++m_next;
    out = static_cast<unsigned>(*value);
    return true;
  }

  bool Window(WindowName& out) {
    if (m_next >= m_words.size()) return false;
    const auto name = WindowOf(m_words[m_next]);
    if (!name) return false;
    ++m_next;
    out = *name;
    return true;
  }

  // Reads an optional window and then two integers, which may be negative. A word beginning with @
  // has to name a window, or the point fails.
  bool Point(ScriptPoint& out) {
    if (m_next < m_words.size() && !m_words[m_next].text.empty() &&
        m_words[m_next].text[0] == '@') {
      WindowName name;
      if (!Window(name)) return false;
      out.window = name;
    }
    // Both words are read before either is checked, so two must remain.
    if (m_next + 2 > m_words.size()) return false;
    const auto x = Integer(m_words[m_next]);
    const auto y = Integer(m_words[m_next + 1]);
    if (!x || !y) return false;
    m_next += 2;
    out.x = *x;
    out.y = *y;
    return true;
  }

  // With combinations, ctrl+shift+f4 gives the modifiers ctrl and shift and the key f4. A plus at
  // the very end does not split, so ctrl+ stays one part and fails as an unknown key name.
  static bool Chord(const std::string& text, KeyChord& out, bool combinations) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (combinations) {
      const std::size_t plus = text.find('+', start);
      if (plus == std::string::npos || plus + 1 >= text.size()) break;
      parts.push_back(text.substr(start, plus - start));
      start = plus + 1;
    }
    parts.push_back(text.substr(start));
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const auto code = KeyCodeOf(parts[i]);
      if (!code) return false;
      // Parts before the last must be shift, ctrl or alt; the last may be any known key, so a
      // modifier pressed alone works too.
      if (i + 1 < parts.size()) {
        if (*code != host::vk::kShift && *code != host::vk::kControl && *code != host::vk::kMenu)
          return false;
        out.modifiers.push_back(*code);
      } else {
        out.key = *code;
      }
    }
    return true;
  }

  std::vector<Word> m_words;
  int m_line;
  std::size_t m_next = 1;
};

}  // namespace

// The name is lowered before the search, so an entry of kNames must be in lower case to be found.
std::optional<unsigned> KeyCodeOf(const std::string& name) {
  const std::string key = Lower(name);
  struct Named {
    const char* name;
    unsigned code;
  };
  static constexpr Named kNames[] = {
      {"shift", host::vk::kShift},    {"ctrl", host::vk::kControl},  {"alt", host::vk::kMenu},
      {"enter", host::vk::kReturn},   {"escape", host::vk::kEscape}, {"tab", host::vk::kTab},
      {"space", host::vk::kSpace},    {"up", host::vk::kUp},         {"down", host::vk::kDown},
      {"left", host::vk::kLeft},      {"right", host::vk::kRight},   {"home", host::vk::kHome},
      {"end", host::vk::kEnd},        {"pageup", host::vk::kPrior},  {"pagedown", host::vk::kNext},
      {"backspace", host::vk::kBack},
  };
  for (const Named& named : kNames) {
    if (key == named.name) return named.code;
  }
  // f4 gives kF1 + 3, while f13 falls through and ends without a code. The size test leaves the
  // letter F itself to the case below.
  if (key.size() >= 2 && key[0] == 'f') {
    int number = 0;
    const auto [ptr, error] = std::from_chars(key.data() + 1, key.data() + key.size(), number);
    if (error == std::errc() && ptr == key.data() + key.size() && number >= 1 && number <= 12) {
      return host::vk::kF1 + static_cast<unsigned>(number - 1);
    }
  }
  // The virtual-key codes of letters and digits are their upper-case ASCII codes: a gives 65 and 7
  // gives 55.
  if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0]))) {
    return static_cast<unsigned>(std::toupper(static_cast<unsigned char>(key[0])));
  }
  return std::nullopt;
}

std::variant<std::vector<ScriptCommand>, ScriptError> ParseScript(const std::string& source) {
  std::vector<ScriptCommand> commands;
  std::istringstream lines(source);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    // Counted before blank and comment lines are skipped, so that errors name the line as it
    // stands in the source.
    ++number;
    std::string error;
    const auto words = SplitWords(line, error);
    if (!words) {
      return ScriptError{number, error};
    }
    // An unquoted word has at least one character, so text[0] exists; the quoted test keeps an
    // empty "" away from it.
    if (words->empty() || (!(*words)[0].quoted && (*words)[0].text[0] == '#')) {
      continue;
    }
    auto parsed = LineParser(*words, number).Parse();
    if (auto* failure = std::get_if<ScriptError>(&parsed)) {
      return *failure;
    }
    commands.push_back(std::get<ScriptCommand>(parsed));
  }
  return commands;
}

}  // namespace automation
