/*
 * Replaces a text file through a temporary draft, and opens the manual from disk or else from the
 * web.
 */
#include "editor/Files.h"

#include <ProductInfo.h>

namespace QFN
{

void replaceFileSafely (const juce::File& file, const juce::String& text)
{
    // The draft lies in the target's own folder and is deleted by its destructor if it never
    // replaces the target.
    const juce::TemporaryFile draft (file, juce::TemporaryFile::useHiddenFile);
    const auto numBytes = text.getNumBytesAsUTF8();

    // JUCE's own replaceWithText() does not notice a write that a full disk has cut short.
    if (draft.getFile().appendData (text.toRawUTF8(), numBytes) && draft.getFile().getSize() == (juce::int64) numBytes)
        draft.overwriteTargetFileWithTemporary();
}

void openManual (const juce::File& programFolder)
{
    const juce::String product (ProductInfo::name);
    const auto manual =
        programFolder.getChildFile (ProductInfo::maker).getChildFile ("Manuals").getChildFile (product + ".pdf");

    // The local file is named after the product alone, while the download adds "_Manual".
    if (manual.exists())
        manual.startAsProcess();
    else
        juce::URL (ProductInfo::manualDownloads + product + "_Manual.pdf").launchInDefaultBrowser();
}

} // namespace QFN
