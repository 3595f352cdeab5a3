/*
 * Collects the texts that the drawing tests run over and works out the pixel areas they must fit.
 * everyKoreanText joins the string-table entries with the harmony texts and gives each a dialog
 * and an ink; textArea turns that dialog's template size into pixels by measuring the dialog font.
 */
#include "tests/hangul/korean_texts.h"

#include "gdi.h"
#include "hangul/harmonytexts.h"
#include "platform/gdi/dc_hooks.h"
#include "platform/gdi/surface.h"
#include "platform/user/resources/resource_data.h"
#include "resources/program_resources.h"

#include <gtest/gtest.h>

#include <cstring>

std::map<int, std::string> koreanStrings() {
    std::map<int, std::string> strings;
    for (const w16::res::StringEntry& s : ProgramResources().strings)
        if (s.id <= 5 || (s.id >= 100 && s.id <= 126) || s.id == 200)
            strings[s.id] = s.text;
    return strings;
}

// A dialog entry without a text name is passed over before strcmp can see a null pointer. If
// nothing matches, the test is marked failed but goes on with an empty area.
AreaUnits textAreaUnits(const char* dialog) {
    for (const auto& d : ProgramResources().dialogs)
        if (d.name.text && std::strcmp(d.name.text, dialog) == 0)
            for (const w16::res::DialogItemTemplate& item : d.data->items)
                if (item.id == 31000)
                    return {item.cx, item.cy};
    ADD_FAILURE() << "no text area in " << dialog;
    return {0, 0};
}

std::vector<Shown> everyKoreanText() {
    std::vector<Shown> all;
    for (const auto& [id, text] : koreanStrings()) {
        if (id <= 5)
            all.push_back({"help" + std::to_string(id), text, "HelpBio", RGB(128, 0, 0)});
        else if (id == 200)
            all.push_back({"partnerhelp", text, "DayInform", RGB(255, 0, 255)});
        else
            all.push_back({"advice" + std::to_string(id), text, "DayInform", RGB(0, 128, 0)});
    }
    // A harmony text is listed once for each of its two dialogs, so the dialog goes into the name
    // to keep the names distinct.
    for (int n = 0; n < HarmonyTextCount; ++n)
        for (const char* dialog : {"Harmony", "Harmony2"})
            all.push_back({"harmony" + std::to_string(n) + "_" + dialog, HarmonyTexts[n], dialog, RGB(0, 0, 128)});
    return all;
}

RECT textArea(const char* dialog) {
    w16::Surface probe(1, 1);
    const HDC dc = w16::CreateSurfaceDC(probe, {0, 0}, w16::Region(probe.rect()), nullptr);
    // A negative height asks for the character height without internal leading. Adding 36 before
    // dividing by 72 rounds to the nearest pixel: at 96 dots per inch (768 + 36) / 72 gives 11.
    const HFONT helv = CreateFont(static_cast<int16_t>(-(8 * GetDeviceCaps(dc, LOGPIXELSY) + 36) / 72), 0, 0, 0,
                                  FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Helv");
    const HGDIOBJ old = SelectObject(dc, helv);
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    // The font has to leave the DC before it is deleted.
    SelectObject(dc, old);
    DeleteObject(helv);
    DeleteDC(dc);
    const AreaUnits units = textAreaUnits(dialog);
    // A horizontal unit is a quarter of the average character width and a vertical one an eighth
    // of the height. With a width of 5, 100 units make 125 pixels.
    return {0, 0, static_cast<int16_t>(units.cx * tm.tmAveCharWidth / 4), static_cast<int16_t>(units.cy * tm.tmHeight / 8)};
}
