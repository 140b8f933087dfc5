#pragma once

#include <string>
#include <vector>

namespace QFN::test
{

/** Where JUCE's assertions are on, a test fails if it prints one. While this object lives, the
    assertions in the given source files of JUCE are not printed; any other still is.
*/
class ExpectedAssertions
{
public:
    explicit ExpectedAssertions (std::vector<std::string> fileNames);
    ~ExpectedAssertions();

    ExpectedAssertions (const ExpectedAssertions&) = delete;
    ExpectedAssertions& operator= (const ExpectedAssertions&) = delete;

private:
    std::vector<std::string> files;
};

} // namespace QFN::test
