#pragma once

#include "Typeface.h"

namespace artwork
{

/** The guide that covers the panel. Its top right corner is left dark and empty for the editor's version label. */
Canvas drawAbout (const Fonts& fonts);

} // namespace artwork
