/*
 * Builds the fixed-width text of model 190: records of 500 positions ending in CR LF, one per
 * header row and one per payee row. The rows come from the memory tables CAPSA and REGIS, whose
 * columns are also defined here, or from lists of rows handed in directly. Model190RecordBuilder
 * keeps the bytes so far and the record writer; Declarant must run before a payee is added,
 * because it creates that writer. The free functions in the unnamed namespace lay out each record
 * strictly left to right, so the order of their calls is the file format. GravaTelematic builds
 * the whole result in memory before it touches the destination device.
 */
#include "PY.Calcul190.h"

#include "FilingRecord.h"
#include "FilingRecordHelpers.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.TaulaTemporal.h"
#include "TX.Valida.NIF.h"

#include <QIODevice>

#include <algorithm>
#include <stdexcept>

namespace {

// A field name of the layout written as a UTF-16 literal, read in place.
QString Nom(const char16_t* parNom)
{
    // The QString points at the literal without copying it, so the argument must outlive the
    // result. String literals do; a local buffer would not.
    return QString::fromRawData(reinterpret_cast<const QChar*>(parNom), qsizetype(std::char_traits<char16_t>::length(parNom)));
}

void Afegeix(tM72DefinicioCamps& c, const char* parNom, tM72TipusDada parTipus, int parLongitud, int parDecimals = 0)
{
    c.Add(QLatin1String(parNom), parTipus, tcNormal, quint16(parLongitud), quint8(parDecimals), d_Total);
}

void Mesos(tM72DefinicioCamps& c)
{
    // Twelve money columns, L_RET_M1 to L_RET_M12, shared by the header and the line layouts.
    for (int n = 1; n <= 12; ++n)
        c.Add(QStringLiteral("L_RET_M%1").arg(n), tMoneda, tcNormal, 16, 2, d_Total);
}

tM72DefTaula Definicio(const char* parNom, std::shared_ptr<tM72DefinicioCamps> parCamps)
{
    tM72DefTaula t;
    t.Nom = QLatin1String(parNom);
    t.TipusBaseDades = tM72BD_Temporal;
    t.DefCamps = std::move(parCamps);
    return t;
}

// The rows of a memory table in the order they were added, read in one statement.
QList<tTXFilaTelematic> Files(tM72TaulaMemoria& parTaula)
{
    // The columns are listed by name in the table's own order, and rowid gives the order of
    // insertion, which becomes the payees' order in the file.
    QStringList noms;
    for (int i = 0; i < parTaula.FieldCount(); ++i)
        noms << parTaula.Field(i).Nom;
    auto q = parTaula.Connexio().Open(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(noms.join(u','), parTaula.Nom()));
    // One index of names serves all the rows of the query. Model190RecordBuilder::Perceptor relies
    // on that to look up the field positions once rather than for each row.
    const auto index = tTXFilaTelematic::NomsDeQuery(*q);
    QList<tTXFilaTelematic> files;
    while (q->Next())
        files << tTXFilaTelematic(index, q->Values());
    return files;
}

std::shared_ptr<tTXFilaTelematic::Noms> NomsDe(const tM72DefinicioCamps& parCamps)
{
    // Maps each upper-cased column name to its place in the definition, so values listed in
    // definition order can be read by name without a query behind them.
    auto noms = std::make_shared<tTXFilaTelematic::Noms>();
    noms->reserve(parCamps.Count());
    for (int i = 0; i < parCamps.Count(); ++i)
        noms->insert(parCamps.Items(i)->NomCamp.toUpper(), i);
    return noms;
}

tM72TaulaMemoria& BuscaTaulaMemoria(tM72ConnexioTemporal& parConnexio, const char* parNom)
{
    // A missing table becomes an EM72Error, which GravaTelematic turns into a message for the
    // caller instead of letting it escape.
    tM72TaulaMemoria* taula = parConnexio.BuscaTaula(QLatin1String(parNom));
    if (!taula)
        throw EM72Error(QStringLiteral("No se encuentra la tabla %1 del modelo 190.").arg(QLatin1String(parNom)));
    return *taula;
}

// A NIF of nine positions as the payroll layout writes it: letters plain, zero-filled on the
// right. A NIF that is not blank must pass the check.
void NIF(tTXRegistreTelematic& r, const QString& parCamp, const QString& parValor)
{
    // The raw value is checked against the code page before accents are removed, because
    // afterwards the original characters are gone.
    r.ComprovaCodePage(parCamp, parValor);
    const QString nif = TreuAccents(parValor.trimmed());
    if (nif.size() > 9)
        r.Refusa(parCamp, QStringLiteral("tiene el NIF «%1», de más de 9 caracteres").arg(nif));
    // A DNI with its correct letter passes at once; other values go through ValidaNIF. That call
    // gets a copy, so the text written below is the cleaned NIF itself, whatever happens to the
    // copy.
    if (!nif.isEmpty() && !EsDNIAmbLletraCorrecta(nif)) {
        QString comprovat = nif;
        QString control;
        if (!ValidaNIF(comprovat, false, control))
            r.Refusa(parCamp, QStringLiteral("tiene el NIF «%1», que no es correcto").arg(nif));
    }
    // Eight characters such as 1234567L become 1234567L0. A blank value is not meant to arrive
    // here: Perceptor tests for it first and writes nine blanks instead.
    r.Fix(OmpleDreta(nif, 9, QStringLiteral("0")));
}

// The declarant NIF of both record kinds: the type-1 record's own NIF, never cut, never blank.
void NIFDeclarant(tTXRegistreTelematic& r, const QString& parNIF)
{
    // The trimming, accent removal and zero fill must stay the same as for fNIFDeclarant in the
    // Model190RecordBuilder constructor, or the payee records would carry a different declarant
    // NIF from the type-1 record.
    r.ComprovaCodePage(QStringLiteral("E_NIF"), parNIF);
    r.Obligatori(QStringLiteral("E_NIF"), parNIF);
    const QString nif = TreuAccents(parNIF.trimmed());
    if (nif.size() > 9)
        r.Refusa(QStringLiteral("E_NIF"), QStringLiteral("tiene el NIF «%1», de más de 9 caracteres").arg(nif));
    r.Fix(OmpleDreta(nif, 9, QStringLiteral("0")));
}

// Turns each name of the field list into a UTF-16 literal. FilaPerceptor::Nom indexes this array
// by CampPerceptor value, so the list must follow the order of that enum.
#define CAMP_PERCEPTOR_NOM(nom) u"" #nom,
const char16_t* const cNomsCampsPerceptor[] = {MODEL190_PAYEE_FIELDS(CAMP_PERCEPTOR_NOM)};
#undef CAMP_PERCEPTOR_NOM
// Catches a difference in the number of fields, not in their order.
static_assert(std::size(cNomsCampsPerceptor) == cCampsPerceptor);

// A payee row read field by field: each field found at its position among the rows that share
// the row's index of names, looked up once for all of them.
class FilaPerceptor final : public Model190PayeeRow {
public:
    // Both arguments are kept as references, so the row and the vector of positions must outlive
    // this object. Model190RecordBuilder::Perceptor uses it as a temporary within a single call.
    FilaPerceptor(const tTXFilaTelematic& parFila, const std::vector<int>& parPosicions)
        : fFila(parFila), fPosicions(parPosicions)
    {
    }
    // Made once: a record names its fields to every routine that may refuse one.
    static const QString& Nom(CampPerceptor parCamp)
    {
        // Built on the first call and kept until the program ends, which lets Nom return a
        // reference. The inner ::Nom is the function at file level; without the qualifier the
        // member would hide it.
        static const std::vector<QString> noms = [] {
            std::vector<QString> n;
            for (const char16_t* nom : cNomsCampsPerceptor)
                n.push_back(::Nom(nom));
            return n;
        }();
        return noms[std::size_t(parCamp)];
    }
    static std::vector<int> Posicions(const tTXFilaTelematic::Noms* parIndex)
    {
        // With no index, all the positions stay at -1, and the accessors below pass that on to the
        // row as the position.
        std::vector<int> posicions(cCampsPerceptor, -1);
        if (parIndex)
            for (int i = 0; i < cCampsPerceptor; ++i)
                posicions[std::size_t(i)] = parIndex->Posicio(Nom(CampPerceptor(i)));
        return posicions;
    }

    bool TeValor(CampPerceptor parCamp) const override
    {
        // Tells a null or absent value from one that is present but blank. The builder depends on
        // the difference: a null L_NIFTRA ends the payees, a blank one does not.
        const QVariant* valor = fFila.ValorA(fPosicions[std::size_t(parCamp)]);
        return valor && valor->isValid() && !valor->isNull();
    }
    QString Text(CampPerceptor parCamp) const override { return fFila.TextA(fPosicions[std::size_t(parCamp)]); }
    qint64 Enter(CampPerceptor parCamp) const override { return fFila.EnterA(fPosicions[std::size_t(parCamp)]); }
    Money Import(CampPerceptor parCamp) const override { return fFila.ImportA(fPosicions[std::size_t(parCamp)]); }

private:
    const tTXFilaTelematic& fFila;
    const std::vector<int>& fPosicions;
};

// A one-character code padded on the left with a blank.
void Codi(tTXRegistreTelematic& r, const Model190PayeeRow& f, CampPerceptor parCamp, int parAmplada = 1)
{
    // A value that is too long is refused rather than cut. In two positions, 1 is written as a
    // blank and then 1, and an empty value as two blanks.
    const QString valor = f.Text(parCamp).trimmed();
    if (valor.size() > parAmplada)
        r.Refusa(FilaPerceptor::Nom(parCamp),
                 QStringLiteral("tiene el valor «%1», que no cabe en %2 posiciones").arg(valor).arg(parAmplada));
    r.ComprovaCodePage(FilaPerceptor::Nom(parCamp), valor);
    r.Blancs(int(parAmplada - valor.size())).Fix(valor);
}

void Enter(tTXRegistreTelematic& r, const Model190PayeeRow& f, CampPerceptor parCamp, int parAmplada)
{
    r.Enter(FilaPerceptor::Nom(parCamp), f.Enter(parCamp), parAmplada);
}

void Import(tTXRegistreTelematic& r, const Model190PayeeRow& f, CampPerceptor parCamp, int parAmplada)
{
    r.Centims(FilaPerceptor::Nom(parCamp), f.Import(parCamp), parAmplada);
}

void Signat(tTXRegistreTelematic& r, const Model190PayeeRow& f, CampPerceptor parCamp)
{
    // Fourteen positions are one for the sign and thirteen for the amount, which is why BlocIL
    // writes one blank and thirteen zeros where such a field does not apply.
    r.ImportAmbSigne(FilaPerceptor::Nom(parCamp), f.Import(parCamp), 14);
}


void Declarant(tTXRegistreTelematic& r, const tTXFilaTelematic& c, const tPYTipusCampsFitxerEmpresa& e,
               const QString& parExercici)
{
    // Lengths are measured from here, so the final padding does not depend on what the writer
    // already holds.
    const qsizetype inici = r.Longitud();
    r.Registre(QStringLiteral("del registro de tipo 1 (declarante)"));
    r.Fix(QStringLiteral("1190"));
    r.Text(QStringLiteral("I_EJERCIC"), parExercici, 4);
    NIFDeclarant(r, e.E_NIF);
    r.ComprovaCodePage(QStringLiteral("E_NOMBRE"), e.E_NOMBRE);
    QString nom = e.E_NOMBRE;
    // Full stops become blanks instead of vanishing, so the parts of an abbreviation stay apart:
    // S.L. turns into S L and a trailing blank before the further cleaning.
    nom.replace(u'.', u' ');
    const bool personaFisica = EsNIFPersonaFisica(e.E_NIF);
    // A legal person's name without its commas; a natural person's surnames and first name
    // apart by a blank.
    if (!personaFisica)
        nom.remove(u',');
    nom = NomTelematic(nom, personaFisica);
    // Presence is tested on the cleaned name, since that is the text that goes into the record.
    r.Obligatori(QStringLiteral("E_NOMBRE"), nom);
    r.Text(QStringLiteral("E_NOMBRE"), nom, 40);
    r.Fix(QStringLiteral("T")).Fix(FormataTelefonTelematic(e.E_TELEFONO));
    r.ComprovaCodePage(QStringLiteral("E_REPNOMBR"), e.E_REPNOMBR);
    r.Text(QStringLiteral("E_REPNOMBR"), NetejaTexteTelematic(TreuAccents(e.E_REPNOMBR).replace(u',', u' '), 1), 40);
    r.Fix(QStringLiteral("1900000000000"));
    const QString marca = c.Text(QStringLiteral("L_COM_SUS")).trimmed();
    // Two neighbouring positions for one mark: C fills the first, S the second, and with other
    // values both stay blank. They can never both be filled.
    r.Fix(marca == QLatin1String("C") ? QStringLiteral("C") : QStringLiteral(" "));
    r.Fix(marca == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral(" "));
    const QString anterior = c.Text(QStringLiteral("L_DECSUST")).trimmed();
    // The L_DECSUST column holds up to 16 characters but the record has room for 13, so a longer
    // reference is refused. A shorter one is zero-filled on the left: 123 becomes 0000000000123.
    if (anterior.size() > 13)
        r.Refusa(QStringLiteral("D_REF_COMP"), QStringLiteral("tiene %1 caracteres y el archivo solo admite 13").arg(anterior.size()));
    r.ComprovaCodePage(QStringLiteral("D_REF_COMP"), anterior);
    r.Fix(OmpleEsquerra(anterior, 13, QStringLiteral("0")));
    // The count and the two totals come from the header row as stored. Nothing here adds up the
    // payee rows, so whoever fills the tables must keep both in agreement.
    r.Enter(QStringLiteral("D_001"), c.Enter(QStringLiteral("L_NUMPERC")), 9);
    r.ImportAmbSigne(QStringLiteral("D_002"), c.Import(QStringLiteral("L_SUMAPERC")), 16);
    r.Centims(QStringLiteral("D_003"), c.Import(QStringLiteral("L_RET_PERC")), 15);
    r.ComprovaCodePage(QStringLiteral("E_E_MAIL"), e.E_E_MAIL);
    r.Text(QStringLiteral("E_E_MAIL"), TreuAccents(e.E_E_MAIL), 50);
    // Blanks complete the record to 500 positions; CR LF comes after them and is not part of the
    // 500.
    r.Blancs(int(500 - (r.Longitud() - inici))).Fix(QStringLiteral("\r\n"));
}

bool DadesPersonals(const QString& parClau, int parSubclau, const Model190PayeeRow& f)
{
    // True for key A, key C, and key B with subkey 1 or 3, provided L_ESPERCEP is blank. So B with
    // 1 gets the personal block, while B with 2, or A with a mark in L_ESPERCEP, gets BlocZeros.
    const bool clau = parClau == QLatin1String("A") || parClau == QLatin1String("C")
                      || (parClau == QLatin1String("B") && (parSubclau == 1 || parSubclau == 3));
    return clau && f.Text(L_ESPERCEP).trimmed().isEmpty();
}

// Writes 102 positions, exactly as many as BlocZeros, its alternative. A field added or widened
// here needs the same change there, or everything after the block shifts for one kind of payee.
void BlocPersonal(tTXRegistreTelematic& r, const Model190PayeeRow& f)
{
    // The number is used to test the range and the column's text is what gets written.
    const qint64 naixement = f.Enter(L_F_NACI);
    if (naixement < 0 || naixement > 9999)
        r.Refusa(QStringLiteral("R_ANO_NAC"), QStringLiteral("tiene el valor %1, que no cabe en 4 cifras").arg(naixement));
    r.Fix(OmpleEsquerra(f.Text(L_F_NACI).trimmed(), 4));
    Codi(r, f, L_SITUFAM);
    const QString conjuge = f.Text(L_NIFCON).trimmed();
    r.ComprovaCodePage(QStringLiteral("R_NIF_CONY"), conjuge);
    if (conjuge.size() > 9)
        r.Refusa(QStringLiteral("R_NIF_CONY"), QStringLiteral("tiene el NIF «%1», de más de 9 caracteres").arg(conjuge));
    r.Fix(OmpleEsquerra(conjuge, 9));
    Codi(r, f, L_MINUSV);
    Codi(r, f, L_RELACION);
    r.Blancs(1);
    Codi(r, f, L_MOV_GEO);
    for (const CampPerceptor camp : {L_REDUCCI, L_RETSS, L_PENCOMP, L_ANUHIJO})
        Import(r, f, camp, 13);
    Enter(r, f, L_HM3, 1);
    Enter(r, f, L_HM3ENT, 1);
    // The record wants the children left over after those in L_HM3, which no column holds. With
    // L_TOTHIJOS at 3 and L_HM3 at 1 it writes 2; the next line does the same for the ENT pair.
    // The totals must therefore include the L_HM3 and L_HM3ENT counts.
    r.Enter(QStringLiteral("R_HRES"), f.Enter(L_TOTHIJOS) - f.Enter(L_HM3), 2);
    r.Enter(QStringLiteral("R_HRESENT"), f.Enter(L_TOTHIENT) - f.Enter(L_HM3ENT), 2);
    // This is the order of the record, not of the table: L_HMOVRED goes before L_HMIM65 here and
    // after it in DonaMatriuLinies. Matching the two lists would put counts in the wrong
    // positions.
    for (const CampPerceptor camp : {L_HMI3365, L_HM33ENT, L_HMOVRED, L_HMVRDENT, L_HMIM65, L_HMI65ENT})
        Enter(r, f, camp, 2);
    for (const CampPerceptor camp : {L_AM75, L_AM75ENT, L_A75M, L_A75MENT, L_AMI3365, L_A3365ENT, L_AMOVRED, L_AMVRDENT,
                                     L_AMIM65, L_AM65ENT, L_COMPHIJ1, L_COMPHIJ2, L_COMPHIJ3})
        Enter(r, f, camp, 1);
    Codi(r, f, L_PRESVIV);
}

void BlocZeros(tTXRegistreTelematic& r, const Model190PayeeRow& f, const QString& parClau, int parSubclau)
{
    // These 31 positions mirror the start of BlocPersonal: 5 for the birth year and L_SITUFAM, 9
    // for the spouse's NIF, 2 for L_MINUSV and L_RELACION, a blank, 1 for L_MOV_GEO and 13 for
    // L_REDUCCI. The NIF is blank, not zero.
    r.Zeros(5).Blancs(9).Zeros(2).Blancs(1).Zeros(1).Zeros(13);
    // Key E keeps its deductible expenses in the additional data.
    if (parClau == QLatin1String("E") && (parSubclau == 1 || parSubclau == 2))
        Import(r, f, L_RETSS, 13);
    else
        r.Zeros(13);
    // Stands for L_PENCOMP and L_ANUHIJO (13 each), L_HM3 and L_HM3ENT (1 each), eight two-digit
    // counts (16) and fourteen one-position fields (14), 58 in all.
    r.Zeros(13 + 13 + 1 + 1 + 16 + 14);
}

void BlocIL(tTXRegistreTelematic& r, const Model190PayeeRow& f, const QString& parClau, int parSubclau)
{
    // Always 67 positions: 27 for the first pair of amounts and 40 for the other three. Key A
    // fills both parts, key B with subkey 1 just the first, and other keys neither. A field that
    // does not apply has a blank for its sign and zeros for its digits.
    const bool clauA = parClau == QLatin1String("A");
    if (clauA || (parClau == QLatin1String("B") && parSubclau == 1)) {
        Signat(r, f, L_PREST_IL);
        // The companion amount L_RPICE_IL is written for a perception above zero; at zero or below
        // its 13 positions are zeros, even if the row holds a value.
        if (f.Import(L_PREST_IL).units() > 0)
            Import(r, f, L_RPICE_IL, 13);
        else
            r.Zeros(13);
    } else {
        r.Blancs(1).Zeros(13 + 13);
    }
    if (clauA) {
        Signat(r, f, L_PESP_IL);
        Import(r, f, L_I_CTE_IL, 13);
        Import(r, f, L_I_CTR_IL, 13);
    } else {
        r.Blancs(1).Zeros(13 + 13 + 13);
    }
}

// parNIFDeclarant: the declarant NIF as the type-1 record before it wrote it (and checked it).
void Perceptor(tTXRegistreTelematic& r, const Model190PayeeRow& f, const QString& parNIFDeclarant,
               const QString& parExercici)
{
    const qsizetype inici = r.Longitud();
    r.RegistreTipus2();
    r.Fix(QStringLiteral("2190"));
    r.Text(QStringLiteral("I_EJERCIC"), parExercici, 4);
    // Written without a new check, since Declarant has already run the checks on the same NIF.
    // This is why the type-1 record must come first.
    r.Fix(parNIFDeclarant);
    const QString nif = f.Text(L_NIFTRA);
    const QString representant = f.Text(L_NIFREP);
    // A minor without a NIF of his own is filed by his representative's; anyone else by his own.
    if (representant.trimmed().isEmpty())
        r.Obligatori(QStringLiteral("R_NIF_DEC"), nif);
    if (nif.trimmed().isEmpty())
        r.Blancs(9);
    else
        NIF(r, QStringLiteral("R_NIF_DEC"), nif);
    if (representant.trimmed().isEmpty())
        r.Blancs(9);
    else
        NIF(r, QStringLiteral("R_NIF_REP"), representant);
    const QString nom = f.Text(L_DESCTRA);
    r.ComprovaCodePage(QStringLiteral("R_NOMBRE"), nom);
    // The NIF decides whether the name is treated as a natural person's. Without a NIF of the
    // payee's own, the representative's decides.
    const QString net = NomTelematic(nom, EsNIFPersonaFisica(nif.trimmed().isEmpty() ? representant : nif));
    r.Obligatori(QStringLiteral("R_NOMBRE"), net);
    r.Text(QStringLiteral("R_NOMBRE"), net, 40);
    Codi(r, f, L_CODPOS, 2);
    static const QStringList claus = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                                      QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("G"), QStringLiteral("H"),
                                      QStringLiteral("I"), QStringLiteral("J"), QStringLiteral("K"), QStringLiteral("L")};
    // The key is checked and written as it stands in the row; the trimmed, upper-case copy made
    // below serves the comparisons that choose the blocks.
    const QString clauTal = f.Text(L_CLVPERC);
    r.Codi(QStringLiteral("R_CLAVE"), clauTal, claus);
    Codi(r, f, L_SUBCLAVE, 2);
    const QString clau = clauTal.trimmed().toUpper();
    // Compared as a number, so the choice of blocks does not hang on how the subkey is padded.
    const int subclau = TexteAEnter(f.Text(L_SUBCLAVE).trimmed());
    Signat(r, f, L_IMP_DIN);
    // Withholding only on a monetary perception above zero; payments on account in kind
    // whenever the perception in kind is not negative.
    if (f.Import(L_IMP_DIN).units() > 0)
        Import(r, f, L_RET_DIN, 13);
    else
        r.Zeros(13);
    Signat(r, f, L_IMP_ESP);
    if (f.Import(L_IMP_ESP).units() >= 0)
        Import(r, f, L_RET_ESPI, 13);
    else
        r.Zeros(13);
    Import(r, f, L_RET_ESPR, 13);
    Enter(r, f, L_ANODEVEN, 4);
    const QString provincia = f.Text(L_CODPOS).trimmed();
    // The length test is needed because contains would also accept an empty key, or a run of
    // letters such as HI. Keys H to L then give 0 below even when the province is 51 or 52.
    const bool rendaSenseResidencia = clau.size() == 1 && QStringLiteral("HIJKL").contains(clau);
    const bool ceutaMelilla =
        !rendaSenseResidencia && (provincia == QLatin1String("51") || provincia == QLatin1String("52"));
    r.Fix(ceutaMelilla ? QStringLiteral("1") : QStringLiteral("0"));
    if (DadesPersonals(clau, subclau, f))
        BlocPersonal(r, f);
    else
        BlocZeros(r, f, clau, subclau);
    BlocIL(r, f, clau, subclau);
    // Checked before padding, as a record over 500 would make the count of blanks negative. A
    // record of exactly 500 gets no blanks, just CR LF.
    const qsizetype longitud = r.Longitud() - inici;
    if (longitud > 500)
        r.Refusa(QStringLiteral("registro"), QStringLiteral("ocupa %1 posiciones de 500").arg(longitud));
    r.Blancs(int(500 - longitud)).Fix(QStringLiteral("\r\n"));
}

}  // namespace

std::shared_ptr<tM72DefinicioCamps> tPYCalcul190::DonaMatriuCapcaleres()
{
    // The same definition creates the CAPSA table and the index of NomsCapcaleres, so both agree
    // on the columns and their order. A change of name here must be matched where Declarant reads
    // the column by name.
    auto c = std::make_shared<tM72DefinicioCamps>();
    Afegeix(*c, "L_NIFEMP", tCaracter, 9);
    Afegeix(*c, "L_NUMEMP", tNumericPositiu, 4);
    Afegeix(*c, "L_COM_SUS", tCaracter, 1);
    Afegeix(*c, "L_DECSUST", tCaracter, 16);
    Afegeix(*c, "L_NUMPERC", tNumericPositiu, 4);
    Afegeix(*c, "L_SUMAPERC", tMoneda, 16, 2);
    Afegeix(*c, "L_RET_PERC", tMoneda, 16, 2);
    Mesos(*c);
    Afegeix(*c, "L_NUMENTI", tNumericPositiu, 4);
    Afegeix(*c, "L_NUMPERT", tNumericPositiu, 5);
    return c;
}

std::shared_ptr<tM72DefinicioCamps> tPYCalcul190::DonaMatriuLinies()
{
    // Not all these columns reach the file: L_NUMTRA, L_NUMVAR, L_RET_OK, L_H316, L_H1625 and the
    // monthly amounts are not written to the payee record.
    auto c = std::make_shared<tM72DefinicioCamps>();
    Afegeix(*c, "L_NUMEMP", tNumericPositiu, 4);
    for (const char* camp : {"L_NIFEMP", "L_NIFTRA", "L_NIFREP"})
        Afegeix(*c, camp, tCaracter, 9);
    Afegeix(*c, "L_ESPERCEP", tCaracter, 1);
    Afegeix(*c, "L_CLVPERC", tCaracter, 1);
    Afegeix(*c, "L_SUBCLAVE", tCaracter, 2);
    Afegeix(*c, "L_ANODEVEN", tNumericPositiu, 4);
    Afegeix(*c, "L_NUMTRA", tNumericPositiu, 5);
    Afegeix(*c, "L_NUMVAR", tNumericPositiu, 3);
    // The payee's whole name (the return keeps 40 characters), not the payroll's 30.
    Afegeix(*c, "L_DESCTRA", tCaracter, 40);
    Afegeix(*c, "L_RET_OK", tCaracter, 1);
    Afegeix(*c, "L_CODPOS", tCaracter, 2);
    for (const char* camp : {"L_IMP_DIN", "L_RET_DIN", "L_IMP_ESP", "L_RET_ESPI", "L_RET_ESPR", "L_PREST_IL",
                             "L_RPICE_IL", "L_PESP_IL", "L_I_CTE_IL", "L_I_CTR_IL"})
        Afegeix(*c, camp, tMoneda, 16, 2);
    Mesos(*c);
    Afegeix(*c, "L_F_NACI", tNumericPositiu, 4);
    for (const char* camp : {"L_MINUSV", "L_SITUFAM"})
        Afegeix(*c, camp, tCaracter, 1);
    Afegeix(*c, "L_NIFCON", tCaracter, 9);
    for (const char* camp : {"L_MOV_GEO", "L_PRESVIV"})
        Afegeix(*c, camp, tCaracter, 1);
    for (const char* camp : {"L_HM3", "L_HM3ENT"})
        Afegeix(*c, camp, tNumericPositiu, 1);
    for (const char* camp : {"L_H316", "L_H1625"})
        Afegeix(*c, camp, tNumericPositiu, 2);
    for (const char* camp : {"L_COMPHIJ1", "L_COMPHIJ2", "L_COMPHIJ3"})
        Afegeix(*c, camp, tNumericPositiu, 1);
    for (const char* camp : {"L_HMI3365", "L_HM33ENT", "L_HMIM65", "L_HMI65ENT", "L_HMOVRED", "L_HMVRDENT",
                             "L_TOTHIJOS", "L_TOTHIENT"})
        Afegeix(*c, camp, tNumericPositiu, 2);
    for (const char* camp : {"L_AM75", "L_AM75ENT", "L_A75M", "L_A75MENT", "L_AMI3365", "L_A3365ENT", "L_AMOVRED",
                             "L_AMVRDENT", "L_AMIM65", "L_AM65ENT", "L_RELACION"})
        Afegeix(*c, camp, tNumericPositiu, 1);
    for (const char* camp : {"L_REDUCCI", "L_RETSS", "L_PENCOMP", "L_ANUHIJO"})
        Afegeix(*c, camp, tMoneda, 14, 2);
    return c;
}

tM72DefTaula tPYCalcul190::DonaDefinicioCapcaleres()
{
    return Definicio("CAPSA", DonaMatriuCapcaleres());
}

tM72DefTaula tPYCalcul190::DonaDefinicioLinies()
{
    return Definicio("REGIS", DonaMatriuLinies());
}

std::shared_ptr<tTXFilaTelematic::Noms> tPYCalcul190::NomsCapcaleres()
{
    // For callers that build header rows directly and pass them to the overload of
    // ConstrueixTelematic that takes lists.
    return NomsDe(*DonaMatriuCapcaleres());
}

std::shared_ptr<tTXFilaTelematic::Noms> tPYCalcul190::NomsLinies()
{
    return NomsDe(*DonaMatriuLinies());
}

QByteArray tPYCalcul190::ConstrueixTelematic(tM72ConnexioTemporal& parConnexio, const tPYTipusCampsFitxerEmpresa& e)
{
    // Both tables are read in full before any record is built, and both must exist, or
    // BuscaTaulaMemoria throws.
    QList<tTXFilaTelematic> capcaleres = Files(BuscaTaulaMemoria(parConnexio, "CAPSA"));
    const QList<tTXFilaTelematic> linies = Files(BuscaTaulaMemoria(parConnexio, "REGIS"));
    return ConstrueixTelematic(std::move(capcaleres), linies, e);
}

QByteArray tPYCalcul190::ConstrueixTelematic(QList<tTXFilaTelematic> capcaleres, const QList<tTXFilaTelematic>& linies,
                                             const tPYTipusCampsFitxerEmpresa& e)
{
    // The list is taken by value so it can be sorted without touching the caller's. The stable
    // sort keeps headers with equal L_NIFEMP in the order they were added.
    std::stable_sort(capcaleres.begin(), capcaleres.end(), [](const tTXFilaTelematic& a, const tTXFilaTelematic& b) {
        return a.Text(QStringLiteral("L_NIFEMP")) < b.Text(QStringLiteral("L_NIFEMP"));
    });
    Model190RecordBuilder registres(e);
    // Ensures the payees are written once, right after the first header in sorted order; later
    // headers add just their own record. With no headers the result is empty, whatever the lines
    // hold.
    bool perceptorsEscrits = false;
    for (const tTXFilaTelematic& capsa : capcaleres) {
        registres.Declarant(capsa);
        // The payees go with the first declarant of the company's NIF, in the order added.
        if (!perceptorsEscrits) {
            for (const tTXFilaTelematic& linia : linies)
                if (!registres.Perceptor(linia))
                    break;
            perceptorsEscrits = true;
        }
    }
    return registres.Bytes();
}

// Keeps the company NIF in two forms: fNIF, merely trimmed, to compare with the L_NIFEMP of each
// row, and fNIFDeclarant, without accents and filled to nine, to write in the records.
Model190RecordBuilder::Model190RecordBuilder(const tPYTipusCampsFitxerEmpresa& parEmpresa)
    : fEmpresa(parEmpresa), fNIF(parEmpresa.E_NIF.trimmed()),
      fNIFDeclarant(OmpleDreta(TreuAccents(parEmpresa.E_NIF.trimmed()), 9, QStringLiteral("0")))
{
    // The tax year is read once, from the main thread's data, so all the records of one builder
    // carry the same year. Without that data it stays empty.
    tM72DadesDeThread* context = ThreadPrincipal();
    fExercici = context ? context->Exercici().trimmed() : QString();
}

void Model190RecordBuilder::Reserva(qsizetype parPerceptors)
{
    // A record of 500 characters and CR LF for the declarant and each payee.
    fRegistres.reserve(fRegistres.size() + (std::max<qsizetype>(parPerceptors, 0) + 1) * 502);
}

void Model190RecordBuilder::Declarant(const tTXFilaTelematic& parCapcalera)
{
    // Each header replaces the writer with a new one, so nothing carries over from the previous
    // declarant. The company number is zero-filled to four: 12 becomes 0012.
    fDeclarant.emplace(OmpleEsquerra(parCapcalera.Text(QStringLiteral("L_NUMEMP")), 4, QStringLiteral("0")));
    ::Declarant(*fDeclarant, parCapcalera, fEmpresa, fExercici);
    // Moves the finished record to the result, so fRegistres receives whole records.
    fDeclarant->TreuBytesA(fRegistres);
}

bool Model190RecordBuilder::Perceptor(const tTXFilaTelematic& parLinia)
{
    // A logic_error marks a wrong order of calls by the program. GravaTelematic catches just
    // EM72Error, so this one goes through to its caller.
    if (!fDeclarant)
        throw std::logic_error("a model 190 payee record before its declarant's");
    // The index is compared by pointer. Rows from one query share it and reuse the positions; a
    // row with another index makes them be looked up again.
    if (fPosicions.empty() || fIndex != parLinia.IndexNoms()) {
        fIndex = parLinia.IndexNoms();
        fPosicions = FilaPerceptor::Posicions(fIndex);
    }
    return Perceptor(FilaPerceptor(parLinia, fPosicions));
}

bool Model190RecordBuilder::Perceptor(const Model190PayeeRow& f)
{
    if (!fDeclarant)
        throw std::logic_error("a model 190 payee record before its declarant's");
    // This test comes before the one for a null NIF, so a row of another company cannot end the
    // list early.
    if (f.Text(L_NIFEMP).trimmed() != fNIF)
        return true;
    // A null L_NIFTRA ends the payees. One that is blank but not null goes on, and the record then
    // requires a representative's NIF.
    if (!f.TeValor(L_NIFTRA))
        return false;
    ::Perceptor(*fDeclarant, f, fNIFDeclarant, fExercici);
    fDeclarant->TreuBytesA(fRegistres);
    return true;
}

QByteArray Model190RecordBuilder::CapcaleraPerceptor() const
{
    // The 17 characters that open each payee record: 4 for the type and model, 4 for the year and
    // 9 for the declarant NIF, as ::Perceptor writes them.
    const QString capcalera = QStringLiteral("2190") + OmpleDreta(fExercici, 4) + fNIFDeclarant;
    // An empty result tells the caller that no such prefix can be given. Requiring ASCII
    // guarantees one byte per character, so 17 characters are 17 bytes.
    if (capcalera.size() != 17 || !std::all_of(capcalera.begin(), capcalera.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return {};
    return capcalera.toLatin1();
}

void Model190RecordBuilder::AfegeixPerceptor(QByteArrayView parRegistre)
{
    if (!fDeclarant)
        throw std::logic_error("a model 190 payee record before its declarant's");
    // Makes the same call that opens ::Perceptor, so the writer is told of this payee too although
    // it did not write the record.
    fDeclarant->RegistreTipus2();
    // Appended exactly as given, with no padding, check or filter by company, so the caller must
    // supply the full 500 positions and CR LF.
    fRegistres.append(parRegistre);
}

QByteArray Model190RecordBuilder::Bytes() const
{
    return fRegistres;
}

bool tPYCalcul190::GravaTelematic(tM72ConnexioTemporal& parConnexio, const tPYTipusCampsFitxerEmpresa& parEmpresa,
                                  QIODevice& parStreamDesti, QString* parMotiu)
{
    try {
        // The whole file is built before the first write, so a refusal raised as an EM72Error
        // leaves the destination untouched.
        const QByteArray bytes = ConstrueixTelematic(parConnexio, parEmpresa);
        if (EscriuTotTelematic(parStreamDesti, bytes))
            return true;
        // A failed write reports the device's own error text. parMotiu may be null, in which case
        // the caller just gets false.
        if (parMotiu)
            *parMotiu = parStreamDesti.errorString();
    } catch (const EM72Error& e) {
        if (parMotiu)
            *parMotiu = e.Missatge();
    }
    return false;
}
