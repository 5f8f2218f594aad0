/*
 * Shows a modal two-column list of fields and answers the row the user picked.
 * MostraLlistaCampsGrid builds the window, Omple loads the texts and sizes it from a layout chosen
 * by the list's header line, and exec runs it. Enter, a double click, or a click on the row that
 * was already selected leads to AceptarClick; Esc, the exit button and closing the window leave
 * the result at -1. fResultat holds the answer, so it is set before the dialog ends.
 */
#include "M61LSCF.h"

#include "FormTranslation.h"
#include "LanguageTexts.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61LSCF.Regles.h"
#include "M61SGRID.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Pantalla.h"
#include "WindowOpening.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// Packs the colour with red in the lowest byte: red 0xFF, green 0xE4 and blue 0xCA give 0xCAE4FF.
quint32 ColorM61(const QColor& parColor)
{
    return quint32(parColor.red()) | quint32(parColor.green()) << 8 | quint32(parColor.blue()) << 16;
}

// Without the globals or their language the text is empty, which the callers take as it is.
QString TextLSCF(int parNumero)
{
    return M61GLOB && M61GLOB->Idioma ? M61GLOB->Idioma->LlegeixSenseHint(parNumero) : QString();
}


}  // namespace

TM61LSCF::TM61LSCF(QWidget* parPare) : TM61MantGF(parPare)
{
    setObjectName(QStringLiteral("M61LSCF"));
    setWindowTitle(QStringLiteral(" Lista de Campos"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    Requadre = new TM61Bevel(this);
    Requadre->setObjectName(QStringLiteral("Requadre"));
    Llista = new TM61SGrid(this);
    Llista->setObjectName(QStringLiteral("Llista"));
    Llista->move(12, 10);
    Llista->PosaColumnes(2, 0);
    Llista->setSelectionBehavior(QAbstractItemView::SelectRows);
    Llista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Llista->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Llista->Escritura = false;
    Llista->PermetCreixer = false;
    Llista->PermetInserir = false;
    Llista->PermetEnBlanc = true;
    Llista->FixarRowSelect = true;
    Llista->verticalHeader()->setDefaultSectionSize(19);
    Llista->installEventFilter(this);
    Llista->viewport()->installEventFilter(this);
    Aceptar = new TM61BotoAceptar(this);
    Aceptar->setObjectName(QStringLiteral("Aceptar"));
    Aceptar->setProperty("Tag", 100);
    connect(Aceptar, &QAbstractButton::clicked, this, [this] { AceptarClick(); });
    Sortir = new TM61BotoSalir(this);
    Sortir->setObjectName(QStringLiteral("Sortir"));
    Sortir->setProperty("Tag", 166);
    Sortir->ModalResult = 0;
    connect(Sortir, &QAbstractButton::clicked, this, [this] { SortirClick(); });
    FormCreate();
    if (M61GLOB && M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
}

void TM61LSCF::Omple(const QStringList& parLlista, QColor parVora, QColor parInterior)
{
    const QString capcalera = parLlista.value(0);
    const tM61DisposicioLSCF d = DisposicioLlistaCamps(capcalera);
    const QList<tM61FilaLSCF> files = FilesLlistaCamps(parLlista, TextLSCF);
    Llista->PosaColorVora(ColorM61(parVora));
    Llista->PosaColorVoraInterior(ColorM61(parInterior));
    // The grid has one row per line of the caller's list, header included, and entry b goes to row
    // b + 1. The row number is therefore also the index in the caller's list, which is what
    // AceptarClick returns.
    Llista->PosaRowCount(int(parLlista.size()));
    Llista->PosaCells(0, 0, TextLSCF(d.TextTitol0));
    Llista->PosaCells(1, 0, TextLSCF(d.TextTitol1));
    for (int b = 0; b < files.size(); ++b) {
        Llista->PosaCells(0, b + 1, files.at(b).Nom);
        Llista->PosaCells(1, b + 1, files.at(b).Descripcio);
    }
    // A layout height of 0 or less keeps the grid's present height.
    Llista->resize(d.AmpladaGrid, d.AlcadaGrid > 0 ? d.AlcadaGrid : Llista->height());
    Llista->setColumnWidth(0, d.AmpladaColumna0);
    Llista->AjustaUltimaColumna();
    const QString titol = TextLSCF(d.TextCaption);
    // An empty caption leaves the title set by the constructor.
    if (!titol.isEmpty())
        setWindowTitle(titol);
    fAlcada = d.AlcadaFinestra;
    fAmpladaFixa = AmpladaFinestraLlistaCamps(d.AmpladaGrid, TemesActius());
    setMinimumSize(fAmpladaFixa, fAlcada);
    // The width is locked in every case. A height under 336 is locked too: 300 gives a minimum and
    // a maximum of 300, while 336 leaves the window free to grow downwards.
    setMaximumSize(fAmpladaFixa, fAlcada < 336 ? fAlcada : QWIDGETSIZE_MAX);
    resize(fAmpladaFixa, fAlcada);
    const tM61Pantalla pantalla = DonaPantallaM61();
    move(LlocEsquerraFinestra(pantalla, fAmpladaFixa, fAlcada < 336 ? tvDialeg : tvRedimensionable), 0);
    // With only the header line there is no row 1 to go to.
    if (Llista->RowCount() > 1)
        Llista->VesACella(0, 1);
}

void TM61LSCF::resizeEvent(QResizeEvent* event)
{
    TM61MantGF::resizeEvent(event);
    AjustaMidesManteniment(width(), 180, 16, nullptr, nullptr, {Sortir, Aceptar}, Llista, Requadre, this);
    Llista->AjustaUltimaColumna();
}

void TM61LSCF::showEvent(QShowEvent* event)
{
    TM61MantGF::showEvent(event);
    // The row selected on opening counts as already chosen, so one click on it accepts.
    fFilaRecordada = Llista->Row();
    Llista->setFocus();
}

void TM61LSCF::AceptarClick()
{
    fResultat = Llista->Row();
    done(1);
}

void TM61LSCF::SortirClick()
{
    fResultat = -1;
    done(2);
}

// Closing from the title bar goes through neither button, so the result is put to -1 here as well.
void TM61LSCF::closeEvent(QCloseEvent* event)
{
    fResultat = -1;
    TM61MantGF::closeEvent(event);
}

bool TM61LSCF::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (parObjecte == Llista && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (Aceptar->isEnabled() && Aceptar->isVisible()) {
                Aceptar->setFocus();
                Aceptar->click();
            }
            // Enter is consumed even when the accept button is disabled or hidden, so the grid
            // does not act on it.
            return true;
        }
        if (tecla == Qt::Key_Escape) {
            Sortir->click();
            return true;
        }
    }
    if (parObjecte == Llista->viewport()) {
        // The description column takes what the names leave of the list's width.
        if (event->type() == QEvent::Resize)
            Llista->AjustaUltimaColumna();
        if (event->type() == QEvent::MouseButtonDblClick) {
            // The double click's row (its first press has chosen it already on the platform).
            const int fila = Llista->rowAt(static_cast<QMouseEvent*>(event)->position().toPoint().y()) + 1;
            // rowAt counts from 0 without the header and gives -1 outside the rows. Adding 1 turns
            // that into the grid's row number, and a double click below the last row gives 0,
            // which does not move the selection.
            if (fila >= 1 && fila != Llista->Row())
                Llista->VesACella(Llista->Col(), fila);
            Aceptar->setFocus();
            AceptarClick();
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* ratoli = static_cast<QMouseEvent*>(event);
            // The filter sees the press before the grid moves its selection, so this compares the
            // pressed row with the one chosen earlier.
            fClicSobreRecordada = Llista->rowAt(ratoli->position().toPoint().y()) + 1 == fFilaRecordada;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            // A click accepts only if press and release both concern the remembered row. With row
            // 1 remembered, a click on row 3 merely selects and remembers it; a later separate
            // click on row 3 accepts.
            const bool accepta = fClicSobreRecordada && Llista->Row() == fFilaRecordada;
            fFilaRecordada = Llista->Row();
            fClicSobreRecordada = false;
            if (accepta) {
                // Accepting is queued so that the grid finishes handling the release before the
                // dialog ends.
                QMetaObject::invokeMethod(this, [this] { AceptarClick(); }, Qt::QueuedConnection);
            }
        }
    }
    return TM61MantGF::eventFilter(parObjecte, event);
}

int MostraLlistaCampsGrid(const QStringList& parLlista, QColor parVora, QColor parInterior)
{
    TM61LSCF finestra(FinestraPrincipalM61());
    finestra.Omple(parLlista, parVora, parInterior);
    // exec returns only when the dialog has ended; the result is read while the window object
    // still exists.
    finestra.exec();
    return finestra.Resultat();
}
