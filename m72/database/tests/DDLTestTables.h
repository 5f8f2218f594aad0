#pragma once

// What both engines' DDL tests share: small definitions of the sibling products' tables
// that carry fixed procedures and triggers, and the helpers that build and read them.

#include "DbConnection.h"
#include "M72.BD.Driver.h"
#include "M72.BD.Estruc.h"
#include "Money.h"

#include <gtest/gtest.h>

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

inline const auto cEstructura = tM72DriverElementDefs(te_edEstructura);
inline const auto cProcessos = tM72DriverElementDefs(te_edProcessos);
inline const auto cTot = cEstructura | te_edProcessos;

using V = std::vector<std::string>;

struct tCamp {
    const char* Nom;
    tM72TipusDada Tipus;
    tM72Constraints Constraints;
    quint16 Longitud;
    quint8 Decimals;
    QVariant Defecte;
};

inline tM72DefTaula Taula(const QString& parNom, std::initializer_list<tCamp> parCamps,
                          const QString& parForeignKeys = QString())
{
    tM72DefTaula taula;
    taula.Nom = parNom;
    taula.ForeignKeys = parForeignKeys;
    taula.DefCamps = std::make_shared<tM72DefinicioCamps>();
    for (const tCamp& camp : parCamps)
        taula.DefCamps->Add(QLatin1String(camp.Nom), camp.Tipus, camp.Constraints, camp.Longitud,
                            camp.Decimals, d_Total, camp.Defecte);
    return taula;
}

// Lines written with "\n" in the expectations; the generator ends them with CR LF.
inline std::string CRLF(const char* parText)
{
    return QString::fromLatin1(parText).replace(u'\n', QStringLiteral("\r\n")).toStdString();
}

inline std::string CRLF(const std::string& parText)
{
    return CRLF(parText.c_str());
}

// The lines of a CR LF script that match parMarc, in order; parFinsAlParentesi keeps each
// only up to its first parenthesis.
inline std::vector<std::string> LiniesQueCasen(const std::string& parText, const QRegularExpression& parMarc,
                                               bool parFinsAlParentesi)
{
    std::vector<std::string> linies;
    for (const QString& linia : QString::fromStdString(parText).split(QStringLiteral("\r\n")))
        if (parMarc.match(linia).hasMatch())
            linies.push_back((parFinsAlParentesi ? linia.section(u'(', 0, 0) : linia).toStdString());
    return linies;
}

// A column's text for a type, constraint, length, decimals and default.
struct tCasColumna {
    tM72TipusDada Tipus;
    tM72Constraints Constraints;
    quint16 Longitud;
    quint8 Decimals;
    QVariant Defecte;
    const char* Esperat;
};

inline QString MissatgeDe(const std::function<void()>& parAccio)
{
    try {
        parAccio();
    } catch (const EM72DefinicioBD& e) {
        return e.Missatge();
    }
    return QStringLiteral("<sin excepción>");
}

// The first row of a query as texts, amounts in their shortest form; empty without rows.
inline V PrimeraFilaEnTextes(DbConnection& parConnexio, const QString& parSQL)
{
    auto consulta = parConnexio.Open(parSQL);
    V valors;
    if (!consulta->Next())
        return valors;
    for (int i = 0; i < consulta->FieldCount(); ++i) {
        const QVariant valor = consulta->Value(i);
        if (valor.metaType() == QMetaType::fromType<Money>())
            valors.push_back(valor.value<Money>().toString().toStdString());
        else
            valors.push_back(valor.toString().toStdString());
    }
    return valors;
}

// Fields written "NAME:TYPE": C char, N numeric, M currency, S subaccount, D date,
// B memo, with "len" or "len.dec"; a trailing K marks a key, G an auto-numbered key,
// U a field that admits null.
inline tM72DefTaula TaulaCompacta(const QString& parNom, const QString& parCamps,
                                  const QString& parForeignKeys = QString())
{
    static const QRegularExpression format(QStringLiteral("^(\\w+):([CNMSDB])(\\d+)(?:\\.(\\d+))?([KGU]?)$"));
    tM72DefTaula taula;
    taula.Nom = parNom;
    taula.ForeignKeys = parForeignKeys;
    taula.DefCamps = std::make_shared<tM72DefinicioCamps>();
    for (const QString& camp : parCamps.split(u' ', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = format.match(camp);
        if (!m.hasMatch())
            throw std::invalid_argument(camp.toStdString());
        const QString lletra = m.captured(2);
        const tM72TipusDada tipus = lletra == u"C" ? tCaracter
                                    : lletra == u"N" ? tNumeric
                                    : lletra == u"M" ? tMoneda
                                    : lletra == u"S" ? tSubcompte
                                    : lletra == u"D" ? tData
                                                     : tMemorandum;
        const QString marca = m.captured(5);
        const tM72Constraints constraints = marca == u"K" ? tcPrimarykey
                                            : marca == u"G" ? tcPrimaryKeyGenerator
                                            : marca == u"U" ? tcAdmetNull
                                                            : tcNormal;
        // Nullable references carry no default, as the real tables declare them.
        const QVariant defecte = constraints == tcAdmetNull ? QVariant() : DonaValorPerDefecteNeutre(tipus);
        taula.DefCamps->Add(m.captured(1), tipus, constraints, quint16(m.captured(3).toUInt()),
                            quint8(m.captured(4).toUInt()), d_Total, defecte);
    }
    return taula;
}

// Twelve monthly fields: prefix, month "01".."12", suffix, of one compact type.
inline QString Mesos(const QString& parPrefix, const QString& parSufix, const QString& parTipus)
{
    QString camps;
    for (int mes = 1; mes <= 12; ++mes)
        camps += QStringLiteral(" %1%2%3:%4").arg(parPrefix).arg(mes, 2, 10, QLatin1Char('0')).arg(parSufix, parTipus);
    return camps;
}

// The commercial tables whose stock, prices and yearly totals the server keeps.
inline QList<tM72DefTaula> TaulesEstocProva()
{
    return {
        TaulaCompacta(QStringLiteral("KVINI"), QStringLiteral("I_CODIGO:N1K I_EJERCIC:N4 I_DEC_CANT:N1 I_CAN_CAJ:C1 I_TRAZABI:C1 I_DEC_PREC:N1")),
        TaulaCompacta(QStringLiteral("KVCLI"), QStringLiteral("C_NUMERO:N6K C_FAC_ANUA:M13.2 C_BENEFI:M13.2")),
        TaulaCompacta(QStringLiteral("KVPRO"), QStringLiteral("P_NUMERO:N6K P_COMP_ANU:M13.2")),
        TaulaCompacta(QStringLiteral("KVART"),
                      QStringLiteral("A_CODIGO:C13K A_UBICACIO:C5 A_EXISTEN:N11.3 A_CAJ_EXI:N11.3 A_SAL_PEND:N11.3 "
                                     "A_SAL_ANU:N11.3 A_CAJ_SAL:N11.3 A_ENT_PEND:N11.3 A_CAJ_ENT:N11.3 A_ENT_ANU:N11.3 "
                                     "A_SAL_REG:N11.3 A_P_C_PROM:M12.4")
                          + Mesos(QStringLiteral("A_SAL_M"), QString(), QStringLiteral("N11.3"))
                          + Mesos(QStringLiteral("A_ENT_M"), QString(), QStringLiteral("N11.3"))),
        TaulaCompacta(QStringLiteral("KVPAR"), QStringLiteral("Z_CODIGO:C13K Z_PARTIDA:C13K Z_FECHA:D8U Z_EXISTEN:N11.3 Z_EX_INICI:N11.3"),
                      QStringLiteral("Z_CODIGO|KVART(A_CODIGO)")),
        TaulaCompacta(QStringLiteral("KVSMA"),
                      QStringLiteral("Y_CODIGO:C13K Y_ALMACEN:N2K Y_EXISTEN:N11.3 Y_EX_INICI:N11.3 Y_ENT_ANU:N11.3 Y_SAL_ANU:N11.3"),
                      QStringLiteral("Y_CODIGO|KVART(A_CODIGO)")),
        TaulaCompacta(QStringLiteral("KVLIN"),
                      QStringLiteral("L_CANAL:C2K L_SERIE:C1K L_NUM_DOC:N6K L_LINEA:N4K L_DTO_GEN:N5.2 L_FECH_DOC:D8U "
                                     "L_CODIGO:C13U L_ADIC1:C8 L_ADIC2:C13 L_TIPO_IVA:N1 L_DTO:N5.2 L_P_UNIT:M12.4 "
                                     "L_CANTIDAD:N11.3 L_ALMACEN_E:N2U L_ALMACEN_S:N2U L_ST_STOCK:N1"),
                      QStringLiteral("L_CODIGO|KVART(A_CODIGO)")),
        TaulaCompacta(QStringLiteral("KVFAC"),
                      QStringLiteral("F_CANAL:C1K F_SERIE:C1K F_NUM_FAC:N6K F_NUM_CLI:N6U F_NUM_PRO:N6U F_B_IMPO1:M13.2 "
                                     "F_B_IMPO2:M13.2 F_B_IMPO3:M13.2 F_IMP_BEN:M11.2"),
                      QStringLiteral("F_NUM_CLI|KVCLI(C_NUMERO),F_NUM_PRO|KVPRO(P_NUMERO)")),
        TaulaCompacta(QStringLiteral("KVMOV"),
                      QStringLiteral("O_ID:N9G O_CANAL:C2 O_SERIE:C1 O_CODIGO:C13 O_FECH_DOC:D8 O_ALMACEN_E:N2U "
                                     "O_ALMACEN_S:N2U O_PARTIDA:C13 O_ST_STOCK:N1 O_CANTIDAD:N11.3 O_CAJAS:N11.3")),
        TaulaCompacta(QStringLiteral("KVTIK"), QStringLiteral("T_ID:N9G T_CODIGO:C13 T_FECHA:D8 T_CANTIDAD:N11.3 T_ACUMULAD:C1")),
    };
}

// The accounting tables whose subaccount balances the server keeps.
inline QList<tM72DefTaula> TaulesAssentamentsProva()
{
    return {TaulaCompacta(QStringLiteral("LGSBC"),
                          QStringLiteral("S_NUMERO:S8K S_SAL_BANC:M14.2 S_SAL_N43:M14.2")
                              + Mesos(QStringLiteral("S_SUMA"), QStringLiteral("_D"), QStringLiteral("M14.2"))
                              + Mesos(QStringLiteral("S_SUMA"), QStringLiteral("_H"), QStringLiteral("M14.2"))
                              + Mesos(QStringLiteral("S_SUMI"), QStringLiteral("_D"), QStringLiteral("M14.2"))
                              + Mesos(QStringLiteral("S_SUMI"), QStringLiteral("_H"), QStringLiteral("M14.2"))),
            TaulaCompacta(QStringLiteral("LGASS"),
                          QStringLiteral("A_CODIGO:C1 A_CODIGOBD:C1K A_NUM_DOCE:C1K A_NUM_DOCS:C1K A_NUM_DOCN:N6K "
                                         "A_FECHA:D8K A_LINEA:N6K A_IMPORTE:M13.2 A_SUBCNTA:S8 A_DEB_HAB:C1 A_BANCO:C1"),
                          QStringLiteral("A_SUBCNTA|LGSBC(S_NUMERO)")),
            TaulaCompacta(QStringLiteral("LGN43"), QStringLiteral("N_ID:N9G N_MARCA:C1 N_SUBCNTA:S8U N_IMPORTE:M13.2U")),
            TaulaCompacta(QStringLiteral("LGVEV"), QStringLiteral("V_ID:N9G V_SUBCNTA:S8 V_FECHA_VN:D8"))};
}

// The hotel tables whose room planning the server keeps.
inline QList<tM72DefTaula> TaulesPlanningProva()
{
    return {TaulaCompacta(QStringLiteral("LMINI"), QStringLiteral("I_CODIGO:N1K I_EJERCIC:N4 I_REC_PLAN:N1")),
            TaulaCompacta(QStringLiteral("LMHAB"), QStringLiteral("H_NUMERO:C4K H_TIPO:C2 H_ZONA:C2 H_PREFER:N4")),
            TaulaCompacta(QStringLiteral("LMPLA"),
                          QStringLiteral("P_TIP_HAB:C2K P_NUM_HAB:C4K P_ZONA:C2 P_PREFER:N4 P_PLANING:B10 P_NOMBRES:B10")),
            TaulaCompacta(QStringLiteral("LMREL"),
                          QStringLiteral("R_NUMERO:N6K R_LINEA:N3K R_SIGNO:C1 R_F_ENTRADA:D8 R_F_SALIDA:D8 R_HAB_TIPO:C2 "
                                         "R_HAB_NUM:C4 R_HAB_CANT:N3 R_STATUS:C1 R_STAT_HAB:C1 R_NOMBRE:C30 R_USUARIO:C10"))};
}

// ---- Expectations that both engines' generators meet alike

// "*" asks for cascaded deletes; the constraint names are the engine-neutral ones.
inline const QString cForeignKeysTAB = QStringLiteral("*F1;F2|P(K1;K2),F3|Q(K3)");
inline const char* const cDDLForeignKeysTAB = "ALTER TABLE TAB\n"
                                              "ADD CONSTRAINT FOREIGN_KEY_TABF1_F2\n"
                                              "FOREIGN KEY (F1,F2)\n"
                                              "REFERENCES P(K1,K2)\n"
                                              "ON DELETE CASCADE\n"
                                              "ON UPDATE CASCADE;\n"
                                              "ALTER TABLE TAB\n"
                                              "ADD CONSTRAINT FOREIGN_KEY_TABF3\n"
                                              "FOREIGN KEY (F3)\n"
                                              "REFERENCES Q(K3)\n"
                                              "ON DELETE NO ACTION\n"
                                              "ON UPDATE CASCADE;\n";

struct tCasAddicio {
    const char* Taula;
    const char* Esperat;
};

// Processes of tables that get only an index or a view, the same text on both engines.
inline const std::vector<tCasAddicio> cAddicionsComunes = {
    {"LGVEV", "CREATE INDEX LGVEV_SBC ON LGVEV (V_SUBCNTA,V_FECHA_VN,V_ID);\n"},
    {"LGVEP", "CREATE INDEX LGVEP_SBC ON LGVEP (V_SUBCNTA,V_FECHA_VN,V_ID);\n"},
    {"LGAMR", "CREATE INDEX LGAMR_SBC ON LGAMR (M_SCTA_INV,M_FECHA_AM,M_ID);\n"},
    {"NXGAR", "CREATE VIEW NXGAR_VIEW\n"
              "(REGISTRE,C_EMPRESA,C_LOCALID)\n"
              "AS\n"
              "SELECT NXGAR.REGISTRE,KVCLI.C_EMPRESA,KVCLI.C_LOCALID\n"
              "FROM NXGAR\n"
              "LEFT JOIN KVCLI ON (NXGAR.NUM_CLI = KVCLI.C_NUMERO);\n"},
    // Table names compare exactly.
    {"lgvev", ""},
};

struct tCasConstant {
    QVariant Valor;
    const char* Esperat;
};

// Literals of numbers, amounts and the texts that need no escaping: alike on both engines.
inline const std::vector<tCasConstant> cConstantsComunes = {
    {QVariant(QString()), "''"},
    {QVariant(QByteArray("S")), "'S'"},
    {QVariant::fromValue(Money::fromString(u"1234.5")), "1234.5"},
    {QVariant::fromValue(Money::fromString(u"-0.0025")), "-0.0025"},
    {QVariant::fromValue(Money::fromString(u"7")), "7"},
    {QVariant(42), "42"},
    {QVariant(qlonglong(12345678901LL)), "12345678901"},
    {QVariant(true), "1"},
    {QVariant(3.0), "3"},
    // A fraction is not cut to a whole number.
    {QVariant(0.21), "0.21"},
};

using tDonaDDLCrearTaula = QString (*)(const tM72DefTaula&, tM72DriverElementDefs);
using tDonaValorConstant = QString (*)(const QVariant&);

inline std::string DDLDe(tDonaDDLCrearTaula parGenerador, const tM72DefTaula& parTaula,
                         tM72DriverElementDefs parElements)
{
    return parGenerador(parTaula, parElements).toStdString();
}

inline void ComprovaConstants(tDonaValorConstant parDonaValor, const std::vector<tCasConstant>& parCasos)
{
    for (const tCasConstant& cas : parCasos)
        EXPECT_EQ(parDonaValor(cas.Valor).toStdString(), cas.Esperat) << cas.Valor.typeName();
}

inline void ComprovaAddicions(tDonaDDLCrearTaula parGenerador, const std::vector<tCasAddicio>& parCasos)
{
    for (const tCasAddicio& cas : parCasos)
        EXPECT_EQ(DDLDe(parGenerador, Taula(QLatin1String(cas.Taula), {}), cProcessos), CRLF(cas.Esperat))
            << cas.Taula;
}

// The foreign keys of TAB, and a constraint name past 31 characters cut to its start.
inline void ComprovaForeignKeys(tDonaDDLCrearTaula parGenerador)
{
    EXPECT_EQ(DDLDe(parGenerador, Taula(QStringLiteral("TAB"), {}, cForeignKeysTAB), cProcessos),
              CRLF(cDDLForeignKeysTAB));
    const tM72DefTaula massaLlarga = Taula(QStringLiteral("CORRESPGES"), {},
                                           QStringLiteral("G_USUARIO;G_FECHA|X(A;B)"));
    EXPECT_NE(DDLDe(parGenerador, massaLlarga, cProcessos).find("\r\nADD CONSTRAINT FOREIGN_KEY_CORRESPGESG_USUARIO\r\n"),
              std::string::npos);
}

// A yes/no field has no column type: the whole table fails, but processes alone never read
// the fields.
inline void ComprovaCampSiNoAturaLaTaula(tDonaDDLCrearTaula parGenerador)
{
    const tM72DefTaula taula = Taula(QStringLiteral("T"),
                                     {{"A", tCaracter, tcPrimarykey, 10, 0, QVariant()},
                                      {"B", tBoolea, tcNormal, 1, 0, QVariant(false)}});
    EXPECT_EQ(MissatgeDe([&] { parGenerador(taula, cTot); }), QStringLiteral("Falta caso de tipo"));
    EXPECT_EQ(DDLDe(parGenerador, taula, cProcessos), "");
}
