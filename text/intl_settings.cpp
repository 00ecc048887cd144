// The one IntlSettings record of the process.
#include "text/intl_settings.h"

namespace text {
namespace {

IntlSettingsRecord& Record() {
  static IntlSettingsRecord record = BuiltinIntlSettings();
  return record;
}

}  // namespace

const IntlSettingsRecord& IntlSettings() { return Record(); }

void SetIntlSettings(const IntlSettingsRecord& settings) { Record() = settings; }

}  // namespace text
