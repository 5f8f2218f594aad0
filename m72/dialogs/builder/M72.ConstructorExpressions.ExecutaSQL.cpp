/*
 * Runs a typed query on its own connection and serves the rows as pages of text, reading them only
 * as the pages need them. The constructor opens connection, transaction and query in that order,
 * and the destructor undoes them in reverse. Rows already read stay in fLlegides, so going back a
 * page asks nothing of the database. PosicioErrorSQL stands apart and turns an engine message into
 * a place in the query text.
 */
#include "M72.ConstructorExpressions.ExecutaSQL.h"

#include "M72.Defs.Funcions.h"

#include <QDate>
#include <QDateTime>

int PosicioErrorSQL(const QString& parMissatge, const QString& parText)
{
    int linia = -1;
    int columna = -1;
    const int posLinia = int(parMissatge.indexOf(QLatin1String("line ")));
    if (posLinia >= 0) {
        const QString resta = parMissatge.mid(posLinia + 5);
        linia = TexteAEnter(resta);
        const int posColumna = int(resta.indexOf(QLatin1String("column ")));
        if (posColumna >= 0)
            columna = TexteAEnter(resta.mid(posColumna + 7));
    }
    if (linia <= 0 || columna <= 0)
        return 0;
    const int mida = int(parText.size());
    int p = 1;
    while (linia > 1 && p <= mida) {
        if (parText.at(p - 1) == QChar(13))
            --linia;
        ++p;
    }
    while (p <= mida && parText.at(p - 1) == QChar(10))
        ++p;
    while (columna > 1 && p <= mida) {
        --columna;
        ++p;
    }
    return qMin(p, mida + 1);
}

namespace {

QString TextValor(const QVariant& parValor)
{
    switch (parValor.typeId()) {
    case QMetaType::QDate: return parValor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: return parValor.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    default: return parValor.toString();
    }
}

}  // namespace

tM72ConsultaProvaSQL::tM72ConsultaProvaSQL(const DbConnection& parModel, const QString& parSQL)
{
    fConnexio.Params() = parModel.Params();
    fConnexio.Connect();
    try {
        // A typed query may call a procedure that writes: the engine refuses it here.
        fConnexio.StartTransactionReadOnly();
        fQuery = fConnexio.Open(parSQL);
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the clean-up is done here;
        // the query goes before the connection it reads from.
        fQuery.reset();
        fConnexio.Disconnect();
        throw;
    }
    for (int i = 0; i < fQuery->FieldCount(); ++i)
        Titols << fQuery->FieldName(i);
}

tM72ConsultaProvaSQL::~tM72ConsultaProvaSQL()
{
    fQuery.reset();
    try {
        if (fConnexio.InTransaction())
            fConnexio.Rollback();
        fConnexio.Disconnect();
    } catch (...) {
        // The connection is dropped either way.
    }
}

void tM72ConsultaProvaSQL::Llegeix(int parFiles)
{
    while (!fFi && fLlegides.size() < parFiles) {
        if (!fQuery->Next()) {
            fFi = true;
            break;
        }
        QStringList fila;
        for (int i = 0; i < fQuery->FieldCount(); ++i)
            fila << TextValor(fQuery->Value(i));
        fLlegides << fila;
    }
}

bool tM72ConsultaProvaSQL::HiHaSeguent()
{
    // One row past the page is enough to know: on page 1 this reads up to 101 rows and answers
    // whether more than 100 are held.
    Llegeix(PaginaResultat * cFilesPerPagina + 1);
    return fLlegides.size() > PaginaResultat * cFilesPerPagina;
}

void tM72ConsultaProvaSQL::MostraPagina(bool parSeguent)
{
    if (parSeguent)
        ++PaginaResultat;
    else if (PaginaResultat > 1)
        --PaginaResultat;
    const int inici = (PaginaResultat - 1) * cFilesPerPagina;
    Llegeix(inici + cFilesPerPagina);
    Files = fLlegides.mid(inici, cFilesPerPagina);
}
