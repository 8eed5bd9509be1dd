// The export dialog: an export of the window's lesson with its progress, and Cancel during an export.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>

#include "app/export_dlg.h"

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
