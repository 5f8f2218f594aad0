/*
 * Runs an external converter program for data of the previous generation and brings its outcome
 * back. One path converts a whole company: connection data becomes command-line arguments, the
 * converter leaves the year and company in a temporary file, and that company is then opened. The
 * other converts a single report and judges it by exit code and output file. Both check that the
 * program exists, then wait in EsperaExecucio, whose local event loop keeps the application's
 * events running meanwhile. The hooks in ServeisConvertidor link this to the user interface, and
 * each of them may be left unset.
 */
#include "M72.Operacions.ConvertidorGeneracioAnterior.h"

#include "M72.BD.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M72.GLOB.h"
#include "WinPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTimer>

namespace {

// Where avisa puts its text while a report conversion has given an error string; null the rest of
// the time, so that messages go to the Avis hook.
QString* gError = nullptr;

// The converter's exit codes from 1 up to this one are failures it reports itself.
constexpr int kPrimerCodiNoPropiConvertidor = 64;

// The text goes to one place only: the caller's string if there is one, otherwise the hook. With
// neither, it is dropped.
void avisa(const QString& parText)
{
    if (gError)
        *gError = parText;
    else if (ServeisConvertidor().Avis)
        ServeisConvertidor().Avis(parText);
}

bool convertidorPresent(const QString& parPrograma)
{
    if (QFileInfo(parPrograma).isFile())
        return true;
    avisa(TextProgramaODefecte(3606, QStringLiteral("No se encuentra el programa de conversión de la generación anterior (%1); "
                                                    "no se puede realizar la operación."))
              .arg(QDir::toNativeSeparators(parPrograma)));
    return false;
}

// True means that the program was started, not that it converted anything; callers who need the
// outcome must pass parCodi. A failed start has already been reported on return.
bool executa(const QString& parPrograma, const QStringList& parArguments, const QByteArray& parEntrada, int* parCodi = nullptr)
{
    QString error;
    if (EsperaExecucio(parPrograma, parArguments, parEntrada, &error, parCodi))
        return true;
    avisa(TextProgramaODefecte(3607, QStringLiteral("No se ha podido iniciar el programa de conversión de la generación "
                                                    "anterior (%1): %2"))
              .arg(QDir::toNativeSeparators(parPrograma), error));
    return false;
}

}  // namespace

QString RutaConvertidor(const QString& parModul)
{
    // The maker's programs folder ("C:\\VELTR\\") lies in the installation folder.
    return winpaths::installPath(QStringLiteral("VELTR/TRANS") + parModul + QStringLiteral("M61M72"));
}

QStringList ArgumentsConvertidor(const tM72EntradaConvertidor& e)
{
    QStringList a{QStringLiteral("-f") + e.FitxerResultat, QStringLiteral("-s") + e.Servidor, QStringLiteral("-u") + e.Usuari,
                  e.EsMySql ? QStringLiteral("-emysql") : QStringLiteral("-efirebird")};
    // The companies folder is passed for Firebird only.
    if (!e.EsMySql)
        a << QStringLiteral("-d") + e.DiscEmpreses;
    if (e.Idioma == 2)
        a << QStringLiteral("-icat");
    // For position and size, -1 means "not given", and the argument is left out.
    if (e.Left != -1)
        a << QStringLiteral("-x") + QString::number(e.Left);
    if (e.Top != -1)
        a << QStringLiteral("-y") + QString::number(e.Top);
    if (e.Width != -1)
        a << QStringLiteral("-w") + QString::number(e.Width);
    if (e.Height != -1)
        a << QStringLiteral("-h") + QString::number(e.Height);
    if (e.Ssl)
        a << QStringLiteral("/SSL");
    // Extra arguments are cut at blanks and empty pieces dropped, so "-a  -b" gives two arguments;
    // a value with a blank inside cannot be passed this way.
    a << e.Extres.split(u' ', Qt::SkipEmptyParts);
    return a;
}

bool TeArgumentSsl(const QStringList& parArguments)
{
    for (const QString& argument : parArguments)
        if (argument.compare(QLatin1String("/SSL"), Qt::CaseInsensitive) == 0
            || argument.compare(QLatin1String("-SSL"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The order of the two lines is fixed. If either is absent or begins otherwise, both fields come
// back empty, which the caller takes as "no company to open".
tM72ResultatConvertidor LlegeixResultatConvertidor(const QStringList& parLinies)
{
    if (parLinies.size() < 2 || !parLinies[0].startsWith(QLatin1String("EJERCICIO="))
        || !parLinies[1].startsWith(QLatin1String("EMPRESA=")))
        return {};
    // The prefixes are 10 and 8 characters long and at most 4 characters are taken after each:
    // "EJERCICIO=2018" gives "2018", "EMPRESA=12" gives "12".
    return {parLinies[0].mid(10, 4).trimmed(), parLinies[1].mid(8, 4).trimmed()};
}

tM72ServeisConvertidor& ServeisConvertidor()
{
    static tM72ServeisConvertidor serveis;
    return serveis;
}

bool EsperaExecucio(const QString& parPrograma, const QStringList& parArguments, const QByteArray& parEntrada, QString* parError,
                    int* parCodi)
{
    // Stays -1 unless the program ends normally, so a failed start, a crash or an application that
    // quits during the wait cannot pass for exit code 0.
    if (parCodi)
        *parCodi = -1;
    QProcess proces;
    proces.setProgram(parPrograma);
    proces.setArguments(parArguments);
    proces.setWorkingDirectory(QFileInfo(parPrograma).absolutePath());
    proces.setProcessChannelMode(QProcess::ForwardedChannels);
    proces.start(QIODevice::ReadWrite);
    if (!proces.waitForStarted()) {
        if (parError)
            *parError = proces.errorString();
        return false;
    }
    if (!parEntrada.isEmpty())
        proces.write(parEntrada);
    // Closes the converter's input once the pending bytes are written, so that it sees the end of
    // input instead of waiting for more.
    proces.closeWriteChannel();
    QEventLoop bucle;
    QObject::connect(&proces, &QProcess::finished, &bucle, &QEventLoop::quit);
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &bucle, &QEventLoop::quit);
    // A program that has already ended would not emit finished again, and the loop would then have
    // nothing to end it.
    if (proces.state() != QProcess::NotRunning && !QCoreApplication::closingDown())
        bucle.exec();
    if (proces.state() != QProcess::NotRunning) {
        // The program is closing: the wait ends, the converter is left to finish on its own.
        proces.closeReadChannel(QProcess::StandardOutput);
        proces.waitForFinished(0);
        return true;
    }
    if (parCodi && proces.exitStatus() == QProcess::NormalExit)
        *parCodi = proces.exitCode();
    return true;
}

bool ExecutaConvertidorGeneracioAnterior(const QString& parModul, int parLeft, int parTop, const QString& parExtres,
                                         int parHeight, int parWidth)
{
    tM72GLOB* glob = GLOB();
    if (!glob || !glob->ThreadPrincipal)
        return false;
    const QString programa = RutaConvertidor(parModul);
    if (!convertidorPresent(programa))
        return false;
    tM72ServeisConvertidor& s = ServeisConvertidor();
    if (s.ActivaPrincipal)
        s.ActivaPrincipal(false);
    tM72DadesDeThread& context = *glob->ThreadPrincipal;
    QTemporaryFile reserva(QDir::temp().filePath(QStringLiteral("Q9TMPXXXXXX")));
    // The file must outlive this object, since the converter writes to it by name; it is removed
    // by hand after reading.
    reserva.setAutoRemove(false);
    QString resultat;
    if (reserva.open()) {
        resultat = reserva.fileName();
        reserva.close();
    }
    tM72EntradaConvertidor e;
    e.FitxerResultat = resultat;
    // The fields are separated by character 1: server, user and encrypted password. value() gives
    // an empty string for a field that is absent.
    const QStringList camps = context.IPServidor.split(QChar(1));
    e.Servidor = camps.value(0);
    e.Usuari = camps.value(1);
    e.EsMySql = context.Engine == te_MySql;
    e.DiscEmpreses = context.DiscEmpresesFireBird();
    e.Idioma = glob->Idioma ? glob->Idioma->NumIdioma : 1;
    e.Left = parLeft;
    e.Top = parTop;
    e.Width = parWidth;
    e.Height = parHeight;
    e.Ssl = TeArgumentSsl(s.ArgumentsPrograma ? s.ArgumentsPrograma() : QCoreApplication::arguments());
    e.Extres = parExtres;
    context.CreaCarpetaDades();
    // The password travels through standard input, not among the arguments. The line end is added
    // even to an empty password, so the converter always receives a line.
    const bool iniciat = executa(programa, ArgumentsConvertidor(e), DesxifraClau(camps.value(2)).toUtf8() + "\r\n");
    QStringList linies;
    if (!resultat.isEmpty()) {
        QFile f(resultat);
        if (f.open(QIODevice::ReadOnly))
            linies = QString::fromLatin1(f.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")));
        f.close();
        QFile::remove(resultat);
    }
    const tM72ResultatConvertidor r = LlegeixResultatConvertidor(linies);
    if (!r.Exercici.isEmpty() && !r.Empresa.isEmpty()) {
        try {
            // Passing through a number removes leading zeros: "0012" becomes "12".
            glob->ObraEmpresa(QString::number(r.Exercici.toInt()), QString::number(r.Empresa.toInt()), true, true);
            if (!glob->EmpresaOberta()) {
                glob->TancaFinestresDepenentsEmpresa();
                glob->TancaEmpresa(true);
            }
        } catch (const EM72Error&) {
            // A company that cannot be opened is closed again; the company window said why.
        }
    }
    // Reached after a failed start too, so the main window deactivated above does not stay that
    // way.
    if (s.ActivaPrincipal)
        s.ActivaPrincipal(true);
    if (s.DespresExecucio)
        s.DespresExecucio();
    return iniciat;
}

bool ConverteixInformeGeneracioAnterior(const QString& parModul, const QString& parFitxerIfr, const QString& parFitxerDocument,
                                        QString* parError)
{
    // The destructor clears gError on every return path; otherwise later messages would be written
    // to a string that may no longer exist.
    struct Error {
        Error(QString* parError) { gError = parError; }
        ~Error() { gError = nullptr; }
    } error(parError);
    const QString programa = RutaConvertidor(parModul);
    if (!convertidorPresent(programa))
        return false;
    bool iniciat = false;
    int codi = -1;
    const auto feina = [&] {
        iniciat = executa(programa, {QStringLiteral("-transifr") + parFitxerIfr, QStringLiteral("-f") + parFitxerDocument}, {},
                          &codi);
    };
    // The work captures local variables by reference, so the hook has to run it before returning;
    // if it does not run it, iniciat stays false.
    if (ServeisConvertidor().AmbOperacioEnProces)
        ServeisConvertidor().AmbOperacioEnProces(feina);
    else
        feina();
    if (!iniciat)
        return false;
    // Its own failures the converter has told the user; an end of another kind it could not.
    if (codi > 0 && codi < kPrimerCodiNoPropiConvertidor)
        return false;
    // Codes 1 to 63 have returned above; 64, or the -1 of a crash, is reported here. So is code 0
    // with an empty or absent document, as size() is 0 for both.
    if (codi != 0 || QFileInfo(parFitxerDocument).size() == 0) {
        avisa(TextProgramaODefecte(3608, QStringLiteral("El programa de conversión de la generación anterior (%1) no ha "
                                                        "terminado la conversión del informe %2 (código de salida %3)."))
                  .arg(QDir::toNativeSeparators(programa), QDir::toNativeSeparators(parFitxerIfr), QString::number(codi)));
        return false;
    }
    return true;
}
