/*
 * Turns the annual third-party computation of the accounting into the detail rows and header boxes
 * of a 347 return. The import runs the computation, then hands its result to the writer, which
 * replaces the rows and sets and recounts the header in one transaction on the main thread's
 * company connection. The computation's lists are parallel: index i means the same subaccount in
 * all of them, and amounts arrive as text. Identities and addresses come from LGSBC on the
 * accounting connection instead. The constructor gives the import function to the base importer,
 * and registration makes the class available under "347".
 */
#include "TX.Processos.Declaracio347.Importacio.h"

#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "FilingRecordHelpers.h"
#include "LG.Calculs.RelacioOperacionsAnual.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Taula.h"
#include "ReturnImportSteps.h"
#include "RowBatchInsert.h"
#include "TX.Defs.Paisos.h"
#include "TX.ImportacioGermans.h"
#include "TX.Processos.Declaracio347_B.h"

#include <QDate>

#include <optional>

namespace {

// A blank country code counts as domestic, so a subaccount without one takes its province from the
// town line instead of 99.
bool EsEstranger(const QString& parCodiPais)
{
    const QString codi = parCodiPais.trimmed().toUpper();
    return !codi.isEmpty() && codi != QLatin1String("E");
}

// A declared party as the accounting subaccount tells it.
struct tDeclarat {
    // Cleaned for storing: NIF has at most 15 characters and Nom 40. Pais stays empty for a
    // domestic party and for exercises up to 2013.
    QString NIF, Pais, Nom, Clau;
    int Provincia = 0;
    QVariantMap Fila;  // the LGSBC row, by column
};

// The identities of the subaccounts, reading each LGSBC row once while it is the last one asked.
class tLectorDeclarats {
public:
    // Holds a reference to the connection, which must outlive the reader. parAny decides whether a
    // country code is worked out.
    tLectorDeclarats(DbConnection& parConnexio, int parAny) : fConnexio(parConnexio), fAny(parAny) {}

    // None when the subaccount has no row.
    std::optional<tDeclarat> Declarat(const QString& parSubcompte)
    {
        // fCarregat tells "nothing asked yet" from a request for an empty subaccount, which would
        // otherwise match the initial fSubcompte. A subaccount without a row is remembered too, so
        // asking for it again runs no second query.
        if (!fCarregat || fSubcompte != parSubcompte) {
            fCarregat = true;
            fSubcompte = parSubcompte;
            fFila.reset();
            auto q = fConnexio.Open(QStringLiteral("SELECT * FROM LGSBC WHERE S_NUMERO=:SUBCOMPTE"),
                                    DbParams({{QStringLiteral("SUBCOMPTE"), parSubcompte.toLongLong()}}));
            if (q->Next()) {
                QVariantMap fila;
                // Column names are put in upper case because the lookups use upper-case literals
                // and the map's keys are case-sensitive.
                for (int k = 0; k < q->FieldCount(); ++k)
                    fila.insert(q->FieldName(k).toUpper(), q->Value(k));
                fFila = fila;
            }
        }
        if (!fFila)
            return std::nullopt;
        // The identity is worked out again on each call; what is saved is the query.
        return Identitat(*fFila);
    }

private:
    tDeclarat Identitat(const QVariantMap& parFila) const
    {
        // A column that is absent or null reads as empty text, so the steps below need no tests
        // for it.
        const auto text = [&](const char* parCamp) { return parFila.value(QLatin1String(parCamp)).toString(); };
        tDeclarat d;
        d.Fila = parFila;
        // Hyphens go before the trim, so "b-1234 " becomes "B1234", the form the prefix and
        // natural-person tests receive.
        d.NIF = text("S_NIF").toUpper().remove(u'-').trimmed();
        const QString codiPais = text("S_CODPAIS");
        if (fAny > 2013 && EsEstranger(codiPais)) {
            d.Pais = DonaCodiPaisISO(codiPais);
            // A country without a VAT prefix, but a number that starts with a member state's.
            if (DonaPrefixIVAPais(d.Pais).isEmpty() && EsPrefixIVAPaisUE(d.NIF.left(2)))
                d.NIF = d.NIF.mid(2);
        }
        // The fiscal name wins unless it is blank; then the subaccount's own description is used.
        QString nom = text("S_NOM_FIS").trimmed().isEmpty() ? text("S_CONCEPTO") : text("S_NOM_FIS");
        // Chooses the cleaning mode of the next line: 0 for the NIF of a natural person, 1 for any
        // other number or none. It must follow the prefix removal above, which can change the NIF.
        const bool alfabetic = !d.NIF.isEmpty() && EsNIFPersonaFisica(d.NIF);
        // The cut to 40 comes last, so accents, rejected characters and leading blanks do not use
        // up room in the name.
        d.Nom = NetejaTexteTelematic(TreuAccents(nom.toUpper()), alfabetic ? 0 : 1).trimmed().left(40);
        d.Provincia = Provincia347(codiPais, text("S_LOCALID"));
        const QString numero = text("S_NUMERO");
        // The key depends on the account group alone: 4300001 and 4400001 give "B", 4000001 gives
        // "A".
        d.Clau = numero.startsWith(QLatin1String("43")) || numero.startsWith(QLatin1String("44")) ? QStringLiteral("B")
                                                                                                 : QStringLiteral("A");
        // Cut after the tests above, which need the whole number.
        d.NIF = d.NIF.left(15);
        return d;
    }

    DbConnection& fConnexio;
    int fAny;
    bool fCarregat = false;
    QString fSubcompte;
    std::optional<QVariantMap> fFila;
};

// One declared-party row before it is written.
struct tFila347 {
    // Import is the annual amount and Trimestres its quarters, which stay at zero for cash-basis
    // rows. ImportCaixa is stored just from 2014 on.
    Money Import;
    std::array<Money, 4> Trimestres{};
    bool IvaCaixa = false, ISP = false, Lloguer = false;
    Money ImportCaixa;
    bool AmbMetalic = true;  // rows 1-6 take the cash amount by the cash rule; row 7 always
};

// An index past the end of the list gives empty text instead of failing, so a list shorter than
// LlistaSBC can be read with the same i.
Money M(const QStringList& parLlista, int i)
{
    return TexteAMoneda(parLlista.value(i));
}

// The lists must come in quarter order: position 0 ends up in R_IMP1T and position 3 in R_IMP4T.
std::array<Money, 4> Trimestres(const QStringList& a, const QStringList& b, const QStringList& c, const QStringList& d,
                                int i)
{
    return {M(a, i), M(b, i), M(c, i), M(d, i)};
}

}  // namespace

int Provincia347(const QString& parCodiPais, const QString& parLocalitat)
{
    // The country is tested first, so a foreign town line that starts with digits, such as "75001
    // PARIS", gives 99 and not 75.
    if (EsEstranger(parCodiPais))
        return 99;
    // The length test protects the two at() calls. The digits are looked for in the untrimmed
    // text: "08001 BARCELONA" gives 8, while the same text after a leading blank gives 0.
    if (parLocalitat.trimmed().size() < 2 || !parLocalitat.at(0).isDigit() || !parLocalitat.at(1).isDigit())
        return 0;
    return TreuAccents(parLocalitat.left(2)).toInt();
}

void EsborraDetall347(DbConnection& parConnexio, int parEmpresa, tPeriode parPeriode, int parNumDec)
{
    // The header table TX347 is not in the list, so the return itself stays. No transaction is
    // opened here; a caller that writes new rows afterwards needs its own around both steps.
    EsborraDetallDeclaracio(parConnexio, {QStringLiteral("TX347A"), QStringLiteral("TX347B")}, parEmpresa, parPeriode,
                            parNumDec);
}

void ObreDeclaracio347(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode, int parNumDec)
{
    // Recalcula347 is the recount passed along, so the boxes follow the rows stored at that
    // moment; pending inserts must have been sent first.
    RecomptaDeclaracio(parThread, QStringLiteral("TX347"), parEmpresa, parPeriode, parNumDec, &Recalcula347);
}

bool tTX72ProcessosImportacio347::ImportaComptabilitat(tM72DadesDeThread& parComptabilitat, int parEmpresa,
                                                       tPeriode parPeriode, int parNumDec)
{
    // The exercise that dates the period is the main thread's, while the figures come from the
    // accounting context passed in.
    tM72DadesDeThread* principal = ThreadPrincipal();
    QDate primer, darrer;
    // The two dates are not used further on; the call serves to refuse a period that has none
    // before the long computation starts.
    if (!principal || !DonaDatesPeriode(principal->Exercici().toInt(), parPeriode, primer, darrer))
        return false;
    MostraProgresImportacio(cTexte347Calculant);
    tLGCalcul347 calcul(parComptabilitat);
    // The callback is copied just when there is one, which leaves the computation's own default in
    // place otherwise.
    if (EntornImportacio().Cancelat)
        calcul.OnCancelat = EntornImportacio().Cancelat;
    // Any other result leaves before the writer is reached, so the old rows have not been deleted
    // yet.
    if (calcul.Calcula(tCalcul347_CompresiVendes) != trc347Ok)
        return false;
    return EscriuCalcul347(calcul, parComptabilitat, parEmpresa, parPeriode, parNumDec);
}

bool tTX72ProcessosImportacio347::EscriuCalcul347(const tLGCalcul347& c, tM72DadesDeThread& parComptabilitat,
                                                  int parEmpresa, tPeriode parPeriode, int parNumDec)
{
    // Needs a main thread context; ImportaComptabilitat has tested for one before calling.
    tM72DadesDeThread& principal = *ThreadPrincipal();
    DbConnection& connexio = principal.GetConnexioEmpresa();
    // The year comes from the accounting context, not from the return's period. It decides the
    // 2014 rules and which cash amounts belong to the current exercise.
    const int any = parComptabilitat.ValorINI(QStringLiteral("I_INI_EJER")).toDate().year();
    const bool des2014 = any >= 2014;
    const bool empresaIvaCaixa = des2014 && EsValorS(parComptabilitat.ValorINI(QStringLiteral("I_IVACAJA")).toString());
    const QString periode = TexteCodiPeriode(parPeriode);
    tLectorDeclarats lector(parComptabilitat.GetConnexioEmpresa(), any);

    // Opened before the delete, so that removing the old rows and inserting the new ones stand or
    // fall together.
    DbTransactionScope transaccio(connexio);
    EsborraDetall347(connexio, parEmpresa, parPeriode, parNumDec);
    tInsercioPerLots declarats(connexio, principal, QStringLiteral("TX347A"));
    tInsercioPerLots immobles(connexio, principal, QStringLiteral("TX347B"));
    qint64 numDeclarats = 0, numImmobles = 0;
    Money totalDeclarats, totalImmobles;
    // The values common to the rows of both tables; each row starts as a copy of this map.
    const QVariantMap clau{{QStringLiteral("R_EMPRESA"), parEmpresa},
                           {QStringLiteral("R_PERIODO"), periode},
                           {QStringLiteral("R_NUM_DEC"), parNumDec},
                           {QStringLiteral("R_NIF_REP"), QStringLiteral("")}};
    // Before 2014 a mark is stored as null, and from 2014 as "X" or empty text, so null and "not
    // marked" are different values in the table.
    const auto marca = [&](bool parMarcat) -> QVariant {
        if (!des2014)
            return QVariant();
        return parMarcat ? QStringLiteral("X") : QStringLiteral("");
    };

    // First pass: the declared parties.
    for (int i = 0; i < c.LlistaSBC.size(); ++i) {
        const QString subcompte = c.LlistaSBC[i];
        // Can be none. The amounts are still worked out and totalled below, but no row is written
        // without an identity.
        const std::optional<tDeclarat> declarat = lector.Declarat(subcompte);
        const bool proIvaCaixa = declarat && EsValorS(declarat->Fila.value(QStringLiteral("S_PROIVACJ")).toString());
        const Money anual = M(c.Llista3000, i);
        const Money ivaCaixa = M(c.LlistaIvaDeCaixa, i), meritat = M(c.LlistaMeritatIvaDeCaixa, i),
                    meritatAnt = M(c.LlistaMeritatIvaDeCaixaAnt, i);
        const Money metalic = M(c.LlistaMetalic, i);
        const int exerciciMetalic = c.LlistaExerciciMetalic.value(i).trimmed().toInt();
        const Money lloguer = c.SumaImportLloguers(i), lloguerMeritat = c.SumaImportMeritatLloguersIvaDeCaixa(i),
                    lloguerMeritatAnt = c.SumaImportMeritatLloguersIvaDeCaixaAnt(i);
        const Money llogats = M(c.LlistaLlogats, i), llogatsCaixa = M(c.LlistaLLogatsIvaDeCaixa, i),
                    llogatsMeritat = M(c.LlistaLlogatsMeritatsIvaDeCaixa, i),
                    llogatsMeritatAnt = M(c.LlistaLlogatsMeritatsIvaDeCaixaAnt, i);
        const Money isp = M(c.LlistaOpISP, i);
        // One reason is enough for the cash basis: the company's own regime, the party's
        // S_PROIVACJ, or an accrued amount of this or the previous list. A row so marked carries
        // no quarters.
        const bool flagC = empresaIvaCaixa || !meritat.isZero() || !meritatAnt.isZero() || proIvaCaixa;
        const bool flagR = empresaIvaCaixa || !lloguerMeritat.isZero() || !lloguerMeritatAnt.isZero() || proIvaCaixa;
        // Unlike the two flags above, this one looks at amounts alone; the regime of the company
        // or the party does not count.
        const bool llogatsAmbCaixa = !llogatsCaixa.isZero() || !llogatsMeritat.isZero() || !llogatsMeritatAnt.isZero();

        std::vector<tFila347> files;
        // The annual amount goes first and the cash-basis list replaces it just when it is zero.
        // With an annual 5,000, cash-basis 2,000 and accrued 1,500 and 300, the row has Import
        // 5,000, no quarters and ImportCaixa 1,800. With an annual 0, Import is 2,000 and the rest
        // is the same.
        if (!anual.isZero())
            files.push_back({anual,
                             flagC ? std::array<Money, 4>{}
                                   : Trimestres(c.Llista3000_1T, c.Llista3000_2T, c.Llista3000_3T, c.Llista3000_4T, i),
                             flagC, false, false, meritat + meritatAnt});
        else if (!ivaCaixa.isZero() || !meritat.isZero() || !meritatAnt.isZero())
            files.push_back({ivaCaixa, {}, true, false, false, meritat + meritatAnt});
        // These operations get a row of their own, with quarters and without a cash-basis amount,
        // even when the party already has an annual row.
        if (!isp.isZero())
            files.push_back(
                {isp, Trimestres(c.LlistaOpISP_1T, c.LlistaOpISP_2T, c.LlistaOpISP_3T, c.LlistaOpISP_4T, i), false, true,
                 false, Money()});
        // Accrued amounts alone also make a row: rent 0 with 400 accrued gives Import 0 and
        // ImportCaixa 400.
        if (!lloguer.isZero() || !lloguerMeritat.isZero() || !lloguerMeritatAnt.isZero()) {
            std::array<Money, 4> t{};
            if (!flagR)
                for (int q = 0; q < 4; ++q)
                    t[std::size_t(q)] = c.SumaImportLloguersT(q + 1, i);
            files.push_back({lloguer, t, flagR, false, true, lloguerMeritat + lloguerMeritatAnt});
        }
        if (!llogats.isZero())
            files.push_back({llogats,
                             llogatsAmbCaixa ? std::array<Money, 4>{}
                                             : Trimestres(c.LlistaLlogats1T, c.LlistaLlogats2T, c.LlistaLlogats3T,
                                                          c.LlistaLlogats4T, i),
                             llogatsAmbCaixa, false, true, llogatsMeritat + llogatsMeritatAnt});
        else if (llogatsAmbCaixa)
            files.push_back({llogatsCaixa, {}, true, false, true, llogatsMeritat + llogatsMeritatAnt});

        // The cash amount belongs to the subaccount, not to one row, so this flag keeps it from
        // being declared more than once.
        bool metalicEscrit = false;
        for (const tFila347& f : files) {
            Money ambMetalic;
            int exercici = 0;
            // The first row takes the amount. With rows of 5,000 and 1,200 and 7,000 in cash for
            // the current year, the first stores 7,000 and the year, the second 0 and 0.
            if (!metalicEscrit && !metalic.isZero() && exerciciMetalic == any) {
                ambMetalic = metalic;
                exercici = exerciciMetalic;
                metalicEscrit = true;
            }
            // The count and the total take in subaccounts without an LGSBC row, although the test
            // below writes nothing for them. The recount at the end works from the stored rows.
            ++numDeclarats;
            totalDeclarats = ArrodoneixCentims(totalDeclarats + f.Import);
            if (!declarat)
                continue;
            QVariantMap fila = clau;
            fila.insert({{QStringLiteral("R_NIF_DEC"), declarat->NIF},
                         {QStringLiteral("R_PAIS"), declarat->Pais.isEmpty() ? QStringLiteral("") : declarat->Pais},
                         {QStringLiteral("R_NOMBRE"), declarat->Nom},
                         {QStringLiteral("R_PROVIN"), declarat->Provincia},
                         {QStringLiteral("R_CLAVE"), declarat->Clau},
                         {QStringLiteral("R_IMPORTE"), f.Import.toVariant()},
                         {QStringLiteral("R_OPE_SEG"), QStringLiteral("")},
                         {QStringLiteral("R_ARR_LOC"), f.Lloguer ? QStringLiteral("X") : QStringLiteral(" ")},
                         {QStringLiteral("R_IVA_CAJ"), marca(f.IvaCaixa)},
                         {QStringLiteral("R_OPE_ISP"), marca(f.ISP)},
                         {QStringLiteral("R_REG_ADU"), marca(false)},
                         {QStringLiteral("R_IMP_MET"), ambMetalic.toVariant()},
                         {QStringLiteral("R_EJERC"), ambMetalic.isZero() ? 0 : exercici},
                         {QStringLiteral("R_IMP_TRI"), Money().toVariant()},
                         {QStringLiteral("R_IMP_CAJ"), (des2014 ? f.ImportCaixa : Money()).toVariant()}});
            // q is zero-based and the columns are not: q = 2 fills R_IMP3T. The R_IMPTI columns
            // are stored as zero.
            for (int q = 0; q < 4; ++q) {
                fila.insert(QStringLiteral("R_IMP%1T").arg(q + 1), f.Trimestres[std::size_t(q)].toVariant());
                fila.insert(QStringLiteral("R_IMPTI%1T").arg(q + 1), Money().toVariant());
            }
            declarats.Afegeix(fila);
        }
        // Cash received for an earlier exercise: a row of its own that adds no amount.
        if (!metalicEscrit && !metalic.isZero() && exerciciMetalic < any) {
            // The total stays as it is, since the row's R_IMPORTE is zero. A year that is empty or
            // not a number was read as 0, so it counts as earlier and is stored as 0.
            ++numDeclarats;
            if (declarat) {
                QVariantMap fila = clau;
                fila.insert({{QStringLiteral("R_NIF_DEC"), declarat->NIF},
                             {QStringLiteral("R_PAIS"), declarat->Pais.isEmpty() ? QStringLiteral("") : declarat->Pais},
                             {QStringLiteral("R_NOMBRE"), declarat->Nom},
                             {QStringLiteral("R_PROVIN"), declarat->Provincia},
                             {QStringLiteral("R_CLAVE"), declarat->Clau},
                             {QStringLiteral("R_IMPORTE"), Money().toVariant()},
                             {QStringLiteral("R_OPE_SEG"), QStringLiteral("")},
                             {QStringLiteral("R_ARR_LOC"), QStringLiteral(" ")},
                             {QStringLiteral("R_IVA_CAJ"), marca(false)},
                             {QStringLiteral("R_OPE_ISP"), marca(false)},
                             {QStringLiteral("R_REG_ADU"), marca(false)},
                             {QStringLiteral("R_IMP_MET"), metalic.toVariant()},
                             {QStringLiteral("R_EJERC"), exerciciMetalic},
                             {QStringLiteral("R_IMP_TRI"), Money().toVariant()},
                             {QStringLiteral("R_IMP_CAJ"), Money().toVariant()}});
                for (int q = 0; q < 4; ++q) {
                    fila.insert(QStringLiteral("R_IMP%1T").arg(q + 1), Money().toVariant());
                    fila.insert(QStringLiteral("R_IMPTI%1T").arg(q + 1), Money().toVariant());
                }
                declarats.Afegeix(fila);
            }
        }
    }
    // The party rows must be in TX347A before the header is recounted from it.
    declarats.Envia();

    // Second pass: the rented properties, one per pair of premises and amount.
    for (int i = 0; i < c.LlistaSBC.size(); ++i) {
        const Money lloguer = c.SumaImportLloguers(i);
        if (lloguer.isZero())
            continue;
        // The text alternates subaccount and amount, separated by character 2: "6210001", "800",
        // "6210002", "400" gives two properties.
        const QStringList parts = c.LlistaSBCiImportLloguers.value(i).split(QChar(2));
        // Testing k + 1 drops a last piece without a partner, such as the empty one left by a
        // closing separator.
        for (int k = 0; k + 1 < parts.size(); k += 2) {
            ++numImmobles;
            const Money import = TexteAMoneda(parts[k + 1]);
            if (import.isZero())
                continue;
            // The subaccount looked up is the one named in the pair, not LlistaSBC[i].
            const std::optional<tDeclarat> d = lector.Declarat(parts[k].trimmed());
            if (!d)
                continue;
            const auto text = [&](const char* parCamp) { return d->Fila.value(QLatin1String(parCamp)).toString(); };
            QString poblacio, codiPostal, carrer, numero;
            SeparaCodiPostalPoblacio(text("S_LOCALID"), poblacio, codiPostal);
            SeparaCarrerNumero(text("S_DOMICIL"), carrer, numero);
            codiPostal = codiPostal.trimmed();
            QString referencia, municipi;
            // A REF_CAT entry in the remarks goes first; when it is missing or blank, the start of
            // the comment field is used.
            if (!BuscaValorLiniaClau(text("OBSERVACIO"), QStringLiteral("REF_CAT"), referencia)
                || referencia.trimmed().isEmpty())
                referencia = TreuAccents(text("S_COMENTAR")).left(25);
            // The result is not tested: without a COD_MUN entry the municipality code has no
            // substitute.
            BuscaValorLiniaClau(text("OBSERVACIO"), QStringLiteral("COD_MUN"), municipi);
            // Compared as text because of the leading zero: "01005" or "48001" gives situation 2,
            // "08001" gives 1.
            const bool foral = codiPostal.startsWith(QLatin1String("01")) || codiPostal.startsWith(QLatin1String("20"))
                               || codiPostal.startsWith(QLatin1String("31")) || codiPostal.startsWith(QLatin1String("48"));
            QVariantMap fila = clau;
            // The NIF is cut to 9 characters here, against 15 in the party rows.
            fila.insert({{QStringLiteral("R_NIF_DEC"), d->NIF.left(9)},
                         {QStringLiteral("R_NOMBRE"), d->Nom},
                         {QStringLiteral("R_IMPORTE"), import.toVariant()},
                         {QStringLiteral("R_SITUACIO"), foral ? 2 : 1},
                         {QStringLiteral("R_REF_CAT"), referencia.trimmed().left(25)},
                         {QStringLiteral("R_V_TIPO"), QStringLiteral("CALLE")},
                         {QStringLiteral("R_V_NOM"), carrer.trimmed().left(30)},
                         {QStringLiteral("R_V_NUMERO"), TexteAEnter(numero)},
                         {QStringLiteral("R_MUNICIP"), poblacio.trimmed().left(24)},
                         {QStringLiteral("R_COD_MU"), municipi.trimmed().left(5)},
                         {QStringLiteral("R_PROVIN"), TexteAEnter(codiPostal.left(2))},
                         {QStringLiteral("R_CP"), codiPostal.isEmpty() ? QString() : OmpleEsquerra(codiPostal, 5, QStringLiteral("0"))}});
            // Address parts that the subaccount does not give are stored as empty text, not left
            // out of the insert.
            for (const char* buit : {"R_V_TNUM", "R_V_CNUM", "R_V_BLOQUE", "R_V_PORTAL", "R_V_ESCAL", "R_V_PISO",
                                     "R_V_PUERTA", "R_V_COMPL", "R_LOCALID"})
                fila.insert(QLatin1String(buit), QStringLiteral(""));
            immobles.Afegeix(fila);
        }
        // Adds the subaccount's whole rent once, outside the loop over its pairs.
        totalImmobles = ArrodoneixCentims(totalImmobles + lloguer);
    }
    immobles.Envia();
    MostraProgresImportacio(cTexte347Capcalera);

    // The number of header rows updated becomes the method's result.
    const qint64 files = ActualitzaCapcaleraDeclaracio(
        connexio, QStringLiteral("TX347"),
        DbParams({{QStringLiteral("D_001"), numDeclarats},
                  {QStringLiteral("D_002"), totalDeclarats.toVariant()},
                  {QStringLiteral("D_003"), numImmobles},
                  {QStringLiteral("D_004"), totalImmobles.toVariant()},
                  {QStringLiteral("D_USUARIO"), principal.LUsuari()}}),
        parEmpresa, parPeriode, parNumDec);
    MostraProgresImportacio(cTexte347Recompte);
    // Runs after both batches are sent and before the commit, so the recounted boxes belong to the
    // same transaction. If 10 parties were counted but 9 rows written, D_001 ends as 9.
    ObreDeclaracio347(principal, parEmpresa, parPeriode, parNumDec);
    transaccio.Commit();
    return files > 0;
}

// The two statements zero amounts without deleting rows, so a recount with Recalcula347 keeps both
// counts and brings both sums to 0.
tTX72ProcessosImportacio347::tTX72ProcessosImportacio347()
    : tTXImportadorComptabilitat(
          QStringLiteral("tTX72ProcessosImportacio347"), &ImportaComptabilitat,
          // Last year's parties and properties are kept; their amounts are this year's to fill.
          {QStringLiteral("TX347"),
           {QStringLiteral("UPDATE TX347A SET R_IMP_MET=0,R_IMPORTE=0,R_IMP1T=0,R_IMP2T=0,R_IMP3T=0,R_IMP4T=0,"
                           "R_IMP_TRI=0,R_IMPTI1T=0,R_IMPTI2T=0,R_IMPTI3T=0,R_IMPTI4T=0,R_IMP_CAJ=0"),
            QStringLiteral("UPDATE TX347B SET R_IMPORTE=0")},
           &Recalcula347})
{
}

bool tTX72ProcessosImportacio347::CopiaGuardaFiles(tM72DadesDeThread& parThread, DbConnection& parConnexioOrigen,
                                                   tPeriode, tPeriode) const
{
    // Compares the addresses of the connection objects: just the thread's own previous-exercise
    // connection qualifies, and the two periods play no part.
    return &parConnexioOrigen == &parThread.ConnexioEmpresaAnterior();
}

void InstallaImportacio347()
{
    // Registers a factory, not an object; each call of it makes a new importer.
    RegistraImportadorModel(QStringLiteral("347"), [] { return std::make_unique<tTX72ProcessosImportacio347>(); });
}
