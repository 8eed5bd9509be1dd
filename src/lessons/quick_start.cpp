// "How To Use This Program": five instruction pages, each on top of the earlier ones drawn grey, over
// a picture that invites the learner to click. Pages sit on an 8-pixel grid.
#include <string>
#include <vector>

#include "lessons/lesson_builders_intro.h"
#include "lessons/maker.h"
#include "storyboard/scene_builder.h"

namespace {

// The current page is blue on white; earlier pages are redrawn grey.
const COLORREF kPageText = RGB(0, 0, 255);
const COLORREF kPageFill = RGB(255, 255, 255);
const COLORREF kGreyText = RGB(100, 100, 100);
const COLORREF kGreyFill = RGB(230, 230, 230);

// The newlines push the "Next..." line towards the bottom of the 36-cell-high page.
std::string Lines(int count) { return std::string(size_t(count), '\n'); }
// The leading spaces push "Next..." to the right; wider pages use more spaces (45, 60 or 64).
std::string NextLine(int spaces) { return std::string(size_t(spaces), ' ') + "Next..."; }

struct Page {
    const char* cell;
    int widthCells;
    UINT bitmap;
    const char* pictureCell;
    std::string text;
};

// Each page's cell is one column and one row past the previous one ("ba6", "bb7", ...), so the
// pages stack diagonally. The last page has no "Next..." line.
std::vector<Page> Pages()
{
    const std::string web = kMakerWebAddress;
    return {
        {"ba6", 33, 145, "bd25",
         "Each topic is a series of demonstrations shown in this window.\n\n"
         "A single click anywhere in the demo window moves forward to the next screen.\n" +
             Lines(8) + NextLine(45)},
        {"bb7", 33, 148, "be26",
         "\nA right-click takes you one step back, to the previous screen.\n" + Lines(12) + NextLine(45)},
        {"bc8", 39, 149, "bf22",
         "All steps are listed at the bottom of the screen, with the current step highlighted.\n\n"
         "Click an item in the list to jump directly to that step.\n" +
             Lines(10) + NextLine(60)},
        {"bd9", 42, 150, "bg24",
         "Arrow keys move up and down the list.\n\nPageUp/PageDown move by pages.\n\n"
         "Home/End go to the top or the bottom.\n" +
             Lines(9) + NextLine(64)},
        {"be10", 42, 151, "bh25",
         "Thank you for learning C++ with Pexa!\n\nVisit our web site:\n" + web + "\n\nWrite to us at:\n" +
             Lines(7) + "     Pexa Learning Software\n     100 Example Street\n     Springfield, EX 00000\n" +
             Lines(2)},
    };
}

void CurrentLook(CPlacement& place, const Page& page)
{
    place.m_crText = kPageText;
    place.m_crFill = kPageFill;
    place.m_strText = page.text;
}

void GreyLook(CPlacement& place)
{
    place.m_crText = kGreyText;
    place.m_crFill = kGreyFill;
    // An earlier page keeps its outline but loses its text.
    place.m_strText = "";
}

} // namespace

void BuildQuickStartLesson()
{
    SetCaseBackground(CPlacement("b2"), 144, RGB(0, 255, 0), SRCCOPY);
    // Cell names such as "ba6" are read on the 8-pixel grid. The grid is set back to 24 at the
    // end, so builders that run later get 24-pixel cells.
    g_nCellSize = 8;

    const std::vector<Page> pages = Pages();
    std::vector<CPlacement> places;
    // The placements are built once so that the grey redraws reuse each page's exact geometry.
    for (const Page& page : pages) {
        places.emplace_back(page.cell);
        places.back().m_nWidth = page.widthCells;
        places.back().m_nHeight = 36;
    }
    for (size_t n = 0; n < pages.size(); ++n) {
        // Each later step starts blank, so every earlier page is redrawn grey, oldest first, and
        // then the new page goes on top. For example, at n == 2 pages 0 and 1 are drawn grey and
        // page 2 is drawn in full.
        if (n > 0) {
            NextStepBlank();
            for (size_t earlier = 0; earlier < n; ++earlier) {
                GreyLook(places[earlier]);
                AddText(places[earlier], 1, 1, 10);
            }
        }
        CurrentLook(places[n], pages[n]);
        AddText(places[n], 1, 1, 10);
        // The picture is drawn after the text, so it is painted over the page.
        AddBitmap(CPlacement(pages[n].pictureCell), pages[n].bitmap, SRCAND);
    }
    g_nCellSize = 24;
}
