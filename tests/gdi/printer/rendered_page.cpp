/*
 * Runs pdftoppm on a PDF, loads the resulting PNG as one gray byte per pixel and answers questions
 * about its ink. Render fills the page object; a failure is kept as a text in it instead of being
 * thrown. The counting and bounding-box queries go through dark and so through at, which makes
 * coordinates beyond the page harmless white.
 */
#include "rendered_page.h"

#include <algorithm>
#include <png.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace w16::printer {

RenderedPage RenderedPage::Render(const std::string& pdfPath, int dpi, const std::string& pngPath) {
    RenderedPage page;
    // The last four characters must be the extension: "blits.png" gives "blits", and pdftoppm then
    // writes to pngPath itself.
    std::string prefix = pngPath.substr(0, pngPath.size() - 4); // pdftoppm adds ".png"
    std::string resolution = std::to_string(dpi);
    const char* argv[] = {"pdftoppm",         "-png",          "-singlefile",  "-r",
                          resolution.c_str(), pdfPath.c_str(), prefix.c_str(), nullptr};
    pid_t pid = 0;
    int status = 0;
    // The order of the tests matters: pid is valid only after a successful spawn, and status only
    // after waitpid has returned that pid. The program is looked up in PATH.
    if (posix_spawnp(&pid, "pdftoppm", nullptr, nullptr, const_cast<char**>(argv), environ) != 0 ||
        waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        page.error_ = "pdftoppm failed on " + pdfPath;
        return page;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, pngPath.c_str())) {
        page.error_ = "cannot read " + pngPath;
        return page;
    }
    // The format is set between the two read calls because PNG_IMAGE_SIZE depends on it. Gray
    // takes one byte per pixel, which at relies on when it computes y * width + x.
    image.format = PNG_FORMAT_GRAY;
    page.width_ = static_cast<int>(image.width);
    page.height_ = static_cast<int>(image.height);
    page.gray_.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, page.gray_.data(), 0, nullptr)) {
        // Clearing the buffer makes empty() report the failure.
        page.gray_.clear();
        page.error_ = "cannot decode " + pngPath;
    }
    return page;
}

int RenderedPage::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 255;
    return gray_[static_cast<size_t>(y) * width_ + x];
}

int RenderedPage::darkCount(int left, int top, int right, int bottom) const {
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            count += dark(x, y);
    return count;
}

bool RenderedPage::inkBox(int left, int top, int right, int bottom, int& inkLeft, int& inkTop,
                          int& inkRight, int& inkBottom) const {
    bool any = false;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            if (!dark(x, y)) continue;
            // The first dark pixel seeds the box, so the caller's old values never enter the
            // minima and maxima. Right and bottom are exclusive: a lone pixel at (5, 7) gives 5,
            // 7, 6, 8.
            if (!any) inkLeft = inkRight = x, inkTop = inkBottom = y;
            inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x + 1);
            inkTop = std::min(inkTop, y), inkBottom = std::max(inkBottom, y + 1);
            any = true;
        }
    return any;
}

} // namespace w16::printer
