#include "editor/Resources.h"

#include <ProductResources.h>
#include <SharedResources.h>

#include <string_view>

namespace QFN
{
namespace
{

using Lookup = const char* (*) (const char* name, int& size);

std::string_view bytesOf (Lookup getNamedResource, const char* name)
{
    auto size = 0;
    const auto* data = getNamedResource (name, size);
    return { data, (size_t) size };
}

juce::Image decode (std::string_view bytes)
{
    return juce::ImageCache::getFromMemory (bytes.data(), (int) bytes.size());
}

} // namespace

juce::Image loadProductImage (const juce::String& name)
{
    using namespace ProductResources;
    const auto wanted = bytesOf (getNamedResource, name.toRawUTF8());

    // The cache goes by address. Two knobs that look alike are therefore both taken from the first
    // resource with their bytes, which saves decoding and holding 35 MB of frames twice.
    for (int i = 0; i < namedResourceListSize; ++i)
        if (const auto candidate = bytesOf (getNamedResource, namedResourceList[i]); candidate == wanted)
            return decode (candidate);

    return {};
}

juce::Image loadSharedImage (const juce::String& name)
{
    return decode (bytesOf (SharedResources::getNamedResource, name.toRawUTF8()));
}

juce::FontOptions loadSharedFont()
{
    const auto typeface = juce::Typeface::createSystemTypefaceFor (SharedResources::source_sans_pro_otf,
                                                                   SharedResources::source_sans_pro_otfSize);
    return typeface != nullptr ? juce::FontOptions (typeface) : juce::FontOptions();
}

} // namespace QFN
