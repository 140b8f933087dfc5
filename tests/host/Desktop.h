#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace QFN::test
{

/** In pixels of the screen. */
struct Area
{
    int x, y, width, height;
};

/** Rows of 0xRRGGBB, from the top. */
using Pixels = std::vector<std::uint32_t>;

enum class MouseButton
{
    left,
    right
};

/** A window for a plug-in's editor, and the screen, mouse and keyboard around it, as a user has them.
    There is one source file for X11 and one for Windows.
*/
class Desktop
{
public:
    /** Opens the window, this far below the top of the screen. */
    explicit Desktop (int top);
    ~Desktop();

    Desktop (const Desktop&) = delete;
    Desktop& operator= (const Desktop&) = delete;

    void* getWindowHandle() const;

    /** The inside of the window. */
    Area getWindowArea() const;
    void setWindowSize (int width, int height);

    void handleEvents();
    bool hasUserClosedWindow() const;

    /** The menus and dialogs that are showing, without their shadows. */
    std::vector<Area> findOtherWindows() const;

    Pixels capture (Area area) const;

    static void moveMouse (int x, int y);
    static void setMouseButton (MouseButton button, bool isDown);
    static void pressRightArrowKey();

private:
    static constexpr int windowLeft = 150;

    /** JUCE draws a menu's shadow in windows of their own, which are thinner than this. */
    static constexpr int smallestWindow = 40;

    struct Native;
    std::unique_ptr<Native> native;
};

} // namespace QFN::test
