// Switching GDI's record of drawn texts on and off.
#include "platform/automation/drawn_text_recording.h"

#include "platform/gdi/screen.h"

namespace automation {

DrawnTextRecording::DrawnTextRecording(bool on) { gdi::RecordDrawnTexts(on); }

DrawnTextRecording::~DrawnTextRecording() { Stop(); }

void DrawnTextRecording::Stop() { gdi::RecordDrawnTexts(false); }

}  // namespace automation
