// A lesson file as the parser understands it: the lessons, their steps and, per step, the scene
// operations in the order the player performs them. Every operation keeps where it was written.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/types.h"

struct CSourceLoc {
    int m_nLine = 0;
    int m_nColumn = 0;
};

// A message about a place in a lesson file.
struct CDiagnostic {
    CSourceLoc m_loc;
    std::string m_strMessage;
    bool m_bWarning = false;
};

// A position: a cell name, or a point taken from an object already on the step picture.
struct CPosExpr {
    enum Kind { CELL, CENTER, ORIGIN, SIDE, END, RIGHT, OFFSET } m_kind = CELL;
    std::string m_strCell;          // CELL
    int m_nObject = -1;             // CENTER, ORIGIN, SIDE, END: the object's picture index
    int m_nCells = 0;               // RIGHT: cells to shift by; OFFSET: pixels to the right
    int m_nDown = 0;                // OFFSET: pixels down
    std::shared_ptr<CPosExpr> m_arg;  // SIDE: the point faced; RIGHT, OFFSET: the position shifted
};

enum class COpKind {
    BACKGROUND, CELLSIZE, TEXT, RECT, ELLIPSE, LINE, BITMAP, VAR, SET, SETTEXT, SETCOLOR, REPEAT, REPEAT_ALL,
    HIDE, MOVE, MOVE_ALONG, DOT, OUTPUT, WRITE, ARROW, REPAINT_UNDER,
};

struct COp {
    COpKind m_kind = COpKind::HIDE;
    CSourceLoc m_loc;
    int m_nObject = -1;   // the picture index the operation works on, or the index it adds
    int m_nSource = -1;   // picture index a value travels from, or -1; ARROW: the object it starts at
    int m_nTarget = -1;   // ARROW: the object it points at
    CPosExpr m_at;        // where, or where from
    CPosExpr m_to;        // where to
    int m_nWidth = 2;     // cells
    int m_nHeight = 5;    // cells
    bool m_bSizeGiven = false;
    COLORREF m_crText = 0;
    bool m_bFillGiven = false;
    COLORREF m_crFill = 0;
    int m_nFramed = 0;
    int m_nCanvasFont = 0;
    int m_nMargin = 0;
    int m_nCellSize = 0;  // CELLSIZE: pixels per cell
    int m_nHops = 0;      // MOVE, MOVE_ALONG: the steps of the motion
    int m_nLag = 0;       // DOT: frames the dot waits before it sets off
    bool m_bNewFrame = false;  // SETTEXT: the change opens a frame of its own
    int m_nPicture = 0;   // BACKGROUND, BITMAP: the picture's number
    DWORD m_dwRop = 0x00CC0020;
    bool m_bShapeBox = false;  // VAR: a rectangle, otherwise an ellipse
    std::string m_strText;     // text, label or value
    std::string m_strLabel;    // VAR: the name shown before the value
};

struct CLessonStep {
    CSourceLoc m_loc;
    std::vector<std::string> m_lines;
    bool m_bBlank = false;  // starts from an empty picture instead of a copy of the previous one
    int m_nLine = 0;        // the program line (1-based) this step executes; 0 when the lesson gives no program
    // After the step: each variable box's name (an array's element as "a[2]") and the value it shows.
    std::vector<std::pair<std::string, std::string>> m_shown;
    std::vector<COp> m_ops;
};

struct CLessonDef {
    CSourceLoc m_loc;
    std::string m_strChapter;
    std::string m_strName;
    std::string m_strTitle;
    std::vector<CLessonStep> m_steps;
    std::vector<std::string> m_program;  // the lesson's whole program, when it gives one
    std::string m_strInput;              // the program's standard input
    bool m_bInputGiven = false;
    std::string m_strOutput;  // what the output box written last shows at the end of the lesson
};

class CLessonPicture;

struct CLessonScript {
    std::string m_strPath;  // as given, for messages
    // The pictures the file brings, each once: they stay drawable while the script lives.
    std::vector<std::shared_ptr<const CLessonPicture>> m_pictures;
    std::vector<CLessonDef> m_lessons;
    std::vector<CDiagnostic> m_diagnostics;

    bool HasErrors() const
    {
        for (const CDiagnostic& d : m_diagnostics) {
            if (!d.m_bWarning)
                return true;
        }
        return false;
    }
};
