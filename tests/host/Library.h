#pragma once

#include "tests/host/Vst2.h"

#include <string>

namespace QFN::test
{

/** A plug-in's library, loaded for as long as this object lives. */
class Library
{
public:
    /** Throws if the file cannot be loaded or has no entry point. */
    explicit Library (const std::string& path = OSTREL_LIBRARY);
    ~Library();

    Library (const Library&) = delete;
    Library& operator= (const Library&) = delete;

    /** Calls VSTPluginMain. */
    Vst2::AEffect* createEffect (Vst2::audioMasterCallback host) const { return entryPoint (host); }

    static bool isLoaded (const std::string& path = OSTREL_LIBRARY);

private:
    using EntryPoint = Vst2::AEffect* (*) (Vst2::audioMasterCallback);

    void* handle = nullptr;
    EntryPoint entryPoint = nullptr;
};

} // namespace QFN::test
