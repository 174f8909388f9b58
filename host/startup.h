// Start-up of the host: Main with the second-copy test and the command-line
// dispatch to the preview, the settings dialog or a saver run.
#pragma once

namespace host {

// The host's entry procedure, called once by the run time.
void Main();

}  // namespace host
