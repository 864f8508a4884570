#include "project/ProjectJson.h"

#include "calculator/JsonHelpers.h"
#include "calculator/JsonText.h"
#include "project/ProjectJsonKeys.h"
#include "project/ProjectValidation.h"

#include <utility>

namespace vellumar
{
juce::var migrateProjectDocument (const juce::var& document, std::vector<std::string>& messages)
{
    if (! isJsonObject (document))
    {
        messages.push_back ("Document root must be a JSON object before migration.");
        return document;
    }

    // Only version 1 exists, and it migrates to itself. A double 1.0 or a
    // 64-bit integer is not version 1.
    const auto version = getJsonProperty (document, projectKeys::formatVersion);
    if (! (version.isInt() && static_cast<int> (version) == projectDocumentFormatVersion))
        messages.push_back ("No migration path exists for this formatVersion.");

    return document;
}

bool parseProjectJson (const juce::String& text, ProjectData& out, std::vector<std::string>& messages)
{
    // The guarded parse refuses text nested too deeply for the framework's
    // recursive parser, oversized text and number literals it would overflow on.
    juce::var document;
    if (! parseJsonGuarded (text, document) || document.isVoid())
    {
        messages.push_back ("JSON could not be parsed.");
        return false;
    }

    std::vector<std::string> migrationMessages;
    const auto migrated = migrateProjectDocument (document, migrationMessages);
    if (! migrationMessages.empty())
    {
        messages.insert (messages.end(), migrationMessages.begin(), migrationMessages.end());
        return false;
    }

    auto documentMessages = validateProjectDocument (migrated);
    if (! documentMessages.empty())
    {
        messages.insert (messages.end(), documentMessages.begin(), documentMessages.end());
        return false;
    }

    auto project = projectDataFromVar (migrated);

    auto dataMessages = validateProjectData (project);
    if (! dataMessages.empty())
    {
        messages.insert (messages.end(), dataMessages.begin(), dataMessages.end());
        return false;
    }

    out = std::move (project);
    return true;
}
} // namespace vellumar
