// Qt's file dialog with the names it cannot show: they are read from the folder as bytes and listed apart.
#include "platform/ui/file_dialog.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

#include "platform/safe_files.h"

namespace {
// Items of the list keep the full path bytes under this role; their text is only the displayed
// form.
constexpr int kPathRole = Qt::UserRole;

bool IsText(const QByteArray& name)
{
    // Stateless decoding of the whole name: any byte sequence that is invalid as UTF-8 sets the
    // error.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(name);
    return !decoder.hasError();
}

// The wildcards of a filter such as "Pexa Files (*.pxq)" or "All Files (*)".
std::vector<QRegularExpression> Wildcards(const QString& filter)
{
    // Takes the last parenthesised group at the end, so "All Files (*)" gives "*". A filter
    // without one is used whole as its patterns.
    static const QRegularExpression inParens(QStringLiteral("\\(([^()]*)\\)\\s*$"));
    const QRegularExpressionMatch match = inParens.match(filter);
    const QString patterns = match.hasMatch() ? match.captured(1) : filter;
    std::vector<QRegularExpression> result;
    // Patterns are separated by spaces and matched without regard to case. An empty list matches
    // every name later.
    for (const QString& pattern : patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        result.emplace_back(QRegularExpression::wildcardToRegularExpression(pattern),
                            QRegularExpression::CaseInsensitiveOption);
    return result;
}

// The files (not folders) in folder whose names are not valid UTF-8, sorted by their bytes.
std::vector<QByteArray> NamesThatAreNotText(const QByteArray& folder, bool hidden)
{
    std::vector<QByteArray> names;
    // The deleter closes the directory on every return. A folder that cannot be opened gives an
    // empty list.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.constData()), ::closedir);
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir.get())) {
        const QByteArray name(entry->d_name);
        // "." and ".." are valid text, so they are skipped here too. Names starting with a dot are
        // listed only when hidden files are shown.
        if (IsText(name) || (!hidden && name.startsWith('.')))
            continue;
        struct stat info {};
        // Flag 0 follows symbolic links, so a link to a folder is dropped. A name whose stat fails
        // is kept as a file.
        if (::fstatat(::dirfd(dir.get()), entry->d_name, &info, 0) == 0 && S_ISDIR(info.st_mode))
            continue;
        names.push_back(name);
    }
    // QByteArray ordering compares bytes, so the order does not depend on the locale.
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

CFileNameDialog::CFileNameDialog(QWidget* parent, const QString& caption) : QFileDialog(parent, caption)
{
    // The non-native dialog is needed because its layout and named child widgets are used below.
    setOption(QFileDialog::DontUseNativeDialog);
    m_pLabel = new QLabel(QCoreApplication::translate("Framework", "Files whose names are not valid text:"), this);
    m_pNames = new QListWidget(this);
    m_pNames->setObjectName(QStringLiteral("namesThatAreNotText"));
    m_pNames->setAccessibleName(m_pLabel->text());
    m_pLabel->setBuddy(m_pNames);
    m_pNames->setMaximumHeight(fontMetrics().height() * 5);
    // Two rows spanning all columns are added under Qt's grid. With any other layout, the list is
    // made but never placed.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        const int row = grid->rowCount();
        grid->addWidget(m_pLabel, row, 0, 1, grid->columnCount());
        grid->addWidget(m_pNames, row + 1, 0, 1, grid->columnCount());
    }
    if (auto* model = findChild<QFileSystemModel*>())
        connect(model, &QFileSystemModel::rootPathChanged, this, [this] { ListNamesThatAreNotText(); });
    connect(this, &QFileDialog::filterSelected, this, [this] { ListNamesThatAreNotText(); });
    // Clicking an item or moving the current item copies its name into the name box.
    connect(m_pNames, &QListWidget::itemClicked, this, [this] { ChooseListedName(); });
    connect(m_pNames, &QListWidget::currentItemChanged, this, [this] { ChooseListedName(); });
    // Activating an item (a double click or Enter) accepts the dialog at once.
    connect(m_pNames, &QListWidget::itemActivated, this, [this] { accept(); });
    ListNamesThatAreNotText();
}

QByteArray CFileNameDialog::ChosenPath() const
{
    // A listed name chosen in accept wins. Otherwise the first selected file is used, as bytes,
    // and only when the dialog was accepted.
    if (!m_chosen.isEmpty())
        return m_chosen;
    const QStringList files = selectedFiles();
    return result() == QDialog::Accepted && !files.isEmpty() ? QFile::encodeName(files.first()) : QByteArray();
}

void CFileNameDialog::showEvent(QShowEvent* event)
{
    // Rebuilt on show, because the folder or filter may have been set after construction.
    ListNamesThatAreNotText();
    QFileDialog::showEvent(event);
}

void CFileNameDialog::ListNamesThatAreNotText()
{
    m_pNames->clear();
    // The folder is encoded to file-system bytes, and each raw name is joined to it with '/'.
    const QByteArray folder = QFile::encodeName(directory().absolutePath());
    const std::vector<QRegularExpression> wildcards = Wildcards(selectedNameFilter());
    for (const QByteArray& name : NamesThatAreNotText(folder, filter() & QDir::Hidden)) {
        const QString shown = DisplayPath(name);
        // Matching uses the displayed form, with U+FFFD in place of the invalid bytes, since the
        // wildcards only match text.
        const bool matches = wildcards.empty() || std::any_of(wildcards.begin(), wildcards.end(),
            [&](const QRegularExpression& wildcard) { return wildcard.match(shown).hasMatch(); });
        if (!matches)
            continue;
        auto* item = new QListWidgetItem(shown, m_pNames);
        item->setData(kPathRole, folder + '/' + name);
    }
    // The label and the list are shown only when at least one name is listed.
    m_pLabel->setVisible(m_pNames->count() > 0);
    m_pNames->setVisible(m_pNames->count() > 0);
}

void CFileNameDialog::ChooseListedName()
{
    QListWidgetItem* item = m_pNames->currentItem();
    // Looked up by the object names of Qt's own child widgets; if either is missing, nothing
    // happens.
    auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!item || !edit)
        return;
    edit->setText(item->text());
    // Qt disables Open for a name it cannot find; this one is there, by its bytes.
    if (auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
        for (QAbstractButton* button : buttons->buttons())
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                button->setEnabled(true);
}

void CFileNameDialog::accept()
{
    // Cleared on every accept, so a name chosen earlier does not carry over to a later choice.
    m_chosen.clear();
    QListWidgetItem* item = m_pNames->currentItem();
    const auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // The listed name counts only while the name box still shows it: typing or picking in Qt's view wins.
    if (!item || !item->isSelected() || !edit || edit->text() != item->text()) {
        QFileDialog::accept();
        return;
    }
    // In save mode the listed file exists, so replacing it must be confirmed; No leaves the dialog
    // open.
    if (acceptMode() == QFileDialog::AcceptSave
        && QMessageBox::warning(this, windowTitle(),
                                QCoreApplication::translate("Framework", "%1 already exists.\nDo you want to replace it?")
                                    .arg(item->text()),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    m_chosen = item->data(kPathRole).toByteArray();
    // QDialog::accept skips QFileDialog's own checks, which would look the name up as text.
    QDialog::accept();
}
