#pragma once

// The NRC request (TTXNRSLF) and reception (TTXNRRCF) as process dialogs: the same questions
// (declaration number, period, bank, ordering suffix, file, folder), the run writing the
// request file or storing the bank's answer, and the list mode of F4, which shows the file's
// records on screen (TTXNRSLF_Llistat, TTXNRRCF_Llistat over the memory table "TXVIR") without
// writing a file or touching a return. The dialog stays open after every run.

#include "M72.FinestresDef.Llista.h"
#include "M72.TrarDef.h"

#include <functional>
#include <memory>

class tM72ConnexioTemporal;

// What the runs need of the desktop: a message box (text, kind, caption's text number) and the
// list opened at once on screen. Installed by the windows' half; tests set their own.
struct tTXServeisNRC {
    std::function<void(const QString& parText, tM72TipusMissatge parTipus, int parTitol)> Avisa;
    std::function<void(const tM72LISRDef& parDefinicio, int parOperacio, const tM72Opcions& parOpcions)> MostraLlista;
};
tTXServeisNRC& ServeisNRC();

inline constexpr int cOperacioSolicitudNRC = 10141;
inline constexpr int cOperacioRecepcioNRC = 10142;
inline constexpr int cHelpSolicitudNRC = 8000;
inline constexpr int cHelpRecepcioNRC = 8050;

// The user's working date the files carry; today when the context has none.
QDate DataTreballNRC(tM72DadesDeThread* parContext);

// Whether the dialogs take the period: a period of the question kind tM72PregTXPeriode
// (quarters, months, the year) or one of model 202's instalments "1P" to "3P".
bool EsPeriodeNRC(const QString& parPeriode);

// The answers of either dialog as the runs read them.
struct tTXRespostesNRC {
    int NumDeclaracio = 0;
    QString Periode;
    QString Banc;    // left-padded to 4
    QString Sufix;   // left-padded to 3
    QString Arxiu;
    QString Carpeta;  // a Windows folder ending in "\"
    bool Llista = false;
    // The file's path on this machine.
    QString Ruta() const;
};
tTXRespostesNRC RespostesNRC(const tM72Opcions& parOpcions);

// What both dialogs share: questions (their texts from parTextBase on), the bank's suffix and
// file name on a change of bank, the checks of period and bank.
class tTXDialegNRC : public tM72TrarDef {
    Q_OBJECT
public:
    tTXDialegNRC(int parTextBase, QObject* AOwner);
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    void fPreparaBotons(tModificacionsAFerAControls& parModificacions, const tM72FocusDialeg& parFocus,
                        bool parTeBotonsF3iINT, bool parTeAjuda) override;
    bool ValidaCanviControl(const tM72EstatControl& parControl, tM72DadesDeThread* parThread, const tM72Opcions& parOpcions,
                            tM72Opcions& parOpcionsResposta, QString& parMissatge) override;
    // Checks period and bank, remembers the folder and the bank's suffix, then runs the file's
    // part; a database error is shown, and the dialog stays.
    void ExecutaProces(tM72ParemetresProces& parParametres) final;

    // The list's table of the last run in list mode; it lives as long as the dialog.
    std::unique_ptr<tM72ConnexioTemporal> TaulaLlista;

protected:
    // The request or the reception with the answers checked.
    virtual void Executa(const tTXRespostesNRC& parRespostes, tM72DadesDeThread* parContext) = 0;
    // False, with the dialog back on the blank question and its message, when period or bank is blank.
    bool ComprovaPreguntes(tM72ParemetresProces& parParametres, const tTXRespostesNRC& parRespostes) const;
    // After a run the dialog stays for another; the folder is remembered for the company then,
    // since the run path remembers answers only when a dialog closes on success.
    void Continua(tM72ParemetresProces& parParametres, const tTXRespostesNRC& parRespostes) const;
    void Avisa(const QString& parText, tM72TipusMissatge parTipus) const;
    // The file of the answers cannot be made or opened: the message names folder and file.
    void AvisaArxiu(const tTXRespostesNRC& parRespostes) const;
    // Shows the records in the list of that definition and operation.
    void MostraLlista(const tM72LISRDef& parLlista, int parOperacio, const QStringList& parRegistres, int parAmplada);
    int fTextBase;
};

class TTXNRSLF : public tTXDialegNRC {
    Q_OBJECT
public:
    explicit TTXNRSLF(QObject* AOwner = nullptr);
    QString NomClasse() const override { return QStringLiteral("TTXNRSLF"); }

protected:
    void Executa(const tTXRespostesNRC& parRespostes, tM72DadesDeThread* parContext) override;
};

class TTXNRRCF : public tTXDialegNRC {
    Q_OBJECT
public:
    explicit TTXNRRCF(QObject* AOwner = nullptr);
    QString NomClasse() const override { return QStringLiteral("TTXNRRCF"); }
    void fPreparaBotons(tModificacionsAFerAControls& parModificacions, const tM72FocusDialeg& parFocus,
                        bool parTeBotonsF3iINT, bool parTeAjuda) override;
    // The last run in file mode: NRCs stored.
    int Actualitzades = 0;

protected:
    void Executa(const tTXRespostesNRC& parRespostes, tM72DadesDeThread* parContext) override;
};

// The lists: the report reads "TXVIR" of the table handed in "TaulaTXVIR".
class tTXLlistatNRC : public tM72LISRDef {
public:
    using tM72LISRDef::tM72LISRDef;
    bool Previ(QObject* parPart) const override;
};

class TTXNRSLF_Llistat : public tTXLlistatNRC {
public:
    using tTXLlistatNRC::tTXLlistatNRC;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override { return std::make_unique<TTXNRSLF_Llistat>(); }
    QString NomClasse() const override { return QStringLiteral("TTXNRSLF_Llistat"); }
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
};

class TTXNRRCF_Llistat : public tTXLlistatNRC {
public:
    using tTXLlistatNRC::tTXLlistatNRC;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override { return std::make_unique<TTXNRRCF_Llistat>(); }
    QString NomClasse() const override { return QStringLiteral("TTXNRRCF_Llistat"); }
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
};

// The options that open a list in list mode: at once on screen, the caption, the table.
tM72Opcions OpcionsLlistaNRC(int parTitol, tM72TaulaMemoria& parTaula);
