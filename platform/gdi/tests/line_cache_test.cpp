// A face's recent lines: found again with their pens, the least recently
// used going first beyond the bound of lines or of mask pixels, and a
// ticker's line keeping its mask while labels and a caption in the same
// face are measured and drawn between its steps.
#include "platform/gdi/line_cache.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/gdi/font_face.h"

namespace gdi {
namespace {

std::string Text(std::size_t i) { return "line " + std::to_string(i); }

CachedLine& AddWithMask(LineCache& cache, const std::string& text, std::size_t pixels) {
  CachedLine& line = cache.Add(text, {0, 1});
  line.mask.box = RECT{0, 0, static_cast<int>(pixels), 1};
  line.mask.pixels.assign(pixels, 1);
  line.maskMade = true;
  cache.MaskMade(line);
  return line;
}

TEST(LineCacheTest, AKeptLineIsFoundWithItsPensAndAnotherIsNot) {
  LineCache cache;
  EXPECT_EQ(cache.Find("Cairo"), nullptr);
  cache.Add("Cairo", {0, 9, 17, 22, 30, 39});
  cache.Add("Lima", {0, 8, 12, 24, 32});
  CachedLine* cairo = cache.Find("Cairo");
  ASSERT_NE(cairo, nullptr);
  EXPECT_EQ(cairo->text, "Cairo");
  EXPECT_EQ(cairo->pens, (std::vector<int>{0, 9, 17, 22, 30, 39}));
  EXPECT_EQ(cache.Find("Cair"), nullptr);
  EXPECT_EQ(cache.Find("Cairo "), nullptr);
}

TEST(LineCacheTest, TheLeastRecentlyUsedLineGoesBeyondTheBoundOfLines) {
  LineCache cache;
  for (std::size_t i = 0; i < LineCache::kMaxLines; ++i) cache.Add(Text(i), {0});
  // Line 0 is used again: line 1 is now the least recently used.
  ASSERT_NE(cache.Find(Text(0)), nullptr);
  cache.Add("one more", {0});
  EXPECT_EQ(cache.Lines(), LineCache::kMaxLines);
  EXPECT_NE(cache.Find(Text(0)), nullptr);
  EXPECT_EQ(cache.Find(Text(1)), nullptr);
  for (std::size_t i = 2; i < LineCache::kMaxLines; ++i) {
    EXPECT_NE(cache.Find(Text(i)), nullptr) << Text(i);
  }
}

TEST(LineCacheTest, MasksBeyondTheBoundOfPixelsTakeTheOldestLinesAlong) {
  LineCache cache;
  const std::size_t quarter = LineCache::kMaxMaskPixels / 4;
  for (std::size_t i = 0; i < 4; ++i) AddWithMask(cache, Text(i), quarter);
  EXPECT_EQ(cache.MaskPixels(), LineCache::kMaxMaskPixels);
  cache.Add("no mask", {0});
  // One more mask: line 0 (the least recently used) goes, the maskless
  // line stays.
  AddWithMask(cache, "fifth", quarter);
  EXPECT_EQ(cache.MaskPixels(), LineCache::kMaxMaskPixels);
  EXPECT_EQ(cache.Find(Text(0)), nullptr);
  EXPECT_NE(cache.Find("no mask"), nullptr);
  // A mask as large as the bound leaves no other mask; the maskless line,
  // used more recently than the others, stays.
  AddWithMask(cache, "whole", LineCache::kMaxMaskPixels);
  EXPECT_EQ(cache.Lines(), 2u);
  EXPECT_EQ(cache.MaskPixels(), LineCache::kMaxMaskPixels);
  EXPECT_NE(cache.Find("whole"), nullptr);
  EXPECT_NE(cache.Find("no mask"), nullptr);
  EXPECT_EQ(cache.Find("fifth"), nullptr);
}

TEST(LineCacheTest, LabelsAndCaptionsBetweenStepsLeaveTheTickersMask) {
  LOGFONT system;  // no face name, no height: the System font
  const std::shared_ptr<FontFace> face = FontFace::Realize(system);
  ASSERT_NE(face, nullptr);
  const std::string ticker =
      " Beijing,  Saturday 12:07AM............   Brisbane,  Saturday 2:07AM............  ";
  // A step measures the line and draws it; the second drawing makes the mask.
  face->PenPositions(ticker);
  EXPECT_EQ(face->RepeatedLineMask(face->LineOf(ticker)), nullptr);
  const LineMask* mask = face->RepeatedLineMask(face->LineOf(ticker));
  ASSERT_NE(mask, nullptr);
  for (int second = 0; second < 120; ++second) {
    // A tick: nine labels measured and drawn, a caption with its seconds.
    for (int label = 0; label < 9; ++label) {
      const std::string time =
          std::to_string(label + 1) + ":0" + std::to_string(second / 60) + "PM";
      face->PenPositions(time);
      face->RepeatedLineMask(face->LineOf(time));
    }
    const std::string caption =
        "Kestrane Telra Clock - Saturday, 3/6/93 12:07:" + std::to_string(10 + second % 50) + "AM";
    face->PenPositions(caption);
    face->RepeatedLineMask(face->LineOf(caption));
    // The ticker's steps up to the next tick find their line as it was.
    for (int step = 0; step < 25; ++step) {
      ASSERT_EQ(face->PenPositions(ticker).size(), ticker.size() + 1);
      ASSERT_EQ(face->RepeatedLineMask(face->LineOf(ticker)), mask) << "second " << second;
    }
  }
}

}  // namespace
}  // namespace gdi
