#include "tests/host/AudioThread.h"
#include "tests/host/EditorWindow.h"

#include <iostream>

/** Shows the built plug-in's editor, with noise running through it unheard, until the window is closed. */
int main()
{
    using namespace QFN::test;

    try
    {
        const Library library;
        Plugin plugin (library);
        plugin.start ({});

        const AudioThread audio (plugin);
        EditorWindow window (plugin);

        while (! window.desktop.hasUserClosedWindow())
            window.idleFor (100ms);
    }
    catch (const std::exception& error)
    {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
