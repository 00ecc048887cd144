// The record of the texts drawn into windows, which the script's `print
// text` reads: GDI keeps it while automation holds one of these (a headless
// run, or a script in the real window until it ends), and nobody else pays
// for it.
#pragma once

namespace automation {

class DrawnTextRecording {
 public:
  explicit DrawnTextRecording(bool on = true);
  ~DrawnTextRecording();
  DrawnTextRecording(const DrawnTextRecording&) = delete;
  DrawnTextRecording& operator=(const DrawnTextRecording&) = delete;

  void Stop();
};

}  // namespace automation
