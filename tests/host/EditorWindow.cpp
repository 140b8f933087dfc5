/*
 * Plays the host for one plug-in editor: opens it inside a Desktop window, keeps both running, and
 * turns positions within the editor into positions on the screen. Nothing here runs in the
 * background, so all waiting goes through idle(), which handles window events and then gives the
 * plug-in its turn. Each mouse action is followed by such a pause, so the editor has seen one step
 * before the next comes.
 */
#include "tests/host/EditorWindow.h"

#include <algorithm>
#include <stdexcept>

namespace QFN::test
{
namespace
{

/** Between two moves of a hand. */
constexpr auto pause = 60ms;

} // namespace

EditorWindow::EditorWindow (Plugin& pluginToShow, int top) : desktop (top), plugin (pluginToShow)
{
    // Set before the editor opens, so that a resize requested during opening already reaches the
    // window.
    plugin.onResize = [this] (int width, int height) { desktop.setWindowSize (width, height); };

    const Vst2::ERect* bounds = nullptr;

    if (plugin.dispatch (Vst2::effEditOpen, 0, 0, desktop.getWindowHandle()) == 0
        || plugin.dispatch (Vst2::effEditGetRect, 0, 0, &bounds) == 0)
        throw std::runtime_error ("the plug-in opened no editor");

    desktop.setWindowSize (bounds->right - bounds->left, bounds->bottom - bounds->top);
}

EditorWindow::~EditorWindow()
{
    // The plug-in outlives this object and must not keep a callback into it. The editor is closed
    // here, in the destructor's body, while the window around it still exists.
    plugin.onResize = nullptr;
    plugin.dispatch (Vst2::effEditClose);
}

void EditorWindow::idle()
{
    desktop.handleEvents();
    plugin.dispatch (Vst2::effEditIdle);
}

void EditorWindow::idleFor (std::chrono::milliseconds duration)
{
    pumpFor ([this] { idle(); }, duration);
}

bool EditorWindow::eventually (const std::function<bool()>& condition)
{
    return pumpUntil ([this] { idle(); }, condition);
}

bool EditorWindow::waitForPicture()
{
    // The front plate is light, and the bar beneath it black.
    const auto [width, height] = getSize();
    // Fractions of the size, so the points fit other scales too. At 800 by 198 they are 300, 49
    // and 600, 193.
    const Point plate { width * 3 / 8, height / 4 }, bar { width * 3 / 4, height - 5 };

    return eventually ([&] { return getBrightnessAt (plate) > 128 && getBrightnessAt (bar) == 0; });
}

std::pair<int, int> EditorWindow::getSize() const
{
    const auto window = desktop.getWindowArea();
    return { window.width, window.height };
}

Pixels EditorWindow::capture (Area area) const
{
    const auto window = desktop.getWindowArea();
    return desktop.capture ({ window.x + area.x, window.y + area.y, area.width, area.height });
}

int EditorWindow::getBrightnessAt (Point point) const
{
    const auto pixel = (int) capture ({ point.x, point.y, 1, 1 })[0];
    // The strongest channel counts, so a pure red of 0xff0000 is as bright as white.
    return std::max ({ pixel >> 16, (pixel >> 8) & 0xff, pixel & 0xff });
}

void EditorWindow::moveMouseTo (Point point)
{
    const auto window = desktop.getWindowArea();
    Desktop::moveMouse (window.x + point.x, window.y + point.y);
    idleFor (pause);
}

void EditorWindow::setMouseButton (MouseButton button, bool isDown)
{
    Desktop::setMouseButton (button, isDown);
    idleFor (pause);
}

void EditorWindow::click (Point point, MouseButton button)
{
    // A menu heeds the mouse only once it has moved within it.
    moveMouseTo ({ point.x - 4, point.y });
    moveMouseTo (point);
    setMouseButton (button, true);
    setMouseButton (button, false);
}

void EditorWindow::dragUp (Point from, int distance, MouseButton button)
{
    constexpr auto numSteps = 3;

    moveMouseTo (from);
    setMouseButton (button, true);

    // Multiplying before dividing makes the last step land exactly: a distance of 43 gives 14, 28
    // and 43.
    for (int step = 1; step <= numSteps; ++step)
        moveMouseTo ({ from.x, from.y - distance * step / numSteps });

    setMouseButton (button, false);
}

void EditorWindow::pickFromMenu (int row, int depth)
{
    constexpr auto rowHeight = 25;

    // The menu at depth 0 needs one window on the screen, and a submenu at depth 1 needs two.
    if (! eventually ([&] { return (int) desktop.findOtherWindows().size() > depth; }))
        throw std::runtime_error ("no menu opened");

    // JUCE ignores a click in a menu's first quarter of a second.
    idleFor (400ms);

    // In the middle of the screen, submenus open to the right.
    auto menus = desktop.findOtherWindows();
    std::sort (menus.begin(), menus.end(), [] (Area a, Area b) { return a.x < b.x; });

    const auto menu = menus.at (depth);
    const auto window = desktop.getWindowArea();
    // Aims at the middle of a row. Row 2 is at 2 * 25 + 12 = 62 from the top, and row -1 at 25 -
    // 12 = 13 from the foot.
    const auto y = (row < 0 ? menu.height : 0) + row * rowHeight + rowHeight / 2;

    // The menu's position is on the screen, but click() counts from the editor's corner, hence the
    // subtraction.
    click ({ menu.x - window.x + menu.width / 2, menu.y - window.y + y });
}

} // namespace QFN::test
