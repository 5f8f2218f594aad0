#pragma once

// TM72FinestraError: the window of an unhandled error. The application object hands it every
// exception that leaves an event handler: the report (program, company, user, time, window and
// control, system, the message and the program's frames of the stack where the error was
// thrown) is written to the operations log and shown; the user may print it, retry (the
// program goes on) or cancel (the process ends at once with exit code 1). With the marker file
// "C:\ZLINE72\M72NE.TXT" nothing is shown and the program goes on.

#include "BaseWindow.h"
#include "ErrorReport.h"

#include <functional>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QPrinter;
class QTextEdit;
class tM72BotoLlarg;
class tM72Label;

// The printer the report goes to; none when there is none.
using tM72DonaImpressora = std::function<std::unique_ptr<QPrinter>()>;

class TM72FinestraError : public TM72FinestraF {
    Q_OBJECT
public:
    explicit TM72FinestraError(QWidget* aOwner = nullptr);

    QWidget* PanellNoDetallat;
    tM72Label* Transparent;
    QLabel* ImageIcona;
    tM72Label* Titol;
    QTextEdit* Introduccio;
    tM72Label* LInformacion;
    tM72BotoLlarg* BotoImprimir;
    tM72BotoLlarg* BotoReintentar;
    tM72BotoLlarg* BotoCancelar;
    QPlainTextEdit* MemoDetallat;

    // The handler of an unhandled exception (the application's exception event).
    static void OnException(QObject* Sender, const std::exception& E);
    // Points the application object's exception event at OnException.
    static void Instal_la();
    // The default printer unless replaced (an empty hook restores it).
    static void PosaOnDonaImpressora(tM72DonaImpressora parHook);

    // Prints the report as one page; the window stays open. Without a printer it says so.
    void BotoImprimirClick();
    // The report's data and detail lines, for printing.
    tM72DadesInformeError Dades;

protected:
    void FormCreate() override;

private:
    // The instructions, and whether the report is in the log: said saved when parMotiuNoEscrit is
    // empty, else why it could not be written.
    void OmpleIntroduccio(const QString& parMotiuNoEscrit);
    void Imprimeix(QPrinter& parImpressora);
};
