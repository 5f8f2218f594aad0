// Hints of printed report fields on a real tax company database: the key a printed row gives,
// the content read back, on embedded Firebird and on MariaDB.

#include "EmpresaTXFixture.h"
#include "PosicionsiNomsTaulesTX.h"
#include "PreviewFieldHints.h"
#include "SII.Defs.Varini.h"

#include <QHash>

namespace {

tTXFilaHint fila(const QHash<QString, QVariant>& parValors)
{
    // Both lambdas keep their own copy of the values, so the row stays usable after the caller's
    // table is gone. Te tells a missing field from one that is there but empty.
    tTXFilaHint f;
    f.Te = [parValors](const QString& parCamp) { return parValors.contains(parCamp); };
    f.Valor = [parValors](const QString& parCamp) { return parValors.value(parCamp); };
    return f;
}

using PreviewFieldHintsTest = EmpresaTXTest;

TEST_P(PreviewFieldHintsTest, APrintedRowGivesItsTableAndKey)
{
    // Taula points to the index variable, so the comparison uses the value the variable holds when
    // the case is checked.
    struct Cas {
        const char* Expressio;
        QHash<QString, QVariant> Fila;
        bool Hint;
        int* Taula;
        const char* Clau;
    };
    // Fills the table column of cases without a hint; it is not compared for them.
    int cap = -1;
    // Most keys begin with the company padded to four digits. "303  1" is a three-character model
    // and a right-aligned number, so company 5 and period "2T" give "0005" + "2T" + "1". Payees
    // put the model first and trim the NIF: "190" + "0012" + "12345678Z". Activities add the
    // order: "0007" + "2". The company table itself uses the plain number, "12", and takes 0 as no
    // company.
    const QList<Cas> casos = {
        {"EMP.E_NOMBRE", {{"E_NUMERO", 12}}, true, &IndexTaulaTXEMP, "12"},
        {"E_NOMBRE", {{"E_NUMERO", 0}}, false, &IndexTaulaTXEMP, ""},
        {"E_NOMBRE", {{"E_NOMBRE", "X"}}, false, &IndexTaulaTXEMP, ""},
        {"F_NOMBRE_1", {{"F_CODIGO", "303"}}, true, &IndexTaulaTXFOR, "303"},
        {"D_001", {{"E_FORMUL", "303  1"}, {"E_NUMERO", 5}, {"E_PERIODO", "2T"}}, true, &IndexTaulaTX303, "00052T1"},
        {"D_001", {{"E_FORMUL", "111  0"}, {"E_NUMERO", 12}, {"E_PERIODO", "1T"}}, true, &IndexTaulaTX111, "00121T0"},
        // A later declaration keeps its whole number.
        {"D_001", {{"E_FORMUL", "111 12"}, {"E_NUMERO", 12}, {"E_PERIODO", "1T"}}, true, &IndexTaulaTX111, "00121T12"},
        {"D_001", {{"E_FORMUL", "SII  0"}, {"E_NUMERO", 3}, {"E_PERIODO", "01"}}, true, &IndexTaulaTXSII, "0003010"},
        {"D_001", {{"E_FORMUL", "999  0"}, {"E_NUMERO", 3}, {"E_PERIODO", "01"}}, false, &cap, ""},
        // Without the company and period the row gives no hint.
        {"D_001", {{"E_FORMUL", "303  1"}}, false, &cap, ""},
        {"P_NOMBRE", {{"P_MODELO", 190}, {"P_EMPRESA", 12}, {"P_NIF_PER", "12345678Z "}}, true, &IndexTaulaTXPER,
         "190001212345678Z"},
        {"P_NOMBRE", {{"P_MODELO", 190}, {"P_EMPRESA", 12}}, false, &cap, ""},
        {"M_EPI", {{"M_EMPRESA", 7}, {"M_ORDEN", 2}}, true, &IndexTaulaTXMOD, "00072"},
        {"M_EPI", {{"M_EMPRESA", 7}}, false, &cap, ""},
        {"X_CAMPO", {{"E_NUMERO", 12}}, false, &cap, ""},
    };
    for (const Cas& c : casos) {
        // Starting values that no case expects, so a call that returned true without setting both
        // results would fail.
        int taula = -7;
        QString clau = QStringLiteral("brut");
        EXPECT_EQ(DonaTaulaClauHintTX(QString::fromLatin1(c.Expressio), fila(c.Fila), taula, clau), c.Hint) << c.Expressio;
        // Without a hint, only the false result counts; what is left in the table and the key is
        // not checked.
        if (c.Hint) {
            EXPECT_EQ(taula, *c.Taula) << c.Expressio;
            EXPECT_EQ(clau, QString::fromLatin1(c.Clau)) << c.Expressio;
        }
    }
}

TEST_P(PreviewFieldHintsTest, TheHintReadsTheRecordAndIsEmptyWhenItIsGone)
{
    // The lambda is called on the spot, just to build the options with the company name as a
    // single argument.
    CreaEmpresa(4601, [] {
        tM72Opcions o;
        o.fPosaValorOpcio(QStringLiteral("E_NOMBRE"), QStringLiteral("Ferreteria Sala SL"));
        return o;
    }());
    tLLDadesHintAPreview d;
    ASSERT_TRUE(HintAPreviewDonaDadesTX(IndexTaulaTXEMP, QStringLiteral("4601"), d));
    EXPECT_EQ(d.TaulaObrir, IndexTaulaTXEMP);
    EXPECT_EQ(d.ClauObrir, QStringLiteral("4601"));
    EXPECT_TRUE(d.Links);
    // The company's icon is taken from the table definition, while the modules activity further
    // down has a fixed number.
    EXPECT_EQ(d.Icona, context->Taules[IndexTaulaTXEMP].TagManteniment);
    EXPECT_EQ(d.Valors.size(), d.Captions.size());
    EXPECT_TRUE(d.Valors.contains(QStringLiteral("Ferreteria Sala SL")));
    // A company that does not exist and a table index of -1 both return false.
    EXPECT_FALSE(HintAPreviewDonaDadesTX(IndexTaulaTXEMP, QStringLiteral("4602"), d));
    EXPECT_FALSE(HintAPreviewDonaDadesTX(-1, QStringLiteral("4601"), d));

    // A modules activity: three captions over company, order and epigraph.
    EXPECT_FALSE(HintAPreviewDonaDadesTX(IndexTaulaTXMOD, QStringLiteral("46013"), d));
    tM72Opcions p;
    p.fPosaValorOpcio(QStringLiteral("E"), 4601);
    p.fPosaValorOpcio(QStringLiteral("O"), 3);
    p.fPosaValorOpcio(QStringLiteral("P"), QStringLiteral("659.4"));
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TXMOD (M_EMPRESA, M_ORDEN, M_EPI) VALUES (:E, :O, :P)"), p);
    // The key splits into company 4601 and order 3. The same call returned false before the
    // INSERT, so the result follows the record and not just the form of the key.
    ASSERT_TRUE(HintAPreviewDonaDadesTX(IndexTaulaTXMOD, QStringLiteral("46013"), d));
    EXPECT_EQ(d.Icona, 10137);
    EXPECT_EQ(d.Valors.size(), 3);
    EXPECT_EQ(d.Valors.value(2).trimmed(), QStringLiteral("659.4"));
}

TEST_P(PreviewFieldHintsTest, ALaterDeclarationIsFoundByItsWholeNumber)
{
    CreaEmpresa(4611);
    tM72Opcions p;
    p.fPosaValorOpcio(QStringLiteral("E"), 4611);
    p.fPosaValorOpcio(QStringLiteral("P"), QStringLiteral("1T"));
    // Both 1 and 12 exist, so a reader that took only the first digit of the number would find
    // declaration 1 instead of failing.
    for (int n : {1, 12}) {
        p.fPosaValorOpcio(QStringLiteral("N"), n);
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TX111 (D_EMPRESA, D_PERIODO, D_NUM_DEC) VALUES (:E, :P, :N)"), p);
    }
    tLLDadesHintAPreview d;
    // The key reads as company 4611, period "1T" and declaration 12. The third value returned must
    // be 12, not 1.
    ASSERT_TRUE(HintAPreviewDonaDadesTX(IndexTaulaTX111, QStringLiteral("46111T12"), d));
    ASSERT_EQ(d.Valors.size(), 4);
    EXPECT_EQ(d.Valors[2].toInt(), 12);
    EXPECT_FALSE(HintAPreviewDonaDadesTX(IndexTaulaTX111, QStringLiteral("46111T13"), d));

    QStringList oberts;
    // The services object is shared and outlives the test, while the callback writes to a local
    // list, so it has to be cleared before the test ends.
    ServeisObreHintTX().MostraDeclaracio = [&oberts](int parOperacio, int parEmpresa, const QString& parPeriode, int parNum) {
        oberts << QString::number(parOperacio) << QString::number(parEmpresa) << parPeriode << QString::number(parNum);
    };
    // Of these three calls only the first reaches the callback: the SII key and the blank key add
    // nothing to the list.
    HintAPreviewObreFinestraTX(IndexTaulaTX111, QStringLiteral("46111T12"));
    HintAPreviewObreFinestraTX(IndexTaulaTXSII, QStringLiteral("0003010"));
    HintAPreviewObreFinestraTX(IndexTaulaTX111, QStringLiteral("  "));
    ServeisObreHintTX().MostraDeclaracio = nullptr;
    // Four strings mean exactly one call: operation 10131 with the company, period and number
    // taken from the key.
    EXPECT_EQ(oberts, (QStringList{"10131", "4611", "1T", "12"}));
}

INSTANTIATE_TEST_SUITE_P(Engines, PreviewFieldHintsTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
