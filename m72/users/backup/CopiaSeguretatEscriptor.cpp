#include "CopiaSeguretatEscriptor.h"

#include "DbConnection.h"
#include "CodePages.h"
#include "DbMetadata.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace {

constexpr int cMidaBuffer = 16384;

QString ValorPrimeraFila(DbConnection& parConnexio, const QString& parSQL)
{
    auto query = parConnexio.Open(parSQL);
    if (!query->Next() || !query->Value(0).isValid())
        return QString();
    return query->Value(0).toString().trimmed();
}

}  // namespace

QByteArray CreaStreamEstructuraTaula(DbConnection& parConnexio, const QString& parTaula,
                                     QList<tM72CampCopia>& parCamps)
{
    const QStringList clau = DbPrimaryKey(parConnexio, parTaula);
    QByteArray text;
    parCamps.clear();
    for (const DbColumnInfo& columna : DbTableColumns(parConnexio, parTaula)) {
        tM72CampCopia camp;
        camp.Nom = columna.Name;
        camp.Tipus = TipusCopiaDeTipusBD(columna.TypeName);
        if (camp.Tipus == QLatin1String("numeric")) {
            camp.Longitud = columna.Precision;
            camp.Decimals = columna.Scale;
        } else if (camp.Tipus == QLatin1String("char")) {
            camp.Longitud = columna.Length;
        }
        camp.NotNull = !columna.Nullable || columna.AutoIncrement;
        // Only a whole-number column can number itself.
        const bool enter = camp.Tipus == QLatin1String("int") || camp.Tipus == QLatin1String("bigint")
                           || (camp.Tipus == QLatin1String("numeric") && camp.Decimals == 0);
        if (columna.AutoIncrement || (enter && EsColumnaAutoinc(parTaula, columna.Name)))
            camp.Clau = QStringLiteral("AUTOINC");
        else if (clau.contains(columna.Name.toUpper()))
            camp.Clau = QStringLiteral("KEY");
        camp.Default = columna.Default == QLatin1String("0.00") ? QStringLiteral("0") : columna.Default;
        text += CodificaCodePageSubstituint(LiniaEstructura(camp), CodePage::Windows1252) + "\r\n";
        parCamps << camp;
    }
    return text;
}

bool ExportaDadesTaula(DbConnection& parConnexio, const QString& parTaula, const QList<tM72CampCopia>& parCamps,
                       const QString& parWhere, QIODevice& parDesti, tM72ProgresCopia* parProgres,
                       qint64& parRegistres)
{
    QStringList noms;
    for (const tM72CampCopia& camp : parCamps)
        noms << camp.Nom;
    QString sql = QStringLiteral("SELECT ") + noms.join(u',') + QStringLiteral(" FROM ") + parTaula;
    if (!parWhere.trimmed().isEmpty())
        sql += QStringLiteral(" WHERE ") + parWhere;
    auto query = parConnexio.Open(sql);
    QByteArray buffer;
    buffer.reserve(cMidaBuffer);
    const auto buida = [&]() {
        if (!buffer.isEmpty() && parDesti.write(buffer) != buffer.size())
            throw EM72CopiaSeguretat(TextCopia(3309));
        buffer.clear();
    };
    while (query->Next()) {
        if (parProgres && parRegistres % 100 == 0 && parProgres->Cancelat && parProgres->Cancelat())
            return false;
        ++parRegistres;
        if (parProgres && parProgres->Registres)
            parProgres->Registres(parRegistres);
        for (int i = 0; i < parCamps.size(); ++i) {
            QByteArray camp = CodificaCampCopia(query->Value(i), parCamps.at(i).Tipus);
            if (i > 0)
                camp.prepend(',');
            if (buffer.size() + camp.size() > cMidaBuffer)
                buida();
            if (camp.size() > cMidaBuffer) {
                if (parDesti.write(camp) != camp.size())
                    throw EM72CopiaSeguretat(TextCopia(3309));
            } else {
                buffer += camp;
            }
        }
        if (buffer.size() + 2 > cMidaBuffer)
            buida();
        buffer += "\r\n";
    }
    buida();
    return true;
}

bool EscriuCopiaTaules(DbConnection& parConnexio, const QStringList& parTaules, const QString& parWhere,
                       const QString& parFitxer, const QString& parClau,
                       const QList<QPair<QString, QString>>& parResum, const QDateTime& parMoment,
                       tM72ProgresCopia* parProgres)
{
    tM72ArxiuCopiaEscriptura arxiu(parFitxer, ClauArxiuCopia());
    qint64 registres = 0;
    const auto cancelat = [&]() { return parProgres && parProgres->Cancelat && parProgres->Cancelat(); };
    for (const QString& taula : parTaules) {
        if (!DbIsIdentifier(taula))
            throw EM72CopiaSeguretat(TextCopia(46392).arg(taula));
        if (parProgres && parProgres->Taula)
            parProgres->Taula(taula);
        QList<tM72CampCopia> camps;
        arxiu.AfegeixMembre(taula.toUpper() + QStringLiteral(".DEF"), CreaStreamEstructuraTaula(parConnexio, taula, camps));
        auto dades = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/Q9_XXXXXX"));
        if (!dades->open())
            throw EM72CopiaSeguretat(TextCopia(3309));
        if (!ExportaDadesTaula(parConnexio, taula, camps, parWhere, *dades, parProgres, registres) || cancelat())
            return false;  // the archive object discards everything
        arxiu.AfegeixFitxer(taula.toUpper() + QStringLiteral(".DAT"), std::move(dades));
    }
    QList<QPair<QString, QString>> resum;
    resum << qMakePair(QStringLiteral("VerCpy"), QStringLiteral("1.0"));
    resum << parResum;
    resum << qMakePair(QStringLiteral("FechaCopia"), parMoment.toString(QStringLiteral("yyyyMMdd")));
    resum << qMakePair(QStringLiteral("HoraCopia"), parMoment.toString(QStringLiteral("HHmmss")));
    arxiu.AfegeixMembre(QStringLiteral("Resumen.Txt"), TextResumCopia(resum, parClau));
    arxiu.Tanca();
    return true;
}

QString CreaCopiaEmpresa(DbConnection& parConnexioEmpresa, const QString& parPrograma2, const QString& parExercici,
                         const QString& parEmpresa, const QString& parCarpeta, const QString& parClau,
                         const QDateTime& parMoment, tM72ProgresCopia* parProgres)
{
    const QStringList taules = DbUserTables(parConnexioEmpresa);
    const QString taulaIni = parPrograma2 + QStringLiteral("INI");
    QString verDat;
    QString nomEmpresa;
    if (taules.contains(taulaIni)) {
        verDat = ValorPrimeraFila(parConnexioEmpresa, QStringLiteral("SELECT I_VERDAT FROM ") + taulaIni);
        nomEmpresa = ValorPrimeraFila(parConnexioEmpresa, QStringLiteral("SELECT I_EMPRESA FROM ") + taulaIni);
    }
    const QString exercici = parExercici.rightJustified(4, u'0');
    const QString empresa = parEmpresa.rightJustified(4, u'0');
    const QList<QPair<QString, QString>> resum{{QStringLiteral("VerDat"), verDat},
                                               {QStringLiteral("Programa2"), parPrograma2},
                                               {QStringLiteral("NumeroEmpresa"), empresa},
                                               {QStringLiteral("NombreEmpresa"), nomEmpresa},
                                               {QStringLiteral("Ejercicio"), exercici}};
    const QString fitxer = QDir(parCarpeta).filePath(
        NomFitxerCopia(BaseNomCopia(tcsCopiaSeguretat, parPrograma2, exercici, empresa), parMoment));
    if (!EscriuCopiaTaules(parConnexioEmpresa, taules, QString(), fitxer, parClau, resum, parMoment, parProgres))
        return QString();
    return fitxer;
}
