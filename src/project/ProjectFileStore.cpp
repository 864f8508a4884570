#include "project/ProjectFileStore.h"

#include "calculator/SafeWriteResult.h"
#include "common/DocumentText.h"
#include "common/JsonReader.h"
#include "platform/FileChecks.h"
#include "platform/FileSystemCalls.h"
#include "project/ProjectJson.h"
#include "project/ProjectValidation.h"

#include <utility>

namespace vellumar
{
namespace
{
std::string fullPathOf (const juce::File& file)
{
    return file.getFullPathName().toStdString();
}

OperationResult loadFailure (ProjectParseFailure failure, std::vector<std::string> messages)
{
    return { classifyProjectLoadFailure (failure), "Project file could not be loaded.", std::move (messages) };
}

// A file that holds no text the reader can take: code 5, as for text that is
// not JSON, with the reason as the detail.
OperationResult notTextFailure (const char* reason)
{
    return { ResultCode::invalidData, "Project file could not be loaded.", { reason } };
}

constexpr const char* tooLargeMessage = "Project file is too large: the limit is 256 MB.";
static_assert (maxJsonTextBytes == 256u * 1024u * 1024u, "the message names the limit");

// UTF-16 takes more bytes as UTF-8, the reader's own form: such a text is
// measured before it is converted, and refused as soon as it passes the
// limit. The file is closed again before its text is parsed.
DocumentText readProjectText (const juce::File& file)
{
    juce::FileInputStream stream (file);
    if (stream.failedToOpen())
        return { DocumentTextError::unreadable, {} };
    return readDocumentText (stream, maxJsonTextBytes);
}

OperationResult unreadableFailure (const juce::File& file)
{
    return { ResultCode::unreadableFile, "Project file could not be read or is empty.", { fullPathOf (file) } };
}

// A folder or a read-only file in the target's place is not replaced; the
// temporary file is named when it could not be written.
const SafeWriteMessages saveMessages { .noPath = "No project file path was provided.",
                                       .protectedTarget = "Project file could not be safely replaced.",
                                       .cannotCreate = "Temporary project file could not be written.",
                                       .writeFailed = "Temporary project file could not be written.",
                                       .replaceFailed = "Project file could not be safely replaced.",
                                       .noPathCode = ResultCode::noFilePath,
                                       .withPaths = true };
} // namespace

std::int32_t classifyProjectLoadFailure (ProjectParseFailure failure)
{
    switch (failure)
    {
        case ProjectParseFailure::unsupportedFormatVersion: return static_cast<std::int32_t> (ResultCode::unsupportedFormatVersion);
        case ProjectParseFailure::unsupportedFormat:        return static_cast<std::int32_t> (ResultCode::unsupportedFormat);
        case ProjectParseFailure::none:
        case ProjectParseFailure::notJson:
        case ProjectParseFailure::rootNotObject:
        case ProjectParseFailure::invalidDocument:
        case ProjectParseFailure::invalidData:              break;
    }
    return static_cast<std::int32_t> (ResultCode::invalidData);
}

OperationResult validateProjectForSaving (const ProjectData& project)
{
    auto findings = validateProjectData (project);
    if (findings.empty())
        return {};
    return { ResultCode::invalidData, "Project data is not valid for saving.", std::move (findings) };
}

ProjectLoadResult loadProjectFile (const juce::File& file)
{
    ProjectLoadResult loaded;

    if (file.getFullPathName().isEmpty() || ! isRegularFile (file))
    {
        loaded.result = { ResultCode::fileNotFound, "Project file was not found.", { fullPathOf (file) } };
        return loaded;
    }

    if (! file.hasFileExtension (projectFileExtension))
    {
        loaded.result = { ResultCode::wrongFileExtension, "Project file must use the .vellumar extension.",
                          { fullPathOf (file) } };
        return loaded;
    }

    // A file larger than any text the reader accepts is not read into memory.
    if (file.getSize() > (juce::int64) maxJsonTextBytes)
    {
        loaded.result = notTextFailure (tooLargeMessage);
        return loaded;
    }

    const auto read = readProjectText (file);
    switch (read.error)
    {
        case DocumentTextError::none:
            break;
        case DocumentTextError::unreadable:
            loaded.result = unreadableFailure (file);
            return loaded;
        case DocumentTextError::notUtf8:
            // Read in another encoding, every text would change, and the next
            // save would write the damage.
            loaded.result = notTextFailure ("Project file is not valid UTF-8 text.");
            return loaded;
        case DocumentTextError::tooLarge:
            loaded.result = notTextFailure (tooLargeMessage);
            return loaded;
    }

    if (read.text.isEmpty())
    {
        loaded.result = unreadableFailure (file);
        return loaded;
    }

    std::vector<std::string> messages;
    ProjectParseFailure failure;
    if (! parseProjectJson (read.text, loaded.project, messages, failure))
        loaded.result = loadFailure (failure, std::move (messages));

    return loaded;
}

OperationResult saveProjectFile (const ProjectData& project, const juce::File& file)
{
    if (file.getFullPathName().isEmpty())
        return { saveMessages.noPathCode, saveMessages.noPath };

    if (! file.hasFileExtension (projectFileExtension))
        return { ResultCode::wrongFileExtension, "Project file must use the .vellumar extension.", { fullPathOf (file) } };

    const auto folder = file.getParentDirectory();
    if (! folder.isDirectory() && getFileSystemCalls().createFolder (folder))
        return { ResultCode::writeFailed, "Project file directory could not be created.", { fullPathOf (folder) } };

    if (auto validation = validateProjectForSaving (project); ! validation.isOk())
        return validation;

    // What is on disk must load as a valid project before it replaces anything.
    ProjectLoadResult readBack;
    const auto outcome = writeFileSafely (file, projectToJsonText (project).toStdString(),
                                          [&readBack] (const juce::File& temporary) {
                                              readBack = loadProjectFile (temporary);
                                              return readBack.result.isOk();
                                          });

    if (outcome.status == SafeWriteStatus::checkFailed)
        return { readBack.result.code, "Temporary project file failed validation after writing.",
                 std::move (readBack.result.details) };

    return toOperationResult (outcome, file, saveMessages);
}
} // namespace vellumar
