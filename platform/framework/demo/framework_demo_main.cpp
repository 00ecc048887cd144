// The framework demo executable: the host options of telra, the headless
// host, then the demo program.
#include "platform/automation/run_headless.h"
#include "platform/framework/demo/demo_program.h"

int main(int argc, char** argv) {
  return automation::RunHeadlessDemo(argc, argv, framework_demo::RunDemoProgram);
}
