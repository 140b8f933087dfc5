#pragma once

#include <memory>
#include <vector>

namespace QFN
{

/** One delay line of the same length for each of several channels.

    Every value is stored twice, one length apart. That way the last `length` values always lie side
    by side in memory, and a filter reads its history without ever wrapping round.
*/
class RingBufferBank
{
public:
    /** Makes a silent bank to take over from an old one.

        The old bank is retired rather than freed: it lives until its successor is replaced in turn,
        or destroyed. If memory runs out, the caller keeps the old bank.
    */
    static std::unique_ptr<RingBufferBank> create (std::unique_ptr<RingBufferBank>&& old, int numChannels, int length);

    /** Silences every channel. */
    void clear();

    int getNumChannels() const { return numChannels; }

    /** A channel's last `length` values, oldest first; valid until its next push. */
    const double* getHistory (int channel) const { return data[channel].data() + writeIndex[channel]; }

    void push (int channel, double value)
    {
        auto& index = writeIndex[channel];
        data[channel][index] = data[channel][index + length] = value;
        index = index + 1 < length ? index + 1 : 0;
    }

    /** Pushes a value, and returns the one from `length` pushes ago that it displaces. */
    double delay (int channel, double value)
    {
        const auto oldest = *getHistory (channel);
        push (channel, value);
        return oldest;
    }

private:
    int numChannels = 0;
    int length = 0;
    std::vector<std::vector<double>> data;
    std::vector<int> writeIndex;
    std::unique_ptr<RingBufferBank> retired;
};

} // namespace QFN
