// The topic tree's item pictures (130) and the application icon (128).
#include <QHash>

#include "pictures.h"

namespace {

const QHash<QChar, QRgb>& pixelKey()
{
    static const QHash<QChar, QRgb> key = {
        {'K', Pal::Black}, {'G', Pal::Green},  {'L', Pal::Lime}, {'Y', Pal::Yellow},
        {'B', Pal::Blue},  {'W', Pal::White},  {'N', Pal::Navy}, {'S', Pal::Silver},
        {'D', Pal::Grey},  {'R', Pal::Red},
    };
    return key;
}

// Two stacked yellow pages with black text lines (root and chapters).
void drawChapterPages(PixelCanvas& c, int ox)
{
    c.box(ox + 1, 1, 10, 11, Pal::Black, Pal::Yellow);
    for (int y = 3; y <= 9; y += 2)
        c.hLine(ox + 3, ox + 8, y, Pal::Black);
    c.box(ox + 5, 4, 10, 11, Pal::Black, Pal::Yellow);
    const int ends[] = {12, 11, 12, 10};
    for (int i = 0; i < 4; ++i)
        c.hLine(ox + 7, ox + ends[i], 6 + 2 * i, Pal::Black);
}

// A page with a folded top-right corner; 'F' is the page colour, 'E' the edge colour.
const QStringList kFoldedPage = {
    "................",
    "..EEEEEEEE......",
    "..EFFFFFFEE.....",
    "..EFFFFFFEWE....",
    "..EFFFFFFEWWE...",
    "..EFFFFFFEEEEE..",
    "..EFFFFFFFFFFE..",
    "..EFFFFFFFFFFE..",
    "..EFFFFFFFFFFE..",
    "..EFFFFFFFFFFE..",
    "..EFFFFFFFFFFE..",
    "..EFFFFFFFFFFE..",
    "..EFFFFFFFFFFE..",
    "..EFFFFFFFFFFE..",
    "..EEEEEEEEEEEE..",
    "................",
};

void drawFoldedPage(PixelCanvas& c, int ox, QRgb edge, QRgb page)
{
    c.pattern(ox, 0, kFoldedPage, {{'E', edge}, {'F', page}, {'W', Pal::White}});
}

}  // namespace

// 130, 48 x 16: [0] chapter pages, [1] a lesson's page, [2] the same page selected.
PixelCanvas drawTreeImages()
{
    PixelCanvas c(48, 16, Pal::White);
    drawChapterPages(c, 0);
    drawFoldedPage(c, 16, Pal::Green, Pal::Lime);
    drawFoldedPage(c, 32, Pal::Blue, Pal::Yellow);
    const int lines[][3] = {{3, 4, 7}, {5, 4, 7}, {7, 4, 11}, {9, 4, 11}, {11, 4, 9}};
    for (const auto& line : lines)
        c.hLine(32 + line[1], 32 + line[2], line[0], Pal::Blue);
    return c;
}

// 128: a small monitor whose screen reads "C++"; 32 x 32 or 16 x 16.
PixelCanvas drawAppIcon(int size)
{
    PixelCanvas c(size, size, Pal::Silver);
    if (size <= 16) {
        c.pattern(0, 0,
                  {
                      "KKKKKKKKKKKKKKKK",
                      "KNNNNNNNNNNNNNNK",
                      "KNNNNNNNNNNNNNNK",
                      "KNNWWWNNNNNNNNNK",
                      "KNWNNNNNNNNNNNNK",
                      "KNWNNNNNYNNNYNNK",
                      "KNWNNNNYYYNYYYNK",
                      "KNWNNNNNYNNNYNNK",
                      "KNNWWWNNNNNNNNNK",
                      "KNNNNNNNNNNNNNNK",
                      "KNNNNNNNNNNNNNNK",
                      "KSSSSSSSSSSSSSSK",
                      "KSSSSSSSSSSSLLSK",
                      "KSSSSSSSSSSSSSSK",
                      "KDDDDDDDDDDDDDDK",
                      "KKKKKKKKKKKKKKKK",
                  },
                  pixelKey());
        return c;
    }

    // Bezel with a light top-left edge and a dark bottom-right edge.
    c.frameRect(0, 0, size, size, Pal::Black);
    c.hLine(1, size - 2, 1, Pal::White);
    c.vLine(1, 1, size - 2, Pal::White);
    c.hLine(1, size - 2, size - 2, Pal::Grey);
    c.vLine(size - 2, 1, size - 2, Pal::Grey);
    // Screen (inside x 3..28, y 3..22) reading "C++": a white C and two yellow plus signs.
    c.box(2, 2, 28, 22, Pal::Black, Pal::Navy);
    const QHash<QChar, QRgb> key = {{QChar('W'), Pal::White}, {QChar('Y'), Pal::Yellow}};
    c.pattern(5, 8,
              {"..WWWW", ".WWWWW", "WW....", "WW....", "WW....", "WW....", "WW....", "WW....",
               ".WWWWW", "..WWWW"},
              key);
    const QStringList plus = {"..YY..", "..YY..", "YYYYYY", "YYYYYY", "..YY..", "..YY.."};
    c.pattern(13, 10, plus, key);
    c.pattern(21, 10, plus, key);
    // Power light and a button on the lower bezel.
    c.fillRect(size - 8, size - 6, 3, 2, Pal::Lime);
    c.fillRect(4, size - 6, 6, 2, Pal::Grey);
    return c;
}
