/*
 * Builds the bytes of saved states by joining text, so that tests can compare them with real saves
 * byte for byte or damage them on purpose.
 */
#include "tests/support/Chunks.h"

namespace QFN::test
{

std::string chunkOf (const std::string& rootElement)
{
    const auto text = R"(<?xml version="1.0" encoding="UTF-8"?> )" + rootElement;
    std::string chunk = "VC2!";

    // The lowest byte goes first: a length of 300 gives 2c 01 00 00. The final zero is not
    // counted.
    for (int shift = 0; shift < 32; shift += 8)
        chunk += (char) (text.size() >> shift);

    return chunk + text + '\0';
}

std::string stateXml (std::initializer_list<std::pair<const char*, const char*>> values, const std::string& rootTag)
{
    auto xml = "<" + rootTag + ">";

    // Nothing is escaped here, so IDs and values have to come in as valid XML text.
    for (const auto& [id, value] : values)
        xml += std::string (R"(<PARAM id=")") + id + R"(" value=")" + value + R"("/>)";

    return xml + "</" + rootTag + ">";
}

std::string repeated (const std::string& text, int count)
{
    std::string result;

    for (int i = 0; i < count; ++i)
        result += text;

    return result;
}

std::string defaultChunk()
{
    // Follows the order of a save, sorted by ID with capitals first.
    return chunkOf (stateXml ({ { "Gain", "0.5" },
                                { "High Shelf Gain", "0.5" },
                                { "High pass", "0.0" },
                                { "Phase", "0.0" },
                                { "Power", "1.0" },
                                { "Trim Gain", "0.5" } }));
}

} // namespace QFN::test
