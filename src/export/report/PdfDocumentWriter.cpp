/*
 * Builds a one-page PDF 1.4 file around a given content stream and its images, then writes it
 * through writeFileSafely. Object numbers are fixed by position: 1 is the catalog, 2 the page
 * tree, 3 the page, 4 and 5 the fonts, one object per image from 6 on, and the content stream
 * last. pageObject and serialiseDocument must keep this numbering in step.
 */
#include "export/report/PdfDocumentWriter.h"

#include "calculator/SafeWriteResult.h"

#include <cstdio>

namespace vellumar
{
namespace
{
const char* const createFailedMessage = "Could not create the PDF file.";
const char* const writeFailedMessage = "Could not write the PDF file.";

// The fonts carry WinAnsiEncoding because page text is written in that encoding.
const char* const helveticaFont =
    "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>";
const char* const helveticaBoldFont =
    "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>";

// Images become XObject resources numbered from 6 in list order, and the contents reference
// follows them at 6 + images.size().
std::string pageObject (const std::vector<PdfImage>& images)
{
    std::string page = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] "
                       "/Resources << /Font << /F1 4 0 R /F2 5 0 R >>";

    if (! images.empty())
    {
        page += " /XObject <<";

        for (std::size_t i = 0; i < images.size(); ++i)
            page += " /" + images[i].name.toStdString() + " " + std::to_string (i + 6) + " 0 R";

        page += " >>";
    }

    page += " >> /Contents " + std::to_string (6 + images.size()) + " 0 R >>";
    return page;
}

std::string imageObject (const PdfImage& image)
{
    return "<< /Type /XObject /Subtype /Image /Width " + std::to_string (image.width)
         + " /Height " + std::to_string (image.height)
         + " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Length " + std::to_string (image.rgb.size())
         + " >>\nstream\n" + image.rgb + "\nendstream";
}

std::string contentObject (const std::string& content)
{
    // Length counts only the content bytes between the stream and endstream keywords.
    return "<< /Length " + std::to_string (content.size()) + " >>\nstream\n" + content + "endstream";
}

std::string crossReferenceEntry (std::size_t offset)
{
    // Each entry is exactly 20 bytes: a ten-digit offset, a space, a five-digit generation, a
    // space, n, a space and a line feed, as the cross-reference format requires.
    char entry[32];
    std::snprintf (entry, sizeof (entry), "%010llu 00000 n \n", static_cast<unsigned long long> (offset));
    return entry;
}

std::string serialiseDocument (const std::string& content, const std::vector<PdfImage>& images)
{
    std::vector<std::string> bodies;
    bodies.reserve (6 + images.size());
    bodies.emplace_back ("<< /Type /Catalog /Pages 2 0 R >>");
    bodies.emplace_back ("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    bodies.push_back (pageObject (images));
    bodies.emplace_back (helveticaFont);
    bodies.emplace_back (helveticaBoldFont);

    for (const auto& image : images)
        bodies.push_back (imageObject (image));

    bodies.push_back (contentObject (content));

    // A size estimate: 64 spare bytes per object cover its header and end lines and its xref
    // entry, and 1024 cover the rest.
    std::size_t total = 1024;

    for (const auto& body : bodies)
        total += body.size() + 64;

    std::string document;
    document.reserve (total);
    document += "%PDF-1.4\n";

    std::vector<std::size_t> offsets;
    offsets.reserve (bodies.size());

    for (std::size_t k = 0; k < bodies.size(); ++k)
    {
        // The xref needs the exact byte offset of each object, and body k is written as object k +
        // 1.
        offsets.push_back (document.size());
        document += std::to_string (k + 1) + " 0 obj\n";
        document += bodies[k];
        document += "\nendobj\n";
    }

    const auto crossReferenceOffset = document.size();
    document += "xref\n0 " + std::to_string (bodies.size() + 1) + "\n";
    // Object 0 heads the free list with generation 65535, which is why Size is one more than the
    // number of bodies.
    document += "0000000000 65535 f \n";

    for (const auto offset : offsets)
        document += crossReferenceEntry (offset);

    document += "trailer\n<< /Size " + std::to_string (bodies.size() + 1) + " /Root 1 0 R >>\n";
    document += "startxref\n" + std::to_string (crossReferenceOffset) + "\n%%EOF\n";
    return document;
}
} // namespace

OperationResult writePdfDocument (const juce::File& destination, const std::string& content,
                                  const std::vector<PdfImage>& images)
{
    const auto document = serialiseDocument (content, images);

    // The five failure kinds map to two messages: path, protection and creation failures use the
    // create message, and write and replace failures use the write message.
    const SafeWriteMessages messages { .noPath = createFailedMessage,
                                       .protectedTarget = createFailedMessage,
                                       .cannotCreate = createFailedMessage,
                                       .writeFailed = writeFailedMessage,
                                       .replaceFailed = writeFailedMessage };

    return toOperationResult (writeFileSafely (destination, document), destination, messages);
}
} // namespace vellumar
