/*
 * Assembles a plain text report in blocks parted by blank lines: plug-in, system, host and audio
 * setup.
 */
#include "editor/HostReport.h"

#include <ProductInfo.h>

namespace QFN
{

juce::String makeHostReport (const BaseProcessor& processor)
{
    using juce::SystemStats;
    juce::String report;

    report << "Plugin: " << ProductInfo::name;
    report << "\nVersion: " << ProductInfo::version << " BUILD " << ProductInfo::buildNumber;
    report << "\nFormat: " << juce::AudioProcessor::getWrapperTypeDescription (processor.wrapperType);

    report << "\n\nOS: " << SystemStats::getOperatingSystemName();
    report << " (" << SystemStats::getCpuModel() << " " << SystemStats::getCpuVendor() << ")";

    report << "\n\nHost: " << juce::PluginHostType().getHostDescription();

    // These figures are loaded one by one, so a report made while the host changes its setup may
    // mix old and new ones.
    report << "\n\nChannel Config: " << processor.lastNumInputs.load() << "-" << processor.lastNumOutputs.load();
    report << "\nBlocksize: " << processor.lastBlockSize.load() << " Samples";
    // The cast drops the decimals, so 44100.0 reads as 44100.
    report << "\nSamplerate: " << (int) processor.lastSampleRate.load() << " Hz";

    return report;
}

} // namespace QFN
