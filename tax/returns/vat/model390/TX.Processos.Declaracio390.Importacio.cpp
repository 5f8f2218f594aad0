/*
 * Fills the TX390 row of an annual return from one of two sources, the year's accounting totals or
 * the year's 303 returns, and also builds the list that shows differences between 390 and 303.
 * Both imports gather column values in a tM72Opcions, ActualitzaDeclaracio390 turns them into one
 * UPDATE, and RecalculaImportada then runs on the stored row. The row must exist beforehand,
 * because nothing here inserts it. Progress texts, notices and cancellation go through the hooks
 * of the shared EntornImportacio, which are tested before use because they may be unset.
 */
#include "TX.Processos.Declaracio390.Importacio.h"

#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "FilingRecordHelpers.h"
#include "LG.Calculs.IVA.h"
#include "LG.Calculs.RelacioOperacionsAnual.h"
#include "Llistats.Motor.Informe.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"
#include "TX.ImportacioGermans.h"
#include "TX.Processos.Declaracio390.Calcul.h"
#include "TX.Valida.NIF.h"

namespace {

const QString cCRLF = QStringLiteral("\r\n");
// The key with named parameters, for reading a return back. The UPDATE spells the same key with
// question marks, because its values are bound by position.
const QString cClau390 =
    QStringLiteral("WHERE (D_EMPRESA=:D_EMPRESA) AND (D_PERIODO=:D_PERIODO) AND (D_NUM_DEC=:D_NUM_DEC)");

// LlegeixOrigenComptable390 stores the columns under upper-cased names and this lookup is case
// sensitive, so the name passed must be in upper case.
Money Col(const tOrigenComptable390& o, const char* parColumna)
{
    return Money::fromVariant(o.IVA.value(QString::fromLatin1(parColumna)));
}
Money Cols(const tOrigenComptable390& o, std::initializer_list<const char*> parColumnes)
{
    Money s;
    for (const char* c : parColumnes)
        s += Col(o, c);
    return s;
}
// A setting that was not read comes back as an empty string, which the callers cannot tell from a
// blank one.
QString Ini(const tOrigenComptable390& o, const char* parCamp)
{
    return o.IVA.isEmpty() && o.Ini.isEmpty() ? QString() : o.Ini.value(QString::fromLatin1(parCamp)).toString();
}

// Whether the run's error table already holds the heading of that company.
bool TeCapcalera(tM72TaulaMemoria& parTaula, const QString& parCapcalera)
{
    // The stored heading has the company name after the prefix, hence the comparison by its start.
    // The prefix ends in " - ", so "Empresa 1 - " does not match a heading for company 12. The
    // walk moves the table's cursor and does not restore it.
    for (parTaula.First(); parTaula.HasCurrent() && !parTaula.Eof(); parTaula.Next()) {
        if (parTaula.FieldValue(QStringLiteral("ERRORES")).toString().startsWith(parCapcalera))
            return true;
        if (parTaula.Eof())
            break;
    }
    return false;
}

}  // namespace

// ---- Writing a return

bool ActualitzaDeclaracio390(DbConnection& parConnexio, const tM72Opcions& parValors, int parEmpresa,
                             const QString& parPeriode, int parNumDec, bool parDataPoders)
{
    QStringList assignacions;
    QVariantList valors;
    bool poders = false;
    // Texts from the other product are cut to their columns instead of failing the whole update.
    QHash<QString, int> longituds;
    // The column lengths come from the main thread's table definitions. Without a main thread or a
    // TX390 definition the map stays empty and texts are bound uncut.
    if (const tM72DadesDeThread* principal = ThreadPrincipal()) {
        const int index = principal->QuinaTaulaEs(QStringLiteral("TX390"));
        if (index >= 0 && principal->Taules.at(index).DefCamps) {
            const tM72DefinicioCamps& camps = *principal->Taules.at(index).DefCamps;
            for (int i = 0; i < camps.Count(); ++i)
                if (camps[i]->Tipus == tCaracter)
                    longituds.insert(camps[i]->NomCamp.toUpper(), camps[i]->Longitud);
        }
    }
    // Each "=?" added to assignacions needs exactly one value added to valors, in the same order.
    // For example, D_AC00 = "X" and an empty D_FEPR01 give "D_AC00=?,D_FEPR01=NULL" with the
    // single value "X", followed by the three key values.
    for (const tM72Opcio& o : parValors.fOpcions) {
        if (parDataPoders && o.Clau.compare(QLatin1String("D_FEPR01"), Qt::CaseInsensitive) == 0) {
            poders = true;
            // An absent or invalid date is written as a literal NULL. The continue skips the
            // binding below, which would otherwise add a value without a placeholder and shift all
            // the later ones.
            if (o.Valor.isNull() || !o.Valor.toDate().isValid()) {
                assignacions << QStringLiteral("D_FEPR01=NULL");
                continue;
            }
        }
        assignacions << o.Clau + QStringLiteral("=?");
        const auto es = [&o](const char* parCamp) { return o.Clau.compare(QLatin1String(parCamp), Qt::CaseInsensitive) == 0; };
        // A box named as a key column takes the key's value, as its named parameter did.
        if (es("D_EMPRESA"))
            valors << parEmpresa;
        else if (es("D_PERIODO"))
            valors << parPeriode;
        else if (es("D_NUM_DEC"))
            valors << parNumDec;
        else if (o.Valor.typeId() == QMetaType::QString && longituds.contains(o.Clau.toUpper()))
            valors << QVariant(o.Valor.toString().left(longituds.value(o.Clau.toUpper())));
        else
            valors << o.Valor;
    }
    // Covers the caller that asked for the date to be written but supplied none.
    if (parDataPoders && !poders)
        assignacions << QStringLiteral("D_FEPR01=NULL");
    // These three must come last and in this order, to match the placeholders of the WHERE clause.
    valors << parEmpresa << parPeriode << parNumDec;
    // One positional statement: an accumulation of many companies runs the same text, which
    // the connection keeps prepared.
    const QString sql = QStringLiteral("UPDATE TX390") + cCRLF + QStringLiteral("SET ") + assignacions.join(u',') + cCRLF
                        + QStringLiteral("WHERE (D_EMPRESA=?) AND (D_PERIODO=?) AND (D_NUM_DEC=?)");
    // An engine error becomes a false result, and Commit is reached only when the statement has
    // succeeded. Other exception types pass through to the caller.
    try {
        DbTransactionScope transaccio(parConnexio);
        parConnexio.ExecSQLPositional(sql, valors);
        transaccio.Commit();
        return true;
    } catch (const DbEngineError&) {
        return false;
    }
}

// Must follow the UPDATE: it receives only the key of the return, not the values just gathered.
void tTX72ProcessosImportacio390::RecalculaImportada(tM72DadesDeThread& parThread, DbConnection& parConnexio,
                                                     int parEmpresa, const QString& parPeriode, int parNumDec) const
{
    RecalculaDeclaracioImportada390(parThread, parConnexio, parEmpresa, parPeriode, parNumDec);
}

// ---- Origins

tTXConjuntTipusImportacionsDisponibles tTX72ProcessosImportacio390::DonaTipusImportacionsDisponibles(
    tM72DadesDeThread& parThread, int parNumEmpresaFormulari, tPeriode parPeriodeFormulari,
    bool parComplementariaFormulari, const QString& parNomPestanyaOrigen) const
{
    tTXConjuntTipusImportacionsDisponibles tipus = tTXProcessosImportacio::DonaTipusImportacionsDisponibles(
        parThread, parNumEmpresaFormulari, parPeriodeFormulari, parComplementariaFormulari, parNomPestanyaOrigen);
    tipus.insert(tTXImportacio_LEDGA7);
    tipus.insert(tTXImportacio_Moduls);
    tipus.insert(tTXImportacio_Acumula303);
    return tipus;
}

// ---- From accounting

void OmpleCaselles390DeComptabilitat(const tOrigenComptable390& o, const QString& parNIFEmpresa, const QString& parUsuari,
                                     tM72Opcions& v, QStringList& parLinies)
{
    // posa takes a box number and lets CampCasella390 give its column, while text takes the column
    // name directly.
    const auto posa = [&v](int parCasella, const Money& parValor) { v.fPosaValorOpcio(CampCasella390(parCasella), parValor.toVariant()); };
    const auto text = [&v](const char* parCamp, const QVariant& parValor) { v.fPosaValorOpcio(QLatin1String(parCamp), parValor); };

    // The two flags exclude each other: when Caixa is set, D_DIVA_CAJ is blank whatever the IVCJ_C
    // columns hold. Otherwise one non-zero IVCJ_C amount is enough, so a base of 0 with a quota of
    // 21.00 gives "S", as does DestinatariCaixa alone.
    if (o.Caixa) {
        text("D_IVA_CAJ", QStringLiteral("S"));
        text("D_DIVA_CAJ", QStringLiteral(" "));
    } else {
        text("D_IVA_CAJ", QStringLiteral(" "));
        const bool destinatari = !Col(o, "IVCJ_C_BI").isZero() || !Col(o, "IVCJ_C_QU").isZero() || o.DestinatariCaixa;
        text("D_DIVA_CAJ", destinatari ? QStringLiteral("S") : QStringLiteral(" "));
    }

    // Activity and statistics.
    text("D_AC00", NormalitzaLletresTelematic(Ini(o, "I_ACTIV").trimmed()));
    text("D_CL00", TexteAEnter(Ini(o, "I_CLA_ACT")));
    text("D_EP00", Ini(o, "I_EPIGRAFE").trimmed());
    text("D_DA00", o.Declarats347 ? QStringLiteral("S") : QStringLiteral("N"));

    // The first representative: none for a natural person who represents himself.
    const QString nifRep = Ini(o, "I_NIF_REP").trimmed();
    // Both conditions are needed. A company that is not a natural person takes the other branch
    // even with a blank I_NIF_REP, and its name and notary are still copied from the settings.
    if (EsNIFPersonaFisica(parNIFEmpresa.trimmed()) && (nifRep.isEmpty() || nifRep == parNIFEmpresa.trimmed())) {
        for (const char* camp : {"D_NOMR01", "D_APER01", "D_NIFR01", "D_NOTR01"})
            text(camp, QString());
        // The empty QVariant is what makes ActualitzaDeclaracio390 write NULL in the date column.
        text("D_FEPR01", QVariant());
    } else {
        QString nom, cognoms;
        SeparaNomCognoms390(Ini(o, "I_TITULAR"), nom, cognoms);
        text("D_NOMR01", nom.left(18));
        // Without a comma in I_TITULAR, D_APER01 is not set here and whatever v already held for
        // it stands.
        if (Ini(o, "I_TITULAR").contains(u','))
            text("D_APER01", cognoms.left(18));
        text("D_NIFR01", nifRep);
        const QDate poders = o.Ini.value(QStringLiteral("I_FECH_POD")).toDate();
        text("D_FEPR01", poders.isValid() ? QVariant(poders) : QVariant());
        text("D_NOTR01", Ini(o, "I_NOTARIA").trimmed());
    }

    // Boxes.
    const int general[6] = {1, 2, 3, 4, 5, 6};
    const int caixa[6] = {643, 644, 645, 646, 647, 648};
    const char* const devengat[6] = {"BI_1", "IVA_DEV_1", "BI_10", "IVA_DEV_10", "BI_21", "IVA_DEV_21"};
    for (int i = 0; i < 6; ++i)
        posa(o.Caixa ? caixa[i] : general[i], Col(o, devengat[i]));
    // Boxes that take one column as it stands. A column may feed two boxes: IVCJ_V_BI goes to 653
    // and 654, and BISINTRA1 to 545 and 587. Boxes that add several columns are set after this
    // table.
    const std::pair<int, const char*> simples[] = {
        {21, "BI_INTRA1"},  {22, "IVA_INTRA1"}, {23, "BI_INTRA10"}, {24, "IVAINTRA10"}, {25, "BI_INTRA21"},
        {26, "IVAINTRA21"}, {545, "BISINTRA1"}, {546, "IVASINTRV1"}, {547, "BISINTRA10"}, {548, "IVASINTV10"},
        {551, "BISINTRA21"}, {552, "IVASINTV21"}, {27, "BI_ISP"},     {28, "IVA_ISP"},    {35, "BR_1"},
        {36, "REC_DEV_1"},  {599, "BR_14"},     {600, "REC_DEV_14"}, {601, "BR_52"},     {602, "REC_DEV_52"},
        {190, "INTERCORB4"}, {191, "INTERCORQ4"}, {603, "INTERCOB10"}, {604, "INTERCOQ10"}, {605, "INTERCOB21"},
        {606, "INTERCOQ21"}, {48, "INTERCORRB"}, {49, "INTERCORRQ"}, {196, "INTERINVB4"}, {197, "INTERINVQ4"},
        {611, "INTERINB10"}, {612, "INTERINQ10"}, {613, "INTERINB21"}, {614, "INTERINQ21"}, {50, "INTERINVEB"},
        {51, "INTERINVEQ"}, {202, "IMPORCORB4"}, {203, "IMPORCORQ4"}, {619, "IMPORCOB10"}, {620, "IMPORCOQ10"},
        {621, "IMPORCOB21"}, {622, "IMPORCOQ21"}, {52, "IMPORCORRB"}, {53, "IMPORCORRQ"}, {208, "IMPORINVB4"},
        {209, "IMPORINVQ4"}, {623, "IMPORINB10"}, {624, "IMPORINQ10"}, {625, "IMPORINB21"}, {626, "IMPORINQ21"},
        {54, "IMPORINVEB"}, {55, "IMPORINVEQ"}, {214, "INTRACORB4"}, {215, "INTRACORQ4"}, {627, "INTRACOB10"},
        {628, "INTRACOQ10"}, {629, "INTRACOB21"}, {630, "INTRACOQ21"}, {56, "INTRACORRB"}, {57, "INTRACORRQ"},
        {220, "INTRAINVB4"}, {221, "INTRAINVQ4"}, {631, "INTRAINB10"}, {632, "INTRAINQ10"}, {633, "INTRAINB21"},
        {634, "INTRAINQ21"}, {58, "INTRAINVEB"}, {59, "INTRAINVEQ"}, {587, "BISINTRA1"}, {588, "IVASINTRA1"},
        {635, "BISINTRA10"}, {636, "IVASINTR10"}, {637, "BISINTRA21"}, {638, "IVASINTR21"}, {60, "IVA_AGRARB"},
        {61, "IVA_AGRARQ"}, {639, "BI_DED_RC"}, {62, "IVA_DED_RC"}, {522, "REG_PRORR"}, {659, "IVA_PEN_AD"},
        {85, "COMP_ANTER"}, {95, "RELI_IIVA"},  {96, "RELI_DEVM"},  {97, "RELI_ACOM"},  {98, "RELI_ADEV"},
        {653, "IVCJ_V_BI"}, {654, "IVCJ_V_BI"}, {230, "BI_EXENTAC"}, {232, "BI_NDCOMP"}, {523, "SERV_ISP"},
        {655, "IVCJ_V_QU"}, {656, "IVCJ_C_BI"}, {657, "IVCJ_C_QU"}};
    for (const auto& [casella, columna] : simples)
        posa(casella, Col(o, columna));
    // Boxes 29 and 30 add matching lists of thirteen columns, bases in one and quotas in the
    // other, so a column added to one list needs its partner in the other. With BI_INTRA7 at 100,
    // BI_DEV_RC at -30 and the rest at zero, box 29 gets 70.
    posa(29, Cols(o, {"BI_7", "BI_8", "BI_16", "BI_18", "BI_INTRA7", "BI_INTRA8", "BI_INTRA16", "BI_INTRA18", "BISINTRA7",
                      "BISINTRA8", "BISINTRA16", "BISINTRA18", "BI_DEV_RC"}));
    posa(30, Cols(o, {"IVA_DEV_7", "IVA_DEV_8", "IVA_DEV_16", "IVA_DEV_18", "IVA_INTRA7", "IVA_INTRA8", "IVAINTRA16",
                      "IVAINTRA18", "IVASINTRV7", "IVASINTRV8", "IVASINTV16", "IVASINTV18", "IVA_DEV_RC"}));
    posa(43, Cols(o, {"BR_10", "BR_40", "BR_DEV_RC"}));
    posa(44, Cols(o, {"REC_DEV_10", "REC_DEV_40", "REC_DEV_RC"}));
    // Totals of boxes already set above: 597 adds what went to 587, 635 and 637, and 598 what went
    // to 588, 636 and 638. Amounts of 100, 50 and 25 give 175.
    posa(597, Cols(o, {"BISINTRA1", "BISINTRA10", "BISINTRA21"}));
    posa(598, Cols(o, {"IVASINTRA1", "IVASINTR10", "IVASINTR21"}));
    posa(99, o.Bases);
    posa(103, o.ExemptesIntra);
    posa(104, o.Exemptes);
    posa(105, o.ExemptesSenseDeduccio);
    posa(110, o.InversioSubjecte);
    posa(107, o.BensInversio);
    text("D_USUARIO", parUsuari);

    // Warnings.
    if (EsValorS(o.IVA.value(QStringLiteral("FALTA_IBAN")).toString().trimmed()))
        parLinies << QStringLiteral("Para un resultado de liquidación a devolver es necesario el CCC de la empresa (se ha "
                                    "cambiado por 'A Compensar')");
    // The box keeps the RELI amount set above and the RESLIQ one is only compared with it. With
    // RESLIQ_95 at 1200 and RELI_IIVA at 1150, box 95 holds 1150 and the line shows both figures.
    for (const auto& [casella, resliq, reli] : {std::tuple{95, "RESLIQ_95", "RELI_IIVA"}, std::tuple{96, "RESLIQ_96", "RELI_DEVM"},
                                                std::tuple{97, "RESLIQ_97", "RELI_ACOM"}, std::tuple{98, "RESLIQ_98", "RELI_ADEV"}})
        if (Col(o, resliq) != Col(o, reli))
            parLinies << QStringLiteral("Diferencias entre Liquidaciones y Declaraciones en casilla [%1] (").arg(casella)
                             + MonedaATexte(Col(o, resliq)) + QStringLiteral(" / ") + MonedaATexte(Col(o, reli))
                             + QStringLiteral(")");

    // Checks.
    const QString clau = Ini(o, "I_CLA_ACT");
    if (!EsClau390Valida(clau))
        parLinies << QStringLiteral("Clave Actividad Incorrecta : ") + clau;
    // A blank number is not checked. The check works on a copy, so the message shows the number as
    // it came from the settings.
    if (!nifRep.isEmpty()) {
        QString nif = nifRep;
        QString control;
        if (!ValidaNIF(nif, false, control))
            parLinies << QStringLiteral("N.I.F. Representante incorrecto : ") + nifRep;
    }
    // The test is made on the same formatted text that the message shows, not on the Money value.
    const auto positiu = [&parLinies](const Money& parImport, const char* parLinia) {
        if (!EsImport390Positiu(MonedaATexte(parImport)))
            parLinies << QString::fromUtf8(parLinia) + MonedaATexte(parImport);
    };
    positiu(Col(o, "COMP_ANTER"), "Importe negativo en casilla 85 (Pág. 6 - 7 Comp. ej. ant.) : ");
    positiu(Col(o, "RELI_IIVA"), "Importe negativo en casilla 95 (Pág. 6 - 9 Total ingresos) : ");
    positiu(Col(o, "RELI_ACOM"), "Importe negativo en casilla 97 (Pág. 6 - 9 A compensar)  : ");
    positiu(Col(o, "RELI_ADEV"), "Importe negativo en casilla 98 (Pág. 6 - 9 A devolver) : ");
    positiu(o.Bases, "Importe negativo en casilla 99 (Pág. 6 - 10 Op. Reg. General) : ");
    positiu(o.ExemptesIntra, "Importe negativo en casilla 103 (Pág. 6 - 10 Entr. Intra. Exentas) : ");
    positiu(o.Exemptes, "Importe negativo en casilla 104 (Pág. 6 - 10 Otras op. Exentas) : ");
    positiu(o.ExemptesSenseDeduccio, "Importe negativo en casilla 105 (Pág. 6 - 10 Op. Exentas sin deducción) : ");
}

void AfegeixLiniesEmpresa390(tTXErrorsImportacio& parErrors, int parEmpresa, const QString& parNomEmpresa,
                             const QStringList& parLinies)
{
    // Returning here keeps a company with nothing to report from creating the table or getting a
    // heading.
    if (parLinies.isEmpty())
        return;
    if (!parErrors.Taula)
        CreaTaulaTemporalErrors(parErrors);
    const auto numero = [&parErrors] { return int(parErrors.Taula->RecordCount()) + 1; };
    const QString capcalera =
        QStringLiteral("Empresa ") + FormataNumEmpresa(QString::number(parEmpresa)) + QStringLiteral(" - ");
    // A company that already has its heading in this run gets only the new lines.
    if (!TeCapcalera(*parErrors.Taula, capcalera))
        parErrors.Afegeix(numero(), capcalera + parNomEmpresa.trimmed());
    for (const QString& linia : parLinies)
        parErrors.Afegeix(numero(), linia);
}

// Gathers everything the filling needs into one value, so that no temporary table has to stay open
// afterwards. parMensual sets both the "M" or "T" code and the flag passed with it, which must
// agree.
tOrigenComptable390 LlegeixOrigenComptable390(tTXDadesDeThread& parDadesThreadLEDGA7, bool parMensual)
{
    tOrigenComptable390 origen;
    // The 347 test, the year, its periods' settlements and the last period all ask the same
    // entry lines: they are read once.
    const tLiniesComptabilitatLG linies(parDadesThreadLEDGA7);
    origen.Declarats347 = HiHaDeclarats347(parDadesThreadLEDGA7, &linies);
    origen.Caixa = EsValorS(parDadesThreadLEDGA7.ValorINI(QStringLiteral("I_IVACAJA")).toString().trimmed());
    {
        // The temporary connection lives only in this block. The amounts are copied into origen
        // before it closes, and taula must not be used after that.
        std::unique_ptr<tM72ConnexioTemporal> connexioIVA;
        tM72TaulaMemoria& taula = DonaDadesIVAComptabilitat(
            parDadesThreadLEDGA7, connexioIVA, QStringLiteral("1"), 1, 12, parMensual ? QStringLiteral("M") : QStringLiteral("T"),
            parMensual, 1, NumIdiomaPrograma(), origen.DestinatariCaixa, true, false, &linies);
        taula.First();
        // Only the first row is copied. Without a row the map stays empty, and Col then hands
        // Money an invalid QVariant for every column.
        if (taula.HasCurrent())
            for (int i = 0; i < taula.FieldCount(); ++i)
                origen.IVA.insert(taula.Field(i).Nom.toUpper(), taula.FieldValue(i));
        DonaBasesIVAComptabilitat(taula, parDadesThreadLEDGA7, origen.Bases, origen.BasesCaixa, origen.ExemptesIntra,
                                  origen.Exemptes, origen.ExemptesSenseDeduccio, origen.InversioSubjecte,
                                  origen.BensInversio);
    }
    tTXEntornImportacio& entorn = EntornImportacio();
    if (entorn.ProgresText)
        entorn.ProgresText(TextImportacio(33278));
    // The settings that the filling reads from origen.Ini. A new one must be added here too, or it
    // will come out empty there.
    for (const char* camp : {"I_ACTIV", "I_CLA_ACT", "I_EPIGRAFE", "I_NIF_REP", "I_TITULAR", "I_FECH_POD", "I_NOTARIA"})
        origen.Ini.insert(QLatin1String(camp), parDadesThreadLEDGA7.ValorINI(QLatin1String(camp)));
    return origen;
}

bool tTX72ProcessosImportacio390::Importa1EmpresaDeLEDGA7(int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7,
                                                          tPeriode parPeriodeDesti, bool parEsComplementariaDesti,
                                                          int parDeclaracioDesti,
                                                          tTXErrorsImportacio& parTaulaTemporalErrors) const
{
    tM72DadesDeThread* principal = ThreadPrincipal();
    if (!principal)
        return false;
    QDate primera, darrera;
    // Only the yes or no matters here: a period without dates in the current fiscal year stops the
    // import before anything is read or written.
    if (!DonaDatesPeriode(principal->Exercici().toInt(), parPeriodeDesti, primera, darrera))
        return false;
    tTXEntornImportacio& entorn = EntornImportacio();
    if (entorn.ProgresText)
        entorn.ProgresText(TextImportacio(33276));
    DbConnection& connexio = principal->GetConnexioEmpresa();
    tM72Opcions empresa;
    // Besides the answer, which chooses the monthly reading below, this call supplies the company
    // data from which E_NIF and E_NOMBRE are taken later.
    const bool sii = EsEmpresaSII390(connexio, parEmpresa, empresa);

    const tOrigenComptable390 origen = LlegeixOrigenComptable390(parDadesThreadLEDGA7, sii);

    tM72Opcions valors;
    // Goes before the filling, so that the accounting amounts are the last values put in the
    // boxes.
    InicialitzaCaselles390(valors);
    QStringList linies;
    OmpleCaselles390DeComptabilitat(origen, empresa.fBuscaValorOpcio(QStringLiteral("E_NIF")).toString(),
                                    principal->LUsuari(), valors, linies);
    // The lines are stored before the return is written, so they remain even if the UPDATE fails.
    AfegeixLiniesEmpresa390(parTaulaTemporalErrors, parEmpresa,
                            empresa.fBuscaValorOpcio(QStringLiteral("E_NOMBRE")).toString(), linies);

    // The destination is the return the dialog names, complementary or not.
    return EscriuDeclaracioComptable(*principal, connexio, valors, parEmpresa, parPeriodeDesti,
                                     parEsComplementariaDesti ? parDeclaracioDesti : 0);
}

bool tTX72ProcessosImportacio390::EscriuDeclaracioComptable(tM72DadesDeThread& parPrincipal, DbConnection& parConnexio,
                                                            const tM72Opcions& parValors, int parEmpresa,
                                                            tPeriode parPeriode, int parNumDec) const
{
    tTXEntornImportacio& entorn = EntornImportacio();
    if (entorn.ProgresText)
        entorn.ProgresText(TextImportacio(33279));
    const QString periode = TexteCodiPeriode(parPeriode);
    // A failed UPDATE does not stop the steps below: the row is still recalculated and the
    // progress display hidden. Only the result of the UPDATE is returned.
    const bool resultat = ActualitzaDeclaracio390(parConnexio, parValors, parEmpresa, periode, parNumDec, true);
    RecalculaImportada(parPrincipal, parConnexio, parEmpresa, periode, parNumDec);
    if (entorn.AmagaProgres)
        entorn.AmagaProgres();
    return resultat;
}

// ---- From the year's 303 returns

bool tTX72ProcessosImportacio390::ImportaAcumula303(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode,
                                                    bool parComplementariaFormulari, int parDeclaracioDesti) const
{
    const int numDec = parComplementariaFormulari ? parDeclaracioDesti : 0;
    if (parEmpresa == -1) {
        // Every company's return of the period not presented yet, one after another.
        QList<int> empreses;
        // The numbers are collected before the loop starts, because each pass updates the same
        // table that this query reads.
        auto query = parThread.GetConnexioEmpresa().Open(
            QStringLiteral("SELECT D_EMPRESA FROM TX390 WHERE (D_PERIODO=:D_PERIODO) AND (D_NUM_DEC=:D_NUM_DEC) AND "
                           "(D_FECHA IS NULL) ORDER BY D_EMPRESA"),
            DbParams({{QStringLiteral("D_PERIODO"), TexteCodiPeriode(parPeriode)}, {QStringLiteral("D_NUM_DEC"), numDec}}));
        while (query->Next())
            empreses << query->Value(0).toInt();
        bool totes = true;
        for (int empresa : empreses) {
            // Cancelling is possible only between companies. It returns false and does not undo
            // the returns already accumulated.
            if (EntornImportacio().Cancelat && EntornImportacio().Cancelat())
                return false;
            // The call stands to the left of && so that it runs even after a failure. If the
            // second of three companies fails, the third is still accumulated and the result is
            // false. An empty list gives true.
            totes = ImportaAcumula303(parThread, empresa, parPeriode, parComplementariaFormulari, parDeclaracioDesti) && totes;
        }
        return totes;
    }
    tM72Opcions valors;
    if (!Verifica303(parThread, parEmpresa, parPeriode, numDec, false, valors))
        return false;
    return EscriuAcumulat303(parThread, valors, parEmpresa, parPeriode, numDec);
}

// Stamps the user and writes the values, handing the period's code back so that the caller
// addresses the same row afterwards. The final false leaves the representative's date out unless
// parValors carries it.
bool tTX72ProcessosImportacio390::EscriuSumes303(tM72DadesDeThread& parThread, tM72Opcions& parValors, int parEmpresa,
                                                 tPeriode parPeriode, int parNumDec, QString& parCodiPeriode) const
{
    tM72DadesDeThread* principal = ThreadPrincipal();
    parValors.fPosaValorOpcio(QStringLiteral("D_USUARIO"), principal ? principal->LUsuari() : parThread.LUsuari());
    parCodiPeriode = TexteCodiPeriode(parPeriode);
    return ActualitzaDeclaracio390(parThread.GetConnexioEmpresa(), parValors, parEmpresa, parCodiPeriode, parNumDec,
                                   false);
}

bool tTX72ProcessosImportacio390::EscriuAcumulat303(tM72DadesDeThread& parThread, tM72Opcions& parValors, int parEmpresa,
                                                    tPeriode parPeriode, int parNumDec) const
{
    QString periode;
    // Unlike the accounting import, a failed UPDATE ends here and nothing is recalculated.
    if (!EscriuSumes303(parThread, parValors, parEmpresa, parPeriode, parNumDec, periode))
        return false;
    DbConnection& connexio = parThread.GetConnexioEmpresa();
    RecalculaImportada(parThread, connexio, parEmpresa, periode, parNumDec);
    // Read after the recalculation so that the notice depends on its outcome. A non-zero D_025
    // only warns, and the import still counts as done. In a run over all companies the notice can
    // appear once for each one.
    auto query = connexio.Open(QStringLiteral("SELECT D_025 FROM TX390 ") + cClau390,
                               DbParams({{QStringLiteral("D_EMPRESA"), parEmpresa},
                                         {QStringLiteral("D_PERIODO"), periode},
                                         {QStringLiteral("D_NUM_DEC"), parNumDec}}));
    if (query->Next() && !Money::fromVariant(query->Value(0)).isZero() && EntornImportacio().Avis)
        EntornImportacio().Avis(TextImportacio(33458));
    return true;
}

// ---- The differences' list

std::unique_ptr<tM72LISRDef> tTXLlistatErrorVerificar390_303::CreaObjecte() const
{
    return std::make_unique<tTXLlistatErrorVerificar390_303>();
}

// Points the report at the connection holding the temporary table, whose address arrives as a
// number in the options. That connection must stay open while the report runs. Other kinds of part
// are accepted unchanged.
bool tTXLlistatErrorVerificar390_303::Previ(QObject* parPart) const
{
    if (auto* informe = dynamic_cast<tLLInforme*>(parPart)) {
        const QVariant connexio = informe->Opcions.fBuscaValorOpcio(QStringLiteral("ConexionTablaTemporal"));
        if (!connexio.isNull())
            informe->ConnexioSQL = reinterpret_cast<DbConnection*>(connexio.value<quintptr>());
    }
    return true;
}

tM72TaulaMemoria& tTXLlistatErrorVerificar390_303::CreaTaulaTemporalErrors(
    std::unique_ptr<tM72ConnexioTemporal>& parConnexioLOCALErrors)
{
    tM72DefTaula t;
    t.Nom = QStringLiteral("TXTEM");
    t.TipusBaseDades = tM72BD_Temporal;
    t.DefCamps = std::make_shared<tM72DefinicioCamps>();
    AfegeixCamps(*t.DefCamps, {QStringLiteral("NUMERO")}, tNumeric, 5, 0, d_Total);
    AfegeixCamps(*t.DefCamps, {QStringLiteral("ERROR")}, tCaracter, 70, 0, d_Total);
    AfegeixCamps(*t.DefCamps, {QStringLiteral("CASILLA")}, tCaracter, 35, 0, d_Total);
    AfegeixCamps(*t.DefCamps, {QStringLiteral("VALOR390"), QStringLiteral("VALOR303")}, tMoneda, 12, 2, d_Total);
    // Closes the connection of an earlier list first, so a table reference obtained from a
    // previous call is no longer valid.
    parConnexioLOCALErrors.reset();
    return CreaTaulaTemporal(parConnexioLOCALErrors, t, false);
}

void tTXLlistatErrorVerificar390_303::MostraLlistaErrors(tM72ConnexioTemporal& parConnexioLOCALErrors,
                                                         tM72DestiLlista parDesti, const tM72Opcions& parOpcions)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("NombreDocumento"), QStringLiteral("TXV39001"));
    // The cast to DbConnection comes before the conversion to a number because Previ turns the
    // number back into a DbConnection pointer. Converting the derived pointer directly could give
    // another address if the base is not at its start.
    opcions.fPosaValorOpcio(QStringLiteral("ConexionTablaTemporal"),
                            QVariant::fromValue(reinterpret_cast<quintptr>(static_cast<DbConnection*>(&parConnexioLOCALErrors))));
    // The table lives in a connection of this thread.
    opcions.fPosaValorOpcio(QStringLiteral("{No_Threaded}"), QStringLiteral("S"));
    opcions.fPosaValorOpcio(QStringLiteral("DescripcionDocumento"), TextImportacio(33450));
    for (const tM72Opcio& o : parOpcions.fOpcions)
        opcions.fPosaValorOpcio(o.Clau, o.Valor);
    tM72DestiLlista desti = parDesti;
    tTXLlistatErrorVerificar390_303().ExecutaDocument(desti, opcions, nullptr, nullptr, nullptr, nullptr);
}

// Returns the single shared handler by reference, so assigning to the result installs it for every
// later caller. It starts empty, and calling an empty std::function throws, so test it first.
std::function<void(tM72ConnexioTemporal&)>& MostraDiferencies390()
{
    static std::function<void(tM72ConnexioTemporal&)> mostra;
    return mostra;
}

// Must run before the importer of model 390 is asked for. What is registered is a function that
// creates a new importer at each call, not a shared object.
void InstallaImportador390()
{
    RegistraImportadorModel(QStringLiteral("390"), [] { return std::make_unique<tTX72ProcessosImportacio390>(); });
}
