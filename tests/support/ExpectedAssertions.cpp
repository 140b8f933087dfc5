/*
 * Holds back what is printed to stderr while the object lives and, when it is destroyed, prints it
 * again without the lines of the expected assertions.
 */
#include "tests/support/ExpectedAssertions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>

namespace QFN::test
{

ExpectedAssertions::ExpectedAssertions (std::vector<std::string> fileNames) : files (std::move (fileNames))
{
    // GoogleTest allows one capture of stderr at a time, so two of these objects must not overlap.
    testing::internal::CaptureStderr();
}

ExpectedAssertions::~ExpectedAssertions()
{
    std::istringstream printed (testing::internal::GetCapturedStderr());

    for (std::string line; std::getline (printed, line);)
    {
        const auto isFrom = [&line] (const std::string& file)
        { return line.rfind ("JUCE Assertion failure in " + file, 0) == 0; };

        if (std::none_of (files.begin(), files.end(), isFrom))
            std::cerr << line << '\n';
    }
}

} // namespace QFN::test
