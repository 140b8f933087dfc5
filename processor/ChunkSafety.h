#pragma once

namespace QFN
{

/** Whether a saved state may be handed to AudioProcessor::getXmlFromBinary() and ValueTree::fromXml().

    Presets and sessions come from other people, and those two trust their input: a crafted text can
    overflow the stack, ask for any amount of memory, or make them loop for ever or read beyond its end.
    No state of ours needs what is refused here. Whether the chunk is well formed is left to JUCE.
*/
bool isSafeToParse (const void* chunk, int sizeInBytes);

} // namespace QFN
