/*
 * Builds the fixed XML parts of a spreadsheet package that holds two worksheets. Each part comes
 * back as a complete string with its declaration, added through withXmlDeclaration. The parts find
 * one another by path and relationship id: the package relationships point to the workbook and the
 * two property parts, the workbook names its sheets by rId1 and rId2, and the workbook
 * relationships resolve those ids to sheet1.xml, sheet2.xml and styles.xml. To rename a part or an
 * id, change it in the content types and in every builder that refers to it.
 */
#include "export/WorkbookParts.h"

#include "export/XmlText.h"

namespace vellumar
{
namespace
{
// Readers compare namespace URIs as exact strings, so they must stay as written.
const char* const mainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char* const relationshipsNamespace = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char* const packageRelationshipsNamespace = "http://schemas.openxmlformats.org/package/2006/relationships";
const char* const contentTypesNamespace = "http://schemas.openxmlformats.org/package/2006/content-types";
const char* const coreNamespace = "http://schemas.openxmlformats.org/package/2006/metadata/core-properties";
const char* const extendedNamespace = "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties";
const char* const variantTypesNamespace = "http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes";

// Relationship type URIs; a Relationship element states what its target is by one of these.
const char* const officeDocumentType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
const char* const corePropertiesType = "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties";
const char* const extendedPropertiesType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties";
const char* const worksheetType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
const char* const stylesType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
const char* const hyperlinkType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink";

// Goes into the property parts without escaping, so it must contain no XML special characters.
const char* const applicationName = "Vellumar 2";

// Only the target is escaped, because the id and type always come from the literals and constants
// in this file.
juce::String relationship (const char* id, const char* type, const juce::String& target)
{
    return juce::String ("<Relationship Id=\"") + id + "\" Type=\"" + type + "\" Target=\""
         + escapeXmlText (target) + "\"/>";
}

juce::String relationships (const juce::String& content)
{
    return withXmlDeclaration (juce::String ("<Relationships xmlns=\"") + packageRelationshipsNamespace + "\">"
                               + content + "</Relationships>");
}

// Gives one part its content type; a part with no Override falls back to the Default entry for its
// extension.
juce::String overrideEntry (const char* partName, const char* contentType)
{
    return juce::String ("<Override PartName=\"") + partName + "\" ContentType=\"" + contentType + "\"/>";
}

// A non-null flag names an empty element such as b or u, written before the size; every font uses
// the Calibri face.
juce::String font (const char* flag, const char* size, const char* colour)
{
    juce::String xml ("<font>");
    if (flag != nullptr)
        xml << "<" << flag << "/>";
    xml << "<sz val=\"" << size << "\"/><color rgb=\"" << colour << "\"/><name val=\"Calibri\"/></font>";
    return xml;
}

// A solid pattern paints with its foreground, so the colour goes in fgColor; bgColor is fixed.
juce::String solidFill (const char* colour)
{
    return juce::String ("<fill><patternFill patternType=\"solid\"><fgColor rgb=\"") + colour
         + "\"/><bgColor indexed=\"64\"/></patternFill></fill>";
}

juce::String thinEdge (const char* edge)
{
    return juce::String ("<") + edge + " style=\"thin\"><color rgb=\"FFD7DEE3\"/></" + edge + ">";
}

// A cell format that points into the fonts, fills and borders lists by index. applyFlags is pasted
// as written after xfId, so it must begin with a space. A null alignment closes the element at
// once; otherwise the alignment goes in a child element.
juce::String cellFormat (int fontId, int fillId, int borderId, const char* applyFlags, const char* alignment)
{
    juce::String xml;
    xml << "<xf numFmtId=\"0\" fontId=\"" << fontId << "\" fillId=\"" << fillId << "\" borderId=\"" << borderId
        << "\" xfId=\"0\"" << applyFlags;
    if (alignment == nullptr)
        return xml + "/>";
    return xml + "><alignment " + alignment + "/></xf>";
}
} // namespace

// The Override entries must name exactly the parts the package holds, including both worksheets.
juce::String buildContentTypesXml()
{
    const auto worksheet = "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";
    return withXmlDeclaration (
        juce::String ("<Types xmlns=\"") + contentTypesNamespace + "\">"
        + "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        + "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        + overrideEntry ("/xl/workbook.xml", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml")
        + overrideEntry ("/xl/worksheets/sheet1.xml", worksheet)
        + overrideEntry ("/xl/worksheets/sheet2.xml", worksheet)
        + overrideEntry ("/xl/styles.xml", "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml")
        + overrideEntry ("/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml")
        + overrideEntry ("/docProps/app.xml", "application/vnd.openxmlformats-officedocument.extended-properties+xml")
        + "</Types>");
}

// rId1 marks the workbook as the package's main document.
juce::String buildPackageRelationshipsXml()
{
    return relationships (relationship ("rId1", officeDocumentType, "xl/workbook.xml")
                          + relationship ("rId2", corePropertiesType, "docProps/core.xml")
                          + relationship ("rId3", extendedPropertiesType, "docProps/app.xml"));
}

// The sheets in tab order; each r:id must exist in buildWorkbookRelationshipsXml, so rId1 opens
// sheet1.xml and rId2 opens sheet2.xml.
juce::String buildWorkbookXml()
{
    return withXmlDeclaration (
        juce::String ("<workbook xmlns=\"") + mainNamespace + "\" xmlns:r=\"" + relationshipsNamespace + "\">"
        + "<sheets>"
        + "<sheet name=\"Cue Sheet\" sheetId=\"1\" r:id=\"rId1\"/>"
        + "<sheet name=\"Cue Sheet Guide\" sheetId=\"2\" r:id=\"rId2\"/>"
        + "</sheets></workbook>");
}

juce::String buildWorkbookRelationshipsXml()
{
    return relationships (relationship ("rId1", worksheetType, "worksheets/sheet1.xml")
                          + relationship ("rId2", worksheetType, "worksheets/sheet2.xml")
                          + relationship ("rId3", stylesType, "styles.xml"));
}

// Each count attribute must equal the number of entries that follow it. The cellXfs order must
// match the CellStyle indices in WorksheetXml.h, because cells refer to formats only by position.
juce::String buildStylesXml()
{
    juce::String xml;
    xml << "<styleSheet xmlns=\"" << mainNamespace << "\">";

    // Font ids 0 to 4: regular, large bold, bold in a second colour, bold, and underlined.
    xml << "<fonts count=\"5\">"
        << font (nullptr, "11", "FF1F2933")
        << font ("b", "16", "FF1F2933")
        << font ("b", "11", "FFFFFFFF")
        << font ("b", "11", "FF1F2933")
        << font ("u", "11", "FF0563C1")
        << "</fonts>";

    // The first two fills are the none and gray125 patterns that the format reserves at ids 0 and
    // 1, so the solid fills take ids 2 to 4.
    xml << "<fills count=\"5\">"
        << "<fill><patternFill patternType=\"none\"/></fill>"
        << "<fill><patternFill patternType=\"gray125\"/></fill>"
        << solidFill ("FFE8EEF2")
        << solidFill ("FF1F4E78")
        << solidFill ("FFF4F7F9")
        << "</fills>";

    // Border 0 draws nothing, and border 1 draws a thin line on all four sides.
    xml << "<borders count=\"2\">"
        << "<border><left/><right/><top/><bottom/><diagonal/></border>"
        << "<border>" << thinEdge ("left") << thinEdge ("right") << thinEdge ("top") << thinEdge ("bottom")
        << "<diagonal/></border>"
        << "</borders>";

    xml << "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>";

    const auto topWrapped = "vertical=\"top\" wrapText=\"1\"";
    // Formats 0 to 6 in CellStyle order. For example, header (3) takes font 2, fill 3 and border
    // 1, and is centred both ways and wrapped. guideTerm (2) and data (4) share border 1 and
    // top-aligned wrapping but use fills 2 and 4. Title, sectionHeading and link change only the
    // font.
    xml << "<cellXfs count=\"7\">"
        << cellFormat (0, 0, 0, " applyAlignment=\"1\"", topWrapped)
        << cellFormat (1, 0, 0, " applyFont=\"1\"", nullptr)
        << cellFormat (3, 2, 1, " applyFill=\"1\" applyBorder=\"1\" applyAlignment=\"1\"", topWrapped)
        << cellFormat (2, 3, 1, " applyFont=\"1\" applyFill=\"1\" applyBorder=\"1\" applyAlignment=\"1\"",
                       "horizontal=\"center\" vertical=\"center\" wrapText=\"1\"")
        << cellFormat (0, 4, 1, " applyFill=\"1\" applyBorder=\"1\" applyAlignment=\"1\"", topWrapped)
        << cellFormat (3, 0, 0, " applyFont=\"1\"", nullptr)
        << cellFormat (4, 0, 0, " applyFont=\"1\"", nullptr)
        << "</cellXfs>";

    xml << "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>";
    xml << "</styleSheet>";
    return withXmlDeclaration (xml);
}

juce::String buildAppPropertiesXml()
{
    return withXmlDeclaration (juce::String ("<Properties xmlns=\"") + extendedNamespace + "\" xmlns:vt=\""
                               + variantTypesNamespace + "\"><Application>" + applicationName
                               + "</Application></Properties>");
}

// The guide sheet's own .rels part. TargetMode External marks the address as lying outside the
// package, and rId1 must match the relationshipId given for the guide sheet's hyperlink cell.
juce::String buildGuideSheetRelationshipsXml (const juce::String& address)
{
    return relationships ("<Relationship Id=\"rId1\" Type=\"" + juce::String (hyperlinkType) + "\" Target=\""
                          + escapeXmlText (address) + "\" TargetMode=\"External\"/>");
}

juce::String buildCorePropertiesXml (const juce::Time& generatedAt)
{
    // The created and modified elements both receive this one stamp, typed as W3CDTF.
    const auto stamp = generatedAt.toISO8601 (true);

    juce::String xml;
    xml << "<cp:coreProperties xmlns:cp=\"" << coreNamespace << "\""
        << " xmlns:dc=\"http://purl.org/dc/elements/1.1/\""
        << " xmlns:dcterms=\"http://purl.org/dc/terms/\""
        << " xmlns:dcmitype=\"http://purl.org/dc/dcmitype/\""
        << " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
        << "<dc:title>Cue Sheet</dc:title>"
        << "<dc:creator>" << applicationName << "</dc:creator>"
        << "<cp:lastModifiedBy>" << applicationName << "</cp:lastModifiedBy>"
        << "<dcterms:created xsi:type=\"dcterms:W3CDTF\">" << stamp << "</dcterms:created>"
        << "<dcterms:modified xsi:type=\"dcterms:W3CDTF\">" << stamp << "</dcterms:modified>"
        << "</cp:coreProperties>";
    return withXmlDeclaration (xml);
}
} // namespace vellumar
