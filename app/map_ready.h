// Whether the map has been drawn to the client area's current size, which
// the mouse responses need before they select a band. Kept by the paint
// operation and the size response; false at start-up.
#pragma once

namespace app {

bool MapReady();
void SetMapReady(bool ready);

}  // namespace app
