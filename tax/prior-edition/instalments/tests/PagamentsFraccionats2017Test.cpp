// The 2017 importers of models 130 and 131 on a company of the 2017 schema of each engine: the
// later return made from the period's first return, the general path of every other copy, and the
// number an import writes. Each case keeps to company numbers of its own.

#include "Empresa2017Fixture.h"
#include "M72.BD.SQL.h"
#include "TX.PagamentsFraccionats.Importacio2017.h"
#include "TX.Processos.Moduls.Moviment2017.h"

#include <gtest/gtest.h>

namespace {

class PagamentsFraccionats2017Test : public Empresa2017Test {
protected:
    void Empresa(int parNumero)
    {
        Connexio().ExecSQL("INSERT INTO TXEMP (E_NUMERO,E_NOMBRE,E_130,E_131) VALUES (:e,:n,'S','S')",
                           DbParams({{"e", parNumero}, {"n", QStringLiteral("EMPRESA %1").arg(parNumero)}}));
    }
    void Declaracio(const QString& parTaula, int parEmpresa, const QString& parPeriode, int parNumDec,
                    const QList<std::pair<QString, QVariant>>& parCamps = {})
    {
        QStringList camps{"D_EMPRESA", "D_PERIODO", "D_NUM_DEC"};
        tM72Opcions params = DbParams({{"D_EMPRESA", parEmpresa}, {"D_PERIODO", parPeriode}, {"D_NUM_DEC", parNumDec}});
        for (const auto& [camp, valor] : parCamps) {
            camps << camp;
            params.fPosaValorOpcio(camp, valor);
        }
        QStringList valors;
        for (const QString& camp : camps)
            valors << u':' + camp;
        Connexio().ExecSQL("INSERT INTO " + parTaula + " (" + camps.join(u',') + ") VALUES (" + valors.join(u',') + u')',
                           params);
    }
    QVariant Camp(const QString& parTaula, int parEmpresa, const QString& parPeriode, int parNumDec,
                  const QString& parCamp)
    {
        auto query = Connexio().Open("SELECT " + parCamp + " FROM " + parTaula
                                         + " WHERE D_EMPRESA=:e AND D_PERIODO=:p AND D_NUM_DEC=:n",
                                     DbParams({{"e", parEmpresa}, {"p", parPeriode}, {"n", parNumDec}}));
        return query->Next() ? query->Value(0) : QVariant();
    }
    Money Import(const QString& parTaula, int parEmpresa, const QString& parPeriode, int parNumDec,
                 const QString& parCamp)
    {
        const QVariant valor = Camp(parTaula, parEmpresa, parPeriode, parNumDec, parCamp);
        return valor.isNull() ? Money() : Money::fromVariant(valor);
    }
    // The copy the window runs when the later return is inserted: declaration 0 into 1.
    template <class tImportador>
    void CreaComplementaria(const tImportador& parImportador, int parEmpresa, tPeriode parPeriode)
    {
        ASSERT_TRUE(parImportador.ImportaDePeriode(*context, parEmpresa, parPeriode, tdi_Normal, Connexio(), parPeriode,
                                                   tdi_ComplementariaoSustitutiva, 0, 1));
    }
    static QVariant Diners(qint64 parEuros, qint64 parCentims = 0)
    {
        return Money::fromUnits((parEuros * 100 + (parEuros < 0 ? -parCentims : parCentims)) * 100).toVariant();
    }
};

// [18] of the later return is the first return's [19], negative too and presented or not; its
// [19] follows. A stale [18] of the first return is not what is taken.
TEST_P(PagamentsFraccionats2017Test, Model130LaterReturnTakesTheFirstReturnsResultWhateverItsSignOrDate)
{
    const ed2017::tTX72ProcessosImportacio130 importador;
    struct Cas {
        int empresa;
        qint64 resultat;
        bool presentada;
    };
    for (const Cas c : {Cas{5301, -150, false}, Cas{5302, -150, true}, Cas{5303, 420, false}}) {
        SCOPED_TRACE(c.empresa);
        Empresa(c.empresa);
        QList<std::pair<QString, QVariant>> camps{{"D_001", Diners(1000)}, {"D_017", Diners(c.resultat)},
                                                  {"D_018", Diners(7)}, {"D_019", Diners(c.resultat)}};
        if (c.presentada)
            camps.append({"D_FECHA", QDate(2017, 7, 20)});
        Declaracio("TX130", c.empresa, "2T", 0, camps);
        // A presented return of the same period elsewhere is not summed in.
        Declaracio("TX130", c.empresa, "1T", 0, {{"D_019", Diners(999)}, {"D_FECHA", QDate(2017, 4, 20)}});
        Declaracio("TX130", c.empresa, "2T", 1);
        CreaComplementaria(importador, c.empresa, peTrimestre2);
        EXPECT_EQ(Import("TX130", c.empresa, "2T", 1, "D_018"), Money::fromVariant(Diners(c.resultat)));
        EXPECT_EQ(Import("TX130", c.empresa, "2T", 1, "D_001"), Money(1000));
        // [19] = [17] - [18], recomputed on the copied boxes.
        EXPECT_EQ(Import("TX130", c.empresa, "2T", 1, "D_019"),
                  Import("TX130", c.empresa, "2T", 1, "D_017") - Money::fromVariant(Diners(c.resultat)));
    }
}

// [14] of the later return is the first return's [15] when zero or more, else 0.
TEST_P(PagamentsFraccionats2017Test, Model131LaterReturnTakesTheFirstReturnsResultOrZeroWhenNegative)
{
    const ed2017::tTX72ProcessosImportacio131 importador;
    struct Cas {
        int empresa;
        qint64 resultat;
        qint64 esperat;
    };
    for (const Cas c : {Cas{5311, -80, 0}, Cas{5312, 0, 0}, Cas{5313, 80, 80}}) {
        SCOPED_TRACE(c.empresa);
        Empresa(c.empresa);
        Declaracio("TX131", c.empresa, "3T", 0,
                   {{"D_R01", Diners(500)}, {"D_I01", Diners(100)}, {"D_014", Diners(33)}, {"D_015", Diners(c.resultat)},
                    {"D_FECHA", QDate(2017, 10, 20)}});
        Declaracio("TX131", c.empresa, "3T", 1);
        CreaComplementaria(importador, c.empresa, peTrimestre3);
        EXPECT_EQ(Import("TX131", c.empresa, "3T", 1, "D_014"), Money(c.esperat));
        // The return is computed again from its lines: [2] 100, [7] 100, [13] 100 less [8]-[12].
        EXPECT_EQ(Import("TX131", c.empresa, "3T", 1, "D_002"), Money(100));
        EXPECT_EQ(Import("TX131", c.empresa, "3T", 1, "D_015"),
                  Import("TX131", c.empresa, "3T", 1, "D_013") - Money(c.esperat));
    }
}

// Into another period, or into a first return, the current edition's general path runs: 130 sums
// the earlier periods' negative results into [15], 131 proposes the deduction; neither takes [18]
// or [14] from another return.
TEST_P(PagamentsFraccionats2017Test, CopiesIntoAnotherPeriodOrIntoAFirstReturnTakeTheGeneralPath)
{
    const ed2017::tTX72ProcessosImportacio130 importador130;
    Empresa(5321);
    Declaracio("TX130", 5321, "1T", 0, {{"D_018", Diners(0)}, {"D_019", Diners(-150)}, {"D_015", Diners(0)}});
    Declaracio("TX130", 5321, "2T", 0);
    ASSERT_TRUE(importador130.ImportaDePeriode(*context, 5321, peTrimestre1, tdi_Normal, Connexio(), peTrimestre2,
                                               tdi_Normal, 0, 0));
    EXPECT_EQ(Import("TX130", 5321, "2T", 0, "D_018"), Money());
    EXPECT_EQ(Import("TX130", 5321, "2T", 0, "D_015"), Money(150));

    // Declaration 0 of 1T into declaration 1 of 2T: also the general path.
    Declaracio("TX130", 5321, "2T", 1);
    ASSERT_TRUE(importador130.ImportaDePeriode(*context, 5321, peTrimestre1, tdi_Normal, Connexio(), peTrimestre2,
                                               tdi_ComplementariaoSustitutiva, 0, 1));
    EXPECT_EQ(Import("TX130", 5321, "2T", 1, "D_018"), Money());
    EXPECT_EQ(Import("TX130", 5321, "2T", 1, "D_015"), Money(150));

    const ed2017::tTX72ProcessosImportacio131 importador131;
    Empresa(5322);
    Declaracio("TX131", 5322, "1T", 0, {{"D_015", Diners(-60)}, {"D_009", Diners(0)}});
    Declaracio("TX131", 5322, "2T", 1, {{"D_014", Diners(5)}});
    ASSERT_TRUE(importador131.ImportaDePeriode(*context, 5322, peTrimestre1, tdi_Normal, Connexio(), peTrimestre2,
                                               tdi_ComplementariaoSustitutiva, 0, 1));
    // [14] is the origin's own, copied as any box, not the 1T result floored at 0.
    EXPECT_EQ(Camp("TX131", 5322, "2T", 1, "D_014").isNull() ? Money() : Import("TX131", 5322, "2T", 1, "D_014"),
              Import("TX131", 5322, "1T", 0, "D_014"));
}

// The modules import writes declaration 1 with the later-return flag whatever number it is
// handed, and declaration 0 without it.
TEST_P(PagamentsFraccionats2017Test, Model131ImportWritesDeclarationOneWithTheFlagAndZeroWithout)
{
    const ed2017::tTX72ProcessosImportacio131 importador;
    Empresa(5331);
    for (const int numero : {0, 1, 2})
        Declaracio("TX131", 5331, "4T", numero, {{"D_A01", "X"}});
    int fila = 0;
    importador.Importa1EmpresaDeModuls(*context, 5331, peTrimestre4, {}, fila, 2, true);
    EXPECT_EQ(Camp("TX131", 5331, "4T", 1, "D_A01").toString().trimmed(), QString());
    EXPECT_EQ(Camp("TX131", 5331, "4T", 0, "D_A01").toString().trimmed(), QStringLiteral("X"));
    EXPECT_EQ(Camp("TX131", 5331, "4T", 2, "D_A01").toString().trimmed(), QStringLiteral("X"));

    importador.Importa1EmpresaDeModuls(*context, 5331, peTrimestre4, {}, fila, 1, false);
    EXPECT_EQ(Camp("TX131", 5331, "4T", 0, "D_A01").toString().trimmed(), QString());
    EXPECT_EQ(Camp("TX131", 5331, "4T", 2, "D_A01").toString().trimmed(), QStringLiteral("X"));
}

TEST_P(PagamentsFraccionats2017Test, TheInstallReplacesTheCurrentImporters)
{
    ed2017::InstallaImportadors130i1312017();
    EXPECT_NE(dynamic_cast<ed2017::tTX72ProcessosImportacio130*>(CreaImportadorModel("130").get()), nullptr);
    EXPECT_NE(dynamic_cast<ed2017::tTX72ProcessosImportacio131*>(CreaImportadorModel("131").get()), nullptr);
}

// Moving to the next company from an activity whose next one belongs to a company that cannot be
// loaded (it files neither 131 nor a quarterly 303 nor 390): nothing changes, one step only; the
// current edition would go on to the company after it.
TEST_P(PagamentsFraccionats2017Test, TheNextCompanyThatCannotBeLoadedLeavesTheShownActivityAsItWas)
{
    Connexio().ExecSQL("INSERT INTO TXEMP (E_NUMERO,E_NOMBRE,E_131) VALUES (9401,'PRIMERA','S')");
    Connexio().ExecSQL("INSERT INTO TXEMP (E_NUMERO,E_NOMBRE,E_131) VALUES (9402,'SIN MODULOS','N')");
    Connexio().ExecSQL("INSERT INTO TXEMP (E_NUMERO,E_NOMBRE,E_131) VALUES (9403,'TERCERA','S')");
    for (const int empresa : {9401, 9402, 9403})
        Connexio().ExecSQL("INSERT INTO TXMOD (M_EMPRESA,M_ORDEN,M_EPI) VALUES (:e,1,'T1')", DbParams({{"e", empresa}}));
    TTXModulsF_B logica(nullptr);
    tTXEstatModuls estat(logica);
    ASSERT_TRUE(estat.MostraEmpresa(9401));
    estat.TXActivitatDades.M_EMPRESA = 9401;
    estat.TXActivitatDades.M_ORDEN = 1;
    estat.TXActivitatDades.M_EPI = QStringLiteral("T1");

    EXPECT_EQ(ed2017::PreparaMouActivitat(estat, tTXSeguent_Empresa, 9401, QString(), 1),
              ed2017::tTXPasActivitat::EmpresaNoCarregada);
    EXPECT_EQ(estat.TXEmpresaDades.E_NUMERO, 9401);
    EXPECT_EQ(estat.TXEmpresaDades.E_NOMBRE, QStringLiteral("PRIMERA"));
    EXPECT_EQ(estat.TXActivitatDades.M_EMPRESA, 9401);
    // Backwards from the third the same: one step, onto the company that cannot be loaded.
    ASSERT_TRUE(estat.MostraEmpresa(9403));
    EXPECT_EQ(ed2017::PreparaMouActivitat(estat, tTXAnterior_Empresa, 9403, QString(), 1),
              ed2017::tTXPasActivitat::EmpresaNoCarregada);
    EXPECT_EQ(estat.TXEmpresaDades.E_NUMERO, 9403);
    // A company that loads becomes the state's: the current edition's move then takes one step.
    ASSERT_TRUE(estat.MostraEmpresa(9401));
    EXPECT_EQ(ed2017::PreparaMouActivitat(estat, tTXAnterior_Empresa, 9403, QString(), 1),
              ed2017::tTXPasActivitat::EmpresaNoCarregada);
    Connexio().ExecSQL("UPDATE TXEMP SET E_131='S' WHERE E_NUMERO=9402");
    EXPECT_EQ(ed2017::PreparaMouActivitat(estat, tTXSeguent_Empresa, 9401, QString(), 1),
              ed2017::tTXPasActivitat::Preparada);
    EXPECT_EQ(estat.TXEmpresaDades.E_NUMERO, 9402);
    // Past the last activity there is nothing to find.
    EXPECT_EQ(ed2017::PreparaMouActivitat(estat, tTXSeguent_Empresa, 9403, QString(), 1), ed2017::tTXPasActivitat::NoTrobada);
    for (const char* taula : {"DELETE FROM TXMOD WHERE M_EMPRESA>9400", "DELETE FROM TXEMP WHERE E_NUMERO>9400"})
        Connexio().ExecSQL(taula);
}

INSTANTIATE_TEST_SUITE_P(Engines, PagamentsFraccionats2017Test, ::testing::Values(te_FireBird, te_MySql), NomEngine2017);

}  // namespace
