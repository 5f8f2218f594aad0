/*
 * Writes the rows of a test company with an SII book straight into the database. The company's
 * function first deletes what earlier runs left under that number, then inserts the company and
 * has the invoice function add one invoice dated 1 March 2018. The invoice function only inserts,
 * so it can also be called alone to add invoices to a company already written.
 */
#include "SiiRecords.h"

#include "DbConnection.h"
#include "Money.h"

#include <QDate>

namespace programtest {

void EscriuFacturaEmesaSII(DbConnection& parConnexio, int parEmpresa, qint64 parID, int parLinies,
                           const QDate& parData)
{
    DbConnection& c = parConnexio;
    // The total is the sum of base and tax over the lines, 121 x (1 + ... + n): 3 lines give 121 x
    // 6 = 726. The integer division is exact, as n x (n + 1) is always even. Change it together
    // with the amounts below.
    c.ExecSQL(QStringLiteral("INSERT INTO TXSIIA (R_ID, R_EMPRESA, R_ESTADO, R_CONTRASTE, R_EF_NIF, R_NUM_FAC, "
                             "R_FECH_FAC, R_TIP_FAC, R_CLV_REG, R_DESCRIP, R_CON, R_CON_NOM, R_CON_NIF, R_PER_IVA, "
                             "R_TOTAL) VALUES (:id, :e, 'P', 'P', 'B12345674', :num, :fecha, 'F1', '01', 'VENTA', "
                             "'S', 'CLIENTE SA', '12345678Z', '03', :total)"),
              DbParams({{QStringLiteral("id"), parID},
                        {QStringLiteral("e"), parEmpresa},
                        {QStringLiteral("num"), QStringLiteral("F-%1").arg(parLinies)},
                        {QStringLiteral("fecha"), parData},
                        {QStringLiteral("total"), Money(121 * parLinies * (parLinies + 1) / 2).toVariant()}}));
    for (int i = 1; i <= parLinies; ++i)
        c.ExecSQL(QStringLiteral("INSERT INTO TXSIIAA (R_ID, R_TIPO, R_LINEA, R_TIPO_IVA, R_BI, R_CUOTA_IVA, "
                                 "R_TIPO_REQ, R_CUOTA_REQ, R_CAUSA_EX, R_TIPO_NOEX) VALUES (:id, 'F', :l, :t, :b, "
                                 ":q, :tr, :qr, '', 'S1')"),
                  DbParams({{QStringLiteral("id"), parID},
                            {QStringLiteral("l"), i},
                            {QStringLiteral("t"), Money(21).toVariant()},
                            {QStringLiteral("b"), Money(100 * i).toVariant()},
                            {QStringLiteral("q"), Money(21 * i).toVariant()},
                            {QStringLiteral("tr"), Money().toVariant()},
                            {QStringLiteral("qr"), Money().toVariant()}}));
}

void EscriuEmpresaSIIAmbFactura(DbConnection& parConnexio, int parEmpresa, qint64 parID, int parLinies)
{
    DbConnection& c = parConnexio;
    // These rows are found through their invoice's R_ID, so they must go before the TXSIIA rows;
    // afterwards the subquery would match nothing and they would stay behind.
    for (const char* taula : {"TXSIIAA", "TXSIIAB", "TXSIIAC"})
        c.ExecSQL(QStringLiteral("DELETE FROM %1 WHERE R_ID IN (SELECT R_ID FROM TXSIIA WHERE R_EMPRESA=%2)")
                      .arg(QLatin1String(taula))
                      .arg(parEmpresa));
    c.ExecSQL(QStringLiteral("DELETE FROM TXSIIA WHERE R_EMPRESA=%1").arg(parEmpresa));
    c.ExecSQL(QStringLiteral("DELETE FROM TXSIIB WHERE R_EMPRESA=%1").arg(parEmpresa));
    c.ExecSQL(QStringLiteral("DELETE FROM TXSII WHERE D_EMPRESA=%1").arg(parEmpresa));
    c.ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=%1").arg(parEmpresa));
    // The NIF is the one the invoices carry in R_EF_NIF; keep both equal.
    c.ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE, E_NIF, E_SII) VALUES (%1, 'LIBROS SII SL', "
                             "'B12345674', 'S')")
                  .arg(parEmpresa));
    c.ExecSQL(QStringLiteral("INSERT INTO TXSII (D_EMPRESA) VALUES (%1)").arg(parEmpresa));
    EscriuFacturaEmesaSII(c, parEmpresa, parID, parLinies, QDate(2018, 3, 1));
}

}  // namespace programtest
