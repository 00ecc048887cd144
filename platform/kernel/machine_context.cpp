// The process's one machine context.
#include "platform/kernel/machine_context.h"

namespace kernel {

MachineContext& TheMachineContext() {
  static MachineContext context;
  return context;
}

}  // namespace kernel
