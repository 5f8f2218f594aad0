/*
 * Computes the boxes of a 303 return from those typed in, stores them, and carries an amount left
 * to compensate into the next period. Recalcula303 wraps the computation in a transaction.
 * GravaDesglosIVA first writes a breakdown by rate and then goes through Recalcula303, and
 * TraspassaPeriodeSeguent303 does the same with the next return after setting its box 67. The
 * table's current record and its edit state are shared by all these steps: a row the caller was
 * already editing is left for the caller to post, any other is posted here. The validators and
 * small calculations touch no table.
 */
#include "TX.Processos.Declaracio303.Calcul.h"

#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.Llistes.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Taula.h"

#include <optional>

namespace {

const QString cCRLF = QStringLiteral("\r\n");

// Boxes are padded to three digits: 28 is D_028 and 717 is D_717.
QString Camp(int parCasella)
{
    return QStringLiteral("D_%1").arg(parCasella, 3, 10, QLatin1Char('0'));
}

// A NULL box counts as 0.
Money Valor(const tM72Taula& parTaula, const QString& parCamp)
{
    return Money::fromVariant(parTaula.FieldByName(parCamp));
}
Money Valor(const tM72Taula& parTaula, int parCasella)
{
    return Valor(parTaula, Camp(parCasella));
}

Money Suma(const tM72Taula& parTaula, std::initializer_list<int> parCaselles)
{
    Money suma;
    for (int casella : parCaselles)
        suma += Valor(parTaula, casella);
    return suma;
}
// The amounts of the simplified-regime activities are fields without a box number, so they are
// added by name.
Money Suma(const tM72Taula& parTaula, std::initializer_list<const char*> parCamps)
{
    Money suma;
    for (const char* camp : parCamps)
        suma += Valor(parTaula, QLatin1String(camp));
    return suma;
}

bool Editant(const tM72Taula& parTaula)
{
    return parTaula.State() == dsEdit || parTaula.State() == dsInsert;
}
void PosaEnEdicio(tM72Taula& parTaula)
{
    if (!Editant(parTaula))
        parTaula.Edit();
}

// The flag is separate from the sum because amounts can cancel out: 50 at one rate and -50 at
// another add up to 0, yet there is a breakdown.
Money SumaDesglos(const tM72Taula& parTaula, int parCasella, bool* parAlgunNoZero = nullptr)
{
    Money suma;
    bool algun = false;
    for (const QString& sufix : SufixosDesglos303()) {
        const Money valor = Valor(parTaula, Camp(parCasella) + sufix);
        algun = algun || !valor.isZero();
        suma += valor;
    }
    if (parAlgunNoZero)
        *parAlgunNoZero = algun;
    return suma;
}

// After a computation that failed midway: what it wrote is undone, and a table that was not
// being edited shows the stored row again.
void TornaAlGuardat(tM72Taula& parTaula, DbTransactionScope& parTransaccio)
{
    // Only the scope that owns the transaction undoes it. Called from inside another one, such as
    // that of GravaDesglosIVA, this does nothing and the outer handler takes care of both the
    // rollback and the refresh.
    if (!parTransaccio.Owns())
        return;
    try {
        parTransaccio.Rollback();
        if (parTaula.Active() && parTaula.State() == dsBrowse)
            parTaula.Refresh();
    } catch (const EM72Error&) {
        // The computation's own error is the one the caller is told.
    }
}

bool EsTrimestre1a3(tPeriode parPeriode)
{
    return parPeriode == peTrimestre1 || parPeriode == peTrimestre2 || parPeriode == peTrimestre3;
}

struct tSeccioDesglos {
    const char* Seccio;
    const char* Fila;
};
// The position is the pair number used as parParella: 0 is boxes 28 and 29, 5 is boxes 38 and 39.
// The order must follow the boxes, and parParella must stay between 0 and 5.
const tSeccioDesglos cSeccionsDesglos[6] = {
    {"IVA deducible en operaciones interiores", "Bienes y servicios corrientes"},
    {"IVA deducible en operaciones interiores", "Bienes de inversión"},
    {"IVA deducible en importaciones", "Bienes corrientes"},
    {"IVA deducible en importaciones", "Bienes de inversión"},
    {"IVA deducible en adq. intracomunitarias", "Bienes corrientes"},
    {"IVA deducible en adq. intracomunitarias", "Bienes de inversión"},
};

}  // namespace

const QStringList& SufixosDesglos303()
{
    // The underscore is part of each suffix: it is appended directly to the box field, as in
    // D_028_21, and OpcionsDesglosIVA cuts it off to build its keys.
    static const QStringList sufixos = {"_4", "_7", "_8", "_10", "_16", "_18", "_21"};
    return sufixos;
}

QString CampCasella303(int parCasella)
{
    return Camp(parCasella);
}

// parPercentatge is a percentage, not a fraction. 1000 at 21 is 10,000,000 x 210,000 units,
// divided by 1,000,000: 2,100,000 units, or 210.00. The 128-bit product keeps two large amounts
// from overflowing before the division.
Money PartAtribuible303(const Money& parSuma, const Money& parPercentatge)
{
    // Ten-thousandths squared over 100: the exact product, brought to four decimals once.
    const __int128 producte = __int128(parSuma.units()) * parPercentatge.units();
    const __int128 divisor = __int128(Money::UnitsPerWhole) * 100;
    __int128 quocient = producte / divisor;
    // The remainder has the sign of the product, so its absolute value is taken before it is
    // compared with half the divisor.
    const __int128 resta = producte % divisor;
    const __int128 doble = (resta < 0 ? -resta : resta) * 2;
    // An exact half goes to the even neighbour: 2.5 units become 2 and 3.5 become 4. Anything
    // above a half moves away from zero, which for a negative product means subtracting one.
    if (doble > divisor || (doble == divisor && (quocient % 2) != 0))
        quocient += producte < 0 ? -1 : 1;
    return ArrodoneixCentims(Money::fromUnits(qint64(quocient)));
}

Money SumaResultatsImportats303(const Money& par46, const Money& par58, const Money& par76)
{
    // A negative box 58 counts as zero here: 100, -30 and 5 give 105, not 75.
    return par46 + (par58 < Money() ? Money() : par58) + par76;
}

Money CalculaQuotaDevengada(const Money& parBase, const Money& parTipus)
{
    if (parBase.isZero() || parTipus.isZero())
        return Money();
    return PartAtribuible303(parBase, parTipus);
}

const QList<tFilaDevengat303>& FilesDevengat303()
{
    // Each row is base, rate and quota. The third number of every row is one of the quotas that
    // box 27 adds up, together with boxes 11, 13, 15 and 26, which have no row here.
    static const QList<tFilaDevengat303> files = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {16, 17, 18}, {19, 20, 21}, {22, 23, 24}};
    return files;
}

bool EsDeclaracioMensual(bool parEmpresaSII, tPeriode parPeriode)
{
    // The range check needs the twelve monthly values to be consecutive in tPeriode. A company in
    // the SII counts as monthly even when the period is a quarter.
    return parEmpresaSII || (parPeriode >= peMes01 && parPeriode <= peMes12);
}

namespace {

// The order matters: breakdown totals first, since boxes 27 to 71 are derived from them, then the
// result, and last the boxes and the payment choice that depend on its sign.
bool CalculaIGrava303(tM72Taula& parTaulaDeclaracio)
{
    tM72Taula& t = parTaulaDeclaracio;
    // The state is noted before anything is written, because the breakdown loop may itself put the
    // table into edit and would then look like a caller's edit.
    const tM72EstatTaula estatEntrada = t.State();
    const tPeriode periode = PeriodeDeCodi(t.FieldByName(QStringLiteral("D_PERIODO")).toString().trimmed());

    // Breakdown totals: a box with a breakdown is its sum.
    for (int casella = 28; casella <= 39; ++casella) {
        bool algun = false;
        const Money suma = SumaDesglos(t, casella, &algun);
        // A box without breakdown amounts keeps what was typed in it directly. Writing the sum
        // regardless would replace that amount with zero.
        if (!algun)
            continue;
        PosaEnEdicio(t);
        t.SetFieldByName(Camp(casella), suma.toVariant());
    }
    const Money percentatgeLlegit = Valor(t, 65);
    const Money atribuibleLlegit = Valor(t, 66);
    // A caller's edit keeps everything for its own post, which then stores the typed and the
    // computed boxes in one statement.
    const bool editavaEntrada = estatEntrada == dsEdit || estatEntrada == dsInsert;
    if (Editant(t) && !editavaEntrada)
        t.Post();

    // For a monthly period both flags are false, so boxes 47, 48, 50 and 54 become zero and boxes
    // 51 to 53 are left out. Box 57 is still subtracted in box 58.
    const bool q123 = EsTrimestre1a3(periode);
    const bool q4 = periode == peTrimestre4;
    QList<std::pair<int, Money>> nous;
    const Money c27 = Suma(t, {3, 6, 9, 11, 13, 15, 18, 21, 24, 26});
    const Money c45 = Suma(t, {29, 31, 33, 35, 37, 39, 41, 42, 43, 44});
    const Money c46 = c27 - c45;
    const Money c47 = q123 ? Suma(t, {"D_1IC_A", "D_2IC_A", "D_3IC_A", "D_4IC_A", "D_1F", "D_2F", "D_3F", "D_4F"})
                           : Money();
    const Money c48 = q4 ? Suma(t, {"D_1CARS_B", "D_2CARS_B", "D_3CARS_B", "D_4CARS_B", "D_1M", "D_2M", "D_3M", "D_4M"})
                         : Money();
    const Money c50 = q4 ? c48 - Valor(t, 49) : Money();
    // The first three quarters start from the payments on account in 47, the fourth from the
    // annual result in 50, and both add boxes 51 to 53.
    const Money c54 = q123 ? c47 + Suma(t, {51, 52, 53}) : q4 ? c50 + Suma(t, {51, 52, 53}) : Money();
    const Money c57 = Suma(t, {55, 56});
    const Money c58 = c54 - c57;
    const Money c64 = c46 + c58 + Valor(t, 76);
    // When neither a percentage nor an attributed amount is stored, the whole result is taken as
    // attributable. If box 66 holds an amount, the percentage read is kept, even a zero.
    const Money c65 = percentatgeLlegit.isZero() && atribuibleLlegit.isZero() ? Money(100) : percentatgeLlegit;
    const Money c66 = PartAtribuible303(c64, c65);
    // With 1000 in box 64 and 60 % in box 65, box 66 is 600. An earlier balance of 100 in box 67
    // then leaves 500 in box 69, and box 70 is subtracted last to give 71.
    const Money c69 = c66 + Valor(t, 77) - Valor(t, 67) + Valor(t, 68);
    const Money c71 = c69 - Valor(t, 70);
    // The yearly volume of operations is only totalled in the last period of the year, the fourth
    // quarter or December; in the others the box is zero.
    const Money c88 = q4 || periode == peMes12
                          ? Suma(t, {80, 81, 93, 94, 83, 84, 85, 86, 95, 96, 97, 98}) - Suma(t, {79, 99})
                          : Money();
    const Money c717 = Suma(t, {701, 703, 705, 707, 709, 711, 713, 715, 716});
    const Money c735 = Suma(t, {719, 721, 723, 725, 727, 729, 731, 733, 734});
    nous << std::pair{65, c65} << std::pair{27, c27} << std::pair{45, c45} << std::pair{46, c46} << std::pair{47, c47}
         << std::pair{48, c48} << std::pair{50, c50} << std::pair{54, c54} << std::pair{57, c57} << std::pair{58, c58}
         << std::pair{64, c64} << std::pair{66, c66} << std::pair{69, c69} << std::pair{71, c71} << std::pair{88, c88}
         << std::pair{717, c717} << std::pair{735, c735};

    // Write-back: a NULL box differs from any value, so a new row gets its zeros stored.
    bool difereix = false;
    // One differing box is enough to stop the search, since the whole list is then written. If
    // none differs, the row is not put into edit for these boxes, and recalculating an unchanged
    // return leaves them alone.
    for (const auto& [casella, valor] : nous) {
        const QVariant guardat = t.FieldByName(Camp(casella));
        if (guardat.isNull() || Money::fromVariant(guardat) != valor) {
            difereix = true;
            break;
        }
    }
    if (difereix) {
        PosaEnEdicio(t);
        for (const auto& [casella, valor] : nous)
            t.SetFieldByName(Camp(casella), valor.toVariant());
        // Boxes 72 and 73 split a negative result, so they are emptied whenever the boxes change
        // and filled again below only if 71 is negative. Otherwise a result that turned positive
        // would keep its old amount to compensate.
        t.SetFieldByName(Camp(72), Money().toVariant());
        t.SetFieldByName(Camp(73), Money().toVariant());
    }

    const QString cobro = t.FieldByName(QStringLiteral("D_COBRO")).toString().trimmed();
    if (c71 >= Money()) {
        if (!cobro.isEmpty()) {
            PosaEnEdicio(t);
            t.SetFieldByName(QStringLiteral("D_COBRO"), QString());
        }
    } else {
        // A negative result is written again even when no box changed, because the choice or the
        // IBAN that decides between 72 and 73 may have.
        PosaEnEdicio(t);
        const QString iban = t.FieldByName(QStringLiteral("D_IBAN")).toString().trimmed();
        // A refund needs all of these at once: D_NUM_DEC at 0, the choice "D", and an IBAN that is
        // neither empty nor "0". With -250 in box 71, 73 then gets 250 and 72 gets 0; if one
        // condition fails it is the other way round.
        const bool tornar = t.FieldByName(QStringLiteral("D_NUM_DEC")).toInt() == 0 && cobro == QLatin1String("D")
                            && !iban.isEmpty() && iban != QLatin1String("0");
        const Money absolut = -c71;
        t.SetFieldByName(Camp(72), (tornar ? Money() : absolut).toVariant());
        t.SetFieldByName(Camp(73), (tornar ? absolut : Money()).toVariant());
    }

    // The payment choice follows the stored result.
    const Money guardat71 = Valor(t, 71);
    // Read again because the branch above may have just cleared it. A negative result without a
    // valid choice falls back to "C", and any other result must have none.
    const QString cobroActual = t.FieldByName(QStringLiteral("D_COBRO")).toString().trimmed();
    QString volgut;
    if (guardat71 < Money())
        volgut = cobroActual == QLatin1String("D") || cobroActual == QLatin1String("C") ? cobroActual
                                                                                         : QStringLiteral("C");
    if (cobroActual != volgut) {
        PosaEnEdicio(t);
        t.SetFieldByName(QStringLiteral("D_COBRO"), volgut);
    }

    if (!Editant(t))
        return false;
    if (estatEntrada != dsEdit && estatEntrada != dsInsert)
        t.Post();
    return true;
}

}  // namespace

bool Recalcula303(tM72Taula& parTaulaDeclaracio)
{
    // Without a connection there is no transaction to open, so the boxes are computed directly on
    // the table.
    if (!parTaulaDeclaracio.Connection)
        return CalculaIGrava303(parTaulaDeclaracio);
    // The breakdown totals and the boxes computed from them are stored together: a return
    // never holds the one without the other.
    DbTransactionScope transaccio(*parTaulaDeclaracio.Connection);
    try {
        const bool escrit = CalculaIGrava303(parTaulaDeclaracio);
        transaccio.Commit();
        return escrit;
    } catch (const EM72Error&) {
        TornaAlGuardat(parTaulaDeclaracio, transaccio);
        throw;
    }
}

bool DesglosQuadra303(const tM72Taula& parTaula, int parParella, const Money& parBase, const Money& parQuota)
{
    // Pair 0 is boxes 28 and 29, pair 5 is boxes 38 and 39.
    const int casellaBase = 28 + 2 * parParella;
    bool algunBase = false;
    bool algunQuota = false;
    const Money sumaBase = SumaDesglos(parTaula, casellaBase, &algunBase);
    const Money sumaQuota = SumaDesglos(parTaula, casellaBase + 1, &algunQuota);
    // Without any breakdown there is nothing to contradict, so typed totals are accepted. As soon
    // as either side has one, both are compared exactly: a broken-down base with no quota amounts
    // matches only a quota of zero.
    if (!algunBase && !algunQuota)
        return true;
    return parBase == sumaBase && parQuota == sumaQuota;
}

bool ValidaCNAE303(const QString& parValor)
{
    if (parValor.trimmed().isEmpty())
        return true;
    // The length is that of the text as typed, blanks included, so "12 " passes this check and is
    // then turned down by the digit test.
    if (parValor.size() != 3)
        return false;
    for (QChar c : parValor)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool ValidaTipusProrrata303(QString& parValor)
{
    // The caller's text is changed to upper case even when it is then rejected. Blanks are ignored
    // for the comparison only and remain in the text.
    parValor = parValor.toUpper();
    const QString valor = parValor.trimmed();
    return valor.isEmpty() || valor == QLatin1String("E") || valor == QLatin1String("G");
}

bool ValidaImportPositiu303(const QString& parValor)
{
    return TexteAMoneda(parValor) >= Money();
}

bool ValidaPercentatge303(const QString& parValor)
{
    const Money valor = TexteAMoneda(parValor);
    return valor >= Money() && valor <= Money(100);
}

bool EpigrafCapAlFitxer(const QString& parValor)
{
    // The dots do not count towards the four characters: "659.4" fits and "504.81" does not.
    return QString(parValor.trimmed()).remove(u'.').size() <= 4;
}

// A valid result does not imply a description. An empty epigraph is accepted, and without the
// installed list only the form is checked; in both cases parTrobat stays false and parDescripcio
// is left untouched.
bool ValidaEpigraf303(const QString& parValor, const QString& parClau, QString& parDescripcio, bool& parTrobat,
                      bool& parSenseLlista)
{
    parTrobat = false;
    parSenseLlista = !LlistaInstallacioDisponible(QString::fromLatin1(cFitxerIAE));
    if (parValor.trimmed().isEmpty())
        return true;
    if (!EpigrafCapAlFitxer(parValor))
        return false;
    if (parSenseLlista)
        return EsFormaEpigrafIAE(parValor.trimmed());
    // A key that reads as 0 uses list 1.
    const int clau = TexteAEnter(parClau);
    const QString separador(QChar(1));
    for (const QString& item : DonaEpigrafsIAE(QString::number(clau == 0 ? 1 : clau))) {
        const qsizetype posicio = item.indexOf(separador);
        // Each item is the code, a character 1 and the description. An item without that separator
        // gives -1, for which left returns the whole text, so it can still match and gets an empty
        // description.
        if (item.left(posicio) != parValor)
            continue;
        parDescripcio = posicio < 0 ? QString() : item.mid(posicio + 1).left(300);
        parTrobat = true;
        return true;
    }
    return false;
}

// Builds what EscriuDesglosIVA later reads back, so the keys of both must agree. For pair 0,
// CampoBase is D_028 and the amounts at 21 % travel as BASE21 and QUOTA21. The field names go
// along so that the pair number is not needed on the way back.
tM72Opcions OpcionsDesglosIVA(const tM72Taula& parTaula, int parParella)
{
    tM72Opcions opcions;
    const int casellaBase = 28 + 2 * parParella;
    const tSeccioDesglos& seccio = cSeccionsDesglos[parParella];
    opcions.fPosaValorOpcio(QStringLiteral("Titulo"),
                            QString::fromUtf8(seccio.Seccio) + u'/' + QString::fromUtf8(seccio.Fila));
    opcions.fPosaValorOpcio(QStringLiteral("CampoBase"), Camp(casellaBase));
    opcions.fPosaValorOpcio(QStringLiteral("CampoCuota"), Camp(casellaBase + 1));
    opcions.fPosaValorOpcio(QStringLiteral("CasillaBase"), QStringLiteral("[%1]").arg(casellaBase));
    opcions.fPosaValorOpcio(QStringLiteral("CasillaCuota"), QStringLiteral("[%1]").arg(casellaBase + 1));
    for (const QString& sufix : SufixosDesglos303()) {
        const QString tipus = sufix.mid(1);
        opcions.fPosaValorOpcio(QStringLiteral("BASE") + tipus, Valor(parTaula, Camp(casellaBase) + sufix).toVariant());
        opcions.fPosaValorOpcio(QStringLiteral("QUOTA") + tipus,
                                Valor(parTaula, Camp(casellaBase + 1) + sufix).toVariant());
    }
    // The totals are those stored in the boxes, not the sum of the rates, so a total typed without
    // breakdown is shown as it is.
    opcions.fPosaValorOpcio(QStringLiteral("SumaBase"), Valor(parTaula, casellaBase).toVariant());
    opcions.fPosaValorOpcio(QStringLiteral("SumaCuota"), Valor(parTaula, casellaBase + 1).toVariant());
    return opcions;
}

namespace {

void EscriuDesglosIVA(tM72Taula& parTaula, const tM72Opcions& parOpcions)
{
    if (!Editant(parTaula))
        parTaula.Edit();
    const QString campBase = parOpcions.fBuscaValorOpcio(QStringLiteral("CampoBase")).toString();
    const QString campQuota = parOpcions.fBuscaValorOpcio(QStringLiteral("CampoCuota")).toString();
    // The rate is what follows the prefix: BASE21 with the field D_028 is written to D_028_21.
    // Rates missing from the options keep their stored amount.
    for (const tM72Opcio& opcio : parOpcions.fOpcions) {
        // "SumaBase" is no rate: only the upper-case keys are.
        if (opcio.Clau.startsWith(QLatin1String("BASE")))
            parTaula.SetFieldByName(campBase + u'_' + opcio.Clau.mid(4), Money::fromVariant(opcio.Valor).toVariant());
        else if (opcio.Clau.startsWith(QLatin1String("QUOTA")))
            parTaula.SetFieldByName(campQuota + u'_' + opcio.Clau.mid(5), Money::fromVariant(opcio.Valor).toVariant());
    }
    // The totals are needed even though the recalculation adds the rates up: it skips a box whose
    // rates are all zero, and then this total is the one that stands.
    parTaula.SetFieldByName(campBase,
                            Money::fromVariant(parOpcions.fBuscaValorOpcio(QStringLiteral("SumaBase"))).toVariant());
    parTaula.SetFieldByName(campQuota,
                            Money::fromVariant(parOpcions.fBuscaValorOpcio(QStringLiteral("SumaCuota"))).toVariant());
}

}  // namespace

void GravaDesglosIVA(tM72Taula& parTaula, const tM72Opcions& parOpcions)
{
    const tM72EstatTaula entrada = parTaula.State();
    // Decides who finishes the row. A caller's own edit is neither posted nor cancelled here.
    const bool editava = entrada == dsEdit || entrada == dsInsert;
    // The breakdown, its totals and the boxes computed from them are stored together.
    std::optional<DbTransactionScope> transaccio;
    if (parTaula.Connection)
        transaccio.emplace(*parTaula.Connection);
    try {
        // Writing leaves the row in edit, so Recalcula303 takes it for a caller's edit and does
        // not post. The single post below then stores the breakdown and all the boxes in one go.
        EscriuDesglosIVA(parTaula, parOpcions);
        Recalcula303(parTaula);
        if (!editava && Editant(parTaula))
            parTaula.Post();
        if (transaccio)
            transaccio->Commit();
    } catch (const EM72Error&) {
        // The cancel has to come first: TornaAlGuardat refreshes only a table in browse state, and
        // one still in edit would go on showing the failed amounts.
        if (!editava && Editant(parTaula))
            parTaula.Cancel();
        if (transaccio)
            TornaAlGuardat(parTaula, *transaccio);
        throw;
    }
}

Money ACompensarSeguent303(const QVariant& parResultat, const QVariant& parACompensar, const QVariant& parCobro)
{
    // With -250 in box 71, 250 is carried if it stands in box 72, and nothing if it was granted as
    // a refund, because 72 is then zero.
    if (Money::fromVariant(parResultat) >= Money())
        return Money();
    // [72] holds what is left to compensate; a refund granted holds it in [73] instead.
    Q_UNUSED(parCobro);
    return Money::fromVariant(parACompensar);
}

bool TraspassaPeriodeSeguent303(tM72DadesDeThread& parContext, const tM72Taula& parTaula, bool parEmpresaSII)
{
    const tPeriode periode = PeriodeDeCodi(parTaula.FieldByName(QStringLiteral("D_PERIODO")).toString().trimmed());
    return TraspassaPeriodeSeguent303Devolucio(parContext, parTaula, EsDeclaracioMensual(parEmpresaSII, periode));
}

bool TraspassaPeriodeSeguent303Devolucio(tM72DadesDeThread& parContext, const tM72Taula& parTaula,
                                         bool parRegimDevolucio)
{
    const tPeriode periode = PeriodeDeCodi(parTaula.FieldByName(QStringLiteral("D_PERIODO")).toString().trimmed());
    // The fourth quarter and December have no following period in the same year. That counts as
    // success, with nothing written.
    const bool ambSeguent = EsTrimestre1a3(periode) || (periode >= peMes01 && periode <= peMes11);
    if (!ambSeguent)
        return true;
    // Needs the quarters and the months to be consecutive in tPeriode, so that adding one gives
    // the next quarter or the next month.
    const tPeriode seguent = tPeriode(int(periode) + 1);
    const int empresa = parTaula.FieldByName(QStringLiteral("D_EMPRESA")).toInt();
    tM72Opcions opcions = DbParams(
        {{QStringLiteral("D_EMPRESA"), empresa},
         {QStringLiteral("D_PERIODO"), TexteCodiPeriode(seguent)},
         {QStringLiteral("D_REG_DEV"), parRegimDevolucio ? QStringLiteral("S") : QStringLiteral("N")},
         {QStringLiteral("D_067"), ACompensarSeguent303(parTaula.FieldByName(QStringLiteral("D_071")),
                                                        parTaula.FieldByName(QStringLiteral("D_072")),
                                                        parTaula.FieldByName(QStringLiteral("D_COBRO")))
                                       .toVariant()}});
    DbConnection& connexio = parContext.GetConnexioEmpresa();
    // The next return's carried amount and its boxes computed from it, together.
    DbTransactionScope transaccio(connexio);
    // Only a next return with no date and with D_NUM_DEC at 0 receives the amount, so one that
    // already has a date keeps its box 67.
    if (!ExecutaSQLAmbOpcions({QStringLiteral("UPDATE TX303 SET") + cCRLF + QStringLiteral("D_REG_DEV=:D_REG_DEV,D_067=:D_067")
                                   + cCRLF
                                   + QStringLiteral("WHERE (D_FECHA IS NULL) AND (D_EMPRESA=:D_EMPRESA) AND "
                                                    "(D_PERIODO=:D_PERIODO) AND (D_NUM_DEC=0)")},
                              opcions, &connexio))
        return false;
    tM72Taula seguentTaula(&parContext);
    seguentTaula.Connection = &connexio;
    seguentTaula.TableName = QStringLiteral("TX303");
    seguentTaula.SetFilter(QStringLiteral("(D_EMPRESA=:E) AND (D_PERIODO=:P) AND (D_NUM_DEC=0)"),
                           DbParams({{QStringLiteral("E"), empresa}, {QStringLiteral("P"), TexteCodiPeriode(seguent)}}));
    seguentTaula.SetFiltered(true);
    seguentTaula.Open();
    // There may be no next return yet, and then nothing is recalculated. Box 67 enters box 69 and
    // through it the result, but the change stops at this return: the period after it is not
    // updated from here.
    if (!seguentTaula.IsEmpty())
        Recalcula303(seguentTaula);
    seguentTaula.Close();
    transaccio.Commit();
    return true;
}
