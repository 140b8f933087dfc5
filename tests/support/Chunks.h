#pragma once

#include <initializer_list>
#include <string>
#include <utility>

/*  Saved states, built byte by byte and without JUCE. */

namespace QFN::test
{

/** The magic, the text's length, the XML declaration and the given element, and a zero. */
std::string chunkOf (const std::string& rootElement);

/** A root element with one child for each pair of a parameter's ID and the text of its value. */
std::string stateXml (std::initializer_list<std::pair<const char*, const char*>> values,
                      const std::string& rootTag = "OK");

std::string repeated (const std::string& text, int count);

/** What a new instance saves. */
std::string defaultChunk();

} // namespace QFN::test
