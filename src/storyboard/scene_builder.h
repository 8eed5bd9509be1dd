// The operations with which lessons build their storyboards. They work on the case under construction
// (g_pBuildCase) and its current step (m_nCurrentStep): frame 0 is the step picture, and each change
// appends to the reveal frames whatever must be painted for the screen to reach the picture's state.
// Objects are addressed by their index in the current step picture. Arguments are not checked.
#pragma once

#include "scene/draw_object.h"
#include "scene/placement.h"
#include "storyboard/step.h"

int AddText(const CPlacement& at, int framed, int useDcFont, int margin);
int AddRectangle(const CPlacement& at, int widthCells, const CString& label, COLORREF color);
int AddCircle(const CPlacement& at, int widthCells, const CString& label, COLORREF color);
int AddLine(const CPlacement& from, const CPlacement& to, const CString& label, COLORREF color);
int AddBitmap(const CPlacement& at, UINT bitmapId, DWORD rop);

void SetObjectText(int index, const CString& text, int newFrame);
COLORREF SetObjectColor(int index, COLORREF color);
void RepeatObject(int index);
void RepeatAllObjects();
void HideObject(int index);

void NextStepBlank();
void NextStepCopy();
// Ends the current step: adds to its reveal what copying the step before changed. The next step's start
// and the end of a build call it.
void FinishBuildStep();

void MoveObjectTo(int index, const CPlacement& to, double hops);
void MoveObjectAlong(int index, const CPlacement& from, const CPlacement& to, double hops);
void AnimateDot(CPlacement from, CPlacement to, int lag);

CPlacement GetObjectCenter(int index);
CPlacement GetObjectOrigin(int index);
CPlacement GetObjectSide(int index, const CPlacement& toward);
CPlacement GetLineEnd(int index);

void SetCaseBackground(const CPlacement& at, UINT bitmapId, COLORREF background, DWORD rop);

// Helpers of the operations above.
void AddOverlapsToLastFrame(const CDrawObject* object);
void HideInLastFrame(CDrawObject* target);
int CountCoincidentLines(const CDrawObject* line);
CStep& CurrentBuildStep();
