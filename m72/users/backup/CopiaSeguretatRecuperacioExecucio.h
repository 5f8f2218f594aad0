#pragma once

// The restore run behind the restore window: for every archive its own password (asked once
// per run), its kind by name, the destination of a company archive (asked for a single one),
// the company or common-data restore and the operations-log entry. The questions are hooks,
// so that the run works without windows.

#include "CopiaSeguretatRecuperacio.h"

#include <QMap>
#include <functional>

class tM72DadesDeThread;

struct tM72EntornRecuperacio {
    // The archive's password; false: skip the archive.
    std::function<bool(const QMap<QString, QString>& parResum, QString& parClau)> PreguntaClau;
    // The destination company of a single company archive, given the archive's; false: skip it.
    std::function<bool(QString& parEmpresa)> PreguntaEmpresa;
    // Companies ("company/year") whose data are about to be replaced; false: leave them.
    std::function<bool(const QStringList& parEmpreses)> ConfirmaSubstitucio;
    std::function<void(const QString& parText)> Error;
    std::function<void(const QString& parText)> Arxiu;  // the company line
    // Uncompressed data bytes restored so far in the run.
    std::function<void(quint64 parBytes)> Bytes;
    // After a company archive: the cancel flag cleared for the next archives.
    std::function<void()> NetejaCancel;
    tM72ProgresCopia Progres;
};

// Where the restore came from and what was open, for the log.
struct tM72OrigenRecuperacio {
    QString EmpresaActiva;  // "0001 NAME"; empty when none was open
    QString ExerciciActiu;
    QString CompteCorreu;   // the user's mailbox account, for archives received by mail
};

// 0 the typed password opens the archive; 1 wrong, ask again (text 3363); 2 the third wrong one:
// give up. parReintents counts the wrong ones.
int ComprovaRespostaClau(const QMap<QString, QString>& parResum, const QString& parClau, int& parReintents);

// Whether any accepted password opens the archive whose summary is parResum.
bool ClauJaAcceptada(const QMap<QString, QString>& parResum, const QStringList& parAcceptades);

class tM72ExecucioRecuperacio {
public:
    // parFitxers: full paths.
    tM72ExecucioRecuperacio(tM72DadesDeThread& parContext, const QStringList& parFitxers, const QString& parPrograma2,
                            const tM72OrigenRecuperacio& parOrigen);
    ~tM72ExecucioRecuperacio();

    // Every archive; 1 (OK) or 2 (cancelled by the user).
    int Executa(const tM72EntornRecuperacio& parEntorn);

    QStringList Fitxers;
    quint64 TotalBytes = 0;
    QStringList ClausAcceptades;
    QString EmpresaDesti;
    QString ExerciciDesti;
    QStringList Recuperats;  // the archives whose data were put in place

private:
    // The archive to read: itself, or a private copy with the ZIP signature put back when it
    // came by e-mail (the chosen file is never written).
    QString ArxiuLlegible(const QString& parFitxer);
    void RecuperaArxiu(const QString& parFitxer, tM72EntornRecuperacio& parEntorn, bool parDiversos);
    bool RecuperaEmpresa(const QString& parFitxer, const QString& parLlegible, const QString& parEmpresa,
                         tM72EntornRecuperacio& parEntorn);
    bool RecuperaComuna(const QString& parFitxer, const QString& parLlegible, tM72TipusCopiaSeguretat parTipus,
                        tM72EntornRecuperacio& parEntorn);
    QStringList LiniesOrigen(const QString& parFitxer) const;
    bool ExisteixEmpresa(const QString& parPrograma2, const QString& parExercici, const QString& parEmpresa);

    tM72DadesDeThread& fContext;
    QString fPrograma2;
    tM72OrigenRecuperacio fOrigen;
    QString fCarpetaTemporal;
    quint64 fBytesFets = 0;
    bool fCancelat = false;
    QStringList fConfirmades;
};
