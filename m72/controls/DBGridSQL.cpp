/*
 * Builds the grid's statements as text plus positional values, without running them. AplicaFiltre
 * stores the filter in fFiltre, and Where joins it with the caller's condition and the extra
 * conditions for the reading statements. Text and values must grow in the same order, since each
 * "?" is matched by position. CampsLlegits fixes the place of each value in a read row, and
 * CondicioAbans relies on that to find a row's position. OrderBy and CondicioAbans must describe
 * the same order, or positions and pages would disagree.
 */
#include "DBGridSQL.h"

#include "DbValues.h"
#include "M72.Defs.Funcions.h"
#include "Money.h"

#include <algorithm>
#include <cstdlib>

namespace {

const QString cAliasConsulta = QStringLiteral("Q9G");

QString Parentesi(const QString& parText)
{
    return QLatin1Char('(') + parText + QLatin1Char(')');
}

}  // namespace

// "*" and "?" are the filter's wildcards; the engine's own ones in the value stay literal.
QString PatroLikeSQL(const QString& parValor)
{
    QString patro;
    for (const QChar c : parValor) {
        // "!" is the escape character named in CondicioLikeSQL, so it needs escaping as well. The
        // value "50%*" becomes "50!%%": a literal percent sign, then anything.
        if (c == u'!' || c == u'%' || c == u'_')
            patro += QLatin1Char('!') + c;
        else if (c == u'*')
            patro += QLatin1Char('%');
        else if (c == u'?')
            patro += QLatin1Char('_');
        else
            patro += c;
    }
    return patro;
}

// Only the field side is upper-cased here. PatroLikeSQL keeps letters as they come, so the caller
// must upper-case the pattern first, as Condicio does, or lower-case letters would find nothing.
QString CondicioLikeSQL(SqlDialect parDialecte, const QString& parCamp, bool parText)
{
    // A number or date is turned into text first, so that a pattern can match part of it.
    if (!parText)
        return QStringLiteral("(CAST(%1 AS VARCHAR(40)) LIKE ? ESCAPE '!')").arg(parCamp);
    if (parDialecte == SqlDialect::Firebird)
        return QStringLiteral("(UPPER(TRIM(TRAILING ' ' FROM %1)) LIKE ? ESCAPE '!')").arg(parCamp);
    return QStringLiteral("(UPPER(%1) LIKE ? ESCAPE '!')").arg(parCamp);
}

tM72ConficioFiltreBusca CondicioTextTeclejat(const QString& parCamp, const QString& parText, int parLongitud)
{
    tM72ConficioFiltreBusca c;
    c.Camp = parCamp;
    // With length 4, "AB" gives Like "AB*" and "ABCDE" gives Igual "ABCD". A length of 0 or less
    // sets no limit, so the text is then a prefix search whatever its size.
    if (parLongitud > 0 && parText.size() >= parLongitud) {
        c.Condicio = tcf_Igual;
        c.Valor = parText.left(parLongitud);
    } else {
        c.Condicio = tcf_Like;
        c.Valor = parText + u'*';
    }
    return c;
}

namespace {

int IndexSenseMajuscules(const QStringList& parLlista, const QString& parText)
{
    for (int i = 0; i < parLlista.size(); ++i)
        if (parLlista.at(i).compare(parText, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Adds text and values together, which keeps the "?" marks and their values in step. An empty parB
// changes nothing, and an empty parA takes parB without the operator. No parentheses are added:
// callers that mix AND and OR must put them in.
void Afegeix(tM72SentenciaSQL& parA, const tM72SentenciaSQL& parB, const QString& parOperador)
{
    if (parB.SQL.isEmpty())
        return;
    parA.SQL = parA.SQL.isEmpty() ? parB.SQL : parA.SQL + parOperador + parB.SQL;
    parA.Valors += parB.Valors;
}

}  // namespace

QString NomTaulaSegonsNomTaulaoSQL(const QString& parNomTaula, const QString& parSQL)
{
    // Query mode starts as soon as there is SQL, and parNomTaula is then ignored. A query without
    // "FROM" gives an empty name.
    if (parSQL.isEmpty())
        return parNomTaula;
    const QString sql = parSQL.toUpper();
    const qsizetype from = sql.indexOf(QStringLiteral("FROM"));
    if (from < 0)
        return QString();
    // The added blank marks the end of the name when it is the last word of the query.
    const QString resta = sql.mid(from + 4, 1000).trimmed() + QLatin1Char(' ');
    return resta.left(resta.indexOf(QLatin1Char(' '))).trimmed();
}

// ---- Fields and values

bool tM72DBGridSQL::EsText(const QString& parCamp) const
{
    // A field without an entry in TipusCamps counts as text, as does one of Unknown kind. The
    // lookup upper-cases the name, so the keys must be stored upper-cased.
    const DbColumnKind tipus = TipusCamps.value(parCamp.toUpper(), DbColumnKind::Text);
    return tipus == DbColumnKind::Text || tipus == DbColumnKind::Unknown;
}

bool tM72DBGridSQL::EsNumero(const QString& parCamp) const
{
    switch (TipusCamps.value(parCamp.toUpper(), DbColumnKind::Text)) {
    case DbColumnKind::Integer:
    case DbColumnKind::Decimal:
    case DbColumnKind::Money:
    case DbColumnKind::Float:
        return true;
    default:
        return false;
    }
}

// Gives the value the form its field compares with. Text that cannot be read as the field's number
// or date is passed on as text instead of being dropped.
QVariant tM72DBGridSQL::ValorParametre(const QString& parCamp, const QVariant& parValor) const
{
    if (!parValor.isValid() || parValor.isNull())
        return QVariant();
    if (EsNumero(parCamp)) {
        if (IsWholeNumber(parValor) || IsMoney(parValor))
            return parValor;
        // A number typed with a decimal comma compares as the number.
        const QString text = parValor.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
        bool enter = false;
        // Whole numbers are tried before Money: "12" is bound as an integer, while "12,5" becomes
        // "12.5" and goes on to Money.
        const qint64 n = text.toLongLong(&enter);
        if (enter)
            return n;
        if (const auto import = Money::tryFromString(text))
            return QVariant::fromValue(*import);
        return text;
    }
    const DbColumnKind tipus = TipusCamps.value(parCamp.toUpper(), DbColumnKind::Text);
    if (tipus == DbColumnKind::Date || tipus == DbColumnKind::Timestamp) {
        if (parValor.typeId() == QMetaType::QDate || parValor.typeId() == QMetaType::QDateTime)
            return parValor;
        const QString text = parValor.toString().trimmed();
        // ISO dates are tried first, then day/month/year, so "2024-03-05" and "05/03/2024" bind
        // the same date.
        QDate data = QDate::fromString(text, Qt::ISODate);
        if (!data.isValid())
            data = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
        return data.isValid() ? QVariant(data) : QVariant(text);
    }
    // Pairs with the UPPER around the field in Condicio; both sides must be upper-cased for the
    // comparison to ignore case.
    if (EsText(parCamp))
        return parValor.toString().toUpper();
    return parValor;
}

tM72SentenciaSQL tM72DBGridSQL::Condicio(const QString& parCamp, tM72CondicioFiltre parCondicio,
                                         const QVariant& parValor) const
{
    const bool text = EsText(parCamp);
    const QString camp = text ? QStringLiteral("UPPER(%1)").arg(parCamp) : parCamp;
    switch (parCondicio) {
    case tcf_NoEntre: {
        // A list with fewer than two limits does not fail here: value() gives an invalid variant,
        // which is bound as Null.
        const QVariantList limits = parValor.toList();
        return {Parentesi(camp + QStringLiteral(" NOT BETWEEN ? AND ?")),
                {ValorParametre(parCamp, limits.value(0)), ValorParametre(parCamp, limits.value(1))}};
    }
    case tcf_Like: {
        // Upper-casing before the marker tests does not hide them: two are control characters and
        // the third is already in capitals.
        QString valor = parValor.toString().toUpper();
        if (valor.contains(cMarcaBuscaEnter)) {
            valor.remove(QLatin1Char('%')).remove(cMarcaBuscaEnter);
            // An integer search leaves the field bare, without UPPER, and binds a number, so 9
            // comes before 10 as it would not in text.
            return {Parentesi(parCamp + QStringLiteral(" >= ?")), {qint64(TexteAEnter(valor))}};
        }
        if (valor.contains(cMarcaBuscaText)) {
            valor.remove(QLatin1Char('%')).remove(cMarcaBuscaText);
            return {Parentesi(camp + QStringLiteral(" >= ?")), {valor}};
        }
        if (valor.contains(cMarcaBuscaSubcompte)) {
            valor.remove(QLatin1Char('%')).remove(cMarcaBuscaSubcompte).remove(QLatin1Char('*'));
            // The expansion is optional; without a function set, the code is searched as typed,
            // less its marker and wildcards.
            if (CompletaSubcompte)
                valor = CompletaSubcompte(valor);
            // An empty code still needs a lower bound, so it becomes eight zeros.
            if (valor.isEmpty())
                valor = QStringLiteral("00000000");
            return {Parentesi(parCamp + QStringLiteral(" >= ?")), {valor}};
        }
        return {CondicioLikeSQL(Dialecte, parCamp, text), {PatroLikeSQL(valor)}};
    }
    default:
        break;
    }
    // Indexed by the enumerator's value, so the order must match the first four of
    // tM72CondicioFiltre: tcf_Igual is 2 and picks " = ?". The other two have returned above; a
    // new enumerator needs its own case or an entry here.
    static const char* const operadors[] = {" >= ?", " <= ?", " = ?", " <> ?"};
    return {Parentesi(camp + QLatin1String(operadors[parCondicio])), {ValorParametre(parCamp, parValor)}};
}

tM72SentenciaSQL tM72DBGridSQL::CondicioClau(const QVariantList& parClau) const
{
    tM72SentenciaSQL condicio;
    for (int i = 0; i < CampsClau.size(); ++i) {
        // Key values are matched to CampsClau by position, and a missing one counts as Null. Null
        // needs IS NULL, since "= NULL" is true for no row.
        const QVariant valor = parClau.value(i);
        if (valor.isNull())
            Afegeix(condicio, {CampsClau.at(i) + QStringLiteral(" IS NULL"), {}}, QStringLiteral(" AND "));
        else
            Afegeix(condicio, {CampsClau.at(i) + QStringLiteral(" = ?"), {valor}}, QStringLiteral(" AND "));
    }
    if (!condicio.SQL.isEmpty())
        condicio.SQL = Parentesi(condicio.SQL);
    return condicio;
}

// ---- Filter

tM72SentenciaSQL tM72DBGridSQL::Llista(const QList<tM72ConficioFiltreBusca>& parFiltres) const
{
    tM72SentenciaSQL llista;
    if (parFiltres.isEmpty())
        return llista;
    // The first filter's operator joins the whole list; those of the later filters are not read.
    const QString operador =
        parFiltres.first().OperadorBoolea == tobcf_or ? QStringLiteral(" OR ") : QStringLiteral(" AND ");
    for (const tM72ConficioFiltreBusca& filtre : parFiltres)
        for (const QString& camp : CampsColumnes)
            if (camp == filtre.Camp)
                Afegeix(llista, Condicio(camp, filtre.Condicio, filtre.Valor), operador);
    if (!llista.SQL.isEmpty())
        llista.SQL = Parentesi(llista.SQL);
    return llista;
}

void tM72DBGridSQL::AplicaFiltre(const QList<tM72ConficioFiltreBusca>& parFiltres1,
                                 tM72OperadorBooleaCondicioFiltre parOperador,
                                 const QList<tM72ConficioFiltreBusca>& parFiltres2)
{
    const tM72SentenciaSQL a = Llista(parFiltres1);
    const tM72SentenciaSQL b = Llista(parFiltres2);
    // Starting from empty makes each call replace the previous filter; two empty lists therefore
    // remove it.
    fFiltre = {};
    Afegeix(fFiltre, a, QString());
    Afegeix(fFiltre, b, parOperador == tobcf_or ? QStringLiteral(" OR ") : QStringLiteral(" AND "));
    // Where appends more conditions with AND, which binds tighter than OR. Without these
    // parentheses "a OR b AND c" would let rows of a escape c.
    if (!a.SQL.isEmpty() && !b.SQL.isEmpty())
        fFiltre.SQL = Parentesi(fFiltre.SQL);
}

// ---- Sort

QString tM72DBGridSQL::ColumnesOrdenades() const
{
    QStringList peces;
    for (const auto& [columna, descendent] : Ordre)
        peces << (descendent ? QStringLiteral("-") : QString()) + QString::number(columna);
    return peces.join(QLatin1Char(','));
}

void tM72DBGridSQL::PosaColumnesOrdenades(const QString& parText, int parColCount)
{
    Ordre.clear();
    const QStringList peces = (parText + QLatin1Char(',')).split(QLatin1Char(','));
    for (const QString& brut : peces) {
        const QString peca = brut.trimmed();
        if (peca.isEmpty())
            continue;
        bool ok = false;
        const int n = peca.toInt(&ok);
        // Skips text that is not an integer and columns outside the grid, so a sort text saved for
        // more columns still gives its usable part.
        if (!ok || std::abs(n) >= parColCount)
            continue;
        const int columna = std::abs(n);
        // toInt reads "-0" as plain 0, so the direction has to come from the text.
        const bool descendent = n < 0 || peca == QLatin1String("-0");
        bool jaHi = false;
        for (const auto& entrada : Ordre)
            jaHi = jaHi || entrada.first == columna;
        // The first mention of a column wins: "2,-0,-2" gives column 2 ascending, then column 0
        // descending.
        if (!jaHi)
            Ordre.append({columna, descendent});
    }
}

// ---- Statements

QString tM72DBGridSQL::From() const
{
    if (SQL.isEmpty())
        return NomTaula;
    // The query becomes a derived table under an alias, so filters, order and limits apply to its
    // result and its own text stays as it is.
    return Parentesi(SQL) + QLatin1Char(' ') + cAliasConsulta;
}

// The order of this list is a contract: values of a read row are looked up by their place in it.
// Columns "A", "" and "b" with key "B" give "A", "b", the key sharing the column's place.
QStringList tM72DBGridSQL::CampsLlegits() const
{
    // Each field once: Firebird refuses to order by a name the select list holds twice.
    QStringList camps;
    auto afegeix = [&](const QString& parCamp) {
        if (!parCamp.isEmpty() && !CampsNoLlegits.contains(parCamp.toUpper())
            && !camps.contains(parCamp, Qt::CaseInsensitive))
            camps << parCamp;
    };
    for (const QString& camp : CampsColumnes)
        afegeix(camp);
    for (const QString& camp : CampsClau)
        afegeix(camp);
    return camps;
}

int tM72DBGridSQL::IndexLlegit(const QStringList& parLlegits, const QString& parCamp)
{
    return parCamp.isEmpty() ? -1 : IndexSenseMajuscules(parLlegits, parCamp);
}

// Appends to parValors without clearing it, in the order of the text: filter, parCondicio, extra
// conditions. parCondicio is joined with AND as it stands, so one containing OR must bring its own
// parentheses.
QString tM72DBGridSQL::Where(QVariantList& parValors, const tM72SentenciaSQL& parCondicio) const
{
    tM72SentenciaSQL where = fFiltre;
    Afegeix(where, parCondicio, QStringLiteral(" AND "));
    QString text = where.SQL.isEmpty() ? QString() : QStringLiteral("WHERE ") + where.SQL;
    parValors += where.Valors;
    const QString taula = NomTaulaEfectiva();
    QStringList extres;
    // The sibling products keep rows there that are not this program's.
    if (taula == QLatin1String("KVART"))
        extres << QStringLiteral("A_CODIGO<>'0'");
    if (taula == QLatin1String("PYTRA"))
        extres << QStringLiteral("T_NUMVAR=999");
    // Remembers where FiltreAfegit falls, since the fixed table conditions before it shift its
    // index.
    const qsizetype filtreAfegit = extres.size();
    extres << FiltreAfegit << FiltreAfegit2;
    for (int i = 0; i < extres.size(); ++i) {
        const QString& c = extres.at(i);
        // A blank extra condition is skipped together with its values; adding them would shift the
        // later parameters.
        if (c.trimmed().isEmpty())
            continue;
        text = text.isEmpty() ? QStringLiteral("WHERE (") + c + QLatin1Char(')')
                              : text + QStringLiteral(" AND (") + c + QLatin1Char(')');
        if (i == filtreAfegit)
            parValors += ValorsFiltreAfegit;
        if (i == extres.size() - 1)
            parValors += ValorsFiltreAfegit2;
    }
    return text;
}

// The key fields close the order, so rows that tie on the sorted columns keep a fixed sequence
// from page to page. parInvers flips each term, keys included: "C DESC,ID" becomes "C,ID DESC",
// the exact reverse.
QString tM72DBGridSQL::OrderBy(bool parInvers) const
{
    QStringList peces;
    for (const auto& [columna, descendent] : Ordre) {
        const QString camp = CampsColumnes.value(columna);
        // An index beyond the columns gives an empty name and is skipped, as are fields that are
        // not read. CondicioAbans drops the same terms.
        if (camp.isEmpty() || CampsNoLlegits.contains(camp.toUpper()))
            continue;
        peces << (descendent != parInvers ? camp + QStringLiteral(" DESC") : camp);
    }
    for (const QString& camp : CampsClau)
        peces << (parInvers ? camp + QStringLiteral(" DESC") : camp);
    return peces.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + peces.join(QLatin1Char(','));
}

namespace {

QString Select(const QStringList& parCamps)
{
    // With no field to read, a constant keeps the statement valid and still gives one result row
    // for each table row.
    return QStringLiteral("SELECT ") + (parCamps.isEmpty() ? QStringLiteral("1") : parCamps.join(QLatin1Char(',')));
}

}  // namespace

tM72SentenciaSQL tM72DBGridSQL::SelectPagina(qint64 parOffset, int parFiles) const
{
    tM72SentenciaSQL s;
    const QString where = Where(s.Valors);
    const QString select = Select(CampsLlegits()) + QStringLiteral(" FROM ") + From()
                           + (where.isEmpty() ? QString() : QLatin1Char(' ') + where) + OrderBy();
    // parOffset counts from 0: offset 100 with 50 rows asks for the 101st to the 150th.
    const QString limit = QStringLiteral(" {LIMIT(%1,%2)}").arg(parOffset).arg(parFiles);
    // Without escapes or quotes before it the bounds' escape is all there is to expand: the
    // rest of the statement is not walked again for every page.
    const bool escapaOCometa = std::any_of(select.cbegin(), select.cend(), [](QChar parC) {
        return parC == u'{' || parC == u'\'' || parC == u'"' || parC == u'`';
    });
    s.SQL = escapaOCometa ? ExpandeixEscapesSQL(select + limit, Dialecte) : select + ExpandeixEscapesSQL(limit, Dialecte);
    return s;
}

tM72SentenciaSQL tM72DBGridSQL::SelectCount() const
{
    tM72SentenciaSQL s;
    const QString where = Where(s.Valors);
    // Uses the same source and WHERE as SelectPagina, so the total covers the rows that can be
    // paged through.
    s.SQL = QStringLiteral("SELECT COUNT(*) FROM ") + From() + (where.isEmpty() ? QString() : QLatin1Char(' ') + where);
    return s;
}

// Reversing the whole order turns the last matching row into the first, so one row is enough in
// both directions.
tM72SentenciaSQL tM72DBGridSQL::SelectPrimera(const tM72SentenciaSQL& parCondicio, bool parInvers) const
{
    tM72SentenciaSQL s;
    const QString where = Where(s.Valors, parCondicio);
    s.SQL = ExpandeixEscapesSQL(Select(CampsLlegits()) + QStringLiteral(" FROM ") + From() + QLatin1Char(' ') + where
                                    + OrderBy(parInvers) + QStringLiteral(" {LIMIT(1)}"),
                                Dialecte);
    return s;
}

// The count is the row's offset from 0, in the terms SelectPagina uses, as long as the key tells
// rows apart. The first row gives 0.
tM72SentenciaSQL tM72DBGridSQL::CountAbans(const QVariantList& parValorsFila) const
{
    tM72SentenciaSQL s;
    const QString where = Where(s.Valors, CondicioAbans(parValorsFila));
    s.SQL = QStringLiteral("SELECT COUNT(*) FROM ") + From() + QLatin1Char(' ') + where;
    return s;
}

// Sorted by A with key ID, a row with A 5 and ID 9 gives "(((A IS NULL OR A < ?)) OR (A = ? AND
// (ID IS NULL OR ID < ?)))" with the values 5, 5, 9. The values must come in the order of
// CampsLlegits, and as read, because ORDER BY compares the bare fields too.
tM72SentenciaSQL tM72DBGridSQL::CondicioAbans(const QVariantList& parValorsFila) const
{
    // The order's terms and the row's values for them.
    struct Terme {
        QString Camp;
        bool Descendent;
        QVariant Valor;
    };
    QList<Terme> termes;
    const QStringList llegits = CampsLlegits();
    auto valorDe = [&](const QString& parCamp) {
        const int i = IndexSenseMajuscules(llegits, parCamp);
        return i >= 0 ? parValorsFila.value(i) : QVariant();
    };
    // These terms must stay the ones OrderBy writes without parInvers, in the same sequence and
    // direction.
    for (const auto& [columna, descendent] : Ordre) {
        const QString camp = CampsColumnes.value(columna);
        if (!camp.isEmpty() && !CampsNoLlegits.contains(camp.toUpper()))
            termes.append({camp, descendent, valorDe(camp)});
    }
    for (const QString& camp : CampsClau)
        termes.append({camp, false, valorDe(camp)});

    // Rows before: equal on the first terms and before on the next one. Both engines put
    // NULL first going up and last going down.
    tM72SentenciaSQL abans;
    tM72SentenciaSQL iguals;
    for (const Terme& t : termes) {
        const bool nul = t.Valor.isNull();
        tM72SentenciaSQL menor;
        // An ascending Null matches none of these cases, as nothing comes before it; a descending
        // Null has the rows with a value before it.
        if (!t.Descendent && !nul)
            menor = {QStringLiteral("(%1 IS NULL OR %1 < ?)").arg(t.Camp), {t.Valor}};
        else if (t.Descendent && !nul)
            menor = {QStringLiteral("%1 > ?").arg(t.Camp), {t.Valor}};
        else if (t.Descendent)
            menor = {t.Camp + QStringLiteral(" IS NOT NULL"), {}};
        if (!menor.SQL.isEmpty()) {
            // Copies the equalities collected so far with their values, so the values of the
            // earlier terms are bound again in each new alternative.
            tM72SentenciaSQL disjunt = iguals;
            Afegeix(disjunt, menor, QStringLiteral(" AND "));
            disjunt.SQL = Parentesi(disjunt.SQL);
            Afegeix(abans, disjunt, QStringLiteral(" OR "));
        }
        // Done after the comparison, so that a term's equality limits only the terms that follow
        // it.
        Afegeix(iguals, nul ? tM72SentenciaSQL{t.Camp + QStringLiteral(" IS NULL"), {}}
                            : tM72SentenciaSQL{t.Camp + QStringLiteral(" = ?"), {t.Valor}},
                QStringLiteral(" AND "));
    }
    // No row can come before when each term is an ascending Null, or when there are no terms. A
    // false condition keeps the WHERE valid and makes the count 0.
    if (abans.SQL.isEmpty())
        abans.SQL = QStringLiteral("1=0");
    abans.SQL = Parentesi(abans.SQL);
    return abans;
}

// ---- Writes

tM72SentenciaSQL tM72DBGridSQL::Update(const QStringList& parCamps, const QVariantList& parValors,
                                       const QVariantList& parClau) const
{
    QStringList assignacions;
    for (const QString& camp : parCamps)
        assignacions << camp + QStringLiteral("=?");
    // parClau must be the key the row has in the table now, even if the update changes a key
    // field. At least one key field is needed, since the condition goes straight after WHERE.
    const tM72SentenciaSQL clau = CondicioClau(parClau);
    // The new values precede the key's, as in the text: "UPDATE T SET A=?,B=? WHERE (ID = ?)"
    // takes A, B, ID.
    return {QStringLiteral("UPDATE ") + NomTaulaEfectiva() + QStringLiteral(" SET ") + assignacions.join(QLatin1Char(','))
                + QStringLiteral(" WHERE ") + clau.SQL,
            parValors + clau.Valors};
}

tM72SentenciaSQL tM72DBGridSQL::Insert(const QStringList& parCamps, const QVariantList& parValors) const
{
    // One mark for each field, so parValors must have the length and order of parCamps.
    const QStringList marques(parCamps.size(), QStringLiteral("?"));
    return {QStringLiteral("INSERT INTO ") + NomTaulaEfectiva() + QStringLiteral(" (") + parCamps.join(QLatin1Char(','))
                + QStringLiteral(") VALUES (") + marques.join(QLatin1Char(',')) + QLatin1Char(')'),
            parValors};
}

tM72SentenciaSQL tM72DBGridSQL::Delete(const QVariantList& parClau) const
{
    // The row is found by its key alone; the grid's filter and extra conditions play no part.
    // CampsClau must not be empty here either.
    const tM72SentenciaSQL clau = CondicioClau(parClau);
    return {QStringLiteral("DELETE FROM ") + NomTaulaEfectiva() + QStringLiteral(" WHERE ") + clau.SQL, clau.Valors};
}
