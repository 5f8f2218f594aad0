#include "ProcesPython.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtEndian>

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace {

// A run that says nothing for this long is given up (the tests' own waits were a minute).
constexpr int cEsperaMs = 120000;

// python3 started for the one run, as the tests did before the server.
ResultatPython ExecutaSolt(const QString& parPython, const QStringList& parArguments)
{
    QProcess proces;
    proces.setStandardInputFile(QProcess::nullDevice());
    proces.start(parPython, parArguments);
    ResultatPython resultat;
    if (!proces.waitForStarted(cEsperaMs))
        return resultat;
    resultat.Acabat = proces.waitForFinished(cEsperaMs);
    resultat.Codi = !resultat.Acabat ? -2 : proces.exitStatus() == QProcess::CrashExit ? -1 : proces.exitCode();
    resultat.Sortida = proces.readAllStandardOutput();
    resultat.Errors = proces.readAllStandardError();
    return resultat;
}

void AturaServidor();

class ServidorPython {
public:
    explicit ServidorPython(const QString& parPython) : fPython(parPython) {}

    // The answer of the server, or nothing when it is not there (then the caller runs python3).
    std::optional<ResultatPython> Executa(const QStringList& parArguments)
    {
        const std::lock_guard<std::mutex> bloqueig(fMutex);
        if (!Engega())
            return std::nullopt;
        QJsonObject entorn;
        const QProcessEnvironment sistema = QProcessEnvironment::systemEnvironment();
        for (const QString& nom : sistema.keys())
            entorn.insert(nom, sistema.value(nom));
        const QByteArray peticio = QJsonDocument(QJsonObject{{QStringLiteral("args"), QJsonArray::fromStringList(parArguments)},
                                                             {QStringLiteral("cwd"), QDir::currentPath()},
                                                             {QStringLiteral("env"), entorn}})
                                       .toJson(QJsonDocument::Compact);
        QByteArray capcalera(4, '\0');
        qToBigEndian<quint32>(quint32(peticio.size()), capcalera.data());
        fProces->write(capcalera + peticio);
        QByteArray resposta;
        if (!fProces->waitForBytesWritten(cEsperaMs) || !Llegeix(4, capcalera) ||
            !Llegeix(qFromBigEndian<quint32>(capcalera.constData()), resposta)) {
            Atura();
            return std::nullopt;
        }
        const QJsonObject r = QJsonDocument::fromJson(resposta).object();
        ResultatPython resultat;
        resultat.Acabat = true;
        resultat.Codi = r.value(QStringLiteral("code")).toInt(-1);
        resultat.Sortida = QByteArray::fromBase64(r.value(QStringLiteral("out")).toString().toLatin1());
        resultat.Errors = QByteArray::fromBase64(r.value(QStringLiteral("err")).toString().toLatin1());
        return resultat;
    }

    ~ServidorPython() { Atura(); }

    // Ends the server (its input closed, it ends by itself); a later run starts python3 itself.
    void Atura()
    {
        if (!fProces)
            return;
        fProces->closeWriteChannel();
        if (!fProces->waitForFinished(5000))
            fProces->kill();
        fProces->waitForFinished(5000);
        fProces.reset();
        fFallat = true;
    }

private:
    bool Engega()
    {
        if (fProces && fProces->state() == QProcess::Running)
            return true;
        // TAXORA_TEST_PYTHON_SOLT=1: every run starts python3 itself (to measure what the server saves).
        if (fFallat || qEnvironmentVariableIntValue("TAXORA_TEST_PYTHON_SOLT") == 1)
            return false;
        fProces = std::make_unique<QProcess>();
        // Gone with the application object, while the process can still be waited for.
        if (QCoreApplication::instance())
            qAddPostRoutine(&AturaServidor);
        // Its error output is the children's last resort (a crash of the server itself).
        fProces->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        fProces->start(fPython, {QStringLiteral(TAXORA_PROCES_PYTHON_SERVIDOR)});
        if (!fProces->waitForStarted(cEsperaMs)) {
            fFallat = true;
            fProces.reset();
            return false;
        }
        return true;
    }

    bool Llegeix(qint64 parMida, QByteArray& parDades)
    {
        parDades.clear();
        while (parDades.size() < parMida) {
            if (fProces->bytesAvailable() == 0 && !fProces->waitForReadyRead(cEsperaMs))
                return false;
            parDades += fProces->read(parMida - parDades.size());
        }
        return true;
    }

    const QString fPython;
    std::mutex fMutex;
    std::unique_ptr<QProcess> fProces;
    bool fFallat = false;
};

// One server per interpreter the tests name ("/usr/bin/python3", "python3" on the path).
std::map<QString, std::unique_ptr<ServidorPython>>& Servidors()
{
    static std::map<QString, std::unique_ptr<ServidorPython>> servidors;
    return servidors;
}

std::mutex& MutexServidors()
{
    static std::mutex mutex;
    return mutex;
}

ServidorPython& Servidor(const QString& parPython)
{
    const std::lock_guard<std::mutex> bloqueig(MutexServidors());
    std::unique_ptr<ServidorPython>& servidor = Servidors()[parPython];
    if (!servidor)
        servidor = std::make_unique<ServidorPython>(parPython);
    return *servidor;
}

void AturaServidor()
{
    const std::lock_guard<std::mutex> bloqueig(MutexServidors());
    for (auto& [python, servidor] : Servidors())
        servidor->Atura();
}

}  // namespace

ResultatPython ExecutaPython(const QStringList& parArguments, const QString& parPython)
{
    if (std::optional<ResultatPython> resultat = Servidor(parPython).Executa(parArguments))
        return *resultat;
    return ExecutaSolt(parPython, parArguments);
}

int ExecutaPythonReenviant(const QStringList& parArguments, const QString& parPython)
{
    const ResultatPython resultat = ExecutaPython(parArguments, parPython);
    std::fwrite(resultat.Sortida.constData(), 1, size_t(resultat.Sortida.size()), stdout);
    std::fflush(stdout);
    std::fwrite(resultat.Errors.constData(), 1, size_t(resultat.Errors.size()), stderr);
    std::fflush(stderr);
    return resultat.Codi;
}
