#include "editor/PresetManager.h"

namespace QFN
{

PresetManager::PresetManager (BaseProcessor& processorToUse) : processor (processorToUse)
{
    comboBox.setLookAndFeel (lookAndFeel);
    comboBox.setTextWhenNothingSelected ("No preset Selected");

    // With the focus, it would take an arrow key that was meant for the host and apply another program.
    comboBox.setWantsKeyboardFocus (false);

    for (int slot = 0; slot < processor.getNumPrograms(); ++slot)
    {
        const auto& program = processor.programs[slot];

        // To a combo box, the item ID 0 means that nothing is selected.
        if (const auto itemId = program.id + 1; itemId != 0 && program.name.isNotEmpty())
            comboBox.addItem (program.name, itemId);
    }

    comboBox.onChange = [this] { selectProgram(); };
    reportRepeatedPicks();
    addAndMakeVisible (comboBox);
}

/** A combo box keeps quiet when its selected item is picked again, though the knobs or the host may
    have left that program since. An item's own action runs on every pick, ahead of onChange.
*/
void PresetManager::reportRepeatedPicks()
{
    for (juce::PopupMenu::MenuItemIterator items (*comboBox.getRootMenu()); items.next();)
    {
        items.getItem().action = [self = SafePointer<PresetManager> (this), itemId = items.getItem().itemID]
        {
            if (self != nullptr && self->appliedItemId == itemId)
                self.getComponent()->selectProgram();
        };
    }
}

void PresetManager::selectProgram()
{
    // Not setCurrentProgram(), which may skip a change: that is meant for the host's.
    appliedItemId = comboBox.getSelectedId();
    processor.applyProgram (comboBox.getSelectedItemIndex());
}

void PresetManager::resized()
{
    comboBox.setBounds (getLocalBounds());
}

} // namespace QFN
