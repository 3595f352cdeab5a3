// The program with a birthday stored, for printing: the documents the PDF printer wrote and
// the check that one of them is the chart of the program's state.
#pragma once

#include <filesystem>
#include <vector>

#include "tests/app/program_fixture.h"

namespace apptest {

class PrintProgram : public Program {
  protected:
    void SetUp() override;

    std::vector<std::filesystem::path> Prints() const;
    std::string Field(HWND dialog, int id) const;
    void ClickButton(HWND dialog, int id);
    // A WIN.INI value.
    std::string Profile(const char* section, const char* key) const;
    // Runs the job as Print does, on the current printer, with the progress box watched:
    // the percentages it was sent, in order. It presses Cancel as the page starts to spool
    // when told to.
    std::vector<int> PrintWatched(bool cancelWhileSpooling);
    // The one document printed is the chart of the program's state, everything where the
    // page puts it; the PNG stays in the build folder for a look. The document is removed.
    void ExpectChartPrinted(const std::string& pngName);
};

} // namespace apptest
