// Drawing context: measuring and writing text. Text is painted with Qt's raster painter (aliased) in
// opaque cells of the font's line height; at a scale other than 1 the glyphs are rendered at the device's
// size.
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "platform/dc.h"
#include "platform/dc_painter.h"

using dc_detail::Painter;

int CDC::GetTextHeight() const { return m_pFont->CellHeight(); }

int CDC::GetAverageCharWidth() const
{
    return std::max(1, m_pFont->Metrics().averageCharWidth());
}

CSize CDC::GetTextExtent(const CString& text) const
{
    return CSize(m_pFont->Advance(text.ToQString()), m_pFont->CellHeight());
}

BOOL CDC::GetTextExtentPoint32(const char* text, int length, CSize* size) const
{
    if (!size)
        return FALSE;
    *size = GetTextExtent(CString(text ? text : "", text ? length : 0));
    return TRUE;
}

void CDC::DrawTextLine(int x, int y, const QString& text, const QRect& lineClip)
{
    const QFont& font = m_pFont->GetQFont();
    CPoint pt(x, y);
    LPtoDP(&pt);
    const QRect cell = DeviceRect(x, y, x + m_pFont->Advance(text), y + m_pFont->CellHeight());
    // A line that cannot reach the clip is not laid out; glyphs may stick out of their cell a little.
    const int overhang = m_pFont->CellHeight();
    QRect clip = lineClip;
    QRegion region = m_clipRegion;
    if (!IsScaled() && !Meets(cell.adjusted(-overhang, -overhang, overhang, overhang), clip, region))
        return;
    Painter p(m_pTarget, clip, region);
    if (m_nBkMode == OPAQUE)
        p.fillRect(cell, ToQColor(m_crBk));
    if (text.isEmpty())
        return;
    p.setPen(ToQColor(m_crText));
    if (!IsScaled()) {
        p.setFont(font);
        p.drawText(QPoint(pt.x, pt.y + m_pFont->CellAscent()), text);
        return;
    }
    // The glyphs are rendered at the device's size, from the same baseline.
    QFont scaled = font;
    if (font.pixelSize() > 0)
        scaled.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * m_fScale))));
    else
        scaled.setPointSizeF(font.pointSizeF() * m_fScale);
    // The text keeps the room its layout gives it at its own size: a scaled font that runs wider (its size
    // and advances are rounded at the device's size) is set closer, so that it neither overlaps what
    // follows nor is cut by its box.
    const qreal wide = QFontMetricsF(scaled).horizontalAdvance(text);
    if (wide > cell.width() && text.size() > 0)
        scaled.setLetterSpacing(QFont::AbsoluteSpacing, (cell.width() - wide) / text.size());
    p.setFont(scaled);
    p.drawText(QPointF(pt.x, DeviceY(y + m_pFont->CellAscent())), text);
}

BOOL CDC::TextOut(int x, int y, const CString& text)
{
    if (!HasTarget())
        return FALSE;
    DrawTextLine(x, y, text.ToQString(), ClipRect());
    return TRUE;
}

CSize CDC::TabbedTextOut(int x, int y, const CString& text, int tabCount, const int* tabStops, int tabOrigin)
{
    const int defaultTab = 8 * GetAverageCharWidth();
    const QString all = text.ToQString();
    const QStringList parts = all.split(QLatin1Char('\t'));
    const QRect clip = ClipRect();
    int cx = x;
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            // Move to the next tab stop after cx.
            int next = -1;
            for (int t = 0; tabStops && t < tabCount; ++t) {
                if (tabOrigin + tabStops[t] > cx) {
                    next = tabOrigin + tabStops[t];
                    break;
                }
            }
            if (next < 0) {
                int step = (tabCount == 1 && tabStops && tabStops[0] > 0) ? tabStops[0] : defaultTab;
                int rel = cx - tabOrigin;
                next = tabOrigin + (rel / step + 1) * step;
            }
            if (HasTarget() && m_nBkMode == OPAQUE) {
                CRect gap(cx, y, next, y + m_pFont->CellHeight());
                LPtoDP(&gap);
                Painter p(m_pTarget, clip, m_clipRegion);
                p.fillRect(QRect(gap.left, gap.top, gap.Width(), gap.Height()), ToQColor(m_crBk));
            }
            cx = next;
        }
        if (HasTarget())
            DrawTextLine(cx, y, parts[i], clip);
        cx += m_pFont->Advance(parts[i]);
    }
    return CSize(cx - x, m_pFont->CellHeight());
}

namespace {
// Breaks one paragraph into lines no wider than maxWidth where it can, between words.
QStringList WrapParagraph(const QString& para, int maxWidth, const CFont& font)
{
    QStringList lines;
    QString current;
    bool atParagraphStart = true;
    int i = 0;
    const int n = int(para.size());
    while (i < n) {
        int wsStart = i;
        while (i < n && para[i] == QLatin1Char(' '))
            ++i;
        QString ws = para.mid(wsStart, i - wsStart);
        int wordStart = i;
        while (i < n && para[i] != QLatin1Char(' '))
            ++i;
        QString word = para.mid(wordStart, i - wordStart);
        if (atParagraphStart) {
            current = ws + word;
            atParagraphStart = false;
            continue;
        }
        QString candidate = current + ws + word;
        if (!word.isEmpty() && font.Advance(candidate) > maxWidth && !current.trimmed().isEmpty()) {
            lines << current;
            current = word;
        } else {
            current = candidate;
        }
    }
    lines << current;
    return lines;
}
} // namespace

int CDC::DrawText(const CString& text, CRect* rect, UINT format)
{
    if (!rect)
        return 0;
    const int lineHeight = m_pFont->CellHeight();
    QString all = text.ToQString();
    all.remove(QLatin1Char('\r'));

    QStringList lines;
    if (format & DT_SINGLELINE) {
        lines << all;
    } else {
        const QStringList paragraphs = all.split(QLatin1Char('\n'));
        for (const QString& para : paragraphs) {
            if (format & DT_WORDBREAK)
                lines << WrapParagraph(para, rect->Width(), *m_pFont);
            else
                lines << para;
        }
    }

    const int totalHeight = lineHeight * int(lines.size());
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, m_pFont->Advance(line));
        if (!(format & DT_WORDBREAK) || widest > rect->Width())
            rect->right = rect->left + widest;
        rect->bottom = rect->top + totalHeight;
        return totalHeight;
    }
    if (!HasTarget())
        return totalHeight;

    int y = rect->top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            y = rect->top + (rect->Height() - lineHeight) / 2;
        else if (format & DT_BOTTOM)
            y = rect->bottom - lineHeight;
    }

    QRect clip = ClipRect();
    if (!(format & DT_NOCLIP))
        clip &= DeviceRect(rect->left, rect->top, rect->right, rect->bottom);
    if (clip.isEmpty())
        return totalHeight;

    for (const QString& line : lines) {
        const int width = m_pFont->Advance(line);
        int x = rect->left;
        if (format & DT_CENTER)
            x = rect->left + (rect->Width() - width) / 2;
        else if (format & DT_RIGHT)
            x = rect->right - width;
        DrawTextLine(x, y, line, clip);
        y += lineHeight;
    }
    return totalHeight;
}
