// The export dialog: an export of the window's lesson with its progress, and Cancel during an export.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/export_dlg.h"
#include "export/exporter.h"

TEST(ExportDialog, ExportsTheLessonAndCancelLeavesNothing)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    CExportDlg dialog(nullptr, QStringLiteral("Simple math"));
    ASSERT_EQ(dialog.m_lessons->currentData().toString(), QStringLiteral("Simple math"));
    dialog.m_format->setCurrentIndex(dialog.m_format->findData(QStringLiteral("gif")));
    dialog.m_folder->setText(work.filePath(QStringLiteral("gif")));
    dialog.StartExport();
    EXPECT_TRUE(dialog.m_status->text().startsWith(QStringLiteral("Exported into"))) << dialog.m_status->text().toStdString();
    EXPECT_EQ(dialog.m_progress->value(), 7);
    EXPECT_EQ(QDir(work.filePath(QStringLiteral("gif"))).entryList(QDir::Files).size(), 8);

    // Cancel (the dialog's close) pressed while the export runs: it stops and leaves no folder.
    dialog.m_format->setCurrentIndex(dialog.m_format->findData(QStringLiteral("pdf")));
    dialog.m_folder->setText(work.filePath(QStringLiteral("pdf")));
    QObject::connect(dialog.m_progress, &QProgressBar::valueChanged, &dialog, [&](int value) {
        if (value == 2)
            dialog.reject();
    });
    dialog.StartExport();
    EXPECT_EQ(dialog.m_status->text(), QStringLiteral("The export was cancelled; nothing was written."));
    EXPECT_FALSE(QFileInfo::exists(work.filePath(QStringLiteral("pdf"))));
}

// The dialog's own details: the folder's label is a mnemonic, the button stops a running export as Cancel and
// offers Close after it, Browse waits while it runs, and a changed setting clears the last result.
TEST(ExportDialog, ButtonsLabelsAndStatusFollowTheExport)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    CExportDlg dialog(nullptr, QStringLiteral("Simple math"));
    QLabel* folderLabel = nullptr;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == QStringLiteral("F&older:"))
            folderLabel = label;
    ASSERT_NE(folderLabel, nullptr);
    EXPECT_EQ(folderLabel->buddy(), dialog.m_folder);
    dialog.m_format->setCurrentIndex(dialog.m_format->findData(QStringLiteral("gif")));
    dialog.m_folder->setText(work.filePath(QStringLiteral("one")));
    QStringList whileRunning;
    QObject::connect(dialog.m_progress, &QProgressBar::valueChanged, &dialog, [&](int value) {
        if (value == 1)
            whileRunning << dialog.m_close->text() << (dialog.m_browse->isEnabled() ? "browse" : "no browse");
    });
    dialog.StartExport();
    EXPECT_EQ(whileRunning, (QStringList{"Cancel", "no browse"}));
    EXPECT_EQ(dialog.m_close->text(), QStringLiteral("Close"));
    EXPECT_TRUE(dialog.m_browse->isEnabled());
    ASSERT_FALSE(dialog.m_status->text().isEmpty());
    dialog.m_format->setCurrentIndex(dialog.m_format->findData(QStringLiteral("pdf")));
    EXPECT_EQ(dialog.m_status->text(), QString()) << "the result of the last export is not this setting's";
    EXPECT_EQ(dialog.m_progress->value(), 0);
    whileRunning.clear();
    dialog.StartExport();
    EXPECT_EQ(whileRunning, (QStringList{"Cancel", "no browse"})) << "a second export can be cancelled too";
}

// By default a lesson is exported whole, however far its picture reaches; a size chosen in the dialog is
// the size of every picture.
TEST(ExportDialog, PicturesHoldTheLessonsWholePictureUnlessASizeIsChosen)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    CExportDlg dialog(nullptr, QStringLiteral("Global variable"));
    dialog.m_format->setCurrentIndex(dialog.m_format->findData(QStringLiteral("png")));
    struct Case {
        int sizeIndex;
        QSize picture;
    } cases[] = {{0, QSize(800, 505)}, {1, QSize(800, 466)}};
    for (const Case& c : cases) {
        const QString folder = work.filePath(QString::number(c.sizeIndex));
        dialog.m_size->setCurrentIndex(c.sizeIndex);
        dialog.m_folder->setText(folder);
        dialog.StartExport();
        const QImage last(QDir(folder).filePath(QStringLiteral("4-global-variable/step10.png")));
        EXPECT_EQ(last.size(), c.picture) << dialog.m_size->currentText().toStdString();
    }
}

// The handout is light by default (the pictures' background white, for printing in black and white); the
// lessons' own colours are one choice away. Only the handout offers the choice.
TEST(ExportDialog, TheHandoutIsLightUnlessTheLessonsOwnColoursAreChosen)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    CExportDlg dialog(nullptr, QStringLiteral("Simple math"));
    EXPECT_EQ(dialog.m_colors->currentData().toInt(), int(HandoutColors::Light));
    dialog.m_format->setCurrentIndex(dialog.m_format->findData(QStringLiteral("gif")));
    EXPECT_FALSE(dialog.m_colors->isEnabled());
    dialog.m_format->setCurrentIndex(dialog.m_format->findData(QStringLiteral("pdf")));
    EXPECT_TRUE(dialog.m_colors->isEnabled());
    QByteArray handouts[2];
    for (int choice = 0; choice < 2; ++choice) {
        dialog.m_colors->setCurrentIndex(choice);
        dialog.m_folder->setText(work.filePath(QString::number(choice)));
        dialog.StartExport();
        EXPECT_TRUE(dialog.m_colors->isEnabled()) << "enabled again after the export";
        QFile pdf(QDir(work.filePath(QString::number(choice))).filePath(QStringLiteral("2-simple-math.pdf")));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << choice;
        handouts[choice] = pdf.readAll();
    }
    EXPECT_EQ(dialog.m_colors->currentData().toInt(), int(HandoutColors::Original));
    EXPECT_NE(handouts[0], handouts[1]) << "the colours chosen do not reach the handout";
}
