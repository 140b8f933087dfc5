#pragma once

#include "tests/host/Desktop.h"
#include "tests/host/Plugin.h"
#include "tests/support/Waiting.h"

namespace QFN::test
{

/** A plug-in's editor, open in a window for as long as this object lives.
    Positions are in pixels of the screen, from the editor's top left corner.
*/
class EditorWindow
{
public:
    struct Point
    {
        int x, y;
    };

    /** By default the window opens low enough for the mouse to be dragged up beyond it. */
    explicit EditorWindow (Plugin& pluginToShow, int top = 150);
    ~EditorWindow();

    EditorWindow (const EditorWindow&) = delete;
    EditorWindow& operator= (const EditorWindow&) = delete;

    /** Gives the editor its turn, as a host's event loop does. */
    void idle();
    void idleFor (std::chrono::milliseconds duration);
    bool eventually (const std::function<bool()>& condition);

    /** Waits until the editor has drawn itself over the empty window. */
    bool waitForPicture();

    std::pair<int, int> getSize() const;
    Pixels capture (Area area) const;

    /** From 0 to 255. */
    int getBrightnessAt (Point point) const;

    void click (Point point, MouseButton button = MouseButton::left);
    void dragUp (Point from, int distance, MouseButton button);

    /** Waits for a menu, or the submenu at some depth, and clicks a row. Negative rows count from its foot. */
    void pickFromMenu (int row, int depth = 0);

    Desktop desktop;

private:
    void moveMouseTo (Point point);
    void setMouseButton (MouseButton button, bool isDown);

    Plugin& plugin;
};

} // namespace QFN::test
