// The pictured program's output: a white-on-blue box titled "> Program Output:" into which values are
// written, each write optionally sent as a dot from the object the value comes from.
#pragma once

#include <string>

#include "lessons/var_box.h"

// Stands for the end of a line; writing it never animates.
extern CStringVar g_endl;

class astream {
public:
    // Adds the output box on the placement, which it changes: default title, seven cells wide when
    // the width was the default, white text on blue.
    explicit astream(CPlacement& place);
    virtual ~astream();
    astream(const astream&) = delete;
    astream& operator=(const astream&) = delete;

    astream& ValueToStream(const CStringVar& value);
    astream& operator<<(const CStringVar& value) { return ValueToStream(value); }
    // Writes plain text without any animation.
    astream& WriteText(const char* text);
    astream& operator<<(const char* text) { return WriteText(text); }

    std::string m_strBuffer;
    int m_nTextBox = -1;
    int m_nSourceObject = -1;  // picture index of the object a written value travels from, or -1
    CString m_strPrefix;
    BYTE m_bAnimate = 1;
};
