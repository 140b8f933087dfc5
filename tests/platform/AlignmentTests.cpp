#include "dsp/OstrelDsp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace QFN::test
{
namespace
{

TEST (Heap, AlignsEverySignalChainForItsVectors)
{
    std::vector<std::unique_ptr<OstrelDsp>> chains;
    std::vector<std::vector<char>> clutter;

    for (int i = 0; i < 32; ++i)
    {
        clutter.emplace_back (sizeof (OstrelDsp) + 8 * i);
        chains.push_back (std::make_unique<OstrelDsp> (nullptr));

        // Volatile, or the compiler would answer from what it assumes.
        const volatile auto address = reinterpret_cast<std::uintptr_t> (chains.back().get());
        EXPECT_EQ (address % alignof (OstrelDsp), 0u) << i;
    }
}

} // namespace
} // namespace QFN::test
