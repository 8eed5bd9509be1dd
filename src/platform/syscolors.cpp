// System colours: the program's window colour is white, with black text, on every desktop theme.
#include "platform/types.h"

COLORREF GetSysColor(int index)
{
    switch (index) {
    case COLOR_WINDOWTEXT:
        return RGB(0, 0, 0);
    case COLOR_WINDOW:
    default:
        return RGB(255, 255, 255);
    }
}
