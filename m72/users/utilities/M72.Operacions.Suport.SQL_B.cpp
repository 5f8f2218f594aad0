#include "M72.Operacions.Suport.SQL_B.h"

#include "DBGridModel.h"
#include "DbMetadata.h"
#include "DbTransactionScope.h"
#include "M72.BD.Estruc.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.GLOB.h"
#include "Money.h"

#include <QDate>
#include <QDateTime>

namespace {

QString TextError(int parText, const QString& parMotiu)
{
    return TextPrograma(parText) + QLatin1Char(' ') + parMotiu;
}

QString MotiuError(const DbConnection& parConnexio)
{
    return parConnexio.LastError().Message;
}

// A number typed with a comma or a point as its decimal separator.
QString NumeroTeclejat(const QString& parText)
{
    QString text = parText.trimmed();
    if (text.contains(QLatin1Char(',')))
        text = text.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    return text;
}

}  // namespace

// ---- Result of a query

tM72ResultatSuportSQL::tM72ResultatSuportSQL(DbConnection& parModel, const QString& parSQL, QObject* parent)
    : QAbstractTableModel(parent), fEscriptura(parModel)
{
    fLectura.Params() = parModel.Params();
    fLectura.Connect();
    try {
        // A query may call a procedure that writes: the engine refuses it here.
        fLectura.StartTransactionReadOnly();
        fQuery = fLectura.Open(parSQL);
        for (int i = 0; i < fQuery->FieldCount(); ++i) {
            fTitols << fQuery->FieldName(i);
            fTipus << fQuery->FieldType(i);
        }
        ResolTaulaEditable();
    } catch (...) {
        fQuery.reset();
        fLectura.Disconnect();
        throw;
    }
    fetchMore({});
}

tM72ResultatSuportSQL::~tM72ResultatSuportSQL()
{
    fQuery.reset();
    try {
        if (fLectura.InTransaction())
            fLectura.Rollback();
        fLectura.Disconnect();
    } catch (const DbEngineError&) {
        // The connection is dropped either way.
    }
}

// One table (every column read from a table comes from the same one) and its whole primary
// key among the columns, each under its own name.
void tM72ResultatSuportSQL::ResolTaulaEditable()
{
    QString taula;
    QStringList columnes;
    for (int i = 0; i < fQuery->FieldCount(); ++i) {
        const QString origen = fQuery->FieldOrigin(i).trimmed().toUpper();
        const QString columna = fQuery->FieldOriginColumn(i).trimmed().toUpper();
        if (origen.isEmpty() || columna.isEmpty()) {
            columnes << QString();
            continue;
        }
        if (!taula.isEmpty() && origen != taula)
            return;
        taula = origen;
        columnes << (DbIsIdentifier(columna) ? columna : QString());
    }
    if (taula.isEmpty() || !DbIsIdentifier(taula))
        return;
    const QStringList clau = DbPrimaryKey(fEscriptura, taula);
    if (clau.isEmpty())
        return;
    QList<int> posicions;
    for (const QString& camp : clau) {
        const qsizetype i = columnes.indexOf(camp.toUpper());
        if (i < 0)
            return;
        posicions << int(i);
    }
    fTaula = taula;
    fColumnesTaula = columnes;
    fColumnesClau = posicions;
}

bool tM72ResultatSuportSQL::ColumnaEditable(int parCol) const
{
    if (fTaula.isEmpty() || fColumnesTaula.value(parCol).isEmpty())
        return false;
    const DbColumnKind tipus = fTipus.value(parCol).Kind;
    return tipus != DbColumnKind::Blob;
}

QVariant tM72ResultatSuportSQL::ValorDeText(int parCol, const QString& parText) const
{
    const DbColumnKind tipus = fTipus.value(parCol).Kind;
    if (tipus == DbColumnKind::Text || tipus == DbColumnKind::Memo)
        return parText;
    const QString text = parText.trimmed();
    if (text.isEmpty())
        return QVariant();
    switch (tipus) {
    case DbColumnKind::Date: {
        const QDate data = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
        return data.isValid() ? QVariant(data) : QVariant(text);
    }
    case DbColumnKind::Timestamp: {
        const QDateTime moment = QDateTime::fromString(text, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        return moment.isValid() ? QVariant(moment) : QVariant(text);
    }
    case DbColumnKind::Integer:
    case DbColumnKind::Decimal:
    case DbColumnKind::Money:
    case DbColumnKind::Float:
        return NumeroTeclejat(text);
    default:
        return text;
    }
}

void tM72ResultatSuportSQL::ModificaValor(int parFila, int parCol, const QString& parText)
{
    if (parFila < 0 || parFila >= fFiles.size() || !ColumnaEditable(parCol))
        throw EM72Error(TextError(6700, TextPrograma(48400)));
    const QString columna = fColumnesTaula.at(parCol);
    QStringList condicions;
    QVariantList valors{ValorDeText(parCol, parText)};
    for (const int i : fColumnesClau) {
        condicions << fColumnesTaula.at(i) + QStringLiteral("=?");
        valors << fFiles.at(parFila).at(i);
    }
    const QString on = condicions.join(QStringLiteral(" AND "));
    if (fEscriptura.InTransaction())
        throw EM72Error(TextError(6700, TextPrograma(48401)));
    QVariant nou;
    try {
        DbTransactionScope transaccio(fEscriptura);
        const qint64 files = fEscriptura.ExecSQLPositional(
            QStringLiteral("UPDATE ") + fTaula + QStringLiteral(" SET ") + columna + QStringLiteral("=? WHERE ") + on,
            valors);
        if (files != 1) {
            transaccio.Rollback();
            throw EM72Error(TextError(6700, TextPrograma(48402).arg(files)));
        }
        // The row as the engine keeps it now (a key changed in this edit is read by its new value).
        QVariantList clau = valors.mid(1);
        const int posClau = int(fColumnesClau.indexOf(parCol));
        if (posClau >= 0)
            clau[posClau] = valors.first();
        auto query = fEscriptura.OpenPositional(
            QStringLiteral("SELECT ") + columna + QStringLiteral(" FROM ") + fTaula + QStringLiteral(" WHERE ") + on, clau);
        nou = query->Next() ? query->Value(0) : valors.first();
        query.reset();
        transaccio.Commit();
    } catch (const DbEngineError& error) {
        throw EM72Error(TextError(6700, error.Missatge()));
    }
    fFiles[parFila][parCol] = nou;
    emit dataChanged(index(parFila, parCol), index(parFila, parCol));
}

int tM72ResultatSuportSQL::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(fFiles.size());
}

int tM72ResultatSuportSQL::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(fTitols.size());
}

QVariant tM72ResultatSuportSQL::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const QVariant valor = Valor(index.row(), index.column());
    if (fTipus.value(index.column()).Kind == DbColumnKind::Blob && valor.isValid() && !valor.isNull())
        return QStringLiteral("(BLOB)");
    return tM72DBGridModel::TextDeValor(valor);
}

QVariant tM72ResultatSuportSQL::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return fTitols.value(section);
    return section + 1;
}

Qt::ItemFlags tM72ResultatSuportSQL::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && ColumnaEditable(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool tM72ResultatSuportSQL::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    if (value.toString() == data(index, Qt::EditRole).toString())
        return false;
    try {
        ModificaValor(index.row(), index.column(), value.toString());
        return true;
    } catch (const EM72Error& error) {
        if (OnErrorEdicio)
            OnErrorEdicio(error.Missatge());
        return false;
    }
}

bool tM72ResultatSuportSQL::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && !fFi;
}

void tM72ResultatSuportSQL::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || fFi || !fQuery)
        return;
    QList<QVariantList> noves;
    while (noves.size() < cFilesPerLectura) {
        if (!fQuery->Next()) {
            fFi = true;
            break;
        }
        QVariantList fila;
        for (int i = 0; i < fQuery->FieldCount(); ++i)
            fila << fQuery->Value(i);
        noves << fila;
    }
    if (noves.isEmpty())
        return;
    beginInsertRows({}, int(fFiles.size()), int(fFiles.size() + noves.size() - 1));
    fFiles += noves;
    endInsertRows();
}

// ---- Console

tM72SuportSQL_B::tM72SuportSQL_B(tM72DadesDeThread& parContext) : fContext(parContext) {}

tM72SuportSQL_B::~tM72SuportSQL_B() = default;

DbConnection& tM72SuportSQL_B::Connexio()
{
    switch (fTipusBD) {
    case tbdComu: return fContext.ConnexioComu();
    case tbdTextesiAnnexes: return fContext.ConnexioTextesiAnnexes();
    case tbdCorrespondencia: return fContext.ConnexioCorrespondencia();
    default: return fContext.GetConnexioEmpresa();
    }
}

void tM72SuportSQL_B::CanviaTipusBD(int parTipus)
{
    for (int i = 0; i < cPagines; ++i)
        TancaResultat(i);
    fTipusBD = parTipus >= tbdComu && parTipus <= tbdCorrespondencia ? parTipus : tbdEmpresa;
    switch (fTipusBD) {
    case tbdComu:
        if (!fContext.ConnexioComu().Connected())
            fContext.ObraBDComu();
        break;
    case tbdTextesiAnnexes:
        if (!fContext.ConnexioTextesiAnnexes().Connected())
            fContext.ObraBDTextesiAnnexes();
        break;
    case tbdCorrespondencia:
        if (!fContext.ConnexioCorrespondencia().Connected())
            fContext.ObraBDCorrespondencia();
        break;
    default: break;
    }
}

tM72SuportSQL_B::tExecucio tM72SuportSQL_B::Executa(int parPagina, const QString& parText)
{
    TancaResultat(parPagina);
    tExecucio execucio;
    DbConnection& connexio = Connexio();
    bool files = false;
    try {
        connexio.Connect();
        files = connexio.ReturnsRows(parText);
        if (files) {
            fResultats[parPagina] = std::make_unique<tM72ResultatSuportSQL>(connexio, parText);
            execucio.Resultat = trFiles;
            return execucio;
        }
    } catch (const EM72Error& error) {
        execucio.Missatge = TextError(6701, error.Missatge());
        return execucio;
    }
    if (!ExecutaSQLAmbOpcions({parText}, tM72Opcions(), &connexio)) {
        execucio.Missatge = TextError(6701, MotiuError(connexio));
        return execucio;
    }
    execucio.Resultat = trExecutada;
    return execucio;
}

tM72ResultatSuportSQL* tM72SuportSQL_B::Resultat(int parPagina) const
{
    return parPagina >= 0 && parPagina < cPagines ? fResultats[parPagina].get() : nullptr;
}

void tM72SuportSQL_B::TancaResultat(int parPagina)
{
    if (parPagina >= 0 && parPagina < cPagines)
        fResultats[parPagina].reset();
}

QString tM72SuportSQL_B::TaulesConstructor() const
{
    QStringList taules;
    for (const tM72DefTaula& taula : fContext.DefTaules())
        if (int(taula.TipusBaseDades) == fTipusBD && !taula.NoVisibleAConstructorExpressions)
            taules << taula.Nom;
    return taules.join(QLatin1Char(','));
}
