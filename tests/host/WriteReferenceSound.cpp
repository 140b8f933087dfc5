#include "tests/host/ReferenceSound.h"

#include <fstream>

/** Writes the built library's reference sound to the file named, take after take, as raw doubles. */
int main (int argc, char** argv)
{
    if (argc != 2)
        return 1;

    std::ofstream file (argv[1], std::ios::binary);

    for (const auto& take : QFN::test::renderReferenceSound (QFN::test::Library()))
        file.write (reinterpret_cast<const char*> (take.data()), (std::streamsize) (take.size() * sizeof (double)));

    return file.flush() ? 0 : 1;
}
