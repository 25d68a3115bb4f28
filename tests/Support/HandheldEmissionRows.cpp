/*
 * After each row, closes message boxes left open, so the next starts without them.
 */
#include "Support/HandheldEmissionRows.h"

#include "Support/MessageBoxAnswerer.h"

namespace QuillonTest {

void HandheldEmissionRows::cleanup()
{
    MessageBoxAnswerer::CloseAll();
}

} // namespace QuillonTest
