// The preview is not part of this program yet: its branch ends the host at once.
#include "zentrope_b.h"

namespace host {

void ShowPreview() {}

}  // namespace host
