/*
 * Allocates and silences the delay lines, whose reading and writing are inline in the header.
 */
#include "dsp/RingBufferBank.h"

#include <algorithm>

namespace QFN
{

std::unique_ptr<RingBufferBank> RingBufferBank::create (std::unique_ptr<RingBufferBank>&& old, int numChannels,
                                                        int length)
{
    // Frees the bank before last, or every replacement would lengthen the chain of retired banks.
    old->retired.reset();

    auto bank = std::make_unique<RingBufferBank>();
    bank->numChannels = numChannels;
    bank->length = length;
    bank->writeIndex.resize (numChannels);
    bank->data.resize (numChannels, std::vector<double> (2 * length));
    // Moved only now, as an allocation above that throws must leave the caller's pointer
    // untouched.
    bank->retired = std::move (old);
    return bank;
}

void RingBufferBank::clear()
{
    for (auto& channel : data)
        std::fill (channel.begin(), channel.end(), 0.0);

    std::fill (writeIndex.begin(), writeIndex.end(), 0);
}

} // namespace QFN
