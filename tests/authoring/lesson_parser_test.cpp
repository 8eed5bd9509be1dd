// The lesson parser: what it accepts, and the file:line:column of what it refuses.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "authoring/lesson_parser.h"
#include "platform/gdi.h"

namespace {

// The fixed name makes every formatted diagnostic begin with "t.lesson:", and picture paths
// resolve under the lessons folder.
CLessonScript Parse(const std::string& text) { return ParseLessonText(text, QStringLiteral("t.lesson"), QStringLiteral(KEMO_LESSONS_DIR)); }

} // namespace

TEST(LessonParser, ReadsEntriesStepsAndOperations)
{
    // The byte order mark and both comments are skipped. The step's two quoted lines and the code
    // line make one three-line step. "#0000ff" becomes RGB(0, 0, 255), "size 3x1" gives a width of
    // 3, and the escapes \n and \" are decoded in the text.
    const CLessonScript s = Parse("\xEF\xBB\xBF# a comment, after a byte order mark\n"
                                  "chapter \"Basics\"\n"
                                  "lesson \"One\"   # trailing comment\n"
                                  "title \"The first\"\n"
                                  "step \"int main()\" \"{\"\n"
                                  "code \"  // more\"\n"
                                  "  var a ellipse at N4 width 3 color #0000ff = 2\n"
                                  "step blank \"}\"\n"
                                  "  text t at b2 size 3x1 fill yellow framed canvasfont margin 2 \"a\\nb \\\"c\\\"\"\n");
    ASSERT_FALSE(s.HasErrors()) << (s.m_diagnostics.empty() ? "" : s.m_diagnostics[0].m_strMessage);
    ASSERT_EQ(s.m_lessons.size(), 1u);
    const CLessonDef& l = s.m_lessons[0];
    EXPECT_EQ(l.m_strChapter, "Basics");
    EXPECT_EQ(l.m_strTitle, "The first");
    ASSERT_EQ(l.m_steps.size(), 2u);
    EXPECT_EQ(l.m_steps[0].m_lines, (std::vector<std::string>{"int main()", "{", "  // more"}));
    EXPECT_TRUE(l.m_steps[1].m_bBlank);
    EXPECT_EQ(l.m_steps[0].m_ops[0].m_crText, RGB(0, 0, 255));
    EXPECT_EQ(l.m_steps[1].m_ops[0].m_strText, "a\nb \"c\"");
    EXPECT_EQ(l.m_steps[1].m_ops[0].m_nWidth, 3);
}

// The column points at the offending token. For "  rect r at N4 width 101", the bad value starts
// at column 22.
TEST(LessonParser, ReportsEveryErrorWithLineAndColumn)
{
    const struct {
        const char* m_pszLine;  // one line after a lesson with one step that holds variable v
        int m_nColumn;
        const char* m_pszMessage;
    } kCases[] = {
        {"  jump v", 3, "unknown operation \"jump\""},
        {"  hide w", 8, "unknown object \"w\""},
        {"  rect r at N0x width 2", 13, "bad cell \"N0x\""},
        {"  rect r at N4 width 101", 22, "out of range"},
        {"  set v = w", 11, "unknown variable \"w\""},
        {"  set v = 1 + \"a\"", 15, "needs whole numbers"},
        {"  text t at B2 \"x\" color purple", 26, "unknown colour \"purple\""},
        {"  bitmap b at B2 picture \"missing.png\"", 26, "cannot be read"},
        {"  bitmap b at B2 picture 3", 18, "no built-in picture 3"},
        {"  bitmap b at B2 picture \"/etc/passwd\"", 26, "relative path"},
        {"  bitmap b at B2 picture \"../x.png\"", 26, "must not use \"..\""},
        {"  line l from center(v) to end(v)", 32, "needs a line"},
        {"  text t at B2 \"open", 16, "no closing quote"},
        {"  rect r at B2 @", 16, "unexpected character"},
        {"  dot from B2", 14, "dot needs"},
        {"  settext v \"x\" later", 17, "unexpected \"later\""},
        {"  rect q at center(q)", 20, "unknown object \"q\""},
        {"  var w box at right(origin(w), 1) = 1", 29, "unknown object \"w\""},
        {"  rect r at ab3", 13, "cannot start with a"},
        {"  rect r at AZ3", 13, "cannot start with a"},
        {"  set v = v+1", 11, "operator needs spaces"},
        {"  set v = 2*v", 11, "operator needs spaces"},
        {"  rect r at B2 width 123456789012345678901", 22, "too large"},
        {"  set v = 123456789012345678901", 11, "too large"},
        {"  var \xC3\xA9t\xC3\xA9 box at B2 = 1", 7, "unexpected character \"\xC3\xA9\": names"},
    };
    for (const auto& k : kCases) {
        SCOPED_TRACE(k.m_pszLine);
        const CLessonScript s = Parse(std::string("lesson \"L\"\nstep \"a\"\n  var v box at B2 = 1\n") + k.m_pszLine + "\n");
        // Each bad line must give exactly one diagnostic, with no follow-on errors.
        ASSERT_EQ(s.m_diagnostics.size(), 1u) << FormatDiagnostic(s, s.m_diagnostics[0]);
        const std::string text = FormatDiagnostic(s, s.m_diagnostics[0]);
        // rfind from position 0 checks that the text starts with the file, line and column.
        EXPECT_EQ(text.rfind("t.lesson:4:" + std::to_string(k.m_nColumn) + ": ", 0), 0u) << text;
        EXPECT_NE(text.find(k.m_pszMessage), std::string::npos) << text;
    }
}

TEST(LessonParser, NamesLiveOnTheirStepPictureOnly)
{
    // A blank step starts an empty picture: the names of the step before are gone.
    const CLessonScript s = Parse("lesson \"L\"\nstep \"a\"\n  rect r at B2\nstep blank \"b\"\n  hide r\n"
                                  "lesson \"M\"\nstep \"c\"\n  hide r\nlesson \"L\"\n");
    ASSERT_EQ(s.m_diagnostics.size(), 3u);
    EXPECT_EQ(FormatDiagnostic(s, s.m_diagnostics[0]), "t.lesson:5:8: unknown object \"r\"");
    EXPECT_EQ(FormatDiagnostic(s, s.m_diagnostics[1]), "t.lesson:8:8: unknown object \"r\"");
    EXPECT_NE(s.m_diagnostics[2].m_strMessage.find("already in this file"), std::string::npos);
}

TEST(LessonParser, OneMistakeGivesOneMessage)
{
    // The object of a refused statement is not reported again where it is used.
    const CLessonScript s = Parse("lesson \"L\"\nstep \"a\"\n  rect r at B2 width -1\n  hide r\n  set r = 2\n");
    ASSERT_EQ(s.m_diagnostics.size(), 1u);
    EXPECT_EQ(s.m_diagnostics[0].m_loc.m_nLine, 3);
}

TEST(LessonParser, FileWithoutLessonsOrStepsIsAnError)
{
    // The three inputs are a file with no lesson, a lesson with no step, and a step outside any
    // lesson.
    EXPECT_TRUE(Parse("# nothing\n").HasErrors());
    EXPECT_TRUE(Parse("lesson \"L\"\n").HasErrors());
    EXPECT_TRUE(Parse("step \"a\"\n").HasErrors());
}

TEST(LessonParser, PicturesStayInsideTheFilesFolder)
{
    QTemporaryDir outside;
    QTemporaryDir root;
    ASSERT_TRUE(outside.isValid() && root.isValid());
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("pics")));
    ASSERT_TRUE(picture.save(root.filePath(QStringLiteral("pics/dot.png"))));
    ASSERT_TRUE(picture.save(outside.filePath(QStringLiteral("secret.png"))));
    // link.png and away both point into the other temporary folder, so the file and the folder lie
    // outside root.
    ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("secret.png")), root.filePath(QStringLiteral("link.png"))));
    ASSERT_TRUE(QFile::link(outside.path(), root.filePath(QStringLiteral("away"))));
    // inside.png is a link whose target stays under root.
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("pics/dot.png")), root.filePath(QStringLiteral("inside.png"))));
    // loop1 and loop2 point at each other, so resolving either never ends.
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("loop2.png")), root.filePath(QStringLiteral("loop1.png"))));
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("loop1.png")), root.filePath(QStringLiteral("loop2.png"))));
    ASSERT_EQ(::mkfifo(QFile::encodeName(root.filePath(QStringLiteral("pipe.png"))).constData(), 0600), 0);
    QFile text(root.filePath(QStringLiteral("notes.png")));
    // The file has a picture's extension but holds text, so decoding it fails.
    ASSERT_TRUE(text.open(QIODevice::WriteOnly) && text.write("not a picture") > 0);
    text.close();

    const struct {
        const char* m_pszPath;
        const char* m_pszMessage;  // null: accepted
    } kCases[] = {
        {"pics/dot.png", nullptr},
        {"inside.png", nullptr},
        {"link.png", "symbolic link"},
        {"away/secret.png", "symbolic link"},
        {"pics/../pics/dot.png", "\"..\""},
        {"/etc/hostname", "relative path"},
        {"notes.png", "cannot be read"},
        {"pics", "cannot be read: it is a folder"},
        {"pipe.png", "cannot be read: it is a named pipe (FIFO)"},
        {"loop1.png", "cannot be read: it is a loop of symbolic links"},
        {"gone.png", "cannot be read: no such file"},
        {"", "needs a file name"},
    };
    for (const auto& k : kCases) {
        SCOPED_TRACE(k.m_pszPath);
        const std::string file = std::string("lesson \"L\"\nstep \"a\"\n  bitmap b at B2 picture \"") + k.m_pszPath + "\"\n";
        const CLessonScript s = ParseLessonText(file, QStringLiteral("t.lesson"), root.path());
        // An accepted path must decode to the 4x3 image that the test wrote.
        if (!k.m_pszMessage) {
            ASSERT_FALSE(s.HasErrors()) << s.m_diagnostics[0].m_strMessage;
            const UINT id = UINT(s.m_lessons[0].m_steps[0].m_ops[0].m_nPicture);
            CBitmap bitmap;
            ASSERT_TRUE(bitmap.LoadBitmap(id));
            EXPECT_EQ(bitmap.GetImage()->size(), QSize(4, 3));
            continue;
        }
        ASSERT_EQ(s.m_diagnostics.size(), 1u);
        EXPECT_EQ(FormatDiagnostic(s, s.m_diagnostics[0]).rfind("t.lesson:3:26: ", 0), 0u);
        EXPECT_NE(s.m_diagnostics[0].m_strMessage.find(k.m_pszMessage), std::string::npos)
            << s.m_diagnostics[0].m_strMessage;
    }
}

TEST(LessonParser, ANameMeansItsEarlierObjectUntilItsStatementEnds)
{
    // Line ends of all three kinds; "*" works out; a second "a" is placed beside the first, with a warning,
    // and so is a move of something that is not a picture.
    const CLessonScript s = Parse("lesson \"L\"\r\nstep \"a\"\r  var a box at B2 = 2 * 3 + 1\n"
                                  "  var a box at right(origin(a), 2) = a * 2\n  move a to B5\n");
    ASSERT_FALSE(s.HasErrors()) << FormatDiagnostic(s, s.m_diagnostics[0]);
    ASSERT_EQ(s.m_diagnostics.size(), 2u);
    EXPECT_EQ(FormatDiagnostic(s, s.m_diagnostics[0]).rfind("t.lesson:4:3: warning: \"a\" already names", 0), 0u);
    EXPECT_EQ(FormatDiagnostic(s, s.m_diagnostics[1]).rfind("t.lesson:5:8: warning: move animates pictures", 0), 0u);
    const std::vector<COp>& ops = s.m_lessons[0].m_steps[0].m_ops;
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].m_strText, "7");
    EXPECT_EQ(ops[1].m_strText, "14");
    EXPECT_EQ(ops[1].m_at.m_kind, CPosExpr::RIGHT);
    EXPECT_EQ(ops[1].m_at.m_arg->m_nObject, 0);
    EXPECT_EQ(ops[2].m_nObject, 1);
}

TEST(LessonParser, PictureNamesWithControlCharactersAreShownWhole)
{
    // The picture name holds a NUL byte, which the message shows escaped as \x00 rather than
    // cutting the name short.
    const std::string file = std::string("lesson \"L\"\nstep \"a\"\n  bitmap b at B2 picture \"a") + '\0' + "b.png\"\n";
    const CLessonScript s = Parse(file);
    ASSERT_EQ(s.m_diagnostics.size(), 1u);
    EXPECT_EQ(FormatDiagnostic(s, s.m_diagnostics[0]),
              "t.lesson:3:26: picture \"a\\x00b.png\" has a control character in its name");
}
