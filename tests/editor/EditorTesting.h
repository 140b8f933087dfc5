#pragma once

#include "editor/OstrelEditor.h"
#include "tests/support/ScratchDesktop.h"
#include "tests/support/Waiting.h"

#include <gmock/gmock.h>

namespace juce::detail
{
// How JUCE's own plug-in wrappers run the message loop step by step.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce::detail

namespace QFN::test
{

inline void deliverMessages()
{
    while (juce::detail::dispatchNextMessageOnSystemQueue (true))
    {
    }
}

inline bool eventually (const std::function<bool()>& condition)
{
    return pumpUntil (deliverMessages, condition);
}

constexpr auto leftButton = juce::ModifierKeys::leftButtonModifier,
               rightButton = juce::ModifierKeys::rightButtonModifier;

/** An event of the given button, in the middle of a component. */
inline juce::MouseEvent mouseEvent (juce::Component& component, int button)
{
    const auto centre = component.getLocalBounds().getCentre().toFloat();
    const auto now = juce::Time::getCurrentTime();

    return { juce::Desktop::getInstance().getMainMouseSource(),
             centre,
             button,
             1.0f,
             0.0f,
             0.0f,
             0.0f,
             0.0f,
             &component,
             &component,
             now,
             centre,
             now,
             1,
             false };
}

/** Collects the areas that a component and its children ask to have repainted. */
class RepaintLog final : public juce::CachedComponentImage
{
public:
    /** The component owns the log. */
    static RepaintLog& attachTo (juce::Component& component)
    {
        auto* log = new RepaintLog (component);
        component.setVisible (true);
        component.setCachedComponentImage (log);
        log->take();
        return *log;
    }

    /** The box around all that was asked for since the last call. */
    juce::Rectangle<int> take() { return std::exchange (area, {}); }

private:
    explicit RepaintLog (juce::Component& toWatch) : component (toWatch) {}

    bool invalidateAll() override { return invalidate (component.getLocalBounds()); }

    bool invalidate (const juce::Rectangle<int>& more) override
    {
        area = area.getUnion (more);
        return true;
    }

    void paint (juce::Graphics&) override {}
    void releaseResources() override {}

    juce::Component& component;
    juce::Rectangle<int> area;
};

/** The preamp with its editor open, for a user who has no settings yet. */
struct OpenEditor : testing::Test
{
    OpenEditor()
    {
        std::filesystem::remove_all (settingsFile().parent_path());
        reopen();
    }

    void reopen()
    {
        editor.reset();
        editor = std::make_unique<OstrelEditor> (processor);
        editor->setVisible (true);
    }

    /** What the stand-in for the browser and the document viewer is asked to open next. */
    static std::string takeOpened()
    {
        const auto record = scratchHome() / "opened";
        eventually ([&] { return std::filesystem::exists (record); });

        auto opened = readFile (record);
        std::filesystem::remove (record);
        return opened;
    }

    OstrelProcessor processor;
    std::unique_ptr<OstrelEditor> editor;
};

} // namespace QFN::test
