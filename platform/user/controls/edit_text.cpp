// The single-line edit control's text, caret and selection.
#include "platform/user/controls/edit_text.h"

#include <algorithm>

namespace user {

// Edits the text through two offsets, the caret and the anchor, which stay within 0 and the text's
// size and mark a selection when they differ. Replace, Backspace and Delete go through
// RemoveSelection, which leaves both at the start of the gap. Without a selection, Backspace and
// Delete first move the anchor one character off the caret, so one path removes either.
void EditText::SetText(std::string_view text) {
  m_text = text;
  m_caret = 0;
  m_anchor = 0;
}

void EditText::Select(std::size_t anchor, std::size_t caret) {
  m_anchor = std::min(anchor, m_text.size());
  m_caret = std::min(caret, m_text.size());
}

void EditText::Move(Motion motion, bool extend) {
  std::size_t target = m_caret;
  switch (motion) {
    case Motion::Left:
      if (!extend && HasSelection()) {
        target = SelectionStart();
      } else if (target > 0) {
        --target;
      }
      break;
    case Motion::Right:
      if (!extend && HasSelection()) {
        target = SelectionEnd();
      } else if (target < m_text.size()) {
        ++target;
      }
      break;
    case Motion::Home:
      target = 0;
      break;
    case Motion::End:
      target = m_text.size();
      break;
  }
  m_caret = target;
  if (!extend) m_anchor = target;
}

void EditText::RemoveSelection() {
  const std::size_t start = SelectionStart();
  m_text.erase(start, SelectionEnd() - start);
  m_caret = start;
  m_anchor = start;
}

bool EditText::Replace(std::string_view text) {
  RemoveSelection();
  // Counted after the selection is gone, so a full text of 10 with 3 selected takes 3 more.
  // SetText may exceed the limit, and the comparison keeps the unsigned subtraction from wrapping.
  const std::size_t room = m_limit > m_text.size() ? m_limit - m_text.size() : 0;
  const std::string_view fitting = text.substr(0, room);
  m_text.insert(m_caret, fitting);
  m_caret += fitting.size();
  m_anchor = m_caret;
  return fitting.size() == text.size();
}

bool EditText::Backspace() {
  if (!HasSelection()) {
    if (m_caret == 0) return false;
    m_anchor = m_caret - 1;
  }
  RemoveSelection();
  return true;
}

bool EditText::Delete() {
  if (!HasSelection()) {
    if (m_caret == m_text.size()) return false;
    m_anchor = m_caret + 1;
  }
  RemoveSelection();
  return true;
}

void EditText::SetLimit(std::size_t limit) {
  m_limit = limit == 0 ? std::numeric_limits<std::size_t>::max() : limit;
}

}  // namespace user
