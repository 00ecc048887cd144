// The longest input a fuzz target is given: the size limit of the reader
// it feeds, so the fuzzer reaches that limit and just past it. Each target
// states its limit in its LLVMFuzzerInitialize, which libFuzzer calls with
// the command line before it reads it:
//
//   extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
//     fuzz::SetDefaultMaxLength(argc, argv, help::kMaxHelpFileBytes + 1);
//     return 0;
//   }
//
// A -max_len on the command line wins.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The most bytes FuzzedDataProvider's ConsumeRandomLengthString(length)
// takes: every character may be an escaped backslash, and the string ends
// with a backslash and one more byte.
constexpr std::size_t ProviderStringBytes(std::size_t length) { return 2 * length + 2; }

// Adds -max_len=`length` to the arguments unless they hold a -max_len.
inline void SetDefaultMaxLength(int* argc, char*** argv, std::size_t length) {
  constexpr std::string_view kFlag = "-max_len=";
  for (int i = 1; i < *argc; ++i) {
    if (std::string_view((*argv)[i]).starts_with(kFlag)) return;
  }
  // libFuzzer keeps the pointers for the whole run.
  static std::string flag;
  static std::vector<char*> arguments;
  flag = std::string(kFlag) + std::to_string(length);
  arguments.assign(*argv, *argv + *argc);
  arguments.push_back(flag.data());
  arguments.push_back(nullptr);
  *argc = static_cast<int>(arguments.size()) - 1;
  *argv = arguments.data();
}

}  // namespace fuzz
