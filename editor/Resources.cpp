#include "editor/Resources.h"

#include <ProductResources.h>
#include <SharedResources.h>

namespace QFN
{
namespace
{

juce::Image loadImage (const char* (*getNamedResource) (const char*, int&), const juce::String& name)
{
    auto size = 0;
    const auto* data = getNamedResource (name.toRawUTF8(), size);
    return juce::ImageCache::getFromMemory (data, size);
}

} // namespace

juce::Image loadProductImage (const juce::String& name)
{
    return loadImage (ProductResources::getNamedResource, name);
}

juce::Image loadSharedImage (const juce::String& name)
{
    return loadImage (SharedResources::getNamedResource, name);
}

juce::FontOptions loadSharedFont()
{
    const auto typeface = juce::Typeface::createSystemTypefaceFor (SharedResources::source_sans_pro_otf,
                                                                   SharedResources::source_sans_pro_otfSize);
    return typeface != nullptr ? juce::FontOptions (typeface) : juce::FontOptions();
}

} // namespace QFN
