#pragma once

namespace Quillon {

// The application version text ("4.2.5.381"); the same pointer for the life of the process.
const char* VersionApp();

} // namespace Quillon
