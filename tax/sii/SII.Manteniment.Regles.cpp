/*
 * Applies the rules of an SII record on field texts and state letters, without touching a window
 * or a table. A check goes through VerificaRegistreSII, which picks the book's rule by its letter
 * and runs it through one tVerificador, so messages, focus and corrections all land in the same
 * result and the same tSIIDetall. The order of the tests inside a rule decides which field is
 * reported first. The state functions depend on each other's letters: what EstatDespresDeGravarSII
 * leaves in a record is what PermetEditarSegonsEstat and AccioEsborrarSII later read, so a change
 * to one must be followed through the others.
 */
#include "SII.Manteniment.Regles.h"

#include "M72.Defs.Errors.h"
#include "M72.Defs.Funcions.h"
#include "SII.Defs.DatesSII.h"

#include <array>
#include <utility>

namespace {

// The agency's error codes the program describes; other codes show their number.
constexpr std::array<std::pair<const char*, const char*>, 4> cErrorsSII{{
    {"3500", "Error técnico de BBDD. Error en la Integridad de la Información"},
    {"1100", "Valor o tipo incorrecto del campo: XXXX"},
    {"3002", "No existe el Registro"},
    {"2025", "Si el TipoFactura es F5 o LC el NIF del emisor debe coincidir con el NIF del titular del libro de "
             "registro"},
}};

bool EsLlibreFactures(QChar parLlibre)
{
    return parLlibre == u'A' || parLlibre == u'B';
}

// A date as the detail's date edits give it ("dd/mm/yy" or "dd/mm/yyyy"), read as every typed
// date of the program is read; no date when it is none.
QDate DataDeText(const QString& parText)
{
    const QString text = parText.trimmed();
    if (text.isEmpty())
        return {};
    // TexteAData throws on text that is no date; turning that into an invalid QDate lets the
    // callers test isValid() instead of handling an exception in the middle of a check.
    try {
        return TexteAData(text);
    } catch (const EConvertError&) {
        return {};
    }
}

// True when the date falls before the SII start and parAvui has already reached that start.
// Validity is tested first, so a blank or unreadable date never triggers the forced first-semester
// values.
bool EsPrimerSemestre(const QDate& parData, const QDate& parAvui)
{
    return parData.isValid() && EsDataAnteriorIniciSII(parData) && EsDataIniciSIIAssolida(parAvui);
}

// Collects the outcome of one check. It keeps references to the detail and the result, so both
// must outlive it, and several verifiers may write to the same result in turn, as happens when
// VerificaContrapartSII makes its own.
class tVerificador {
public:
    tVerificador(tSIIDetall& parDetall, tSIIVerificacio& parResultat) : fDetall(parDetall), fResultat(parResultat) {}

    // An ordinary mandatory field: the check stops at the first one missing.
    bool Ple(const QString& parCamp, int parText = cTextSIICampObligatori)
    {
        // Three ways to pass: the book's table lacks the field, its control is disabled, or it
        // holds something other than spaces. A disabled field passes even when blank, so a rule
        // that needs one of two alternatives has to look at Actiu itself.
        if (!fDetall.TeCamp(parCamp) || !fDetall.Actiu(parCamp) || !fDetall.Text(parCamp).trimmed().isEmpty())
            return true;
        Falla(parCamp, parText);
        return false;
    }
    bool Plens(const QStringList& parCamps)
    {
        // Stops at the first missing field, so the list order is the order in which the user is
        // asked for them, one per check.
        for (const QString& camp : parCamps)
            if (!Ple(camp))
                return false;
        return true;
    }
    // A forced value: shown, corrected, and the check goes on.
    void Forca(const QString& parCamp, const QString& parValor, int parText)
    {
        // A value that is already right adds no message, which is what lets a second check pass
        // after the first one has corrected the field.
        if (fDetall.Text(parCamp).trimmed() == parValor)
            return;
        Falla(parCamp, parText);
        fDetall.PosaText(parCamp, parValor);
    }
    void Falla(const QString& parCamp, int parText)
    {
        // The focus is taken only while the result is still Ok, so this test must come before Ok
        // is cleared; later failures add their message but leave the focus on the first one.
        if (fResultat.Ok)
            fResultat.Focus = parCamp;
        fResultat.Ok = false;
        fResultat.Missatges.append({parText, parCamp});
    }
    // The NIF, or the three foreign fields when the NIF is disabled.
    bool Identificacio(int parTextNIF)
    {
        // The choice hangs on the NIF being enabled, not on its content. Ple would accept a
        // disabled NIF, and without this branch a record with no identification at all would pass.
        if (fDetall.Actiu(QStringLiteral("R_EF_NIF")))
            return Ple(QStringLiteral("R_EF_NIF"), parTextNIF);
        return Plens({QStringLiteral("R_EF_PA"), QStringLiteral("R_EF_PA_T"), QStringLiteral("R_EF_PA_ID")});
    }

private:
    tSIIDetall& fDetall;
    tSIIVerificacio& fResultat;
};

// Invoice types whose counterpart is not checked. Any other type, a blank one included, goes
// through VerificaContrapartSII.
bool SenseContrapart(const QString& parTipusFactura)
{
    return QStringList{QStringLiteral("F2"), QStringLiteral("F3"), QStringLiteral("F4"), QStringLiteral("R5")}.contains(
        parTipusFactura.trimmed());
}

// Missing fields end the check at once, while the first-semester corrections accumulate: one pass
// can report the key, the description and several frames together.
void VerificaEmeses(tSIIDetall& parDetall, tVerificador& parV, tSIIVerificacio& parResultat, const QDate& parAvui)
{
    if (!parV.Ple(QStringLiteral("R_EF_NIF"), 60018)
        || !parV.Plens({QStringLiteral("R_NUM_FAC"), QStringLiteral("R_FECH_FAC"), QStringLiteral("R_PER_IVA"),
                        QStringLiteral("R_DESCRIP")}))
        return;
    if (!SenseContrapart(parDetall.Text(QStringLiteral("R_TIP_FAC"))) && !VerificaContrapartSII(parDetall, parResultat))
        return;
    // The date read here has already passed the mandatory test, but it may still be unreadable
    // text; then no first-semester rule applies.
    if (EsPrimerSemestre(DataDeText(parDetall.Text(QStringLiteral("R_FECH_FAC"))), parAvui)) {
        parV.Forca(QStringLiteral("R_CLV_REG"), QStringLiteral("16"), 60186);
        parV.Forca(QStringLiteral("R_DESCRIP"), cDescripcioPrimerSemestreSII, 60188);
        const QStringList tipus = parDetall.TipusNoExemptMarcs();
        // Frames are reported under the name "MARC" plus their index from 0. With the types "S1"
        // and "S2", only "MARC1" is reported, and its type becomes "S1".
        for (int i = 0; i < tipus.size(); ++i)
            if (tipus.at(i) != QLatin1String("S1")) {
                parV.Falla(QStringLiteral("MARC%1").arg(i), 60187);
                parDetall.PosaTipusNoExemptMarc(i, QStringLiteral("S1"));
            }
    }
    // An exempt line with a base and no cause would be dropped when saved.
    const int marc = parDetall.MarcAmbExemptaSenseCausa();
    if (marc >= 0)
        parV.Falla(QStringLiteral("MARC%1").arg(marc), cTextSIIExemptaSenseCausa);
}

// Works like VerificaEmeses, but the first-semester rule looks at the accounting date instead of
// the invoice date. That is why R_FECH_CON must be filled before anything below it runs.
void VerificaRebudes(tSIIDetall& parDetall, tVerificador& parV, tSIIVerificacio& parResultat, int parExercici,
                     const QDate& parAvui)
{
    if (!parV.Identificacio(60018)
        || !parV.Plens({QStringLiteral("R_NUM_FAC"), QStringLiteral("R_FECH_FAC"), QStringLiteral("R_DESCRIP")}))
        return;
    if (!SenseContrapart(parDetall.Text(QStringLiteral("R_TIP_FAC"))) && !VerificaContrapartSII(parDetall, parResultat))
        return;
    if (!parV.Ple(QStringLiteral("R_FECH_CON")))
        return;
    const QDate comptable = DataDeText(parDetall.Text(QStringLiteral("R_FECH_CON")));
    // A period outside the accounting date's window only warns.
    if (parDetall.TeCamp(QStringLiteral("R_PER_IVA"))
        && !PeriodeIVAAcceptatSII(comptable, parDetall.Text(QStringLiteral("R_PER_IVA")).toInt(), parExercici))
        parResultat.Missatges.append({60192, QStringLiteral("R_PER_IVA")});
    if (!parV.Ple(QStringLiteral("R_PER_IVA")))
        return;
    if (EsPrimerSemestre(comptable, parAvui)) {
        parV.Forca(QStringLiteral("R_CLV_REG"), QStringLiteral("14"), 60189);
        parV.Forca(QStringLiteral("R_DESCRIP"), cDescripcioPrimerSemestreSII, 60188);
        const QString deduible = parDetall.Text(QStringLiteral("R_CUOTA_DED")).trimmed();
        // The comma becomes a point before parsing, and text that can't be parsed counts as 1, so
        // it is replaced too. The zero test is needed because Forca compares texts: "0,00" differs
        // from "0" and would be reported although the amount is already zero.
        if (!deduible.isEmpty() && !Money::tryFromString(QString(deduible).replace(u',', u'.')).value_or(Money(1)).isZero())
            parV.Forca(QStringLiteral("R_CUOTA_DED"), QStringLiteral("0"), 60190);
    }
}

}  // namespace

QRgb ColorFilaSII(QChar parLlibre, const QString& parEstat, const QString& parContraste)
{
    // The contrast state is looked at first, so it wins even over an accepted record's green.
    if (EsLlibreFactures(parLlibre) && parContraste.trimmed() == QLatin1String("4"))
        return cColorSIIVermell;
    const QString estat = parEstat.trimmed();
    if (estat == QLatin1String("C") || estat == QLatin1String("X"))
        return cColorSIIVerd;
    if (estat == QLatin1String("E"))
        return cColorSIITaronja;
    if (estat == QLatin1String("I"))
        return cColorSIIVermell;
    return cColorSIIBlanc;
}

// parCampMarcat is written only for a code that starts with "*"; in the other cases it keeps its
// earlier value, so the caller should clear it beforehand. For "*R_NUM_FAC" it receives
// "R_NUM_FAC" and the text shows that field's caption.
QString DescripcioErrorSII(const QString& parCodi, const std::function<QString(const QString&)>& parEtiqueta,
                           QString* parCampMarcat)
{
    const QString codi = parCodi.trimmed();
    if (codi.isEmpty())
        return {};
    if (codi.startsWith(u'*')) {
        const QString camp = codi.mid(1).trimmed();
        if (parCampMarcat)
            *parCampMarcat = camp;
        QString etiqueta = parEtiqueta ? parEtiqueta(camp) : QString();
        if (etiqueta.isEmpty())
            etiqueta = camp;
        return QStringLiteral("Valor o tipo incorrecto del campo:  \"") + etiqueta + u'"';
    }
    // Only the first four characters are looked up, so a known code followed by more text is still
    // found. An unknown code is shown whole, not cut to four.
    const QString numero = codi.left(4);
    for (const auto& [clau, text] : cErrorsSII)
        if (numero == QLatin1String(clau))
            return QString::fromUtf8(text);
    return QStringLiteral("Error Nº=") + codi;
}

// The order of the tests matters: a record being added is open whatever its state, and "B" is
// closed to every change. States not named below, such as "I", leave all fields open.
bool PermetEditarSegonsEstat(const tSIIEstatEdicio& parEstat, bool parIdentitat)
{
    if (parEstat.Afegint)
        return true;
    const QString estat = parEstat.Estat.trimmed();
    if (estat == QLatin1String("B"))
        return false;
    // Ordinary fields open only while an already sent record is being modified; identity fields
    // stay closed even then.
    if (estat == QLatin1String("C") || estat == QLatin1String("X"))
        return parEstat.ModificantJaEnviat && !parIdentitat;
    // Saving a "C" record turns it into "P" with mark "S". Without the test on the mark, its
    // identity would open up after that first save, although the record had already been sent
    // under it.
    if (parIdentitat
        && (estat == QLatin1String("E") || (estat == QLatin1String("P") && parEstat.Modif.trimmed() == QLatin1String("S"))))
        return false;
    return true;
}

QStringList CampsContrapartSII()
{
    return {QStringLiteral("R_CON_NOM"), QStringLiteral("R_CON_NIFR"), QStringLiteral("R_CON_NIF"),
            QStringLiteral("R_CON_PA"),  QStringLiteral("R_CON_PA_T"), QStringLiteral("R_CON_PA_ID")};
}

// The lists for F and G extend the same six fields that B and E use, so a change to that list
// reaches four books. An unknown letter gives an empty list, and then no field counts as identity.
QStringList CampsIdentitatSII(QChar parLlibre)
{
    const QStringList estranger{QStringLiteral("R_EF_NIF"), QStringLiteral("R_EF_PA"), QStringLiteral("R_EF_PA_T"),
                                QStringLiteral("R_EF_PA_ID"), QStringLiteral("R_NUM_FAC"), QStringLiteral("R_FECH_FAC")};
    switch (parLlibre.unicode()) {
    case u'A':
    case u'C':
        return {QStringLiteral("R_EF_NIF"), QStringLiteral("R_NUM_FAC"), QStringLiteral("R_FECH_FAC")};
    case u'B':
    case u'E':
        return estranger;
    case u'D':
    case u'I':
        return CampsContrapartSII();
    case u'F':
        return QStringList{QStringLiteral("R_EF_NOM")} + estranger + QStringList{QStringLiteral("R_BIEN")};
    case u'G':
        return QStringList{QStringLiteral("R_EF_NOM")} + estranger;
    case u'H':
        return CampsContrapartSII() + QStringList{QStringLiteral("R_CLV_OPE")};
    default:
        return {};
    }
}

bool EsCampIdentitatSII(QChar parLlibre, const QString& parCamp)
{
    return CampsIdentitatSII(parLlibre).contains(parCamp, Qt::CaseInsensitive);
}

bool VerificaContrapartSII(const tSIIDetall& parDetall, tSIIVerificacio& parResultat)
{
    // tVerificador needs a detail it can write to, but Ple and Plens only read it. The cast keeps
    // the const promise as long as Forca is not called here.
    tVerificador v(const_cast<tSIIDetall&>(parDetall), parResultat);
    if (!v.Ple(QStringLiteral("R_CON_NOM")))
        return false;
    // A disabled NIF means the foreign identification is in use, so its three fields become
    // mandatory in its place.
    if (!parDetall.Actiu(QStringLiteral("R_CON_NIF")))
        return v.Plens({QStringLiteral("R_CON_PA"), QStringLiteral("R_CON_PA_T"), QStringLiteral("R_CON_PA_ID")});
    return v.Ple(QStringLiteral("R_CON_NIF"));
}

// Ok alone does not tell whether there is something to show: the period warning of book B adds a
// message and leaves Ok true. A letter outside "A" to "I" passes with no messages.
tSIIVerificacio VerificaRegistreSII(QChar parLlibre, tSIIDetall& parDetall, int parExercici, const QDate& parAvui)
{
    tSIIVerificacio resultat;
    tVerificador v(parDetall, resultat);
    switch (parLlibre.unicode()) {
    case u'A':
        VerificaEmeses(parDetall, v, resultat, parAvui);
        break;
    case u'B':
        VerificaRebudes(parDetall, v, resultat, parExercici, parAvui);
        break;
    case u'C':
        if (v.Ple(QStringLiteral("R_EF_NIF"), 60018))
            v.Plens({QStringLiteral("R_NUM_FAC"), QStringLiteral("R_FECH_FAC"), QStringLiteral("R_COB_FECH"),
                     QStringLiteral("R_COB_IMP")});
        break;
    case u'D':
        if (VerificaContrapartSII(parDetall, resultat))
            v.Ple(QStringLiteral("R_IMP_MET"));
        break;
    case u'E':
        if (v.Ple(QStringLiteral("R_EF_NOM")) && v.Ple(QStringLiteral("R_EF_NIF"), 60018))
            v.Plens({QStringLiteral("R_NUM_FAC"), QStringLiteral("R_FECH_FAC"), QStringLiteral("R_PAG_FECH"),
                     QStringLiteral("R_PAG_IMP")});
        break;
    case u'F':
        if (v.Ple(QStringLiteral("R_EF_NOM")) && v.Identificacio(60018))
            v.Plens({QStringLiteral("R_NUM_FAC"), QStringLiteral("R_FECH_FAC"), QStringLiteral("R_BIEN"),
                     QStringLiteral("R_FECH_UT"), QStringLiteral("R_PRO")});
        break;
    case u'G':
        // The && chain keeps to one missing field per check: each group is looked at only when the
        // one before it is complete.
        if (v.Ple(QStringLiteral("R_EF_NOM")) && v.Identificacio(cTextSIICampObligatori)
            && v.Plens({QStringLiteral("R_NUM_FAC"), QStringLiteral("R_FECH_FAC")})
            && VerificaContrapartSII(parDetall, resultat))
            v.Plens({QStringLiteral("R_ESTADO_MI"), QStringLiteral("R_DESCRIP"), QStringLiteral("R_DIR_OPE")});
        break;
    case u'H':
    case u'I':
        if (VerificaContrapartSII(parDetall, resultat))
            v.Ple(QStringLiteral("R_IMPORTE"));
        break;
    default:
        break;
    }
    return resultat;
}

// Accepts the period's own month and the first 15 days of the next. For exercise 2024 and period
// 3, 20/03/2024 and 15/04/2024 pass and 16/04/2024 does not. Period 12 needs the last clause,
// since month 13 never matches: 10/01/2025 passes for exercise 2024.
bool PeriodeIVAAcceptatSII(const QDate& parDataComptable, int parPeriode, int parExercici)
{
    if (!parDataComptable.isValid())
        return false;
    const int y = parDataComptable.year(), m = parDataComptable.month(), d = parDataComptable.day();
    return (y == parExercici && m == parPeriode) || (y == parExercici && m == parPeriode + 1 && d < 16)
           || (y == parExercici + 1 && m == 1 && parPeriode == 12 && d <= 15);
}

// Fills in what the date implies before the full check runs. The key is overwritten, but a
// description or a period already typed is kept; a kept description that differs from the fixed
// one is only replaced later, by VerificaEmeses.
void ValidaDataFacturaEmesaSII(tSIIDetall& parDetall, const QDate& parData, const QDate& parAvui)
{
    if (!parData.isValid())
        return;
    if (EsPrimerSemestre(parData, parAvui)) {
        if (parDetall.Text(QStringLiteral("R_DESCRIP")).trimmed().isEmpty())
            parDetall.PosaText(QStringLiteral("R_DESCRIP"), cDescripcioPrimerSemestreSII);
        parDetall.PosaText(QStringLiteral("R_CLV_REG"), QStringLiteral("16"));
    }
    if (parDetall.Text(QStringLiteral("R_PER_IVA")).trimmed().isEmpty())
        parDetall.PosaText(QStringLiteral("R_PER_IVA"), QStringLiteral("%1").arg(parData.month(), 2, 10, QChar(u'0')));
}

void ValidaDataComptableRebudaSII(tSIIDetall& parDetall, const QDate& parData, const QDate& parAvui)
{
    if (!parData.isValid())
        return;
    // Blank, "00" and text that is no number all read as 0, so each of them is replaced by the
    // month of the date.
    if (parDetall.Text(QStringLiteral("R_PER_IVA")).trimmed().toInt() == 0)
        parDetall.PosaText(QStringLiteral("R_PER_IVA"), QStringLiteral("%1").arg(parData.month(), 2, 10, QChar(u'0')));
    if (EsPrimerSemestre(parData, parAvui)) {
        if (parDetall.Text(QStringLiteral("R_DESCRIP")).trimmed().isEmpty())
            parDetall.PosaText(QStringLiteral("R_DESCRIP"), cDescripcioPrimerSemestreSII);
        parDetall.PosaText(QStringLiteral("R_CLV_REG"), QStringLiteral("14"));
        // The deductible amount is blanked here rather than set to "0"; VerificaRebudes accepts
        // both.
        if (!parDetall.Text(QStringLiteral("R_CUOTA_DED")).trimmed().isEmpty())
            parDetall.PosaText(QStringLiteral("R_CUOTA_DED"), QString());
    }
}

// Spaces and case are ignored, so " e3 " is valid and "E7" is not. The length is tested before the
// characters are read, which keeps at(1) within the text.
bool CausaExempcioValidaSII(const QString& parCausa)
{
    const QString causa = parCausa.trimmed().toUpper();
    return causa.isEmpty() || (causa.size() == 2 && causa.at(0) == u'E' && causa.at(1) >= u'1' && causa.at(1) <= u'6');
}

tSIICampsSegonsVersio CampsSegonsVersioSII(QChar parLlibre, const QString& parVersio, const QString& parTipusFactura)
{
    tSIICampsSegonsVersio camps;
    // Versions are compared as text, character by character, not as numbers.
    const bool anterior = parVersio < QLatin1String("1.1");
    const QString tipus = parTipusFactura.trimmed();
    const bool simplificadaPermesa = QStringList{QStringLiteral("F1"), QStringLiteral("F3"), QStringLiteral("R1"),
                                                 QStringLiteral("R2"), QStringLiteral("R3"), QStringLiteral("R4")}
                                         .contains(tipus);
    // A blank invoice type locks nothing, so the box stays available until a type is chosen. For a
    // type outside the list, such as "F2", the box is locked and also cleared, so that no mark
    // stays behind where the user can't remove it.
    const auto simplificada = [&] {
        if (!simplificadaPermesa && !tipus.isEmpty()) {
            camps.Tancats << QStringLiteral("R_FS_72_73");
            camps.Desmarcats << QStringLiteral("R_FS_72_73");
        }
    };
    switch (parLlibre.unicode()) {
    case u'A':
        // Leaves before the invoice type is considered: under an earlier version these boxes are
        // locked but none is forced on or off.
        if (anterior) {
            camps.Tancats << QStringLiteral("R_REF_EXT") << QStringLiteral("R_FS_72_73") << QStringLiteral("R_D_PLAZO")
                          << QStringLiteral("R_MER_GAS") << QStringLiteral("R_CON");
            break;
        }
        // Only summary invoices, tickets and their rectifications may go without a counterpart.
        if (!tipus.isEmpty()
            && !QStringList{QStringLiteral("F2"), QStringLiteral("F4"), QStringLiteral("R5")}.contains(tipus)) {
            camps.Tancats << QStringLiteral("R_CON");
            camps.Marcats << QStringLiteral("R_CON");
        }
        simplificada();
        break;
    case u'B':
        if (anterior)
            camps.Tancats << QStringLiteral("R_REF_EXT") << QStringLiteral("R_FS_72_73") << QStringLiteral("R_D_PLAZO");
        // Unlike book A, this also runs for an earlier version, so R_FS_72_73 can appear twice in
        // Tancats; readers of the list should treat it as a set.
        simplificada();
        break;
    case u'F':
        if (anterior)
            camps.Tancats << QStringLiteral("R_REF_EXT") << QStringLiteral("R_REG_ACU");
        break;
    case u'G':
        if (anterior)
            camps.Tancats << QStringLiteral("R_REF_EXT") << QStringLiteral("R_REG_ACU") << QStringLiteral("R_D_PLAZO");
        break;
    default:
        break;
    }
    return camps;
}

tSIIHabilitacioIdentificacio HabilitacioIdentificacioSII(bool parPermes, const QString& parNIF, const QString& parPais,
                                                         const QString& parTipus, const QString& parIdentificador)
{
    // A foreign type of "00" counts as blank; otherwise it would keep the NIF disabled with no
    // foreign data entered.
    const QString tipus = parTipus.trimmed();
    const bool estrangerBuit = parPais.trimmed().isEmpty() && (tipus.isEmpty() || tipus == QLatin1String("00"))
                               && parIdentificador.trimmed().isEmpty();
    // Each side depends on the other being blank, never on itself. With everything blank both are
    // open; once a NIF is typed the foreign fields close, and the NIF stays open so that it can be
    // erased.
    return {parPermes && estrangerBuit, parPermes && parNIF.trimmed().isEmpty()};
}

// The error is cleared whenever the state goes back to "P". From "I" the mark is kept as it was,
// while "C", "X" and "E" set it to "S", so {"C", "", ""} becomes {"P", "", "S"}. Any other state
// returns unchanged, its error included.
tSIIEstatRegistre EstatDespresDeGravarSII(const tSIIEstatRegistre& parAbans)
{
    const QString estat = parAbans.Estat.trimmed();
    if (estat == QLatin1String("I"))
        return {QStringLiteral("P"), QString(), parAbans.Modif};
    if (estat == QLatin1String("C") || estat == QLatin1String("X") || estat == QLatin1String("E"))
        return {QStringLiteral("P"), QString(), QStringLiteral("S")};
    return parAbans;
}

// The mark separates two kinds of pending record: "P" without it is removed outright, while "P"
// with "S" is marked for cancellation. "B" and "X" are restored whatever the mark says.
tSIIAccioEsborrar AccioEsborrarSII(const QString& parEstat, const QString& parModif)
{
    const QString estat = parEstat.trimmed();
    const bool modificacio = parModif.trimmed() == QLatin1String("S");
    if ((estat == QLatin1String("P") || estat == QLatin1String("I")) && !modificacio)
        return tSIIAccioEsborrar::Elimina;
    if (estat == QLatin1String("B") || estat == QLatin1String("X"))
        return tSIIAccioEsborrar::Restaura;
    return tSIIAccioEsborrar::MarcaBaixa;
}

int PreguntaEsborrarSII(const QString& parEstat)
{
    const QString estat = parEstat.trimmed();
    // These must stay the same states that AccioEsborrarSII restores, or the user would confirm
    // one action and get another.
    return estat == QLatin1String("B") || estat == QLatin1String("X") ? 60177 : 60041;
}

Money QuotaSII(const Money& parBase, const Money& parTipus)
{
    return parBase.percentInCents(parTipus);
}

QString TextImportSII(const Money& parImport, bool parZeroVisible)
{
    if (!parZeroVisible && parImport.isZero())
        return {};
    // Rounding to two decimals first makes the division into cents exact.
    const qint64 centims = parImport.roundedTo(2).units() / (Money::UnitsPerWhole / 100);
    // The sign is written apart from the digits because whole units alone would lose it: -5 cents
    // divided by 100 is 0, yet the text must be "-0,05". No thousands separator is added, so
    // -123450 cents gives "-1234,50".
    const qint64 absolut = centims < 0 ? -centims : centims;
    return QStringLiteral("%1%2,%3")
        .arg(centims < 0 ? QStringLiteral("-") : QString())
        .arg(absolut / 100)
        .arg(absolut % 100, 2, 10, QChar(u'0'));
}

