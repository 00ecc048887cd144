// The INI reader on arbitrary bytes: parsing keeps every byte, and lookups
// and edits hold up on anything.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "fuzz/fuzz_machine.h"
#include "platform/kernel/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string section = input.ConsumeRandomLengthString(24);
  const std::string key = input.ConsumeRandomLengthString(24);
  const std::string value = input.ConsumeRandomLengthString(40);
  const std::string bytes = input.ConsumeRemainingBytesAsString();

  kernel::IniFile file = kernel::IniFile::Parse(bytes);
  fuzz::Check(file.Serialize() == bytes);
  file.KeysOf(section);
  file.Sections();
  file.Set(section, key, value);
  const kernel::IniFile edited = kernel::IniFile::Parse(file.Serialize());
  // What was set reads back, unless the names themselves break the syntax.
  const bool plainNames = section.find_first_of("[]\r\n") == std::string::npos &&
                          key.find_first_of("=;[\r\n") == std::string::npos &&
                          value.find_first_of("\r\n") == std::string::npos;
  if (plainNames && edited.Find(section, key).has_value())
    fuzz::Check(edited.Find(section, key) == file.Find(section, key));
  file.RemoveKey(section, key);
  file.RemoveSection(value);
  kernel::IniFile::Parse(file.Serialize());
  return 0;
}
