// Where a scene object can paint, for the tests that compare what reveal ticks change.
#pragma once

#include <QRegion>

#include "scene/draw_object.h"

// Its rectangle grown by a pixel (a line's start point may lie on its edge) and its label.
inline QRegion Extent(const CDrawObject* object, const CDC& dc)
{
    CRect r = object->GetRect();
    r.NormalizeRect();
    r.InflateRect(1, 1);
    QRegion area(QRect(r.left, r.top, r.Width(), r.Height()));
    if (!object->m_strText.IsEmpty()) {
        const CRect label = object->LabelRect(&dc);
        area += QRect(label.left, label.top, label.Width(), label.Height());
    }
    return area;
}
