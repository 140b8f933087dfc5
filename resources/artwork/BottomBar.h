#pragma once

#include "Typeface.h"

namespace artwork
{

/** The maker's name for the black bar: normal above pressed. */
Canvas drawBanner (const Fonts& fonts);

/** The cogwheel for the black bar: normal above pressed. */
Canvas drawSettingsButton();

} // namespace artwork
