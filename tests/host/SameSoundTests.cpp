/*
 * Renders the reference takes with this build's library and compares them with a recording, in
 * which the takes follow one another as raw doubles without headers. Order and lengths must
 * therefore match the renderer's, and a file that is too short fails at the read.
 */
#include "tests/host/ReferenceSound.h"

#include <gtest/gtest.h>

#include <fstream>

namespace QFN::test
{
namespace
{

TEST (PluginLibrary, SoundsLikeTheLinuxLibrary)
{
    std::ifstream file (OSTREL_REFERENCE_SOUND, std::ios::binary);
    auto largest = 0.0;

    for (const auto& take : renderReferenceSound (Library()))
    {
        Signal expected (take.size());
        ASSERT_TRUE (
            file.read (reinterpret_cast<char*> (expected.data()), (std::streamsize) (take.size() * sizeof (double))));
        // A silent recording would prove little, so each take must have a real level.
        ASSERT_GT (peakOf (expected), 0.5);

        largest = std::max (largest, largestDifference (take, expected));
    }

    EXPECT_LT (largest, 1.0e-9);
    std::cout << "The largest difference is " << largest << '\n';
}

} // namespace
} // namespace QFN::test
