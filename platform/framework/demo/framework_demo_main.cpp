// The framework demo executable: the host options of telra, the headless
// host, then the demo program.
#include "platform/framework/demo/demo_program.h"
#include "platform/host/headless/run_headless.h"

int main(int argc, char** argv) {
  return host::RunHeadlessDemo(argc, argv, framework_demo::RunDemoProgram);
}
