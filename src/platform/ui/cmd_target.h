// The roots of the window classes: CObject (the type of a notification's object argument) and
// CCmdTarget, whose OnCommand handles a menu or accelerator command.
#pragma once

#include "platform/types.h"

class CObject {
public:
    CObject() = default;
    virtual ~CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
};

class CCmdTarget : public CObject {
public:
    // Handles command nID; returns TRUE when handled. A command nobody handles does nothing.
    virtual BOOL OnCommand(UINT /*nID*/) { return FALSE; }
};
