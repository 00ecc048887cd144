// The profile functions on an arbitrary file of the machine: reads into
// buffers of exactly the size given (so a write past one is caught), the
// integer reader, and a write that must leave a file that reads back.
#include <fuzzer/FuzzedDataProvider.h>

#include <fstream>
#include <string>

#include "fuzz/fuzz_machine.h"
#include "platform/kernel/kernel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string section = input.ConsumeRandomLengthString(24);
  const std::string key = input.ConsumeRandomLengthString(24);
  const std::string value = input.ConsumeRandomLengthString(40);
  const int bufferSize = input.ConsumeIntegralInRange(0, 70);
  const std::string bytes = input.ConsumeRemainingBytesAsString();

  std::ofstream(fuzz::FuzzMachineRoot() / "WINDOWS" / "FUZZ.INI",
                std::ios::binary | std::ios::trunc)
      << bytes;
  std::string buffer(static_cast<std::size_t>(bufferSize), '\0');
  const int length = GetPrivateProfileString(section.c_str(), key.c_str(), value.c_str(),
                                             buffer.data(), bufferSize, "FUZZ.INI");
  fuzz::Check(length >= 0 && (bufferSize == 0 || length < bufferSize));
  GetPrivateProfileString(section.c_str(), nullptr, "", buffer.data(), bufferSize, "FUZZ.INI");
  GetPrivateProfileString(nullptr, nullptr, "", buffer.data(), bufferSize, "fuzz.ini");
  GetPrivateProfileInt(section.c_str(), key.c_str(), 8, "FUZZ.INI");
  fuzz::Check(WritePrivateProfileString(section.c_str(), key.c_str(), value.c_str(), "FUZZ.INI") ==
              TRUE);
  return 0;
}
