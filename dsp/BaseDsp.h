#pragma once

namespace QFN
{

class BaseProcessor;

/** What a plug-in processor needs from the object that processes its signal.

    The processor prepares it and then, for every block, calls setParameter() for the values that
    changed and either process() or processBypassed(). None of these calls overlap, and only prepare()
    may allocate. getMeterLevel() alone can be called from any thread, at any time.

    A block has any length and as many channels as the narrower side of the last prepare(). Its
    inputs and outputs may be the same buffers.
*/
class BaseDsp
{
public:
    explicit BaseDsp (BaseProcessor* creator);
    virtual ~BaseDsp() = default;

    BaseDsp (const BaseDsp&) = delete;
    BaseDsp& operator= (const BaseDsp&) = delete;

    virtual void prepare (double newSampleRate, int newMaxBlockSize, int newNumInputs, int newNumOutputs) = 0;
    virtual void releaseResources();

    /** Takes a parameter's raw value: 0 to 1, or the index of a choice. */
    virtual void setParameter (int index, float value) = 0;

    virtual void process (int numSamples, const float* const* inputs, float* const* outputs) = 0;
    virtual void process (int numSamples, const double* const* inputs, double* const* outputs) = 0;

    /** Passes the input on, delayed by latencySamples so that a bypass keeps the timing. */
    virtual void processBypassed (int numSamples, const float* const* inputs, float* const* outputs) = 0;
    virtual void processBypassed (int numSamples, const double* const* inputs, double* const* outputs) = 0;

    /** A level for the editor to show: 0 is the bottom of the meter and 1 its top. Not clamped. */
    virtual double getMeterLevel (int index) const = 0;

    /** The normalised value for one of the processor's output parameters; 0 unless overridden. */
    virtual double getOutputValue (int index) const;

    int latencySamples = 0;

protected:
    // The configuration of the last prepare().
    int maxBlockSize = 0;
    double sampleRate = 0.0;
    int numInputs = 0;
    int numOutputs = 0;

    BaseProcessor* owner;
};

} // namespace QFN
