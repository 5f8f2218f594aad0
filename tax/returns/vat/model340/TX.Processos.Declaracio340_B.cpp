/*
 * Totals, deletions and editor rules for model 340, usable without a window. Recalcula340 sums the
 * four book tables by the header's key and stores the differences in one transaction. The two
 * deletion functions build one statement per book and share ExecutaEsborrat, which turns a failure
 * into a message. The editor rules work on a map of editor name to text, a name being a base name
 * plus a book suffix; Llibre340 turns the suffix into the index 0 to 3 that the other rules take.
 */
#include "TX.Processos.Declaracio340_B.h"

#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "M72.BD.h"
#include "M72.BD.SQL.h"
#include "M72.Defs.Taula.h"
#include "Money.h"

#include <array>

namespace {

// The position is the book index, so the order must match TX340A to TX340D and the list of the
// same name in the window. The third book's editors end in _BI while its header totals start with
// D_BV.
const std::array<const char*, 4> cSufixos = {"_FE", "_FR", "_BI", "_OI"};

QString Valor(const QVariantMap& v, const QString& parEditor)
{
    return v.value(parEditor).toString().trimmed();
}

// A stored null differs even from zero, so a header with null totals gets explicit zeros. Counts
// are compared as integers and the rest as Money, not as raw variants.
bool DiferentDe(const QVariant& parActual, const QVariant& parNou, bool parEnter)
{
    if (parEnter)
        return parActual.isNull() || parActual.toLongLong() != parNou.toLongLong();
    return parActual.isNull() || Money::fromVariant(parActual) != Money::fromVariant(parNou);
}

}  // namespace

bool Recalcula340(tM72Taula& t)
{
    // An aggregate without GROUP BY gives one row even for an empty book, so the union has four
    // rows and an emptied book is written back as zeros. The TIPO literal also keeps UNION from
    // merging two books with equal sums.
    const auto select = [](const char* parTipus, const char* parTaula) {
        return QStringLiteral("SELECT '%1' AS TIPO,COUNT(*) AS NUMERO,SUM(R_B_IMPO) AS BASEIMPO,SUM(R_IMP_IVA) AS IMPIVA,"
                              "SUM(R_TOTAL) AS TOTALES\r\nFROM %2 WHERE (R_EMPRESA=:empresa) AND (R_PERIODO=:periodo) AND "
                              "(R_NUM_DEC=:numdec)")
            .arg(QLatin1String(parTipus), QLatin1String(parTaula));
    };
    const QString sql = select("FE", "TX340A") + QStringLiteral("\r\nUNION\r\n") + select("FR", "TX340B")
                        + QStringLiteral("\r\nUNION\r\n") + select("BV", "TX340C") + QStringLiteral("\r\nUNION\r\n")
                        + select("OI", "TX340D");
    bool canviat = false;
    // Writes a group of fields whole or not at all. The first field has to be the count, since k
    // == 0 selects the integer comparison. A header in browse state enters edit only on a
    // difference.
    const auto escriu = [&](const QStringList& parCamps, const QVariantList& parValors) {
        bool difereix = false;
        for (int k = 0; k < parCamps.size(); ++k)
            difereix = difereix || DiferentDe(t.FieldByName(parCamps[k]), parValors[k], k == 0);
        if (!difereix)
            return;
        if (t.State() != dsEdit && t.State() != dsInsert)
            t.Edit();
        for (int k = 0; k < parCamps.size(); ++k)
            t.SetFieldByName(parCamps[k], parValors[k]);
        canviat = true;
    };
    qint64 registres = 0;
    Money base, iva, total;
    // The totals are read and stored in one transaction: they are those of the records read.
    DbTransactionScope transaccio(*t.Connection);
    {
        DbConnection& c = *t.Connection;
        auto q = c.Open(sql, DbParams({{QStringLiteral("empresa"), t.FieldByName(QStringLiteral("D_EMPRESA")).toInt()},
                                       {QStringLiteral("periodo"), t.FieldByName(QStringLiteral("D_PERIODO")).toString()},
                                       {QStringLiteral("numdec"), t.FieldByName(QStringLiteral("D_NUM_DEC")).toInt()}}));
        while (q->Next()) {
            const QString tipus = q->Value(0).toString().trimmed();
            const qint64 n = q->Value(1).toLongLong();
            // SUM over no rows is NULL; it is taken as zero here so that it can be added to the
            // overall totals.
            const auto diners = [&](int k) { return q->Value(k).isNull() ? Money() : Money::fromVariant(q->Value(k)); };
            const Money b = diners(2), i = diners(3), tot = diners(4);
            // TIPO FE gives D_FE_NUM, D_FE_BIMP, D_FE_IVA and D_FE_TOTAL, so the codes in the SQL
            // have to match the header's field names.
            const QString p = QStringLiteral("D_") + tipus;
            escriu({p + QStringLiteral("_NUM"), p + QStringLiteral("_BIMP"), p + QStringLiteral("_IVA"),
                    p + QStringLiteral("_TOTAL")},
                   {n, b.toVariant(), i.toVariant(), tot.toVariant()});
            registres += n;
            base += b;
            iva += i;
            total += tot;
        }
    }
    escriu({QStringLiteral("D_NUM_REG"), QStringLiteral("D_B_IMPO"), QStringLiteral("D_IMP_IVA"), QStringLiteral("D_TOTAL")},
           {registres, base.toVariant(), iva.toVariant(), total.toVariant()});
    // Post comes before Commit so that the header is stored in the transaction that read the
    // books.
    if (t.State() == dsEdit || t.State() == dsInsert)
        t.Post();
    transaccio.Commit();
    return canviat;
}

namespace {

bool ExecutaEsborrat(DbConnection& parConnexio, const QStringList& parSQL, const tM72Opcions& parParams,
                     QString& parError)
{
    // Cleared first so that a message found after a failure belongs to these statements and not to
    // an earlier one.
    parConnexio.ClearLastError();
    if (ExecutaSQLAmbOpcions(parSQL, parParams, &parConnexio)) {
        parError.clear();
        return true;
    }
    parError = parConnexio.LastError().Message;
    if (parError.isEmpty())
        parError = QStringLiteral("No se han podido borrar los registros de los libros");
    return false;
}

}  // namespace

bool EsborraLlibresPeriode340(DbConnection& parConnexio, const QString& parPeriode, QString& parError)
{
    QStringList sql;
    // The table name replaces each %1, so one pattern serves the four books. Rows are picked
    // through their header, so this has to run while the headers are still stored with their
    // D_FECHA; a row without a header stays.
    for (const char* taula : {"TX340A", "TX340B", "TX340C", "TX340D"})
        sql << QStringLiteral("DELETE FROM %1 WHERE (R_PERIODO=:R_PERIODO) AND EXISTS (SELECT 1 FROM TX340 H WHERE "
                              "H.D_EMPRESA=%1.R_EMPRESA AND H.D_PERIODO=%1.R_PERIODO AND H.D_NUM_DEC=%1.R_NUM_DEC AND "
                              "H.D_FECHA IS NULL) AND NOT EXISTS (SELECT 1 FROM TXEMP E WHERE E.E_NUMERO=%1.R_EMPRESA "
                              "AND E.E_340=:MARCA)")
                   .arg(QLatin1String(taula));
    return ExecutaEsborrat(parConnexio, sql,
                           DbParams({{QStringLiteral("R_PERIODO"), parPeriode}, {QStringLiteral("MARCA"), QStringLiteral("D")}}),
                           parError);
}

bool EsborraLlibres340(const tM72Taula& parCapcalera, QString& parError)
{
    QStringList sql;
    for (const char* taula : {"TX340A", "TX340B", "TX340C", "TX340D"})
        sql << QStringLiteral("DELETE FROM %1 WHERE (R_EMPRESA=:R_EMPRESA) AND (R_PERIODO=:R_PERIODO) AND "
                              "(R_NUM_DEC=:R_NUM_DEC)")
                   .arg(QLatin1String(taula));
    DbConnection* connexio = parCapcalera.Connection;
    if (!connexio) {
        parError = QStringLiteral("No hay conexión con la empresa");
        return false;
    }
    const tM72Opcions claus =
        DbParams({{QStringLiteral("R_EMPRESA"), parCapcalera.FieldByName(QStringLiteral("D_EMPRESA")).toInt()},
                  {QStringLiteral("R_PERIODO"), parCapcalera.FieldByName(QStringLiteral("D_PERIODO")).toString()},
                  {QStringLiteral("R_NUM_DEC"), parCapcalera.FieldByName(QStringLiteral("D_NUM_DEC")).toInt()}});
    return ExecutaEsborrat(*connexio, sql, claus, parError);
}

int Llibre340(const QString& parEditor)
{
    for (int k = 0; k < 4; ++k)
        if (parEditor.endsWith(QLatin1String(cSufixos[std::size_t(k)])))
            return k;
    return -1;
}

bool EditorActiu340(const QString& parEditor, const QVariantMap& v, bool parLliure)
{
    // These two have no book suffix, so they are settled before Llibre340 gives -1 and enables
    // them.
    if (parEditor == QLatin1String("D_LRBI_P") || parEditor == QLatin1String("D_LRBI_R"))
        return parLliure;
    const int llibre = Llibre340(parEditor);
    if (llibre < 0)
        return true;
    const QString sufix = QLatin1String(cSufixos[std::size_t(llibre)]);
    // NifDecl_FE splits into NifDecl and _FE, so the test below looks at NifRepres_FE, in the same
    // book.
    const QString nom = parEditor.left(parEditor.size() - sufix.size());
    // A record carries the declared party's number or its representative's, never both.
    if (nom == QLatin1String("NifDecl"))
        return Valor(v, QStringLiteral("NifRepres") + sufix).isEmpty();
    if (nom == QLatin1String("NifRepres"))
        return Valor(v, QStringLiteral("NifDecl") + sufix).isEmpty();
    // An empty IdNIF converts to 0, so the country stays disabled until the type is 3 or more.
    if (nom == QLatin1String("Pais"))
        return Valor(v, QStringLiteral("IdNIF") + sufix).toInt() > 2;
    const QString clau = Valor(v, QStringLiteral("Clau") + sufix).left(1);
    // Just the first character of the key counts. The test for empty is needed because contains is
    // true for an empty string. In book 0, key 8 enables both SitImmoble and DataCob, while an
    // empty key enables ImportMetalic instead.
    const bool cobrament = !clau.isEmpty() && QStringLiteral("Z12345678").contains(clau);
    if (llibre == 0) {
        if (nom == QLatin1String("SitImmoble") || nom == QLatin1String("RefCadastral"))
            return clau == QLatin1String("R") || clau == QLatin1String("8");
        if (nom == QLatin1String("ImportMetalic") || nom == QLatin1String("ExerciciMetalic"))
            return clau.isEmpty();
        if (nom == QLatin1String("DataCob") || nom == QLatin1String("ImportCob") || nom == QLatin1String("MediCob")
            || nom == QLatin1String("IBANCob"))
            return cobrament;
    }
    if (llibre == 1
        && (nom == QLatin1String("DataPag") || nom == QLatin1String("ImportPag") || nom == QLatin1String("MediPag")
            || nom == QLatin1String("IBANPag")))
        return cobrament;
    return true;
}

int ValidaRegistre340(int parLlibre, const QVariantMap& v, QString& parEditor)
{
    if (parLlibre < 0 || parLlibre > 3)
        return 0;
    const QString sufix = QLatin1String(cSufixos[std::size_t(parLlibre)]);
    // True, with the editor to focus in parEditor, when a value is due and blank. With
    // parSiEsPresent a name absent from the map is not asked for; without it, as for NoIVA,
    // absence is refused too.
    const auto falta = [&](const QString& parNom, bool parSiEsPresent) {
        const QString editor = parNom + sufix;
        if (!(parSiEsPresent ? v.contains(editor) : true) || !Valor(v, editor).isEmpty())
            return false;
        parEditor = editor;
        return true;
    };
    if (falta(QStringLiteral("NoIVA"), false))
        return cTexte340FaltaNumero;
    if (falta(QStringLiteral("IdNIF"), true))
        return cTexte340FaltaTipusNIF;
    if (falta(QStringLiteral("Pais"), true))
        return cTexte340FaltaPais;
    // In book 3, with NoIVA_OI and IdNIF_OI filled, Pais_OI absent and Tipus_OI present but blank,
    // the result is 36026 and parEditor is Tipus_OI.
    if (parLlibre == 3) {
        if (falta(QStringLiteral("Tipus"), true))
            return cTexte340FaltaTipusOperacio;
        if (falta(QStringLiteral("IdD"), true))
            return cTexte340FaltaClauDeclarat;
        if (falta(QStringLiteral("PaisUE"), true))
            return cTexte340FaltaPais;
    }
    parEditor.clear();
    return 0;
}

int TexteConfirmacio340(int parLlibre, int parTipus)
{
    // Rows are books and columns are kinds: book 1 with kind 0 gives 36222, and book 2 with kind 5
    // falls to the last column, 36197.
    static const int textos[4][3] = {{36205, 36204, 36195}, {36222, 36221, 36196}, {36224, 36223, 36197},
                                     {36214, 36213, 36198}};
    if (parLlibre < 0 || parLlibre > 3)
        return 0;
    return textos[parLlibre][parTipus == 0 ? 0 : parTipus == 1 ? 1 : 2];
}
