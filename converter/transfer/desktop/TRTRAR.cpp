/*
 * Runs the transfer inside a modal window and reports its progress there. ExecutaFinestraTraspas
 * copies the selection in and calls exec; the first show event queues ProcessaEmpreses, which
 * hands the window itself to ProcessaEmpresesTraspas as the place to report to. The pass runs on
 * the window's own thread, so ProcessaMissatges has to let events through for Cancel to be
 * noticed. fModalResult is the shared state: Cancel and PosaModalResult write it, the pass can
 * read it through ModalResult, and done hands it to the caller of exec.
 */
#include "TRTRAR.h"

#include "ConverterHelp.h"
#include "TRCopiaTaula.h"
#include "M61BOTO.h"
#include "M61BOTO.Marc.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "OperationInProgress.h"
#include "TRResultat.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QLabel>
#include <QShowEvent>
#include <QTimer>

namespace {

const QColor cBlauTraspas(0x00, 0x75, 0xEA);  // $EA7500
const QColor cFonsTraspas(0xD5, 0xEA, 0xFF);  // $FFEAD5

QLabel* EtiquetaTraspas(QWidget* parPare, const char* parNom, const QString& parText, const QRect& parLloc)
{
    auto* etiqueta = new QLabel(parText, parPare);
    etiqueta->setObjectName(QLatin1String(parNom));
    etiqueta->setGeometry(parLloc);
    return etiqueta;
}

QLabel* ValorTraspas(QWidget* parPare, const char* parNom, const QRect& parLloc)
{
    QLabel* valor = EtiquetaTraspas(parPare, parNom, QString(), parLloc);
    QFont lletra = valor->font();
    lletra.setBold(true);
    valor->setFont(lletra);
    valor->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return valor;
}

constexpr int kTextResumTraspas = 19045;

// What the pass moved: the companies transferred, the tables copied and their rows.
QString TexteResumTraspas(int parEmpreses, const tTRRecompteCopia& parRecompte)
{
    QString texte = M61GLOB->Texte(kTextResumTraspas);
    // Each value takes the first mark still left, so the order here must be that of the text: "%s,
    // %s, %s" with 3, 120 and 4500 becomes "3, 120, 4500". The values are digits and cannot bring
    // in a new mark; a text with fewer marks leaves the last values out.
    for (const QString& valor : {QString::number(parEmpreses), QString::number(parRecompte.Taules),
                                 QString::number(parRecompte.Registres)})
        if (const qsizetype marca = texte.indexOf(QLatin1String("%s")); marca >= 0)
            texte.replace(marca, 2, valor);
    return texte;
}

}  // namespace

TTRTRARF::TTRTRARF(QWidget* parPare) : QDialog(parPare)
{
    setProperty("HelpContext", kAjudaTraspas);
    setObjectName(QStringLiteral("TTRTRARF"));
    setWindowTitle(M61GLOB->Texte(19000));
    setFixedSize(560, 300);
    M61Marc1 = new TM61Marc(this);
    M61Marc1->setObjectName(QStringLiteral("M61Marc1"));
    M61Marc1->PosaCaption(M61GLOB->Texte(19005));
    M61Marc1->setGeometry(10, 8, 540, 138);
    Label1 = EtiquetaTraspas(M61Marc1, "Label1", M61GLOB->Texte(19001), QRect(14, 24, 90, 20));
    DescripcioNumEmp = ValorTraspas(M61Marc1, "DescripcioNumEmp", QRect(108, 24, 44, 20));
    DescripcioNomEmpresa = ValorTraspas(M61Marc1, "DescripcioNomEmpresa", QRect(156, 24, 370, 20));
    Label4 = EtiquetaTraspas(M61Marc1, "Label4", M61GLOB->Texte(19002), QRect(14, 51, 90, 20));
    DescripcioExercici = ValorTraspas(M61Marc1, "DescripcioExercici", QRect(108, 51, 418, 20));
    Label2 = EtiquetaTraspas(M61Marc1, "Label2", M61GLOB->Texte(19003), QRect(14, 78, 90, 20));
    DescripcioOrigen = ValorTraspas(M61Marc1, "DescripcioOrigen", QRect(108, 78, 418, 20));
    Label3 = EtiquetaTraspas(M61Marc1, "Label3", M61GLOB->Texte(19004), QRect(14, 105, 90, 20));
    DescripcioDesti = ValorTraspas(M61Marc1, "DescripcioDesti", QRect(108, 105, 418, 20));
    M61Marc2 = new TM61Marc(this);
    M61Marc2->setObjectName(QStringLiteral("M61Marc2"));
    M61Marc2->PosaCaption(M61GLOB->Texte(19006));
    M61Marc2->setGeometry(10, 154, 540, 90);
    Animate = new TM61Animacio(M61Marc2);
    Animate->setObjectName(QStringLiteral("Animate"));
    Animate->setGeometry(14, 32, 32, 32);
    LProcesActiu = new QLabel(M61Marc2);
    LProcesActiu->setObjectName(QStringLiteral("LProcesActiu"));
    LProcesActiu->setGeometry(60, 24, 466, 48);
    LProcesActiu->setWordWrap(true);
    BotoCancelar = new TM61BotoCancelLlarg(this);
    BotoCancelar->setObjectName(QStringLiteral("BotoCancelar"));
    BotoCancelar->setText(M61GLOB->Texte(242));
    BotoCancelar->ModalResult = 0;  // Cancel only asks the steps to stop
    BotoCancelar->setGeometry(440, 256, 110, 32);
    connect(BotoCancelar, &QAbstractButton::clicked, this, [this] { BotoCancelarClick(); });
    FormCreate();
}

TTRTRARF::~TTRTRARF() = default;

void TTRTRARF::FormCreate()
{
    // While this stays true PosaError shows each error in a box as it comes.
    UnicaEmpresa = true;
    for (TM61Marc* marc : {M61Marc1, M61Marc2}) {
        marc->PosaColorMarc(cBlauTraspas);
        marc->PosaColorRelleu(cFonsTraspas);
    }
    Animate->ResName = DonaAnimacioProces();
    Animate->PosaActive(true);
}

void TTRTRARF::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Qt sends a show event each time the window is shown again; the flag, set before the call is
    // queued, keeps a second pass from starting.
    if (!fPassadaIniciada) {
        fPassadaIniciada = true;
        // The first idle moment once the window is on screen.
        QTimer::singleShot(0, this, [this] { ProcessaEmpreses(); });
    }
}

void TTRTRARF::ProcessaEmpreses()
{
    QStringList traspassades, errors;
    // The count lives outside the window, so it is cleared here to keep an earlier pass out of the
    // closing summary.
    RecompteCopiaTaules() = tTRRecompteCopia();
    {
        // Lives to the end of this block: it still exists while an error is shown and is gone
        // before the summary opens.
        tTRFinestraTraspasActiva activa(this);
        try {
            ProcessaEmpresesTraspas(*this, Modul, Programa, Carpeta, Empreses, Exercicis, traspassades, errors);
        } catch (const std::exception& error) {
            // Only with "/ERROR": the error is shown and the window stays until it is cancelled.
            MostraMissatgeM61(QString::fromUtf8(error.what()), m61Error, m61b::Ok, 0, M61GLOB->Texte(19000));
            Animate->PosaActive(false);
            // With the pass marked as ended, a click on Cancel closes the window itself instead of
            // leaving that to the pass.
            fPassadaAcabada = true;
            return;
        }
    }
    fPassadaAcabada = true;
    Animate->PosaActive(false);
    // The number chosen decides, not the number moved: two chosen and none transferred still bring
    // up the summary. Hiding a dialog ends its exec loop, but exec cannot return before this
    // method does, so the done below still sets the answer.
    if (Empreses.size() > 1) {
        hide();
        TRMultipleResultat::Mostra(traspassades, errors);
    }
    // A pass that ends with another result, such as a cancelled one, closes without the count.
    if (fModalResult == cTRModalFet || fModalResult == cTRModalFetAmbErrors)
        MostraMissatgeM61(TexteResumTraspas(int(traspassades.size()), RecompteCopiaTaules()), m61Informacio, m61b::Ok, 0,
                          M61GLOB->Texte(19000));
    done(fModalResult);
}

void TTRTRARF::BotoCancelarClick()
{
    // Disabled first, so that a second click, or Escape through reject, does nothing more. During
    // a pass only the result changes and the window stays, since the steps still write to it;
    // ProcessaEmpreses closes it when they return.
    BotoCancelar->setEnabled(false);
    fModalResult = cTRModalCancellat;
    if (fPassadaAcabada)
        done(fModalResult);
}

// QDialog::reject is deliberately not called: it would close the window while the pass is still
// running.
void TTRTRARF::reject()
{
    // Escape and the window's close button ask the same as Cancel.
    if (BotoCancelar->isEnabled())
        BotoCancelarClick();
}

void TTRTRARF::PosaModalResult(int parResultat)
{
    // A refused company hides the window at once, yet the pass goes on to its own end, where done
    // returns the value stored here.
    fModalResult = parResultat;
    if (parResultat == cTRModalEmpresaRefusada)
        hide();
}

QString TTRTRARF::ProcesActiu() const
{
    // The label is the only store of the running step, so the text read is the one on screen.
    return LProcesActiu->text();
}

void TTRTRARF::PosaProcesActiu(const QString& parText)
{
    LProcesActiu->setText(parText);
}

void TTRTRARF::PosaError(const QString& parText)
{
    // Kept in both cases, so the error can still be read when no box is shown.
    DarrerError = parText;
    if (UnicaEmpresa)
        MostraMissatgeM61(parText, m61Error, m61b::Ok, 0, M61GLOB->Texte(19000));
}

void TTRTRARF::MostraEmpresa(const QString& parNumero, const QString& parNom, const QString& parExercici,
                             const QString& parCarpeta)
{
    DescripcioNumEmp->setText(parNumero);
    DescripcioNomEmpresa->setText(parNom);
    DescripcioExercici->setText(parExercici);
    DescripcioOrigen->setText(parCarpeta);
}

void TTRTRARF::MostraDesti(const QString& parDesti)
{
    DescripcioDesti->setText(parDesti);
}

void TTRTRARF::ProcessaMissatges()
{
    // Painting and clicks are handled inside this call, so fModalResult may have changed when it
    // returns.
    QCoreApplication::processEvents();
}

int ExecutaFinestraTraspas(const tTRSeleccioTraspas& parSeleccio)
{
    TTRTRARF finestra(FinestraPrincipalM61());
    // The fields must be filled before exec, because the pass reads them soon after the window
    // appears.
    finestra.Modul = parSeleccio.Modul;
    finestra.Programa = parSeleccio.Programa;
    finestra.Identificador = parSeleccio.Identificador;
    finestra.Carpeta = parSeleccio.Carpeta;
    finestra.Empreses = parSeleccio.Empreses;
    finestra.Exercicis = parSeleccio.Exercicis;
    PosicionaFinestra(&finestra);
    return finestra.exec();
}
