// The form builder and the detail settings as a user drives them from the print
// confirmation, and what they change on the printed page and in the settings file.
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>

#include "print/chart_state.h"
#include "print/print_job.h"
#include "settings/printer_layout.h"
#include "tests/app/print_fixture.h"

namespace apptest {
namespace {

constexpr int FORM = 5022, DETAIL = 5025;

class PrintLayout : public PrintProgram {
  protected:
    // Steps that open the form builder from the confirmation dialog.
    std::vector<Step> OpenFormBuilder() {
        // The dialogs are looked up when a step runs, not when the list is built, as none of them
        // is open yet.
        return {[this] { Menu("cp"); },
                [this] { ClickButton(Dialog("Biorhythm Printing Job"), FORM); },
                [this] { ASSERT_NE(Dialog("Form Builder"), 0); }};
    }
    // Builds on OpenFormBuilder, so three dialogs lie on top of each other afterwards, and a test
    // has to close them from the top down.
    std::vector<Step> OpenDetails() {
        std::vector<Step> steps = OpenFormBuilder();
        steps.push_back([this] { ClickButton(Dialog("Form Builder"), DETAIL); });
        steps.push_back([this] { ASSERT_NE(Dialog("Detail setting"), 0); });
        return steps;
    }
    static void Then(std::vector<Step>& steps, std::vector<Step> more) {
        steps.insert(steps.end(), more.begin(), more.end());
    }
    // Each step types one box: the keys arrive once the step is over.
    std::vector<Step> TypeInto(const char* caption,
                               std::vector<std::pair<int, std::string>> boxes) {
        std::vector<Step> steps;
        // The id and text are copied into the step, since the list of boxes is gone when it runs.
        // The caption is kept as a bare pointer and must outlive Run, as a literal does.
        for (const auto& [id, text] : boxes)
            steps.push_back([this, caption, id, text] { Type(Dialog(caption), id, text); });
        return steps;
    }
    // OK (or Print) in each dialog named, from the top one down.
    std::vector<Step> Confirm(std::vector<const char*> captions) {
        std::vector<Step> steps;
        // The order matters: a dialog lower down can be confirmed only after the one above it has
        // closed.
        for (const char* caption : captions)
            steps.push_back([this, caption] {
                ASSERT_NE(Dialog(caption), 0);
                ClickButton(Dialog(caption), IDOK);
            });
        return steps;
    }
};

TEST_F(PrintLayout, TheFormBuilderKeepsItsValuesInRange) {
    struct Case {
        const char *width, *height, *curve;
        int16_t pcWidth, pcHeight, ptLines;
    };
    // Typed values and what must come of them: a width of 120 is cut to 96, heights of 5 and -9
    // are raised to 8, and a curve width of 0 becomes 1 while 7 becomes 3. A width that is no
    // number comes out as 30. The last row is in range and passes unchanged.
    const Case cases[] = {
        {"120", "5", "0", 96, 8, 1},
        {"wide", "75", "3", 30, 75, 3},
        {"30", "-9", "7", 30, 8, 3},
        {"64", "40", "2", 64, 40, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.width) + " x " + c.height + ", " + c.curve);
        std::vector<Step> steps = OpenFormBuilder();
        steps.push_back([this] {
            HWND form = Dialog("Form Builder");
            // The printable area in pixels: at 300 dots per inch, 2400 by 3150 is 8 by 10.5
            // inches.
            EXPECT_EQ(Text(GetDlgItem(form, 31000)), "2400");
            EXPECT_EQ(Text(GetDlgItem(form, 31001)), "3150");
            EXPECT_EQ(Text(GetDlgItem(form, 30000)), std::to_string(PcWidth));
        });
        Then(steps,
             TypeInto("Form Builder", {{30000, c.width}, {30001, c.height}, {30002, c.curve}}));
        Then(steps, Confirm({"Form Builder"}));
        // The case is copied into the step, so the step does not depend on the loop variable.
        steps.push_back([this, c] {
            EXPECT_EQ(PcWidth, c.pcWidth);
            EXPECT_EQ(PcHeight, c.pcHeight);
            EXPECT_EQ(PtLines, c.ptLines);
            // The box follows at once.
            const BoxGeometry box = GETPRTVALUE(2400, 3150, c.pcWidth, c.pcHeight);
            // The globals are compared with a separate calculation from the expected sizes, which
            // shows that OK recomputed the box and did not just store the numbers.
            EXPECT_EQ(PboxHorz, box.pboxHorz);
            EXPECT_EQ(PboxVert, box.pboxVert);
            // Leaves the confirmation without printing, hence the empty print folder below.
            Press(VK_ESCAPE);
        });
        Run(steps);
        EXPECT_TRUE(Prints().empty());
        Restart();
    }
}

TEST_F(PrintLayout, TheFormBuilderShapesThePrintedPage) {
    std::vector<Step> steps = OpenFormBuilder();
    Then(steps, TypeInto("Form Builder", {{30000, "60"}, {30001, "30"}, {30002, "3"}}));
    steps.push_back([this] {
        HWND form = Dialog("Form Builder");
        ClickButton(form, 7000); // critical days off
    });
    // A face for the small text, then another for the title: both are taken.
    steps.push_back([this] { ClickButton(Dialog("Form Builder"), 7002); });
    steps.push_back([this] {
        // CB_SETCURSEL sends no selection notice to the dialog, so the face must be read from the
        // list when button 7001 switches to the other text. The check of TextSmall below depends
        // on that.
        SendDlgItemMessage(Dialog("Form Builder"), 7004, CB_SETCURSEL, GETFONTNUMBER("Courier"), 0);
        ClickButton(Dialog("Form Builder"), 7001);
    });
    steps.push_back([this] {
        HWND list = GetDlgItem(Dialog("Form Builder"), 7004);
        // After the switch, the list shows the title's own face and not the Courier just chosen
        // for the small text.
        EXPECT_EQ(SendMessage(list, CB_GETCURSEL, 0, 0), GETFONTNUMBER("Times New Roman"));
        // No further switch follows, so OK itself has to take this last choice.
        SendMessage(list, CB_SETCURSEL, GETFONTNUMBER("Arial"), 0);
    });
    Then(steps, Confirm({"Form Builder", "Biorhythm Printing Job"}));
    steps.push_back([this] {
        EXPECT_EQ(PcWidth, 60);
        EXPECT_EQ(PcHeight, 30);
        EXPECT_EQ(PtLines, 3);
        EXPECT_EQ(ShowDanger, 0);
        EXPECT_STREQ(TextBio, "Arial");
        EXPECT_STREQ(TextSmall, "Courier");
        EXPECT_STREQ(TextNormal, "Arial");
        EXPECT_EQ(PboxHorz, GETPRTVALUE(2400, 3150, 60, 30).pboxHorz);
        ExpectChartPrinted("printed-chart-form.png");
    });
    Run(steps);
}

TEST_F(PrintLayout, DetailDefaultShowsTheDefaultsAndLeavesTheRest) {
    // The stored numbers differ from the defaults in all sixteen fields, so a field that Default
    // missed would show up. The line style 2,1 is stored to see that Default leaves it alone.
    WriteIni("[Biorhythm]\nSuperUserBirthday=1990,5,17\n[Printer]\nFontHeight=3,1.5,2\n"
             "FontSize=0.5,0.5,0.5\nTitlePosition=8\nBioBoxPos=1\nTextPosition=2\n"
             "InfoTextPos=4,3\nTextGap=1,1,1,1,1\nPLineStyle=2,1\n");
    // The ids follow the order of the keys: three heights, three sizes, the title, box and text
    // positions, two info positions and five gaps.
    const int fields[] = {30000, 30001, 30002, 30003, 30004, 30005, 30006, 30007,
                          30008, 30009, 30010, 30011, 30012, 30013, 30014, 30015};
    const std::vector<std::string> defaults = {"2.8", "1.4",  "1.8", "0.62", "0.6", "0.59",
                                               "5",   "0.66", "4",   "3",    "2",   "1.6",
                                               "2.8", "2.0",  "1.2", "1.2"};
    std::vector<std::string> before, after;
    std::vector<Step> steps = OpenDetails();
    steps.push_back([&, this] {
        HWND detail = Dialog("Detail setting");
        for (int id : fields)
            before.push_back(Text(GetDlgItem(detail, static_cast<int16_t>(id))));
        // This button is Default; the fields are read again only in the next step, once it has
        // acted.
        ClickButton(detail, 10001);
    });
    steps.push_back([&, this] {
        HWND detail = Dialog("Detail setting");
        for (int id : fields)
            after.push_back(Text(GetDlgItem(detail, static_cast<int16_t>(id))));
        // Buttons 7008 and 7010 stand for the stored 2,1, so the line settings have survived
        // Default.
        EXPECT_TRUE(IsDlgButtonChecked(detail, 7008));
        EXPECT_TRUE(IsDlgButtonChecked(detail, 7010));
        EXPECT_EQ(Text(GetDlgItem(detail, 30016)), std::to_string(PleftX));
        Press(VK_ESCAPE);
    });
    // With the Escape above, three in all: detail, form builder, confirmation.
    Then(steps, {[this] { Press(VK_ESCAPE); }, [this] { Press(VK_ESCAPE); }});
    Run(steps);
    // The boxes show a fixed number of decimals, so a stored 3 reads 3.0.
    EXPECT_EQ(before,
              (std::vector<std::string>{"3.0", "1.5", "2.0", "0.5", "0.5", "0.5", "8", "1.0", "2",
                                        "4", "3", "1.0", "1.0", "1.0", "1.0", "1.0"}));
    EXPECT_EQ(after, defaults);
}

// The [Printer] keys and values of the settings file.
std::map<std::string, std::string> PrinterKeys(const std::string& ini) {
    std::map<std::string, std::string> keys;
    std::istringstream lines(ini);
    bool printer = false;
    for (std::string line; std::getline(lines, line);) {
        // The settings file may end its lines with CR and LF; getline removes only the LF, and a
        // CR left behind would spoil both the section test and the values.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A section line switches the collecting on or off. Other lines are split at their first
        // '=', so a value may contain another one, and for a repeated key the last value wins.
        if (!line.empty() && line[0] == '[')
            printer = line == "[Printer]";
        else if (printer && line.find('=') != std::string::npos)
            keys[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
    }
    return keys;
}

TEST_F(PrintLayout, DetailSaveTakesAndWritesTheDetailKeysAtOnce) {
    std::string before, saved;
    std::vector<Step> steps = OpenDetails();
    // Read with the dialogs already open, so the later difference comes from Save and not from the
    // start of the program.
    steps.push_back([&, this] { before = ReadIni(); });
    // Out-of-range and unreadable input on purpose: -3 becomes 0 for the title, 0 becomes 1 for
    // the date gap, "x" falls back to 1.6, and 3.25 is taken as typed.
    Then(steps,
         TypeInto("Detail setting", {{30006, "-3"}, {30010, "0"}, {30000, "3.25"}, {30011, "x"}}));
    // A line button is clicked before Save to show that Save passes it by: ShowLine is still 1
    // afterwards.
    steps.push_back([this] { ClickButton(Dialog("Detail setting"), 7006); });
    steps.push_back([this] { ClickButton(Dialog("Detail setting"), 10006); });
    steps.push_back([&, this] {
        saved = ReadIni();
        Press(VK_ESCAPE); // Cancel after Save
    });
    steps.push_back([this] {
        EXPECT_EQ(Dialog("Detail setting"), 0);
        // Checked after Cancel: what Save has taken stays in the globals and is not rolled back.
        EXPECT_EQ(TitlePos, 0);
        EXPECT_EQ(InfoTextPos2, 1);
        EXPECT_DOUBLE_EQ(FontHeight1, 3.25);
        EXPECT_DOUBLE_EQ(TextGap1, 1.6);
        EXPECT_EQ(ShowLine, 1) << "the line buttons are not taken by Save";
        Press(VK_ESCAPE);
    });
    steps.push_back([this] { Press(VK_ESCAPE); });
    Run(steps);

    const std::map<std::string, std::string> keys = PrinterKeys(saved);
    EXPECT_EQ(PrinterKeys(before), (std::map<std::string, std::string>{}));
    std::vector<std::string> names;
    for (const auto& [key, value] : keys)
        names.push_back(key);
    // The map sorts its keys, so the names come in alphabetical order. PLineStyle is missing
    // because Save does not take the line buttons.
    EXPECT_EQ(names, (std::vector<std::string>{"BioBoxPos", "FontHeight", "FontSize", "InfoTextPos",
                                               "TextGap", "TextPosition", "TitlePosition"}));
    EXPECT_EQ(keys.at("TitlePosition"), "0");
    EXPECT_EQ(keys.at("InfoTextPos"), "3,1");
    // Nothing before [Printer] changed.
    EXPECT_EQ(saved.rfind(before, 0), 0u) << saved;
}

TEST_F(PrintLayout, TheDetailDialogShapesTheGridAndTheDateGap) {
    struct Case {
        const char* name;
        int lines, style; // radio buttons
        int16_t showLine, lineStyle;
    };
    // Buttons 7006, 7007 and 7008 give ShowLine 0, 1 and 2; 7009 and 7010 give LineStyle 0 and 1.
    // The three rows cover each of these values at least once.
    const Case cases[] = {
        {"printed-chart-no-grid.png", 7006, 7009, 0, 0},
        {"printed-chart-every-day.png", 7008, 7010, 2, 1},
        {"printed-chart-5-days-solid.png", 7007, 7010, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Step> steps = OpenDetails();
        steps.push_back([this, c] { ClickButton(Dialog("Detail setting"), c.lines); });
        steps.push_back([this, c] { ClickButton(Dialog("Detail setting"), c.style); });
        Then(steps, TypeInto("Detail setting", {{30010, "1"}}));
        // All three dialogs must be confirmed, because only the last one starts the print.
        Then(steps, Confirm({"Detail setting", "Form Builder", "Biorhythm Printing Job"}));
        steps.push_back([this, c] {
            EXPECT_EQ(ShowLine, c.showLine);
            EXPECT_EQ(LineStyle, c.lineStyle);
            EXPECT_EQ(InfoTextPos2, 1);
            // Removes the document after the check, so the next case again finds exactly one.
            ExpectChartPrinted(c.name);
        });
        Run(steps);
        Restart();
    }
}

} // namespace
} // namespace apptest
