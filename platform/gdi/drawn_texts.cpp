// The bounded record of drawn texts: the oldest entries go first.
#include "platform/gdi/drawn_texts.h"
#include "platform/kernel/machine_context.h"

#include <deque>
#include <iterator>
#include <utility>

namespace gdi {
namespace {

// Logs drawn texts while recording is on, in one Record shared by the functions below. An append
// drops the oldest entries that exceed either bound, keeping bytes equal to the summed text
// lengths. Taking moves the log out and leaves the switch as it was.
struct Record {
  bool on = false;
  std::deque<DrawnText> entries;
  std::size_t bytes = 0;
};

Record& TheRecord() { return kernel::MachineState<Record>(); }

}  // namespace

void RecordDrawnText(HWND window, int x, int y, std::string_view text) {
  Record& record = TheRecord();
  if (!record.on) {
    return;
  }
  record.entries.push_back({window, x, y, std::string(text)});
  record.bytes += text.size();
  // A lone text longer than the byte bound stays, since that test needs two entries.
  while (record.entries.size() > kDrawnTextLimit ||
         (record.bytes > kDrawnTextBytes && record.entries.size() > 1)) {
    record.bytes -= record.entries.front().text.size();
    record.entries.pop_front();
  }
}

void RecordDrawnTexts(bool on) {
  Record& record = TheRecord();
  // Setting the switch, even to its present state, discards the log.
  record = Record{};
  record.on = on;
}

std::vector<DrawnText> TakeDrawnTexts() {
  Record& record = TheRecord();
  std::vector<DrawnText> taken(std::make_move_iterator(record.entries.begin()),
                               std::make_move_iterator(record.entries.end()));
  record.entries.clear();
  record.bytes = 0;
  return taken;
}

}  // namespace gdi
