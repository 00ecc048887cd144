// The bounded record of drawn texts: the oldest entries go first.
#include "platform/gdi/drawn_texts.h"

#include <deque>
#include <iterator>
#include <utility>

namespace gdi {
namespace {

std::deque<DrawnText>& Record() {
  static std::deque<DrawnText> record;
  return record;
}

}  // namespace

void RecordDrawnText(HWND window, int x, int y, std::string_view text) {
  std::deque<DrawnText>& record = Record();
  if (record.size() == kDrawnTextLimit) {
    record.pop_front();
  }
  record.push_back({window, x, y, std::string(text)});
}

std::vector<DrawnText> TakeDrawnTexts() {
  std::deque<DrawnText>& record = Record();
  std::vector<DrawnText> taken(std::make_move_iterator(record.begin()),
                               std::make_move_iterator(record.end()));
  record.clear();
  return taken;
}

}  // namespace gdi
