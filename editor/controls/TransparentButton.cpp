/*
 * Only names the button; its click handling is juce::Button's own.
 */
#include "editor/controls/TransparentButton.h"

namespace QFN
{

TransparentButton::TransparentButton() : Button ("TransparentButton") {}

} // namespace QFN
