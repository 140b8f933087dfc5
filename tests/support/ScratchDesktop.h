#pragma once

#include <filesystem>
#include <string>

namespace QFN::test
{

/*  The user's files, on the throw-away desktop that ctest gives every test. Anywhere else the
    functions that lead to them throw, so that no test can touch a real user's settings.
*/

std::filesystem::path scratchHome();
std::filesystem::path settingsFile();

/** Empty if there is no such file. */
std::string readFile (const std::filesystem::path& file);

/** Makes the folders on the way, too. */
void writeFile (const std::filesystem::path& file, const std::string& bytes);

/** The exact bytes of a settings file. */
std::string settingsText (const std::string& knobMode, const std::string& knobSensitivity, const std::string& guiSize);

} // namespace QFN::test
