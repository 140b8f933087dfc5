/*
 * Gives derived processors defaults that release nothing and report an output of 0.
 */
#include "dsp/BaseDsp.h"

namespace QFN
{

BaseDsp::BaseDsp (BaseProcessor* creator) : owner (creator) {}

void BaseDsp::releaseResources() {}

double BaseDsp::getOutputValue (int /*index*/) const
{
    return 0.0;
}

} // namespace QFN
