#pragma once

// What the fixed procedures and triggers of both engines must do alike: the same
// documents, entries and reservations, run on a database of each engine by the program's
// own script runner, leave the same stock, balances and room planning. Each engine gives
// the few queries that it writes its own way.

#include "DDLTestTables.h"
#include "DbConnection.h"

#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

struct tConsultesMotor {
    // "warehouse=stock" of article ART1, comma-separated in warehouse order.
    QString MagatzemsART1;
    // The A_CODIGOBD of every entry, joined with nothing between, in document order.
    QString CodisBDAssentaments;
    // Characters 1 to 60 of P_PLANING and 61 to 120 of P_NOMBRES of the double room %1
    // (empty number: the row of free rooms of the type).
    QString PlanningHabitacio;
    // Rebuilds the room planning; 1 also applies the reservations.
    std::function<void(DbConnection&, int)> RecalculaPlanning;
};

inline std::string ValorEnTexte(DbConnection& parBd, const QString& parSQL)
{
    return PrimeraFilaEnTextes(parBd, parSQL).at(0);
}

// Purchases, a sale, a regularisation, tickets, invoices and a stock exit on the tables of
// TaulesEstocProva.
inline void ComprovaEstocIPreusSeguintElsDocuments(DbConnection& parBd, const tConsultesMotor& parConsultes)
{
    const auto Fila = [&](const QString& parSQL) { return PrimeraFilaEnTextes(parBd, parSQL); };
    const auto Valor = [&](const QString& parSQL) { return ValorEnTexte(parBd, parSQL); };
    for (const char* sql : {"INSERT INTO KVINI VALUES (1, 2019, 3, 'S', 'S', 4)",
                            "INSERT INTO KVCLI (C_NUMERO) VALUES (1)", "INSERT INTO KVPRO (P_NUMERO) VALUES (1)",
                            "INSERT INTO KVART (A_CODIGO) VALUES ('ART1')",
                            "INSERT INTO KVART (A_CODIGO, A_UBICACIO) VALUES ('SINSTOCK', '00000')"})
        parBd.ExecSQL(QLatin1String(sql));
    const QString compra = QStringLiteral(
        "INSERT INTO KVLIN (L_CANAL, L_SERIE, L_NUM_DOC, L_LINEA, L_FECH_DOC, L_CODIGO, L_ADIC1, L_ADIC2, "
        "L_P_UNIT, L_CANTIDAD, L_ALMACEN_E, L_ST_STOCK) VALUES ('P2', 'A', 1, %1, '2019-03-15', '%2', '%3', 'LOTE1', %4, 10, 1, 1)");
    parBd.ExecSQL(compra.arg(1).arg(QStringLiteral("ART1"), QStringLiteral("3")).arg(5));
    parBd.ExecSQL(compra.arg(2).arg(QStringLiteral("ART1"), QString()).arg(7));
    parBd.ExecSQL(compra.arg(3).arg(QStringLiteral("SINSTOCK"), QString()).arg(7));
    const QString articles = QStringLiteral(
        "SELECT A_EXISTEN, A_ENT_ANU, A_ENT_M03, A_CAJ_EXI, A_SAL_ANU, A_SAL_M04, A_CAJ_SAL, A_P_C_PROM FROM KVART ORDER BY A_CODIGO");
    // Average price (10 * 5 + 10 * 7) / 20; an article at 00000 keeps no stock nor price.
    EXPECT_EQ(Fila(articles), V({"20", "20", "20", "3", "0", "0", "0", "6"}));
    EXPECT_EQ(Fila(articles + QStringLiteral(" DESC")), V({"0", "10", "10", "0", "0", "0", "0", "0"}));

    parBd.ExecSQL(QStringLiteral("INSERT INTO KVLIN (L_CANAL, L_SERIE, L_NUM_DOC, L_LINEA, L_FECH_DOC, L_CODIGO, L_ADIC1, L_ADIC2, "
                                 "L_P_UNIT, L_CANTIDAD, L_ALMACEN_S, L_ST_STOCK) VALUES ('C2', 'A', 5, 1, '2019-04-01', 'ART1', '2', 'LOTE1', 9, 4, 1, 1)"));
    EXPECT_EQ(Fila(articles), V({"16", "20", "20", "1", "4", "4", "2", "6"}));
    parBd.ExecSQL(QStringLiteral("UPDATE KVLIN SET L_CANTIDAD = 6 WHERE L_CANAL = 'C2'"));
    EXPECT_EQ(Fila(articles), V({"14", "20", "20", "1", "6", "6", "2", "6"}));
    EXPECT_EQ(Fila(QStringLiteral("SELECT Y_EXISTEN, Y_ENT_ANU, Y_SAL_ANU FROM KVSMA WHERE Y_CODIGO = 'ART1' AND Y_ALMACEN = 1")),
              V({"14", "20", "6"}));
    EXPECT_EQ(Fila(QStringLiteral("SELECT Z_FECHA, Z_EXISTEN FROM KVPAR")), V({"2019-03-15", "14"}));
    parBd.ExecSQL(QStringLiteral("DELETE FROM KVLIN WHERE L_CANAL = 'C2'"));
    EXPECT_EQ(Fila(articles), V({"20", "20", "20", "3", "0", "0", "0", "6"}));

    // A regularisation enters warehouse 2 only; a ticket sells; an accumulated one does not.
    const QString& magatzems = parConsultes.MagatzemsART1;
    parBd.ExecSQL(QStringLiteral("INSERT INTO KVMOV (O_CANAL, O_SERIE, O_CODIGO, O_FECH_DOC, O_ALMACEN_E, O_ALMACEN_S, O_PARTIDA, "
                                 "O_ST_STOCK, O_CANTIDAD, O_CAJAS) VALUES ('MA', 'A', 'ART1', '2019-05-01', 2, 1, '', 1, 5, 1)"));
    parBd.ExecSQL(QStringLiteral("INSERT INTO KVTIK (T_CODIGO, T_FECHA, T_CANTIDAD, T_ACUMULAD) VALUES ('ART1', '2019-06-01', 2, 'N')"));
    parBd.ExecSQL(QStringLiteral("INSERT INTO KVTIK (T_CODIGO, T_FECHA, T_CANTIDAD, T_ACUMULAD) VALUES ('ART1', '2019-06-01', 50, 'S')"));
    EXPECT_EQ(Fila(QStringLiteral("SELECT A_EXISTEN, A_SAL_REG, A_CAJ_EXI, A_SAL_ANU FROM KVART WHERE A_CODIGO = 'ART1'")),
              V({"23", "5", "4", "2"}));
    EXPECT_EQ(Valor(magatzems), "1=20.000,2=5.000");

    parBd.ExecSQL(QStringLiteral("INSERT INTO KVFAC (F_CANAL, F_SERIE, F_NUM_FAC, F_NUM_CLI, F_B_IMPO1, F_B_IMPO2, F_IMP_BEN) "
                                 "VALUES ('C', 'A', 1, 1, 100.50, 20, 7.25)"));
    parBd.ExecSQL(QStringLiteral("INSERT INTO KVFAC (F_CANAL, F_SERIE, F_NUM_FAC, F_NUM_PRO, F_B_IMPO1) VALUES ('P', 'A', 1, 1, 40)"));
    const QString totals = QStringLiteral("SELECT C_FAC_ANUA, C_BENEFI, P_COMP_ANU FROM KVCLI, KVPRO");
    EXPECT_EQ(Fila(totals), V({"120.5", "7.25", "40"}));
    parBd.ExecSQL(QStringLiteral("DELETE FROM KVFAC"));
    EXPECT_EQ(Fila(totals), V({"0", "0", "0"}));

    // A stock exit from warehouse 2 takes from it; changed and undone, the warehouse and
    // the article come back to where they were.
    const QString article = QStringLiteral("SELECT A_EXISTEN, A_SAL_ANU FROM KVART WHERE A_CODIGO = 'ART1'");
    parBd.ExecSQL(QStringLiteral("INSERT INTO KVMOV (O_CANAL, O_SERIE, O_CODIGO, O_FECH_DOC, O_ALMACEN_S, O_PARTIDA, "
                                 "O_ST_STOCK, O_CANTIDAD, O_CAJAS) VALUES ('OS', 'A', 'ART1', '2019-07-01', 2, '', 1, 5, 0)"));
    EXPECT_EQ(Valor(magatzems), "1=20.000,2=0.000");
    EXPECT_EQ(Fila(article), V({"18", "7"}));
    parBd.ExecSQL(QStringLiteral("UPDATE KVMOV SET O_CANTIDAD = 3 WHERE O_CANAL = 'OS'"));
    EXPECT_EQ(Valor(magatzems), "1=20.000,2=2.000");
    EXPECT_EQ(Fila(article), V({"20", "5"}));
    parBd.ExecSQL(QStringLiteral("DELETE FROM KVMOV WHERE O_CANAL = 'OS'"));
    EXPECT_EQ(Valor(magatzems), "1=20.000,2=5.000");
    EXPECT_EQ(Fila(article), V({"23", "2"}));
}

// Entries and bank-statement lines on the tables of TaulesAssentamentsProva.
inline void ComprovaSaldosSeguintElsAssentaments(DbConnection& parBd, const tConsultesMotor& parConsultes)
{
    const auto Fila = [&](const QString& parSQL) { return PrimeraFilaEnTextes(parBd, parSQL); };
    parBd.ExecSQL(QStringLiteral("INSERT INTO LGSBC (S_NUMERO) VALUES (57200001)"));
    const QString apunt = QStringLiteral(
        "INSERT INTO LGASS (A_CODIGO, A_NUM_DOCE, A_NUM_DOCS, A_NUM_DOCN, A_FECHA, A_LINEA, A_IMPORTE, A_SUBCNTA, "
        "A_DEB_HAB, A_BANCO) VALUES (%1, '0', '%2', %3, '%4', 1, %5, 57200001, '%6', '%7')");
    parBd.ExecSQL(apunt.arg(QStringLiteral("'V'"), QStringLiteral("A")).arg(1).arg(QStringLiteral("2019-03-10"), QStringLiteral("100.25"),
                                                                                    QStringLiteral("D"), QStringLiteral("*")));
    parBd.ExecSQL(apunt.arg(QStringLiteral("NULL"), QStringLiteral("_")).arg(2).arg(QStringLiteral("2019-11-10"), QStringLiteral("30"),
                                                                                     QStringLiteral("H"), QString()));
    EXPECT_EQ(Fila(parConsultes.CodisBDAssentaments), V({"AZ"}));
    const QString saldos = QStringLiteral("SELECT S_SUMA03_D, S_SUMI11_H, S_SAL_BANC, S_SAL_N43 FROM LGSBC");
    EXPECT_EQ(Fila(saldos), V({"100.25", "30", "100.25", "0"}));
    parBd.ExecSQL(QStringLiteral("UPDATE LGASS SET A_IMPORTE = 50 WHERE A_NUM_DOCN = 1"));
    EXPECT_EQ(Fila(saldos), V({"50", "30", "50", "0"}));
    parBd.ExecSQL(QStringLiteral("DELETE FROM LGASS"));
    EXPECT_EQ(Fila(saldos), V({"0", "0", "0", "0"}));

    // Only marked bank-statement lines with a subaccount and an amount count.
    parBd.ExecSQL(QStringLiteral("INSERT INTO LGN43 (N_MARCA, N_SUBCNTA, N_IMPORTE) VALUES ('*', 57200001, -12.5)"));
    parBd.ExecSQL(QStringLiteral("INSERT INTO LGN43 (N_MARCA, N_SUBCNTA, N_IMPORTE) VALUES (' ', 57200001, 99)"));
    parBd.ExecSQL(QStringLiteral("INSERT INTO LGN43 (N_MARCA, N_SUBCNTA, N_IMPORTE) VALUES ('*', NULL, 99)"));
    EXPECT_EQ(Fila(saldos), V({"0", "0", "0", "-12.5"}));
    parBd.ExecSQL(QStringLiteral("DELETE FROM LGN43"));
    EXPECT_EQ(Fila(saldos), V({"0", "0", "0", "0"}));
}

// Rooms and reservations on the tables of TaulesPlanningProva.
inline void ComprovaPlanningSeguintLesReserves(DbConnection& parBd, const tConsultesMotor& parConsultes)
{
    const auto Valor = [&](const QString& parSQL) { return ValorEnTexte(parBd, parSQL); };
    for (const char* sql : {"INSERT INTO LMINI VALUES (1, 2019, 0)", "INSERT INTO LMHAB VALUES ('101', 'DB', 'Z1', 1)",
                            "INSERT INTO LMHAB VALUES ('102', 'DB', 'Z1', 2)", "INSERT INTO LMHAB VALUES ('201', 'SG', 'Z2', 3)"})
        parBd.ExecSQL(QLatin1String(sql));
    parConsultes.RecalculaPlanning(parBd, 0);
    // The first six days of 2019, ten characters a day, and the guests of days 3 and 4.
    const QString& planning = parConsultes.PlanningHabitacio;
    const auto lliures = [](std::initializer_list<int> parPerDia) {
        std::string celles;
        for (int lliures : parPerDia)
            celles += std::string(9, ' ') + std::to_string(lliures);
        return celles;
    };
    EXPECT_EQ(Valor(planning.arg(QString())), lliures({2, 2, 2, 2, 2, 2}));

    // Room 101 on the nights of 3 and 4 January; one room of the type from 4 to 6 January.
    parBd.ExecSQL(QStringLiteral("INSERT INTO LMREL VALUES (12, 1, 'R', '2019-01-03', '2019-01-05', 'DB', '101', 1, 'C', '', 'Ruiz', 'U')"));
    parBd.ExecSQL(QStringLiteral("INSERT INTO LMREL VALUES (13, 1, 'R', '2019-01-04', '2019-01-07', 'DB', '', 1, 'C', '', 'Gil', 'U')"));
    const std::string hoste = QStringLiteral("Ruiz").leftJustified(30).toStdString();
    EXPECT_EQ(PrimeraFilaEnTextes(parBd, planning.arg(QStringLiteral("101"))),
              V({std::string(20, ' ').append("R   12  1CR   12  1C"), hoste + hoste}));
    EXPECT_EQ(Valor(planning.arg(QString())), lliures({2, 2, 1, 0, 1, 1}));

    parBd.ExecSQL(QStringLiteral("DELETE FROM LMREL WHERE R_NUMERO = 12"));
    EXPECT_EQ(Valor(planning.arg(QStringLiteral("101"))), std::string(40, ' '));
    EXPECT_EQ(Valor(planning.arg(QString())), lliures({2, 2, 2, 1, 1, 1}));
    // Rebuilt from the rooms and the remaining reservation.
    parConsultes.RecalculaPlanning(parBd, 1);
    EXPECT_EQ(Valor(planning.arg(QString())), lliures({2, 2, 2, 1, 1, 1}));
    EXPECT_EQ(Valor(QStringLiteral("SELECT I_REC_PLAN FROM LMINI")), "0");
}

// The scenarios above, one test each on every engine: the test's name, the program code of
// the company database that holds the tables, the tables and the scenario itself.
struct tEscenariMotor {
    const char* Nom;
    const char* Programa;
    QList<tM72DefTaula> (*Taules)();
    void (*Comprova)(DbConnection&, const tConsultesMotor&);
};

inline const std::vector<tEscenariMotor> cEscenarisMotor = {
    {"StockPricesAndTotalsFollowTheDocuments", "KV", TaulesEstocProva, ComprovaEstocIPreusSeguintElsDocuments},
    {"SubaccountBalancesFollowTheEntries", "LG", TaulesAssentamentsProva, ComprovaSaldosSeguintElsAssentaments},
    {"RoomPlanningFollowsTheReservations", "LM", TaulesPlanningProva, ComprovaPlanningSeguintLesReserves},
};

inline std::string NomEscenariMotor(const ::testing::TestParamInfo<tEscenariMotor>& parInfo)
{
    return parInfo.param.Nom;
}
