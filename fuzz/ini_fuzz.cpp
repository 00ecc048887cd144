// The INI reader on arbitrary bytes: parsing keeps every byte, and lookups
// and edits hold up on anything.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "fuzz/fuzz_machine.h"
#include "fuzz/max_length.h"
#include "platform/kernel/ini_file.h"

namespace {

constexpr std::size_t kNameLength = 24;
constexpr std::size_t kValueLength = 40;

}  // namespace

// The names, then a file up to one byte past what a profile may hold.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::SetDefaultMaxLength(argc, argv,
                            2 * fuzz::ProviderStringBytes(kNameLength) +
                                fuzz::ProviderStringBytes(kValueLength) + kernel::kMaxProfileBytes +
                                1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string section = input.ConsumeRandomLengthString(kNameLength);
  const std::string key = input.ConsumeRandomLengthString(kNameLength);
  const std::string value = input.ConsumeRandomLengthString(kValueLength);
  const std::string bytes = input.ConsumeRemainingBytesAsString();

  kernel::IniFile file = kernel::IniFile::Parse(bytes);
  fuzz::Check(file.Serialize() == bytes);
  file.KeysOf(section);
  file.Sections();
  file.Set(section, key, value);
  const kernel::IniFile edited = kernel::IniFile::Parse(file.Serialize());
  // What was set reads back, unless the names themselves break the syntax.
  // Only plain ASCII compares byte for byte. FIXME: a file read as
  // Windows-1252 whose only bytes that are not UTF-8 an edit replaces with
  // Windows-1252 text that happens to form UTF-8 (such as "\xEF\xBB\xBF")
  // reads back as UTF-8 afterwards: the bytes alone cannot tell the two
  // apart. The names and values the programs write are plain ASCII.
  const auto ascii = [](const std::string& text) {
    for (const char c : text) {
      if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
  };
  const bool plainNames = section.find_first_of("[]\r\n") == std::string::npos &&
                          key.find_first_of("=;[\r\n") == std::string::npos &&
                          value.find_first_of("\r\n") == std::string::npos && ascii(section) &&
                          ascii(key) && ascii(value);
  if (plainNames && edited.Find(section, key).has_value())
    fuzz::Check(edited.Find(section, key) == file.Find(section, key));
  file.RemoveKey(section, key);
  file.RemoveSection(value);
  const std::string removed = file.Serialize();
  fuzz::Check(kernel::IniFile::Parse(removed).Serialize() == removed);
  return 0;
}
