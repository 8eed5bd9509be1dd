// A cache of painted pictures of opaque objects, shared by every object that paints the same way: an
// object painted again where it was, with the same text, colours and font, is copied instead of drawn.
#pragma once

#include <functional>
#include <string>

#include "platform/dc.h"

// Paints an object that covers rect wholly and paints nothing outside it. key names everything the
// paint depends on besides the rectangle (kind, text, colours, font). The first paint that the context
// holds wholly is kept; later paints with the same key and rectangle copy it.
void PaintThroughCache(CDC* pDC, const CRect& rect, const std::string& key, const std::function<void()>& paint);

// A key part for a font: its face, size and weight.
std::string FontKey(const CFont* font);
