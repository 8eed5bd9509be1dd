// The program's pictures, one function per resource number.
#pragma once

#include "pixel_canvas.h"

PixelCanvas drawTreeImages();          // 130: three 16 x 16 tree item pictures
PixelCanvas drawAppIcon(int size);     // 128: 32 x 32 or 16 x 16

PixelCanvas drawWelcome();             // 144: computer and invitation to click
PixelCanvas drawMouseBadge(bool rightButton);  // 145 (left), 148 (right)
PixelCanvas drawAppWindow();           // 149: reduced application window
PixelCanvas drawArrowKeys();           // 150: keyboard part with the arrow keys
PixelCanvas drawMakerLogo();           // 151: the Pexa logo

PixelCanvas drawMainCallDiagram();     // 176: operating system calls main
PixelCanvas drawMarker();              // 177: yellow disc marker
PixelCanvas drawStaticCallDiagram();   // 179: main calls Point::set_origin
PixelCanvas drawSquareCallDiagram();   // 180: main calls square

// The Pexa mark (an isometric cube) with its top corner at (cx, top), `size` pixels high.
void drawPexaMark(PixelCanvas& canvas, int cx, int top, int size);
