// Where the PDF printer puts its documents: a file named after the document in the chosen
// folder (the user's documents folder by default), never replacing an existing file.
#pragma once

#include "platform/kernel/result.h"

#include <string>
#include <string_view>
#include <vector>

namespace w16::printer {

// XDG_DOCUMENTS_DIR of user-dirs.dirs, else ~/Documents when it exists, else the home folder.
std::string DocumentsFolder();

// The folder a PDF printer's setting names: the documents folder when empty, "~" and
// relative paths taken from the home folder.
std::string OutputFolder(const std::string& chosen);

// Text of the Windows code page as UTF-8, control and unassigned characters as '_'.
std::string Utf8Of(std::string_view ansi);

// The document name made safe as the last part of a path, with ".pdf".
std::string PdfFileNameFor(std::string_view documentName);

// Writes bytes to folder/fileName, or to "name (2).pdf" and on when that exists, through a
// temporary file so that no half-written document is ever seen. Returns the path written.
Result<std::string> WriteNewPdf(const std::string& folder, const std::string& fileName,
                                const std::vector<unsigned char>& bytes);

} // namespace w16::printer
