#include "processor/ChunkSafety.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace QFN
{
namespace
{

/** A chunk opens with a magic number and the length of its text, four bytes each. */
constexpr int lengthOffset = 4, headerSize = 8;

/** The parser recurses for each level of nesting, and 5,000 levels fill a stack of 1 MB. */
constexpr int maxTags = 256;

constexpr const char* forbiddenTexts[] {
    "<!DOCTYPE", // defines entities, which may hold themselves
    "base64:",   // an attribute whose value says how much memory to allocate
    "&<"         // an entity whose name is parsed as a text of its own
};

/** JUCE makes '<' or a letter even of broken sequences, which a search of the bytes would miss.
    Its own test of validity lets some of those through.
*/
bool isWellFormedUtf8 (const std::string& text)
{
    juce::MemoryOutputStream encoded;

    for (juce::CharPointer_UTF8 next (text.c_str()); next.isNotEmpty();)
        encoded.appendUTF8Char (next.getAndAdvance());

    return text == std::string_view (static_cast<const char*> (encoded.getData()), encoded.getDataSize());
}

/** In search of the semicolon, the parser would step over the terminator. */
bool endsInsideCharacterReference (const std::string& text)
{
    const auto last = text.rfind ("&#");
    return last != std::string::npos && text.find (';', last) == std::string::npos;
}

/** Within an element, the parser can go back to the same "<?" for ever. */
bool hasInstructionAfterFirstTag (const std::string& text)
{
    const auto last = text.rfind ("<?");
    return last != std::string::npos && last != text.find ('<');
}

} // namespace

bool isSafeToParse (const void* chunk, int sizeInBytes)
{
    if (sizeInBytes <= headerSize)
        return false;

    const auto* bytes = static_cast<const char*> (chunk);
    const auto length =
        std::clamp ((int) juce::ByteOrder::littleEndianInt (bytes + lengthOffset), 0, sizeInBytes - headerSize);
    const auto* start = bytes + headerSize;
    const std::string text (start, std::find (start, start + length, '\0'));

    const auto isInText = [&text] (const char* part) { return text.find (part) != std::string::npos; };

    return isWellFormedUtf8 (text) && ! endsInsideCharacterReference (text) && ! hasInstructionAfterFirstTag (text)
           && std::count (text.begin(), text.end(), '<') <= maxTags
           && std::none_of (std::begin (forbiddenTexts), std::end (forbiddenTexts), isInText);
}

} // namespace QFN
