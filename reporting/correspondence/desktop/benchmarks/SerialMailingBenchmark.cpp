// A serial e-mail mailing to the client companies of a tax company database, built into SPOOLER
// by the mailing builder (the recipient query read only, each message merged with its company's
// name and address, packed with its attachment and appended in state "A"), against bare prepared
// INSERTs of the same rows (the packages the builder made, read back before the clock starts) in
// one transaction on the same connection, and against a bare pass doing the builder's reads and
// writes with plain calls (the same recipient query read, each letter's two fields replaced in
// its RTF bytes, packed by libzip with the attachment compressed once for the mailing, the rows
// inserted in one transaction). Embedded Firebird, and MariaDB when a server is named
// (TAXORA_TEST_MYSQL_*; without one that variant is skipped). The company count is the argument:
// 100 for a quick run, 1000 for the real measure. A wrong row count, or a message that does not
// carry its own company's name, stops the run.

#include "BenchmarkEmpresaTX.h"
#include "BenchmarkStatistics.h"
#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "M72.Correspondencia.Enviaments.h"
#include "M72.Defs.Taula.h"
#include "M72.GLOB.h"
#include "MailingSelection.h"
#include "MariaDbFixture.h"
#include "MessagePackage.h"
#include "RichTextEditor.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

#include <map>
#include <memory>

namespace {

QByteArray CampFusio(const char* parNom)
{
    return QByteArray("{\\field{\\*\\fldinst MERGEFIELD \"") + parNom + "\"}{\\fldrslt \\'ab" + QByteArray(parNom).mid(4)
           + "\\'bb}}";
}

const QByteArray cCarta = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs22 Estimado cliente " + CampFusio("0040E_NOMBRE")
                          + ":\\par Le recordamos que el plazo del modelo 303 del primer trimestre termina el 20 de "
                            "abril. Su domicilio fiscal: "
                          + CampFusio("0040E_DOMICIL") + ".\\par Un saludo.\\par}";

// The program on an install root of its own, the main context on a new tax company database of
// 2018 on that engine, its common and correspondence databases, and parEmpreses client companies.
class Bases {
public:
    Bases(tM72Engine parMotor, int parEmpreses)
    {
        if (parMotor == te_MySql)
            fMariaDb = std::make_unique<MariaDbCaseDatabases>();
        Comprova(IniciaEmpresa(parMotor), "the tax company database");
        Context->PosaExercici(QStringLiteral("2018"));
        Context->PosaNumEmpresa(QStringLiteral("1"));
        Context->ObraBDComu();
        Context->ObraBDCorrespondencia();
        DbConnection& tx = Context->GetConnexioEmpresa();
        DbTransactionScope transaccio(tx);
        for (int n = 1; n <= parEmpreses; ++n)
            tx.ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE, E_DOMICIL, E_E_MAIL) VALUES (:N, :M, :D, :E)"),
                       DbParams({{"N", 1000 + n},
                                 {"M", QStringLiteral("CLIENTE %1 SL").arg(n)},
                                 {"D", QStringLiteral("Calle Mayor %1").arg(n)},
                                 {"E", QStringLiteral("cliente%1@acme.es").arg(n)}}));
        transaccio.Commit();
        QFile adjunt(fCarpeta.filePath(QStringLiteral("calendario.pdf")));
        Comprova(adjunt.open(QIODevice::WriteOnly) && adjunt.write(QByteArray(20000, 'x')) == 20000, "the attachment");
        Adjunt = adjunt.fileName();
    }
    ~Bases()
    {
        Context->TancaBDEmpresa();
        PosaThreadPrincipal(nullptr);
        Context.reset();
    }

    DbConnection& Correu() { return Context->ConnexioCorrespondencia(); }

    std::unique_ptr<tM72DadesDeThread> Context;
    QString Adjunt;

private:
    bool IniciaEmpresa(tM72Engine parMotor)
    {
        if (parMotor == te_FireBird)
            return IniciaEmpresaTXBenchmark(fCarpeta.path(), Context);
        winpaths::setInstallRoot(fCarpeta.path());
        PrepareFirebirdRoot(fCarpeta.path() + QStringLiteral("/firebird"));
        tM72IdentitatPrograma identitat;
        identitat.Programa = QStringLiteral("TAXORA7");
        identitat.RevisioProgramaAny = QStringLiteral("2018");
        tM72Idioma::PosaIdentitatPrograma(identitat);
        ConfiguracioContext().VerDat = cVersioDadesTX;
        InicialitzaProgramaTX();
        Context = std::make_unique<tM72DadesDeThread>();
        Context->Engine = parMotor;
        Context->IPServidor = fMariaDb->ServerString();
        Context->PosaLUsuari(QStringLiteral("BENCH"));
        PosaThreadPrincipal(Context.get());
        return Context->CreaBDEmpresa(QStringLiteral("2018"), QStringLiteral("1"), false,
                                      tM72DriverElementDefs{te_edEstructura, te_edProcessos});
    }

    QTemporaryDir fCarpeta;
    std::unique_ptr<MariaDbCaseDatabases> fMariaDb;
};

std::map<std::pair<int, int>, std::unique_ptr<Bases>>& Totes()
{
    static std::map<std::pair<int, int>, std::unique_ptr<Bases>> bases;
    return bases;
}

Bases& Bd(tM72Engine parMotor, int parEmpreses)
{
    std::unique_ptr<Bases>& bases = Totes()[{int(parMotor), parEmpreses}];
    if (!bases)
        bases = std::make_unique<Bases>(parMotor, parEmpreses);
    else
        PosaThreadPrincipal(bases->Context.get());
    return *bases;
}

// The rows of SPOOLER without their identifier: the columns and each row's values.
struct tFilesSpooler {
    QStringList Columnes;
    QList<QVariantList> Valors;
};

tFilesSpooler LlegeixSpooler(DbConnection& parCorreu)
{
    tFilesSpooler files;
    auto q = parCorreu.Open(QStringLiteral("SELECT * FROM SPOOLER ORDER BY S_ID"));
    int id = -1;
    for (int i = 0; i < q->FieldCount(); ++i) {
        if (q->FieldName(i).compare(QLatin1String("S_ID"), Qt::CaseInsensitive) == 0)
            id = i;
        else
            files.Columnes << q->FieldName(i);
    }
    while (q->Next()) {
        QVariantList fila = q->Values();
        fila.removeAt(id);
        files.Valors << fila;
    }
    return files;
}

// The first recipient's and the last recipient's messages carry their own company's name.
bool CadaMissatgeEsDelSeuDestinatari(DbConnection& parCorreu, int parEmpreses)
{
    for (int n : {1, parEmpreses}) {
        auto q = parCorreu.Open(QStringLiteral("SELECT S_MENSAJE FROM SPOOLER WHERE S_DADDR=:A"),
                                DbParams({{"A", QStringLiteral("cliente%1@acme.es").arg(n)}}));
        if (!q->Next())
            return false;
        QByteArray rtf;
        tM72LlistaAdjunts adjunts;
        DesempaquetaMissatge(q->Value(0).toByteArray(), &adjunts, rtf);
        if (!rtf.contains(QStringLiteral("CLIENTE %1 SL").arg(n).toLatin1()) || adjunts.Count() != 1)
            return false;
    }
    return true;
}

qint64 FilesSpooler(DbConnection& parCorreu)
{
    auto q = parCorreu.Open(QStringLiteral("SELECT COUNT(*) FROM SPOOLER WHERE S_SERIE='S' AND S_ESTADO='A'"));
    return q->Next() ? q->Value(0).toLongLong() : -1;
}

bool Omet(benchmark::State& parEstat, tM72Engine parMotor)
{
    if (parMotor != te_MySql || TestMariaDbServer())
        return false;
    parEstat.SkipWithError((QStringLiteral("skipped: MariaDB: ") + MariaDbMissingReason()).toStdString().c_str());
    return true;
}

// The builder's run as the correspondence window makes it for a serial e-mail mailing over TXEMP.
int EnviamentSerie(Bases& parBd, tM72EditorRTF& parMissatge)
{
    tM72LlistaAdjunts adjunts;
    adjunts.Add(QStringLiteral("Calendario"), {{parBd.Adjunt, false, QStringLiteral("calendario.pdf")}});
    DbConnection& tx = parBd.Context->GetConnexioEmpresa();
    const QString seleccio = SeleccioDestinatarisPerMedi(teEMail, tM72SeleccioCartes::Todos, QStringLiteral("E_E_MAIL"),
                                                         QStringLiteral("E_DOMICIL"), false);
    tM72ConsultaDestinataris consulta(
        tx, ConsultaEnviamentSerie(QStringLiteral("TXEMP"), AfegeixCondicionsEnviament(seleccio, QStringLiteral("E_NUMERO>1000"))));
    tM72Taula spooler;
    spooler.Connection = &parBd.Correu();
    spooler.TableName = QStringLiteral("SPOOLER");
    spooler.Open();
    return CreaEnviamentsSpooler(false, false, nullptr, 0, QStringLiteral("E_IDIOMA"), QStringLiteral("E_NOM_PAIS"),
                                 QStringLiteral("E_LOCALID"), QStringLiteral("E_DOMICIL"), QStringLiteral("E_TELEFAX"),
                                 QStringLiteral("E_E_MAIL"), QStringLiteral("E_PERSONA"), QStringLiteral("E_NOMBRE"), false, 1,
                                 {}, {}, {}, {}, {}, {}, {}, teEMail, adjunts, parMissatge,
                                 QStringLiteral("Modelo 303 del primer trimestre"), QString(), nullptr, &spooler,
                                 &consulta);
}

void BM_EnviamentSerie(benchmark::State& parEstat, tM72Engine parMotor)
{
    if (Omet(parEstat, parMotor))
        return;
    const int empreses = int(parEstat.range(0));
    Bases& bd = Bd(parMotor, empreses);
    tM72EditorRTF missatge;
    Comprova(missatge.CarregaRTF(cCarta), "the letter");
    for (auto _ : parEstat) {
        bd.Correu().ExecSQL(QStringLiteral("DELETE FROM SPOOLER"));
        QElapsedTimer rellotge;
        rellotge.start();
        const int resultat = EnviamentSerie(bd, missatge);
        parEstat.SetIterationTime(rellotge.nsecsElapsed() / 1e9);
        Comprova(resultat == cEnviamentsCreats, "the mailing was built");
        Comprova(FilesSpooler(bd.Correu()) == empreses, "one pending serial row per company");
        Comprova(CadaMissatgeEsDelSeuDestinatari(bd.Correu(), empreses), "each message merged for its company");
    }
    parEstat.counters["messages"] = empreses;
}

// The spooler's rows as the builder writes them for the letter, one per company.
tFilesSpooler FilesDelConstructor(Bases& parBd, int parEmpreses)
{
    DbConnection& correu = parBd.Correu();
    tM72EditorRTF missatge;
    Comprova(missatge.CarregaRTF(cCarta), "the letter");
    correu.ExecSQL(QStringLiteral("DELETE FROM SPOOLER"));
    Comprova(EnviamentSerie(parBd, missatge) == cEnviamentsCreats, "the rows to insert");
    tFilesSpooler files = LlegeixSpooler(correu);
    Comprova(files.Valors.size() == parEmpreses, "one row per company");
    return files;
}

// The positional INSERT of a spooler row of those columns.
QString InsercioSpooler(const tFilesSpooler& parFiles)
{
    QStringList marques;
    for (qsizetype i = 0; i < parFiles.Columnes.size(); ++i)
        marques << QStringLiteral("?");
    return QStringLiteral("INSERT INTO SPOOLER (%1) VALUES (%2)").arg(parFiles.Columnes.join(u','), marques.join(u','));
}

void BM_InsercionsDirectes(benchmark::State& parEstat, tM72Engine parMotor)
{
    if (Omet(parEstat, parMotor))
        return;
    const int empreses = int(parEstat.range(0));
    Bases& bd = Bd(parMotor, empreses);
    DbConnection& correu = bd.Correu();
    const tFilesSpooler files = FilesDelConstructor(bd, empreses);
    const QString sql = InsercioSpooler(files);
    for (auto _ : parEstat) {
        correu.ExecSQL(QStringLiteral("DELETE FROM SPOOLER"));
        QElapsedTimer rellotge;
        rellotge.start();
        {
            DbTransactionScope transaccio(correu);
            for (const QVariantList& fila : files.Valors)
                correu.ExecSQLPositional(sql, fila);
            transaccio.Commit();
        }
        parEstat.SetIterationTime(rellotge.nsecsElapsed() / 1e9);
        Comprova(FilesSpooler(correu) == empreses, "one row per package");
    }
    parEstat.counters["messages"] = empreses;
}

// The bare pass's package: "MSG.RTF" deflated and the attachment's entry copied compressed from
// the one-entry archive of it, each with the archive attribute, as libzip's plain calls make it.
QByteArray PaquetNu(const QByteArray& parRtf, const QByteArray& parNomAdjunt, zip_t* parAdjuntComprimit)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* desti = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(desti);
    zip_t* zip = zip_open_from_source(desti, ZIP_TRUNCATE, &error);
    const zip_int64_t cos =
        zip_file_add(zip, "MSG.RTF", zip_source_buffer(zip, parRtf.constData(), zip_uint64_t(parRtf.size()), 0), 0);
    const zip_int64_t adjunt = zip_file_add(zip, parNomAdjunt.constData(),
                                            zip_source_zip(zip, parAdjuntComprimit, 0, ZIP_FL_COMPRESSED, 0, -1),
                                            ZIP_FL_ENC_UTF_8);
    for (const zip_int64_t index : {cos, adjunt}) {
        zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_DEFLATE, 0);
        zip_file_set_external_attributes(zip, zip_uint64_t(index), 0, ZIP_OPSYS_DOS, 0x20);
    }
    zip_file_set_mtime(zip, zip_uint64_t(adjunt), time(nullptr), 0);
    Comprova(zip_close(zip) == 0, "the bare package");
    zip_source_open(desti);
    zip_source_seek(desti, 0, SEEK_END);
    QByteArray paquet(qsizetype(zip_source_tell(desti)), Qt::Uninitialized);
    zip_source_seek(desti, 0, SEEK_SET);
    zip_source_read(desti, paquet.data(), zip_uint64_t(paquet.size()));
    zip_source_close(desti);
    zip_source_free(desti);
    zip_error_fini(&error);
    return paquet;
}

// The one-entry archive of a file's bytes, deflated, and the archive opened over them.
struct ArxiuNu {
    QByteArray Bytes;
    zip_t* Zip = nullptr;
    explicit ArxiuNu(const QByteArray& parFitxer)
    {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* desti = zip_source_buffer_create(nullptr, 0, 0, &error);
        zip_source_keep(desti);
        zip_t* zip = zip_open_from_source(desti, ZIP_TRUNCATE, &error);
        zip_file_add(zip, "A", zip_source_buffer(zip, parFitxer.constData(), zip_uint64_t(parFitxer.size()), 0), 0);
        zip_set_file_compression(zip, 0, ZIP_CM_DEFLATE, 0);
        Comprova(zip_close(zip) == 0, "the bare attachment archive");
        zip_source_open(desti);
        zip_source_seek(desti, 0, SEEK_END);
        Bytes.resize(qsizetype(zip_source_tell(desti)));
        zip_source_seek(desti, 0, SEEK_SET);
        zip_source_read(desti, Bytes.data(), zip_uint64_t(Bytes.size()));
        zip_source_close(desti);
        zip_source_free(desti);
        Zip = zip_open_from_source(zip_source_buffer_create(Bytes.constData(), zip_uint64_t(Bytes.size()), 0, &error),
                                   ZIP_RDONLY, &error);
        zip_error_fini(&error);
    }
    ~ArxiuNu() { zip_discard(Zip); }
};

// The builder's reads and writes with plain calls: the recipient query read whole, each letter's
// fields replaced in its RTF bytes, packed, and its row inserted, all rows in one transaction.
void BM_LecturaFusioIInsercionsNues(benchmark::State& parEstat, tM72Engine parMotor)
{
    if (Omet(parEstat, parMotor))
        return;
    const int empreses = int(parEstat.range(0));
    Bases& bd = Bd(parMotor, empreses);
    DbConnection& correu = bd.Correu();
    DbConnection& tx = bd.Context->GetConnexioEmpresa();
    // Every column but the package and the address as the builder wrote them.
    const tFilesSpooler files = FilesDelConstructor(bd, empreses);
    const qsizetype colPaquet = files.Columnes.indexOf(QStringLiteral("S_MENSAJE"));
    const qsizetype colAdreca = files.Columnes.indexOf(QStringLiteral("S_DADDR"));
    Comprova(colPaquet >= 0 && colAdreca >= 0, "the package and address columns");
    const QString insercio = InsercioSpooler(files);
    const QString seleccio = ConsultaEnviamentSerie(
        QStringLiteral("TXEMP"),
        AfegeixCondicionsEnviament(SeleccioDestinatarisPerMedi(teEMail, tM72SeleccioCartes::Todos, QStringLiteral("E_E_MAIL"),
                                                               QStringLiteral("E_DOMICIL"), false),
                                   QStringLiteral("E_NUMERO>1000")));
    const QByteArray& rtf = cCarta;
    const QByteArray nomAdjunt = NomEntradaAdjunt(1, QStringLiteral("Calendario"), QStringLiteral("calendario.pdf")).toUtf8();
    const QByteArray campNom = CampFusio("0040E_NOMBRE");
    const QByteArray campDomicili = CampFusio("0040E_DOMICIL");
    Comprova(rtf.contains(campNom) && rtf.contains(campDomicili), "the letter's fields as written");
    for (auto _ : parEstat) {
        correu.ExecSQL(QStringLiteral("DELETE FROM SPOOLER"));
        QElapsedTimer rellotge;
        rellotge.start();
        {
            QFile fitxer(bd.Adjunt);
            Comprova(fitxer.open(QIODevice::ReadOnly), "the attachment read");
            const ArxiuNu adjunt(fitxer.readAll());
            DbTransactionScope lectura(tx);
            auto q = tx.Open(seleccio);
            const int nom = q->FieldIndex(QStringLiteral("E_NOMBRE"));
            const int domicili = q->FieldIndex(QStringLiteral("E_DOMICIL"));
            const int adreca = q->FieldIndex(QStringLiteral("E_E_MAIL"));
            DbTransactionScope transaccio(correu);
            for (qsizetype n = 0; q->Next(); ++n) {
                const QVariantList valors = q->Values();
                QByteArray carta = rtf;
                carta.replace(campNom, valors.at(nom).toString().toLatin1());
                carta.replace(campDomicili, valors.at(domicili).toString().toLatin1());
                QVariantList fila = files.Valors.at(n);
                fila[colPaquet] = PaquetNu(carta, nomAdjunt, adjunt.Zip);
                fila[colAdreca] = valors.at(adreca);
                correu.ExecSQLPositional(insercio, fila);
            }
            transaccio.Commit();
        }
        parEstat.SetIterationTime(rellotge.nsecsElapsed() / 1e9);
        Comprova(FilesSpooler(correu) == empreses, "one row per recipient");
        Comprova(CadaMissatgeEsDelSeuDestinatari(correu, empreses), "each bare message merged for its company");
    }
    parEstat.counters["messages"] = empreses;
}

void Registra(const char* parNom, void (*parBenchmark)(benchmark::State&, tM72Engine), tM72Engine parMotor)
{
    benchmark::RegisterBenchmark(parNom, parBenchmark, parMotor)
        ->Arg(100)
        ->Arg(1000)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", Minim)
        ->ComputeStatistics("max", Maxim);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The builder reads the program's hooks and the user's language from the global object.
    tM72GLOB glob{QStringList()};
    Registra("BM_EnviamentSerie/Firebird", BM_EnviamentSerie, te_FireBird);
    Registra("BM_InsercionsDirectes/Firebird", BM_InsercionsDirectes, te_FireBird);
    Registra("BM_LecturaFusioIInsercionsNues/Firebird", BM_LecturaFusioIInsercionsNues, te_FireBird);
    Registra("BM_EnviamentSerie/MariaDB", BM_EnviamentSerie, te_MySql);
    Registra("BM_InsercionsDirectes/MariaDB", BM_InsercionsDirectes, te_MySql);
    Registra("BM_LecturaFusioIInsercionsNues/MariaDB", BM_LecturaFusioIInsercionsNues, te_MySql);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    Totes().clear();
    benchmark::Shutdown();
    return 0;
}
