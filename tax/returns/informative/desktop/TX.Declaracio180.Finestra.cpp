/*
 * Builds the model 180 window on the shared payees window, which receives a constant description
 * of the grid and a back end made for this model. The constructor adds the landlord and property
 * frame and three amount editors, and later methods read these directly. A new row passes through
 * ValidaRegistreReixa, and CondicionsPerceptor supplies the values that identify its payee. The
 * second-line button serves two purposes, chosen by the active page: the check against model 115,
 * or the base's own action.
 */
#include "TX.Declaracio180.Finestra.h"

#include "M72.Defs.Funcions.h"
#include "MessageBox.h"
#include "QuestionControl.h"
#include "TX.Declaracio180.Detall.h"
#include "TX.Declaracio180.h"
#include "TX.DeclaracionsInformatives.h"
#include "TX.FinestresInformatives.h"
#include "TypedEdit.h"

QPointer<TTXMantenimentDeclaracio180MF> TXMantenimentDeclaracio180MF;

namespace {

// Columns of the payees grid: shown 0 to 8, then the hidden fields.
const QStringList& Columnes180()
{
    static const QStringList c = {"R_NIF_DEC", "R_NIF_REP", "R_NOMBRE",  "R_REF_CAT", "R_MODALID",  "R_EJER_DEV",
                                  "R_IMP_BASE", "R_TPC_RET", "R_IMP_RET", "R_EMPRESA", "R_PERIODO",  "R_NUM_DEC",
                                  "R_PROVIN",  "R_SITUACIO", "R_V_TIPO",  "R_V_NOM",   "R_V_TNUM",   "R_V_NUMERO",
                                  "R_V_CNUM",  "R_V_BLOQUE", "R_V_PORTAL", "R_V_ESCAL", "R_V_PISO",   "R_V_PUERTA",
                                  "R_V_COMPL", "R_LOCALID", "R_MUNICIP", "R_COD_MU",  "R_PROV_ALQ", "R_CP"};
    return c;
}

// One entry for each shown column, paired by position with the first nine names of Columnes180. A
// column added or moved in one list must change in the other too, or the types and widths shift
// onto the wrong fields.
constexpr TTXMantenimentDeclaracioPerceptorsMF::tColumna cColumnes180[] = {
    {80, tCaracter},         {80, tCaracter},         {178, tCaracter},    {208, tCaracter},
    {25, tNumeric, 1},       {42, tNumeric, 3, -1, false},                 {134, tMoneda, 14},
    {60, tNumeric, 5, 2},    {0, tMoneda, 60}};

constexpr TTXMantenimentDeclaracioPerceptorsMF::tDeclaracio cDeclaracio180{
    "180", &Columnes180, cColumnes180, 8, 31711, 254, {31708, 31709, 31710, 31738},
    cTagLlistats180, cTagLlistaFitxa180, "R_NOMBRE;R_SITUACIO", true};

}  // namespace

TTXMantenimentDeclaracio180MF::TTXMantenimentDeclaracio180MF(QWidget* aOwner, int parNumFinestra,
                                                             const tM72Opcions& parOpcions)
    : TTXMantenimentDeclaracioPerceptorsMF(aOwner, parNumFinestra, parOpcions, cDeclaracio180,
                                           new tTXMantenimentDeclaracio180_B(nullptr))
{
    DetallDeclaracio180 = new TDetallADeclaracio180(PanellPerceptors());
    QWidget* percepcions = CreaPercepcions(230, 236, 140);
    BaseRetencions = EditorInformativa(percepcions, QStringLiteral("BaseRetencions"), QStringLiteral("R_IMP_BASE"), tMoneda,
                                       14, QStringLiteral("Base Retenciones"), 8, 18, 140);
    PorcenRetencio = EditorInformativa(percepcions, QStringLiteral("PorcenRetencio"), QStringLiteral("R_TPC_RET"), tMoneda,
                                       5, QStringLiteral("% Retención"), 8, 56, 70);
    Retencions = EditorInformativa(percepcions, QStringLiteral("Retencions"), QStringLiteral("R_IMP_RET"), tMoneda, 14,
                                   QStringLiteral("Retenciones"), 8, 94, 140);
    AcabaEdicioA(Retencions);
    DisposaDetall(DetallDeclaracio180, percepcions, {},
                  {DetallDeclaracio180->NifPerceptor, DetallDeclaracio180->Perceptor, DetallDeclaracio180->RefCadastral});

    // Removes the click connections to this window before adding its own; otherwise a click could
    // run the base's action as well as Boto2LinBClick180.
    disconnect(Boto2LinB, &QAbstractButton::clicked, this, nullptr);
    connect(Boto2LinB, &QAbstractButton::clicked, this, [this] { Boto2LinBClick180(); });
    ObreTaulesAmbDret();
}

TTXMantenimentDeclaracio180MF::~TTXMantenimentDeclaracio180MF() = default;

bool TTXMantenimentDeclaracio180MF::Recalcula(tM72Taula& parTaulaDeclaracio)
{
    return Recalcula180(parTaulaDeclaracio);
}

bool TTXMantenimentDeclaracio180MF::ValidaRegistreReixa()
{
    // Only a row being added on the first grid page is checked here. Changes to an existing row,
    // and any other page, are accepted at once.
    if (LletraActiva() != 0 || !AfegintRegistreaReixa())
        return true;
    const QVariantMap valors{{"NifPerceptor", DetallDeclaracio180->NifPerceptor->text()},
                             {"Modalidad", DetallDeclaracio180->Modalidad->Text()},
                             {"Situacio", DetallDeclaracio180->Situacio->Text()},
                             {"CodMun", DetallDeclaracio180->CodMun->text()}};
    QString editor;
    // Zero means accepted. Any other result is a message number, and editor then holds the object
    // name of the field to correct, which findChild looks up inside the detail frame.
    const int texte = ValidaNouPerceptor180(valors, editor);
    if (texte == 0)
        return true;
    MissatgeDlgNum(texte, mtInformation, mbOK, 0, 100, mbdOK);
    EnfocaEditor(DetallDeclaracio180->findChild<QWidget*>(editor));
    return false;
}

QList<std::pair<QString, QVariant>> TTXMantenimentDeclaracio180MF::CondicionsPerceptor() const
{
    // The payee is identified by tax id, cadastral reference and kind together, so one landlord
    // with two properties gives two different sets of conditions. An empty kind becomes 0, since
    // toInt returns 0 for text that is not a number.
    return {{QStringLiteral("P_NIF_PER"), DetallDeclaracio180->NifPerceptor->text().trimmed()},
            {QStringLiteral("P_REF_CAT"), DetallDeclaracio180->RefCadastral->text().trimmed()},
            {QStringLiteral("P_MODALID"), DetallDeclaracio180->Modalidad->Text().trimmed().toInt()}};
}

void TTXMantenimentDeclaracio180MF::Boto2LinBClick180()
{
    // A negative letter means that no grid page is active, so the button checks the totals.
    if (LletraActiva() < 0)
        ComprovaAmb115();
    else
        Boto2LinBClick();
}

void TTXMantenimentDeclaracio180MF::ComprovaAmb115()
{
    // Both the window and its back end must hold a return, because the totals are read from the
    // current row of the table below.
    if (!Carregada() || !Logica()->Carregada())
        return;
    tM72Taula& t = Logica()->Taula;
    // The leading :: selects the free function; without it the name would resolve to this method,
    // which takes no arguments.
    const int texte = ::ComprovaAmb115(*t.Connection, EditEmpresa->TextSenseFormat().toInt(),
                                       t.FieldByName(QStringLiteral("D_002")), t.FieldByName(QStringLiteral("D_003")));
    // Result 31732 is the only one shown as information; any other number appears as an error.
    MissatgeDlgNum(texte, texte == 31732 ? mtInformation : mtError, mbOK, 0, 100, mbdOK);
}

void TTXMantenimentDeclaracio180MF::RetencionsEnter()
{
    // A blanked amount editor holds 0: that is empty too.
    if (TexteAMoneda(Retencions->TextSenseFormat()).isZero())
        Retencions->PosaTextSenseFormat(RetencioProposada(BaseRetencions->TextSenseFormat(),
                                                          PorcenRetencio->TextSenseFormat()));
    // Runs after the proposal has been written, so the base's step already finds the withholding
    // filled in.
    TTXMantenimentDeclaracioPerceptorsMF::EntraEditorFinal();
}

int TTXMantenimentDeclaracio180MF::CodiCercaDetall() const
{
    // The frame pointer starts as null, and until it is set no search code is offered.
    return DetallDeclaracio180 ? DetallDeclaracio180->CodiCercaFocus() : 0;
}
