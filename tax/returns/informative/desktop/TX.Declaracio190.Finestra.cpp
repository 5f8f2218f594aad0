/*
 * Builds the model 190 window on the shared payee window, which takes its grid columns, button
 * tags and required fields from the constant descriptor below. The constructor adds the detail
 * frame and a box of amount editors laid out from a table, hands both to the base class and then
 * opens the tables. The overrides answer the base class from what the editors show at that moment:
 * the row's key values, whether an editor applies and the F3 search code.
 */
#include "TX.Declaracio190.Finestra.h"

#include "M72.BD.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "TX.Declaracio190.Detall.h"
#include "TX.Declaracio190.h"
#include "TX.DeclaracionsInformatives.h"
#include "TX.FinestresInformatives.h"
#include "TypedEdit.h"

#include <QLabel>

// A QPointer goes back to null by itself when the window is destroyed, so test it before use.
QPointer<TTXMantenimentDeclaracio190MF> TXMantenimentDeclaracio190MF;

namespace {

// Every field of TX190A bound to one column: shown 0 to 8, then the rest in definition order.
const QStringList& Columnes190()
{
    // Built once, on first use, and kept until the program ends, so the returned reference stays
    // valid. The order matters: the first nine names line up with cColumnes190, and R_NIF_DEC must
    // stay at index 0 because BotoF2Click reads the NIF from there.
    static const QStringList c = [] {
        QStringList l = {"R_NIF_DEC", "R_NIF_REP", "R_NOMBRE", "R_CLAVE", "R_SUBCLAVE", "R_EJER_DEV",
                         "R_PER_DIN", "R_RET_PRAC", "R_PER_ESP", "R_EMPRESA", "R_PERIODO", "R_NUM_DEC", "R_PROVIN",
                         "R_ING_CTA1", "R_ING_CTA2", "R_PREST_IL", "R_RPICE_IL", "R_PESP_IL", "R_I_CTE_IL",
                         "R_I_CTR_IL", "R_CEU_MEL", "R_ANO_NAC", "R_SIT_FAM", "R_NIF_CONY", "R_MINUSV", "R_REL_LAB",
                         "R_MOVILI", "R_PRESVIV", "R_REDUCC", "R_GAS_DED", "R_PEN_COM", "R_ANU_ALI", "R_HM3A",
                         "R_HM3AENT", "R_HRES", "R_HRESENT", "R_COMPHIJ1", "R_COMPHIJ2", "R_COMPHIJ3", "R_H3365",
                         "R_H3365ENT", "R_HMOVR", "R_HMOVRENT", "R_H65M", "R_H65MENT", "R_AM75A", "R_AM75AENT",
                         "R_A75MA", "R_A75MAENT", "R_A3365", "R_A3365ENT", "R_AMOVR", "R_AMOVRENT", "R_A65M",
                         "R_A65MENT"};
        return l;
    }();
    return c;
}

constexpr TTXMantenimentDeclaracioPerceptorsMF::tColumna cColumnes190[] = {
    {80, tCaracter}, {80, tCaracter}, {0, tCaracter}, {25, tCaracter}, {35, tCaracter}, {42, tNumeric, 3},
    {134, tMoneda, 14},
    // The withholding is an amount: a five-digit number would show 3.000,00 as 99,00.
    {70, tMoneda, 14}, {120, tMoneda, 60}};

// The base window's grid callback holds a reference to this object, so it needs static storage.
// Column titles count up from 35372, which gives the ninth column 35380. The final true leaves the
// B button usable on the summary page.
constexpr TTXMantenimentDeclaracioPerceptorsMF::tDeclaracio cDeclaracio190{
    "190", &Columnes190, cColumnes190, 2, 35372, 300, {35308, 35309, 35310, 35369},
    cTagLlistats190, cTagLlistaFitxa190, "R_NOMBRE", true};

struct tImport {
    const char* Nom;
    const char* Camp;
    const char* Etiqueta;
    int Columna, Fila;
};
// Two columns; a label whose pair has none of its own, and the long ones, run over both.
const tImport cImports[] = {
    {"PercepcionsDineraries", "R_PER_DIN", "Percepciones Dinerarias", 0, 0},
    {"RetencionsPracticades", "R_RET_PRAC", "Retenciones Practicadas", 1, 0},
    {"PercepcionsEspecie", "R_PER_ESP", "Percepciones Especies", 0, 1},
    {"IngresaCompte1", "R_ING_CTA1", "Ingresos a Cuenta Efecuados/Repercutidos", 0, 2},
    {"IngresaCompte2", "R_ING_CTA2", "", 1, 2},
    {"PercepcionsIncapLab", "R_PREST_IL", "Percepc. deriv. Incap. Lab.", 1, 1},
    {"RetPraciICteEIncapLab", "R_RPICE_IL", "Ret.Prac./Ing.Cta.Efec. derivadas Incap. Lab.", 0, 3},
    {"IngresACompteReperIncapLab", "R_I_CTR_IL", "Ing. Cta. Efectuados/Repercutidos derivados Incap. Lab.", 0, 4},
    {"PercepcionsEspIncapLab", "R_PESP_IL", "Perc. Esp. deriv. Incap.Lab.", 0, 5},
    {"IngresACompteEfecIncapLab", "R_I_CTE_IL", "", 1, 5}};

// Tells whether the other cell of the row has its own label. In row 0 both have one, so each gets
// 138 pixels; in row 2 the second is empty, so the first gets 282, the full width of both columns
// (144 + 138).
bool AmbParella(const tImport& parImport)
{
    for (const tImport& altre : cImports)
        if (altre.Fila == parImport.Fila && altre.Columna != parImport.Columna && *altre.Etiqueta)
            return true;
    return false;
}

// A label that does not fit on one line takes two; its row's editors go down with it.
bool DuesLinies(const tImport& parImport)
{
    return QLatin1String(parImport.Nom) == QLatin1String("PercepcionsIncapLab")
           || QLatin1String(parImport.Nom) == QLatin1String("IngresACompteReperIncapLab");
}

bool FilaAmbDuesLinies(int parFila)
{
    for (const tImport& i : cImports)
        if (i.Fila == parFila && DuesLinies(i))
            return true;
    return false;
}

}  // namespace

TTXMantenimentDeclaracio190MF::TTXMantenimentDeclaracio190MF(QWidget* aOwner, int parNumFinestra,
                                                             const tM72Opcions& parOpcions)
    : TTXMantenimentDeclaracioPerceptorsMF(aOwner, parNumFinestra, parOpcions, cDeclaracio190,
                                           new tTXMantenimentDeclaracio190_B(nullptr))
{
    DetallDeclaracio190 = new TDetallADeclaracio190(PanellPerceptors());
    QWidget* percepcions = CreaPercepcions(296, 296, 294);
    int y = 14;
    // Each row moves y down by its label height plus 26, so by 42 or, with a two-line label, by
    // 56. The rows start at 14, 56, 112, 154, 196 and 252, and y ends at 294, the frame's height;
    // one more row needs a taller box.
    for (int fila = 0; fila <= 5; ++fila) {
        const int alcadaEtiqueta = FilaAmbDuesLinies(fila) ? 30 : 16;
        for (const tImport& i : cImports) {
            if (i.Fila != fila)
                continue;
            const int x = 6 + i.Columna * 144;
            // In a two-line row both editors go 14 pixels lower, even the one whose own label
            // takes one line, so the boxes stay level.
            auto* e = EditorInformativa(percepcions, QLatin1String(i.Nom), QLatin1String(i.Camp), tMoneda, 14,
                                        QString(), x, y + alcadaEtiqueta - 16, 138);
            if (*i.Etiqueta) {
                auto* l = EtiquetaInformativa(percepcions, QString::fromUtf8(i.Etiqueta), x, y, AmbParella(i) ? 138 : 282);
                l->setObjectName(QStringLiteral("L") + QLatin1String(i.Nom));
                l->setBuddy(e);
                l->setWordWrap(DuesLinies(i));
                l->setFixedHeight(alcadaEtiqueta);
            }
            e->setToolTip(QString::fromUtf8(i.Etiqueta));
            Imports[QLatin1String(i.Nom)] = e;
        }
        y += alcadaEtiqueta + 26;
    }
    DisposaDetall(DetallDeclaracio190, percepcions, {},
                  {DetallDeclaracio190->NifPerceptor, DetallDeclaracio190->Perceptor, DetallDeclaracio190->Clau});

    // Handlers already tied to this window are dropped first; otherwise a click would run them as
    // well as Boto2LinBClick190.
    disconnect(Boto2LinB, &QAbstractButton::clicked, this, nullptr);
    connect(Boto2LinB, &QAbstractButton::clicked, this, [this] { Boto2LinBClick190(); });
    ObreTaulesAmbDret();
}

TTXMantenimentDeclaracio190MF::~TTXMantenimentDeclaracio190MF() = default;

bool TTXMantenimentDeclaracio190MF::Recalcula(tM72Taula& parTaulaDeclaracio)
{
    return Recalcula190(parTaulaDeclaracio);
}

QList<std::pair<QString, QVariant>> TTXMantenimentDeclaracio190MF::CondicionsPerceptor() const
{
    // These values come from the editors, not from the table. An empty subkey becomes 0, which is
    // what toInt gives for text that is not a number.
    return {{QStringLiteral("P_NIF_PER"), DetallDeclaracio190->NifPerceptor->text().trimmed()},
            {QStringLiteral("P_CLAVE"), DetallDeclaracio190->Clau->text().trimmed()},
            {QStringLiteral("P_SUBCLAVE"), DetallDeclaracio190->Subclau->text().trimmed().toInt()}};
}

bool TTXMantenimentDeclaracio190MF::ValidaEditorDetall(QWidget* parControl)
{
    if (!parControl)
        return true;
    const QString clau = DetallDeclaracio190->Clau->text(), subclau = DetallDeclaracio190->Subclau->text();
    // The rule identifies the editor by its object name, so renaming an editor can change whether
    // it applies.
    return EditorActiu190(parControl->objectName(), clau, subclau, DetallDeclaracio190->SituacioFamiliar());
}

void TTXMantenimentDeclaracio190MF::Boto2LinBClick190()
{
    if (LletraActiva() < 0)
        ComprovaAmb111();
    else
        Boto2LinBClick();
}

void TTXMantenimentDeclaracio190MF::ComprovaAmb111()
{
    if (!Carregada() || !Logica()->Carregada())
        return;
    tM72Taula& t = Logica()->Taula;
    // The :: is needed because inside the class the plain name finds this method, not the free
    // function. The result is the number of the message to show, so the user gets an answer
    // whatever the outcome; 35363 is the only one shown as information.
    const int texte = ::ComprovaAmb111(*t.Connection, EditEmpresa->TextSenseFormat().toInt(),
                                       t.FieldByName(QStringLiteral("D_PERIODO")).toString(),
                                       t.FieldByName(QStringLiteral("D_NUM_DEC")).toInt(),
                                       t.FieldByName(QStringLiteral("D_002")), t.FieldByName(QStringLiteral("D_003")));
    if (texte == 35365)
        MissatgeDlgNum(texte, mtError, mbOK, 0, 35300, mbdOK);
    else
        MissatgeDlgNum(texte, texte == 35363 ? mtInformation : mtError, mbOK, 0, 100, mbdOK);
}

int TTXMantenimentDeclaracio190MF::CodiCercaDetall() const
{
    // The base class asks for this while it prepares the buttons, and the pointer is null until
    // the constructor body sets it.
    return DetallDeclaracio190 ? DetallDeclaracio190->CodiCercaFocus() : 0;
}
