#include "project/ProjectJson.h"

#include "common/JsonHelpers.h"
#include "common/JsonReader.h"
#include "project/ProjectJsonKeys.h"
#include "project/ProjectValidation.h"

#include <algorithm>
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

namespace
{
bool contains (const std::vector<std::string>& messages, const char* message)
{
    return std::find (messages.begin(), messages.end(), message) != messages.end();
}

// The document check names the version and the format in fixed sentences of
// its own; every other finding is about the content.
ProjectParseFailure documentCheckFailure (const std::vector<std::string>& messages)
{
    if (contains (messages, unsupportedDocumentFormatVersionMessage))
        return ProjectParseFailure::unsupportedFormatVersion;
    if (contains (messages, unsupportedDocumentFormatMessage))
        return ProjectParseFailure::unsupportedFormat;
    return ProjectParseFailure::invalidDocument;
}

void append (std::vector<std::string>& messages, const std::vector<std::string>& more)
{
    messages.insert (messages.end(), more.begin(), more.end());
}
} // namespace

bool parseProjectJson (const juce::String& text, ProjectData& out, std::vector<std::string>& messages,
                       ProjectParseFailure& failure)
{
    // The reader refuses text past its limits (size, nesting, number length)
    // as it parses, as well as text that is not JSON.
    juce::var document;
    if (! parseJsonGuarded (text, document))
    {
        messages.push_back ("JSON could not be parsed.");
        failure = ProjectParseFailure::notJson;
        return false;
    }

    std::vector<std::string> migrationMessages;
    const auto migrated = migrateProjectDocument (document, migrationMessages);
    if (! migrationMessages.empty())
    {
        append (messages, migrationMessages);
        failure = isJsonObject (document) ? ProjectParseFailure::unsupportedFormatVersion
                                          : ProjectParseFailure::rootNotObject;
        return false;
    }

    const auto documentMessages = validateProjectDocument (migrated);
    if (! documentMessages.empty())
    {
        append (messages, documentMessages);
        failure = documentCheckFailure (documentMessages);
        return false;
    }

    auto project = projectDataFromVar (migrated);

    const auto dataMessages = validateProjectData (project);
    if (! dataMessages.empty())
    {
        append (messages, dataMessages);
        failure = ProjectParseFailure::invalidData;
        return false;
    }

    out = std::move (project);
    failure = ProjectParseFailure::none;
    return true;
}

bool parseProjectJson (const juce::String& text, ProjectData& out, std::vector<std::string>& messages)
{
    ProjectParseFailure failure;
    return parseProjectJson (text, out, messages, failure);
}
} // namespace vellumar
