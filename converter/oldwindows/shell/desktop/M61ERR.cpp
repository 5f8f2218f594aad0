/*
 * Shows an uncaught error in a window with its call stack, writes it to the error log, and lets
 * the user print it, go on or end the program. InicialitzaUnitatsShell makes NotificaExcepcio the
 * application's exception handler; for each error this builds a TM61ERRF, passes it the message
 * and the stack from PilaErrorM61, and ends the program if MostraError returns true. MostraError
 * keeps the window, control and message in fields, from which the print button composes its page.
 * FinalitzaUnitatsShell puts the earlier handler back and undoes the other hooks, so the two calls
 * go in pairs.
 */
#include "M61ERR.h"

#include "AgendaListing.h"
#include "FormTranslation.h"
#include "FrameworkApplication.h"
#include "HelpRequestRouting.h"
#include "M61AGE.h"
#include "M61BOTO.h"
#include "M61SPEL.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Errors.h"
#include "OldMessages.h"
#include "OldUtilities.h"
#include "PayrollReceipts.h"
#include "TM61FDLG.h"
#include "ThrowStack.h"
#include "UsersFile.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStyle>
#include <QTextEdit>

// Called when the user chooses to end the program, just before it stops. It may be left empty.
std::function<void()> TM61ERRF::OnTancaTaulesUsuari;

namespace {

constexpr int kAmpladaClientERR = 453;
constexpr int kAlcadaClientERR = 468;
constexpr int kAmpladaPanellERR = 423;
constexpr int kTopBotonsERR = 417;

void PosaTagERR(QObject* parObjecte, int parTag)
{
    parObjecte->setProperty("Tag", parTag);
}

QLabel* EtiquetaERR(QWidget* parPare, const char* parNom, const QString& parText, int parTag, const QRect& parLloc)
{
    auto* etiqueta = new QLabel(parText, parPare);
    etiqueta->setObjectName(QLatin1String(parNom));
    PosaTagERR(etiqueta, parTag);
    etiqueta->setGeometry(parLloc);
    return etiqueta;
}

// Null when the system has no default printer, which the caller has to test.
std::unique_ptr<QPrinter> ImpressoraDefecteERR()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

// The window whose caption the report names, and the control that had the focus.
void FinestraIControlActius(QString& parFinestra, QString& parControl)
{
    // With the main window active the report gives the program's name instead of the caption. With
    // no active window or no focus the texts are left empty.
    QWidget* activa = QApplication::activeWindow();
    if (!activa)
        parFinestra.clear();
    else if (activa == FinestraPrincipalM61())
        parFinestra = M61GLOB ? M61GLOB->NomPrograma : activa->windowTitle();
    else
        parFinestra = activa->windowTitle();
    QWidget* focus = QApplication::focusWidget();
    parControl = focus ? focus->objectName() : QString();
}

// The handler found at the start, kept so that FinalitzaUnitatsShell can put it back.
tM72MostraExcepcio gExcepcioAnteriorShell;
bool gUnitatsShellIniciades = false;

}  // namespace

// Builds the window with fixed places, translates it, and then fills the texts that depend on the
// language. M61GLOB may be null, as an error can come before it exists; the Spanish captions then
// stay.
TM61ERRF::TM61ERRF(QWidget* parPare) : QDialog(parPare)
{
    setObjectName(QStringLiteral("TM61ERRF"));
    setWindowTitle(QStringLiteral(" Programa"));
    PosaTagERR(this, 805);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(kAmpladaClientERR, kAlcadaClientERR);

    PanellNoDetallat = new QWidget(this);
    PanellNoDetallat->setObjectName(QStringLiteral("PanellNoDetallat"));
    PanellNoDetallat->setGeometry(11, 0, kAmpladaPanellERR, 401);
    Titol = EtiquetaERR(PanellNoDetallat, "Titol", QStringLiteral("Error de Ejecución"), 840, {0, 15, kAmpladaPanellERR, 26});
    Titol->setAlignment(Qt::AlignCenter);
    QFont font = Titol->font();
    font.setPixelSize(19);
    Titol->setFont(font);
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, ColorDeBGR(0x0000EA));
    Titol->setPalette(paleta);
    ImageIcona = new QLabel(PanellNoDetallat);
    ImageIcona->setObjectName(QStringLiteral("ImageIcona"));
    ImageIcona->setGeometry(92, 12, 32, 32);
    ImageIcona->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    Introduccio = new QTextEdit(PanellNoDetallat);
    Introduccio->setObjectName(QStringLiteral("Introduccio"));
    Introduccio->setGeometry(0, 58, kAmpladaPanellERR, 111);
    Introduccio->setReadOnly(true);
    Introduccio->setFrameShape(QFrame::NoFrame);
    Introduccio->viewport()->setAutoFillBackground(false);
    // The old windows' 8-point text: the whole explanation fits its box.
    QFont fontIntroduccio = Introduccio->font();
    fontIntroduccio.setPointSize(8);
    Introduccio->setFont(fontIntroduccio);
    LDesc7 = EtiquetaERR(PanellNoDetallat, "LDesc7", QStringLiteral("Información:"), 804, {0, 175, 200, 18});
    MemoDetallat = new QPlainTextEdit(PanellNoDetallat);
    MemoDetallat->setObjectName(QStringLiteral("MemoDetallat"));
    MemoDetallat->setGeometry(0, 201, 415, 199);
    MemoDetallat->setReadOnly(true);
    MemoDetallat->setFrameShape(QFrame::NoFrame);
    MemoDetallat->setLineWrapMode(QPlainTextEdit::NoWrap);

    BotoImprimir = new TM61BotoPRNLlarg(this);
    BotoImprimir->setObjectName(QStringLiteral("BotoImprimir"));
    PosaTagERR(BotoImprimir, 150);
    BotoImprimir->move(96, kTopBotonsERR);
    BotoReintentar = new TM61BotoRetryLlarg(this);
    BotoReintentar->setObjectName(QStringLiteral("BotoReintentar"));
    // The codes read the other way round from the buttons' names: BotoReintentar gives Cancel,
    // which keeps the program going, and BotoCancelar gives Si, which MostraError takes as the
    // order to end it.
    BotoReintentar->ModalResult = m61r::Cancel;
    BotoReintentar->move(215, kTopBotonsERR);
    BotoCancelar = new TM61BotoCancelLlarg(this);
    BotoCancelar->setObjectName(QStringLiteral("BotoCancelar"));
    PosaTagERR(BotoCancelar, 242);
    BotoCancelar->ModalResult = m61r::Si;
    BotoCancelar->move(334, kTopBotonsERR);
    for (TM61BotoQ9Llarg* boto : {static_cast<TM61BotoQ9Llarg*>(BotoImprimir), static_cast<TM61BotoQ9Llarg*>(BotoReintentar),
                                  static_cast<TM61BotoQ9Llarg*>(BotoCancelar)})
        boto->AcceptaFletxes = false;
    connect(BotoImprimir, &QPushButton::clicked, this, &TM61ERRF::BotoImprimirClick);
    connect(BotoReintentar, &QPushButton::clicked, this, [this] { done(m61r::Cancel); });
    connect(BotoCancelar, &QPushButton::clicked, this, [this] { done(m61r::Si); });

    if (M61GLOB && M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
    SoAvis(16);
    // Done after the translation, so the program's name follows the translated caption: "
    // Programa" becomes " Programa NORDIX7" for a program of that name.
    setWindowTitle(u' ' + windowTitle().trimmed() + u' ' + (M61GLOB ? M61GLOB->NomPrograma : QString()));
    OmpleIntroduccio();
    BotoImprimir->setFocus();
}

void TM61ERRF::keyPressEvent(QKeyEvent* parEvent)
{
    // A plain Escape counts as BotoCancelar and so ends the program. QDialog's own handling would
    // reject with 0, which MostraError does not take as Si, and the program would go on.
    if (parEvent->key() == Qt::Key_Escape && parEvent->modifiers() == Qt::NoModifier) {
        BotoCancelar->click();
        return;
    }
    QDialog::keyPressEvent(parEvent);
}

// The empty entries make the blank lines between paragraphs. Without M61GLOB all the texts are
// empty.
void TM61ERRF::OmpleIntroduccio()
{
    const auto t = [](int parNumero) { return M61GLOB ? M61GLOB->Texte(parNumero) : QString(); };
    // The library's lines run on within their paragraph.
    const QStringList linies = {t(801), QString(), QStringList{t(802), t(803), t(828)}.join(u' '), QString(),
                                QStringList{t(829), t(830)}.join(u' ')};
    Introduccio->setPlainText(linies.join(u'\n'));
    AplicaFormatMissatge(Introduccio, kAmpladaPanellERR);
}

// Returns true when the program is to end. The window is modal, so the call lasts until the user
// answers, and the log is written after that.
bool TM61ERRF::MostraError(const QString& parMissatge, const QList<TM61FramePilaError>& parPila)
{
    // A message that begins with a line feed is a notice and not an error: "\nTexto" shows "Texto"
    // in a plain message, cut at 1000 characters, with no stack and no log entry, and the program
    // goes on.
    if (parMissatge.startsWith(QChar(10))) {
        MostraMissatgeM61(parMissatge.mid(1, 1000), m61Informacio, m61b::Ok, 0, windowTitle());
        return false;
    }
    MemoDetallat->clear();
    // Taken before exec, after which this window and its buttons would be the active ones.
    FinestraIControlActius(FinestraActiva, ControlActiu);
    QStringList linies = CapcaleraDetallError(FinestraActiva, ControlActiu, QDateTime::currentDateTime());
    linies << OmplePilaCrides(parMissatge, parPila);
    MemoDetallat->setPlainText(linies.join(u'\n'));
    MissatgeError = parMissatge;
    const bool sortir = exec() == m61r::Si;
    TM61EntradaError entrada;
    // The log gets the very lines the user saw, with the time at which the window was filled.
    entrada.Linies = linies;
    entrada.FinestraActiva = FinestraActiva;
    entrada.ControlActiu = ControlActiu;
    entrada.Missatge = parMissatge;
    try {
        EscriuErrorRegistre(entrada, M61GLOB ? M61GLOB->Idioma.get() : nullptr);
    } catch (const EM72Error&) {
        // The window has shown the error; a log that cannot be written does not stop the program.
    }
    return sortir;
}

// Prints on the default printer without a dialog, from the fields MostraError filled in. Each
// failure gives a message and leaves the error window open.
void TM61ERRF::BotoImprimirClick()
{
    std::unique_ptr<QPrinter> impressora = ImpressoraDefecteERR();
    if (!impressora) {
        MostraMissatgeM61(QStringLiteral("No hay ninguna impresora instalada en este equipo."), m61Avis, m61b::Ok, 0, windowTitle());
        return;
    }
    QPainter canvas;
    if (!canvas.begin(impressora.get())) {
        MostraMissatgeM61(QStringLiteral("No se puede imprimir en la impresora %1.").arg(impressora->printerName()), m61Avis,
                          m61b::Ok, 0, windowTitle());
        return;
    }
    canvas.setFont(QFont(QStringLiteral("Arial"), 11));
    // Measured against the printer, whose resolution differs from the screen's.
    const QFontMetrics metriques(canvas.font(), impressora.get());
    // One and a half text heights per row: with a height of 100 the step is 150, and row 4 is
    // drawn at 600.
    const int pas = metriques.height() * 3 / 2;
    QStringList detall;
    // Splitting an empty text would give one empty line, so the list is left empty instead.
    if (!MemoDetallat->toPlainText().isEmpty())
        detall = MemoDetallat->toPlainText().split(u'\n');
    for (const TM61LiniaImpresaError& linia :
         LiniesImpressioError(FinestraActiva, ControlActiu, detall, MissatgeError, QDateTime::currentDateTime()))
        canvas.drawText(QPoint(100, pas * linia.Fila), linia.Text);
    canvas.end();
}

// Turns the stack kept with the exception into the window's own frames, in the same order. The
// routine's full name is split into class and routine; an exception without frames gives an empty
// list.
QList<TM61FramePilaError> PilaErrorM61(const std::exception& parError)
{
    QList<TM61FramePilaError> pila;
    for (const tM72FramePila& frame : DonaPilaExcepcio(parError)) {
        TM61FramePilaError f;
        f.Unitat = frame.Fitxer;
        f.Linia = frame.Linia;
        SeparaRutinaPila(frame.Rutina, f.Classe, f.Rutina);
        pila.append(f);
    }
    return pila;
}

// The application's exception handler. Returning from it means that the program goes on.
void NotificaExcepcio(const std::exception& parError)
{
    // One window per error, gone once answered: a retried program keeps no hidden windows.
    TM61ERRF finestra(FinestraPrincipalM61());
    const bool sortir = finestra.MostraError(tM72Aplicacio::TextError(parError), PilaErrorM61(parError));
    if (!sortir)
        return;
    // An EM72Error from closing the tables is swallowed, so that the program still ends below.
    if (TM61ERRF::OnTancaTaulesUsuari) {
        try {
            TM61ERRF::OnTancaTaulesUsuari();
        } catch (const EM72Error&) {
            // The program ends all the same.
        }
    }
    m61::TerminaProgramaImmediat();
}

// Sets the hooks that tie the shell's units together. The flag makes a second call do nothing;
// without it that call would save NotificaExcepcio as the earlier handler, and
// FinalitzaUnitatsShell could no longer restore the real one.
void InicialitzaUnitatsShell()
{
    if (gUnitatsShellIniciades)
        return;
    gUnitatsShellIniciades = true;
    ReiniciaPrefixError();
    // Read before the next line replaces it.
    gExcepcioAnteriorShell = tM72Aplicacio::DonaOnExcepcio();
    tM72Aplicacio::PosaOnExcepcio(NotificaExcepcio);
    // The agenda prints as every old listing does.
    TM61FAGE::OnExecutaLlistatAgenda = ExecutaLlistatAgenda;
    // F1, the F1 buttons and the help pages' links go to the old framework's own help viewer.
    InstallaAjudaShell();
    // A rebuilt payroll users file gets its second receipt designs.
    OnDuplicaFormatsRebut = DuplicaFormatsRebut;
}

// Undoes InicialitzaUnitatsShell and lets it run again later. Without a start before it, it does
// nothing, so an empty saved handler is never put in place of a working one.
void FinalitzaUnitatsShell()
{
    if (!gUnitatsShellIniciades)
        return;
    gUnitatsShellIniciades = false;
    tM72Aplicacio::PosaOnExcepcio(gExcepcioAnteriorShell);
    // Drops the saved copy, so that nothing the old handler holds is kept alive here.
    gExcepcioAnteriorShell = nullptr;
    TM61FAGE::OnExecutaLlistatAgenda = nullptr;
    TreuAjudaShell();
    OnDuplicaFormatsRebut = nullptr;
    // The spelling service goes with the units (its user's files stay).
    delete CorrectorExistent();
    ReiniciaPrefixError();
}
