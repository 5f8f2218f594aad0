/*
 * Supplies the column changes and data statements of one upgrade step; nothing runs here, since
 * the base class calls both methods and executes what they return. The column changes go first,
 * and the statements then run on the widened tables. The rename to D_VER2016A in TX200 also serves
 * as a marker: the chain looks for that column to tell whether this step is still needed.
 */
#include "TX.Tractaments.TransformacioVer16.h"

QList<tTXCanvisTaula> tTXTransforma16F::CanvisColumnes() const
{
    tTXCanviColumna nifSode;
    nifSode.Canvi = tTXCanviColumna::CanviaTipus;
    nifSode.Columna = QStringLiteral("D_NIF_SODE");
    nifSode.Tipus = Text(15);
    nifSode.DefinicioMySql = QStringLiteral("VARCHAR(15) DEFAULT ''");
    // A moved column carries its full MySQL definition along with its new predecessor. D_NJIDEC
    // has to be listed before D_NJICOA, which is placed after it.
    tTXCanviColumna njidec;
    njidec.Canvi = tTXCanviColumna::Mou;
    njidec.Columna = QStringLiteral("D_NJIDEC");
    njidec.Despres = QStringLiteral("D_NRS_3");
    njidec.DefinicioMySql = QStringLiteral("VARCHAR(22) DEFAULT ''");
    tTXCanviColumna c1140;
    c1140.Canvi = tTXCanviColumna::Mou;
    c1140.Columna = QStringLiteral("D_1140");
    c1140.Despres = QStringLiteral("D_1260");
    c1140.DefinicioMySql = QStringLiteral("NUMERIC(14,2) DEFAULT 0.00 NOT NULL");
    tTXCanvisTaula tx200{QStringLiteral("TX200"),
                         {nifSode,
                          Afegeix(QStringLiteral("D_1509"), Import142(), QStringLiteral("D_593")),
                          Afegeix(QStringLiteral("D_1510"), Import142(), QStringLiteral("D_1509")),
                          Afegeix(QStringLiteral("D_1344"), Import142(), QStringLiteral("D_570")),
                          Afegeix(QStringLiteral("D_1234"), Import142(), QStringLiteral("D_619")),
                          Afegeix(QStringLiteral("D_103E"), Import84(), QStringLiteral("D_103B")),
                          Afegeix(QStringLiteral("D_1522"), Import142(), QStringLiteral("D_1271")),
                          njidec,
                          Afegeix(QStringLiteral("D_NJICOA"), Text(22), QStringLiteral("D_NJIDEC")),
                          c1140,
                          Esborra(QStringLiteral("D_MATR_ID")),
                          Esborra(QStringLiteral("D_MATR_RSO")),
                          Reanomena(QStringLiteral("D_VER2015B"), QStringLiteral("D_VER2016A"), QStringLiteral("D_1044"))}};
    tTXCanvisTaula tx200a{QStringLiteral("TX200A"), {}};
    // Each new key goes behind the amount of the pair before it: i=7 adds R_CLAVE7 after
    // R_IMPORT06, i=10 adds R_CLAVE10 after R_IMPORT09.
    for (int i = 7; i <= 10; ++i)
        tx200a.Canvis << Afegeix(QStringLiteral("R_CLAVE%1").arg(i), Text(5),
                                 QStringLiteral("R_IMPORT%1").arg(i - 1, 2, 10, QLatin1Char('0')));
    return {tx200, tx200a};
}

// The pairs are assigned from the last to the first because MySQL evaluates the assignments of an
// UPDATE from left to right; the other way round, one pair would be copied over all the rest.
QStringList tTXTransforma16F::SentenciesDades() const
{
    // Pairs 2 to 4 of the capital-grant rows move one place up; R_CLAVE2 keeps its value.
    return {QStringLiteral("DELETE FROM TX200A WHERE R_CONTENT LIKE 'P_OEVR%'"),
            QStringLiteral("DELETE FROM TX200A WHERE R_CONTENT LIKE 'P_OPEV%'"),
            QStringLiteral("UPDATE TX200A SET R_CLAVE5=R_CLAVE4, R_IMPORT05=R_IMPORT04,R_CLAVE4=R_CLAVE3, "
                           "R_IMPORT04=R_IMPORT03,R_CLAVE3=R_CLAVE2, R_IMPORT03=R_IMPORT02,R_IMPORT02=0 "
                           "WHERE R_CONTENT LIKE 'P_CAID%'")};
}
