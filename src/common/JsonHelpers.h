#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

namespace vellumar
{
// A var holding a new, empty dynamic object.
juce::var makeJsonObject();

// Sets a property on an object var: a new name goes after the existing ones,
// an existing name keeps its place and takes the new value. Does nothing when
// the var holds no dynamic object.
void setJsonProperty (const juce::var& object, const juce::Identifier& name, const juce::var& value);

// A copy of the named property, or a void var when the var is no dynamic
// object or lacks the property. Never fails.
juce::var getJsonProperty (const juce::var& object, const juce::Identifier& name);

// True only for a JSON object (a dynamic object); the framework's isObject()
// holds for arrays too.
bool isJsonObject (const juce::var& value) noexcept;

// Lenient readers of one stored value. A missing, null, object or array value
// and a non-finite number read as 0, the empty text or false; nothing wraps,
// however large the stored number.

// Numbers truncate toward zero and saturate at the 32-bit limits; texts give
// their leading whole number (blanks, an optional "-", then digits); true is 1.
std::int32_t readJsonInt (const juce::var& value) noexcept;

// Numbers as they are, texts by the framework's number reading, true as 1.
double readJsonDouble (const juce::var& value) noexcept;

// Non-zero numbers are true; a text is true when its leading whole number is
// not 0 or it reads "true" or "yes" (any letter case, blanks ignored).
bool readJsonBool (const juce::var& value) noexcept;

// Texts as they are; numbers and booleans in the framework's text form.
juce::String readJsonText (const juce::var& value);
} // namespace vellumar
