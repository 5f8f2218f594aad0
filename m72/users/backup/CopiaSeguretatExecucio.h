#pragma once

// The backup run behind the backup window: the archives of a set of options written one after
// another into a folder, the rows counted first for the progress, an operations-log entry per
// archive, and the older archives of each company whose new archive was written deleted last.

#include "CopiaSeguretatEscriptor.h"
#include "CopiaSeguretatOpcions.h"

#include <functional>
#include <memory>

class QTemporaryDir;

class tM72DadesDeThread;

// The backup window's modal results.
enum tM72ResultatCopia { rcFeta = 1, rcCancelada = 2, rcTornaOpcions = 4 };

// What the run shows; every member may be empty.
struct tM72EntornExecucioCopia {
    tM72ProgresCopia Progres;
    // The line of the archive being written.
    std::function<void(const QString& parText)> Arxiu;
    // An error the user must see (an error box with an OK button).
    std::function<void(const QString& parText)> Error;
    // E-mail as destination: hands the archive of that kind, under the subject text, to the
    // correspondence, which sends it and logs it; the file is the run's and is deleted once the
    // hook returns. False, with the reason, when it was not handed over.
    std::function<bool(const QString& parFitxer, const QString& parAssumpte, tM72TipusCopiaSeguretat parTipus,
                       QString& parError)>
        EnviaCorreu;
};

class tM72ExecucioCopia {
public:
    tM72ExecucioCopia(tM72DadesDeThread& parContext, const tM72Opcions& parOpcions, const QString& parPrograma2,
                      const QString& parProgramaDocuments, const QString& parExercici, const QString& parEmpresa);
    ~tM72ExecucioCopia();

    // Rows of the archive's tables; a database that does not open counts 0.
    qint64 CalculaRegistres(const tM72EntradaCopia& parEntrada);

    // Writes every archive; the modal result: 1 done, 2 cancelled or failed or nothing to
    // write, 4 an archive could not be begun (the options are asked again).
    int Executa(const tM72EntornExecucioCopia& parEntorn, const QDateTime& parAra = QDateTime::currentDateTime());

    QList<tM72EntradaCopia> Entrades;
    qint64 TotalRegistres = 0;
    QStringList ArxiusEscrits;  // full paths
    QStringList ArxiusEsborrats;
    QStringList ArxiusEnviats;  // e-mail: the mailed archives' names

private:
    // The archive's path; empty when nothing was written (a source that does not open).
    QString CreaCopiaBD(const tM72EntradaCopia& parEntrada, const QDateTime& parAra, tM72ProgresCopia* parProgres,
                        const tM72EntornExecucioCopia& parEntorn);
    void EscriuEntradaCopia(const tM72EntradaCopia& parEntrada, const QString& parFitxer);
    void EsborraAnteriors(const tM72EntradaCopia& parEntrada, const QString& parNou);
    // E-mail: the archive as ".ZQ9" without its signature, handed over and deleted; false when
    // it was not handed over.
    bool EnviaPerCorreu(const tM72EntradaCopia& parEntrada, const QString& parFitxer,
                        const tM72EntornExecucioCopia& parEntorn);

    tM72DadesDeThread& fContext;
    tM72Opcions fOpcions;
    QString fCarpeta;
    QString fClau;
    bool fCorreu = false;
    std::unique_ptr<QTemporaryDir> fCarpetaCorreu;
};
