#pragma once

// TRTRAR's rules without the window: the per-company run of the interactive transfer (the old
// company's settings read, the table builder chosen by its year, the company database built under
// a temporary name with its tables and the module's data and given the company's name once whole,
// the result file for the tax program, and that database dropped when the company failed or was
// cancelled), over the window's progress and cancel request as the steps see them.

#include <QString>
#include <QStringList>

// The transfer window as its steps see it: the caption of the running step, the error recorded
// last, and the cancel request (ModalResult: 0 running, 2 cancelled, 4 one company refused, 1 done,
// 5 done with some of several companies not transferred).
class tTRFinestraTraspas {
public:
    virtual ~tTRFinestraTraspas() = default;
    virtual int ModalResult() const = 0;
    virtual void PosaModalResult(int parResultat) = 0;
    virtual QString ProcesActiu() const = 0;
    virtual void PosaProcesActiu(const QString& parText) = 0;
    // Records the last error; with a single company it is also shown at once.
    virtual void PosaError(const QString& parText) = 0;
    // The company being transferred (number, name, year, old data folder), as the window shows it.
    virtual void MostraEmpresa(const QString& parNumero, const QString& parNom, const QString& parExercici,
                               const QString& parCarpeta) = 0;
    virtual void MostraDesti(const QString& parDesti) = 0;
    // Pending window messages, so that the window repaints and its Cancel button works.
    virtual void ProcessaMissatges() = 0;
    QString DarrerError;
    bool UnicaEmpresa = true;
};

inline constexpr int cTRModalEnCurs = 0;
inline constexpr int cTRModalFet = 1;
inline constexpr int cTRModalCancellat = 2;
inline constexpr int cTRModalEmpresaRefusada = 4;
inline constexpr int cTRModalFetAmbErrors = 5;

// The transfer window running now, null when none: the table copies stop after a batch when its
// ModalResult is not 0.
tTRFinestraTraspas* FinestraTraspasActiva();
class tTRFinestraTraspasActiva {
public:
    explicit tTRFinestraTraspasActiva(tTRFinestraTraspas* parFinestra);
    ~tTRFinestraTraspasActiva();
    tTRFinestraTraspasActiva(const tTRFinestraTraspasActiva&) = delete;
    tTRFinestraTraspasActiva& operator=(const tTRFinestraTraspasActiva&) = delete;

private:
    tTRFinestraTraspas* fAnterior;
};

// The company name and year of an old company: from its module's INI table (I_EMPRESA; the year
// of I_INI_EJER, else I_EJERCIC, cut or padded to four characters, empty when neither). Raises the
// old table's error when the table cannot be read.
void LlegeixDadesExercici(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa, QString& parNom,
                          QString& parExercici);

// Position (from 1) of the last parPart in parText, 0 when there is none.
int DarreraPosicio(const QString& parPart, const QString& parText);

// The destination as the window shows it: the local server, or the host of the server text.
QString DescripcioDesti(const QString& parServidor);

// The error of a module step that raised: "Error " and the step's caption, cut before a
// percentage ("... 45%" keeps "... ").
QString ErrorPasModul(const QString& parProcesActiu);

// The text of a table-creation error: 19042 with the word and the table when the engine says the
// extra field's name is no valid word ("SQL error code = -104" on Firebird, a syntax error near a
// word on MySQL), else 19038.
QString TexteErrorCreacioTaula(const QString& parMissatge, const QString& parDDL);

// The result file the tax program reads back: "EJERCICIO=" and "EMPRESA=" lines, CR LF ended,
// with the year and the two-digit company on success and empty values otherwise. Replaces it.
void GravaFitxerResultat(const QString& parFitxer, bool parCorrecte, const QString& parExercici, const QString& parEmpresa);

// An empty marker file of a step done once per installation; an error while making it is ignored.
void CreaMarcadorTraspas(const QString& parMarcador);
// The texts database's step: its postcodes and texts tables marked as prepared in the old root
// ("C:\VELTR\CODPOST.M72", "TEXTOS.M72") the first time, their rows kept. False on an error.
bool PreparaTaulesTextos(tTRFinestraTraspas& parFinestra);

// The per-company run (the window's ModalResult may ask it to stop); false when the company was
// not transferred, its last error then recorded in the window. A company already there is never
// touched: one that opens is refused, one that does not stops the run with the engine's reason.
// What a run stopped before its end left (the temporary database, or an unfinished creation
// under the company's name that nobody holds) is dropped and the company made anew.
bool TraspassaEmpresa(tTRFinestraTraspas& parFinestra, const QString& parModul, const QString& parPrograma,
                      const QString& parCarpeta, const QString& parEmpresa);
// Chooses the table builder by the old company's year (2016, 2017, any other) and runs the company.
bool TraspassaEmpresaExercici(tTRFinestraTraspas& parFinestra, const QString& parModul, const QString& parPrograma,
                              const QString& parCarpeta, const QString& parEmpresa);

// One pass over the chosen companies: the transferred ones and, per company not transferred, its
// number, a blank and the error. Sets the window's ModalResult (1 done, 4 a single company refused,
// 5 done with companies not transferred).
void ProcessaEmpresesTraspas(tTRFinestraTraspas& parFinestra, const QString& parModul, const QString& parPrograma,
                             const QString& parCarpeta, const QStringList& parEmpreses, const QStringList& parExercicis,
                             QStringList& parTraspassades, QStringList& parErrors);

// The text with each "%s" in turn replaced by the next value.
QString OmpleTexteTraspas(const QString& parText, const QStringList& parValors);
