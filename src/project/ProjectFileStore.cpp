#include "project/ProjectFileStore.h"

#include "calculator/JsonText.h"
#include "calculator/SafeFileWrite.h"
#include "project/ProjectJson.h"
#include "project/ProjectValidation.h"

#include <algorithm>
#include <utility>

#if JUCE_LINUX || JUCE_MAC || JUCE_BSD
 #include <sys/stat.h>
#endif

namespace vellumar
{
namespace
{
std::string fullPathOf (const juce::File& file)
{
    return file.getFullPathName().toStdString();
}

// A folder, a device or a pipe is not a project file: reading a pipe would
// wait for a writer that may never come.
bool isRegularFile (const juce::File& file)
{
    if (! file.existsAsFile())
        return false;
   #if JUCE_LINUX || JUCE_MAC || JUCE_BSD
    struct stat info {};
    if (stat (file.getFullPathName().toRawUTF8(), &info) != 0)
        return false;
    return S_ISREG (info.st_mode);
   #else
    return true;
   #endif
}

OperationResult loadFailure (ProjectParseFailure failure, std::vector<std::string> messages)
{
    return { classifyProjectLoadFailure (failure), "Project file could not be loaded.", std::move (messages) };
}

// Writes the text as UTF-8 without a byte-order mark and checks that every
// byte reached the file.
bool writeText (const juce::File& file, const juce::String& text)
{
    juce::FileOutputStream stream (file);
    if (! stream.openedOk())
        return false;

    const auto* bytes = text.toRawUTF8();
    const auto numBytes = text.getNumBytesAsUTF8();
    const bool written = numBytes == 0 || stream.write (bytes, numBytes);
    stream.flush();
    return written && stream.getStatus().wasOk();
}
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

    // A file larger than any text the parser accepts is not read into memory.
    if (file.getSize() > (juce::int64) maxJsonTextBytes)
    {
        loaded.result = loadFailure (ProjectParseFailure::notJson, { "JSON could not be parsed." });
        return loaded;
    }

    const auto text = file.loadFileAsString();
    if (text.isEmpty())
    {
        loaded.result = { ResultCode::unreadableFile, "Project file could not be read or is empty.",
                          { fullPathOf (file) } };
        return loaded;
    }

    std::vector<std::string> messages;
    ProjectParseFailure failure;
    if (! parseProjectJson (text, loaded.project, messages, failure))
        loaded.result = loadFailure (failure, std::move (messages));

    return loaded;
}

OperationResult saveProjectFile (const ProjectData& project, const juce::File& file)
{
    if (file.getFullPathName().isEmpty())
        return { ResultCode::noFilePath, "No project file path was provided." };

    if (! file.hasFileExtension (projectFileExtension))
        return { ResultCode::wrongFileExtension, "Project file must use the .vellumar extension.", { fullPathOf (file) } };

    const auto folder = file.getParentDirectory();
    if (! folder.createDirectory().wasOk())
        return { ResultCode::writeFailed, "Project file directory could not be created.", { fullPathOf (folder) } };

    if (auto validation = validateProjectForSaving (project); ! validation.isOk())
        return validation;

    const auto text = projectToJsonText (project);

    // Deleted with this object unless it has replaced the target, so every
    // failure below leaves no temporary file behind.
    juce::TemporaryFile temporary (file);
    if (! writeText (temporary.getFile(), text))
        return { ResultCode::writeFailed, "Temporary project file could not be written.",
                 { fullPathOf (temporary.getFile()) } };

    // What is on disk must load as a valid project before it replaces anything.
    auto readBack = loadProjectFile (temporary.getFile());
    if (! readBack.result.isOk())
        return { readBack.result.code, "Temporary project file failed validation after writing.",
                 std::move (readBack.result.details) };

    // A folder in the target's place is not replaced, and neither is a file
    // its owner made read-only, which the move would happily replace.
    const bool protectedTarget = file.isDirectory() || (file.existsAsFile() && isFileMarkedReadOnly (file));
    if (protectedTarget || ! temporary.overwriteTargetFileWithTemporary())
        return { ResultCode::writeFailed, "Project file could not be safely replaced.", { fullPathOf (file) } };

    return {};
}
} // namespace vellumar
