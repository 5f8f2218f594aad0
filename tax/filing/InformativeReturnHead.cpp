/*
 * Writes the stretches that fixed-width informative returns have in common and reads the rows they
 * are filled from. The writing functions append to the tTXRegistreTelematic they receive, so the
 * order of calls is the order of positions in the file. Values come from tTXFilaTelematic by
 * column name, and texts are checked against the code page before they are cleaned. Line rows are
 * selected by company, period and return number, and DeclaracioPerceptorsComptats joins the
 * recipients' records to the declarant's.
 */
#include "InformativeReturnHead.h"

#include "FilingBase.h"
#include "DbConnection.h"
#include "FilingRecordHelpers.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "SelfAssessmentFrame.h"

namespace {

// The lead shared by both record types: type digit, model, four positions of tax year and nine of
// NIF. A three-character model makes it 17 positions.
void Identificacio(tTXRegistreTelematic& r, const tTXFilaTelematic& f, const QString& parTipus, const QString& parModel)
{
    r.Fix(parTipus + parModel);
    r.Text(QStringLiteral("I_EJERCIC"), ExerciciTelematic(), 4);
    const QString nif = f.Text(QStringLiteral("E_NIF"));
    r.Obligatori(QStringLiteral("E_NIF"), nif);
    r.TextSencer(QStringLiteral("E_NIF"), NormalitzaLletresTelematic(nif), 9);
}

}  // namespace

// Trimming and upper-casing come first because the K, L and M tests look at the first character as
// it stands: " k1234567" counts as a natural person. An empty NIF gives false, so a name judged by
// it is cleaned as alphanumeric.
bool EsPersonaFisicaInformativa(const QString& parNif)
{
    // K, L and M numbers are given to natural persons without a DNI or NIE.
    const QString nif = parNif.trimmed().toUpper();
    return EsNIFPersonaFisica(nif) || nif.startsWith(u'K') || nif.startsWith(u'L') || nif.startsWith(u'M');
}

// Returns the name without writing it. The chosen column is kept in camp so that both checks
// report the field the value came from. The mandatory check runs on the cleaned name, so a value
// such as "***", which cleaning empties, does not pass as a name.
QString NomDeclarantInformativa(tTXRegistreTelematic& r, const tTXFilaTelematic& f)
{
    const QString camp = f.Text(QStringLiteral("E_NOM_FIS")).trimmed().isEmpty() ? QStringLiteral("E_NOMBRE")
                                                                               : QStringLiteral("E_NOM_FIS");
    const QString valor = f.Text(camp);
    // Checked before cleaning: a character the code page lacks is refused, never dropped.
    r.ComprovaCodePage(camp, valor);
    const QString nom = NomTelematic(valor, EsPersonaFisicaInformativa(f.Text(QStringLiteral("E_NIF"))));
    r.Obligatori(camp, nom);
    return nom;
}

// Writes the declarant's record up to the contact's name; the caller continues from there and
// closes it. With a three-character model that is 17 + 40 + 1 + 9 + 40 = 107 positions.
void CapcaleraTipus1Informativa(tTXRegistreTelematic& r, const tTXFilaTelematic& f, const QString& parModel)
{
    r.Registre(QStringLiteral("del registro de tipo 1 (declarante)"));
    Identificacio(r, f, QStringLiteral("1"), parModel);
    r.Text(QStringLiteral("E_NOMBRE"), NomDeclarantInformativa(r, f), 40);
    r.Fix(QStringLiteral("T"));
    // The formatting keeps digits alone, so the raw text has to be checked here, while its other
    // characters still exist.
    r.ComprovaCodePage(QStringLiteral("E_TELEFONO"), f.Text(QStringLiteral("E_TELEFONO")));
    r.Fix(FormataTelefonTelematic(f.Text(QStringLiteral("E_TELEFONO"))));
    const QString campContacte = f.Text(QStringLiteral("E_REPNOMBR")).trimmed().isEmpty() ? QStringLiteral("E_PERSONA")
                                                                                         : QStringLiteral("E_REPNOMBR");
    r.ComprovaCodePage(campContacte, f.Text(campContacte));
    // The contact is a person: surnames and first name apart by a blank, as the declarant's.
    r.Text(QStringLiteral("E_REPNOMBR"), NomTelematic(tTXABSTF::DonaNomRepresentant(f), true), 40);
}

void CapcaleraTipus2Informativa(tTXRegistreTelematic& r, const tTXFilaTelematic& f, const QString& parModel)
{
    r.RegistreTipus2();
    Identificacio(r, f, QStringLiteral("2"), parModel);
}

// parInici must be r.Longitud() taken before the record's first field, since r may already hold
// earlier records. With 487 positions written, 13 blanks complete the 500; the line end comes
// after them and is not counted.
void TancaRegistreInformativa(tTXRegistreTelematic& r, qsizetype parInici)
{
    const qsizetype longitud = r.Longitud() - parInici;
    if (longitud > 500)
        r.Refusa(QStringLiteral("registro"), QStringLiteral("ocupa %1 posiciones de 500").arg(longitud));
    r.Blancs(int(500 - longitud)).Fix(QStringLiteral("\r\n"));
}

// The model and ten zeros: thirteen positions for a three-character model, with no running number.
void IdentificadorTipus1Informativa(tTXRegistreTelematic& r, const QString& parModel)
{
    r.Fix(parModel).Zeros(10);
}

// Two mark positions, of which at most one is filled, then thirteen of reference. With D_NUM_DEC
// at 0 both marks are blank whatever D_COM_SUS holds. Sempre writes the reference even without a
// mark; the other modes need "C" or "S".
void MarquesComplementariaInformativa(tTXRegistreTelematic& r, const tTXFilaTelematic& f, tTXReferenciaAnterior parReferencia)
{
    const bool posterior = f.Enter(QStringLiteral("D_NUM_DEC")) >= 1;
    const QString marca = posterior ? f.Text(QStringLiteral("D_COM_SUS")).trimmed().toUpper() : QString();
    const bool complementariaOSubstitutiva = marca == QLatin1String("C") || marca == QLatin1String("S");
    r.Fix(marca == QLatin1String("C") ? QStringLiteral("C") : QStringLiteral(" "));
    r.Fix(marca == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral(" "));
    const QString referencia = f.Text(QStringLiteral("D_REF_COMP")).trimmed();
    if (parReferencia != tTXReferenciaAnterior::Sempre && !complementariaOSubstitutiva) {
        // A first declaration names no earlier one, whatever the field still holds.
        r.Zeros(13);
        return;
    }
    // Fix is given no width, so the length must be settled here or the fields that follow would
    // shift.
    if (referencia.size() > 13)
        r.Refusa(QStringLiteral("D_REF_COMP"),
                 QStringLiteral("tiene %1 caracteres y el archivo solo admite 13").arg(referencia.size()));
    r.ComprovaCodePage(QStringLiteral("D_REF_COMP"), referencia);
    if (parReferencia == tTXReferenciaAnterior::PosteriorDreta)
        r.Fix(OmpleDreta(referencia, 13, QStringLiteral("0")));
    else
        r.Fix(OmpleEsquerra(referencia, 13, QStringLiteral("0")));
}

void TextNormalitzatInformativa(tTXRegistreTelematic& r, const tTXFilaTelematic& f, const char* parCamp, int parAmplada)
{
    const QString valor = f.Text(QLatin1String(parCamp));
    r.ComprovaCodePage(QLatin1String(parCamp), valor);
    r.Text(QLatin1String(parCamp), NormalitzaLletresTelematic(valor), parAmplada);
}

// Trimmed before measuring, so surrounding blanks do not use up the width: " 42 " in a field of 5
// gets three zeros. An empty column becomes all zeros.
void CodiZerosInformativa(tTXRegistreTelematic& r, const tTXFilaTelematic& f, const char* parCamp, int parAmplada)
{
    const QString valor = f.Text(QLatin1String(parCamp)).trimmed();
    r.ComprovaCodePage(QLatin1String(parCamp), valor);
    if (valor.size() > parAmplada)
        r.Refusa(QLatin1String(parCamp),
                 QStringLiteral("tiene %1 caracteres y el archivo solo admite %2").arg(valor.size()).arg(parAmplada));
    r.Fix(OmpleEsquerra(valor, parAmplada, QStringLiteral("0")));
}

// The block takes 186 positions in this fixed order: 5 + 50 + 3 + 5, six fields of 3, then 40 + 30
// + 30 + 5.
void AdrecaImmobleInformativa(tTXRegistreTelematic& r, const tTXFilaTelematic& f)
{
    // The road's kind as the address holds it (the INE's code: CALLE, AVDA, PLAZA...); an
    // address without one is a street.
    const QString tipus = f.Text(QStringLiteral("R_V_TIPO")).trimmed();
    r.TextNet(QStringLiteral("R_V_TIPO"), tipus.isEmpty() ? QStringLiteral("CALLE") : tipus, 0, 5);
    r.TextNet(QStringLiteral("R_V_NOM"), f.Text(QStringLiteral("R_V_NOM")).trimmed(), 0, 50);
    TextNormalitzatInformativa(r, f, "R_V_TNUM", 3);
    r.Enter(QStringLiteral("R_V_NUMERO"), f.Enter(QStringLiteral("R_V_NUMERO")), 5);
    for (const char* camp : {"R_V_CNUM", "R_V_BLOQUE", "R_V_PORTAL", "R_V_ESCAL", "R_V_PISO", "R_V_PUERTA"})
        TextNormalitzatInformativa(r, f, camp, 3);
    // Free text: "Local 2" keeps its number.
    r.TextNet(QStringLiteral("R_V_COMPL"), f.Text(QStringLiteral("R_V_COMPL")), 1, 40);
    r.TextNet(QStringLiteral("R_LOCALID"), f.Text(QStringLiteral("R_LOCALID")), 0, 30);
    r.TextNet(QStringLiteral("R_MUNICIP"), f.Text(QStringLiteral("R_MUNICIP")), 0, 30);
    r.TextSencer(QStringLiteral("R_COD_MU"), f.Text(QStringLiteral("R_COD_MU")), 5);
}

void NIFsMenorInformativa(tTXRegistreTelematic& r, const tTXFilaTelematic& f)
{
    const QString nif = f.Text(QStringLiteral("R_NIF_DEC"));
    const QString representant = f.Text(QStringLiteral("R_NIF_REP"));
    // A minor without a NIF of his own is filed by his representative's alone.
    if (representant.trimmed().isEmpty())
        r.Obligatori(QStringLiteral("R_NIF_DEC"), nif);
    r.NIF(QStringLiteral("R_NIF_DEC"), nif);
    r.NIF(QStringLiteral("R_NIF_REP"), representant);
}

// The representative's NIF decides when the recipient has none, so a minor's name is still treated
// as a person's. With both blank the answer is false.
bool PartPersonaFisicaInformativa(const tTXFilaTelematic& f)
{
    const QString nif = f.Text(QStringLiteral("R_NIF_DEC"));
    return EsPersonaFisicaInformativa(nif.trimmed().isEmpty() ? f.Text(QStringLiteral("R_NIF_REP")) : nif);
}

// Returned for the caller to place. For a natural person "GARCIA LOPEZ, ANA" becomes "GARCIA LOPEZ
// ANA"; otherwise the comma stays.
QString NomPartInformativa(tTXRegistreTelematic& r, const tTXFilaTelematic& f, bool parPersonaFisica)
{
    const QString nom = f.Text(QStringLiteral("R_NOMBRE"));
    r.ComprovaCodePage(QStringLiteral("R_NOMBRE"), nom);
    const QString net = NomTelematic(nom, parPersonaFisica);
    r.Obligatori(QStringLiteral("R_NOMBRE"), net);
    return net;
}

// parTaula and parOrdre become part of the SQL text, so they must be names fixed in the code; the
// three values are bound as parameters. Throws ETXTelematic when the thread has no open company
// context.
std::unique_ptr<DbQuery> ObreLiniesInformativa(const QString& parTaula, const tTXFilaTelematic& f,
                                               const QString& parPeriode, const QString& parOrdre)
{
    tM72DadesDeThread* context = ThreadPrincipal();
    if (!context)
        throw ETXTelematic(QStringLiteral("No hay ninguna empresa abierta para generar el archivo de la Agencia Tributaria."));
    auto q = context->ConnexioEmpresa().Open(
        QStringLiteral("SELECT * FROM ") + parTaula
            + QStringLiteral(" WHERE (R_EMPRESA=:EMPRESA) AND (R_PERIODO=:PERIODO) AND (R_NUM_DEC=:NUMDEC) ORDER BY ")
            + parOrdre,
        DbParams({{QStringLiteral("EMPRESA"), f.Enter(QStringLiteral("E_NUMERO"))},
                  {QStringLiteral("PERIODO"), parPeriode},
                  {QStringLiteral("NUMDEC"), f.Enter(QStringLiteral("D_NUM_DEC"))}}));
    return q;
}

// One row object is refilled on each turn while the query stays open, so parPerFila must copy
// whatever it wants to keep after returning.
void RecorreLiniesInformativa(const QString& parTaula, const tTXFilaTelematic& f, const QString& parPeriode,
                              const QString& parOrdre, const std::function<void(const tTXFilaTelematic&)>& parPerFila)
{
    const auto q = ObreLiniesInformativa(parTaula, f, parPeriode, parOrdre);
    tTXFilaTelematic fila = tTXFilaTelematic::DeQuery(*q);
    while (fila.LlegeixSeguent(*q))
        parPerFila(fila);
}

// Copies every row into memory, for callers that need the lines together or more than once.
QList<tTXFilaTelematic> LlegeixLiniesInformativa(const QString& parTaula, const tTXFilaTelematic& f,
                                                 const QString& parPeriode, const QString& parOrdre)
{
    QList<tTXFilaTelematic> files;
    RecorreLiniesInformativa(parTaula, f, parPeriode, parOrdre, [&files](const tTXFilaTelematic& parFila) { files << parFila; });
    return files;
}

// The recipients are built first, in their own buffer, because the declarant's record needs their
// count yet precedes them in the result.
QByteArray DeclaracioPerceptorsComptats(
    const tTXFilaTelematic& parFila, const QList<tTXFilaTelematic>& parLinies,
    const std::function<void(tTXRegistreTelematic&, const tTXFilaTelematic&)>& parPerceptor,
    const std::function<void(tTXRegistreTelematic&, int)>& parDeclarant)
{
    const QString empresa = EmpresaTelematic(parFila);
    tTXRegistreTelematic perceptors(empresa);
    int escrits = 0;
    // A line is left out only when base and withholding are both zero; a negative amount in either
    // keeps it. Of three lines with one at zero, parDeclarant receives 2.
    for (const tTXFilaTelematic& linia : parLinies) {
        if (linia.Import(QStringLiteral("R_IMP_BASE")).units() == 0 && linia.Import(QStringLiteral("R_IMP_RET")).units() == 0)
            continue;
        parPerceptor(perceptors, linia);
        ++escrits;
    }
    tTXRegistreTelematic r(empresa);
    parDeclarant(r, escrits);
    r.Afegeix(perceptors);
    return r.Bytes();
}
