// CString operations.
#include "platform/cstring.h"

#include <QString>
#include <cstdarg>
#include <cstdio>
#include <stdexcept>

namespace {
// These are the six characters that isspace accepts in the classic locale; testing them directly
// keeps the process locale out of it.
bool IsWhite(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
} // namespace

char CString::GetAt(int index) const
{
    if (index < 0 || index >= GetLength())
        throw std::invalid_argument("CString index out of range");
    return m_str[size_t(index)];
}

// A count beyond the length gives the whole string, since substr stops at the end.
CString CString::Left(int count) const
{
    if (count <= 0)
        return CString();
    return CString(m_str.substr(0, size_t(count)));
}

CString CString::Mid(int first) const
{
    if (first < 0)
        first = 0;
    if (first >= GetLength())
        return CString();
    return CString(m_str.substr(size_t(first)));
}

// A negative start is treated as 0, and the count is cut at the end: "abc".Mid(1, 10) gives "bc".
CString CString::Mid(int first, int count) const
{
    if (first < 0)
        first = 0;
    if (first >= GetLength() || count <= 0)
        return CString();
    return CString(m_str.substr(size_t(first), size_t(count)));
}

CString CString::Right(int count) const
{
    if (count <= 0)
        return CString();
    if (count >= GetLength())
        return *this;
    // E.g. "hello".Right(3) starts at 5 - 3 = 2 and gives "llo"; a count of the full length or
    // more returns a copy.
    return CString(m_str.substr(m_str.size() - size_t(count)));
}

int CString::Find(const char* sub, int start) const
{
    if (start < 0)
        start = 0;
    // A start equal to the length is allowed, so an empty sub is found there: "ab".Find("", 2)
    // gives 2, and a null sub counts as empty. The char overload below returns -1 for that start
    // instead.
    if (start > GetLength())
        return -1;
    size_t pos = m_str.find(sub ? sub : "", size_t(start));
    return pos == std::string::npos ? -1 : int(pos);
}

int CString::Find(char ch, int start) const
{
    if (start < 0)
        start = 0;
    if (start >= GetLength())
        return -1;
    size_t pos = m_str.find(ch, size_t(start));
    return pos == std::string::npos ? -1 : int(pos);
}

CString& CString::TrimLeft()
{
    size_t i = 0;
    while (i < m_str.size() && IsWhite(m_str[i]))
        ++i;
    m_str.erase(0, i);
    return *this;
}

CString& CString::TrimRight()
{
    size_t n = m_str.size();
    while (n > 0 && IsWhite(m_str[n - 1]))
        --n;
    m_str.resize(n);
    return *this;
}

CString& CString::Trim()
{
    TrimRight();
    return TrimLeft();
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // The first pass only measures. It reads a copy because a va_list that vsnprintf has read
    // cannot be read again. The buffer has room for the terminating zero, which the resize then
    // drops; a formatting error leaves the string empty.
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n < 0) {
        m_str.clear();
    } else {
        std::string out(size_t(n) + 1, '\0');
        std::vsnprintf(out.data(), out.size(), format, args);
        out.resize(size_t(n));
        m_str = std::move(out);
    }
    va_end(args);
}

// The bytes are read as UTF-8, and FromQString encodes back to UTF-8.
QString CString::ToQString() const { return QString::fromUtf8(m_str.data(), qsizetype(m_str.size())); }

CString CString::FromQString(const QString& s) { return CString(s.toUtf8().toStdString()); }
