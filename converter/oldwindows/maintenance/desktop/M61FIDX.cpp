/*
 * Runs the re-indexing of the active company behind a modal window. The opening function creates
 * the window with automatic start on; showing it posts a message to itself, and that message
 * clicks OK, the same path a user's click takes. The run hands a free function to the indexing
 * routine as its progress callback, which finds the window through a file-level pointer and writes
 * in its second text line. The run ends by closing the window with its result, so one window
 * serves for one run.
 */
#include "M61FIDX.h"

#include "M61BOTO.h"
#include "M61Descr.h"
#include "M61Edit.h"
#include "M61FIDX.Regles.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OperationInProgress.h"
#include "TM61FDLG.Regles.h"
#include "WindowOpening.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

namespace {

constexpr int kMissatgeIniciAutomaticFIDX = 1135;
constexpr int kDarrerFitxerFIDX = 71;
// $EA7500 of the old colours (blue, green, red bytes).
const QColor kColorTitolFIDX(0x00, 0x75, 0xEA);
const QColor kColorFonsTitol2FIDX(0xD5, 0xEA, 0xFF);

// Lets the plain callback function reach the open window. The constructor sets it and the
// destructor clears it.
TM61FIDX* InstanciaFIDX = nullptr;

// The company name is the first field of table 17. An inactive table, one without fields or a
// table error gives an empty name, so the window still opens.
QString NomEmpresaFIDX()
{
    try {
        TM61Taula capcalera;
        ObreTaula(capcalera, 17);
        const QString nom = capcalera.Active() && capcalera.FieldCount() > 0
                                ? capcalera.FieldByName(capcalera.FieldNames().front()).AsString()
                                : QString();
        capcalera.Close();
        return nom;
    } catch (const EM72Error&) {
        return QString();
    }
}

// The programs whose run also rebuilds the tables; the comparison is exact, capitals included.
bool ProgramaReconstrueixFIDX(const QString& parPrograma)
{
    return parPrograma == QLatin1String("SALARO7") || parPrograma == QLatin1String("TAXORA7")
           || parPrograma == QLatin1String("NORDIX7");
}

QLabel* EtiquetaFIDX(QWidget* parPare, const char* parNom, const QString& parText, const QRect& parLloc)
{
    auto* etiqueta = new QLabel(parText, parPare);
    etiqueta->setObjectName(QLatin1String(parNom));
    etiqueta->setGeometry(parLloc);
    return etiqueta;
}

}  // namespace

TM61FIDX::TM61FIDX(QWidget* parPare) : TTM61TRAR(parPare)
{
    setObjectName(QStringLiteral("M61FIDX"));
    setProperty("Tag", 0);  // its caption is its own, not a language text
    setWindowTitle(QStringLiteral(" Utilidades"));
    Panell->resize(508, 150);
    Titol->setText(QStringLiteral("Indexación de Ficheros"));
    Titol->setGeometry(0, 6, 507, 29);
    Titol2 = new TM61Descripcio(Panell);
    Titol2->setObjectName(QStringLiteral("Titol2"));
    Titol2->setGeometry(44, 42, 420, 24);
    Numero = EtiquetaFIDX(Titol2, "Numero", QString(), QRect(8, 3, 110, 18));
    Concepte = EtiquetaFIDX(Titol2, "Concepte", QString(), QRect(120, 3, 292, 18));
    Animacio = new TM61Animacio(Panell);
    Animacio->setObjectName(QStringLiteral("Animacio"));
    Animacio->setGeometry(44, 82, 32, 32);
    Animacio->hide();
    Txt1 = EtiquetaFIDX(Panell, "Txt1", QStringLiteral("El programa va a indexar la empresa activa"), QRect(90, 80, 410, 18));
    Txt4 = EtiquetaFIDX(Panell, "Txt4", QStringLiteral("Operación en proceso"), QRect(90, 80, 410, 18));
    Txt4->hide();
    Txt2 = EtiquetaFIDX(Panell, "Txt2", QStringLiteral("AVISO : el proceso puede durar bastante tiempo"),
                        QRect(90, 104, 410, 18));
    connect(Aceptar, &QAbstractButton::clicked, this, [this] { AceptarClick(); });
    InstanciaFIDX = this;
    FormCreateFIDX();
}

TM61FIDX::~TM61FIDX()
{
    // A newer window may have taken the pointer already, and then it must keep it.
    if (InstanciaFIDX == this)
        InstanciaFIDX = nullptr;
}

// Sets the starting values after the controls exist. The constructor calls it last, so whoever
// creates the window can still change the options before showing it.
void TM61FIDX::FormCreateFIDX()
{
    FormCreate();
    IniciAutomatic = false;
    const QString nom = NomEmpresaFIDX();
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, kColorTitolFIDX);
    Titol->setPalette(paleta);
    QFont font(QStringLiteral("VeltronaFX8B"));
    font.setPointSize(10);
    Numero->setFont(font);
    Concepte->setFont(font);
    Titol2->ColorsGlobals = false;
    Titol2->Color = kColorFonsTitol2FIDX;
    Titol2->PosaColorVora(kColorTitolFIDX);
    const TM61GLOB& glob = *M61GLOB;
    // Language text, two spaces and the company code; the name stands beside it in Concepte.
    Numero->setText(glob.Texte(11822) + QStringLiteral("  ") + glob.CodiEmpresa);
    Concepte->setText(nom.trimmed());
    DespresRecuperacio = false;
    VerificaFitxers = true;
    M61BotoF3->setEnabled(false);
    AjustaFinestra();
}

void TM61FIDX::showEvent(QShowEvent* event)
{
    TTM61TRAR::showEvent(event);
    // Posted and not called directly, so the show event finishes first and the run starts from the
    // event loop.
    if (IniciAutomatic)
        QCoreApplication::postEvent(this, new TM61MissatgeEvent(kMissatgeIniciAutomaticFIDX, 0));
}

bool TM61FIDX::event(QEvent* event)
{
    if (event->type() == TM61MissatgeEvent::Tipus()
        && static_cast<TM61MissatgeEvent*>(event)->Missatge == kMissatgeIniciAutomaticFIDX) {
        // A click on a disabled button does nothing, so a second message during a run does not
        // start another.
        Aceptar->click();
        return true;
    }
    return TTM61TRAR::event(event);
}

void TM61FIDX::keyPressEvent(QKeyEvent* event)
{
    QWidget* principal = FinestraPrincipalM61();
    // F1 is answered here just when the main window is missing or hidden; otherwise the key
    // follows the base window's handling.
    if (event->key() == Qt::Key_F1 && (!principal || !principal->isVisible())) {
        M61BotoF1->click();
        return;
    }
    TTM61TRAR::keyPressEvent(event);
}

// The buttons are disabled before the run because the event processing inside it could otherwise
// deliver a second click or a cancel. They are not enabled again here, since the run closes the
// window.
void TM61FIDX::AceptarClick()
{
    Aceptar->setEnabled(false);
    Cancelar->setEnabled(false);
    M61BotoF1->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Executa();
    QApplication::restoreOverrideCursor();
}

void TM61FIDX::Executa()
{
    setCursor(Qt::WaitCursor);
    Txt1->hide();
    Txt4->show();
    Animacio->ResName = DonaAnimacioProces();
    Animacio->show();
    Animacio->PosaActive(true);
    // Lets the new text and the animation be painted before the long call takes over the thread.
    QCoreApplication::processEvents();
    const TM61GLOB& glob = *M61GLOB;
    // The data-exchange program's own operations have no program here: its runs are refused.
    bool correcte = false;
    if (glob.NomPrograma != QLatin1String("QUELDA7")) {
        // For SALARO7 this is true in a normal run and false after a restored backup; for a
        // program outside the three it is false in both cases.
        const bool reconstrueix = !DespresRecuperacio && ProgramaReconstrueixFIDX(glob.NomPrograma);
        correcte = ReindexaEmpresa(glob.Fitxers, kDarrerFitxerFIDX, MostraPasIndexacio, reconstrueix, VerificaFitxers);
    }
    Animacio->PosaActive(false);
    unsetCursor();
    // A refused run and a failed one both close with Cancel.
    done(correcte ? m61r::Ok : m61r::Cancel);
}

// Does nothing when no window is open, so the indexing can call it without one.
void MostraPasIndexacio(const QString& parText)
{
    if (InstanciaFIDX)
        InstanciaFIDX->Txt2->setText(parText);
}

int ObreReindexacioEmpresa()
{
    static TM61FIDX* referencia = nullptr;
    PreparaFinestraModal(M61GLOB->OperacioActual);
    referencia = new TM61FIDX();
    // Must be set before the window is executed, because the show event reads it.
    referencia->IniciAutomatic = true;
    const int resultat = ExecutaFinestraCreada(referencia);
    RegistraReferenciaFinestra(referencia);
    // Whatever else the window returns is given back as Cancel, so callers have two results to
    // handle.
    return resultat == m61r::Ok ? m61r::Ok : m61r::Cancel;
}
