/*
 * Implements Desktop with the Win32 API: a plain top-level window holds the editor, and mouse and
 * keyboard input is injected system-wide, so it reaches whatever window is under the pointer or
 * has the focus. Messages are handled just when the caller runs handleEvents(), which has to be
 * called regularly for the window, and an editor in the same thread, to respond. Closing the
 * window hides it, and that visibility is the one record of the user's wish.
 */
#include "tests/host/Desktop.h"

#include <windows.h>

namespace QFN::test
{
namespace
{

// Creation and setWindowSize() must use the same style, or the frame would be computed wrongly.
// WS_CLIPCHILDREN keeps the window from painting over the editor inside it.
constexpr DWORD windowStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

Area clientAreaOf (HWND window)
{
    RECT size {};
    POINT corner {};
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height. The
    // position has to come from ClientToScreen().
    GetClientRect (window, &size);
    ClientToScreen (window, &corner);
    return { corner.x, corner.y, size.right, size.bottom };
}

/** Closing only hides the window, because the editor inside it must be closed first. */
LRESULT CALLBACK handleMessage (HWND window, UINT message, WPARAM first, LPARAM second)
{
    return message == WM_CLOSE ? ShowWindow (window, SW_HIDE) : DefWindowProcW (window, message, first, second);
}

} // namespace

struct Desktop::Native
{
    HWND window = nullptr;
};

Desktop::Desktop (int top) : native (std::make_unique<Native>())
{
    WNDCLASSW windowClass {};
    windowClass.lpfnWndProc = handleMessage;
    windowClass.lpszClassName = L"Test host";
    // Fails for a second Desktop in the same process, as the class exists by then, and the window
    // is created from the first registration.
    RegisterClassW (&windowClass);

    native->window = CreateWindowW (windowClass.lpszClassName, windowClass.lpszClassName, windowStyle | WS_VISIBLE,
                                    windowLeft, top, 1, 1, nullptr, nullptr, nullptr, nullptr);
}

Desktop::~Desktop()
{
    DestroyWindow (native->window);
}

void* Desktop::getWindowHandle() const
{
    return native->window;
}

Area Desktop::getWindowArea() const
{
    return clientAreaOf (native->window);
}

void Desktop::setWindowSize (int width, int height)
{
    RECT frame { 0, 0, width, height };
    // Grows the rectangle outwards from the wanted inside, so left and top become negative. The
    // differences below give the outer size that SetWindowPos() expects.
    AdjustWindowRect (&frame, windowStyle, FALSE);
    SetWindowPos (native->window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                  SWP_NOMOVE | SWP_NOZORDER);
}

void Desktop::handleEvents()
{
    // On an emulated processor, the editor's timers may never let the queue run empty.
    constexpr auto maxMessages = 100;
    MSG message;

    for (int i = 0; i < maxMessages && PeekMessageW (&message, nullptr, 0, 0, PM_REMOVE); ++i)
    {
        TranslateMessage (&message);
        DispatchMessageW (&message);
    }
}

bool Desktop::hasUserClosedWindow() const
{
    return ! IsWindowVisible (native->window);
}

std::vector<Area> Desktop::findOtherWindows() const
{
    std::vector<Area> areas;

    // Walks all top-level windows from the front. Those of other processes are left out, as the
    // plug-in's menus and dialogs belong to this one.
    for (auto* other = GetTopWindow (nullptr); other != nullptr; other = GetWindow (other, GW_HWNDNEXT))
    {
        DWORD process = 0;
        GetWindowThreadProcessId (other, &process);
        const auto area = clientAreaOf (other);

        if (other != native->window && process == GetCurrentProcessId() && IsWindowVisible (other)
            && area.width >= smallestWindow && area.height >= smallestWindow)
            areas.push_back (area);
    }

    return areas;
}

Pixels Desktop::capture (Area area) const
{
    auto* const screen = GetDC (nullptr);
    auto* const copy = CreateCompatibleDC (screen);

    // A negative height puts the top row first.
    BITMAPINFO format {};
    format.bmiHeader = { sizeof (BITMAPINFOHEADER), area.width, -area.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0 };
    void* bits = nullptr;
    auto* const bitmap = CreateDIBSection (screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);

    SelectObject (copy, bitmap);
    BitBlt (copy, 0, 0, area.width, area.height, screen, area.x, area.y, SRCCOPY);
    // GDI may batch its drawing, so the copy must be completed before the bits are read directly.
    GdiFlush();

    Pixels pixels (area.width * area.height);

    // At 32 bits per pixel the rows have no padding, so one index runs through the whole image.
    // The mask drops the unused top byte and leaves 0xRRGGBB.
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<const std::uint32_t*> (bits)[i] & 0xffffff;

    // The context goes first, because a bitmap cannot be deleted while it is selected into one.
    DeleteDC (copy);
    DeleteObject (bitmap);
    ReleaseDC (nullptr, screen);
    return pixels;
}

void Desktop::moveMouse (int x, int y)
{
    SetCursorPos (x, y);
}

void Desktop::setMouseButton (MouseButton button, bool isDown)
{
    INPUT input {};
    input.type = INPUT_MOUSE;

    if (button == MouseButton::left)
        input.mi.dwFlags = isDown ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    else
        input.mi.dwFlags = isDown ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP;

    SendInput (1, &input, sizeof (input));
}

void Desktop::pressRightArrowKey()
{
    // The flag marks the arrow key proper, as distinct from the one on the numeric keypad.
    keybd_event (VK_RIGHT, 0, KEYEVENTF_EXTENDEDKEY, 0);
    keybd_event (VK_RIGHT, 0, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP, 0);
}

} // namespace QFN::test
