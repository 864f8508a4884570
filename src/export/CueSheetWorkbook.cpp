#include "export/CueSheetWorkbook.h"

#include "calculator/SafeWriteResult.h"
#include "export/CueSheetCells.h"
#include "export/CueSheetGuide.h"
#include "export/WorkbookParts.h"
#include "export/WorksheetXml.h"

namespace vellumar
{
void addZipPart (juce::ZipFile::Builder& builder, const juce::String& pathName, const juce::String& text)
{
    // The builder owns the stream, and the stream its copy of the bytes.
    auto* stream = new juce::MemoryInputStream (text.toRawUTF8(), text.getNumBytesAsUTF8(), true);
    builder.addEntry (stream, 6, pathName, juce::Time::getCurrentTime());
}

OperationResult exportCueSheetWorkbook (const ProjectData& project, const ExportDetails& details,
                                        const juce::File& destination)
{
    const auto cueSheet = buildWorksheetXml (buildCueSheetCells (project, details), cueSheetLastRow (project),
                                             cueSheetColumnWidths(), cueSheetHeaderRow, cueSheetHeaderRow, {});
    const auto guide = buildWorksheetXml (buildCueSheetGuideCells(), cueSheetGuideLastRow,
                                          cueSheetGuideColumnWidths(), 0, 0,
                                          { { cellReference (cueSheetGuideLinkRow, 1), "rId1" } });

    juce::ZipFile::Builder builder;
    addZipPart (builder, "[Content_Types].xml", buildContentTypesXml());
    addZipPart (builder, "_rels/.rels", buildPackageRelationshipsXml());
    addZipPart (builder, "xl/workbook.xml", buildWorkbookXml());
    addZipPart (builder, "xl/_rels/workbook.xml.rels", buildWorkbookRelationshipsXml());
    addZipPart (builder, "xl/styles.xml", buildStylesXml());
    addZipPart (builder, "xl/worksheets/sheet1.xml", cueSheet);
    addZipPart (builder, "xl/worksheets/sheet2.xml", guide);
    addZipPart (builder, "xl/worksheets/_rels/sheet2.xml.rels", buildGuideSheetRelationshipsXml (makerWebsiteAddress()));
    addZipPart (builder, "docProps/app.xml", buildAppPropertiesXml());
    addZipPart (builder, "docProps/core.xml", buildCorePropertiesXml());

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
