#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <X11/Xlib.h>

/** Runs the tests on JUCE's message thread. */
int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);

    // JUCE sets properties that exist only where there is a window manager, and leaves it to the host
    // to keep Xlib from ending the process over that.
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });

    const juce::ScopedJuceInitialiser_GUI juceInitialiser;
    return RUN_ALL_TESTS();
}
