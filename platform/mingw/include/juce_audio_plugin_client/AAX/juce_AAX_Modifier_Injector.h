// Debian's JUCE comes without its AAX folder, but the window of every Windows plug-in derives from
// one of these interfaces. Only the AAX wrapper would call them.

#pragma once

namespace juce
{

struct ModifierKeyProvider
{
    virtual ~ModifierKeyProvider() = default;
    virtual int getWin32Modifiers() const = 0;
};

struct ModifierKeyReceiver
{
    virtual ~ModifierKeyReceiver() = default;
    virtual void setModifierKeyProvider (ModifierKeyProvider*) = 0;
    virtual void removeModifierKeyProvider() = 0;
};

} // namespace juce
