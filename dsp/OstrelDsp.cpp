/*
 * Runs the signal through an input transformer, an oversampled waveshaper and an output stage of
 * filters and a second transformer, then fades between that and a delayed dry copy. prepare()
 * designs all that depends on the configuration and clears the state, so it comes before any
 * processing. setParameter() only moves targets; runChain() cuts a block into slices, glides the
 * controls towards those targets once per slice, and takes the channels through in pairs. A bypass
 * uses the same dry delay, which keeps the timing across a switch. The meter's peak and the power
 * switch are atomics, for readers on other threads.
 */
#include "dsp/OstrelDsp.h"

#include "dsp/MathConstants.h"
#include "dsp/ParameterIndex.h"
#include "dsp/WaveshaperDesign.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace QFN
{
namespace
{

/** Digital full scale, as the peak of a +24 dBu sine: sqrt (1.2) 10^(24/20) volts. */
constexpr double maxPeakVolts = 17.361635054946568;

/** The amplitude of each harmonic that the waveshaper makes of a sine of shaperReferenceVolts. */
constexpr std::array harmonicTable {
    0.0,
    1.0,
    9.54992586021435e-05,   // -80.4 dB
    -0.0017782794100389228, // -55.0 dB
    2.7542287033381633e-05, // -91.2 dB
    -0.0004415704473533125, // -67.1 dB
    7.2443596007498914e-06, // -102.8 dB
    -7.673614893618186e-05  // -82.3 dB
};

constexpr double shaperReferenceVolts = 8.7;

/** -6 dB, which brings a full-scale sine to the shaper's reference; the shaper gives it back. */
constexpr double preGain = 0.5011872336272722;
constexpr double outGain = 1.0;

/** The flux that a second at full scale builds up in the input and in the output transformer,
    whose cores saturate (flux 1) at 0.38 and 0.53 volt-seconds.
*/
constexpr std::array fluxScale { 1.0 / (0.38 / maxPeakVolts), 1.0 / (0.53 / maxPeakVolts) };

constexpr double highPassHz = 80.0;
constexpr double dcBlockerHz = 1.5;
constexpr double postLowPassHz = 39500.0;

constexpr double smoothingSeconds = 0.05;
constexpr double fluxLeakSeconds = 5.0;
constexpr double meterSeconds = 0.015;

constexpr double meterRangeDb = 60.0;

static_assert (std::atomic<double>::is_always_lock_free, "the audio thread writes the meter");

double decibelsToGain (double decibels)
{
    return std::pow (10.0, decibels * 0.05);
}

/** The share of the way to its input that a one-pole low-pass goes in each sample. */
double onePoleCoefficient (double seconds, double sampleRate)
{
    // At 48 kHz a time of 0.05 s gives 1 - exp (-1/2400), about 0.000417 a sample. After those
    // 2400 samples a step has covered 63 % of its way.
    return 1.0 - std::exp (-1.0 / (seconds * sampleRate));
}

/** Two first-order sections in series, as one of second order. */
BiquadCoefficients cascade (const BiquadCoefficients& first, const BiquadCoefficients& second)
{
    // Multiplies out the two numerators and the two denominators. Entries 3 and 4 of the inputs
    // are not read, so both must be first-order.
    return { first[0] * second[0], first[0] * second[1] + second[0] * first[1], first[2] + second[2],
             first[1] * second[1], first[2] * second[2] };
}

/** One sample of a section in transposed direct form II, from its five BiquadCoefficients. */
inline Eigen::Array2d runBiquad (const double* coefficients, std::array<Eigen::Array2d, 2>& state,
                                 const Eigen::Array2d& x)
{
    const auto b0 = coefficients[0], b1 = coefficients[1], a1 = coefficients[2], b2 = coefficients[3],
               a2 = coefficients[4];

    // The type makes Eigen evaluate y here. With auto it would be an expression that reads
    // state[0] again after the next line has changed it.
    Eigen::Array2d y = b0 * x + state[0];
    // Needs the old state[1], so the two updates cannot change places.
    state[0] = (b1 * x - a1 * y) + state[1];
    state[1] = b2 * x - a2 * y;
    return y;
}

inline Eigen::Array2d crossfade (const Eigen::Array2d& from, const Eigen::Array2d& to, double mix)
{
    // With finite inputs, a mix of 0 gives exactly `from`.
    return (to - from) * mix + from;
}

// A single NaN or infinity would otherwise stay in the recursive filters, whose next output
// depends on their last.
double finiteOrZero (double x)
{
    return std::isfinite (x) ? x : 0.0;
}

} // namespace

//==============================================================================
OstrelDsp::OstrelDsp (BaseProcessor* creator) : BaseDsp (creator)
{
    // Half of the prototype's span in the interpolator, and half in the decimator.
    latencySamples = prototypeSpan;
    resetControls();
}

void OstrelDsp::prepare (double newSampleRate, int newMaxBlockSize, int newNumInputs, int newNumOutputs)
{
    // The first call gets in here because the rate starts at 0. A changed configuration also puts
    // the controls back to their defaults, so the parameters have to be set again after it; an
    // unchanged one keeps them.
    if (newSampleRate != sampleRate || newMaxBlockSize != maxBlockSize || newNumInputs != numInputs
        || newNumOutputs != numOutputs)
    {
        maxBlockSize = newMaxBlockSize;
        sampleRate = newSampleRate;
        numInputs = newNumInputs;
        numOutputs = newNumOutputs;

        // These read the fields stored above, and resetControls() designs the shelf for the new
        // sample rate.
        designTimeConstants();
        designOversampling();
        designWaveshaper();
        designFixedFilters();
        resetControls();
    }

    // Comes last because it copies the targets, which resetControls() may just have changed, into
    // the smoothed controls.
    clearSignalState();
}

void OstrelDsp::designTimeConstants()
{
    invSampleRate = 1.0 / sampleRate;
    smoothCoeff = onePoleCoefficient (smoothingSeconds, sampleRate);
    fluxLeak = onePoleCoefficient (fluxLeakSeconds, sampleRate);
    // The factor kept in each sample: at 48 kHz exp (-1/720), about 0.9986, which lets the meter
    // fall by 8.7 dB in 15 ms.
    meterDecay = 1.0 - onePoleCoefficient (meterSeconds, sampleRate);
}

void OstrelDsp::designOversampling()
{
    // Chosen first, since both filters and the length of the decimator's buffer depend on it.
    oversampling = chooseOversampling (sampleRate);
    designInterpolator (upCoeffs, oversampling);
    designDecimator (downCoeffs, oversampling);

    const auto numChannels = std::min (numInputs, numOutputs);
    upBank = RingBufferBank::create (std::move (upBank), numChannels, numInterpolatorTaps);
    downBank = RingBufferBank::create (std::move (downBank), numChannels, numDecimatorTaps (oversampling));
    // As long as the delay of the two resampling filters, so that dry and wet line up when they
    // are mixed.
    dryBank = RingBufferBank::create (std::move (dryBank), numChannels, latencySamples);
}

void OstrelDsp::designWaveshaper()
{
    static_assert (harmonicTable.size() == shaperOrder + 1);

    // The ratio is about 1.996, and times preGain about 1: a full-scale sine meets the curve at
    // its reference level when the drive is 1.
    chebyshevToPowerSeries (shaperOrder, harmonicTable.data(), shaperCoeffs.data(),
                            maxPeakVolts / shaperReferenceVolts);
    findMonotonicRange (shaperOrder, shaperCoeffs.data(), clipLow, clipHigh);
}

void OstrelDsp::designFixedFilters()
{
    const auto firstOrder = [this] (BiquadType type, double frequency)
    {
        BiquadCoefficients section;
        // The result for a first-order type does not depend on q or q2.
        designBiquad (section, type, sampleRate, frequency, sqrtHalf, 1.0, 0.0);
        return section;
    };

    hpCoeffs = firstOrder (BiquadType::highPass1, highPassHz);
    // Used by both transformers and again in postCoeffs, so it has to be set before that.
    dcCoeffs = firstOrder (BiquadType::highPass1, dcBlockerHz);

    // The shaper leaves some DC, from its even harmonics and from its constant term.
    postCoeffs = cascade (dcCoeffs, firstOrder (BiquadType::lowPass1, postLowPassHz));
}

void OstrelDsp::resetControls()
{
    powerOn.store (true, std::memory_order_relaxed);
    phaseInvert = false;
    // 0.5 is a trim of 0 dB, as 0.5 * 60 - 30 = 0. These values and phaseInvert must be set before
    // designShelf(), which reads them.
    trimValue = hfValue = 0.5f;

    target[powerMix] = target[inverseDrive] = 1.0;
    target[highPassMix] = 0.0;
    designShelf (ToneShelf::flat());
}

void OstrelDsp::clearSignalState()
{
    // Starts at the targets, so that no glide is heard after a prepare().
    smoothed = target;

    upBank->clear();
    downBank->clear();
    dryBank->clear();
    meterPeak.store (0.0, std::memory_order_relaxed);
    pairStates.fill ({});
}

//==============================================================================
void OstrelDsp::setParameter (int index, float value)
{
    const auto isOn = value > 0.5f;

    switch (index)
    {
        case ParameterIndex::power:
            // The meter follows the switch at once, while the sound fades through powerMix.
            powerOn.store (isOn, std::memory_order_relaxed);
            target[powerMix] = isOn ? 1.0 : 0.0;
            break;

        case ParameterIndex::highPass: target[highPassMix] = isOn ? 1.0 : 0.0; break;

        case ParameterIndex::phase:
            phaseInvert = isOn;
            // The tone is unchanged, but the polarity is part of the shelf's numerator, so the
            // section has to be made again.
            designShelf (ToneShelf::at (hfValue));
            break;

        // The inverse is what glides: a value of 0.5 gives 1, and a value of 1 gives -30 dB, about
        // 0.032, for a drive of about 31.6. Between positive targets it never reaches 0, so
        // smoothControls() can divide by it.
        case ParameterIndex::gain:
            // The knob reads 18 to 78 dB, of which 48 dB is a drive of 1.
            target[inverseDrive] = decibelsToGain (48.0 - (value * 60.0 + 18.0));
            break;

        case ParameterIndex::trimGain:
            trimValue = value;
            designShelf (ToneShelf::at (hfValue));
            break;

        case ParameterIndex::highShelfGain:
            hfValue = value;
            designShelf (ToneShelf::at (hfValue));
            break;

        default: break;
    }
}

void OstrelDsp::designShelf (const ToneShelf& tone)
{
    const auto [frequency, q, gain] = tone;

    BiquadCoefficients section;
    // With this q2 the middle term of the prototype's numerator, sqrt (gain) / q2, equals the
    // denominator's 1 / q. At a gain of 1 numerator and denominator are then the same and the
    // shelf is flat.
    designBiquad (section, BiquadType::highShelf2, sampleRate, frequency, q, gain, std::sqrt (gain) * q);

    // As part of the numerator, the trim and the polarity glide with the shelf at no cost of their own.
    const auto trim = decibelsToGain (trimValue * 60.0 - 30.0) * (phaseInvert ? -1.0 : 1.0);
    // Only the b coefficients are scaled, so neither trim nor polarity moves the poles.
    const auto [b0, b1, a1, b2, a2] = section;
    // The order has to stay that of BiquadCoefficients, because runOutputStage() hands this
    // segment to runBiquad() as it is.
    target.segment<5> (shelf) << b0 * trim, b1 * trim, a1, b2 * trim, a2;
}

//==============================================================================
/** The smoothed controls at each sample of a slice. */
struct OstrelDsp::Glide
{
    std::array<Controls, maxSliceLength> controls;
    Slice drive;
};

/** A slice of two neighbouring channels on its way through the chain. Without a second channel the
    second lane stays silent.
*/
struct OstrelDsp::PairSlice
{
    template <typename Sample>
    PairSlice (const Sample* const* inputs, int first, int channelsLeft, int startInBlock, int sliceLength)
        : firstChannel (first),
          numChannels (std::min (channelsLeft, numLanes)),
          start (startInBlock),
          length (sliceLength)
    {
        // Eigen does not initialise the arrays, and both lanes are computed and metered even when
        // only one has a channel.
        signal.leftCols (length).setZero();
        dry.leftCols (length).setZero();

        for (int lane = 0; lane < numChannels; ++lane)
            for (int n = 0; n < length; ++n)
                signal (lane, n) = finiteOrZero (inputs[firstChannel + lane][start + n]);
    }

    template <typename Sample>
    void write (Sample* const* outputs, Slice& peaks) const
    {
        // Only lanes with a channel are written, as there may be no output pointer for the other.
        for (int lane = 0; lane < numChannels; ++lane)
            for (int n = 0; n < length; ++n)
                outputs[firstChannel + lane][start + n] = (Sample) signal (lane, n);

        // Keeps the loudest channel of each frame, over all the pairs of the slice.
        for (int n = 0; n < length; ++n)
            peaks[n] = std::max (peaks[n], signal.col (n).abs().maxCoeff());
    }

    const int firstChannel, numChannels, start, length;
    Eigen::Array<double, numLanes, maxSliceLength> signal, dry;
};

void OstrelDsp::process (int numSamples, const float* const* inputs, float* const* outputs)
{
    runChain (numSamples, inputs, outputs);
}

void OstrelDsp::process (int numSamples, const double* const* inputs, double* const* outputs)
{
    runChain (numSamples, inputs, outputs);
}

template <typename Sample>
void OstrelDsp::runChain (int numSamples, const Sample* const* inputs, Sample* const* outputs)
{
    const auto numChannels = dryBank->getNumChannels();

    // Slices of a bounded length let a block of any length run in fixed arrays on the stack,
    // without allocating. An empty block does nothing.
    for (int start = 0; start < numSamples; start += maxSliceLength)
    {
        const auto length = std::min (numSamples - start, maxSliceLength);

        Glide glide;
        // Once per slice and before the pairs, so that all channels get the same glide and it
        // advances only once.
        smoothControls (glide, length);

        Slice peaks {};

        // Three channels make two passes, from channel 0 and from channel 2, the second with one
        // lane in use.
        for (int channel = 0; channel < numChannels; channel += numLanes)
        {
            PairSlice pair (inputs, channel, numChannels - channel, start, length);

            // Has to come first: the next step overwrites the signal.
            delayDrySignal (pair);
            runInputTransformer (pair);
            runOversampledShaper (pair, glide);
            runOutputStage (pair, glide);

            pair.write (outputs, peaks);
        }

        updateMeter (peaks, length);
    }
}

void OstrelDsp::smoothControls (Glide& glide, int length)
{
    Controls current = smoothed;

    for (int n = 0; n < length; ++n)
    {
        // Filter coefficients glide here too. The stable values of a1 and a2 form a triangle, so a
        // straight line between two stable sections passes only through stable ones.
        current = (target - current) * smoothCoeff + current;
        glide.controls[n] = current;
        glide.drive[n] = 1.0 / current[inverseDrive];
    }

    smoothed = current;
}

void OstrelDsp::delayDrySignal (PairSlice& pair)
{
    // What a bypass left in the delay was never checked.
    for (int lane = 0; lane < pair.numChannels; ++lane)
        for (int n = 0; n < pair.length; ++n)
            pair.dry (lane, n) = finiteOrZero (dryBank->delay (pair.firstChannel + lane, pair.signal (lane, n)));
}

/** One sample of a transformer. The flux in its core is the leaky integral of its output, and the
    level falls with the fourth power of the flux: loud bass saturates it first.
*/
inline OstrelDsp::Lanes OstrelDsp::transform (const Lanes& x, Lanes& flux, Lanes& dcState, double scale) const
{
    const auto b0 = dcCoeffs[0], b1 = dcCoeffs[1], a1 = dcCoeffs[2];

    // Uses the flux of the previous sample. A flux of 0.5 takes off 1/16 of the level, and a flux
    // of 1 mutes the sample.
    const Lanes saturated = (1.0 - flux.square().square()) * x;
    Lanes y = b0 * saturated + dcState;
    dcState = saturated * b1 - a1 * y;

    // The limits keep the level factor above between 0 and 1. Leaving out leak, DC blocker and
    // saturation, a constant full-scale output would fill the input core in 0.38 / 17.36 s, about
    // 22 ms.
    flux = (((invSampleRate * y) * scale - fluxLeak * flux) + flux).max (-1.0).min (1.0);
    return y;
}

void OstrelDsp::runInputTransformer (PairSlice& pair)
{
    // Every pair has its own state, so that channels 2 and 3 use entry 1.
    auto& state = pairStates[pair.firstChannel / numLanes];
    Lanes flux = state.inFlux, dcState = state.dcStateIn;

    for (int n = 0; n < pair.length; ++n)
        pair.signal.col (n) = transform (pair.signal.col (n), flux, dcState, fluxScale[0]);

    state.inFlux = flux;
    state.dcStateIn = dcState;
}

/** The waveshaper's curve: its polynomial, held flat beyond the turning points. */
inline double OstrelDsp::shape (double x) const
{
    const auto clipped = std::min (std::max (x, clipLow), clipHigh);
    // The sum starts at the constant term, so even silence can come out as DC; postCoeffs removes
    // it.
    auto sum = shaperCoeffs[0], power = 1.0;

    for (int k = 1; k <= shaperOrder; ++k)
    {
        power *= clipped;
        sum += power * shaperCoeffs[k];
    }

    return sum;
}

void OstrelDsp::runOversampledShaper (PairSlice& pair, const Glide& glide)
{
    for (int lane = 0; lane < pair.numChannels; ++lane)
    {
        const auto channel = pair.firstChannel + lane;
        Slice samples;
        OversampledSlice phases;

        for (int n = 0; n < pair.length; ++n)
            samples[n] = pair.signal (lane, n) * preGain;

        // Raises the rate because the curve adds harmonics up to the seventh: that of 10 kHz lies
        // at 70 kHz and would fold back to 22 kHz at a rate of 48 kHz.
        interpolate (upCoeffs, oversampling, *upBank, channel, samples, phases, pair.length);

        // All phases of one input sample share its drive, so the controls need no smoothing at the
        // higher rate.
        for (int phase = 0; phase < oversampling; ++phase)
            for (int n = 0; n < pair.length; ++n)
                phases[phase][n] = shape (phases[phase][n] * glide.drive[n]);

        decimate (downCoeffs, oversampling, *downBank, channel, phases, samples, pair.length);

        for (int n = 0; n < pair.length; ++n)
            pair.signal (lane, n) = samples[n];
    }
}

void OstrelDsp::runOutputStage (PairSlice& pair, const Glide& glide)
{
    // A copy, which the compiler can keep in registers.
    auto state = pairStates[pair.firstChannel / numLanes];

    for (int n = 0; n < pair.length; ++n)
    {
        const auto& controls = glide.controls[n];

        // Takes the shaper's DC out before the shelf's trim can amplify it and before it reaches
        // the second transformer's flux.
        const auto filtered = runBiquad (postCoeffs.data(), state.postState, pair.signal.col (n));
        const auto shelved = runBiquad (controls.data() + shelf, state.shelfState, filtered);
        // Runs even while it is faded out, so that its state is current when the high-pass is
        // switched in.
        const auto highPassed = runBiquad (hpCoeffs.data(), state.hpState, shelved);
        const auto toned = crossfade (shelved, highPassed, controls[highPassMix]);
        // The trim comes before this transformer, so more of it also means more saturation.
        const auto wet = transform (toned, state.outFlux, state.dcStateOut, fluxScale[1]);

        pair.signal.col (n) = crossfade (pair.dry.col (n), wet * outGain, controls[powerMix]);
    }

    // The input transformer stored its part before the copy was made, so writing the whole state
    // back loses nothing.
    pairStates[pair.firstChannel / numLanes] = state;
}

void OstrelDsp::updateMeter (const Slice& peaks, int length)
{
    // Loaded and stored once per slice. A plain load and store is enough, as other threads only
    // read it.
    auto peak = meterPeak.load (std::memory_order_relaxed);

    for (int n = 0; n < length; ++n)
        peak = std::max (peaks[n], meterDecay * peak);

    meterPeak.store (peak, std::memory_order_relaxed);
}

//==============================================================================
void OstrelDsp::processBypassed (int numSamples, const float* const* inputs, float* const* outputs)
{
    // Only the dry delay runs in a bypass; the filters, the gliding controls and the meter stay as
    // process() left them.
    runDryDelay (numSamples, inputs, outputs);
}

void OstrelDsp::processBypassed (int numSamples, const double* const* inputs, double* const* outputs)
{
    runDryDelay (numSamples, inputs, outputs);
}

template <typename Sample>
void OstrelDsp::runDryDelay (int numSamples, const Sample* const* inputs, Sample* const* outputs)
{
    // Each input sample is read before its output is written, so the two may share a buffer.
    for (int channel = 0; channel < dryBank->getNumChannels(); ++channel)
        for (int n = 0; n < numSamples; ++n)
            outputs[channel][n] = (Sample) dryBank->delay (channel, inputs[channel][n]);
}

double OstrelDsp::getMeterLevel (int index) const
{
    if (index != 0 || ! powerOn.load (std::memory_order_relaxed))
        return 0.0;

    // The floor keeps silence from becoming minus infinity: it reads about -4.2 instead.
    const auto peak = std::max (meterPeak.load (std::memory_order_relaxed), std::numeric_limits<double>::epsilon());
    // Maps -60 dB to 0 and full scale to 1: a peak of 0.1 is -20 dB and gives 40 / 60, about 0.67.
    return (float) ((20.0 * std::log10 (peak) + meterRangeDb) / meterRangeDb);
}

} // namespace QFN
