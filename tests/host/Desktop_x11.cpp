/*
 * Implements Desktop with Xlib for windows and pixels, and with the xdotool command for mouse and
 * keyboard. Requests travel over a connection that each Desktop opens for itself, and are
 * synchronised wherever others must see the result at once. A close request from the window
 * manager is merely noted by handleEvents(), so hasUserClosedWindow() depends on that being
 * called.
 */
#include "tests/host/Desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace QFN::test
{
namespace
{

void xdotool (const std::string& arguments)
{
    // Waits for the command to finish, so inputs arrive in the order of the calls. A missing
    // xdotool also gives a status other than 0.
    if (std::system (("xdotool " + arguments).c_str()) != 0)
        throw std::runtime_error ("xdotool failed");
}

} // namespace

struct Desktop::Native
{
    Display* display = XOpenDisplay (nullptr);
    Window window = 0;
    bool isClosed = false;
};

Desktop::Desktop (int top) : native (std::make_unique<Native>())
{
    auto* display = native->display;

    if (display == nullptr)
        throw std::runtime_error ("could not open the display");

    // As in any toolkit. Xlib's own handler would end the process over a window that has just gone.
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });

    native->window = XCreateSimpleWindow (display, DefaultRootWindow (display), windowLeft, top, 1, 1, 0, 0, 0);

    // By asking for this message, the window gets a request to close. Otherwise a window manager
    // would cut the whole connection.
    auto closeRequest = XInternAtom (display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols (display, native->window, &closeRequest, 1);
    XStoreName (display, native->window, "Test host");
    XMapWindow (display, native->window);
    // The window must exist on the server before its handle is passed on, since code with another
    // connection may use it straight away.
    XSync (display, False);
}

Desktop::~Desktop()
{
    // Closing the connection destroys the window too.
    XCloseDisplay (native->display);
}

void* Desktop::getWindowHandle() const
{
    return reinterpret_cast<void*> (native->window);
}

Area Desktop::getWindowArea() const
{
    XWindowAttributes attributes {};
    XGetWindowAttributes (native->display, native->window, &attributes);
    // The position is relative to the parent, and so is one on the screen as long as the root
    // window is the parent.
    return { attributes.x, attributes.y, attributes.width, attributes.height };
}

void Desktop::setWindowSize (int width, int height)
{
    XResizeWindow (native->display, native->window, width, height);
    XSync (native->display, False);
}

void Desktop::handleEvents()
{
    for (XEvent event; XPending (native->display) > 0;)
    {
        XNextEvent (native->display, &event);
        // Once set, this stays set, whatever events follow.
        native->isClosed |= event.type == ClientMessage;
    }
}

bool Desktop::hasUserClosedWindow() const
{
    return native->isClosed;
}

std::vector<Area> Desktop::findOtherWindows() const
{
    Window root = 0, parent = 0, *windows = nullptr;
    auto numWindows = 0u;
    XQueryTree (native->display, DefaultRootWindow (native->display), &root, &parent, &windows, &numWindows);

    std::vector<Area> areas;

    for (auto i = 0u; i < numWindows; ++i)
    {
        // A window may vanish after the query. The error is then swallowed by the handler above,
        // and these attributes stay zero, which fails the test for size.
        XWindowAttributes other {};
        XGetWindowAttributes (native->display, windows[i], &other);

        if (windows[i] != native->window && other.map_state == IsViewable
            && std::min (other.width, other.height) >= smallestWindow)
            areas.push_back ({ other.x, other.y, other.width, other.height });
    }

    XFree (windows);
    return areas;
}

Pixels Desktop::capture (Area area) const
{
    // Reads from the root window, so menus that cover the editor are captured as well. The area
    // must lie within the screen, or there is no image.
    auto* image = XGetImage (native->display, DefaultRootWindow (native->display), area.x, area.y, area.width,
                             area.height, AllPlanes, ZPixmap);

    if (image == nullptr)
        throw std::runtime_error ("could not read the screen");

    Pixels pixels;

    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            pixels.push_back (XGetPixel (image, x, y) & 0xffffff);

    XDestroyImage (image);
    return pixels;
}

void Desktop::moveMouse (int x, int y)
{
    xdotool ("mousemove " + std::to_string (x) + " " + std::to_string (y));
}

void Desktop::setMouseButton (MouseButton button, bool isDown)
{
    xdotool (std::string (isDown ? "mousedown" : "mouseup") + (button == MouseButton::left ? " 1" : " 3"));
}

void Desktop::pressRightArrowKey()
{
    xdotool ("key Right");
}

} // namespace QFN::test
