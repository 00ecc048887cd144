// The help engine's two passes over a large file: reading it (many small
// topics, each linking to one before it, up to the reader's size limit) and
// wrapping a topic of 1, 4 and 16 MiB of text, either short words or one
// word that fills it. The bytes processed per second stay level as the size
// grows when a pass is linear.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "platform/help/help_file.h"
#include "platform/help/help_layout.h"

namespace {

constexpr std::int64_t kMiB = std::int64_t{1} << 20;

// Topics with an id, a context number and a link to an earlier topic, as
// many as fit in `size` bytes.
std::string ManyTopics(std::size_t size) {
  std::string file = "@title Bench\n";
  for (std::size_t topic = 0;; ++topic) {
    const std::string id = std::to_string(topic);
    const std::string linked = std::to_string(topic / 2);
    std::string text = "@topic t" + id + " Topic " + id + "\n@context " + id + "\nSee {topic " +
                       linked + "|t" + linked + "} for more.\n\n";
    if (file.size() + text.size() > size) break;
    file += text;
  }
  return file;
}

void BM_ParseManyTopics(benchmark::State& state) {
  const std::string file = ManyTopics(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    auto parsed = help::ParseHelpFile(file);
    if (!std::holds_alternative<help::HelpFile>(parsed)) state.SkipWithError("refused");
    benchmark::DoNotOptimize(parsed);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_ParseManyTopics)
    ->Arg(kMiB / 16)
    ->Arg(kMiB / 4)
    ->Arg(static_cast<std::int64_t>(help::kMaxHelpFileBytes))
    ->Unit(benchmark::kMillisecond);

// A fixed-pitch font of 7 pixels a character.
int Measure(std::string_view text) { return static_cast<int>(text.size()) * 7; }

void LayOut(benchmark::State& state, const std::string& text) {
  std::vector<help::HelpBlock> blocks(1);
  blocks[0].spans.push_back(help::HelpSpan{text, {}});
  help::LayoutMetrics metrics;
  metrics.width = 480;
  const help::MeasureText measure = Measure;
  for (auto _ : state) {
    const help::TopicLayout layout = help::LayOutBlocks(blocks, metrics, measure);
    benchmark::DoNotOptimize(layout.height);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_LayOutShortWords(benchmark::State& state) {
  std::string text;
  const auto size = static_cast<std::size_t>(state.range(0));
  static constexpr std::string_view kWords[] = {"a", "clock", "of", "the", "world", "zones"};
  for (std::size_t i = 0; text.size() < size; ++i) {
    text += kWords[i % std::size(kWords)];
    text += ' ';
  }
  LayOut(state, text);
}
BENCHMARK(BM_LayOutShortWords)
    ->Arg(kMiB)
    ->Arg(4 * kMiB)
    ->Arg(16 * kMiB)
    ->Unit(benchmark::kMillisecond);

void BM_LayOutOneLongWord(benchmark::State& state) {
  LayOut(state, std::string(static_cast<std::size_t>(state.range(0)), 'x'));
}
BENCHMARK(BM_LayOutOneLongWord)
    ->Arg(kMiB)
    ->Arg(4 * kMiB)
    ->Arg(16 * kMiB)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
