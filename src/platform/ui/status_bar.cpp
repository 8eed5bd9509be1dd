// Status bar over QStatusBar with one label per pane.
#include "platform/ui/status_bar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>

#include "platform/ui/resource_tables.h"

// Watches the application's key events for the state of the lock keys.
class CLockKeyWatcher : public QObject {
public:
    explicit CLockKeyWatcher(QStatusBar* bar) : QObject(bar), m_pBar(bar) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool lockKey = key->key() == Qt::Key_CapsLock || key->key() == Qt::Key_NumLock ||
                                 key->key() == Qt::Key_ScrollLock;
            // A lock key's own press still reports the state before it; its release the new one.
            if (!(lockKey && event->type() == QEvent::KeyPress)) {
                if (auto* bar = dynamic_cast<CStatusBar*>(CWnd::FromHandle(m_pBar)))
                    bar->UpdateLockIndicators(key->nativeModifiers());
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QStatusBar* m_pBar;
};

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    CREATESTRUCT cs;
    cs.style = dwStyle;
    if (GetWidget() || !PreCreateWindow(cs))
        return FALSE;
    auto* bar = new QStatusBar;
    bar->setSizeGripEnabled(false);
    qApp->installEventFilter(new CLockKeyWatcher(bar));
    return CreateFromWidget(bar, cs, pParentWnd, nID);
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    auto* bar = qobject_cast<QStatusBar*>(GetWidget());
    if (!bar || !lpIDArray || nIDCount <= 0)
        return FALSE;
    for (Pane& pane : m_panes)
        delete pane.pLabel;
    m_panes.clear();
    for (int i = 0; i < nIDCount; ++i) {
        auto* label = new QLabel;
        label->setTextFormat(Qt::PlainText);
        const UINT id = lpIDArray[i];
        if (id == ID_SEPARATOR) {
            label->setText(AfxLoadString(AFX_IDS_IDLEMESSAGE).ToQString());
            bar->addWidget(label, 1);
        } else {
            // The pane keeps the width of its text while the text is hidden.
            const QString text = AfxLoadString(id).ToQString();
            label->setAlignment(Qt::AlignCenter);
            label->setMinimumWidth(label->fontMetrics().horizontalAdvance(text) + 8);
            bar->addPermanentWidget(label);
        }
        m_panes.push_back({id, label});
    }
    return TRUE;
}

void CStatusBar::SetPaneText(int nIndex, const CString& rText)
{
    if (nIndex >= 0 && nIndex < GetCount())
        m_panes[size_t(nIndex)].pLabel->setText(rText.ToQString());
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return CString();
    return CString::FromQString(m_panes[size_t(nIndex)].pLabel->text());
}

void CStatusBar::UpdateLockIndicators(unsigned nativeModifiers)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // X11 and Wayland (xkb) report the locks in the native modifier state: Lock and Mod2 (Num Lock).
    // Scroll Lock has no such bit, so the window system never reports it and its pane stays blank.
    for (Pane& pane : m_panes) {
        bool on = false;
        if (pane.nID == ID_INDICATOR_CAPS)
            on = (nativeModifiers & 0x02) != 0;
        else if (pane.nID == ID_INDICATOR_NUM)
            on = (nativeModifiers & 0x10) != 0;
        else
            continue;
        pane.pLabel->setText(on ? AfxLoadString(pane.nID).ToQString() : QString());
    }
#else
    (void)nativeModifiers;
#endif
}
