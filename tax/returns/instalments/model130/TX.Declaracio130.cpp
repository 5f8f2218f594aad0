/*
 * Computes the boxes of a model 130 return and fills them when a return is copied or imported from
 * the books. CalculaCaselles130 holds the arithmetic; Recalcula130 applies it to a table row and
 * RecalculaRegistre130 to a record in memory, both after EsCeutaMelilla130 has picked the rates.
 * Copying sets the carried-over boxes first and recomputes last. An import turns the book figures
 * into boxes, writes them with one UPDATE and then recomputes the stored row, so the row has to
 * exist beforehand. Money amounts read as null count as zero throughout.
 */
#include "TX.Declaracio130.h"

#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "LG.Calculs.PagamentFraccionat.Model130.h"
#include "M72.BD.SQL.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Missatges.h"
#include "M72.Defs.Taula.h"
#include "TX.ImportacioGermans.h"
#include "TX.Defs.VarTX.h"
#include "TX.ProcessosImportacioLEDGA.h"

std::function<bool(int parText)> OnPreguntaSiNo130;

namespace {

// Must list exactly the boxes that CalculaCaselles130 assigns. Both recalculation functions store
// from this list, so a computed box left out of it would be worked out but never saved, and
// Recalcula130 would not notice that it had changed.
const int cCalculades[] = {3, 4, 7, 9, 11, 12, 14, 17, 19};

// Pads the box number to three digits: box 3 gives D_003 and box 19 gives D_019.
QString Camp(int parCasella)
{
    return QStringLiteral("D_%1").arg(parCasella, 3, 10, QLatin1Char('0'));
}

Money Import(const QVariant& parValor)
{
    return parValor.isNull() ? Money() : Money::fromVariant(parValor);
}

// A cent is 100 Money units, so the result also serves as a rate: Cent(20) is 0.20, the 20 %
// factor, and Cent(1) is 0.01.
Money Cent(qint64 parCentims)
{
    return Money::fromUnits(parCentims * 100);
}

bool CeutaMelillaDeLocalitat(const QString& parLocalitat)
{
    // Looks at the first five characters only and needs all five to be digits. "51001 Ceuta"
    // passes; "5100 Ceuta" yields four digits and "Ceuta" none, so both give false.
    QString digits;
    for (const QChar c : parLocalitat.left(5))
        if (c.isDigit())
            digits += c;
    return digits.size() == 5 && (digits.startsWith(QLatin1String("51")) || digits.startsWith(QLatin1String("52")));
}

tCaselles130 CasellesDeRegistre(const tTXRegistre& parRegistre)
{
    // Index 0 keeps its zero value, which lets the box number be used directly as the index.
    tCaselles130 c{};
    for (int i = 1; i <= 19; ++i)
        c[i] = Import(parRegistre.Valor(Camp(i)));
    return c;
}

}  // namespace

void RecalculaRegistre130(tM72DadesDeThread& parThread, tTXRegistre& parDesti)
{
    tCaselles130 c = CasellesDeRegistre(parDesti);
    CalculaCaselles130(c, EsCeutaMelilla130(parThread.GetConnexioEmpresa(),
                                            parDesti.Valor(QStringLiteral("D_EMPRESA")).toInt()));
    // Typed boxes are left as they are in the record; just the computed ones are put back.
    for (const int i : cCalculades)
        parDesti.Posa(Camp(i), c[i].toVariant());
}

void CalculaCaselles130(tCaselles130& c, bool parCeutaMelilla)
{
    // The order matters, since each box reads ones computed above it. With box 1 = 10000, box 2 =
    // 4000, box 5 = 300, box 6 = 100, box 13 = 100 and the rest zero, at the general rate: box 3 =
    // 6000, box 4 = 1200, box 7 = 800, box 12 = 800, box 14 = 700, and boxes 17 and 19 = 700.
    c[3] = c[1] - c[2];
    // A loss pays nothing, so box 4 is zero, yet box 3 keeps its negative value.
    c[4] = c[3] > Money() ? ArrodoneixCentims(c[3] * (parCeutaMelilla ? Cent(10) : Cent(20))) : Money();
    c[7] = c[4] - c[5] - c[6];
    c[9] = ArrodoneixCentims(c[8] * (parCeutaMelilla ? Cent(1) : Cent(2)));
    c[11] = c[9] - c[10];
    c[12] = c[7] + c[11];
    // The floor at zero applies here and not to box 7, which may stay negative. Boxes 14, 17 and
    // 19 are derived afterwards and can still fall below zero, for example when the deduction in
    // box 13 exceeds box 12.
    if (c[12] < Money())
        c[12] = Money();
    c[14] = c[12] - c[13];
    c[17] = c[14] - c[15] - c[16];
    c[19] = c[17] - c[18];
}

bool EsCeutaMelilla130(DbConnection& parConnexio, int parEmpresa)
{
    auto q = parConnexio.Open(QStringLiteral("SELECT E_LOC_FIS,E_LOCALID FROM TXEMP WHERE E_NUMERO=:par0"),
                              DbParams({{"par0", parEmpresa}}));
    if (!q->Next())
        return false;
    const QString fiscal = q->Value(0).toString();
    // A filled-in tax locality decides alone: if it lies outside Ceuta and Melilla, the ordinary
    // locality is not consulted.
    if (!fiscal.trimmed().isEmpty())
        return CeutaMelillaDeLocalitat(fiscal);
    return CeutaMelillaDeLocalitat(q->Value(1).toString());
}

bool Recalcula130(tM72Taula& parTaula)
{
    // Taken before anything is changed, because Edit below alters the state and the function must
    // remember whether the caller had already opened the row for editing.
    const bool editava = parTaula.State() == dsEdit || parTaula.State() == dsInsert;
    tCaselles130 c{};
    for (int i = 1; i <= 19; ++i)
        c[i] = Import(parTaula.FieldByName(Camp(i)));
    // A table without its own connection falls back to the main thread's company connection, used
    // here to look up the territory.
    DbConnection& connexio = parTaula.Connection ? *parTaula.Connection : ThreadPrincipal()->GetConnexioEmpresa();
    CalculaCaselles130(c, EsCeutaMelilla130(connexio, parTaula.FieldByName(QStringLiteral("D_EMPRESA")).toInt()));
    bool igual = true;
    for (const int i : cCalculades) {
        const QVariant guardat = parTaula.FieldByName(Camp(i));
        // A null computed box counts as different even when its new value is zero, so a row that
        // was never computed gets explicit zeros.
        igual = igual && !guardat.isNull() && Money::fromVariant(guardat) == c[i];
    }
    if (igual)
        return false;
    if (!editava)
        parTaula.Edit();
    for (const int i : cCalculades)
        parTaula.SetFieldByName(Camp(i), c[i].toVariant());
    if (!editava)
        parTaula.Post();
    return true;
}

Money MagnitutReferencia130(tM72DadesDeThread& parContext, int parEmpresa)
{
    DbConnection& anterior = parContext.ConnexioEmpresaAnterior();
    if (!anterior.Connected())
        return cRendimentNoDisponible130;
    // Descending return number puts the latest fourth-quarter return first, so one Next is enough.
    auto q = anterior.Open(
        QStringLiteral("SELECT D_003 FROM TX130 WHERE (D_EMPRESA=:par0) AND (D_PERIODO='4T') ORDER BY D_NUM_DEC DESC"),
        DbParams({{"par0", parEmpresa}}));
    if (!q->Next())
        return cRendimentNoDisponible130;
    const Money valor = Import(q->Value(0));
    // Zero is not passed on as a yield: DeduccioRendiments130 of zero is the amount
    // ValidaDeduccio130 uses as the upper limit of box 13, so an empty reference must stay
    // distinguishable from a low one.
    return valor.isZero() ? cRendimentNoDisponible130 : valor;
}

bool ValidaDeduccio130(tM72DadesDeThread& parContext, int parEmpresa, QString& parText)
{
    // parText is both input and output. The range is checked first, and a blank that passes is
    // then replaced by the deduction for the reference yield; text with content is left as typed.
    const Money valor = TexteAMoneda(parText);
    if (valor < Money() || valor > DeduccioRendiments130(Money()))
        return false;
    if (parText.trimmed().isEmpty())
        parText = MonedaATexte(DeduccioRendiments130(MagnitutReferencia130(parContext, parEmpresa)));
    return true;
}

bool ValidaNegatius130(const Money& parCasella14, const QString& parText)
{
    const Money valor = TexteAMoneda(parText);
    // With box 14 at 700, a text of 700 is accepted and 700.01 refused; with box 14 at 0 or below,
    // only a zero amount passes.
    if (!(parCasella14 > Money()))
        return valor.isZero();
    return valor <= parCasella14;
}

tTXConjuntTipusImportacionsDisponibles tTX72ProcessosImportacio130::DonaTipusImportacionsDisponibles(
    tM72DadesDeThread& parThread, int parNumEmpresaFormulari, tPeriode parPeriodeFormulari,
    bool parComplementariaFormulari, const QString& parNomPestanyaOrigen) const
{
    tTXConjuntTipusImportacionsDisponibles tipus = tTXProcessosImportacio::DonaTipusImportacionsDisponibles(
        parThread, parNumEmpresaFormulari, parPeriodeFormulari, parComplementariaFormulari, parNomPestanyaOrigen);
    // Adds the accounting import to whatever the base class offers for this form.
    tipus.insert(tTXImportacio_LEDGA7);
    return tipus;
}

void tTX72ProcessosImportacio130::CopiaCampsDeclaracio(tM72DadesDeThread& parThread, const QString& parNomTaula,
                                                       const tTXRegistre& parOrigen, tTXRegistre& parDesti) const
{
    // The base copy runs first, since the code below reads the target's company, period and number
    // and overwrites some of its boxes. Tables other than TX130 need nothing more.
    tTXProcessosImportacio::CopiaCampsDeclaracio(parThread, parNomTaula, parOrigen, parDesti);
    if (parNomTaula.compare(QLatin1String("TX130"), Qt::CaseInsensitive) != 0)
        return;
    DbConnection& connexio = parThread.GetConnexioEmpresa();
    const int empresa = parDesti.Valor(QStringLiteral("D_EMPRESA")).toInt();
    const QString periode = parDesti.Valor(QStringLiteral("D_PERIODO")).toString().trimmed();
    const int numDec = parDesti.Valor(QStringLiteral("D_NUM_DEC")).toInt();
    // Same period and a number above 0 means a complementary return. Its box 18 must hold what the
    // period's dated returns have already declared, and the carried-over boxes are left as copied.
    if (parOrigen.Valor(QStringLiteral("D_PERIODO")).toString().trimmed() == periode && numDec > 0) {
        // Box 19 is already net of box 18, so the sum gives the running total: a first return of
        // 500 and a complementary one that added 100 give 600. With no dated return, SUM yields
        // null, which is read as zero.
        auto q = connexio.Open(QStringLiteral("SELECT SUM(D_019) AS D_019 FROM TX130 WHERE D_EMPRESA=:pEMPRESA AND "
                                              "D_PERIODO=:pPERIODO AND D_FECHA IS NOT NULL"),
                               DbParams({{"pEMPRESA", empresa}, {"pPERIODO", periode}}));
        const Money presentades = q->Next() ? Import(q->Value(0)) : Money();
        // Null is tested separately because Import turns it into zero, and a null box 18 would
        // otherwise look equal to a total of zero and stay empty.
        if (Import(parDesti.Valor(QStringLiteral("D_018"))) != presentades || parDesti.Valor(QStringLiteral("D_018")).isNull()) {
            parDesti.Posa(QStringLiteral("D_018"), presentades.toVariant());
            RecalculaRegistre130(parThread, parDesti);
        }
        return;
    }
    parDesti.Posa(QStringLiteral("D_013"), DeduccioRendiments130(MagnitutReferencia130(parThread, empresa)).toVariant());
    // Only the latest return of each earlier period counts: a complementary return replaces
    // the one it complements.
    auto q = connexio.Open(QStringLiteral("SELECT * FROM TX130 WHERE (D_EMPRESA=:D_EMPRESA) AND (D_PERIODO<:D_PERIODO) "
                                          "ORDER BY D_NUM_DEC DESC,D_PERIODO DESC"),
                           DbParams({{"D_EMPRESA", empresa}, {"D_PERIODO", periode}}));
    // Rows come sorted by return number before period, so those of different periods interleave
    // (2T/1, 1T/1, 2T/0, 1T/0). Comparing with the preceding row would not detect repeats; the set
    // does, and the first row met for a period has its highest number.
    QSet<QString> vistos;
    Money anteriors, prestecs, negatius;
    while (q->Next()) {
        const tTXRegistre r = tTXRegistre::DeConsulta(*q);
        const QString periodeAnterior = r.Valor(QStringLiteral("D_PERIODO")).toString().trimmed();
        if (vistos.contains(periodeAnterior))
            continue;
        vistos.insert(periodeAnterior);
        const Money c07 = Import(r.Valor(QStringLiteral("D_007")));
        // Negative instalments do not reduce the total. If 1T has box 7 = 800 and box 16 = 100,
        // and 2T has box 7 = -50 and box 16 = 0, box 5 of 3T becomes 800 - 100 = 700.
        if (c07 > Money())
            anteriors += c07;
        prestecs += Import(r.Valor(QStringLiteral("D_016")));
        const Money c19 = Import(r.Valor(QStringLiteral("D_019")));
        if (c19 < Money())
            negatius += -c19 - Import(r.Valor(QStringLiteral("D_015")));
    }
    parDesti.Posa(QStringLiteral("D_005"), (anteriors - prestecs).toVariant());
    parDesti.Posa(QStringLiteral("D_015"), negatius.toVariant());
    // Has to come after boxes 13, 5 and 15 are set, as boxes 7, 14, 17 and 19 depend on them.
    RecalculaRegistre130(parThread, parDesti);
}

bool tTX72ProcessosImportacio130::Importa1EmpresaDeLEDGA7Comunera(
    int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7, tPeriode parPeriodeDesti, bool parEsComplementariaDesti,
    int parDeclaracioDesti, int parEmpresaComunera, const Money& parPercentatge, const QString& parModalitat,
    const QString& parTipus, tTXErrorsImportacio& parTaulaTemporalErrors) const
{
    Q_UNUSED(parEmpresaComunera);
    tTXProcessosImportacio::Importa1EmpresaDeLEDGA7Comunera(parEmpresa, parDadesThreadLEDGA7, parPeriodeDesti,
                                                            parEsComplementariaDesti, parDeclaracioDesti,
                                                            parEmpresaComunera, parPercentatge, parModalitat, parTipus,
                                                            parTaulaTemporalErrors);
    tM72DadesDeThread* principal = ThreadPrincipal();
    if (!principal)
        return false;
    const int exercici = principal->ValorINI(QStringLiteral("I_EJERCIC")).toString().trimmed().left(4).toInt();
    QDate primera, darrera;
    // Only the four quarters are accepted, and modality and type must both be filled in.
    // DemanaDadesComunera returns them blank when the company has no valid choice stored, and that
    // import stops here.
    if (!DonaDatesPeriode(exercici, parPeriodeDesti, primera, darrera) || parPeriodeDesti < peTrimestre1
        || parPeriodeDesti > peTrimestre4 || parModalitat.trimmed().isEmpty() || parTipus.trimmed().isEmpty())
        return false;
    // Gives 1 to 4 by distance from peTrimestre1, which relies on the quarter values being
    // consecutive.
    const int trimestre = int(parPeriodeDesti) - int(peTrimestre1) + 1;
    // Only the first quarter reads the previous exercise's books.
    if (trimestre > 1)
        parDadesThreadLEDGA7.ConnexioEmpresaAnterior().Disconnect();
    const int idioma = principal->ValorUSU(QStringLiteral("U_IDIOMA")).toInt() == 2 ? 2 : 1;
    tFiguresPagamentFraccionat130 f;
    CalculaPagamentFraccionat130(parDadesThreadLEDGA7, parModalitat.trimmed(), parTipus.trimmed(), trimestre, idioma, f);
    DbConnection& connexio = principal->GetConnexioEmpresa();
    // Box 13 is settled before the write; in the first quarter this may put a question to the
    // user.
    const Money deduccio = DeduccioImportacio130(connexio, parEmpresa, trimestre, f.Deduccio);
    // An ordinary return is addressed as number 0, whatever number the caller passed.
    return EscriuCaselles130(connexio, parEmpresa, parPeriodeDesti, parEsComplementariaDesti ? parDeclaracioDesti : 0,
                             CasellesImportacio130(f, parPercentatge, deduccio), principal->LUsuari());
}

tCaselles130 CasellesImportacio130(tFiguresPagamentFraccionat130 f, const Money& parPercentatge, const Money& parDeduccio)
{
    // A co-owner declares its share; the deduction and the negative results are its own.
    if (parPercentatge != Money(100) && !parPercentatge.isZero()) {
        // A percentage of 100 or of zero skips this block and takes the figures whole. At 50 %,
        // income of 10000 and expenses of 4000 become 5000 and 2000, the net yield 3000 and the 20
        // % part 600. Yield and payment are rebuilt from the shares, not scaled themselves, so
        // that the boxes still add up after rounding.
        const auto part = [&](const Money& parImport) { return parImport.percentInCents(parPercentatge); };
        f.Ingressos = part(f.Ingressos);
        f.Despeses = part(f.Despeses);
        f.RendimentNet = f.Ingressos - f.Despeses;
        f.Vint = f.RendimentNet > Money() ? ArrodoneixCentims(f.RendimentNet * Cent(20)) : Money();
        f.Retencions = part(f.Retencions);
        f.PagamentsAnteriors = part(f.PagamentsAnteriors);
        f.Pagament = f.Vint - f.Retencions - f.PagamentsAnteriors;
    }
    // Boxes not assigned below stay at zero and EscriuCaselles130 writes them too. Box 4 carries
    // the general 20 % rate here; the recalculation after the write corrects it for Ceuta and
    // Melilla.
    tCaselles130 c{};
    c[1] = f.Ingressos;
    c[2] = f.Despeses;
    c[3] = f.RendimentNet;
    c[4] = f.Vint;
    c[5] = f.PagamentsAnteriors;
    c[6] = f.Retencions;
    c[7] = f.Pagament;
    c[12] = f.Pagament > Money() ? f.Pagament : Money();
    c[13] = parDeduccio;
    c[14] = c[12] - c[13];
    c[15] = f.NegatiusAplicats;
    c[17] = c[14] - c[15];
    c[19] = c[17];
    return c;
}

Money DeduccioImportacio130(DbConnection& parConnexio, int parEmpresa, int parTrimestre, const Money& parDeduccioCalculada)
{
    if (parTrimestre == 1) {
        // No question is asked when the computed deduction is zero. Without an installed question
        // box, or after a No, the first quarter gets zero.
        if (!parDeduccioCalculada.isZero() && OnPreguntaSiNo130 && OnPreguntaSiNo130(cTextPreguntaDeduccio130))
            return parDeduccioCalculada;
        return Money();
    }
    // Later quarters repeat box 13 of the latest 1T return so that the deduction stays the same
    // through the year; with no such return it is zero.
    auto q = parConnexio.Open(QStringLiteral("SELECT COALESCE(D_013,0.00) FROM TX130 WHERE (D_EMPRESA=:D_EMPRESA) AND "
                                             "(D_PERIODO='1T') ORDER BY D_EMPRESA,D_PERIODO,D_NUM_DEC DESC"),
                              DbParams({{"D_EMPRESA", parEmpresa}}));
    return q->Next() ? Import(q->Value(0)) : Money();
}

bool EscriuCaselles130(DbConnection& parConnexio, int parEmpresa, tPeriode parPeriode, int parNumDec,
                       const tCaselles130& c, const QString& parUsuari)
{
    tM72Opcions valors;
    QStringList assignacions;
    for (int i = 1; i <= 19; ++i) {
        valors.fPosaValorOpcio(Camp(i), c[i].toVariant());
        // Builds pairs such as D_001=:D_001; the parameter has the same name as its column, so the
        // values set above bind by name.
        assignacions << Camp(i) + QStringLiteral("=:") + Camp(i);
    }
    valors.fPosaValorOpcio(QStringLiteral("D_USUARIO"), parUsuari);
    valors.fPosaValorOpcio(QStringLiteral("D_EMPRESA"), parEmpresa);
    valors.fPosaValorOpcio(QStringLiteral("D_PERIODO"), TexteCodiPeriode(parPeriode));
    valors.fPosaValorOpcio(QStringLiteral("D_NUM_DEC"), parNumDec);
    const QString sql = QStringLiteral("UPDATE TX130 SET ") + assignacions.join(u',')
                        + QStringLiteral(",D_USUARIO=:D_USUARIO WHERE (D_EMPRESA=:D_EMPRESA) AND (D_PERIODO=:D_PERIODO) "
                                         "AND (D_NUM_DEC=:D_NUM_DEC)");
    const bool resposta = ExecutaSQLAmbOpcions({sql}, valors, &parConnexio);
    // Reads back the row just addressed, using the same three keys, and recomputes it with the
    // company's own rates. A net yield of 6000 in Ceuta is written with box 4 = 1200 and ends at
    // 600. The table is in browse state, so Recalcula130 edits and posts by itself.
    tM72Taula taula(ThreadPrincipal());
    taula.Connection = &parConnexio;
    taula.TableName = QStringLiteral("TX130");
    taula.SetFilter(QStringLiteral("(D_EMPRESA=:e) AND (D_PERIODO=:p) AND (D_NUM_DEC=:n)"),
                    DbParams({{"e", parEmpresa}, {"p", TexteCodiPeriode(parPeriode)}, {"n", parNumDec}}));
    taula.SetFiltered(true);
    taula.Open();
    if (!taula.IsEmpty())
        Recalcula130(taula);
    // Reports the outcome of the UPDATE; whether the recalculation changed anything does not
    // affect it.
    return resposta;
}

void InstallaImportador130()
{
    // Registers a factory, so each request for the importer gets a new object owned by the
    // requester.
    RegistraImportadorModel(QStringLiteral("130"), [] { return std::make_unique<tTX72ProcessosImportacio130>(); });
}

bool tTX72ProcessosImportacio130::DemanaDadesComunera(int parEmpresa, int& parEmpresaComunera, Money& parPercentatge,
                                                      QString& parModalitat, QString& parTipus) const
{
    tM72DadesDeThread* context = ThreadPrincipal();
    // True here means "go on": with no context, no installed dialog or no row for the company, the
    // output parameters keep the values the caller gave them.
    if (!context || !OnDemanaDadesComunera130)
        return true;
    DbConnection& connexio = context->GetConnexioEmpresa();
    const tM72Opcions proposta = PropostaComunera130(connexio, parEmpresa);
    if (proposta.Count() == 0)
        return true;
    if (!OnDemanaDadesComunera130(proposta))
        return false;
    // What the dialog stored, as the import will read it.
    const tM72Opcions desades = PropostaComunera130(connexio, parEmpresa);
    parEmpresaComunera = desades.fBuscaValorOpcio(QStringLiteral("Empresa_Comunera")).toInt();
    parPercentatge = Money::fromVariant(desades.fBuscaValorOpcio(QStringLiteral("Porcentaje_Comunera")));
    const int modalitat = desades.fBuscaValorOpcio(QStringLiteral("Modalidad_Comunera")).toInt();
    const int tipus = desades.fBuscaValorOpcio(QStringLiteral("Tipo_Comunera")).toInt();
    // Turns the radio position back into its letter, the reverse of PosicioRadio. Any position
    // other than 0 or 1, such as -1 for no choice, becomes a blank, which the import rejects.
    parModalitat = modalitat == 0 ? QStringLiteral("N") : modalitat == 1 ? QStringLiteral("S") : QString();
    parTipus = tipus == 0 ? QStringLiteral("E") : tipus == 1 ? QStringLiteral("P") : QString();
    return true;
}
