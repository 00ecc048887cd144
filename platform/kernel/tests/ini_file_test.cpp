// The INI reader and its line-keeping edits, on files held in memory.
#include "platform/kernel/ini_file.h"

#include <gtest/gtest.h>

namespace kernel {
namespace {

struct LookupCase {
  const char* name;
  std::string_view file;
  const char* section;
  const char* key;
  std::optional<std::string> expected;
};

class IniLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(IniLookup, FindsValue) {
  const LookupCase& c = GetParam();
  EXPECT_EQ(IniFile::Parse(c.file).Find(c.section, c.key), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniLookup,
    ::testing::Values(
        LookupCase{"plain", "[intl]\r\nsTime=:\r\n", "intl", "sTime", ":"},
        LookupCase{"no_case", "[InTl]\nSTIME=.\n", "intl", "stime", "."},
        LookupCase{"blanks_dropped", "[intl]\n  sDate  =  -  \n", "intl", "sDate", "-"},
        LookupCase{"quotes_keep_blanks", "[a]\nk=\" x \"\n", "a", "k", " x "},
        LookupCase{"single_quotes", "[a]\nk='y'\n", "a", "k", "y"},
        LookupCase{"unmatched_quote_stays", "[a]\nk=\"y\n", "a", "k", "\"y"},
        LookupCase{"empty_value", "[a]\nk=\n", "a", "k", ""},
        LookupCase{"first_key_counts", "[a]\nk=1\nk=2\n", "a", "k", "1"},
        LookupCase{"first_section_counts", "[a]\nk=1\n[A]\nk=2\nj=3\n", "a", "j", std::nullopt},
        LookupCase{"key_in_other_section", "[a]\n[b]\nk=1\n", "a", "k", std::nullopt},
        LookupCase{"comment_is_no_key", "[a]\n;k=1\n", "a", "k", std::nullopt},
        LookupCase{"missing_section", "k=1\n", "a", "k", std::nullopt},
        LookupCase{"indented_header", "  [a]  \nk=1\n", "a", "k", "1"},
        LookupCase{"header_without_bracket", "[a\nk=1\n", "a", "k", "1"},
        LookupCase{"no_final_newline", "[a]\nk=1", "a", "k", "1"},
        LookupCase{"utf8_bom", "\xEF\xBB\xBF[a]\r\nk=1\r\n", "a", "k", "1"},
        LookupCase{"utf8_to_ansi", "[day names]\nd1=Dienst\xC3\xA4g\n", "day names", "d1",
                   "Dienst\xE4g"},
        LookupCase{"utf8_euro", "[a]\nk=\xE2\x82\xAC\n", "a", "k", "\x80"},
        LookupCase{"utf8_outside_1252", "[a]\nk=\xE2\x82\xAC\xE6\x97\xA5\n", "a", "k", "\x80?"},
        LookupCase{"ansi_kept", "[a]\nk=M\xE4rz\n", "a", "k", "M\xE4rz"},
        LookupCase{"accented_key_no_case", "[a]\n\xE9t\xE9=1\n", "A", "\xC9T\xC9", "1"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(IniFile, SetReplacesFirstCopyAndKeepsEveryOtherLine) {
  const std::string_view before =
      "; settings\r\n[Other]\r\nA = 1\r\n\r\n[TelraClock]\r\n; zone\r\nlocalzone = "
      "3\r\nLocalZone=4\r\n";
  IniFile file = IniFile::Parse(before);
  file.Set("TelraClock", "LocalZone", "  8");
  EXPECT_EQ(file.Serialize(),
            "; settings\r\n[Other]\r\nA = 1\r\n\r\n[TelraClock]\r\n; zone\r\nlocalzone=  "
            "8\r\nLocalZone=4\r\n");
}

TEST(IniFile, SetAddsKeyAfterLastEntryOfSection) {
  IniFile file = IniFile::Parse("[a]\nx=1\n\n[b]\ny=2\n");
  file.Set("A", "z", "3");
  EXPECT_EQ(file.Serialize(), "[a]\nx=1\nz=3\n\n[b]\ny=2\n");
}

TEST(IniFile, SetAppendsSectionWithTheFilesLineEnding) {
  IniFile crlf = IniFile::Parse("[a]\r\nx=1");
  crlf.Set("TelraClock", "LocalZone", " -5");
  EXPECT_EQ(crlf.Serialize(), "[a]\r\nx=1\r\n\r\n[TelraClock]\r\nLocalZone= -5\r\n");

  IniFile empty = IniFile::Parse("");
  empty.Set("s", "k", "v");
  EXPECT_EQ(empty.Serialize(), "[s]\r\nk=v\r\n");
}

TEST(IniFile, Utf8FileIsWrittenBackInUtf8) {
  IniFile file = IniFile::Parse("\xEF\xBB\xBF[date names]\nm1=J\xC3\xA4nner\n");
  file.Set("date names", "m3", "M\xE4rz");
  EXPECT_EQ(file.Serialize(), "\xEF\xBB\xBF[date names]\nm1=J\xC3\xA4nner\nm3=M\xC3\xA4rz\n");
}

// Found by fuzzing: ANSI bytes written into a plain ASCII file could form
// UTF-8 and read back as other characters.
TEST(IniFile, NonAsciiValueWrittenIntoAsciiFileReadsBack) {
  for (const char* value : {"\xD0\x8E", "\xC3\xA9", "M\xE4rz", "\x81\x9D"}) {
    IniFile file = IniFile::Parse("[a]\nx=1\n");
    file.Set("a", "k", value);
    EXPECT_EQ(IniFile::Parse(file.Serialize()).Find("a", "k"), value);
  }
}

TEST(IniFile, CarriageReturnWithoutLineFeedIsKept) {
  for (const char* bytes : {"[a]\r\nk=1\r", "\r", "[a]\rk=1\n\r\r\n"}) {
    EXPECT_EQ(IniFile::Parse(bytes).Serialize(), bytes);
  }
}

TEST(IniFile, RemovesKeysAndSections) {
  IniFile file = IniFile::Parse("[a]\nx=1\ny=2\n[b]\nz=3\n");
  file.RemoveKey("a", "X");
  EXPECT_EQ(file.Serialize(), "[a]\ny=2\n[b]\nz=3\n");
  file.RemoveSection("A");
  EXPECT_EQ(file.Serialize(), "[b]\nz=3\n");
}

TEST(IniFile, ListsKeysAndSectionsOnce) {
  const IniFile file = IniFile::Parse("[a]\nx=1\nX=2\ny=3\n[b]\n[A]\nw=4\n");
  EXPECT_EQ(file.KeysOf("a"), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(file.Sections(), (std::vector<std::string>{"a", "b"}));
}

TEST(IniFile, GarbageKeepsItsBytes) {
  std::string garbage;
  for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 131) & 0xFF);
  garbage += std::string(100000, 'k') + "=v\n";
  const IniFile file = IniFile::Parse(garbage);
  EXPECT_EQ(file.Serialize(), garbage);
  EXPECT_EQ(file.Find(std::string(5, 'x'), "k"), std::nullopt);
}

}  // namespace
}  // namespace kernel
