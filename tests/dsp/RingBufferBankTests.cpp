/*
 * Checks a channel's history across the replacement of its bank.
 */
#include "dsp/RingBufferBank.h"

#include <gmock/gmock.h>

namespace QFN::test
{
namespace
{

TEST (RingBufferBank, KeepsItsHistoryInOneRunAndOutlivesBeingReplaced)
{
    auto bank = RingBufferBank::create (std::make_unique<RingBufferBank>(), 2, 3);

    for (const auto value : { 1.0, 2.0, 3.0, 4.0, 5.0 })
        bank->push (1, value);

    // Taken before the replacement and read after it, so the old samples must still be there,
    // oldest first.
    const auto* history = bank->getHistory (1);
    bank = RingBufferBank::create (std::move (bank), 2, 3);

    EXPECT_THAT (std::vector (history, history + 3), testing::ElementsAre (3.0, 4.0, 5.0));
    EXPECT_EQ (bank->delay (1, 6.0), 0.0);
}

} // namespace
} // namespace QFN::test
