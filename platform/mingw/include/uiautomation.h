// MinGW's header, and the parts of UI Automation that it lacks and JUCE's accessibility code uses.
// The numbers and the order of the methods are Windows' own.

#pragma once

#include_next <uiautomation.h>

constexpr TEXTATTRIBUTEID UIA_IsReadOnlyAttributeId = 40015;
constexpr TEXTATTRIBUTEID UIA_CaretPositionAttributeId = 40038;

enum CaretPosition
{
    CaretPosition_Unknown = 0,
    CaretPosition_EndOfLine = 1,
    CaretPosition_BeginningOfLine = 2
};

struct ISelectionProvider2 : ISelectionProvider
{
    virtual HRESULT STDMETHODCALLTYPE get_FirstSelectedItem (IRawElementProviderSimple**) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_LastSelectedItem (IRawElementProviderSimple**) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentSelectedItem (IRawElementProviderSimple**) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ItemCount (int*) = 0;
};

__CRT_UUID_DECL (ISelectionProvider2, 0x14f68475, 0xee1c, 0x44f6, 0xa8, 0x69, 0xd2, 0x39, 0x38, 0x1f, 0x0f, 0xe7)
