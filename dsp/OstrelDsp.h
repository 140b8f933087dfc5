#pragma once

#include "dsp/BaseDsp.h"
#include "dsp/BiquadDesign.h"
#include "dsp/Oversampling.h"
#include "dsp/ToneShelf.h"

#include <Eigen/Core>

#include <atomic>

namespace QFN
{

/** The preamp's signal chain, for up to eight channels.

        in -+-> input transformer -> oversampled drive and waveshaper -> post filter -> tone shelf
            |      -> high-pass -> output transformer --+
            +-> dry delay ------------------------------+-> "Power" crossfade -> out, meter

    Both paths take 32 samples at every rate. Everything is computed in double precision, in an order
    that saved mixes rely on, and the output does not depend on how the signal is cut into blocks.
    Controls glide to their new values with a time constant of 50 ms.

    The floating-point mode is the caller's: denormals are neither flushed nor masked with noise.
*/
class OstrelDsp final : public BaseDsp
{
public:
    static constexpr int maxChannels = 8;

    explicit OstrelDsp (BaseProcessor* creator);

    /** Silences the chain and ends any glide. If any argument differs from the last call's, it also
        redesigns the chain and returns the controls to their start values.
    */
    void prepare (double newSampleRate, int newMaxBlockSize, int newNumInputs, int newNumOutputs) override;

    /** Sets the control with the given ParameterIndex. A switch is on above 0.5. */
    void setParameter (int index, float value) override;

    /** An input sample that is not finite counts as 0. */
    void process (int numSamples, const float* const* inputs, float* const* outputs) override;
    void process (int numSamples, const double* const* inputs, double* const* outputs) override;

    /** Runs the dry delay alone: everything else stands still. */
    void processBypassed (int numSamples, const float* const* inputs, float* const* outputs) override;
    void processBypassed (int numSamples, const double* const* inputs, double* const* outputs) override;

    /** Meter 0 is the output's peak, from 0 at -60 dBFS to 1 at full scale. It reads 0 while "Power" is off. */
    double getMeterLevel (int index) const override;

private:
    static constexpr int shaperOrder = 7;
    static constexpr int numSmoothed = 8;

    /** Where each control lies in `target` and `smoothed`. */
    enum Slot
    {
        powerMix = 0,
        inverseDrive = 1,
        shelf = 2, // five BiquadCoefficients, which also carry the trim gain and the polarity
        highPassMix = 7
    };

    using Controls = Eigen::Array<double, numSmoothed, 1>;

    /** The recursive stages must go sample by sample, so they take two channels at once instead. */
    using Lanes = Eigen::Array2d;
    static constexpr int numLanes = Lanes::SizeAtCompileTime;

    /** The memory of the recursive stages, for one pair of channels. */
    struct PairState
    {
        using BiquadState = std::array<Lanes, 2>;

        Lanes inFlux = Lanes::Zero();
        Lanes outFlux = Lanes::Zero();
        Lanes dcStateIn = Lanes::Zero();
        Lanes dcStateOut = Lanes::Zero();
        BiquadState postState { Lanes::Zero(), Lanes::Zero() };
        BiquadState shelfState { Lanes::Zero(), Lanes::Zero() };
        BiquadState hpState { Lanes::Zero(), Lanes::Zero() };
    };

    struct Glide;
    struct PairSlice;

    void designOversampling();
    void designWaveshaper();
    void designFixedFilters();
    void designTimeConstants();
    void resetControls();
    void clearSignalState();
    void designShelf (const ToneShelf& tone);

    template <typename Sample>
    void runChain (int numSamples, const Sample* const* inputs, Sample* const* outputs);

    template <typename Sample>
    void runDryDelay (int numSamples, const Sample* const* inputs, Sample* const* outputs);

    void smoothControls (Glide& glide, int length);
    void delayDrySignal (PairSlice& pair);
    void runInputTransformer (PairSlice& pair);
    void runOversampledShaper (PairSlice& pair, const Glide& glide);
    void runOutputStage (PairSlice& pair, const Glide& glide);
    void updateMeter (const Slice& peaks, int length);

    double shape (double x) const;
    Lanes transform (const Lanes& x, Lanes& flux, Lanes& dcState, double scale) const;

    //==============================================================================
    double invSampleRate = 0.0;

    std::atomic<bool> powerOn { true };
    bool phaseInvert = false;
    float trimValue = 0.5f;
    float hfValue = 0.5f;

    double smoothCoeff = 0.0;
    Controls smoothed = Controls::Zero();
    Controls target = Controls::Zero();

    std::array<double, shaperOrder + 1> shaperCoeffs {};
    double clipLow = 0.0;
    double clipHigh = 0.0;

    BiquadCoefficients postCoeffs {};
    BiquadCoefficients hpCoeffs {};
    BiquadCoefficients dcCoeffs {};
    double fluxLeak = 0.0;
    std::array<PairState, maxChannels / numLanes> pairStates;

    double meterDecay = 0.0;
    std::atomic<double> meterPeak { 0.0 };

    int oversampling = 1;
    InterpolatorTable upCoeffs {};
    DecimatorTable downCoeffs {};
    std::unique_ptr<RingBufferBank> upBank = std::make_unique<RingBufferBank>();
    std::unique_ptr<RingBufferBank> downBank = std::make_unique<RingBufferBank>();
    std::unique_ptr<RingBufferBank> dryBank = std::make_unique<RingBufferBank>();
};

} // namespace QFN
