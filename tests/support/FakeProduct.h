#pragma once

#include "processor/BaseProcessor.h"

#include <string>
#include <vector>

namespace QFN::test
{

/** A DSP that leaves the signal alone, writes down what it is told, and reports what a test wants. */
class FakeDsp final : public BaseDsp
{
public:
    explicit FakeDsp (BaseProcessor* creator) : BaseDsp (creator) { latencySamples = 7; }

    void prepare (double, int, int, int) override {}
    void setParameter (int index, float value) override { note ("set", index, value); }
    void process (int, const float* const*, float* const*) override { calls.emplace_back ("process"); }
    void process (int, const double* const*, double* const*) override { calls.emplace_back ("process"); }
    void processBypassed (int, const float* const*, float* const*) override { calls.emplace_back ("bypass"); }
    void processBypassed (int, const double* const*, double* const*) override { calls.emplace_back ("bypass"); }
    double getMeterLevel (int index) const override { return levels.at (index); }
    double getOutputValue (int index) const override { return levels.at (index); }

    void note (const juce::String& what, int index, float value)
    {
        calls.push_back ((what + " " + juce::String (index) + " " + juce::String (value)).toStdString());
    }

    std::vector<std::string> calls;
    std::array<double, 2> levels {};
};

/** A product that uses what the preamp does not of the base classes. It has no programs and no editor. */
class FakeProduct final : public BaseProcessor
{
public:
    enum Parameter
    {
        amount,
        mode,
        readout
    };

    FakeProduct()
    {
        dsp = std::make_unique<FakeDsp> (this);
        createParameters();
        apvts.state = juce::ValueTree ("Fake");
    }

    void createParameters() override
    {
        addFloatParameter (readout, "Readout", nullptr, nullptr, false);
        addFloatParameter (amount, "Amount", nullptr, nullptr, false);
        addChoiceParameter (mode, "Mode", { "Soft", "Firm", "Hard" }, 1);
    }

    void parameterUpdated (int index, float value) override { fakeDsp().note ("updated", index, value); }

    FakeDsp& fakeDsp() { return static_cast<FakeDsp&> (*dsp); }

    /** The DSP's calls since the last time. */
    std::vector<std::string> takeCalls() { return std::exchange (fakeDsp().calls, {}); }
};

} // namespace QFN::test
