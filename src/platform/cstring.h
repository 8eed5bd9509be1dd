// A counted byte string. Strings compare byte by byte as unsigned bytes.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

// Only declared, so this header does not pull in Qt.
class QString;

class CString {
public:
    CString() = default;
    // A null pointer gives an empty string.
    CString(const char* text) : m_str(text ? text : "") {}
    CString(const std::string& text) : m_str(text) {}
    CString(std::string_view text) : m_str(text) {}
    // A repeat of zero or less gives an empty string; CString('-', 3) is "---".
    CString(char ch, int repeat = 1) : m_str(repeat > 0 ? size_t(repeat) : 0, ch) {}
    // Exactly length bytes are copied, zero bytes included, so the text need not end in a
    // terminator.
    CString(const char* text, int length) : m_str(text, size_t(length)) {}
    // Virtual, so a derived string such as CTextChunk is destroyed whole through a CString
    // pointer.
    virtual ~CString() = default;
    CString(const CString&) = default;
    CString& operator=(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString& operator=(CString&&) noexcept = default;

    // The size is cast to int; every index and count in this class is an int.
    int GetLength() const { return int(m_str.size()); }
    bool IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    // The pointer stays valid only until the string is next changed or destroyed.
    const char* GetString() const { return m_str.c_str(); }
    const std::string& str() const { return m_str; }

    // Reads the character at index; an index outside the string throws std::invalid_argument.
    char GetAt(int index) const;
    // Read-only and checked like GetAt; no member writes a single character.
    char operator[](int index) const { return GetAt(index); }

    CString& operator+=(const CString& s) { m_str += s.m_str; return *this; }
    CString& operator+=(const char* s) { m_str += s ? s : ""; return *this; }
    CString& operator+=(char c) { m_str += c; return *this; }

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_str + b.m_str); }
    friend CString operator+(const CString& a, const char* b) { return CString(a.m_str + (b ? b : "")); }
    friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.m_str); }
    friend CString operator+(const CString& a, char b) { return CString(a.m_str + b); }

    // Negative, zero or positive as std::string::compare gives; the result is not limited to -1
    // and 1.
    int Compare(const CString& other) const { return m_str.compare(other.m_str); }
    friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
    // A null pointer compares equal to the empty string.
    friend bool operator==(const CString& a, const char* b) { return a.m_str == (b ? b : ""); }
    // Gives <, <=, > and >= from the sign of Compare; equality goes through operator== above.
    friend auto operator<=>(const CString& a, const CString& b) { return a.Compare(b) <=> 0; }

    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Right(int count) const;
    // Index of the first occurrence at or after start, or -1.
    int Find(const char* sub, int start = 0) const;
    int Find(char ch, int start = 0) const;

    // White space is space, tab, line feed, vertical tab, form feed and carriage return.
    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();

    // Argument 2 is the format because the hidden this counts as argument 1; the compiler checks
    // the remaining arguments against it.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

    QString ToQString() const;
    static CString FromQString(const QString& s);

private:
    std::string m_str;
};

// The quotes show the string's edges, so leading or trailing blanks and empty strings are visible.
inline std::ostream& operator<<(std::ostream& os, const CString& s) { return os << '"' << s.str() << '"'; }
