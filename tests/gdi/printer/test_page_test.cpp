// A test page printed through the GDI calls to the PDF printer, at 150 and 300 dpi on
// Letter and A4, then found again on pdftoppm's rendering of the PDF.
#include "platform/gdi/printer/page_setup.h"
#include "platform/gdi/printer/printing.h"
#include "profile_fixture.h"
#include "rendered_page.h"
#include "win16.h"

#include <algorithm>
#include <cstring>

namespace w16::printer {
namespace {

namespace fs = std::filesystem;

// Adds a running printing layer to the private profile folder. The base SetUp must run first,
// since root() is used right after it, and the base TearDown must run last, since it removes that
// folder.
class TestPage : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        // No CUPS server: the PDF printer alone.
        setenv("CUPS_SERVER", (root() / "no-cupsd.sock").c_str(), 1);
        // Started after CUPS_SERVER is set, so that the search for queues meets a socket path
        // where nobody listens.
        StartPrinting();
    }
    void TearDown() override {
        ResetGdi();
        ResetPrinting();
        unsetenv("CUPS_SERVER");
        ProfileTest::TearDown();
    }
};

struct Text {
    const char* face;
    double heightPercent, widthRatio; // of the printable height; of the height
    bool italic;
    const char* text;
};

// The chart's three faces, as the chart sizes them.
const Text kTexts[] = {
    {"Times New Roman", 2.8, 0.62, false, "Biorhythm"},
    {"Courier New", 1.4, 0.6, true, "Feeling III"},
    {"Arial", 1.8, 0.59, false, "- Your Birthday"},
    {"Courier New", 1.4, 0.6, false, "Feeling III"},
};

struct Placed {
    const Text* text;
    int x, y, extent, height;
};

// Both sizes are truncated to whole pixels, the width from the already truncated height. For a
// printable height of 1600 and the first text, 44.8 becomes 44 and 44 * 0.62 = 27.28 becomes 27.
// The caller has to delete the font.
HFONT MakeFont(const Text& text, int printableHeight) {
    LOGFONT log{};
    log.lfHeight = static_cast<int16_t>(printableHeight * text.heightPercent / 100.0);
    log.lfWidth = static_cast<int16_t>(log.lfHeight * text.widthRatio);
    log.lfItalic = text.italic;
    std::strcpy(log.lfFaceName, text.face);
    return CreateFontIndirect(&log);
}

// How far the ink of a text's upper band lies right of the ink of its lower band: the lean
// of italic letters.
double Lean(const RenderedPage& page, int left, int right, int cellTop, int cellHeight) {
    // Mean x of the dark pixels in a band a tenth of the cell high, but at least two rows; 0 for a
    // band without ink. In a cell of 40 rows the bands are four rows high and start at rows 10 and
    // 24.
    auto centre = [&](int top) {
        double sum = 0;
        int count = 0;
        for (int y = top; y < top + std::max(2, cellHeight / 10); ++y)
            for (int x = left; x < right; ++x)
                if (page.dark(x, y)) sum += x, ++count;
        return count ? sum / count : 0;
    };
    return centre(cellTop + cellHeight / 4) - centre(cellTop + cellHeight * 3 / 5);
}

TEST_F(TestPage, LinesAndTextsLandWhereTheCallsPutThem) {
    struct Case {
        Paper paper;
        int dpi;
    };
    // The same drawing is repeated for each paper and resolution. Positions are fractions of the
    // printable area, so the checks below hold for all four pages.
    for (Case c : {Case{Paper::Letter, 150}, Case{Paper::Letter, 300}, Case{Paper::A4, 150},
                   Case{Paper::A4, 300}}) {
        const std::string name =
            std::string("test-page-") + InfoOf(c.paper).name + "-" + std::to_string(c.dpi);
        SCOPED_TRACE(name);
        const fs::path out = root() / name;
        // Paper, resolution and folder are written before CreateDC, as the new DC must already
        // report them.
        WritePrivateProfileString("PDF Printer", "Paper", InfoOf(c.paper).name, "WIN.INI");
        WritePrivateProfileString("PDF Printer", "Resolution", std::to_string(c.dpi).c_str(),
                                  "WIN.INI");
        WritePrivateProfileString("PDF Printer", "Folder", out.c_str(), "WIN.INI");

        HDC dc = CreateDC("PDF", "PDF Printer", "PDF:", nullptr);
        ASSERT_NE(dc, 0);
        const PageGeometry page = GeometryOf({c.paper, Orientation::Portrait, c.dpi});
        // These are the sizes of the printable area, not of the sheet. The margin comes in again
        // when pixels are looked up.
        const int W = GetDeviceCaps(dc, HORZRES), H = GetDeviceCaps(dc, VERTRES);
        EXPECT_EQ(W, page.printableWidth);
        EXPECT_EQ(H, page.printableHeight);
        EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), c.dpi);
        EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), c.dpi);

        // The document title also names the PDF, which is looked for as name + ".pdf" further
        // down.
        ASSERT_GT(Escape(dc, STARTDOC, static_cast<int16_t>(name.size()), name.c_str(), nullptr),
                  0);

        // Texts, in page coordinates.
        std::vector<Placed> placed;
        int y = H / 20;
        for (const Text& text : kTexts) {
            HFONT font = MakeFont(text, H);
            HGDIOBJ old = SelectObject(dc, font);
            TEXTMETRIC metrics{};
            GetTextMetrics(dc, &metrics);
            const int length = static_cast<int>(std::strlen(text.text));
            // The low word of the result is the width, the high word the height.
            const int extent = LOWORD(GetTextExtent(dc, text.text, static_cast<int16_t>(length)));
            EXPECT_EQ(metrics.tmItalic != 0, text.italic) << text.face;
            // The expected value repeats MakeFont's truncation. One pixel of tolerance is left for
            // the font's own rounding.
            EXPECT_NEAR(metrics.tmHeight, static_cast<int>(H * text.heightPercent / 100.0), 1)
                << text.face;
            EXPECT_NEAR(metrics.tmAveCharWidth,
                        static_cast<int>(static_cast<int>(H * text.heightPercent / 100.0) *
                                         text.widthRatio),
                        1)
                << text.face;
            TextOut(dc, static_cast<int16_t>(W / 10), static_cast<int16_t>(y), text.text,
                    static_cast<int16_t>(length));
            // What GDI measured is kept for comparison with the rendered ink. The pointer stays
            // valid after the loop because kTexts is static.
            placed.push_back({&text, W / 10, y, extent, metrics.tmHeight});
            // Two cell heights per line leave an empty cell between texts, so that the widened
            // search for ink below does not reach a neighbour.
            y += metrics.tmHeight * 2;
            // The old font goes back first, since an object must not be deleted while it is
            // selected into a DC.
            SelectObject(dc, old);
            DeleteObject(font);
        }

        // The chart box and its lines, relative to a viewport origin.
        const int ox = W / 10, oy = H / 3, bw = W * 8 / 10, bh = H / 4;
        // A thirtieth of an inch, used as radius of the circle and half side of the square: 5
        // pixels at 150 dpi, 10 at 300.
        const int t = c.dpi / 30;
        // From here on drawing is relative to the box corner. The texts above were placed while
        // the origin was still that of the page.
        SetViewportOrg(dc, static_cast<int16_t>(ox), static_cast<int16_t>(oy));
        // Rectangle excludes its right and bottom edges, so the frame lies on columns 0 and bw - 1
        // and on rows -1 and bh, just where the checks look for it.
        Rectangle(dc, 0, -1, static_cast<int16_t>(bw), static_cast<int16_t>(bh + 1));
        MoveTo(dc, static_cast<int16_t>(bw / 6), -1);
        // LineTo leaves out its end point. Ending at bh + 1 makes the line reach row bh, the lower
        // edge of the frame.
        LineTo(dc, static_cast<int16_t>(bw / 6), static_cast<int16_t>(bh + 1));
        // Width 1 is needed here, because GDI draws wider pens of this style solid.
        HPEN dotted = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
        HGDIOBJ oldPen = SelectObject(dc, dotted);
        MoveTo(dc, static_cast<int16_t>(bw / 3), 0);
        LineTo(dc, static_cast<int16_t>(bw / 3), static_cast<int16_t>(bh));
        SelectObject(dc, oldPen);
        DeleteObject(dotted);
        for (int width : {2, 3}) {
            HPEN pen = CreatePen(PS_SOLID, static_cast<int16_t>(width), RGB(0, 0, 0));
            oldPen = SelectObject(dc, pen);
            // The two lines lie at 2/5 and 3/5 of the box height, clear of each other and of the
            // shapes at 4/5.
            const int16_t row = static_cast<int16_t>(bh * width / 5);
            MoveTo(dc, static_cast<int16_t>(bw / 2), row);
            LineTo(dc, static_cast<int16_t>(bw - 10), row);
            SelectObject(dc, oldPen);
            DeleteObject(pen);
        }
        // The square's centre lies 4 * t to the right of the circle's. With both reaching t to
        // each side, a gap of 2 * t stays white between them.
        const int ex = bw / 2 + 4 * t, ey = bh * 4 / 5;
        Ellipse(dc, static_cast<int16_t>(ex - t), static_cast<int16_t>(ey - t),
                static_cast<int16_t>(ex + t), static_cast<int16_t>(ey + t));
        HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(BLACK_BRUSH));
        const int rx = ex + 4 * t;
        Rectangle(dc, static_cast<int16_t>(rx - t), static_cast<int16_t>(ey - t),
                  static_cast<int16_t>(rx + t), static_cast<int16_t>(ey + t));
        SelectObject(dc, oldBrush);

        // NEWFRAME finishes the page and ENDDOC the document. The PDF is looked for only after
        // both.
        EXPECT_GT(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 0);
        EXPECT_GT(Escape(dc, ENDDOC, 0, nullptr, nullptr), 0);
        DeleteDC(dc);

        const fs::path pdf = out / (name + ".pdf");
        ASSERT_TRUE(fs::exists(pdf));
        // The picture goes to the current directory and not under root(), which TearDown deletes.
        const std::string png = (fs::current_path() / (name + ".png")).string();
        RenderedPage r = RenderedPage::Render(pdf.string(), c.dpi, png);
        ASSERT_FALSE(r.empty()) << r.error();
        std::printf("test page rendered to %s\n", png.c_str());
        // The picture shows the whole sheet, while GDI coordinates start at the corner of the
        // printable area. Each lookup therefore adds the margin.
        const int m = page.marginPixels;
        auto box = [&](int x, int yy) { return r.dark(m + ox + x, m + oy + yy); };

        // Frame on its outermost pixels, white inside.
        EXPECT_TRUE(box(0, bh / 2) && box(bw - 1, bh / 2) && box(bw / 12, -1) && box(bw / 12, bh));
        // The outside samples keep two pixels away from the frame, so a blurred edge does not
        // count as a misplaced one.
        EXPECT_FALSE(box(-2, bh / 2) || box(bw + 1, bh / 2) || box(bw / 12, bh / 2) ||
                     box(bw / 12, bh + 2));
        // Solid and dotted verticals.
        EXPECT_TRUE(box(bw / 6, bh / 2) && box(bw / 6, bh / 7));
        EXPECT_FALSE(box(bw / 6 - 2, bh / 2) || box(bw / 6 + 2, bh / 2));
        // Counts the changes between dark and white down the line. A solid or a missing line would
        // give 0.
        int changes = 0;
        for (int yy = 1; yy < bh; ++yy)
            changes += box(bw / 3, yy) != box(bw / 3, yy - 1);
        EXPECT_GT(changes, bh / 20) << "the dotted line has dots and gaps";
        // Pens of width 2 and 3 cover that many rows around their line.
        for (int width : {2, 3}) {
            // Three quarters across lies between the ends of the pen lines, which run from bw / 2
            // to bw - 10, so their caps do not matter.
            const int row = bh * width / 5, x = bw * 3 / 4;
            int rows = 0;
            // Nine rows around the line are counted, so a pen drawn much too wide shows up as well
            // as one too thin.
            for (int yy = row - 4; yy <= row + 4; ++yy)
                rows += box(x, yy);
            EXPECT_NEAR(rows, width, 1) << "pen width " << width;
        }
        // Open circle and filled square.
        EXPECT_TRUE(box(ex, ey - t) && box(ex - t, ey));
        EXPECT_FALSE(box(ex, ey));
        // The second sample is near the square's lower left corner, which a filled circle of the
        // same size would leave white.
        EXPECT_TRUE(box(rx, ey) && box(rx - t + 1, ey + t - 2));
        EXPECT_FALSE(box(rx + t + 2, ey));

        // Each text's ink lies in its cell and fills the width GetTextExtent measured.
        for (const Placed& p : placed) {
            SCOPED_TRACE(p.text->face);
            int inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;
            // The search reaches a quarter of the height beyond the cell. Ink that strays is then
            // found and fails the limits below, instead of being cut off unseen.
            const int slack = p.height / 4;
            // An assertion, because without ink the four results would keep their zeros and the
            // limits would mean nothing.
            ASSERT_TRUE(r.inkBox(m + p.x - slack, m + p.y - slack, m + p.x + p.extent + slack,
                                 m + p.y + p.height + slack, inkLeft, inkTop, inkRight, inkBottom));
            EXPECT_GE(inkLeft, m + p.x - 2);
            EXPECT_LE(inkRight, m + p.x + p.extent + 2);
            // A tenth may be missing, since letters have some blank space at their sides.
            EXPECT_GE(inkRight - inkLeft, p.extent * 9 / 10);
            EXPECT_GE(inkTop, m + p.y);
            EXPECT_LE(inkBottom, m + p.y + p.height);
            EXPECT_GE(inkBottom - inkTop, p.height / 2);
        }
        // The italic "I"s lean, the upright ones do not.
        auto lean = [&](const Placed& p) {
            return Lean(r, m + p.x + p.extent * 8 / 11, m + p.x + p.extent, m + p.y, p.height);
        };
        // Half the lean of a 12-degree italic between the two bands.
        const double slight = placed[1].height * 0.35 * 0.21 / 2;
        EXPECT_GT(lean(placed[1]), slight);
        // The same words in the same face and size, only upright, so a difference from the text
        // above comes from the slant alone.
        EXPECT_LT(std::abs(lean(placed[3])), slight);
    }
}

TEST_F(TestPage, ThePrinterOffersTheChartFaces) {
    HDC dc = CreateDC("PDF", "PDF Printer", "PDF:", nullptr);
    ASSERT_NE(dc, 0);
    std::vector<std::string> faces;
    // Without a face name the enumeration goes through the faces themselves. The LPSTR argument
    // merely carries the address of the vector to the callback, which has no captures so that it
    // can be a plain function pointer.
    EnumFonts(
        dc, nullptr,
        [](const LOGFONT* font, const TEXTMETRIC*, int16_t, LPSTR data) -> int16_t {
            reinterpret_cast<std::vector<std::string>*>(data)->push_back(font->lfFaceName);
            // Any value but 0 asks for the next font.
            return 1;
        },
        reinterpret_cast<LPSTR>(&faces));
    for (const char* face : {"Times New Roman", "Courier New", "Arial"})
        EXPECT_NE(std::find(faces.begin(), faces.end(), face), faces.end()) << face;
    DeleteDC(dc);
}

// The job in Windows' order through Escape, with an abort procedure that goes on, cancels,
// or deletes the DC while the page spools.
struct Spooling {
    // An abort procedure gets no user data, so the test and the callback share these statics. They
    // must be set anew before each job.
    static inline HDC dc = 0;
    static inline int calls = 0;
    static inline enum { GoOn, Cancel, DeleteTheDc } action = GoOn;
    static BOOL Proc(HDC from, int16_t) {
        EXPECT_EQ(from, dc);
        ++calls;
        // The DC goes away while the Escape call that led here is still running. FALSE is returned
        // afterwards, as for Cancel.
        if (action == DeleteTheDc) DeleteDC(from);
        return action == GoOn;
    }
};

TEST_F(TestPage, CancellingThroughTheAbortProcedureLeavesNoFile) {
    struct Case {
        const char* what;
        decltype(Spooling::action) action;
        bool abortWhileDrawing;
        int16_t newFrame, endDoc;
        bool file;
    };
    // In the third row the newFrame value is not compared, because the job is aborted before a
    // NEWFRAME. ENDDOC then answers SP_ERROR, as it does after a cancelled page.
    const Case cases[] = {
        {"printed", Spooling::GoOn, false, 1, 1, true},
        {"cancelled while spooling", Spooling::Cancel, false, SP_APPABORT, SP_ERROR, false},
        {"abandoned while drawing", Spooling::GoOn, true, 0, SP_ERROR, false},
        {"DC deleted while spooling", Spooling::DeleteTheDc, false, SP_APPABORT, 0, false},
    };
    const fs::path out = root() / "out";
    WriteProfileString("PDF Printer", "Folder", out.c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases print under the same title, so a file left by the first would spoil the checks
        // of the others.
        fs::remove_all(out);
        HDC dc = CreateDC("PDF", "PDF Printer", "PDF:", nullptr);
        ASSERT_NE(dc, 0);
        Spooling::dc = dc;
        Spooling::calls = 0;
        Spooling::action = c.action;
        // The procedure's address travels in the input data pointer. It is set before STARTDOC, so
        // it is in place when the page spools.
        EXPECT_GT(Escape(dc, SETABORTPROC, 0, reinterpret_cast<LPCSTR>(&Spooling::Proc), nullptr),
                  0);
        // 15 is the length of the title with its final period. That period does not double in the
        // file name, which is "bio -- Quillon.pdf".
        EXPECT_GT(Escape(dc, STARTDOC, 15, "bio -- Quillon.", nullptr), 0);
        Rectangle(dc, 10, 10, 500, 500);
        if (c.abortWhileDrawing) {
            EXPECT_GT(Escape(dc, ABORTDOC, 0, nullptr, nullptr), 0);
        } else {
            EXPECT_EQ(Escape(dc, NEWFRAME, 0, nullptr, nullptr), c.newFrame);
            // Only a lower bound, as the number of calls while spooling is not fixed.
            EXPECT_GE(Spooling::calls, 1);
        }
        // Escape on a deleted DC answers 0.
        EXPECT_EQ(Escape(dc, ENDDOC, 0, nullptr, nullptr), c.endDoc);
        // In the last case the abort procedure has already deleted the DC.
        if (c.action != Spooling::DeleteTheDc) {
            EXPECT_TRUE(DeleteDC(dc));
        }
        EXPECT_EQ(fs::exists(out / "bio -- Quillon.pdf"), c.file);
        // The folder may be absent or empty, but a partly written file must not stay in it.
        if (!c.file) {
            EXPECT_TRUE(!fs::exists(out) || fs::is_empty(out));
        }
    }
}

TEST_F(TestPage, PageSetupFromTheProfileOrTheDevMode) {
    // These entries stay in place for the whole test, so the second half also shows that a DEVMODE
    // takes precedence over them.
    WriteProfileString("PDF Printer", "Paper", "Legal");
    WriteProfileString("PDF Printer", "Resolution", "600");
    HDC dc = CreateDC("PDF", "PDF Printer", "PDF:", nullptr);
    ASSERT_NE(dc, 0);
    PageGeometry legal = GeometryOf({Paper::Legal, Orientation::Portrait, 600});
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), legal.printableWidth);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), legal.printableHeight);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 600);
    EXPECT_EQ(GetDeviceCaps(dc, TECHNOLOGY), DT_RASPRINTER);
    DeleteDC(dc);

    DEVMODE mode{};
    mode.dmSpecVersion = DM_SPECVERSION;
    mode.dmSize = sizeof(DEVMODE);
    // dmFields tells which members are meant; the others stay zero and are not requested.
    mode.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PRINTQUALITY;
    mode.dmOrientation = DMORIENT_LANDSCAPE;
    mode.dmPaperSize = DMPAPER_A4;
    mode.dmPrintQuality = 150;
    HDC cups = CreateDC("CUPS", "Office", "CUPS:", &mode);
    EXPECT_EQ(cups, 0) << "no CUPS server";
    // A DEVMODE may be followed by private driver data, whose size is given in dmDriverExtra. The
    // buffer has room for both, and the extra bytes must not disturb the settings read from the
    // front.
    std::vector<unsigned char> record(sizeof(DEVMODE) + 1024);
    std::memcpy(record.data(), &mode, sizeof mode);
    reinterpret_cast<DEVMODE*>(record.data())->dmDriverExtra = 1024;
    dc = CreateDC("PDF", "PDF Printer", "PDF:", record.data());
    ASSERT_NE(dc, 0);
    PageGeometry a4 = GeometryOf({Paper::A4, Orientation::Landscape, 150});
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), a4.printableWidth);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), a4.printableHeight);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 150);
    DeleteDC(dc);
}

TEST_F(TestPage, BitmapsPrintWithTheOperationsThatIgnoreThePage) {
    const fs::path out = root() / "out";
    WriteProfileString("PDF Printer", "Folder", out.c_str());
    WriteProfileString("PDF Printer", "Resolution", "150");
    // A checkerboard, 8 x 8: rows of alternating pixels, the first one white.
    BYTE bits[16];
    // A scan line is padded to 16 bits, hence two bytes a row with the second unused. 0xAA starts
    // with a set bit, which is white, and 0x55 with a clear one, so a pixel is white where i + j
    // is even.
    for (int y = 0; y < 8; ++y)
        bits[2 * y] = y % 2 ? 0x55 : 0xAA, bits[2 * y + 1] = 0;
    HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, bits);
    HDC memory = CreateCompatibleDC(0);
    HGDIOBJ old = SelectObject(memory, bitmap);

    HDC dc = CreateDC("PDF", "PDF Printer", "PDF:", nullptr);
    ASSERT_NE(dc, 0);
    EXPECT_TRUE(GetDeviceCaps(dc, RASTERCAPS) & RC_STRETCHBLT);
    ASSERT_GT(Escape(dc, STARTDOC, 6, "Blits.", nullptr), 0);
    StretchBlt(dc, 100, 100, 80, 80, memory, 0, 0, 8, 8, SRCCOPY);
    StretchBlt(dc, 300, 100, 80, 80, memory, 0, 0, 8, 8, NOTSRCCOPY);
    // A negative width mirrors: the target runs left from 580 to 500, and source column i is
    // centred at 575 - 10 * i.
    StretchBlt(dc, 580, 100, -80, 80, memory, 0, 0, 8, 8, SRCCOPY);
    PatBlt(dc, 100, 300, 80, 80, BLACKNESS);
    StretchBlt(dc, 700, 100, 40, 10, memory, 4, 0, 8, 2, SRCCOPY); // half beyond the bitmap
    // This operation and the SRCINVERT below need the pixels already on the page. Both aim at
    // blank paper, so any mark would be theirs.
    PatBlt(dc, 300, 300, 80, 80, DSTINVERT);
    BitBlt(dc, 500, 300, 8, 8, memory, 0, 0, SRCINVERT);
    ASSERT_GT(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 0);
    ASSERT_GT(Escape(dc, ENDDOC, 0, nullptr, nullptr), 0);
    DeleteDC(dc);
    // The bitmap has to leave the memory DC before it can be deleted.
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(bitmap);

    const std::string png = (fs::current_path() / "blits.png").string();
    RenderedPage r = RenderedPage::Render((out / "Blits.pdf").string(), 150, png);
    ASSERT_FALSE(r.empty()) << r.error();
    std::printf("blits rendered to %s\n", png.c_str());
    // No Paper entry was written, so the sheet is the default, Letter in portrait.
    const int m = GeometryOf({Paper::Letter, Orientation::Portrait, 150}).marginPixels;
    auto dark = [&](int x, int y) { return r.dark(m + x, m + y); };
    // Each source pixel becomes a 10 x 10 block; sample the blocks' middles.
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i) {
            const bool white = (i + j) % 2 == 0;
            // 105 is the target's edge at 100 plus half a block.
            EXPECT_EQ(dark(105 + 10 * i, 105 + 10 * j), !white) << i << "," << j;
            EXPECT_EQ(dark(305 + 10 * i, 105 + 10 * j), white) << "inverted " << i << "," << j;
            EXPECT_EQ(dark(575 - 10 * i, 105 + 10 * j), !white) << "mirrored " << i << "," << j;
        }
    EXPECT_TRUE(dark(140, 340));
    // Source columns 4 to 7 (white, black, white, black), then nothing: the paper stays white.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(dark(702 + 5 * i, 102), i % 2 == 1 && i < 4) << i;
    EXPECT_FALSE(dark(340, 340)) << "DSTINVERT reads the page, which keeps no pixels";
    // The whole 8 x 8 target is counted, since a checkerboard could leave a single sample white by
    // chance.
    EXPECT_EQ(r.darkCount(m + 500, m + 300, m + 508, m + 308), 0) << "SRCINVERT reads it too";
}

// As the program finds its printer: [windows] device split at its commas, then CreateDC.
TEST_F(TestPage, TheDefaultPrinterPrintsIntoTheDocumentsFolder) {
    // HOME is the test's root and no Folder entry is written, so the output is expected here.
    fs::create_directories(root() / "Documents");
    char device[80] = {};
    GetProfileString("windows", "device", "", device, sizeof device);
    // The value is cut in place: "PDF Printer,PDF,PDF:" leaves "PDF Printer" in device, "PDF" in
    // driver and "PDF:" in port. CreateDC takes the driver first.
    char* driver = std::strchr(device, ',');
    ASSERT_NE(driver, nullptr);
    *driver++ = '\0';
    char* port = std::strchr(driver, ',');
    ASSERT_NE(port, nullptr);
    *port++ = '\0';
    // Two jobs with the same title, to see that the second gets a number of its own.
    for (int copy = 1; copy <= 2; ++copy) {
        HDC dc = CreateDC(driver, device, port, nullptr);
        ASSERT_NE(dc, 0);
        ASSERT_GT(Escape(dc, STARTDOC, 15, "bio -- Quillon.", nullptr), 0);
        Ellipse(dc, 100, 100, 200, 200);
        EXPECT_GT(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 0);
        EXPECT_GT(Escape(dc, ENDDOC, 0, nullptr, nullptr), 0);
        DeleteDC(dc);
    }
    EXPECT_TRUE(fs::exists(root() / "Documents" / "bio -- Quillon.pdf"));
    EXPECT_TRUE(fs::exists(root() / "Documents" / "bio -- Quillon (2).pdf"))
        << "a second print keeps the first";
}

TEST_F(TestPage, HatchedAndPatternBrushesRepeatTheScreensTile) {
    const fs::path out = root() / "out";
    WriteProfileString("PDF Printer", "Folder", out.c_str());
    WriteProfileString("PDF Printer", "Resolution", "300");
    // Columns 0-3 black, 4-7 white.
    BYTE bits[16];
    // The highest bit is the leftmost pixel, so 0x0F gives four clear, black pixels and then four
    // set, white ones.
    for (int y = 0; y < 8; ++y)
        bits[2 * y] = 0x0F, bits[2 * y + 1] = 0;
    HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, bits);
    HBRUSH pattern = CreatePatternBrush(bitmap);
    HBRUSH hatch = CreateHatchBrush(HS_VERTICAL, RGB(0, 0, 0));

    HDC dc = CreateDC("PDF", "PDF Printer", "PDF:", nullptr);
    ASSERT_NE(dc, 0);
    ASSERT_GT(Escape(dc, STARTDOC, 8, "Brushes.", nullptr), 0);
    // Without a pen, Rectangle fills one pixel less at the right and bottom. The odd sizes such as
    // 501 x 201 therefore end on round numbers: columns 0 to 499, rows 100 to 199.
    SelectObject(dc, GetStockObject(NULL_PEN));
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    Rectangle(dc, 0, 300, 1001, 401); // black under the second and third rows
    SelectObject(dc, hatch);
    Rectangle(dc, 0, 100, 501, 201);
    Rectangle(dc, 0, 300, 501, 401);
    // Until here the background mode is the default, opaque, and the gaps of the hatch are painted
    // white. From here they leave the page as it is.
    SetBkMode(dc, TRANSPARENT);
    Rectangle(dc, 500, 300, 1001, 401);
    SelectObject(dc, pattern);
    Rectangle(dc, 0, 500, 501, 601);
    PatBlt(dc, 500, 500, 500, 100, PATCOPY);
    // Takes the pattern brush out of the DC, so that it is free to be deleted below.
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    ASSERT_GT(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 0);
    ASSERT_GT(Escape(dc, ENDDOC, 0, nullptr, nullptr), 0);
    DeleteDC(dc);
    DeleteObject(hatch);
    DeleteObject(pattern);
    DeleteObject(bitmap);

    const std::string png = (fs::current_path() / "brushes.png").string();
    RenderedPage r = RenderedPage::Render((out / "Brushes.pdf").string(), 300, png);
    ASSERT_FALSE(r.empty()) << r.error();
    std::printf("brushes rendered to %s\n", png.c_str());
    const int m = GeometryOf({Paper::Letter, Orientation::Portrait, 300}).marginPixels;
    // 3.125 device pixels per screen pixel, so a tile of 8 screen pixels spans 25 device pixels.
    const double screenPixel = 300 / 96.0;
    // One row of each fill, sampled in the middle of each screen pixel it repeats.
    auto row = [&](int left, int y) {
        std::string seen;
        // Sixteen samples cover two tiles. The first lies at 0.5 * 3.125, cut to pixel 1, and the
        // eighth at 7.5 * 3.125, cut to pixel 23.
        for (int i = 0; i < 16; ++i)
            seen += r.dark(m + left + static_cast<int>((i + 0.5) * screenPixel), m + y) ? '#' : '.';
        return seen;
    };
    EXPECT_EQ(row(0, 150), ".......#.......#") << "hatch on white";
    EXPECT_EQ(row(0, 350), ".......#.......#") << "opaque gaps cover the black";
    // Black hatch lines over black with untouched gaps must show no white at all.
    EXPECT_EQ(row(500 + 4, 350).find('.'), std::string::npos) << "transparent gaps show it";
    EXPECT_EQ(row(0, 550), "####....####....") << "pattern brush";
    // The PatBlt at x = 500 keeps the tile's phase: 500 device pixels are 160 screen pixels.
    EXPECT_EQ(row(500, 550).substr(1, 14), row(0, 550).substr(1, 14));
}

TEST_F(TestPage, Rop2ModesThatIgnoreThePageApply) {
    const fs::path out = root() / "out";
    WriteProfileString("PDF Printer", "Folder", out.c_str());
    WriteProfileString("PDF Printer", "Resolution", "150");
    struct Case {
        int16_t mode;
        COLORREF pen;
        bool dark;
    };
    // The pen colours are chosen so that ignoring the mode would give the wrong result in every
    // row but the first: a white pen where dark is expected, a black one where the paper must stay
    // white.
    const Case cases[] = {
        {R2_COPYPEN, RGB(0, 0, 0), true},     {R2_NOTCOPYPEN, RGB(255, 255, 255), true},
        {R2_BLACK, RGB(255, 255, 255), true}, {R2_WHITE, RGB(0, 0, 0), false},
        {R2_NOP, RGB(0, 0, 0), false},        {R2_XORPEN, RGB(0, 0, 0), false},
    };
    HDC dc = CreateDC("PDF", "PDF Printer", "PDF:", nullptr);
    ASSERT_NE(dc, 0);
    ASSERT_GT(Escape(dc, STARTDOC, 5, "Rop2.", nullptr), 0);
    int16_t y = 100;
    for (const Case& c : cases) {
        // Three pixels wide, so that the sample taken on row y lies inside the line and not on its
        // edge.
        HPEN pen = CreatePen(PS_SOLID, 3, c.pen);
        HGDIOBJ old = SelectObject(dc, pen);
        SetROP2(dc, c.mode);
        MoveTo(dc, 100, y);
        LineTo(dc, 400, y);
        SelectObject(dc, old);
        DeleteObject(pen);
        y += 50;
    }
    TextOut(dc, 100, y, "NOP", 3); // text ignores the mode
    // There is no NEWFRAME here: ENDDOC alone must still bring out the page that was drawn.
    ASSERT_GT(Escape(dc, ENDDOC, 0, nullptr, nullptr), 0);
    DeleteDC(dc);

    RenderedPage r = RenderedPage::Render((out / "Rop2.pdf").string(), 150,
                                          (fs::current_path() / "rop2.png").string());
    ASSERT_FALSE(r.empty()) << r.error();
    const int m = GeometryOf({Paper::Letter, Orientation::Portrait, 150}).marginPixels;
    // Walks the rows again in steps of 50, in the order they were drawn. After the six modes y is
    // 400, the row where the text starts.
    y = 100;
    for (const Case& c : cases) {
        EXPECT_EQ(r.dark(m + 250, m + y), c.dark) << "mode " << c.mode;
        y += 50;
    }
    EXPECT_GT(r.darkCount(m + 100, m + y, m + 200, m + y + 40), 0);
}

TEST_F(TestPage, UnknownPrintersMakeNoDC) {
    // The three refusals differ: a driver that is not offered, a known driver with an empty device
    // name, and a CUPS queue without a server.
    EXPECT_EQ(CreateDC("HPPCL", "HP LaserJet", "LPT1:", nullptr), 0);
    EXPECT_EQ(CreateDC("PDF", "", "PDF:", nullptr), 0);
    EXPECT_EQ(CreateDC("CUPS", "Office", "CUPS:", nullptr), 0) << "no CUPS server";
}

} // namespace
} // namespace w16::printer
