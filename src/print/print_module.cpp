// The print module: the print dialog and the printer. It is a module of its own, loaded the first time the
// user prints, so that starting the program does not load the print support library.
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>

#include "print/print_request.h"

extern "C" Q_DECL_EXPORT bool kemo_print(const CPrintRequest& request)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(request.pageSize);
    printer.setPageMargins(request.marginsMm, QPageLayout::Millimeter);
    if (!request.documentName.isEmpty())
        printer.setDocName(request.documentName);
    QPrintDialog dialog(&printer, request.parent);
    dialog.setWindowTitle(request.title);
    if (request.offerSelection) {
        dialog.setOption(QAbstractPrintDialog::PrintSelection);
        printer.setPrintRange(QPrinter::Selection);
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (request.draw && request.draw(printer, printer.printRange() == QPrinter::Selection))
        return true;
    printer.abort();
    // Printing into a file that stopped half-way leaves no file behind.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        QFile::remove(printer.outputFileName());
    return false;
}
