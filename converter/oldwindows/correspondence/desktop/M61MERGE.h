#pragma once

// M61MERGE: tRTFMerge, the old framework's RTF mail merge run. It loads a template (a file or a
// document of a document table), merges it with each record of the record table through the
// hidden working form TM61MERG0F and its editor, and by ModeFusio prints, stores, exports,
// edits, writes a PDF or sends each merged document by e-mail, fax or letter through the mail
// window's EnviaCorreuFaxCarta. The field rules and the data are tRTFMergeDades
// (M61MERGE.Regles.h); the file outputs (export, the RTF output file, RTF attachments as PDF)
// are in M61MERGE.Sortides.cpp.

#include "M61MERGE.Regles.h"

#include <QWidget>

#include <memory>

class QObject;
class TM61MAILTF;
class TM72OENPRF;
using TM61OENPRF = TM72OENPRF;
class TM61WPRichText;
struct tM61EnvDadesSpooler;

// The hidden working form of a run: its only control is the merge editor.
class TM61MERG0F : public QWidget {
    Q_OBJECT
public:
    explicit TM61MERG0F(QWidget* parPare = nullptr);
    TM61WPRichText* editor2;
    // The editor's hyperlink look (blue, red under the mouse, hot underline).
    void FormCreate();
    // The width in twips of an edit field of that name: a question field "0012...?" is
    // 12 x 105 less the component's own width (inside a paragraph whose attribute 29 is 2, 15
    // less it), never negative; other fields keep parAmplada.
    static int DonaMidaCamp(const QString& parNomCamp, int parAmplada, int parAtributParagraf29 = 0);
};

class tRTFMerge : public tRTFMergeDades {
public:
    tRTFMerge();
    ~tRTFMerge() override;

    // The mail window whose EnviaCorreuFaxCarta sends the merged messages; none: the
    // correspondence window's, else one made for the run.
    TM61MAILTF* FinestraCorreu = nullptr;

    // Runs the merge. parPropietari: the operation-in-progress window the run goes under (its
    // caption and stop flag), the RTF print window, or anything else (never stopped). True when
    // the run ended with a result (something printed, stored, exported, edited or sent).
    bool Executa(QObject* parPropietari = nullptr);
    // Language text of the progress caption (42007 printing, 42008, 42009).
    int DonaTexteProgres() const;
    void MarcaAturada();
    bool EstaAturat() const;
    // Merges the current record into the run's editor (both passes, questions asked); false when
    // the answers were cancelled or the document was stored.
    bool FusionaRegistre();

    // File outputs (M61MERGE.Sortides.cpp).
    // Exports the records to one RTF, text, HTML or PDF file: the proposed name's extension
    // chooses the type and no dialog shows; without one the export dialog asks.
    // True when a file was written.
    bool ExportaAFitxer(const QString& parNomProposat);
    // The first merged document to FitxerRTFSortida.
    void GravaRTFSortida();
    // The marked RTF templates among the attachments become PDFs merged with the recipient;
    // their names join parTemporals.
    void ConverteixAdjuntsRTFaPDF(QStringList& parAdjunts, QStringList& parTemporals, TM61Taula* parTaulaRegistres,
                                  const QString& parCodiDestinatari);

private:
    struct TEstatExecucio;
    std::unique_ptr<TEstatExecucio> fEstat;
    QObject* fPropietari = nullptr;

    TM61OENPRF* FinestraProces() const;
    TM61WPRichText& Editor() const;
    bool ExecutaInterna();
    void AcabaExecucio();
    void RestauraAdjunts();
    void TancaFinestraPreguntes();
    bool CarregaPlantilla();
    void PosicionaPrimerRegistre();
    void RestauraPlantilla();
    void RecarregaPlantillaRegistre();
    // Next record, the template reloaded when OnCanviRegistre says so (else restored when
    // parRestaura), then OnRegistre.
    void CanviaRegistre(bool parRestaura);
    bool HiHaMesRegistres() const;
    int ReformataDocument();
    QString NomTaulaRegistres() const;
    void MostraProgres(int parPosicio);
    // Print and store (M61MERGE.cpp).
    bool ExecutaEdicio();
    bool ExecutaImpressio();
    bool ExecutaImpressioPerPagines();
    bool GravaDocumentTaula();
    bool MostraDialegImpressioFusio();
    // False, with the printer's reason shown, when the pages could not be printed.
    bool ImprimeixPagines(int parDesDe, int parFins);
    // Send (M61MERGE.Enviament.cpp).
    bool ExecutaEnviament();
    int ComptaDestinataris();
    bool DemanaIntervalEnviament();
    void LlegeixDestinatari();
    bool EsDocumentBuit() const;
    void EscriuPaginesCua();
    bool EscriuPDFMode7();
    bool EnviaRegistre(int parComptats, QString& parFitxerMissatge);
    void FinalitzaEnviament();
    TM61MAILTF& FinestraEnviament();
    void ObreCorreuDestinatari();
    // File outputs (M61MERGE.Sortides.cpp).
    bool ExportaTextos(int parTipus, const QString& parNom, bool parProposat);
    bool ExportaPDF(const QString& parNom, bool parProposat, int parPagIni, int parPagFin);
};

// The fax cover's body merge: the message body merged with the current user's record and the
// company into the cover piece (an RTF file). False when the body is empty or did not merge.
bool FusionaCosMissatge(const tM61EnvDadesSpooler& parDades, const QString& parPeca);
// Installs the merge's hooks (the fax cover's body merge); called by the correspondence's
// install routine.
void InstallaFusioRTF();
