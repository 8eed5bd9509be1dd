// Line splitting for the code listing.
#include "listing/split_step.h"

#include <algorithm>
#include <utility>

namespace {

constexpr COLORREF COMMENT_COLOR = RGB(0, 130, 0);
constexpr COLORREF PLAIN_COLOR = RGB(0, 0, 0);

// A table word or comment found in a line: its first character's index and the chunk to show there.
using CMatch = std::pair<int, CTextChunk>;

// White space and ASCII punctuation separate words, as isspace and ispunct decide in the classic
// locale, but "_" belongs to identifiers. Bytes above 127 count as word characters, so a table word
// glued to a non-ASCII letter is left alone; the check is written out so the process locale has no say.
bool IsDelimiter(char ch)
{
    unsigned char c = static_cast<unsigned char>(ch);
    if (c == ' ' || (c >= '\t' && c <= '\r'))
        return true;
    if (c < 0x21 || c > 0x7E || c == '_')
        return false;
    bool bLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    bool bDigit = c >= '0' && c <= '9';
    return !bLetter && !bDigit;
}

CTextChunk MakePlainChunk(const CString& text)
{
    CTextChunk chunk(text);
    chunk.m_crColor = PLAIN_COLOR;
    return chunk;
}

void SplitLine(const CString& line, const std::vector<CTextChunk>& table, std::vector<CTextChunk>& result)
{
    CString work = line;
    std::vector<CMatch> matches;

    // The comment runs to the end of the line. The searched text keeps its first "/" only, so no word
    // is looked for inside the comment.
    int nComment = work.Find("//");
    if (nComment >= 0) {
        CTextChunk comment(line.Mid(nComment));
        comment.m_crColor = COMMENT_COLOR;
        matches.emplace_back(nComment, comment);
        work = work.Left(nComment + 1);
    }

    const int nWork = work.GetLength();
    for (const CTextChunk& entry : table) {
        const int nEntry = entry.GetLength();
        if (nEntry == 0)
            continue;
        for (int p = work.Find(entry.GetString()); p >= 0; p = work.Find(entry.GetString(), p + 1)) {
            bool bStartOk = p == 0 || IsDelimiter(work[p - 1]);
            bool bEndOk = p + nEntry >= nWork || IsDelimiter(work[p + nEntry]);
            if (bStartOk && bEndOk)
                matches.emplace_back(p, entry);
        }
    }

    std::stable_sort(matches.begin(), matches.end(), [](const CMatch& a, const CMatch& b) {
        if (a.first != b.first)
            return a.first < b.first;
        return a.second.Compare(b.second) < 0;
    });

    // Matches may overlap: "#else" holds "else" after its "#", which is a delimiter. A match that starts
    // inside the text already written is dropped, so the chunks spell the line exactly once.
    int q = 0;
    for (const CMatch& match : matches) {
        const int p = match.first;
        if (p < q)
            continue;
        if (q < p)
            result.push_back(MakePlainChunk(line.Mid(q, p - q)));
        result.push_back(match.second);
        q = p + match.second.GetLength();
    }
    if (q < line.GetLength())
        result.push_back(MakePlainChunk(line.Mid(q)));
}

} // namespace

std::vector<CTextChunk> SplitStep(const std::vector<CString>& lines, const std::vector<CTextChunk>& table)
{
    std::vector<CTextChunk> result;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            result.emplace_back("\\");
        SplitLine(lines[i], table, result);
    }
    return result;
}

bool IsSeparatorChunk(const CTextChunk& chunk) { return chunk == "\\"; }

int CountSeparators(const std::vector<CTextChunk>& chunks)
{
    return int(std::count_if(chunks.begin(), chunks.end(), IsSeparatorChunk));
}
