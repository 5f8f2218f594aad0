#pragma once

// Mail-merge parts of a report document: the records of a query (or of a memory table its
// program fills) and an ordered list of RTF texts. For each record every text whose condition
// holds is merged (its merge fields replaced by field values, formulas or answers) and laid
// out in pages of its own paper; the record's pages are those of its texts one after another,
// and records follow one another. No widget is involved: the texts are documents of the RTF
// layer, so the part prints on the print queue's worker as well. Letterheads for RTF texts
// (a stored document whose first part is a mail-merge part) are applied here too.

#include "Llistats.Motor.Informe.h"
#include "Llistats.Motor.Part.h"
#include "Rtf.h"

#include <functional>
#include <memory>

class tLLFusionRTF;
class tLLRTF;
class tM72TaulaMemoria;

enum tLLRTFRangoPaginasMembrete { tLLRTFRPM_Todas, tLLRTFRPM_1, tLLRTFRPM_2_N };

using tLLAdaptaRTFSegonsMergeCallBack = std::function<void(rtf::RichText& parMerged)>;
using tLLFuncioFiltreNoSQLFusio = std::function<void(tLLFusionRTF*, tM72Opcions&, tLLSalta)>;
using tLLCarregaRegistresaTaulaPIPEFusio = std::function<void(tLLFusionRTF*, tM72TaulaMemoria*&, tLLSalta)>;
// Message 1906 with "{ForzarMostrarVentanaPreguntasRTF}": the correspondence windows' questions
// window asks the questions of a merged text (its individual and global lists); installed by the
// program. From a worker thread the call is queued to the main thread and waits for its answer.
// Unset, the question fields keep their merged text.
using tLLDemanaPreguntesRTF = std::function<void(tLLRTF* parRTF)>;
extern tLLDemanaPreguntesRTF OnDemanaPreguntesRTF;

// The marker a question field prints as in a preview, replaced there by the editable answer:
// entry, part index, text index, "I" (individual) or "G" (global).
QString MarcaPreguntaRTF(int parEntrada, int parPart, int parTexte, bool parGlobal);

class tLLRTF : public tLLComponent {
public:
    explicit tLLRTF(QObject* parOwner = nullptr);
    QString NomClasse() const override { return QStringLiteral("tLLRTF"); }

    // --- Stored
    QString Titulo;
    QString FormulaCondicionImpresion;
    tLLRTFRangoPaginasMembrete RangoPaginasMembrete = tLLRTFRPM_Todas;
    qint32 IdiomaMembrete = 0;
    // The design text with its merge fields ("Texto": its RTF bytes).
    rtf::RichText RTF;

    // --- Run-time
    rtf::RichText RTFAmbMergeFet;
    std::unique_ptr<rtf::PageLayout> Pagines;  // RTFAmbMergeFet laid out, none before a merge
    // RTFAmbMergeFet is a plain merge of RTF made in this run: the next record replaces its
    // fields' values in it.
    bool CopiaFusioPlana = false;
    qint32 NumeroPaginaImpresa = 0;
    int fFormulaCondicionImpresion_NumExpressio = -1;
    qint32 PREGI_NumFormulesPreg = 0;
    qint32 IdxPREGUNTAINDIVIDUALaTractar = 0;
    QList<PreguntesList> LlistaEditPreguntesINDIVIDUALS;
    qint32 PREGG_NumFormulesPreg = 0;
    qint32 IdxPREGUNTAGLOBALaTractar = 0;
    QList<PreguntesList> LlistaEditPreguntesGLOBALS;
    // The question number of each merge field of the design text, in field order: positive for
    // an individual question, negative for a global one, 0 for a plain field.
    QList<int> NumPreguntaCamp;

    // Replaces the design text; false with the reason when the bytes are not RTF.
    bool CarregaTexte(const QByteArray& parRtf, QString* parError = nullptr);
    QByteArray Texte() const { return rtf::WriteRich(RTF); }
    // Pages of the merged text (0 before it is laid out).
    int NombrePagines() const { return Pagines ? Pagines->PageCount() : 0; }

    // The first header decides: true when it is not empty.
    static bool TeMembrete(const rtf::RichText& parText);
    // The first footer decides: true when it is not empty, with its position in parIndex
    // (else -1).
    static bool TePeu(const rtf::RichText& parText, int& parIndex);

    void EscriuPropietats(tLLEscriptorPropietats& parEscriptor) const override;
    bool LlegeixPropietat(const QString& parNom, const tLLValorStream& parValor) override;
};

class tLLFusionRTF : public tLLPartDocument {
public:
    explicit tLLFusionRTF(QObject* parOwner = nullptr);
    ~tLLFusionRTF() override;
    QString NomClasse() const override { return QStringLiteral("tLLFusionRTF"); }

    // --- Stored
    QString SQL;
    QString FormulaCondicionImpresion;

    // --- Run-time
    QObject* Variables = nullptr;
    int fFormulaCondicionImpresion_NumExpressio = -1;
    std::unique_ptr<tLLAvaluador> Avaluador;
    bool fCanviar_Zero_per_Blanc_a_Currency = false;
    bool fNoFerMaiMerge = false;
    const QStringList* fCampsNoCalFerMerge = nullptr;
    DbConnection* ConnexioSQL = nullptr;
    tLLFuncioFiltreNoSQLFusio FuncioFiltreNoSql;
    tLLFuncioPrevi Previ;
    tLLAdaptaRTFSegonsMergeCallBack OnAdaptaRTFSegonsMerge;
    tLLCarregaRegistresaTaulaPIPEFusio OnCarregaRegistresaTaulaPIPE;
    tM72Opcions Opcions;
    tLLTipusDestiImpressio TipusDestiImpressio = tLLTDIPreview;
    tLLImpressora* Impressora = nullptr;
    tLLEscriptorPDF* ExportPDF = nullptr;
    QIODevice* ExportStream = nullptr;
    QString UltimError;

    QList<tLLRTF*> Textos() const { return Components<tLLRTF>(); }
    int QuantitatRTF() const { return int(Textos().size()); }
    tLLDocument* Document() const;
    tM72DadesDeThread* ContextDades() const;

    bool InicialitzaImprimirFusionRTF(DbConnection* parConnexioSQL, const tM72Opcions& parOpcions,
                                      QIODevice* parStreamDesti, tLLEscriptorPDF* parExportPDF,
                                      tLLImpressora* parImpressora, tLLTipusDestiImpressio parTipusDestiImpressio);
    void FinalitzaImprimirFusionRTF();
    bool ImprimirPlanaFusionRTF(int parNumPlana, tLLCanvas* parCanvasPreview);
    bool fSalta(tLLSalta parMoviment);
    bool Eof() const;
    void IniciaExpressionsAvaluador();
    bool AvancaFinsPlana(int parNumPlana);
    // The next page, painted on the canvas when one is given; true when more pages follow.
    bool ComposaPlana(tLLCanvas* parCanvas);
    bool CompleixCondicioTexte(tLLRTF& parTexte);
    // The text of one merge field of the current record (the field's name as the toolbar made
    // it, and its current text).
    QString RTFMailMergeGetText2(const QString& parNom, const QString& parContingut);

    // The merge of a report run's RTF destination: the first text (its content replaced by
    // parContingut when that is not empty) merged with the first row of the part's query, adapted
    // and read-only, on parConnexio; zeros print blank. The merged text's RTF; empty without a text.
    QByteArray FusionaPrimerRegistre(const QByteArray& parContingut, DbConnection* parConnexio,
                                     const tM72Opcions& parOpcions);

    // --- The document's page walk
    bool IniciaPartDocument(tLLDocument& parDocument) override;
    bool ImprimeixPlanaPartDocument(int parNumPlana, tLLCanvas* parCanvas, tLLCanvas*) override
    {
        return ImprimirPlanaFusionRTF(parNumPlana, parCanvas);
    }
    void FinalitzaPartDocument() override { FinalitzaImprimirFusionRTF(); }
    bool PartImpresa(tLLDocument& parDocument) override;
    QChar LletraPart() const override { return u'R'; }

    void EscriuPropietats(tLLEscriptorPropietats& parEscriptor) const override;
    bool LlegeixPropietat(const QString& parNom, const tLLValorStream& parValor) override;
    QList<tLLComponent*> FillsStream() const override;

private:
    struct PaginaRegistre {
        tLLRTF* Texte = nullptr;
        int Pagina = 0;
    };
    void tancaDades();
    bool obreDades();
    void afegeixFuncionsFusio();
    void afegeixVariablesDades();
    void fusionaTextos(tLLSalta parMoviment);
    void fusionaTexte(tLLRTF& parTexte, int parIndexTexte, tLLSalta parMoviment);
    void preparaPaginesRegistre();
    bool seguentRegistreAmbPagines();
    // The part's query (adapted as the part reads it) gives no row on its connection.
    bool senseFiles();
    void pintaPagina(const PaginaRegistre& parPagina, tLLCanvas* parCanvas);
    int indexAlDocument() const;
    // Paper of a text in centimetres.
    static QSizeF paperCm(const rtf::RichText& parText);

    std::unique_ptr<tLLCursor> fCursor;
    std::unique_ptr<DbQuery> fQueryPIPE;
    tM72TaulaMemoria* fTaulaPIPE = nullptr;
    std::unique_ptr<tM72ConnexioTemporal> fConnexioPIPE;
    bool fTransaccioPropia = false;
    bool fDadesObertes = false;
    QList<PaginaRegistre> fPaginesRegistre;
    int fIdxPaginaRegistre = 0;
    // The printed test of a pending part starts it to read its first row; its turn in the same
    // run takes that start (and the data its Previ prepared) instead of starting it again.
    bool fIniciadaPerComprovacio = false;
    quint32 fExecucioComprovacio = 0;
    bool fRespostaComprovacio = false;
    bool fSenseFilesComprovacio = false;
};

// Makes each text of the letterhead document's first part (when it is a mail-merge part) a
// header of parDesti for the pages of its range; a letterhead that is not one changes nothing.
void AplicaMembreteRTF(rtf::RichText& parDesti, const QByteArray& parMembrete);
// The whole source text as parDesti's header for that range, starting at parDesti's top margin.
void AplicaCapcaleraRTF(rtf::RichText& parDesti, const rtf::RichText& parOrigen, rtf::PageRange parRang);
rtf::PageRange RangDeMembrete(tLLRTFRangoPaginasMembrete parRang);
