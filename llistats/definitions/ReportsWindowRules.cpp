/*
 * Fills the three grids of the reports window and decides what their rows allow.
 * CarregaReixesLlistats first lays down the rows the group itself defines, collecting a DOCUMENTOS
 * group code for each, then reads all matching documents in one query and uses every row either to
 * add a line under its heading or to mark a fixed report. The deletion functions rebuild the same
 * group codes, so the way a code is put together must stay equal on both sides. The remaining
 * functions work on values alone, except the one that declares access nodes in the rights
 * registry.
 */
#include "ReportsWindowRules.h"

#include "DbConnection.h"
#include "M72.BD.SQL.h"

namespace {

// Puts a document at the end of the run of rows that share its code and kind, so documents
// arriving in name order stay in that order under their heading. With no heading for the code
// nothing is inserted and the answer is null. The pointer returned holds only until the list
// changes again.
tM72FilaLlistaUsuari* insereixDarrere(QList<tM72FilaLlistaUsuari>& parFiles, const QString& parCodi,
                                      const std::function<bool(const tM72FilaLlistaUsuari&)>& parMateixTipus,
                                      const tM72FilaLlistaUsuari& parNova)
{
    int i = 0;
    while (i < parFiles.size() && !(parFiles[i].Grup == parCodi && parMateixTipus(parFiles[i])))
        ++i;
    if (i == parFiles.size())
        return nullptr;
    ++i;
    while (i < parFiles.size() && parFiles[i].Grup == parCodi && parMateixTipus(parFiles[i]))
        ++i;
    parFiles.insert(i, parNova);
    return &parFiles[i];
}

// Takes the table list standing at the start of the text, up to the first blank: "clients,articles
// where x=1" gives "CLIENTS$ARTICLES". It relies on the caller having removed the blanks around
// commas.
QString paraulaTaules(QString parText)
{
    const qsizetype blanc = parText.indexOf(u' ');
    QString paraula = (blanc < 0 ? parText : parText.left(blanc)).trimmed().toUpper();
    paraula.remove(u' ');
    paraula.replace(u',', u'$');
    return paraula;
}

}  // namespace

QString TeclaLlistaFixa(int parFila)
{
    // Row 0 gives "1", row 8 gives "9", row 9 gives "A" and row 10 "B".
    return parFila < 9 ? QString::number(parFila + 1) : QString(QChar(u'A' + parFila - 9));
}

QString CodiGrupLlistaFixa(const QString& parNomClasse)
{
    // The length is two less than the name's because both end characters go: "xTXVENy" has seven,
    // so five are taken from index 1, "TXVEN".
    return parNomClasse.mid(1, parNomClasse.size() - 2);
}

QString DonaTaulesConsulta(const QString& parSQL)
{
    // Everything is searched in lower case, and only paraulaTaules turns its result to upper case;
    // the test for "SELECT" further down depends on that.
    QString text = parSQL.toLower();
    text.replace(u'\r', u' ').replace(u'\n', u' ');
    text.replace(QLatin1String("  "), QLatin1String(" "));
    text.replace(QLatin1String("   "), QLatin1String(" "));
    text.replace(QLatin1String("( "), QLatin1String("("));
    text.replace(QLatin1String(" )"), QLatin1String(")"));
    text.replace(QLatin1String(" ,"), QLatin1String(","));
    text.replace(QLatin1String(", "), QLatin1String(","));
    // Answers what follows the first occurrence of the mark, or an empty text when the mark is
    // missing, which is what ends the searches below.
    auto despres = [](const QString& parText, const QString& parMarca) {
        const qsizetype p = parText.indexOf(parMarca);
        return p < 0 ? QString() : parText.mid(p + parMarca.size()).trimmed();
    };
    QString resta = despres(text, QStringLiteral("from "));
    // A digit after "from " belongs to an expression such as "substring(a from 1 for 2) from
    // clients", not to a table. The search goes on from the next character until a "from " with a
    // name follows, here "clients".
    while (!resta.isEmpty() && resta.at(0).isDigit())
        resta = despres(resta.mid(1), QStringLiteral("from "));
    QStringList entrades;
    if (!resta.isEmpty())
        entrades << paraulaTaules(resta);
    // Each turn moves past one "join ", so "from a join b on ... left join c on ..." yields
    // "A$B$C". The test looks for "join" without its blank, so the empty check is needed to leave
    // when no "join " remains.
    while (resta.contains(QLatin1String("join"))) {
        resta = despres(resta, QStringLiteral("join "));
        if (resta.isEmpty())
            break;
        entrades << paraulaTaules(resta);
    }
    QString resultat = entrades.join(u'$');
    // An upper case SELECT can only come from a subquery taken as a table, as in "from (select
    // ...". The result is then dropped and replaced by the table of the last "from " before the
    // questions' placeholder, or left empty without one.
    if (resultat.contains(QLatin1String("SELECT"))) {
        resultat.clear();
        const qsizetype marca = text.indexOf(QLatin1String("[expresion_preguntas]"));
        if (marca >= 0) {
            const qsizetype from = text.lastIndexOf(QLatin1String("from "), marca);
            if (from >= 0)
                resultat = paraulaTaules(text.mid(from + 5).trimmed());
        }
    }
    return resultat;
}

tM72ReixesLlistats CarregaReixesLlistats(const tM72LlistDEFF& parGrup, const tM72EntornLlistats& e,
                                         DbConnection* parConnexio)
{
    tM72ReixesLlistats reixes;
    const tM72PropietatsGrupLlistes propietats = parGrup.DefineixPropietatsGrupLlistes();
    const tM72ArrayDefLlistesFixes fixes = parGrup.DefineixArrayLlistesFixes();
    // Without the callbacks every node counts as fully accessible and each title is its text
    // number.
    auto acces = [&](int parTag) { return e.Acces ? e.Acces(parTag) : AcTotal; };
    auto text = [&](int parNum) { return e.Text ? e.Text(parNum) : QString::number(parNum); };
    // Every group of documents the window lists, as parameters of one query.
    QStringList grups;
    for (int i = 0; i < fixes.size(); ++i) {
        const tM72DefLlistaFixa& fixa = fixes[i];
        // Rows go in at the same index as in fixes; the marking loop at the end relies on this to
        // reach reixes.Fixes[i].
        reixes.Fixes << tM72FilaLlistaFixa{TeclaLlistaFixa(i) + u' ' + text(fixa.NumTag),
                                           fixa.TeFormat == QLatin1String("U") ? QStringLiteral("U") : QString()};
        if (fixa.NumTag == e.FillPredefinit)
            reixes.FilaPredefinida = i;
        // One accessible report is enough to enable the whole grid.
        if (acces(fixa.NumTag) != AcNingun)
            reixes.FixesActiva = true;
        QString codi = CodiGrupLlistaFixa(fixa.NomClasse);
        if (e.Programa2 == QLatin1String("LM") && codi.left(2).toUpper() == QLatin1String("KV"))
            codi = QStringLiteral("LM") + codi.mid(2);
        grups << codi;
        // The sibling codes change only the first two letters: under "SV", "TXVEN" also asks for
        // "DUVEN" and "SVVEN". GrupsFormatsLlistaFixa builds the same set when deleting.
        if (e.Programa2B == QLatin1String("DU") || e.Programa2B == QLatin1String("SV"))
            grups << QStringLiteral("DU") + codi.mid(2);
        if (e.Programa2B == QLatin1String("SV"))
            grups << QStringLiteral("SV") + codi.mid(2);
    }
    const bool programables = propietats.NumTagProgramables != 0 && acces(propietats.NumTagProgramables) != AcNingun;
    for (const tM72DefLlistaUsuari& llista : parGrup.DefineixArrayLlistesUsuari()) {
        reixes.Llistes << tM72FilaLlistaUsuari{llista.EsRTFenllocInforme ? QStringLiteral("1") : QStringLiteral("0"),
                                               text(llista.NumTag), llista.GrupLlistes, QStringLiteral("1"), QString()};
        grups << e.Programa2 + QStringLiteral("_PROG_") + (llista.EsRTFenllocInforme ? u'T' : u'L') + llista.GrupLlistes;
    }
    for (const tM72DefGraficsUsuari& grafic : parGrup.DefineixArrayGraficsUsuari()) {
        reixes.Grafics << tM72FilaLlistaUsuari{QStringLiteral("2"), text(grafic.NumTag), grafic.GrupGrafics,
                                               QStringLiteral("1"), QString()};
        grups << e.Programa2 + QStringLiteral("_PROG_G") + grafic.GrupGrafics;
    }
    reixes.LlistesActiva = !reixes.Llistes.isEmpty() && programables;
    reixes.GrafiquesActiva = !reixes.Grafics.isEmpty() && programables;
    // An empty group list would leave "IN ()", which is no valid SQL, so the headings are returned
    // alone.
    if (grups.isEmpty() || !parConnexio)
        return reixes;
    QStringList marques;
    tM72Opcions params;
    for (int i = 0; i < grups.size(); ++i) {
        // The colon belongs to the SQL text only; the parameter is stored under the bare name,
        // "G0" for ":G0".
        marques << QStringLiteral(":G%1").arg(i);
        params.fPosaValorOpcio(QStringLiteral("G%1").arg(i), grups[i]);
    }
    auto query = parConnexio->Open(QStringLiteral("SELECT D_GRUPO,D_NOMBRE,D_ACCESO,D_USUARIO FROM DOCUMENTOS WHERE D_GRUPO IN (")
                                       + marques.join(u',') + QStringLiteral(") ORDER BY D_GRUPO,D_NOMBRE"),
                                   params);
    const QString prefixLlistes = e.Programa2 + QStringLiteral("_PROG_");
    const QString prefixGrafics = prefixLlistes + u'G';
    while (query->Next()) {
        const QString grup = query->Value(0).toString().trimmed();
        const QString nom = query->Value(1).toString().trimmed();
        QString accesFila = query->Value(2).toString().trimmed();
        const QString usuari = query->Value(3).toString().trimmed();
        // A "V" document is shown only to its owner and to supervisors.
        if (accesFila == QLatin1String("V") && usuari != e.Usuari && !e.Supervisor)
            continue;
        // The lower case letter records that the reader isn't the owner; documentPropi later
        // refuses such rows to anyone but a supervisor.
        if (accesFila == QLatin1String("R") && usuari != e.Usuari)
            accesFila = QStringLiteral("r");
        // Charts are tested first because their prefix also begins with the lists' one. The fixed
        // lengths 8 and 9 suppose a two-letter Programa2: in "TX_PROG_LVEN" the kind is at index 8
        // and the code starts at 9.
        if (grup.left(9) == prefixGrafics) {
            const QString codi = grup.mid(9, 10);
            insereixDarrere(reixes.Grafics, codi, [](const tM72FilaLlistaUsuari&) { return true; },
                            {QStringLiteral("2"), nom, codi, QString(), accesFila});
        } else if (grup.left(8) == prefixLlistes) {
            const QChar tipus = grup.size() > 8 ? grup.at(8) : QChar();
            const QString codi = grup.mid(9, 10);
            const QString icona = tipus == u'T' ? QStringLiteral("1") : QStringLiteral("0");
            insereixDarrere(reixes.Llistes, codi, [&](const tM72FilaLlistaUsuari& f) { return f.Icona == icona; },
                            {icona, nom, codi, QString(), accesFila});
        } else {
            for (int i = 0; i < fixes.size(); ++i) {
                const QString codi = CodiGrupLlistaFixa(fixes[i].NomClasse);
                // Codes are compared without their two module letters, so "DUVEN" marks the report
                // "TXVEN". A report whose own code starts with Programa2B needs the exact group
                // instead. The "*" replaces a "U" set earlier.
                if (codi.mid(2) == grup.mid(2) && (!codi.startsWith(e.Programa2B) || codi == grup)) {
                    reixes.Fixes[i].Marca = QStringLiteral("*");
                    break;
                }
            }
        }
    }
    return reixes;
}

bool FilaUsuariDisponible(const QString&)
{
    // Lists and RTF texts alike are made and run.
    return true;
}

QChar TipusFilaUsuari(bool parGrafic, const QString& parIcona)
{
    return parGrafic ? u'G' : parIcona == QLatin1String("1") ? u'T' : u'L';
}

QString MarcaCommutada(const QString& parMarca)
{
    if (parMarca == QLatin1String("*"))
        return QStringLiteral("N");
    if (parMarca == QLatin1String("N"))
        return QStringLiteral("*");
    return parMarca;
}

namespace {
// A heading row or an empty grid never passes, whatever the access.
bool documentPropi(const tM72SeleccioLlistats& s)
{
    return s.TeFiles && s.FilaDocument && (s.Supervisor || s.Acces != QLatin1String("r"));
}
}  // namespace

bool LlistatRectificable(const tM72SeleccioLlistats& s)
{
    if (!s.AccesTotal)
        return false;
    if (s.Reixa == 1)
        return true;
    return (s.Reixa == 2 || s.Reixa == 3) && documentPropi(s);
}

bool PotEsborrarLlistat(const tM72SeleccioLlistats& s)
{
    if (!s.AccesTotal)
        return false;
    // Only a "*" or "N" mark leads to deletion; "U" or a blank one is refused.
    if (s.Reixa == 1) {
        const QString marca = s.Marca.trimmed();
        return s.TeFiles && !marca.isEmpty() && marca != QLatin1String("U");
    }
    return (s.Reixa == 2 || s.Reixa == 3) && documentPropi(s);
}

QString GrupDocumentUsuari(const QString& parPrograma2, QChar parTipus, const QString& parCodi)
{
    // Builds what CarregaReixesLlistats takes apart: "TX", "L" and "VEN" give "TX_PROG_LVEN".
    return parPrograma2 + QStringLiteral("_PROG_") + parTipus + parCodi;
}

QStringList GrupsFormatsLlistaFixa(const QString& parCodi, const QString& parPrograma2B)
{
    QStringList grups{parCodi};
    if (parPrograma2B == QLatin1String("DU") || parPrograma2B == QLatin1String("SV"))
        grups << QStringLiteral("DU") + parCodi.mid(2);
    if (parPrograma2B == QLatin1String("SV"))
        grups << QStringLiteral("SV") + parCodi.mid(2);
    return grups;
}

bool NomFormatsAEsborrar(const QString& parPrograma2, const QString& parCodi, const QString& parNouImpres,
                         QString& parNom)
{
    // True with an empty name means the formats of all names, so callers must look at the answer
    // before using parNom.
    parNom.clear();
    if (parPrograma2 != QLatin1String("PY") || parCodi != QLatin1String("PYTRCR"))
        return true;
    parNom = parNouImpres.trimmed();
    return !parNom.isEmpty();
}

bool EsborraFormatsLlistaFixa(DbConnection& parConnexio, const QStringList& parGrups, const QString& parNom)
{
    QStringList condicions;
    tM72Opcions params;
    for (int i = 0; i < parGrups.size(); ++i) {
        condicions << QStringLiteral("(D_GRUPO=:G%1)").arg(i);
        params.fPosaValorOpcio(QStringLiteral("G%1").arg(i), parGrups[i]);
    }
    // The outer brackets make the name condition hold for every group; without them AND would bind
    // to the last one only. At least one group is required, or the brackets would be empty.
    QString sql = QStringLiteral("DELETE FROM DOCUMENTOS WHERE (") + condicions.join(QLatin1String(" OR ")) + u')';
    if (!parNom.isEmpty()) {
        sql += QStringLiteral(" AND (D_NOMBRE=:N)");
        params.fPosaValorOpcio(QStringLiteral("N"), parNom);
    }
    return ExecutaSQLAmbOpcions({sql}, params, &parConnexio);
}

bool EsborraDocumentUsuari(DbConnection& parConnexio, const QString& parGrup, const QString& parNom)
{
    return ExecutaSQLAmbOpcions({QStringLiteral("DELETE FROM DOCUMENTOS WHERE (D_GRUPO=:G) AND (D_NOMBRE=:N)")},
                                DbParams({{QStringLiteral("G"), parGrup}, {QStringLiteral("N"), parNom}}), &parConnexio);
}

void CarregaEstructuraDretsAccesLlistatsGrup(tM72DretsAcces& parDrets,
                                             const std::function<std::unique_ptr<tM72LlistDEFF>()>& parClasse)
{
    const std::unique_ptr<tM72LlistDEFF> grup = parClasse ? parClasse() : nullptr;
    if (!grup)
        return;
    const tM72PropietatsGrupLlistes propietats = grup->DefineixPropietatsGrupLlistes();
    // Two lists are kept because the menu node gets its own access levels but must not be listed
    // as its own child.
    QList<int> nodes;
    for (const tM72DefLlistaFixa& fixa : grup->DefineixArrayLlistesFixes())
        nodes << fixa.NumTag;
    QList<int> fills = nodes;
    if (propietats.NumTagProgramables != 0)
        fills << propietats.NumTagProgramables;
    parDrets.DefineixRelacioPareFills(propietats.NumTagMenu, fills, propietats.TagLlistaPredefinida);
    nodes << propietats.NumTagMenu;
    if (propietats.NumTagProgramables != 0)
        nodes << propietats.NumTagProgramables;
    for (int tag : nodes)
        parDrets.DefineixAcces(tag, {AcNingun, AcLectura, AcTotal}, AcTotal, {aoOberta});
}

int IndexItemGrupVei(const QList<tM72ItemMenuGrup>& parItems, int parIndex, bool parSeguent)
{
    if (parIndex < 0 || parIndex >= parItems.size())
        return -1;
    // The step is +1 or -1 and the search doesn't wrap round: going back from index 2 with a
    // separator at 1 answers 0 if that item is usable, else -1.
    for (int i = parIndex + (parSeguent ? 1 : -1); i >= 0 && i < parItems.size(); i += parSeguent ? 1 : -1) {
        const tM72ItemMenuGrup& item = parItems[i];
        if (item.Visible && item.Enabled && !item.Separador)
            return i;
    }
    return -1;
}
