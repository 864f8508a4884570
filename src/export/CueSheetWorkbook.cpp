#include "export/CueSheetWorkbook.h"

#include "calculator/SafeWriteResult.h"
#include "export/CueSheetCells.h"
#include "export/CueSheetGuide.h"
#include "export/WorkbookParts.h"
#include "export/WorksheetXml.h"

namespace vellumar
{
namespace
{
// A zip entry's time counts seconds in steps of two, but the framework's zip
// writer stores the seconds themselves, so that from 32 seconds on they spill
// into the minutes (23:59:59 reads back as 00:00 the next day). Handing it
// half the seconds gives the entry its own time to the two seconds.
juce::Time forZipEntry (const juce::Time& time)
{
    return juce::Time (time.getYear(), time.getMonth(), time.getDayOfMonth(), time.getHours(), time.getMinutes(),
                       time.getSeconds() / 2, 0, true);
}
} // namespace

void addZipPart (juce::ZipFile::Builder& builder, const juce::String& pathName, const juce::String& text,
                 const juce::Time& time)
{
    // The builder owns the stream, and the stream its copy of the bytes.
    auto* stream = new juce::MemoryInputStream (text.toRawUTF8(), text.getNumBytesAsUTF8(), true);
    builder.addEntry (stream, 6, pathName, forZipEntry (time));
}

OperationResult exportCueSheetWorkbook (const ProjectData& project, const ExportDetails& details,
                                        const juce::File& destination, const juce::Time& generatedAt)
{
    const auto cueSheet = buildWorksheetXml (buildCueSheetCells (project, details, generatedAt), cueSheetLastRow (project),
                                             cueSheetColumnWidths(), cueSheetHeaderRow, cueSheetHeaderRow, {});
    const auto guide = buildWorksheetXml (buildCueSheetGuideCells(), cueSheetGuideLastRow,
                                          cueSheetGuideColumnWidths(), 0, 0,
                                          { { cellReference (cueSheetGuideLinkRow, 1), "rId1" } });

    juce::ZipFile::Builder builder;
    const auto addPart = [&] (const juce::String& pathName, const juce::String& text)
    { addZipPart (builder, pathName, text, generatedAt); };

    addPart ("[Content_Types].xml", buildContentTypesXml());
    addPart ("_rels/.rels", buildPackageRelationshipsXml());
    addPart ("xl/workbook.xml", buildWorkbookXml());
    addPart ("xl/_rels/workbook.xml.rels", buildWorkbookRelationshipsXml());
    addPart ("xl/styles.xml", buildStylesXml());
    addPart ("xl/worksheets/sheet1.xml", cueSheet);
    addPart ("xl/worksheets/sheet2.xml", guide);
    addPart ("xl/worksheets/_rels/sheet2.xml.rels", buildGuideSheetRelationshipsXml (makerWebsiteAddress()));
    addPart ("docProps/app.xml", buildAppPropertiesXml());
    addPart ("docProps/core.xml", buildCorePropertiesXml (generatedAt));

    // The whole package is made in memory, so that the file is only touched
    // once there is something complete to put there.
    juce::MemoryOutputStream package;
    if (! builder.writeToStream (package, nullptr))
        return { ResultCode::writeFailed, "Could not write the Cue Sheet workbook." };

    const char* const cannotCreate = "Could not create the temporary Cue Sheet file.";
    const SafeWriteMessages messages { .noPath = cannotCreate,
                                       .protectedTarget = cannotCreate,
                                       .cannotCreate = cannotCreate,
                                       .writeFailed = "Could not finish writing the Cue Sheet workbook.",
                                       .replaceFailed = "Could not safely replace the Cue Sheet file." };

    return toOperationResult (writeFileSafely (destination, package.getData(), package.getDataSize()), destination,
                              messages);
}
} // namespace vellumar
