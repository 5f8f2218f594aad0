#pragma once

// M61RTFED: TM61RTFEDF, the old framework's editor of formatted texts: a letter template kept as
// an RTF file, or an RTF document kept in a memo field of a table row (the e-mail footer of the
// INC table among them). Formatting, the letterhead, the page-number footer, the default e-mail
// footer, merge fields from the field list, pictures, tables with cell borders, hyperlinks, line
// spacing, zoom, page design, import and export, and a preview that runs the mail merge on the
// text as it stands. The widget-free rules are in M61RTFED.Regles.h; the window's buttons are in
// M61RTFED.Botons.cpp, saving and loading in M61RTFED.Document.cpp.

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QComboBox;
class QSpinBox;
class QFontComboBox;
class QLabel;
class QTextEdit;
class QToolButton;
class TAvaluadorBasic;
class TLlistaAliases;
class TM61Taula;
class TM61WPRichText;
class tRTFMergeDades;

class TM61RTFEDF : public QDialog {
    Q_OBJECT
public:
    explicit TM61RTFEDF(QWidget* parPare = nullptr);
    ~TM61RTFEDF() override;

    // --- What the caller sets before loading (then CarregaDocument, then Executa).
    // The row whose memo field holds the document; none for a file.
    TM61Taula* Taula = nullptr;
    QString NomCamp;
    // The document file when Taula is none.
    QString NomFitxer;
    bool MantenirDataFitxer = false;
    // Program variables offered in the field list ("name" + character 2 + "value"); the caller's.
    QStringList* Variables = nullptr;
    quint8 OpcionsCamps = 1;
    // The tables whose fields the field list offers are its aliases.
    std::unique_ptr<TAvaluadorBasic> Avaluador;
    QString NomDocument;
    // The records the preview merges, and the merge's two callbacks handed on unchanged.
    TM61Taula* TaulaFusio = nullptr;
    std::function<void(tRTFMergeDades& Fusio)> OnRegistreFusio;
    std::function<bool(tRTFMergeDades& Fusio)> OnCanviRegistreFusio;
    // Handed on by the merge that opens the editor (its editor option and fixed values).
    bool OpcioEditor = true;
    QStringList ValorsFixos;
    // A table whose fields the field list offers, under that alias.
    void AfegeixAlias(const QString& parNom, TM61Taula* parTaula);

    // --- State
    bool Modificat = false;
    bool Acceptat = false;
    bool CanviantMembrete = false;

    // --- Controls
    QWidget* PanellBotons = nullptr;
    QWidget* PanellEines = nullptr;
    TM61WPRichText* eDITORRTF = nullptr;
    // The letterhead as the first page shows it (headers are not edited in place).
    QTextEdit* VistaMembrete = nullptr;
    QComboBox* ComboInterlineat = nullptr;
    QToolButton *BotoNEGRETA = nullptr, *BotoCURSIVA = nullptr, *BotoSUBRATLLAT = nullptr,
                *BotoSUPERINDEX = nullptr, *BotoSUBINDEX = nullptr, *BotoTATXAT = nullptr;
    QToolButton *BotoCORTAR = nullptr, *BotoCOPIAR = nullptr, *BotoPEGAR = nullptr, *BotoUNDO = nullptr;
    QToolButton *BotoESQUERRA = nullptr, *BotoCENTRE = nullptr, *BotoJUSTIFICAR = nullptr, *BotoDRETA = nullptr;
    QToolButton *BotoPUNTS = nullptr, *BotoNUMEROS = nullptr, *BotoIDENTAR = nullptr, *BotoNOIDENTAR = nullptr;
    QToolButton *BotoBUSCAR = nullptr, *BotoSUBSTITUIR = nullptr, *BotoUNIR = nullptr, *BotoPARTIR = nullptr;
    QToolButton *BotoANTERIOR = nullptr, *BotoSEGUENT = nullptr, *BotoLINK = nullptr;
    QToolButton *BotoPAGINA = nullptr, *BotoMEMBRETE = nullptr, *BotoCAMPOS = nullptr, *BotoGRAFICO = nullptr,
                *BotoTABLA = nullptr;
    QToolButton *BotoZOOMOUT = nullptr, *BotoZOOMIN = nullptr, *BotoSENCER = nullptr, *BotoLINIA = nullptr,
                *BotoREAL = nullptr;
    QToolButton *BotoAJUDA = nullptr, *BotoF2 = nullptr, *BotoDefectoPIE = nullptr;
    QToolButton *BotoIMPORTAR = nullptr, *BotoEXPORTAR = nullptr, *BotoPREVIEW = nullptr;
    QToolButton *BotoACEPTAR = nullptr, *BotoCANCELAR = nullptr;
    QFontComboBox* ComboFont = nullptr;
    QComboBox *ComboMida = nullptr, *ComboColor = nullptr;

    // Loads the document named by Taula and NomCamp, or NomFitxer, into the editor, draws the
    // letterheads when it keeps their marker (or another header) and clears Modificat. False when
    // the document could not be read (the editor is then empty on the framework's page).
    bool CarregaDocument();
    // Shows the window modally: 4 when the document was saved by OK or by the preview, else 5.
    int Executa();

    // Saves the document (letterhead replaced by its marker); true when saved. A failed file save
    // shows text 1445 or 1444 under title 1300.
    bool GravaDocument();
    bool TeMembrete() const;
    bool TePeuPagina() const;
    void ActualitzaBotonsZoom();
    // The zoom as a percentage, and whether it follows the page (width or whole page).
    int Zoom() const { return fZoom; }

    // Button handlers.
    void BotoMEMBRETEClick();
    void BotoDefectoPIEClick();
    void BotoPAGINAClick();
    void BotoCAMPOSClick();
    void BotoGRAFICOClick();
    void BotoTABLAClick();
    void BotoLINKClick();
    void BotoZOOMOUTClick();
    void BotoZOOMINClick();
    void BotoSENCERClick();
    void BotoLINIAClick();
    void BotoPREVIEWClick();
    void BotoIMPORTARClick();
    void BotoEXPORTARClick();
    void BotoACEPTARClick();
    void BotoCANCELARClick();
    void BotoF2Click();
    void ComboInterlineatChange(int parIndex);

    // Inserts what the field list answered (also the test's way to the insertion rule).
    void InsereixRespostaLlistaCamps(const QString& parResposta);
    // Imports a chosen file (after the dialog): the refusal rule, the load, the letterheads.
    void ImportaFitxer(const QString& parFitxer);
    // Exports the document as the save dialog would to that file; false after text 1444.
    bool ExportaFitxer(const QString& parFitxer);
    // A click on a hyperlink of the editor: http and https to the desktop's browser, "mailto:" to
    // the mail window; nothing else is opened.
    void ObreEnllac(const QString& parAdreca);

    // The remembered folder of the import dialog (for as long as the program runs).
    static QString& CarpetaImportacio();

    // Every way out asks first when the document was modified: 4 when it was saved, else 5.
    void done(int parResultat) override;

protected:
    void closeEvent(QCloseEvent* parEvent) override;
    void keyPressEvent(QKeyEvent* parEvent) override;
    void showEvent(QShowEvent* parEvent) override;
    void resizeEvent(QResizeEvent* parEvent) override;
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;

private:
    void CreaControls();
    void CreaBotonsFormat();
    void CreaBotonsInferiors();
    void DisposaBotons();
    void ConnectaEditor();
    void MarcaCampsFusioRTF();
    // Find (and replace) with the component's two prompts (texts 4393 and 4394).
    void BuscaTextRTF(bool parSubstitueix);
    void AplicaZoom(int parPercentatge, int parAuto);
    void ActualitzaInterlineat();
    void ActualitzaBotoMembrete();
    void PosaPeuNumeroPagina(bool parMostrar);
    void CarregaPeuDefecte();
    bool GravaACamp();
    bool GravaAFitxer();
    // Asks before closing a modified document; true when the window may close.
    bool PotTancar();

    int fZoom = 100;
    int fZoomAuto = 0;
    bool fPotTancar = false;
    QString fCarpeta;
    qreal fMidaBase = 0;
    std::unique_ptr<TLlistaAliases> fAliases;
};

// The table the editor inserts: rows and columns.
class TM61RTFTAULAF : public QDialog {
    Q_OBJECT
public:
    explicit TM61RTFTAULAF(QWidget* parPare = nullptr);
    QSpinBox* Files = nullptr;
    QSpinBox* Columnes = nullptr;
};

// The open and save dialogs' filters of the editor (Spanish, or Catalan on a Catalan system);
// the unit's initialisation calls it once, and it clears the remembered import folder.
void InicialitzaFiltresRTF();
QString FiltresFitxersEditorRTF();
// A filter of the old dialogs ("text|patterns|...") as Qt's, the patterns in both cases.
QString FiltreQtRTF(const QString& parFiltres);

// Opening a document for editing, as the correspondence windows and the merge do.
struct TM61OpcionsEditorRTF {
    QString NomDocument;
    QStringList* Variables = nullptr;
    TM61Taula* TaulaFusio = nullptr;
    // Report aliases offered by the field list: name and its table.
    QList<QPair<QString, TM61Taula*>> Aliasos;
    bool MantenirDataFitxer = false;
    bool AmbAcceptar = true;
    bool AmbPreview = true;
    bool AmbMembrete = true;
    bool AmbPagina = true;
    bool AmbPeuDefecte = false;
    std::function<void(tRTFMergeDades& Fusio)> OnRegistreFusio;
    std::function<bool(tRTFMergeDades& Fusio)> OnCanviRegistreFusio;
};
// Edits a document file (created when saved if it does not exist): 4 saved, 5 not.
int EditaFitxerRTF(const QString& parFitxer, const TM61OpcionsEditorRTF& parOpcions, QWidget* parPare = nullptr);
// Edits the document of the row's memo field (StoredRtf.h's field rule): 4 saved, 5 not.
int EditaCampRTF(TM61Taula& parTaula, const QString& parCamp, const TM61OpcionsEditorRTF& parOpcions,
                 QWidget* parPare = nullptr);
// The window placement the old RTF windows share: the window covers the old main window.
void ColocaFinestraRTF(QWidget& parFinestra);
