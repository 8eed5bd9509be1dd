// What a frame needs to create its views: the document they show and the view class to make.
#pragma once

#include "platform/ui/object_factory.h"

class CDocument;
class CFrameWnd;
class CSingleDocTemplate;
class CView;

struct CCreateContext {
    CFactory<CView> m_pNewViewClass;  // the view the frame's default client creation makes
    CDocument* m_pCurrentDoc = nullptr;
    CSingleDocTemplate* m_pNewDocTemplate = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};
