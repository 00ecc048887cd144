// The city table: its order as it fills, the grouping by band that the city
// list uses, and the refusal of names that differ only in case.
#include "data/cities.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace data {
namespace {

std::vector<std::string> NamesOf(const CityTable& table) {
  std::vector<std::string> names;
  for (const CityRecord& city : table) names.emplace_back(city.Name());
  return names;
}

TEST(CityTableTest, BuiltTableHoldsTheCitiesInNameOrder) {
  const CityTable table = BuildCityTable();
  EXPECT_EQ(table.CityCount(), 22u);
  const std::vector<std::string> expected = {
      "Beijing,  ",   "Brisbane,  ",     "Buenos Aires,  ", "Cairo,  ",         "Casablanca,  ",
      "Chicago,  ",   "Denver,  ",       "Greenwich,  ",    "Hong Kong,  ",     "Honolulu,  ",
      "Jerusalem,  ", "Johannesburg,  ", "London,  ",       "Los Angeles,  ",   "Mecca,  ",
      "Moscow,  ",    "New York,  ",     "Paris,  ",        "Rio de Janeiro, ", "San Francisco,  ",
      "Seattle,  ",   "Tokyo,  ",
  };
  EXPECT_EQ(NamesOf(table), expected);
}

TEST(CityTableTest, ForEachWalksInTableOrderWithTheRecordsData) {
  const CityTable& table = TheCityTable();
  EXPECT_EQ(&table, &TheCityTable());
  std::vector<std::string> walked;
  std::vector<std::string> onMap;
  table.ForEach([&](const CityRecord& city) {
    walked.emplace_back(city.Name());
    if (city.OnMap()) onMap.emplace_back(city.Name());
  });
  EXPECT_EQ(walked, NamesOf(table));
  const std::vector<std::string> expectedOnMap = {
      "Brisbane,  ", "Hong Kong,  ", "Honolulu,  ", "Johannesburg,  ", "London,  ",
      "Moscow,  ",   "New York,  ",  "Seattle,  ",  "Tokyo,  ",
  };
  EXPECT_EQ(onMap, expectedOnMap);
  const CityRecord& denver = *std::next(table.begin(), 6);
  EXPECT_STREQ(denver.Name(), "Denver,  ");
  EXPECT_EQ(denver.UtcOffset(), -7);
  EXPECT_EQ(denver.Band(), 7);
  EXPECT_FALSE(denver.OnMap());
  EXPECT_DOUBLE_EQ(denver.LabelX(), 0.90);
  EXPECT_DOUBLE_EQ(denver.LabelY(), 0.70);
}

TEST(CityTableTest, BandsGroupTheCitiesInNameOrder) {
  struct Case {
    std::int16_t band;
    std::vector<std::string> cities;
  };
  const Case cases[] = {
      {17,
       {"Buenos Aires,  ", "Cairo,  ", "Casablanca,  ", "London,  ", "Paris,  ",
        "Rio de Janeiro, "}},
      {10, {"Los Angeles,  ", "San Francisco,  ", "Seattle,  "}},
      {0, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> found;
    TheCityTable().ForEach([&](const CityRecord& city) {
      if (city.Band() == c.band) found.emplace_back(city.Name());
    });
    EXPECT_EQ(found, c.cities) << "band " << c.band;
  }
}

TEST(CityTableTest, CompareCityNamesFoldsLettersOnlyAndComparesUnsigned) {
  struct Case {
    const char* left;
    const char* right;
    int sign;
  };
  const Case cases[] = {
      {"Hong Kong,  ", "Honolulu,  ", -1},
      {"London,  ", "Los Angeles,  ", -1},
      {"San Francisco,  ", "Seattle,  ", -1},
      {"Cairo,  ", "Casablanca,  ", -1},
      {"Paris,  ", "paris,  ", 0},
      {"Rio", "Rio de Janeiro, ", -1},  // a prefix sorts first
      {"", "", 0},
      {"Z", "a", 1},        // a is folded to A
      {"_", "a", 1},        // but '_' lies between the cases: 'A' < '_' < 'a'
      {"\xC9", "Z", 1},     // bytes above 127 compare as unsigned
      {"\xE9", "\xC9", 1},  // and are not folded
  };
  for (const Case& c : cases) {
    const int result = CompareCityNames(c.left, c.right);
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.left << " vs " << c.right;
    const int reversed = CompareCityNames(c.right, c.left);
    EXPECT_EQ((reversed > 0) - (reversed < 0), -c.sign) << c.right << " vs " << c.left;
  }
}

TEST(CityTableTest, AddCityRefusesANameEqualBarCaseAndPlacesANewNameInOrder) {
  CityTable table = BuildCityTable();
  const std::vector<std::string> before = NamesOf(table);
  EXPECT_FALSE(table.AddCity(std::make_unique<CityRecord>("LONDON,  ", 5, 5, true, 0.5, 0.5)));
  EXPECT_EQ(NamesOf(table), before);
  // London's record is the one that was there first.
  for (const CityRecord& city : table) {
    if (std::string(city.Name()) == "London,  ") {
      EXPECT_EQ(city.UtcOffset(), 0);
    }
  }
  EXPECT_TRUE(table.AddCity(std::make_unique<CityRecord>("Lima,  ", -5, 13, false, 0.3, 0.6)));
  EXPECT_EQ(table.CityCount(), 23u);
  EXPECT_EQ(NamesOf(table)[12], "Lima,  ");
}

TEST(CityTableTest, AnEmptyTableTakesRecordsPastItsFirstRoomInNameOrder) {
  CityTable table;
  EXPECT_EQ(table.CityCount(), 0u);
  EXPECT_EQ(table.begin(), table.end());
  // Two dozen one-letter names, added from the middle outwards: more than
  // the room the table starts with.
  std::vector<std::string> expected;
  for (int i = 0; i < 24; ++i) {
    const int letter = i % 2 == 0 ? 12 + i / 2 : 11 - i / 2;
    const std::string name(1, static_cast<char>('A' + letter));
    ASSERT_TRUE(table.AddCity(std::make_unique<CityRecord>(name.c_str(), 0, 0, false, 0, 0)));
    expected.push_back(name);
  }
  ASSERT_TRUE(table.AddCity(std::make_unique<CityRecord>("a0", 0, 0, false, 0, 0)));
  expected.emplace_back("a0");
  std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
    return CompareCityNames(a.c_str(), b.c_str()) < 0;
  });
  EXPECT_EQ(table.CityCount(), 25u);
  EXPECT_EQ(NamesOf(table), expected);
  EXPECT_EQ(NamesOf(table)[1], "a0");  // folded: between "A" and "B"
}

TEST(CityRecordTest, KeepsItsOwnCopyOfTheName) {
  char name[] = "Oslo,  ";
  const CityRecord record(name, 1, 19, false, 0.5, 0.2);
  name[0] = 'X';
  EXPECT_STREQ(record.Name(), "Oslo,  ");
  EXPECT_STREQ(CityKey(record), "Oslo,  ");
  EXPECT_NE(record.Name(), name);
}

}  // namespace
}  // namespace data
