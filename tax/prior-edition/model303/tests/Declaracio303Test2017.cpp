// The 2017 return window's logic half and the 2017 model 303 importer on a company of the 2017
// schema of each engine: one later return per period, numbered 1, inserted and deleted in one
// transaction; a copied return deducting the result it was copied from; the monthly filer by
// its model 340. Each case keeps to company numbers of its own.

#include "DeclarationLogic2017.h"
#include "DraftReportBase.h"
#include "Empresa2017Fixture.h"
#include "M72.BD.SQL.h"
#include "TX.Processos.Declaracio303.Importacio2017.h"

#include <gtest/gtest.h>

namespace {

// Checks the 2017 logic and importer against what ends up in the tables, once per engine. The
// helpers insert companies into TXEMP and returns into TX303, Logica opens the return window's
// logic on one company and period, and Numeros and Camp read the rows back with queries of their
// own, so what was stored is checked apart from what the logic reports. A case writes its company
// first, then its declarations, and only then opens the logic or calls the importer.
class Declaracio303Test2017 : public Empresa2017Test {
protected:
    void Empresa(int parNumero, const QList<std::pair<QString, QVariant>>& parCamps = {})
    {
        QStringList camps{"E_NUMERO", "E_NOMBRE", "E_303", "E_303_PER"};
        tM72Opcions params = DbParams({{"E_NUMERO", parNumero},
                                       {"E_NOMBRE", QStringLiteral("EMPRESA %1").arg(parNumero)},
                                       {"E_303", "S"},
                                       {"E_303_PER", "T"}});
        for (const auto& [camp, valor] : parCamps) {
            // A field of parCamps may replace one of the four defaults or add a column. The name
            // is listed only once, because an INSERT that names a column twice is refused; the
            // value is set either way, so {"E_303_PER", "M"} would overwrite "T".
            if (!camps.contains(camp))
                camps << camp;
            params.fPosaValorOpcio(camp, valor);
        }
        Insereix("TXEMP", camps, params);
    }
    void Declaracio(int parEmpresa, const QString& parPeriode, int parNumDec,
                    const QList<std::pair<QString, QVariant>>& parCamps = {})
    {
        QStringList camps{"D_EMPRESA", "D_PERIODO", "D_NUM_DEC"};
        tM72Opcions params = DbParams({{"D_EMPRESA", parEmpresa}, {"D_PERIODO", parPeriode}, {"D_NUM_DEC", parNumDec}});
        for (const auto& [camp, valor] : parCamps) {
            // Names are appended without looking for duplicates, so parCamps must not hold
            // D_EMPRESA, D_PERIODO or D_NUM_DEC; those come from the arguments.
            camps << camp;
            params.fPosaValorOpcio(camp, valor);
        }
        Insereix("TX303", camps, params);
    }
    void Insereix(const QString& parTaula, const QStringList& parCamps, const tM72Opcions& parParams)
    {
        QStringList valors;
        // Each column name serves as its parameter name too: D_EMPRESA is filled from :D_EMPRESA.
        // Every name in parCamps therefore needs a value under the same name in parParams.
        for (const QString& camp : parCamps)
            valors << u':' + camp;
        Connexio().ExecSQL("INSERT INTO " + parTaula + " (" + parCamps.join(u',') + ") VALUES (" + valors.join(u',') + u')',
                           parParams);
    }
    std::unique_ptr<tTXMantenimentDeclaracioAbsMF_B> Logica(int parEmpresa, tPeriode parPeriode)
    {
        auto logica = std::make_unique<tTXMantenimentDeclaracioAbsMF_B>(nullptr, QStringLiteral("303"), context);
        logica->ObraTaules();
        // An EXPECT and not an ASSERT, since the fatal assertions of GoogleTest return without a
        // value and compile only in void functions. After a failed move the caller still gets the
        // object.
        EXPECT_TRUE(logica->Moure(tTXMovDec_BuscarEmpresa, QString::number(parEmpresa), parPeriode, cap));
        return logica;
    }
    QStringList Numeros(int parEmpresa, const QString& parPeriode)
    {
        QStringList numeros;
        auto query = Connexio().Open("SELECT D_NUM_DEC FROM TX303 WHERE D_EMPRESA=:e AND D_PERIODO=:p ORDER BY D_NUM_DEC",
                                     DbParams({{"e", parEmpresa}, {"p", parPeriode}}));
        while (query->Next())
            numeros << query->Value(0).toString();
        return numeros;
    }
    QVariant Camp(int parEmpresa, const QString& parPeriode, int parNumDec, const QString& parCamp)
    {
        auto query = Connexio().Open("SELECT " + parCamp + " FROM TX303 WHERE D_EMPRESA=:e AND D_PERIODO=:p AND D_NUM_DEC=:n",
                                     DbParams({{"e", parEmpresa}, {"p", parPeriode}, {"n", parNumDec}}));
        // A missing row gives an invalid QVariant, which a caller cannot easily tell from an empty
        // column; Numeros is the check that a row exists.
        return query->Next() ? query->Value(0) : QVariant();
    }
    tM72LlistaObj cap;
};

TEST_P(Declaracio303Test2017, APeriodTakesOneLaterReturnNumberedOneAndDeletesItFromEveryTable)
{
    Empresa(801);
    // The 150 marks declaration 0, so that the end of the case can tell that the deletion left
    // this row and its amount alone.
    Declaracio(801, "2T", 0, {{"D_071", Money(150).toVariant()}});
    auto logica = Logica(801, peTrimestre2);
    EXPECT_FALSE(ed2017::TeDeclaracioComplementaria(*logica));

    const tTXResultatNovaDeclaracio nova = ed2017::CreaDeclaracioComplementaria(*logica);
    EXPECT_EQ(nova.Numero, 1);
    EXPECT_TRUE(nova.Error.isEmpty());
    EXPECT_EQ(Numeros(801, "2T"), QStringList({"0", "1"}));
    EXPECT_TRUE(ed2017::TeDeclaracioComplementaria(*logica));
    // A second later return is not offered: nothing is inserted and nothing is said.
    const tTXResultatNovaDeclaracio segona = ed2017::CreaDeclaracioComplementaria(*logica);
    // Number -1 with an empty error means the insertion was not on offer; -1 with a text, as in
    // the next case, means that it was tried and failed.
    EXPECT_EQ(segona.Numero, -1);
    EXPECT_TRUE(segona.Error.isEmpty());
    EXPECT_EQ(Numeros(801, "2T"), QStringList({"0", "1"}));

    // Deleting always removes declaration 1, also from the standing row of declaration 0.
    QString error;
    ASSERT_TRUE(ed2017::EsborraDeclaracioComplementaria(*logica, 801, peTrimestre2, error)) << error.toStdString();
    EXPECT_EQ(Numeros(801, "2T"), QStringList({"0"}));
    EXPECT_EQ(Money::fromVariant(Camp(801, "2T", 0, "D_071")), Money(150));
}

TEST_P(Declaracio303Test2017, AFailedInsertIsReportedAndInsertsNothing)
{
    Empresa(802);
    Declaracio(802, "1T", 0);
    // A rule of the database that refuses the row stands for any refusal of the engine.
    if (GetParam() == te_MySql)
        Connexio().ExecSQL("CREATE TRIGGER PROVA_802 BEFORE INSERT ON TX303 FOR EACH ROW BEGIN IF NEW.D_EMPRESA=802 AND "
                           "NEW.D_NUM_DEC<>0 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT='Refused'; END IF; END");
    else
        Connexio().ExecSQL("ALTER TABLE TX303 ADD CONSTRAINT PROVA_802 CHECK ((D_EMPRESA<>802) OR (D_NUM_DEC=0))");
    auto logica = Logica(802, peTrimestre1);
    const tTXResultatNovaDeclaracio nova = ed2017::CreaDeclaracioComplementaria(*logica);
    // The logic has the tables open. It is released before the rule is dropped, because a change
    // of a table's definition can be refused or kept waiting while the table is in use.
    logica.reset();
    // The rule goes before the expectations are checked, so it does not outlive the case when one
    // of them fails.
    Connexio().ExecSQL(GetParam() == te_MySql ? "DROP TRIGGER PROVA_802" : "ALTER TABLE TX303 DROP CONSTRAINT PROVA_802");
    EXPECT_EQ(nova.Numero, -1);
    EXPECT_FALSE(nova.Error.isEmpty());
    EXPECT_EQ(Numeros(802, "1T"), QStringList({"0"}));
}

TEST_P(Declaracio303Test2017, TheButtonsOfferInsertionOnlyWithoutDeclarationOneAndDeletionWhileItExists)
{
    tTXEstatBotonsDeclaracio e;
    e.Posicio = poMRBotons;
    e.Declaracio.Carregada = true;
    e.Declaracio.EmpresaPresentaModel = true;
    // The first four flags are the input and the last two the expected state of the insert and
    // delete buttons. Insertion needs the right to modify, the first page and no declaration 1;
    // deletion needs the same right and page with declaration 1 present, whichever of the two is
    // shown.
    const struct {
        bool teComplementaria, esComplementaria, dretModificar, primeraPagina;
        bool inserir, esborrar;
    } casos[] = {
        {false, false, true, true, true, false},   // declaration 0 only
        {true, false, true, true, false, true},    // 0 shown, 1 exists: delete removes 1
        {true, true, true, true, false, true},     // 1 shown
        {true, true, false, true, false, false},   // a user who may only read
        {false, false, false, true, false, false},
        {true, false, true, false, false, false},  // another page
    };
    for (const auto& c : casos) {
        e.TeComplementaria = c.teComplementaria;
        e.Declaracio.EsComplementaria = c.esComplementaria;
        e.Declaracio.TeDretModificar = c.dretModificar;
        e.PrimeraPagina = c.primeraPagina;
        // The current rule wants the last of several later returns shown; this one does not.
        e.NumeroMostrat = c.esComplementaria ? 2 : 1;
        // The number shown is 2 or 1 and so never equals this 0. A rule that compared the two
        // would disable the buttons that the first three rows expect enabled.
        e.UltimNumeroDeclaracio = 0;
        // A fresh set for each row, so that no button state is left over from the row before.
        tModificacionsAFerAControls m;
        ed2017::PreparaBotonsDeclaracio(e, m);
        EXPECT_EQ(m[tBotoINS].pEnabled, c.inserir) << c.teComplementaria << c.esComplementaria << c.dretModificar;
        EXPECT_EQ(m[tBotoSUP].pEnabled, c.esborrar) << c.teComplementaria << c.esComplementaria << c.dretModificar;
        // The tags are expected in every row, also where the button is disabled.
        EXPECT_EQ(m[tBotoINS].pTag, 25726);
        EXPECT_EQ(m[tBotoSUP].pTag, 25728);
    }
}

// The original copied into declaration 1 deducts what declaration 0 came to: a negative result
// deducts nothing, a positive one itself; the copy is computed again only when that changed the
// deduction it carried.
TEST_P(Declaracio303Test2017, ACopiedReturnDeductsTheResultOfTheReturnItCameFrom)
{
    const ed2017::tTX72ProcessosImportacio303 importador;
    const struct {
        int empresa;
        const char* d071;
        const char* d070;
        bool recalculada;
    } casos[] = {{811, "-150.00", "0", false}, {812, "150.00", "150.00", true}};
    for (const auto& c : casos) {
        // The amounts are kept as decimal text in the table and converted here, so no binary
        // fraction gets into the comparison.
        const Money resultat = Money::fromString(QString::fromLatin1(c.d071));
        const Money aDeduir = Money::fromString(QString::fromLatin1(c.d070));
        Empresa(c.empresa);
        Declaracio(c.empresa, "3T", 0,
                   {{"D_071", resultat.toVariant()}, {"D_070", Money().toVariant()}, {"D_COBRO", "D"},
                    {"D_REF_COMP", "3030000000001"}});
        // The 999 is neither of the expected deductions, 0 and 150, so it shows up if the import
        // leaves the target's old value in place.
        Declaracio(c.empresa, "3T", 1, {{"D_070", Money(999).toVariant()}});
        // Source and target are the same company and period and differ only in the kind of return:
        // the normal one is copied over the later one.
        ASSERT_TRUE(importador.ImportaDePeriode(*context, c.empresa, peTrimestre3, tdi_Normal, Connexio(), peTrimestre3,
                                                tdi_ComplementariaoSustitutiva, 0, 1));
        EXPECT_EQ(Money::fromVariant(Camp(c.empresa, "3T", 1, "D_070")), aDeduir) << c.empresa;
        EXPECT_EQ(Camp(c.empresa, "3T", 1, "D_COBRO").toString().trimmed(), "D") << c.empresa;
        // The reference of the earlier return is never copied.
        EXPECT_TRUE(Camp(c.empresa, "3T", 1, "D_REF_COMP").toString().trimmed().isEmpty()) << c.empresa;
        const Money d071 = Money::fromVariant(Camp(c.empresa, "3T", 1, "D_071"));
        // For company 812 the copy carries a deduction of 0 and needs 150, so it is computed again
        // and D_071 must be the row's own D_069 less 150. For company 811 the result of -150
        // deducts 0, which the copy already carried, so D_071 stays at the copied -150.
        if (c.recalculada)
            EXPECT_EQ(d071, Money::fromVariant(Camp(c.empresa, "3T", 1, "D_069")) - aDeduir) << c.empresa;
        else
            EXPECT_EQ(d071, resultat) << c.empresa;
        EXPECT_EQ(Numeros(c.empresa, "3T"), QStringList({"0", "1"}));
    }
    // Into a first return (from the period before) the deduction is 0 whatever came before.
    Empresa(813);
    Declaracio(813, "1T", 0, {{"D_071", Money(150).toVariant()}, {"D_070", Money(20).toVariant()}});
    // The target starts with a deduction of 5, while the source has a result of 150 and a
    // deduction of 20. Only a deduction that was really reset gives the expected 0.
    Declaracio(813, "2T", 0, {{"D_070", Money(5).toVariant()}});
    ASSERT_TRUE(importador.ImportaDePeriode(*context, 813, peTrimestre1, tdi_Ultima, Connexio(), peTrimestre2, tdi_Ultima,
                                            0, 0));
    EXPECT_EQ(Money::fromVariant(Camp(813, "2T", 0, "D_070")), Money());
    // A result that is null deducts 0, even for declaration 1.
    EXPECT_EQ(ed2017::ADeduirCopia303(QVariant(), 1), Money());
}

TEST_P(Declaracio303Test2017, AMonthlyModel340MakesTheMonthlyFilerThatIsOfferedNoModules)
{
    const ed2017::tTX72ProcessosImportacio303 importador;
    Empresa(821, {{"E_340", "S"}, {"E_340_PER", "M"}});
    // The small "s" also checks that case does not matter: company 822 files a 340, but by
    // quarters, and so is no monthly filer.
    Empresa(822, {{"E_340", "s"}, {"E_340_PER", "T"}});
    Empresa(823, {{"E_340", "N"}, {"E_SII", "S"}});
    Declaracio(821, "2T", 0, {{"D_REG_SIM", "S"}});
    Declaracio(822, "2T", 0, {{"D_REG_SIM", "S"}});
    Declaracio(823, "2T", 0, {{"D_REG_SIM", "S"}});
    // The three stored rows all have D_REG_SIM at "S", so the first three cases differ only by
    // their company. The last two keep company 822 and change the period: a quarter without a row
    // offers both imports, and a month offers no modules although the company's 340 is quarterly.
    const struct {
        int empresa;
        tPeriode periode;
        bool comptabilitat, moduls;
    } casos[] = {{821, peTrimestre2, true, false}, {822, peTrimestre2, false, true},
                 {823, peTrimestre2, false, true},  // E_SII alone does not make a monthly filer
                 {822, peTrimestre3, true, true},   // no row: the accounting stays offered
                 {822, peMes05, true, false}};
    for (const auto& c : casos) {
        const auto tipus = importador.DonaTipusImportacionsDisponibles(*context, c.empresa, c.periode, false, QString());
        // Only the presence of each kind of import is tested, so other kinds may be on offer
        // without failing the case.
        EXPECT_EQ(tipus.count(tTXImportacio_LEDGA7) > 0, c.comptabilitat) << c.empresa << " " << c.periode;
        EXPECT_EQ(tipus.count(tTXImportacio_Moduls) > 0, c.moduls) << c.empresa << " " << c.periode;
    }
}

// The draft of the shown return: "C" takes declaration 1 of the period, "N" declaration 0.
TEST_P(Declaracio303Test2017, TheDraftOfTheLaterReturnShowsDeclarationOne)
{
    Empresa(831);
    Declaracio(831, "2T", 0);
    Declaracio(831, "2T", 1);
    for (const auto& [declaracions, numero] : {std::pair{"C", "1"}, std::pair{"N", "0"}}) {
        // The company goes in as text, unlike the numbers of the other cases.
        tM72Opcions opcions = DbParams({{"Declaraciones", declaracions}, {"Periodo", "2T"}, {"NumeroEmpresa", "831"}});
        const QString condicio = CondicionsEsborrany(QStringLiteral("303"), opcions);
        QStringList numeros;
        // The condition is run as it comes, with no parameters given, so it has to carry its
        // values itself. TXEMP is joined so that it may name columns of either table.
        auto query = Connexio().Open("SELECT D_NUM_DEC FROM TX303 JOIN TXEMP ON E_NUMERO=D_EMPRESA WHERE " + condicio);
        while (query->Next())
            numeros << query->Value(0).toString();
        // Both declarations exist, so a condition that forgot the number would return "0" and "1"
        // and fail against the single number expected.
        EXPECT_EQ(numeros, QStringList({numero})) << declaracions << " " << condicio.toStdString();
    }
}

// GetParam gives each case its engine, and NomEngine2017 makes the engine part of the test's name.
INSTANTIATE_TEST_SUITE_P(Engines, Declaracio303Test2017, ::testing::Values(te_FireBird, te_MySql), NomEngine2017);

}  // namespace
