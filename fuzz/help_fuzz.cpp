// The help file reader and the word wrapping on arbitrary bytes: whatever
// is refused is refused with a reason, and whatever is accepted lays out at
// any width with every link leading to a topic that exists.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <variant>

#include "fuzz/fuzz_machine.h"
#include "fuzz/max_length.h"
#include "platform/help/help_file.h"
#include "platform/help/help_layout.h"

namespace {

using fuzz::Check;

constexpr std::size_t kWidthBytes = 2;  // the layout width, from the input's end

// A proportional font of sorts: widths 1 to 16 from the character's value.
int MeasureFake(std::string_view text) {
  int width = 0;
  for (char c : text) width += 1 + (static_cast<unsigned char>(c) % 16);
  return width;
}

}  // namespace

// A help file up to one byte past the reader's limit.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::SetDefaultMaxLength(argc, argv, help::kMaxHelpFileBytes + 1 + kWidthBytes);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const int width = input.ConsumeIntegralInRange(-8, 700);
  const std::string bytes = input.ConsumeRemainingBytesAsString();

  auto parsed = help::ParseHelpFile(bytes);
  if (const auto* problem = std::get_if<help::HelpFileProblem>(&parsed)) {
    Check(!help::DescribeHelpFileError(problem->error).empty());
    return 0;
  }
  const help::HelpFile& file = std::get<help::HelpFile>(parsed);
  Check(!file.topics.empty() && file.contents < file.topics.size());

  help::LayoutMetrics metrics;
  metrics.left = 8;
  metrics.width = width;
  const help::MeasureText measure = MeasureFake;
  for (const help::HelpTopic& topic : file.topics) {
    Check(file.FindTopic(topic.id).has_value());
    const help::TopicLayout layout = help::LayOutBlocks(topic.blocks, metrics, measure);
    for (const std::string& target : layout.linkTargets) Check(file.FindTopic(target).has_value());
    for (const help::LaidOutRun& run : layout.runs) {
      Check(run.y >= 0 && run.y < layout.height);
      // Only a run of one character may stand out past the right edge.
      Check(run.text.size() <= 1 || run.x + run.width <= metrics.left + std::max(width, 1));
      if (run.link >= 0) {
        Check(static_cast<std::size_t>(run.link) < layout.linkTargets.size());
        Check(layout.LinkAt({run.x, run.y}).has_value());
      }
    }
  }
  return 0;
}
