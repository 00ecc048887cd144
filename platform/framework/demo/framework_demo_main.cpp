// The framework demo executable: the host options of telra, the headless
// host, then the demo program.
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "platform/framework/demo/demo_program.h"
#include "platform/host/headless/run_headless.h"
#include "platform/host/options.h"

int main(int argc, char** argv) {
  const auto parsed = host::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (const auto* error = std::get_if<host::OptionError>(&parsed)) {
    std::cerr << error->message << '\n';
    return 2;
  }
  const host::HostOptions options = std::get<host::HostOptions>(parsed);
  return host::RunHeadless(options, [&] {
    return framework_demo::RunDemoProgram(host::ShowCommandOf(options.show));
  });
}
