#pragma once

namespace QFN
{

/** The analog high shelf that the tone control's circuit forms at one position of its knob.

    Corner, quality and gain all move with the knob. The response is flat at the centre, and the two
    ends reach gains of 17/117 and 117/17: -16.75 and +16.75 dB, a little more than the knob reads.
*/
struct ToneShelf
{
    /** The shelf at a position from 0 to 1. */
    static ToneShelf at (double position);

    /** The shelf at the centre, as the chain starts with it. */
    static constexpr ToneShelf flat() { return { 1044.1835140564244, 0.4349899288414989, 1.0 }; }

    double frequency; // in hertz
    double q;
    double gain; // as a ratio
};

} // namespace QFN
