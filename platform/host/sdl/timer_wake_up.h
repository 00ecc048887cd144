// When the SDL devices wake for the machine's timers. A WM_TIMER may come
// late (on Windows it always may), never early; so instead of a wake-up for
// each due moment, one wake-up serves every timer that falls due before
// the first of them has waited as long as it may. The machine keeps each
// timer's own due times, so a timer served late keeps its pace.
#pragma once

#include <cstdint>
#include <span>

#include "platform/host/host.h"

namespace host {

// How late a timer of `interval` milliseconds may come: an eighth of its
// interval, at most the 55 ms tick by which Windows 3.x counted timers.
std::uint32_t TimerLeeway(std::uint32_t interval);

// The moment to wake for a wait until `deadline`, the earliest due moment
// of `timers`: the latest due moment that comes before any timer has
// waited longer than its leeway. `deadline` itself when no later timer
// can join it.
std::uint32_t WakeUpFor(std::uint32_t deadline, std::span<const TimerDue> timers);

}  // namespace host
