#include "CopiaSeguretatEscriptor.h"

#include "DbConnection.h"
#include "CodePages.h"
#include "DbMetadata.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <algorithm>
#include <type_traits>
#include <vector>

namespace {

constexpr int cMidaBuffer = 1 << 16;

// The backup's reads in one read-only transaction, unless the caller has one open: a
// transaction of their own for each table and each question about its structure would be
// begun and ended (on Firebird a commit that waits for the disk) a hundred times a company.
class tLecturaCopia {
public:
    explicit tLecturaCopia(DbConnection& parConnexio) : fConnexio(parConnexio)
    {
        if (!parConnexio.InTransaction()) {
            parConnexio.StartTransactionReadOnly();
            fPropia = true;
        }
    }
    ~tLecturaCopia()
    {
        if (fPropia && fConnexio.InTransaction()) {
            try {
                fConnexio.Rollback();
            } catch (const DbEngineError&) {
                // The reads are over; a connection that failed ends its transaction itself.
            }
        }
    }
    tLecturaCopia(const tLecturaCopia&) = delete;
    tLecturaCopia& operator=(const tLecturaCopia&) = delete;
    void Acaba()
    {
        if (fPropia) {
            fPropia = false;
            fConnexio.Commit();
        }
    }

private:
    DbConnection& fConnexio;
    bool fPropia = false;
};

QString ValorPrimeraFila(DbConnection& parConnexio, const QString& parSQL)
{
    auto query = parConnexio.Open(parSQL);
    if (!query->Next() || !query->Value(0).isValid())
        return QString();
    return query->Value(0).toString().trimmed();
}

// How the data of a column is read: by its name, or as the ISO 8859-1 bytes its table keeps
// (a CHAR without the blanks that fill it, as a CHAR value is read by name).
enum class tLecturaCamp { PerNom, Latin1Fix, Latin1Variable };

struct tSeleccioCamps {
    QStringList Expressions;
    QList<tLecturaCamp> Lectures;
};

QByteArray EstructuraTaula(const QString& parTaula, const QList<DbColumnInfo>& parColumnes, const QStringList& parClau,
                           QList<tM72CampCopia>& parCamps, tSeleccioCamps& parSeleccio)
{
    QByteArray text;
    parCamps.clear();
    parSeleccio = {};
    for (const DbColumnInfo& columna : parColumnes) {
        parSeleccio.Expressions << DbRawTextSelect(columna);
        parSeleccio.Lectures << (!columna.Latin1 || parSeleccio.Expressions.constLast() == columna.Name
                                     ? tLecturaCamp::PerNom
                                 : columna.TypeName == QLatin1String("char") ? tLecturaCamp::Latin1Fix
                                                                             : tLecturaCamp::Latin1Variable);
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
        else if (parClau.contains(columna.Name.toUpper()))
            camp.Clau = QStringLiteral("KEY");
        camp.Default = columna.Default == QLatin1String("0.00") ? QStringLiteral("0") : columna.Default;
        const QString linia = LiniaEstructura(camp);
        const bool ascii = std::all_of(linia.cbegin(), linia.cend(), [](QChar c) { return c.unicode() < 0x80; });
        text += (ascii ? linia.toLatin1() : CodificaCodePageSubstituint(linia, CodePage::Windows1252)) + "\r\n";
        parCamps << camp;
    }
    return text;
}

bool ExportaDades(DbConnection& parConnexio, const QString& parTaula, const QList<tM72CampCopia>& parCamps,
                  const tSeleccioCamps& parSeleccio, const QString& parWhere, QIODevice& parDesti,
                  tM72ProgresCopia* parProgres, qint64& parRegistres)
{
    QString sql = QStringLiteral("SELECT ") + parSeleccio.Expressions.join(u',') + QStringLiteral(" FROM ") + parTaula;
    if (!parWhere.trimmed().isEmpty())
        sql += QStringLiteral(" WHERE ") + parWhere;
    auto query = parConnexio.Open(sql);
    // Each column's class is told once for the whole table.
    QList<tM72ClasseCampCopia> classes;
    QList<tLecturaCamp> lectures;
    for (qsizetype i = 0; i < parCamps.size(); ++i) {
        classes << ClasseCampCopia(parCamps.at(i));
        lectures << (classes.constLast() == tM72ClasseCampCopia::Caracter ? parSeleccio.Lectures.at(i)
                                                                          : tLecturaCamp::PerNom);
    }
    QByteArray buffer;
    buffer.reserve(cMidaBuffer + cMidaBuffer / 4);
    const auto buida = [&]() {
        if (!buffer.isEmpty() && parDesti.write(buffer) != buffer.size())
            throw EM72CopiaSeguretat(TextCopia(3309));
        buffer.clear();
    };
    // Each row's values are made in one place, without a list of their own per row.
    const int columnes = int(parCamps.size());
    std::vector<std::aligned_storage_t<sizeof(QVariant), alignof(QVariant)>> espai(std::size_t(qMax(columnes, 1)));
    QVariant* const valors = reinterpret_cast<QVariant*>(espai.data());
    struct Desfes {
        QVariant* Valors;
        int Mida;
        ~Desfes()
        {
            for (int i = 0; i < Mida; ++i)
                Valors[i].~QVariant();
        }
    };
    while (query->NextInto(valors, columnes)) {
        const Desfes desfes{valors, columnes};
        if (parProgres && parRegistres % 100 == 0 && parProgres->Cancelat && parProgres->Cancelat())
            return false;
        ++parRegistres;
        if (parProgres && parProgres->Registres)
            parProgres->Registres(parRegistres);
        for (int i = 0; i < columnes; ++i) {
            if (i > 0)
                buffer += ',';
            const QVariant& valor = valors[i];
            if (lectures.at(i) != tLecturaCamp::PerNom && valor.typeId() == QMetaType::QByteArray) {
                const QByteArray& bytes = *static_cast<const QByteArray*>(valor.constData());
                qsizetype mida = bytes.size();
                if (lectures.at(i) == tLecturaCamp::Latin1Fix)
                    while (mida > 0 && bytes.at(mida - 1) == ' ')
                        --mida;
                AfegeixTextLatin1CampCopia(buffer, bytes.constData(), mida);
                continue;
            }
            AfegeixCampCopia(buffer, valor, classes.at(i), parCamps.at(i).Tipus);
        }
        buffer += "\r\n";
        if (buffer.size() >= cMidaBuffer)
            buida();
    }
    buida();
    return true;
}

}  // namespace

QByteArray CreaStreamEstructuraTaula(DbConnection& parConnexio, const QString& parTaula,
                                     QList<tM72CampCopia>& parCamps)
{
    tSeleccioCamps seleccio;
    return EstructuraTaula(parTaula, DbTableColumns(parConnexio, parTaula), DbPrimaryKey(parConnexio, parTaula),
                           parCamps, seleccio);
}

bool ExportaDadesTaula(DbConnection& parConnexio, const QString& parTaula, const QList<tM72CampCopia>& parCamps,
                       const QString& parWhere, QIODevice& parDesti, tM72ProgresCopia* parProgres,
                       qint64& parRegistres)
{
    tSeleccioCamps seleccio;
    for (const tM72CampCopia& camp : parCamps) {
        seleccio.Expressions << camp.Nom;
        seleccio.Lectures << tLecturaCamp::PerNom;
    }
    return ExportaDades(parConnexio, parTaula, parCamps, seleccio, parWhere, parDesti, parProgres, parRegistres);
}

bool EscriuCopiaTaules(DbConnection& parConnexio, const QStringList& parTaules, const QString& parWhere,
                       const QString& parFitxer, const QString& parClau,
                       const QList<QPair<QString, QString>>& parResum, const QDateTime& parMoment,
                       tM72ProgresCopia* parProgres)
{
    tM72ArxiuCopiaEscriptura arxiu(parFitxer, ClauArxiuCopia());
    QStringList membres;
    for (const QString& taula : parTaules) {
        if (!DbIsIdentifier(taula))
            throw EM72CopiaSeguretat(TextCopia(46392).arg(taula));
        membres << taula.toUpper() + QStringLiteral(".DEF") << taula.toUpper() + QStringLiteral(".DAT");
    }
    membres << QStringLiteral("Resumen.Txt");
    // Each table's data is compressed while the next one is read.
    arxiu.AnunciaMembres(membres);
    tLecturaCopia lectura(parConnexio);
    // The structure of every table asked at once, not table by table.
    const QHash<QString, QList<DbColumnInfo>> columnes = DbColumnsOfTables(parConnexio);
    const QHash<QString, QStringList> claus = DbPrimaryKeysOfTables(parConnexio);
    qint64 registres = 0;
    const auto cancelat = [&]() { return parProgres && parProgres->Cancelat && parProgres->Cancelat(); };
    for (const QString& taula : parTaules) {
        if (parProgres && parProgres->Taula)
            parProgres->Taula(taula);
        QList<tM72CampCopia> camps;
        tSeleccioCamps seleccio;
        const auto trobades = columnes.constFind(taula.toUpper());
        arxiu.AfegeixMembre(taula.toUpper() + QStringLiteral(".DEF"),
                            trobades != columnes.cend()
                                ? EstructuraTaula(taula, *trobades, claus.value(taula.toUpper()), camps, seleccio)
                                : EstructuraTaula(taula, DbTableColumns(parConnexio, taula),
                                                  DbPrimaryKey(parConnexio, taula), camps, seleccio));
        auto dades = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/Q9_XXXXXX"));
        if (!dades->open())
            throw EM72CopiaSeguretat(TextCopia(3309));
        if (!ExportaDades(parConnexio, taula, camps, seleccio, parWhere, *dades, parProgres, registres) || cancelat())
            return false;  // the archive object discards everything
        arxiu.AfegeixFitxer(taula.toUpper() + QStringLiteral(".DAT"), std::move(dades));
    }
    lectura.Acaba();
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
    QStringList taules;
    const QString taulaIni = parPrograma2 + QStringLiteral("INI");
    QString verDat;
    QString nomEmpresa;
    {
        tLecturaCopia lectura(parConnexioEmpresa);
        taules = DbUserTables(parConnexioEmpresa);
        if (taules.contains(taulaIni)) {
            verDat = ValorPrimeraFila(parConnexioEmpresa, QStringLiteral("SELECT I_VERDAT FROM ") + taulaIni);
            nomEmpresa = ValorPrimeraFila(parConnexioEmpresa, QStringLiteral("SELECT I_EMPRESA FROM ") + taulaIni);
        }
        lectura.Acaba();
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
