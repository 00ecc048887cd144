// The profile functions on an arbitrary file of the machine: reads into
// buffers of exactly the size given (so a write past one is caught), the
// integer reader, and a write that succeeds on any file within the size a
// profile may have and fails on a larger one.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "fuzz/fuzz_machine.h"
#include "fuzz/max_length.h"
#include "platform/kernel/ini_file.h"
#include "platform/kernel/kernel.h"

namespace {

constexpr std::size_t kNameLength = 24;
constexpr std::size_t kValueLength = 40;
constexpr std::size_t kBufferSizeBytes = 1;  // from the input's end

}  // namespace

// The names and the buffer size, then a file up to one byte past what a
// profile may hold, so the refusal of a larger one is reached too.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::SetDefaultMaxLength(argc, argv,
                            2 * fuzz::ProviderStringBytes(kNameLength) +
                                fuzz::ProviderStringBytes(kValueLength) + kBufferSizeBytes +
                                kernel::kMaxProfileBytes + 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string section = input.ConsumeRandomLengthString(kNameLength);
  const std::string key = input.ConsumeRandomLengthString(kNameLength);
  const std::string value = input.ConsumeRandomLengthString(kValueLength);
  const int bufferSize = input.ConsumeIntegralInRange(0, 70);
  const std::string bytes = input.ConsumeRemainingBytesAsString();

  fuzz::WriteFuzzFile(fuzz::FuzzMachineRoot() / "WINDOWS" / "FUZZ.INI", bytes);
  std::string buffer(static_cast<std::size_t>(bufferSize), '\0');
  const int length = GetPrivateProfileString(section.c_str(), key.c_str(), value.c_str(),
                                             buffer.data(), bufferSize, "FUZZ.INI");
  fuzz::Check(length >= 0 && (bufferSize == 0 || length < bufferSize));
  GetPrivateProfileString(section.c_str(), nullptr, "", buffer.data(), bufferSize, "FUZZ.INI");
  GetPrivateProfileString(nullptr, nullptr, "", buffer.data(), bufferSize, "fuzz.ini");
  GetPrivateProfileInt(section.c_str(), key.c_str(), 8, "FUZZ.INI");
  // A file past the limit is no profile: the write fails and leaves it.
  const BOOL written = bytes.size() <= kernel::kMaxProfileBytes ? TRUE : FALSE;
  fuzz::Check(WritePrivateProfileString(section.c_str(), key.c_str(), value.c_str(), "FUZZ.INI") ==
              written);
  return 0;
}
