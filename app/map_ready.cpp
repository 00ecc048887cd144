// The one MapReady flag of the run.
#include "app/map_ready.h"

namespace {
bool g_mapReady = false;
}  // namespace

bool MapReady() { return g_mapReady; }
void SetMapReady(bool ready) { g_mapReady = ready; }
