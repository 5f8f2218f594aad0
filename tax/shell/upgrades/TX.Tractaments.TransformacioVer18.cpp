/*
 * Describes three upgrade steps through the column changes and SQL statements that the base class
 * executes. The middle step treats six tables alike, pairing a list of models with a list of
 * markers by position. The last one builds on columns that step 17B006 leaves in TX303, so it has
 * to come after it.
 */
#include "TX.Tractaments.TransformacioVer18.h"

#include "UpgradeNames.h"

QList<tTXCanvisTaula> tTXTransforma18B189::CanvisColumnes() const
{
    return {{Q("TX202"),
             {Afegeix(Q("D_ENT_CR"), Text(1), Q("D_APL_C33")), Reanomena(Q("D_VER2017A"), Q("D_VER2018A"), Q("D_034"))}}};
}

// The order matters: CanvisColumnes matches these models by index with its list of markers, so a
// model added or moved here needs the same change there.
const QStringList& tTXTransforma18B18A::Models()
{
    static const QStringList models{Q("180"), Q("184"), Q("190"), Q("193"), Q("347"), Q("349")};
    return models;
}

QList<tTXCanvisTaula> tTXTransforma18B18A::CanvisColumnes() const
{
    // Each table's marker before the change, and the column it follows.
    const QList<std::pair<QString, QString>> marques{{Q("D_VER2014A"), Q("D_003")}, {Q("D_VER2016E"), Q("D_IMPONET")},
                                                     {Q("D_VER2017A"), Q("D_003")}, {Q("D_VER2016A"), Q("D_003")},
                                                     {Q("D_VER2014A"), Q("D_004")}, {QString(), Q("D_004")}};
    QList<tTXCanvisTaula> canvis;
    for (int i = 0; i < Models().size(); ++i) {
        tTXCanvisTaula taula{QStringLiteral("TX") + Models().at(i),
                             {Afegeix(Q("D_COM_SUS"), Text(1), Q("D_NUM_DEC"))}};
        // TX180, at index 0, has D_VER2014A renamed to D_VER2018A. TX349, at index 5, has an empty
        // old name, so its marker is added as a new column after D_004.
        const auto& [antiga, despres] = marques.at(i);
        taula.Canvis << (antiga.isEmpty() ? Afegeix(Q("D_VER2018A"), Text(1), despres)
                                          : Reanomena(antiga, Q("D_VER2018A"), despres));
        canvis << taula;
    }
    return canvis;
}

QStringList tTXTransforma18B18A::SentenciesDades() const
{
    // Runs after D_COM_SUS has been added. Returns numbered 1 or higher get S; number 0 keeps the
    // column's default.
    QStringList sql;
    for (const QString& model : Models())
        sql << QStringLiteral("UPDATE TX%1 SET D_COM_SUS='S' WHERE (D_NUM_DEC>0)").arg(model);
    return sql;
}

// The numbers become column names, "192" giving D_192. They are kept apart from the column changes
// so that callers can get the list without running the step.
QStringList tTXTransforma18B18B::CasellesEsborrades390()
{
    QStringList caselles;
    for (const char* c : {"192", "193", "555", "556", "194", "195", "557", "558", "508", "509", "559", "560",
                          "510", "511", "561", "562", "198", "199", "563", "564", "200", "201", "565", "566",
                          "516", "517", "567", "568", "518", "519", "569", "570", "204", "205", "571", "572",
                          "206", "207", "573", "574", "210", "211", "575", "576", "212", "213", "577", "578",
                          "216", "217", "579", "580", "218", "219", "581", "582", "222", "223", "583", "584",
                          "224", "225", "585", "586", "589", "590", "591", "592", "593", "594", "595", "596"})
        caselles << QStringLiteral("D_") + Q(c);
    return caselles;
}

// Needs D_SII_VOL and D_VER2017B in TX303, both from step 17B006. In TX390, D_660 is listed before
// D_661 because the second is placed after the first.
QList<tTXCanvisTaula> tTXTransforma18B18B::CanvisColumnes() const
{
    tTXCanvisTaula tx303{Q("TX303"),
                         {Afegeix(Q("D_EX_VO"), Text(1), Q("D_SII_VOL")), Reanomena(Q("D_VER2017B"), Q("D_VER2018A"), Q("D_735"))}};
    tTXCanvisTaula tx390{Q("TX390"),
                         {Afegeix(Q("D_660"), Import142(), Q("D_061")), Afegeix(Q("D_661"), Import142(), Q("D_660")),
                          Afegeix(Q("D_662"), Import142(), Q("D_098"))}};
    for (const QString& casella : CasellesEsborrades390())
        tx390.Canvis << Esborra(casella);
    tx390.Canvis << Reanomena(Q("D_VER2015A"), Q("D_VER2018A"), Q("D_189"));
    return {tx303, tx390};
}

// TXPER holds rows of several models, hence its extra condition on P_MODELO. Once moved to 28, a
// row no longer matches, so a second run changes nothing.
QStringList tTXTransforma18B18B::SentenciesDades() const
{
    // Model 190 payments of key L, subkey 25, are subkey 28 from 2018 on.
    return {Q("UPDATE TX190A SET R_SUBCLAVE=28 WHERE (R_CLAVE='L') AND (R_SUBCLAVE=25)"),
            Q("UPDATE TXPER SET P_SUBCLAVE=28 WHERE (P_MODELO=190) AND (P_CLAVE='L') AND (P_SUBCLAVE=25)")};
}
