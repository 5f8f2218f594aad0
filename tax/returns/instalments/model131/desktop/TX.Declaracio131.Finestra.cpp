/*
 * Builds the entry window of model 131 on the shared box window and keeps its typed values
 * consistent with the computed ones. The constructor creates the line editors and boxes under the
 * names of their table fields, and the other methods find them again by those names. Leaving an
 * editor goes through ExitComuEditors, which checks or recomputes first and then lets the base
 * class store. The arithmetic and the limits live in the functions of TX.Declaracio131.h, so the
 * window only calls them and shows the outcome. InstallaFinestraDeclaracio131 makes the window,
 * the importer and the partnership dialog reachable.
 */
#include "TX.Declaracio131.Finestra.h"

#include "DeclarationWindowRegistry.h"
#include "FilesCaselles.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"
#include "M72.TrarF.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "TX.Declaracio131.h"
#include "TX.ProcessosImportacioModuls131.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QTimer>

// Becomes null by itself when the window is destroyed, so a closed window leaves no dangling
// pointer here.
QPointer<TTXMantenimentDeclaracio131MF> TXMantenimentDeclaracio131MF;

namespace {

const QColor cColor131(0, 117, 234);

using tFila = TTXMantenimentDeclaracioCasellesMF::tFila;
// The caption and the box of a row.
constexpr TTXMantenimentDeclaracioCasellesMF::tMidesFila cMides131{190, 110};

// Each row holds the box number, whether it is typed (true) or computed (false), and its caption.
// The constructor cuts this array by position, rows 0 and 1 for one section and the next five for
// the other, so a row added or moved here also needs those offsets and counts changed.
const tFila cActivitats[] = {
    {1, false, "Suma de rendimientos netos"},
    {2, false, "Suma de resultados a aplicar"},
    {3, true, "Volumen de ingresos agrícolas, ganaderos y forestales"},
    {4, false, "2 % de [03]"},
    {5, true, "Volumen de ingresos de actividades forestales"},
    {6, false, "2 % de [05]"},
    {7, false, "Suma ( [02] + [04] + [06] )"},
};
// The numbering continues from cActivitats. The row count is passed as a literal 8 where the
// section is built, so it has to follow any change here.
const tFila cLiquidacio[] = {
    {8, true, "Retenciones e ingresos a cuenta"},
    {9, true, "Deducción art. 110.3.c) del Reglamento"},
    {10, false, "Diferencia ( [07] - [08] - [09] )"},
    {11, true, "Resultados negativos de trimestres anteriores"},
    {12, true, "Préstamos para la vivienda habitual"},
    {13, false, "Total ( [10] - [11] - [12] )"},
    {14, true, "Resultado de declaraciones anteriores"},
    {15, false, "RESULTADO DE LA DECLARACIÓN"},
};

// The result is both the field name in TX131 and the key in Editors: 'P' and 3 give "D_P03". The
// two-digit padding is part of the name, so an unpadded number would find neither.
QString CampLinia(char parLletra, int parLinia)
{
    return QStringLiteral("D_%1%2").arg(QLatin1Char(parLletra)).arg(parLinia, 2, 10, QLatin1Char('0'));
}

tM72Label* Capcalera(QWidget* parPare, int parX, int parY, int parAmplada, const QString& parText)
{
    auto* label = new tM72Label(parPare);
    label->setText(parText);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(parX, parY, parAmplada, 18);
    return label;
}

}  // namespace

TTXMantenimentDeclaracio131MF::TTXMantenimentDeclaracio131MF(QWidget* aOwner, int parNumFinestra,
                                                             const tM72Opcions& parOpcions)
    : TTXMantenimentDeclaracioCasellesMF(aOwner, parNumFinestra, parOpcions, 15, cColor131)
{
    setObjectName(QStringLiteral("TTXMantenimentDeclaracio131MF"));
    Declaracio = QStringLiteral("131");
    MarcGeneral->PosaColorMarc(cColor131);
    PosaBackEnd(new tTXMantenimentDeclaracio131_B(nullptr));

    // The activity lines.
    TitolSeccio(PanellCaselles, 8, 8, QStringLiteral("ACTIVIDADES ECONÓMICAS"));
    Capcalera(PanellCaselles, 40, 30, 70, QStringLiteral("Actividad"));
    Capcalera(PanellCaselles, 120, 30, 110, QStringLiteral("Rendimiento Neto"));
    Capcalera(PanellCaselles, 240, 30, 80, QStringLiteral("% Aplicable"));
    Capcalera(PanellCaselles, 330, 30, 140, QStringLiteral("Resultado a Aplicar %"));
    for (int l = 1; l <= 5; ++l) {
        const int y = 50 + (l - 1) * 26;
        auto* numero = new tM72Label(PanellCaselles);
        numero->setText(QStringLiteral("%1").arg(l, 2, 10, QLatin1Char('0')));
        numero->move(12, y + 3);
        Editors.insert(CampLinia('A', l), CreaCasella(PanellCaselles, CampLinia('A', l), tCaracter, 40, y, 70));
        Editors.insert(CampLinia('R', l), CreaCasella(PanellCaselles, CampLinia('R', l), tMoneda, 120, y, 110));
        Editors.insert(CampLinia('P', l), CreaCasella(PanellCaselles, CampLinia('P', l), tNumericPositiu, 240, y, 80));
        Editors.insert(CampLinia('I', l), CreaCasella(PanellCaselles, CampLinia('I', l), tMoneda, 345, y, 110));
    }

    // Boxes 01 to 07 and the settlement on a page of their own: the lines fill the first.
    auto* caselles = new QWidget;
    caselles->setObjectName(QStringLiteral("Pestanya2"));
    // The page is created without a parent; adding it to the tab control gives it one, and with it
    // an owner.
    PageControl->addTab(caselles, QStringLiteral("Casillas"));
    TitolSeccio(caselles, 30, 12, QStringLiteral("ACTIVID. ECONÓMICAS DISTINTAS DE\nAGRÍCOLAS, GANAD. Y FORESTALES"));
    SeccioCaselles(caselles, cActivitats, 2, 30, 56, cMides131);
    TitolSeccio(caselles, 30, 126, QStringLiteral("ACTIVIDADES AGRÍCOLAS, GANAD. Y FORESTALES"));
    // Skips the two rows already placed above, so this section shows boxes 03 to 07.
    SeccioCaselles(caselles, cActivitats + 2, 5, 30, 152, cMides131);
    TitolSeccio(caselles, 440, 20, QStringLiteral("TOTAL LIQUIDACIÓN"));
    SeccioCaselles(caselles, cLiquidacio, 8, 440, 56, cMides131);

    // The hooks come after the sections because the editors of boxes 09 and 11 must exist by now:
    // indexing Editors with a missing key would give a null pointer to write through.
    Editors[QStringLiteral("D_009")]->OnValida = [this](tM72Edit* parSender, QString& parText, bool parMostrar) {
        return D_009Valida(parSender, parText, parMostrar);
    };
    Editors[QStringLiteral("D_011")]->OnValida = [this](tM72Edit* parSender, QString& parText, bool parMostrar) {
        return D_011Valida(parSender, parText, parMostrar);
    };
    TagLlistats = cTagLlistats131;
    TagLlistaFitxa = cTagLlistaFitxa131;
    ObreTaulesAmbDret();
}

TTXMantenimentDeclaracio131MF::~TTXMantenimentDeclaracio131MF() = default;

bool TTXMantenimentDeclaracio131MF::Recalcula(tM72Taula& parTaulaDeclaracio)
{
    return Recalcula131(parTaulaDeclaracio);
}

// The null test matters twice: no control may have the focus, and value() gives null for a missing
// editor, so without it two nulls would compare as a match.
bool TTXMantenimentDeclaracio131MF::EsEditorActivitat(const QWidget* parControl) const
{
    for (int l = 1; l <= 5; ++l)
        if (parControl && parControl == Editors.value(CampLinia('A', l)))
            return true;
    return false;
}

void TTXMantenimentDeclaracio131MF::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    // The base prepares its own button state first; the epigraph search then overrides it for F3
    // alone.
    TTXMantenimentDeclaracioCasellesMF::fPreparaSetPosicio(parModificacions);
    // The epigraphs of the modules regime, without the link to a maintenance window.
    if (EsEditorActivitat(QApplication::focusWidget())) {
        parModificacions[tBotoF3].pVisible = true;
        parModificacions[tBotoF3].pEnabled = true;
        parModificacions[tBotoF3].pF3BuscarATaula = cCodiBuscaEpigrafsModuls;
        parModificacions[tBotoF3].pF3BuscarATaulaEnllacF2 = false;
    }
}

bool TTXMantenimentDeclaracio131MF::eventFilter(QObject* parObjecte, QEvent* event)
{
    const bool resultat = TTXMantenimentDeclaracioCasellesMF::eventFilter(parObjecte, event);
    // The F3 state depends on which widget has the focus, so it is refreshed when an activity
    // editor gains or loses it. The zero timer defers the refresh until the focus change has
    // finished, and having this window as its context drops the call if the window is destroyed
    // first. A non-widget object casts to null and is ignored.
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        && EsEditorActivitat(qobject_cast<QWidget*>(parObjecte)))
        QTimer::singleShot(0, this, [this] { RefrescaBotonsSegonsPosicio(); });
    return resultat;
}

bool TTXMantenimentDeclaracio131MF::DControlActiu(QWidget* parControl)
{
    // The base decision still counts for box 14: a complementary return cannot open it when the
    // base keeps it closed.
    const bool base = TTXMantenimentDeclaracioCasellesMF::DControlActiu(parControl);
    if (parControl == Editors.value(QStringLiteral("D_014")))
        return base && EsComplementaria();
    return base;
}

void TTXMantenimentDeclaracio131MF::ExitComuEditors(QWidget* parSender)
{
    // A refused box is not stored: its message may still be open while the exit runs.
    if (Logica()->Carregada() && Estat() != etBuit) {
        tM72DadesDeThread* context = ThreadPrincipal();
        if (parSender == Editors.value(QStringLiteral("D_009")) && context) {
            QString text = Editors[QStringLiteral("D_009")]->TextSenseFormat();
            if (!ValidaDeduccio131(*context, Logica()->EmpresaActual(), text))
                return;
        }
        // Box 10 is read as already computed, and the negative results may equal it but not exceed
        // it: with 10 in box 10, typing 10 passes, while with 0 even 1 is refused.
        if (parSender == Editors.value(QStringLiteral("D_011"))
            && !ValidaNegatius131(ValorCamp(QStringLiteral("D_010")),
                                  Editors[QStringLiteral("D_011")]->TextSenseFormat()))
            return;
        // A line's percentage or yield recomputes the line's result against the values stored
        // before it, so on its exit and before the base stores it: Intro runs the exit before
        // the edit's own validation, a click elsewhere after it.
        for (int l = 1; l <= 5; ++l)
            for (const bool percentatge : {true, false})
                if (tM72Edit* edit = Editors.value(CampLinia(percentatge ? 'P' : 'R', l)); edit && parSender == edit) {
                    // With 10,000 at 4 % and a result of 400, typing 3 gives 300. Had the base
                    // stored the 3 first, the typed and stored percentages would be equal and the
                    // result would stay at 400.
                    QString text = edit->TextSenseFormat();
                    LiniaValida(l, percentatge, text);
                }
    }
    TTXMantenimentDeclaracioCasellesMF::ExitComuEditors(parSender);
}

bool TTXMantenimentDeclaracio131MF::D_009Valida(tM72Edit* parSender, QString& parText, bool parMostrarMissatges)
{
    if (!Logica()->Carregada() || Estat() == etBuit)
        return true;
    tM72DadesDeThread* context = ThreadPrincipal();
    if (context && ValidaDeduccio131(*context, Logica()->EmpresaActual(), parText))
        return true;
    if (parMostrarMissatges)
        MissatgeDlgNum(cTextDeduccio131, mtWarning, mbOK, 0, 100, mbdOK);
    // The refused text is put back only after the message closes. Until then the edit still holds
    // it, which is why the exit handler repeats the check instead of relying on this one.
    RestauraTextEntrada(parSender);
    return false;
}

bool TTXMantenimentDeclaracio131MF::D_011Valida(tM72Edit* parSender, QString& parText, bool parMostrarMissatges)
{
    if (!Logica()->Carregada() || Estat() == etBuit)
        return true;
    if (ValidaNegatius131(ValorCamp(QStringLiteral("D_010")), parText))
        return true;
    if (parMostrarMissatges)
        MissatgeDlgNum(cTextNegatius131, mtWarning, mbOK, 0, 100, mbdOK);
    RestauraTextEntrada(parSender);
    return false;
}

bool TTXMantenimentDeclaracio131MF::LiniaValida(int parLinia, bool parPercentatge, QString& parText)
{
    if (!Logica()->Carregada() || Estat() == etBuit)
        return true;
    // The recalculation changes the table row, not the screen, so the result's editor is refreshed
    // from the field, and only when something was recalculated.
    if (RecalculaLinia131(Logica()->Taula, parLinia, parPercentatge, parText)) {
        const tM72Edit* resultat = Editors.value(CampLinia('I', parLinia));
        if (resultat)
            Editors[CampLinia('I', parLinia)]->PosaTextSenseFormat(
                MonedaATexte(ValorCamp(CampLinia('I', parLinia))));
    }
    return true;
}

void InstallaFinestraDeclaracio131()
{
    RegistraFinestraDeclaracio(QStringLiteral("131"), {cOperacioFinestra131, []() -> QWidget* {
                                                           ObreFinestraMDISimple(TXMantenimentDeclaracio131MF,
                                                                                 cOperacioFinestra131);
                                                           return TXMantenimentDeclaracio131MF.data();
                                                       }});
    InstallaImportador131();
    // The importer knows only this hook and not the dialog. Anything other than mrOk returns
    // false, which stops the import.
    OnDemanaDadesSocietat131 = [](const tM72Opcions& parProposta) {
        return ObreDialegTractamentOpcions<tTXProcessosImportacioModuls131>(cOperacioFinestra131, 0, parProposta)
               == mrOk;
    };
}
