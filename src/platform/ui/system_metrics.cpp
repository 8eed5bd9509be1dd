// Screen metrics of the primary screen.
#include <QGuiApplication>
#include <QScreen>

#include "platform/ui/window_defs.h"

// Only the primary screen's width and height are answered; any other index, or no primary screen,
// yields 0.
int GetSystemMetrics(int index)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 0;
    switch (index) {
    case SM_CXSCREEN: return screen->size().width();
    case SM_CYSCREEN: return screen->size().height();
    default: return 0;
    }
}
