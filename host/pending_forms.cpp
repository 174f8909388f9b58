// The preview and the settings dialog are not part of this program yet:
// both branches end the host at once.
#include "zentrope_b.h"

namespace host {

void ShowPreview() {}
void ShowSettingsDialog() {}

}  // namespace host
