/*
 * Loads a plug-in's shared library from a path, looks up its entry point by name and gives the
 * library back when the object goes. Four small functions with the same names on both platforms
 * hide the system calls, so the class code below them is written once.
 */
#include "tests/host/Library.h"

#include <stdexcept>

#ifdef _WIN32
    #include <windows.h>
#else
    #include <dlfcn.h>
#endif

namespace QFN::test
{
namespace
{

// clang-format off
#ifdef _WIN32
void* load (const char* path)               { return LoadLibraryA (path); }
void* loadIfLoaded (const char* path)       { HMODULE module {}; GetModuleHandleExA (0, path, &module); return module; }
void* find (void* handle, const char* name) { return (void*) GetProcAddress ((HMODULE) handle, name); }
void unload (void* handle)                  { FreeLibrary ((HMODULE) handle); }
#else
void* load (const char* path)               { return dlopen (path, RTLD_NOW | RTLD_LOCAL); }
void* loadIfLoaded (const char* path)       { return dlopen (path, RTLD_NOW | RTLD_NOLOAD); }
void* find (void* handle, const char* name) { return dlsym (handle, name); }
void unload (void* handle)                  { dlclose (handle); }
#endif
// clang-format on

} // namespace

Library::Library (const std::string& path) : handle (load (path.c_str()))
{
    if (handle == nullptr)
        throw std::runtime_error ("could not load " + path);

    entryPoint = (EntryPoint) find (handle, "VSTPluginMain");

    if (entryPoint == nullptr)
    {
        // No destructor runs for an object whose constructor throws, so the handle has to be
        // released here.
        unload (handle);
        throw std::runtime_error (path + " has no VSTPluginMain");
    }
}

Library::~Library()
{
    unload (handle);
}

bool Library::isLoaded (const std::string& path)
{
    auto* const loaded = loadIfLoaded (path.c_str());

    // Both versions of the lookup add a reference when they find the library. Without giving it
    // back, asking would itself keep the library loaded.
    if (loaded != nullptr)
        unload (loaded);

    return loaded != nullptr;
}

} // namespace QFN::test
