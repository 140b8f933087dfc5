#pragma once

#include <juce_graphics/juce_graphics.h>

namespace QFN
{

/*  The embedded resources, by name. An image is decoded once and then shared through JUCE's image
    cache; a name that the set does not hold gives a null image, which draws as nothing.
*/

juce::Image loadProductImage (const juce::String& name);
juce::Image loadSharedImage (const juce::String& name);

/** The maker's typeface at JUCE's default height, or JUCE's default font if it cannot be used. */
juce::FontOptions loadSharedFont();

} // namespace QFN
