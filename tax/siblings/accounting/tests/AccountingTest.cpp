/*
 * Checks the accounting product's table definitions, its settings and entry-line helpers and its
 * field routines. The first tests need no database: they build table lists, lines and line sources
 * in memory. Those of RutinesAmbBaseDades run against a company database, once per engine, and
 * fill it with the fixture's Ini, Subcompte and Document before asking the routines. The lines
 * reader is checked against a second, plain conversion of the same query: LiniaPerValors and
 * LiniaLlegida write a line as the same joined text, so the two must list the fields in one order.
 */
#include "AccountingFieldRoutines.h"
#include "AccountingSchema.h"
#include "AccountingSettings.h"
#include "ComptabilitatFixture.h"
#include "SII.Defs.Varini.h"

#include <gtest/gtest.h>

namespace {

QStringList NomsTaules(const tM72DefTaules& parTaules)
{
    QStringList noms;
    for (const tM72DefTaula& t : parTaules)
        noms << t.Nom;
    return noms;
}

QStringList NomsCamps(const tM72DefTaula& parTaula)
{
    QStringList noms;
    for (int i = 0; i < parTaula.DefCamps->Count(); ++i)
        noms << parTaula.DefCamps->Items(i)->NomCamp;
    return noms;
}

// The result refers into the list given, so it holds only while that list is neither changed nor
// destroyed. A missing name throws, which fails the test at once instead of going on with a wrong
// table.
const tM72DefTaula& Taula(const tM72DefTaules& parTaules, const char* parNom)
{
    for (const tM72DefTaula& t : parTaules)
        if (t.Nom == QLatin1String(parNom))
            return t;
    throw std::runtime_error(parNom);
}

TEST(TaulesComptabilitat, TheAccountingTablesInOrderReplaceWhatTheListHeldAndKeepTheTaxProgramsSIIPositions)
{
    tM72DefTaules taules;
    // A foreign table is put in first, to show below that defining the accounting tables empties
    // the list and does not append to it.
    AfegeixDefTaula(taules, QStringLiteral("TXEMP"), tM72BD_Empresa, 0);
    // IndexTaulaTXSII is shared by the whole program, so its value is kept here to compare after
    // the definition has run.
    const int posicioSII = IndexTaulaTXSII;
    DefineixTaulesEmpresaLG(taules, nullptr, QString());
    const QStringList noms = NomsTaules(taules);
    EXPECT_EQ(noms.mid(0, cNumTaulesLG).join(u' ').toStdString(),
              "LGINI LGACU LGCNF LGGSC LGSBC LGASS LGASC LGASA LGVEC LGAMR LGDEP LGBAL LGASP LGN43 LGRMI LGRMB LGRMG "
              "LGRMP LGRMF LGRMA LGVEV LGRMT");
    // Fifteen more tables follow the accounting ones, which must hold the first cNumTaulesLG
    // places.
    EXPECT_EQ(noms.size(), cNumTaulesLG + 15);
    EXPECT_FALSE(noms.contains(QStringLiteral("TXEMP")));
    EXPECT_EQ(IndexTaulaTXSII, posicioSII);
    // A second definition over the filled list must give the same names again, with no table
    // doubled.
    DefineixTaulesEmpresaLG(taules, nullptr, QString());
    EXPECT_EQ(NomsTaules(taules), noms);
}

TEST(TaulesComptabilitat, KeysExtraFieldsAndTwinTables)
{
    tM72DefTaules taules;
    DefineixTaulesEmpresaLG(taules, nullptr, QString());
    // The key columns of a table in field order, joined by commas; a "+" marks a key whose value
    // comes from a generator, as in "I_ID+".
    const auto claus = [&](const char* parTaula) {
        QStringList c;
        const tM72DefTaula& t = Taula(taules, parTaula);
        for (int i = 0; i < t.DefCamps->Count(); ++i)
            if (t.DefCamps->Items(i)->Constraints == tcPrimarykey || t.DefCamps->Items(i)->Constraints == tcPrimaryKeyGenerator)
                c << t.DefCamps->Items(i)->NomCamp + (t.DefCamps->Items(i)->Constraints == tcPrimaryKeyGenerator ? "+" : "");
        return c.join(u',').toStdString();
    };
    EXPECT_EQ(claus("LGSBC"), "S_NUMERO");
    EXPECT_EQ(claus("LGGSC"), "G_NUMERO");
    EXPECT_EQ(claus("LGDEP"), "D_NUMERO");
    EXPECT_EQ(claus("LGASS"), "A_CODIGOBD,A_NUM_DOCE,A_NUM_DOCS,A_NUM_DOCN,A_FECHA,A_LINEA");
    EXPECT_EQ(claus("LGINI"), "I_ID+");

    const tM72DefTaula& sbc = Taula(taules, "LGSBC");
    // Positions count from 0, so the number of fields that are not extra is also the position of
    // the first extra one.
    EXPECT_EQ(sbc.DefCamps->Items(sbc.DefCamps->NumCampsNoExtra)->NomCamp, "OBSERVACIO");
    EXPECT_EQ(sbc.DefCamps->Items(sbc.DefCamps->UltimNumCampNoExtraACopiarDePredefinitsUsuari)->NomCamp, "S_CLAVE");
    EXPECT_EQ(sbc.DefCamps->Count(), 80);
    EXPECT_EQ(sbc.DefCamps->Find(QStringLiteral("S_SUMA07_H"))->ValorPerDefecte.toInt(), 0);
    EXPECT_EQ(Taula(taules, "LGASS").DefCamps->Find(QStringLiteral("A_NUM_DOCS"))->ValorPerDefecte.toString(), "A");

    const tM72DefTaula& vec = Taula(taules, "LGVEC");
    const tM72DefTaula& vev = Taula(taules, "LGVEV");
    // The twin tables share their column names in the same order and differ in title, tag and
    // colour.
    EXPECT_EQ(NomsCamps(vec), NomsCamps(vev));
    EXPECT_NE(vec.TitolFitxeriCamps, vev.TitolFitxeriCamps);
    EXPECT_NE(vec.TagManteniment, vev.TagManteniment);
    EXPECT_NE(vec.Color, vev.Color);
}

TEST(RutinesComptabilitat, SumsOfMonthlyColumns)
{
    struct Cas {
        int Primer, Ultim, Mode;
        const char* Esperat;
    };
    // Months 11 to 2 run over the year's end as 11, 12, 01, 02. Months 1 to 0 wrap too, since 0 is
    // before 1, and give the twelve months without month 00, while a span that starts at 0
    // includes it. In mode 2 both patterns of a month stand together before the next month begins.
    const Cas casos[] = {
        {0, 0, 0, "SUM(A00_D) "},
        {1, 3, 2, "SUM(A01_D+I01_D+A02_D+I02_D+A03_D+I03_D) "},
        {11, 2, 0, "SUM(A11_D+A12_D+A01_D+A02_D) "},
        {0, 3, 1, "SUM(I00_D+I01_D+I02_D+I03_D) "},
        {1, 0, 0, "SUM(A01_D+A02_D+A03_D+A04_D+A05_D+A06_D+A07_D+A08_D+A09_D+A10_D+A11_D+A12_D) "},
    };
    for (const Cas& c : casos) {
        QString text;
        ConstrueixSumaMesos(QStringLiteral("A%s_D"), QStringLiteral("I%s_D"), QString(), c.Primer, c.Ultim, c.Mode, text);
        EXPECT_EQ(text.toStdString(), c.Esperat) << c.Primer << ".." << c.Ultim;
    }
    // Patterns without "%s" pass through unchanged, so plain column names can be summed as month 0
    // to 0. The two blanks before AS are expected: one closes the sum and one opens the alias.
    QString ambAlias;
    ConstrueixSumaMesos(QStringLiteral("S_SALANT_D"), QStringLiteral("S_SALANI_D"), QStringLiteral("DEBE_ANT"), 0, 0, 2,
                        ambAlias);
    EXPECT_EQ(ambAlias.toStdString(), "SUM(S_SALANT_D+S_SALANI_D)  AS DEBE_ANT");
}

// Two lines are of one document number exactly when their composed numbers are equal.
TEST(RutinesComptabilitat, TheSameDocumentNumberIsTheSameComposedNumber)
{
    struct Parts {
        const char *E, *S;
        qint64 N;
    };
    // The numbers lie on both sides of the six-character width: 999999 and -99999 fill it, 1000000
    // and -100000 need seven. The texts include an empty one, a blank and one of two letters,
    // where unequal parts might still compose the same number.
    const Parts parts[] = {{"0", "A", 12},      {"0", "A", 13},      {"0", "B", 12},     {"1", "A", 12},
                           {"0", "AB", 12},     {"", "A", 12},       {" ", "A", 12},     {"0", "", 12},
                           {"0", "A", 999999},  {"0", "A", 1000000}, {"0", "A", 1000001}, {"0", "A", 100000},
                           {"0", "A", -99999},  {"0", "A", -100000}, {"0", "A", -100001}, {"0", "A", 0}};
    // All 16 by 16 ordered pairs are tried, each entry against itself included, so the answer is
    // checked in both directions.
    for (const Parts& x : parts)
        for (const Parts& y : parts) {
            tLiniaAssentamentLG a, b;
            a.NumDocE = QString::fromLatin1(x.E);
            a.NumDocS = QString::fromLatin1(x.S);
            a.NumDocN = x.N;
            b.NumDocE = QString::fromLatin1(y.E);
            b.NumDocS = QString::fromLatin1(y.S);
            b.NumDocN = y.N;
            // The two answers are compared with each other and not with a fixed value: the short
            // cut must agree with the composed texts, whatever they are.
            EXPECT_EQ(MateixNumeroDocumentLG(a, b), ComposaNumeroDocumentLG(a) == ComposaNumeroDocumentLG(b))
                << ComposaNumeroDocumentLG(a).toStdString() << " / " << ComposaNumeroDocumentLG(b).toStdString();
        }
}

TEST(RutinesComptabilitat, DocumentsWithoutSpecialVATClasses)
{
    // Builds one document with a line per class given, adds a line of another document and asks
    // about the first position.
    const auto document = [](QStringList parClasses) {
        tLiniesAssentamentLG linies;
        tLiniaAssentamentLG l;
        l.Codi = QStringLiteral("V");
        l.NumDocE = QStringLiteral("0");
        l.NumDocS = QStringLiteral("A");
        l.NumDocN = 7;
        for (const QString& classe : parClasses) {
            l.ClasseIVA = classe;
            linies.push_back(l);
        }
        l.NumDocN = 8;  // the next document carries a class that must not count
        l.ClasseIVA = QStringLiteral("V");
        linies.push_back(l);
        return AssentamentSenseClasseIVA(linies, 0);
    };
    // A class E needs an O or R line in the same document: "E" alone fails, "E" with "O" or with
    // "R" passes. V and X fail by themselves, and an O beside the V does not rescue it. Lines
    // without a class count for nothing.
    EXPECT_TRUE(document({"", "", "O"}));
    EXPECT_FALSE(document({"", "E"}));
    EXPECT_TRUE(document({"", "E", "O"}));
    EXPECT_TRUE(document({"E", "R"}));
    EXPECT_FALSE(document({"", "O", "V"}));
    EXPECT_FALSE(document({"X"}));
    EXPECT_TRUE(document({""}));
}

// A walk's window reads its source as far as it is asked, keeps what is not released and
// answers the same line at the same position, held lines staying where they were.
TEST(RutinesComptabilitat, AWindowOnLinesReadsAsAskedAndForgetsWhatIsReleased)
{
    int llegides = 0;
    tFinestraLiniesLG finestra([&](tLiniaAssentamentLG& l) {
        // The source has five lines, numbered 1 to 5, so the line at position p carries Linia p +
        // 1. Once finished it no longer raises the counter, which therefore tells how many lines
        // were really read.
        if (llegides == 5)
            return false;
        l.Linia = ++llegides;
        return true;
    });
    // Asking for position 1 reads positions 0 and 1 and nothing further.
    EXPECT_TRUE(finestra.Te(1));
    EXPECT_EQ(llegides, 2);
    // The reference is taken before more lines are read and used after, which works because the
    // window holds each line by pointer. It must not be used once Allibera has passed position 0.
    const tLiniaAssentamentLG& primera = finestra[0];
    EXPECT_TRUE(finestra.Te(3));
    EXPECT_EQ(primera.Linia, 1);
    EXPECT_EQ(finestra[3].Linia, 4);
    // Positions 0 to 2 are given up. Te then answers false for position 2, and position 3 keeps
    // its line although it is now the first one held.
    finestra.Allibera(3);
    EXPECT_FALSE(finestra.Te(2));
    EXPECT_EQ(finestra[3].Linia, 4);
    EXPECT_TRUE(finestra.Te(4));
    // Position 5 is the first past the end: the source answers false, and a later position is
    // refused as well.
    EXPECT_FALSE(finestra.Te(5));
    EXPECT_FALSE(finestra.Te(9));
    EXPECT_EQ(llegides, 5);
}

TEST(RutinesComptabilitat, SubaccountGroupsOfTheFieldRoutines)
{
    // Asks a routine about one subaccount, with the column names and their values as parallel
    // lists. The false asks for an answer on these values and not for an SQL condition.
    const auto activa = [](tM72ActivaEvent parRutina, const char* parSubcompte) {
        QString expressio;
        return parRutina(QStringLiteral("X"), false, expressio, {QStringLiteral("S_NUMERO")},
                         {QString::fromLatin1(parSubcompte)});
    };
    EXPECT_TRUE(activa(&ActivaDadesTercerLG, "44000001"));
    EXPECT_FALSE(activa(&ActivaDadesTercerLG, "45000001"));
    // The groups differ between routines: 52400001 has a NIF to fill in but not the other
    // third-party data.
    EXPECT_TRUE(activa(&ActivaNIFTercerLG, "52400001"));
    EXPECT_FALSE(activa(&ActivaDadesTercerLG, "52400001"));
    EXPECT_TRUE(activa(&ActivaSubcompteIVACaixaLG, "42900001"));
    EXPECT_FALSE(activa(&ActivaSubcompteIVACaixaLG, "43000001"));
    EXPECT_TRUE(activa(&ActivaSubcompteContrapartidaLG, "43100001"));
    EXPECT_FALSE(activa(&ActivaSubcompteContrapartidaLG, "43200001"));
    // The expression starts with a text so that the check can see it emptied. With no columns
    // given there is no subaccount to judge, and the answer is false.
    QString expressio = QStringLiteral("brut");
    EXPECT_FALSE(ActivaDadesTercerLG(QStringLiteral("S_PERSONA"), false, expressio, {}, {}));
    EXPECT_TRUE(expressio.isEmpty());

    // The value is passed by reference and corrected in place: a small "s" becomes "S", and "x",
    // which is neither answer, becomes "N".
    QString valor = QStringLiteral("s");
    EXPECT_TRUE(ValidaSiNoLG(QString(), false, expressio, valor, false));
    EXPECT_EQ(valor, "S");
    valor = QStringLiteral("x");
    ValidaSiNoLG(QString(), false, expressio, valor, false);
    EXPECT_EQ(valor, "N");

    const tM72Opcions exclosos = ExclouValorsPredefinitsSubcompteLG(QString());
    EXPECT_EQ(exclosos.Count(), 15 + 48 + 2);
    // An excluded column is listed with a minus sign before its name.
    EXPECT_TRUE(exclosos.ExisteixOpcio(QStringLiteral("-S_SUMI12_H")));
}

class RutinesAmbBaseDades : public ComptabilitatTest {};

TEST_P(RutinesAmbBaseDades, CreatedDatabaseHasTheDefinedColumnsAndItsTriggersKeepTheBalances)
{
    auto query = Connexio().Open(QStringLiteral("SELECT * FROM LGSBC"));
    EXPECT_EQ(query->FieldCount(), 80);
    query.reset();
    // The entry balances, 100 + 21 = 121, and is dated in March, so it belongs in the S_SUMA03
    // columns. Its third line credits 40000001, which must then show 121 in the credit column and
    // 0 in the debit one.
    Document("C", 1, QDate(2018, 3, 5), {{60000001, "D", "100.00"}, {47200001, "D", "21.00", "O", "21"}, {40000001, "H", "121.00"}});
    query = Connexio().Open(QStringLiteral("SELECT S_SUMA03_D, S_SUMA03_H FROM LGSBC WHERE S_NUMERO=40000001"));
    ASSERT_TRUE(query->Next());
    EXPECT_EQ(Money::fromVariant(query->Value(0)), Money());
    EXPECT_EQ(Money::fromVariant(query->Value(1)), Diners("121"));
}

TEST_P(RutinesAmbBaseDades, MonthLocksAsRowAnswersAndAsAnSQLCondition)
{
    // March is locked for every code and April just for "C" and "V", so the empty code finds April
    // open.
    Ini({{"I_BLOQ_M3", QStringLiteral("T")}, {"I_BLOQ_M4", QStringLiteral("S")}});
    EXPECT_TRUE(EsMesBloquejatLG(*context, QString(), 3));
    EXPECT_FALSE(EsMesBloquejatLG(*context, QString(), 4));
    EXPECT_TRUE(EsMesBloquejatLG(*context, QStringLiteral("V"), 4));
    EXPECT_TRUE(EsDataBloquejadaLG(*context, QStringLiteral("C"), QDate(2018, 4, 2)));
    EXPECT_FALSE(EsDataBloquejadaLG(*context, QStringLiteral("B"), QDate(2018, 4, 2)));
    // March is locked, but the date lies outside the fiscal year and so the lock does not apply to
    // it.
    EXPECT_FALSE(EsDataBloquejadaLG(*context, QStringLiteral("C"), QDate(2019, 3, 2)));

    // Documents 1 and 2 fall under a lock, the first by month and the second by month and code.
    // Document 3 is also of April but has code "P", and document 4 is of May, which has no lock.
    Document("V", 1, QDate(2018, 3, 10), {{43000001, "D", "10"}, {70000001, "H", "10"}});
    Document("V", 2, QDate(2018, 4, 10), {{43000001, "D", "10"}, {70000001, "H", "10"}});
    Document("P", 3, QDate(2018, 4, 11), {{40000001, "D", "10"}, {57200001, "H", "10"}});
    Document("V", 4, QDate(2018, 5, 10), {{43000001, "D", "10"}, {70000001, "H", "10"}});
    QString expressio;
    ASSERT_TRUE(ActivaSegonsBloqueigMesLG(QStringLiteral("A_DESCRIP"), true, expressio, {}, {}));
    // Asked with true, the routine gives a condition that selects the rows still open to change.
    // It can stand in a WHERE as it is; each open document has two lines, hence 3,3,4,4.
    auto query = Connexio().Open(QStringLiteral("SELECT A_NUM_DOCN FROM LGASS WHERE ") + expressio
                                 + QStringLiteral(" ORDER BY A_NUM_DOCN, A_LINEA"));
    QStringList documents;
    while (query->Next())
        documents << query->Value(0).toString();
    EXPECT_EQ(documents.join(u',').toStdString(), "3,3,4,4");

    // The same rule on one row's values. The row carries the database letter and not the entry
    // code: "A" stands for "V", which the April lock covers, while "B" stays open.
    EXPECT_FALSE(ActivaSegonsBloqueigMesLG(QStringLiteral("A_DESCRIP"), false, expressio,
                                           {QStringLiteral("A_FECHA"), QStringLiteral("A_CODIGOBD")},
                                           {QDate(2018, 4, 10), QStringLiteral("A")}));
    EXPECT_TRUE(ActivaSegonsBloqueigMesLG(QStringLiteral("A_DESCRIP"), false, expressio,
                                          {QStringLiteral("A_FECHA"), QStringLiteral("A_CODIGOBD")},
                                          {QDate(2018, 4, 10), QStringLiteral("B")}));
}

TEST_P(RutinesAmbBaseDades, BankAndSupplierSubaccountsMustExist)
{
    Subcompte(57200001);
    Subcompte(52000001);
    QList<int> missatges;
    // The routines report through this global handler, which here just collects the message
    // numbers. It refers to a local list, so it must be taken away before the test returns.
    OnMostraMissatgeLG = [&](int parNumero) { missatges << parNumero; };
    QString expressio, valor = QStringLiteral("57200001");
    EXPECT_TRUE(ValidaSubcompteBancLG(QString(), false, expressio, valor, true));
    valor = QStringLiteral("57200002");
    EXPECT_FALSE(ValidaSubcompteBancLG(QString(), false, expressio, valor, true));
    valor = QStringLiteral("52000001");
    EXPECT_FALSE(ValidaSubcompteBancLG(QString(), false, expressio, valor, false));
    // Text that is not a plain number is refused like a subaccount that does not exist.
    valor = QStringLiteral("5720' OR 1=1");
    EXPECT_FALSE(ValidaSubcompteBancLG(QString(), false, expressio, valor, true));
    // Asked for the condition, the routine does not judge the value, which is still the refused
    // one. In the condition "&" holds the place of the field.
    EXPECT_TRUE(ValidaSubcompteBancLG(QString(), true, expressio, valor, true));
    EXPECT_EQ(expressio.toStdString(), "((& >= 52000000) AND (& <= 57999999)) AND (& IN (SELECT S_NUMERO FROM LGSBC "
                                       "WHERE S_NUMERO=&))");
    // An empty contra account is accepted, as the field may be left blank.
    valor = QString();
    EXPECT_TRUE(ValidaSubcompteContrapartidaLG(QString(), false, expressio, valor, true));
    OnMostraMissatgeLG = nullptr;
    EXPECT_EQ(missatges, (QList<int>{cTexteSubcompteInexistentLG, cTexteSubcompteInexistentLG}));
}

TEST_P(RutinesAmbBaseDades, SettingsRoutines)
{
    // These first answers are those of a settings row without company type or series: type 0, and
    // no line is of the series.
    EXPECT_EQ(DonaTipusEmpresaComptable(*context), 0);
    tLiniaAssentamentLG linia;
    linia.Codi = QStringLiteral("V");
    linia.NumDocS = QStringLiteral("R");
    EXPECT_FALSE(EsSerieRectificativa(*context, linia));
    Ini({{"I_TP_EMP", QStringLiteral("P")}, {"I_SERIE_R", QStringLiteral("R")}, {"I_PROR_ANT", 80}});
    EXPECT_EQ(DonaTipusEmpresaComptable(*context), 1);
    EXPECT_TRUE(EsSerieRectificativa(*context, linia));
    // The series still matches; the code "B" alone makes the answer false.
    linia.Codi = QStringLiteral("B");
    EXPECT_FALSE(EsSerieRectificativa(*context, linia));
    EXPECT_TRUE(TeProrrataAnterior(*context));
    QString expressio;
    ActivaSegonsTipusEmpresaLG(QString(), true, expressio, {}, {});
    // A condition that no row meets, which is how a routine says in SQL that the field is closed
    // for this company type.
    EXPECT_EQ(expressio, "(1=2)");
}

// A line as the query's own values give it, converted one by one: what the reader must give.
QString LiniaPerValors(const DbQuery& parQuery)
{
    // A column the query lacks gives an invalid QVariant, which then reads as an empty text, 0 or
    // a null date. RECTIFICA takes this path, since the query below does not select it.
    const auto valor = [&](const char* parNom) {
        const int columna = parQuery.FieldIndex(QLatin1String(parNom));
        return columna < 0 ? QVariant() : parQuery.Value(columna);
    };
    const auto text = [&](const char* parNom) {
        const QVariant v = valor(parNom);
        return v.isNull() ? QString() : WithoutTrailingBlanks(v.toString());
    };
    // A NULL subaccount must stay empty; converted straight to a number it would read "0".
    const QVariant subcompte = valor("A_SUBCNTA");
    // The blanks are treated as the reader must treat them: the VAT class is trimmed on both
    // sides, other texts at the end only, and OBSERVACIO not at all.
    return QStringList{text("A_CODIGO"), text("A_CODIGOBD"), text("A_NUM_DOCE"), text("A_NUM_DOCS"),
                       QString::number(valor("A_NUM_DOCN").toLongLong()), valor("A_FECHA").toDate().toString(Qt::ISODate),
                       QString::number(valor("A_LINEA").toLongLong()), text("A_DESCRIP"), text("A_CL_IVA").trimmed(),
                       Money::fromVariant(valor("A_TC_IVA")).toString(), Money::fromVariant(valor("A_IMPORTE")).toString(),
                       subcompte.isNull() ? QString() : QString::number(subcompte.toLongLong()), text("A_DEB_HAB"),
                       text("S_NIF"), text("S_CODPAIS"), text("S_PROIVACJ"), text("RECTIFICA"), text("S_CONCEPTO"),
                       text("S_NOM_FIS"), text("S_DOMICIL"), text("S_LOCALID"), text("S_COMENTAR"),
                       valor("OBSERVACIO").toString()}
        .join(u'|');
}

// The fields must stay in the order of LiniaPerValors, or equal lines would compare as different.
QString LiniaLlegida(const tLiniaAssentamentLG& l)
{
    return QStringList{l.Codi, l.CodiBD, l.NumDocE, l.NumDocS, QString::number(l.NumDocN), l.Data.toString(Qt::ISODate),
                       QString::number(l.Linia), l.Descripcio, l.ClasseIVA, l.TipusIVA.toString(), l.Import.toString(),
                       l.Subcompte, l.DebitHaver, l.NIF, l.CodiPais, l.ProIVACaixa, l.Rectifica, l.Concepte,
                       l.NomFiscal, l.Domicili, l.Localitat, l.Comentari, l.Observacions}
        .join(u'|');
}

TEST_P(RutinesAmbBaseDades, TheLinesReaderGivesWhatTheQuerysOwnValuesGive)
{
    Subcompte(43000001, QStringLiteral("B12345678"), QStringLiteral("ES"));
    Document("V", 1, QDate(2018, 3, 5),
             {{43000001, "D", "-121.37"}, {47700001, "H", "-21.07", "O", "21"}, {70000001, "H", "-100.30"}});
    Document("C", 2, QDate(2018, 3, 6), {{43000001, "D", "5"}, {70000001, "H", "5"}});
    // Accented letters, blanks kept only where the reader keeps them, negative amounts and NULLs.
    Connexio().ExecSQL(QStringLiteral("UPDATE LGASS SET A_DESCRIP=:D WHERE A_NUM_DOCN=1 AND A_LINEA=1"),
                       DbParams({{"D", QStringLiteral("Àlex Ñandú ª  ")}}));
    // A line's text whose letters are the next line's UTF-8 bytes taken one by one.
    Connexio().ExecSQL(QStringLiteral("UPDATE LGASS SET A_DESCRIP=:D WHERE A_NUM_DOCN=1 AND A_LINEA=2"),
                       DbParams({{"D", QStringLiteral("Ã± ab")}}));
    Connexio().ExecSQL(QStringLiteral("UPDATE LGASS SET A_DESCRIP=:D WHERE A_NUM_DOCN=1 AND A_LINEA=3"),
                       DbParams({{"D", QStringLiteral("ñ ab")}}));
    Connexio().ExecSQL(QStringLiteral("UPDATE LGASS SET A_DESCRIP=NULL, A_CL_IVA=NULL WHERE A_NUM_DOCN=2"));
    // Subaccount 43000001 is on the first line of both documents, so these texts come through the
    // join twice.
    Connexio().ExecSQL(QStringLiteral("UPDATE LGSBC SET S_NOM_FIS=:N, OBSERVACIO=:O, S_COMENTAR=NULL WHERE S_NUMERO=43000001"),
                       DbParams({{"N", QStringLiteral("Çàrrecs d'Óscar Müller")}, {"O", QStringLiteral(" ôbs  ")}}));
    const QString select = QStringLiteral(
        "SELECT LGASS.*, LGSBC.S_NIF, LGSBC.S_CODPAIS, LGSBC.S_PROIVACJ, LGSBC.S_CONCEPTO, LGSBC.S_NOM_FIS, "
        "LGSBC.S_DOMICIL, LGSBC.S_LOCALID, LGSBC.S_COMENTAR, LGSBC.OBSERVACIO FROM LGASS LEFT JOIN LGSBC ON "
        "(LGASS.A_SUBCNTA=LGSBC.S_NUMERO) ORDER BY A_NUM_DOCN, A_LINEA");
    QStringList esperades;
    for (auto query = Connexio().Open(select); query->Next();)
        esperades << LiniaPerValors(*query);
    // Three lines and two lines; the checks after it read the first one, so the test stops here
    // when the count is wrong.
    ASSERT_EQ(esperades.size(), 5);
    EXPECT_TRUE(esperades.at(0).contains(QStringLiteral("|Àlex Ñandú ª|"))) << esperades.at(0).toStdString();
    EXPECT_TRUE(esperades.at(0).endsWith(QStringLiteral("|Çàrrecs d'Óscar Müller|||| ôbs  ")))
        << esperades.at(0).toStdString();

    tLiniesAssentamentLG linies;
    // The temporary query lives until the end of this statement, which is long enough because the
    // call reads every row before it returns.
    LlegeixLiniesAssentamentLG(*Connexio().Open(select), linies);
    QStringList llegides;
    for (const tLiniaAssentamentLG& l : linies)
        llegides << LiniaLlegida(l);
    EXPECT_EQ(llegides.join(u'\n').toStdString(), esperades.join(u'\n').toStdString());

    // Read over the last line's texts, as the window of lines reads into released lines.
    auto query = Connexio().Open(select);
    // The reader keeps a reference to the query, so the query must outlive it.
    tLectorLiniesAssentamentLG lector(*query);
    tLiniaAssentamentLG l;
    QStringList sobre;
    // One line is reused for every row, so a text left over from the row before would show: the
    // NULL description of document 2 comes right after "ñ ab" and must read empty.
    while (lector.Seguent(l))
        sobre << LiniaLlegida(l);
    EXPECT_EQ(sobre.join(u'\n').toStdString(), esperades.join(u'\n').toStdString());
}

// Each TEST_P above runs twice, once on Firebird and once on MySQL.
INSTANTIATE_TEST_SUITE_P(Motors, RutinesAmbBaseDades, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
