#pragma once

// The base of every electronic-filing writer (tTXABSTF) and the filing run that selects the
// presented returns of a period, checks the companies' filing data, has the model's writer
// write each return, marks what was written as presented and, by filing kind, writes a
// batch's payment and control files or opens the agency's submission page. The dialog's
// answers come in as tTXOpcionsTelematic; messages go through the filing environment
// (EntornTelematic) so the run itself needs no window.

#include "FilingRecord.h"

#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The filing kind, told by the writer class's name (characters 4 and 5 after "tTX").
enum tTXTipusDefinicio {
    tfDec_Telematic,             // one file per company in a chosen folder
    tfDec_TelematicDirecte,      // one company's file, then the agency's submission page
    tfDec_TelematicLots,         // batch files for the batch-submission program
    tfDec_TelematicLotsDirecte   // batch, then the agency's batch-submission page
};

// The kind of a writer class name: "TE" direct, "LE" batch direct, "L" batch, else single file.
tTXTipusDefinicio TipusProcesDeNomClasse(const QString& parNomClasse);

// Writer of one model's filing file. The writer is stateless: everything it needs comes in the
// call. Its class name (tTXT111, tTXTE111, tTXL111, tTXLE111) gives the kind and the model.
class tTXABSTF {
public:
    virtual ~tTXABSTF() = default;

    virtual QString NomClasse() const = 0;
    // The last three characters of the class name.
    QString Model() const;
    tTXTipusDefinicio TipusProces() const { return TipusProcesDeNomClasse(NomClasse()); }

    // The agency's form identifier for direct submission; empty in the base. The path is not used.
    virtual QString DonaIdentificadorFormulari(const QString& parRutaFitxer) const;

    // Appends the records of the company's declaration of the period (number 0, or
    // parNumeroDeclaracio when parEsComplementariaoSustitutiva) to the stream, whole or not at
    // all: a buffer appended to takes the records as they are made and is cut back to its size
    // when they are refused; any other device gets them in one write once complete. False,
    // writing nothing, when the declaration does not exist or cannot be written; parMotiu then
    // says why when it can (the company and the refused field). Never shows a message, never changes the return.
    bool GravaTelematic(const QString& parPeriode, bool parEsComplementariaoSustitutiva, int parNumeroDeclaracio,
                        bool parEsPerPredeclaracio, int parNumEmpresaOrigen, QIODevice& parStreamDesti,
                        QString* parMotiu = nullptr) const;

    // The same for a declaration's row read already (LlegeixDeclaracioTelematic, or a run's
    // batch of them).
    bool GravaFilaTelematic(const tTXFilaTelematic& parFila, const QString& parPeriode, bool parEsPerPredeclaracio,
                            int parNumEmpresaOrigen, QIODevice& parStreamDesti, QString* parMotiu = nullptr) const;

    // Surnames (or a legal entity's whole name) and first name as the agency wants them: from
    // E_NOM_FIS when not blank, else E_NOMBRE; a natural person's name split at its first comma.
    static void DonaNomDeclarant(const tTXFilaTelematic& parFila, QString& parCognoms, QString& parNom);
    // E_REPNOMBR when not blank, else E_PERSONA without a leading "-"; letters normalised.
    static QString DonaNomRepresentant(const tTXFilaTelematic& parFila);

    // Whether a run of many companies may read, after its first ones, only the columns the
    // writer asked of them (each row reads itself whole when asked another): a writer that
    // finds its columns by name only. False in the base.
    virtual bool LlegeixColumnesPreguntades() const { return false; }

protected:
    // The declaration's records, built whole; raises ETXTelematic for a value it cannot write.
    virtual QByteArray ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                            bool parEsPerPredeclaracio) const = 0;
    // The same records written to parDesti, in pieces where the writer makes them so; false when
    // the device takes a piece short. Raises as ConstrueixDeclaracio, with the pieces before
    // already written: the caller undoes them. The base writes ConstrueixDeclaracio's at once.
    virtual bool EscriuDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                  bool parEsPerPredeclaracio, QIODevice& parDesti) const;
};

// The tax year of the company's initial data (I_EJERCIC of the main thread's context), trimmed.
QString ExerciciTelematic();

// The dialog's answers of one filing run.
struct tTXOpcionsTelematic {
    QString Declaraciones = QStringLiteral("N");     // "N" first returns, "C" later ones
    QString FormaPago = QStringLiteral("C");         // batches: "N" by NRC, "C" direct debit
    QString FormatoGrabacion = QStringLiteral("D");  // batches: "M" one file, "D" one per return
    QString Periodo;
    QString NumeroEmpresa;                           // blank: every company
    QString Fecha;                                   // presentation date as typed; blank: any
    QString NombreArchivoDestino;
    QString CarpetaDestino;                          // Windows path ending with "\"
    bool ParaImprimirPreDeclaracio = false;
    bool EsImpressioViaWebAEAT = false;
    bool MarcaPresentades = true;                    // false: the files only, the returns left as they are
};

// What a run did.
struct tTXResultatTelematic {
    bool Cancellat = false;            // the user stopped it at the data check
    int Escrites = 0;                  // declarations written
    QStringList EmpresesNoEscrites;    // four-digit company numbers
    QStringList Motius;                // why a writer refused a declaration
    QStringList Fitxers;               // local paths of the files written
    QString AdrecaOberta;              // the page opened, if any
};

// The filing run of the writer's kind, without its dialog. The company connection and the
// initial data are those of the main thread's context. parAra gives the time of the batch
// folder's name (now when none). Database errors rise; every other failure is told through
// the environment's message box and the result.
// The run's files are built in memory and each replaces an older one of the same name once,
// whole, when the walk is over (a copy aside, synced, moved into place, mode 0600); the returns
// they carry are marked as presented in one commit just after. A killed run leaves every file
// as it was before the run or as the run made it, never shorter.
tTXResultatTelematic ExecutaTelematic(const tTXABSTF& parEscriptor, tTXOpcionsTelematic parOpcions,
                                      const std::function<QDateTime()>& parAra = {});

// The answers' default file name: model + four-digit company (or "eeee") + ".TXT"; for batches
// model + "eeee" + ".TXT", without "eeee" when all go to one file.
QString NomFitxerTelematic(const tTXABSTF& parEscriptor, const tTXOpcionsTelematic& parOpcions);

// The agency's batch-submission page for a model, on the production or test host (settings
// TAXORA_HOST_LOTS_AEAT and TAXORA_HOST_LOTS_AEAT_TEST).
QString AdrecaPresentacioLots(const QString& parModel, bool parModeTest);
