// A host that an automation script drives: it takes the script's input as
// if it came from the user, lets the script's time pass, and asks the
// script for its next commands whenever the program waits with nothing
// left to do.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/host/host.h"

namespace host {

class ScriptTarget {
 public:
  virtual ~ScriptTarget() = default;

  virtual void Push(const InputEvent& event) = 0;
  // Lets `milliseconds` pass before the feeder is asked again.
  virtual void WaitFor(std::uint32_t milliseconds) = 0;
  // The feeder queues more input or starts a wait; it returns false when
  // nothing more will come.
  virtual void SetFeeder(std::function<bool()> feeder) = 0;
};

}  // namespace host
