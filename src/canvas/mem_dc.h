// An off-screen drawing context: everything is drawn into a bitmap covering the target's clip box,
// and copied to the target in one piece when the context goes away, so nothing flickers.
#pragma once

#include "platform/dc.h"

class CMemDC : public CDC {
public:
    explicit CMemDC(CDC* pDC, const CRect* pRect = nullptr);
    ~CMemDC() override;

    CBitmap m_bitmap;
    CBitmap* m_pOldBitmap = nullptr;
    CDC* m_pDC;
    CRect m_rect;
    BOOL m_bMemDC;
};
