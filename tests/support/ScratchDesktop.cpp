/*
 * Finds the settings file below the home folder, but only when OSTREL_SCRATCH_DESKTOP is set, and
 * reads or replaces files as raw bytes at whatever path it is given, without that check.
 */
#include "tests/support/ScratchDesktop.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace QFN::test
{
namespace
{

#ifdef _WIN32
constexpr auto homeVariable = "USERPROFILE", applicationData = "AppData/Roaming";
#else
constexpr auto homeVariable = "HOME", applicationData = ".config";
#endif

} // namespace

std::filesystem::path scratchHome()
{
    if (std::getenv ("OSTREL_SCRATCH_DESKTOP") == nullptr)
        throw std::runtime_error ("this test needs a scratch desktop: run it through ctest");

    return std::getenv (homeVariable);
}

std::filesystem::path settingsFile()
{
    return scratchHome() / applicationData / "Quillfen" / "settings.json";
}

std::string readFile (const std::filesystem::path& file)
{
    std::ostringstream bytes;
    // A file that cannot be opened yields no characters, so the result is simply empty.
    bytes << std::ifstream (file, std::ios::binary).rdbuf();
    return bytes.str();
}

void writeFile (const std::filesystem::path& file, const std::string& bytes)
{
    // In one step, for another process may be waiting for the file.
    const auto draft = std::filesystem::path (file).concat (".new");
    std::filesystem::create_directories (file.parent_path());
    std::ofstream (draft, std::ios::binary) << bytes;
    // The temporary stream above has closed by now, so its bytes are flushed; the draft lies in
    // the same folder, so a rename is enough to replace the old file.
    std::filesystem::rename (draft, file);
}

std::string settingsText (const std::string& knobMode, const std::string& knobSensitivity, const std::string& guiSize)
{
    return "{\r\n  \"knob_mode\": \"" + knobMode + "\",\r\n  \"knob_sensitivity\": \"" + knobSensitivity
           + "\",\r\n  \"gui_size\": \"" + guiSize + "\"\r\n}";
}

} // namespace QFN::test
