/*
 * Holds the rules of the global-edit grid as functions over strings, lists and an XML document. A
 * configuration is read from the settings document and written back to it, and DonaColumnesEdGlo
 * then fits it to the columns the table has. One parser reads the sort list both for a change of
 * order and for the options of the printed list. The values behind "?" marks stay out of the
 * query's condition: NomenaMarquesSQL numbers the marks and its caller supplies the text that
 * replaces them.
 */
#include "GlobalEditColumns.h"

#include "M72.BD.h"
#include "M72.Defs.Configuracions.h"

#include <QDomDocument>

namespace {

// Compared as text, character by character: "39.Z" and "40.A" are read, "40.B" is refused.
const QString cVersioEdGlo = QStringLiteral("40.A");

QDomElement fill(QDomDocument& parDoc, QDomElement& parPare, const QString& parNom, const QString& parText)
{
    QDomElement element = parDoc.createElement(parNom);
    element.appendChild(parDoc.createTextNode(parText));
    parPare.appendChild(element);
    return element;
}

tM72TipusConfiguracio tipusConfig(const tM72DefTaula& parDefTaula)
{
    return parDefTaula.TipusBaseDades == tM72BD_Empresa ? tM72tc_Si_Empresa_Usuari : tM72tc_Si_Comu_Usuari;
}

QString usuari(tM72DadesDeThread* parContext)
{
    return parContext ? parContext->LUsuari() : QString();
}

bool esClau(const tM72DefinicioCamp& parCamp)
{
    return parCamp.Constraints == tcPrimarykey || parCamp.Constraints == tcPrimaryKeyGenerator;
}

}  // namespace

QString DonaIdentConfigEdGlo(const QString& parTaula)
{
    return QStringLiteral("EDGLO_COLS:") + parTaula;
}

// One key field gives 2, three give 3; none, or a definition without a field list, gives 0.
int DonaNumColumnesFixesPerDefecte(const tM72DefTaula& parDefTaula)
{
    int claus = 0;
    for (int i = 0; parDefTaula.DefCamps && i < parDefTaula.DefCamps->Count(); ++i)
        claus += esClau(*parDefTaula.DefCamps->Items(i)) ? 1 : 0;
    return claus == 1 ? 2 : claus;
}

QString DonaCampsClauEdGlo(const tM72DefTaula& parDefTaula)
{
    QStringList claus;
    for (int i = 0; parDefTaula.DefCamps && i < parDefTaula.DefCamps->Count(); ++i)
        if (esClau(*parDefTaula.DefCamps->Items(i)))
            claus << parDefTaula.DefCamps->Items(i)->NomCamp;
    return claus.join(u';');
}

bool LlegeixConfigEdGlo(const QDomDocument& parDocument, tM72ConfigEdGlo& parConfig)
{
    // Reset before the checks, so that on false the caller holds the defaults and not the values
    // of an earlier read.
    parConfig = {};
    const QDomElement arrel = parDocument.documentElement();
    if (arrel.tagName() != QLatin1String("cfg_edglo"))
        return false;
    const QString versio = arrel.firstChildElement(QStringLiteral("version")).text();
    // A document without a version is refused like a newer one.
    if (versio.isEmpty() || versio > cVersioEdGlo)
        return false;
    const QDomElement columnes = arrel.firstChildElement(QStringLiteral("columnas"));
    for (QDomElement c = columnes.firstChildElement(QStringLiteral("columna")); !c.isNull();
         c = c.nextSiblingElement(QStringLiteral("columna"))) {
        const QString camp = c.firstChildElement(QStringLiteral("campo")).text().trimmed();
        // A column without a name is dropped together with its width, which keeps Camps and
        // Amplades the same length.
        if (camp.isEmpty())
            continue;
        parConfig.Camps << camp.toUpper();
        // A missing or non-numeric width becomes 0, the automatic one.
        parConfig.Amplades << c.firstChildElement(QStringLiteral("ancho")).text().trimmed().toInt();
    }
    const QDomElement fixes = arrel.firstChildElement(QStringLiteral("columnas_fijas"));
    bool ok = false;
    const int n = fixes.text().trimmed().toInt(&ok);
    // A missing, non-numeric or negative count leaves -1, which stands for the table's default; 0
    // is a real choice of no frozen columns.
    if (!fixes.isNull() && ok && n >= 0)
        parConfig.ColumnesFixes = n;
    parConfig.Condicio = arrel.firstChildElement(QStringLiteral("condicion")).text();
    return true;
}

void EscriuConfigEdGlo(const tM72ConfigEdGlo& parConfig, int parFixesPerDefecte, QDomDocument& parDocument)
{
    InicialitzaDocumentXML(parDocument);
    QDomElement arrel = parDocument.createElement(QStringLiteral("cfg_edglo"));
    parDocument.appendChild(arrel);
    fill(parDocument, arrel, QStringLiteral("version"), cVersioEdGlo);
    QDomElement columnes = parDocument.createElement(QStringLiteral("columnas"));
    arrel.appendChild(columnes);
    for (int i = 0; i < parConfig.Camps.size(); ++i) {
        QDomElement columna = parDocument.createElement(QStringLiteral("columna"));
        columnes.appendChild(columna);
        fill(parDocument, columna, QStringLiteral("campo"), parConfig.Camps.at(i).toUpper());
        // A list of widths shorter than the list of fields gives 0 for the rest.
        fill(parDocument, columna, QStringLiteral("ancho"), QString::number(parConfig.Amplades.value(i)));
    }
    // With the element left out, the reader gives -1 again, so the user keeps following the
    // default if the table's key fields change.
    if (parConfig.ColumnesFixes >= 0 && parConfig.ColumnesFixes != parFixesPerDefecte)
        fill(parDocument, arrel, QStringLiteral("columnas_fijas"), QString::number(parConfig.ColumnesFixes));
    if (!parConfig.Condicio.trimmed().isEmpty())
        fill(parDocument, arrel, QStringLiteral("condicion"), parConfig.Condicio);
}

bool CarregaConfigEdGlo(const tM72DefTaula& parDefTaula, tM72DadesDeThread* parContext, tM72ConfigEdGlo& parConfig)
{
    parConfig = {};
    QDomDocument document;
    if (!CarregaDocumentConfiguracio(tipusConfig(parDefTaula), DonaIdentConfigEdGlo(parDefTaula.Nom),
                                     usuari(parContext), parContext, document))
        return false;
    return LlegeixConfigEdGlo(document, parConfig);
}

void GravaConfigEdGlo(const tM72DefTaula& parDefTaula, tM72DadesDeThread* parContext, const tM72ConfigEdGlo& parConfig)
{
    QDomDocument document;
    EscriuConfigEdGlo(parConfig, DonaNumColumnesFixesPerDefecte(parDefTaula), document);
    GravaDocumentConfiguracio(tipusConfig(parDefTaula), DonaIdentConfigEdGlo(parDefTaula.Nom), usuari(parContext),
                              parContext, document);
}

// Works in three steps: the chosen columns the table has, all its real columns when that leaves
// none, and then the removal of hidden and memo fields. The widths are changed at the same
// positions as the names throughout.
void DonaColumnesEdGlo(const tM72DefTaula& parDefTaula, const QStringList& parColumnesReals,
                       const tM72ConfigEdGlo& parConfig, QStringList& parCamps, QList<int>& parAmplades)
{
    parCamps.clear();
    parAmplades.clear();
    for (int i = 0; i < parConfig.Camps.size(); ++i) {
        if (!parColumnesReals.contains(parConfig.Camps.at(i), Qt::CaseInsensitive))
            continue;
        parCamps << parConfig.Camps.at(i);
        parAmplades << parConfig.Amplades.value(i);
    }
    if (parCamps.isEmpty()) {
        for (const QString& columna : parColumnesReals) {
            parCamps << columna.toUpper();
            parAmplades << 0;
        }
    }
    // Goes backwards, so that a removal does not shift the positions still to be visited.
    for (int i = parCamps.size() - 1; i >= 0; --i) {
        const int index = parDefTaula.DefCamps ? parDefTaula.DefCamps->IndexOf(parCamps.at(i)) : -1;
        // A real column the definition does not know stays in the grid, as nothing there hides it.
        if (index < 0)
            continue;
        const tM72DefinicioCamp& camp = *parDefTaula.DefCamps->Items(index);
        if (camp.Acces == d_No || camp.Tipus == tMemorandum) {
            parCamps.removeAt(i);
            parAmplades.removeAt(i);
        }
    }
}

namespace {

// The sort list's keys: column (from 0, as the grid numbers them) and whether descending;
// "-0" is column 0 descending.
using tClauOrdre = std::pair<int, bool>;

// "2,-5,-0" gives column 2 ascending, 5 descending and 0 descending. The sign is taken from the
// text because as a number -0 is just 0. Entries that are not numbers are passed over.
QList<tClauOrdre> LlegeixOrdre(const QString& parOrdenades)
{
    QList<tClauOrdre> claus;
    for (const QString& brut : parOrdenades.split(u',', Qt::SkipEmptyParts)) {
        const QString clau = brut.trimmed();
        bool ok = false;
        const int n = clau.toInt(&ok);
        if (ok)
            claus.append({qAbs(n), clau.startsWith(u'-')});
    }
    return claus;
}

// The reverse of LlegeixOrdre: the sign is written as text, so that column 0 can be descending
// too.
QString EscriuOrdre(const QList<tClauOrdre>& parClaus)
{
    QStringList text;
    for (const tClauOrdre& clau : parClaus)
        text << (clau.second ? QStringLiteral("-") : QString()) + QString::number(clau.first);
    return text.join(u',');
}

}  // namespace

// Without keys, repeated calls on column 3 go from "" to "3", "-3" and "" again, and any other
// list is replaced by "3". Shift turns a listed column round or adds it at the end: on "2,-5",
// column 5 gives "2,5" and column 7 gives "2,-5,7". Ctrl takes a listed column out or adds it.
// Shift wins when both are held.
QString OrdenaColumnesEdGlo(const QString& parOrdenades, int parCol, bool parShift, bool parCtrl)
{
    QList<tClauOrdre> claus = LlegeixOrdre(parOrdenades);
    qsizetype posicio = -1;
    for (qsizetype i = 0; i < claus.size(); ++i)
        if (claus.at(i).first == parCol)
            posicio = i;
    if (parShift) {
        if (posicio >= 0)
            claus[posicio].second = !claus.at(posicio).second;
        else
            claus.append({parCol, false});
    } else if (parCtrl) {
        if (posicio >= 0)
            claus.removeAt(posicio);
        else
            claus.append({parCol, false});
    } else if (claus == QList<tClauOrdre>{{parCol, false}}) {
        claus = {{parCol, true}};
    } else if (claus == QList<tClauOrdre>{{parCol, true}}) {
        claus.clear();
    } else {
        claus = {{parCol, false}};
    }
    return EscriuOrdre(claus);
}

// A single condition comes back as it was written; parentheses are added when there are two, so
// that an OR in one does not mix with the AND.
QString DonaCondicioReixaEdGlo(const QString& parFiltreAfegit, const QString& parFiltreAfegit2)
{
    const bool u = !parFiltreAfegit.trimmed().isEmpty();
    const bool dos = !parFiltreAfegit2.trimmed().isEmpty();
    if (u && dos)
        return u'(' + parFiltreAfegit + QStringLiteral(") AND (") + parFiltreAfegit2 + u')';
    return u ? parFiltreAfegit : dos ? parFiltreAfegit2 : QString();
}

// Unlike the grid's condition, a lone one is parenthesised too: "A=1" gives "(A=1)". Two blank
// ones give an empty text.
QString DonaFiltreCanviGlobalEdGlo(const QString& parFiltreAfegit, const QString& parFiltreAfegit2)
{
    QStringList parts;
    for (const QString& filtre : {parFiltreAfegit, parFiltreAfegit2})
        if (!filtre.trimmed().isEmpty())
            parts << u'(' + filtre + u')';
    return parts.join(QStringLiteral(" AND "));
}

// Goes through the text once, with cometa holding the quote that opened the current literal, or
// null outside one. With names ":p1", ":p2", the text "A=? AND B='?' AND C=?" becomes "A=:p1 AND
// B='?' AND C=:p2".
QString NomenaMarquesSQL(const QString& parSQL, const std::function<QString(int parNumero)>& parNom)
{
    QString resultat;
    QChar cometa;
    int numero = 0;
    for (const QChar c : parSQL) {
        if (!cometa.isNull()) {
            // A doubled quote closes and opens again: the literal goes on.
            if (c == cometa)
                cometa = QChar();
            resultat += c;
        } else if (c == u'\'' || c == u'"') {
            cometa = c;
            resultat += c;
        } else if (c == u'?') {
            // The number grows at replaced marks alone, so it is the position of the value plus
            // one.
            resultat += parNom(++numero);
        } else {
            resultat += c;
        }
    }
    return resultat;
}

tM72Opcions DonaOpcionsLlistaEdGlo(const QStringList& parCampsVisibles, const QStringList& parCampsTots,
                                   const QString& parTaula, const QString& parCondicioAmbMarques,
                                   const QString& parOrdenades, const QVariantList& parValors)
{
    QList<std::pair<QString, QVariant>> valors;
    const auto opcio = [](int parNumero) { return QStringLiteral("ValorCondicion%1").arg(parNumero); };
    // The condition is rewritten twice from the same text: here with option names in brackets for
    // the query, further down with the values themselves for reading. The pairs gathered here are
    // set as options at the end.
    const QString parCondicio =
        parValors.isEmpty() ? parCondicioAmbMarques
                            : NomenaMarquesSQL(parCondicioAmbMarques, [&](int parNumero) {
                                  valors.append({opcio(parNumero), parValors.value(parNumero - 1)});
                                  return u'[' + opcio(parNumero) + u']';
                              });
    QStringList ordre;
    for (const tClauOrdre& clau : LlegeixOrdre(parOrdenades)) {
        // A column number outside the field list gives an empty name and drops out of the order.
        const QString camp = parCampsTots.value(clau.first);
        if (!camp.isEmpty())
            ordre << (clau.second ? camp + QStringLiteral(" DESC") : camp);
    }
    // With no usable sort column the first field gives the order; it stays empty when there are no
    // fields at all.
    if (ordre.isEmpty() && !parCampsTots.isEmpty())
        ordre << parCampsTots.first();
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("Expresion_ListaCampos"), parCampsVisibles.join(u','));
    opcions.fPosaValorOpcio(QStringLiteral("Expresion_ListaCamposEXPORT"), parCampsTots.join(u','));
    opcions.fPosaValorOpcio(QStringLiteral("Expresion_Tabla"), parTaula);
    // Shown on the list as the user reads it: the values in place of their marks.
    const QString mostrada = parValors.isEmpty() ? parCondicioAmbMarques
                                                 : NomenaMarquesSQL(parCondicioAmbMarques, [&](int parNumero) {
                                                       return u'\'' + parValors.value(parNumero - 1).toString() + u'\'';
                                                   });
    // The quotes become acute accents in the text for display; the condition of the query keeps
    // its own.
    opcions.fPosaValorOpcio(QStringLiteral("TextoCondicion"), QString(mostrada).replace(u'\'', QChar(0xB4)));
    // A blank condition becomes one that is true for all rows, so the option is not left empty.
    opcions.fPosaValorOpcio(QStringLiteral("Expresion_CondicionWhere"),
                    parCondicio.trimmed().isEmpty() ? QStringLiteral("(1=1)") : parCondicio);
    opcions.fPosaValorOpcio(QStringLiteral("Expresion_Orden"), ordre.join(u','));
    for (const auto& [nom, valor] : valors)
        opcions.fPosaValorOpcio(nom, valor);
    return opcions;
}
