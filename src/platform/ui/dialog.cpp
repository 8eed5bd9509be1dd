// Dialogs over QDialog, laid out from the template in dialog units of the template's font.
#include "platform/ui/dialog.h"

#include <QDialog>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/fonts.h"
#include "platform/gdi.h"
#include "platform/ui/resource_tables.h"
#include "platform/ui/win_app.h"

// The QDialog behind each CDialog. The close paths reach the CDialog that CWnd::FromHandle finds
// for this widget, and fall back to plain QDialog behaviour when no CDialog is found.
class CDialogWidget : public QDialog {
public:
    explicit CDialogWidget(QWidget* parent) : QDialog(parent) {}

    // OK, Enter, Escape and the close button go through the dialog's OnOK and OnCancel.
    void accept() override
    {
        // The default OnOK ends with EndDialog, which calls done() rather than accept(), so this
        // override is not entered again.
        if (auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandle(this)))
            dialog->OnOK();
        else
            QDialog::accept();
    }
    void reject() override
    {
        if (auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandle(this)))
            dialog->OnCancel();
        else
            QDialog::reject();
    }
};

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

QWidget* CDialog::BuildFromTemplate()
{
    // An unknown template id gives null here, which DoModal turns into -1.
    const DIALOGDEF* def = AfxFindDialogTemplate(m_nIDTemplate);
    if (!def)
        return nullptr;
    // The parent is the one given to the constructor, otherwise the main window, otherwise none.
    CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    auto* dialog = new CDialogWidget(parent ? parent->GetWidget() : nullptr);
    dialog->setWindowTitle(AfxTranslateResource(def->pszCaption).ToQString());
    // nPointSize * 10 is the size in tenths of a point, which is what the pixel conversion takes.
    const QFont font = MakeFont(QString::fromUtf8(def->pszFont), CFont::PointTenthsToPixels(def->nPointSize * 10),
                                FW_NORMAL);
    dialog->setFont(font);
    // Dialog units: a quarter of the font's average character width, an eighth of its height.
    const QFontMetrics metrics(font);
    // The 52 letters' width divided by 26 is twice the average width, and (w + 1) / 2 rounds it to
    // the nearest pixel. For example, 338 px gives 13, and (13 + 1) / 2 = 7.
    const int baseX =
        (metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 + 1) / 2;
    const int baseY = metrics.height();
    // The integer division truncates. With baseX 7, x = 50 units gives 350 / 4 = 87 px. With baseY
    // 16, y = 14 units gives 224 / 8 = 28 px.
    auto px = [baseX](int x) { return x * baseX / 4; };
    auto py = [baseY](int y) { return y * baseY / 8; };
    dialog->setFixedSize(px(def->cx), py(def->cy));

    // Ids recorded by an earlier build are dropped before the template's items are recorded again.
    m_controls.clear();
    for (const DLGITEMDEF& item : def->items) {
        QWidget* control = nullptr;
        const QString text = AfxTranslateResource(item.pszText).ToQString();
        switch (item.kind) {
        case DlgItemKind::Icon: {
            auto* label = new QLabel(dialog);
            // The label gets a pixmap only when the resource for this icon id exists; otherwise it
            // stays empty.
            const QString path = QStringLiteral(":/icons/%1.png").arg(item.nIconID);
            if (QFile::exists(path))
                label->setPixmap(QPixmap(path));
            control = label;
            break;
        }
        case DlgItemKind::Static: {
            auto* label = new QLabel(text, dialog);
            // Plain text, so that a translated string that looks like markup is shown as typed.
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            control = label;
            break;
        }
        case DlgItemKind::PushButton:
        case DlgItemKind::DefPushButton: {
            auto* button = new QPushButton(text, dialog);
            button->setDefault(item.kind == DlgItemKind::DefPushButton);
            const int id = item.nID;
            // OK and Cancel go through accept and reject, and so through OnOK and OnCancel. Any
            // other id goes to OnCommand of the window attached to the dialog. Using dialog as the
            // context object drops the connection when the dialog is deleted.
            QObject::connect(button, &QPushButton::clicked, dialog, [dialog, id] {
                if (id == IDOK)
                    dialog->accept();
                else if (id == IDCANCEL)
                    dialog->reject();
                else if (CWnd* wnd = CWnd::FromHandle(dialog))
                    wnd->OnCommand(UINT(id));
            });
            control = button;
            break;
        }
        case DlgItemKind::Edit: {
            auto* edit = new QLineEdit(text, dialog);
            edit->setReadOnly((item.dwStyle & ES_READONLY) != 0);
            // The edit is framed only when the template gives it a static edge or a border.
            edit->setFrame((item.dwExStyle & WS_EX_STATICEDGE) != 0 || (item.dwStyle & WS_BORDER) != 0);
            control = edit;
            break;
        }
        }
        control->setGeometry(px(item.x), py(item.y), px(item.cx), py(item.cy));
        // Only tab stops and buttons take keyboard focus; every other control is skipped by Tab.
        control->setFocusPolicy((item.dwStyle & WS_TABSTOP) || item.kind == DlgItemKind::PushButton ||
                                        item.kind == DlgItemKind::DefPushButton
                                    ? Qt::StrongFocus
                                    : Qt::NoFocus);
        // Controls with a negative id are not recorded, so GetDlgItemWidget cannot find them. When
        // two items share an id, the later one wins.
        if (item.nID >= 0)
            m_controls[item.nID] = control;
    }
    return dialog;
}

int CDialog::DoModal()
{
    // A dialog that already has a widget, such as one whose DoModal is still running, is not
    // rebuilt and gets -1.
    QWidget* widget = GetWidget() ? nullptr : BuildFromTemplate();
    if (!widget)
        return -1;
    CREATESTRUCT cs;
    // The window opens at the default position, with the size the template gave in pixels.
    cs.x = cs.y = CW_USEDEFAULT;
    cs.cx = widget->width();
    cs.cy = widget->height();
    if (!CreateFromWidget(widget, cs, nullptr, m_nIDTemplate))
        return -1;
    // Runs before exec, so its exchange into the controls and any DDX_Control attachments happen
    // before the dialog is shown.
    OnInitDialog();
    // exec runs a nested event loop until done() is called and returns the code given to it.
    const int result = static_cast<QDialog*>(GetWidget())->exec();
    // The window is destroyed and its control ids are forgotten, so the next DoModal builds the
    // dialog from the template again.
    DestroyWindow();
    m_controls.clear();
    return result;
}

void CDialog::EndDialog(int nResult)
{
    // Does nothing when no QDialog is attached, for example outside DoModal.
    if (auto* dialog = qobject_cast<QDialog*>(GetWidget()))
        dialog->done(nResult);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    // Always reports success: the exchange has no way to fail validation.
    return TRUE;
}

QWidget* CDialog::GetDlgItemWidget(int nID) const
{
    auto it = m_controls.find(nID);
    // The QPointer gives null when the control's widget has already been deleted.
    return it == m_controls.end() ? nullptr : it->second.data();
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK()
{
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // Attaches only once. A control window that already has a widget, a null exchange, no dialog,
    // or an id with no recorded control leave rControl unchanged. This runs for both exchange
    // directions.
    if (rControl.GetWidget() || !pDX || !pDX->m_pDlgWnd)
        return;
    if (QWidget* widget = pDX->m_pDlgWnd->GetDlgItemWidget(nIDC))
        rControl.Attach(widget, UINT(nIDC));
}
