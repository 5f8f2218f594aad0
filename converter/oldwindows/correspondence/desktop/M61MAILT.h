#pragma once

// TM61MAILTF: the old mail, fax and letter window. It composes one message to one recipient of
// the program's own recipient tables (or, in series, to every record of a recipient table that
// meets a condition) and sends it by e-mail, fax or letter. It lives standalone or embedded as
// the new-message page of the correspondence window TM61MAILEF, which then forwards its keys and
// resizes to it and mirrors its buttons.
//
// The unit is split: M61MAILT.cpp (creation, state, filling from other windows),
// M61MAILT.Destinataris.cpp (recipients: loading, search, address picker),
// M61MAILT.Teclat.cpp (focus codes, keys, buttons, layout), M61MAILT.Envia.cpp and
// M61MAILT.Text.cpp (sending, text, templates and attachments). The widget-free rules are in
// M61MAILT.Regles.h.

#include "M61MAILT.Regles.h"
#include "MailSending.Regles.h"
#include "M61Impressores.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>

class QAbstractButton;
class QKeyEvent;
class QLabel;
class QMenu;
class QMouseEvent;
class QToolButton;
class TAvaluadorBasic;
class TLlistaAliases;
class TM61Bevel;
class TM61Boto2Lin;
class TM61BotoAceptar;
class TM61BotoConfig;
class TM61BotoDEL;
class TM61BotoF1;
class TM61BotoF2;
class TM61BotoF3;
class TM61BotoFIN;
class TM61BotoINI;
class TM61BotoINS;
class TM61BotoSalir;
class TM61CTId;
class TM61CheckBox;
class TM61ComboBox;
class TM61Edit;
class TM61MAILEF;
class TM61Marc;
class TM61RadioGroup;
class TM61Taula;
class TM61WPRichText;
class M61CtrlTaules;
class tM61EditAdjunts;
class tRTFMerge;

class TM61MAILTF : public QWidget {
    Q_OBJECT
public:
    // Standalone without an owner; embedded in the correspondence window that owns it
    // (parPare is the page that holds it).
    explicit TM61MAILTF(TM61MAILEF* parPropietari = nullptr, QWidget* parPare = nullptr);
    ~TM61MAILTF() override;

    // --- Controls.
    QLabel* Titol1;
    QLabel* Titol2;
    QLabel* LEmpresa;
    TM61Edit* Numero;
    TM61Edit* Empresa;
    QLabel* LPersona;
    TM61Edit* Persona;
    QLabel* LFax;
    TM61Edit* Fax;
    QLabel* LAdreca;
    TM61Edit* AddrEMail;
    QLabel* LabelDom;
    TM61Edit* Domicilio;
    QLabel* LabelLocalidad;
    TM61Edit* Localidad;
    QLabel* LPais;
    TM61Edit* NomPais;
    QLabel* LAsunto;
    TM61Edit* Asunto;
    QLabel* LAdjuntar;
    tM61EditAdjunts* EditAdjunts;
    QLabel* LTexte;
    QWidget* RTFPanel;
    // The editor's toolbar panel; the text half fills it (PreparaEditor).
    QWidget* PanellEines;
    TM61WPRichText* RTFEdit;
    // Series sending.
    QLabel* LNumGrup;
    TM61Edit* NumGrup;
    QLabel* LNomGrup;
    TM61Edit* NomGrup;
    QLabel* LFichero;
    TM61ComboBox* ComboFichero;
    QLabel* LComboCampoEMail;
    TM61ComboBox* ComboCampoEmail;
    QLabel* LCondicion;
    TM61Edit* EditCondicion;
    // Option rows.
    QLabel* LEnvio;
    TM61RadioGroup* RadioGEnvio;
    QLabel* LSeleccionCARTA;
    TM61RadioGroup* SeleccionCARTA;
    QLabel* LSeleccionFAX;
    TM61RadioGroup* SeleccionFAX;
    QLabel* LGravar_a_CRM;
    TM61CheckBox* CheckGravar_a_CRM;
    QLabel* LConfirmarLectura;
    TM61CheckBox* CheckConfirmarLectura;
    // A disabled, caption-less box over CheckGravar_a_CRM while the CRM cannot be used.
    TM61CheckBox* CheckCRMOcult;
    // Printer frame (letters).
    TM61Marc* MarcImpressores;
    QLabel* LImp;
    QLabel* LblNomImpressora;
    QLabel* LblOrientacio;
    QLabel* LPaper;
    QLabel* LblPaper;
    QLabel* LblQualitat;
    TM61BotoConfig* BotoConfigurar;
    TM61Boto2Lin* CorreuFax;
    TM61Boto2Lin* EnviosSerie;
    QToolButton* BotoAdjunt;
    TM61Bevel* M61Bevel1;
    // Button bar.
    TM61BotoSalir* Sortir;
    TM61BotoAceptar* Aceptar;
    TM61BotoFIN* BotoFIN;
    TM61BotoINI* BotoINI;
    TM61BotoDEL* M61BotoDEL;
    TM61BotoINS* M61BotoINS1;
    TM61BotoF3* BotoF3;
    TM61BotoF2* BotoF2;
    TM61BotoF1* BotoF1;
    // The editor toolbar's buttons enabled only when embedded (made by the text half; null
    // until then).
    std::array<QAbstractButton*, 8> BotonsEinesIncrustada {};

    TM61CTId* M61CTId1;

    // --- Tables and the series condition.
    M61CtrlTaules* CtrlTaules;
    TM61Taula* M61USU = nullptr;
    TM61Taula* M61GEF = nullptr;
    std::unique_ptr<TLlistaAliases> LlistaAliasesCondicio;
    std::unique_ptr<TAvaluadorBasic> AvaluadorCondicio;

    // --- State.
    quint8 Medi = 0;                    // 0 e-mail, 1 fax, 2 letter
    quint8 Tipus = 0;                   // who asked for the message (kinds in M61MAILT.Regles.h)
    quint8 MarcaDocument = 1;           // passed on unchanged to the spool entry
    bool Serie = false;
    quint8 FontDestinataris = 1;        // 1 to 4 own recipient tables; 5 and up extra files
    quint8 FontOmplerta = 1;            // the source of the message filled by another window
    quint8 CodiFocus = 5;
    quint8 CodiFocusAnterior = 5;
    int IdiomaDestinatari = 0;
    // The program's own recipient tables (sources 1 to 4), each may be absent.
    std::array<TM61Taula*, 4> TaulesDestinataris {};
    // Extra recipient file: its main table, and linked tables 1 to 71 (slot 0 unused) with their
    // link definitions.
    TM61Taula* TaulaFitxerExtra = nullptr;
    std::array<TM61Taula*, kNombreTaulesEnllacades + 1> TaulesEnllacades {};
    std::array<QString, kNombreTaulesEnllacades + 1> EnllacosTaules;
    bool SpoolDisponible = false;
    bool SpoolAmbConfirmacio = false;  // the spool table has S_EMAILC
    QString ServidorSMTP;
    QString UsuariSMTP;
    QString ContrasenyaSMTP;
    QString RemitentCorreu;
    bool IndicadorCorreu = false;
    tRTFMerge* Fusio = nullptr;  // only while a merge send runs
    // Series document (set by OmpleEnviamentSerie).
    QString TaulaDocumentSerie;
    QString TipusDocumentSerie;
    quint8 OpcioDocumentSerie = 0;
    std::function<void()> OnRegistreSerie;
    TW14ConfiguracioImpressora ConfiguracioImpressora;
    bool Fresc = true;  // while set, Enter does not jump to FIN
    QString NumeroEntrada;
    quint8 FontEntrada = 0;
    // The address picker's transient lists.
    QStringList AdrecesTrobades;
    QStringList CampsAdreces;

    // Standalone: 1 once the window's message went (its modal result), 0 while it was not.
    int ModalResult = 0;

    // --- Lifecycle (M61MAILT.cpp).
    // True when the window has an owner (the correspondence window).
    bool EsIncrustada() const { return fPropietari != nullptr; }
    TM61MAILEF* Propietari() const { return fPropietari; }
    void FormCreate();
    void FormActivate();
    void M61CtrlTaulesObraTaules();
    void M61CtrlTaulesTancaTaules();
    void FormDestroy();
    void NetejaFinestra();
    void NetejaDestinatari();

    // --- Operations other windows call.
    void OmpleFinestra(const QString& parNumero, const QString& parEmpresa, const QString& parPersona,
                       const QString& parEMail, const QString& parFax, const QString& parDomicili,
                       const QString& parLocalitat, const QString& parPais, const QString& parAssumptePlantilla,
                       const QString& parAdjunts, const QString& parCos, quint8 parFont);
    void PosaAdrecaEMail(const QString& parText);
    void CanviaMode(quint8 parTipus);
    void PosaMarcaDocument(quint8 parMarca) { MarcaDocument = parMarca; }
    void CanviaMitja(quint8 parMedi);
    void CanviaEnviamentSerie(bool parSerie);
    void ActivaControls(quint8 parCodiFocus);
    void MostraImpressora();
    // The hint of the owner's letterhead button for the medium (117 fax and letter, 130 e-mail).
    void ActualitzaBotoMitja();
    void M61CTId1CambiaIdioma();
    void CorreuFaxClick();
    // The current source's table: own recipient table 1 to 4, or the extra file's main table.
    TM61Taula* TaulaFontActual() const;
    bool TeCampCorreuOFax(const QString& parTaula) const;
    void RegistraTaulesDestinataris(TLlistaAliases& parAliases);

    // --- Recipients (M61MAILT.Destinataris.cpp).
    void CarregaDestinatari(TM61Taula* parTaula, const QString& parNumero);
    bool NumeroValida();
    void BuscaDestinatari();
    void TriaAdrecaEMail();
    void ObreTaulesFitxerExtra(int parFitxer);
    void TancaTaulesFitxerExtra();
    // Extra file parFitxer's entries of the hook's lists (empty without the hook): its table, the
    // code a sending group stores, its linked tables, their link definitions, the subject it
    // proposes and the table whose fields give the e-mail field list.
    QString DonaTaulaFitxerExtra(int parFitxer) const;
    QString DonaCodiFitxerExtra(int parFitxer) const;
    QString DonaCondicionsFitxerExtra(int parFitxer) const;
    QString DonaEnllacosFitxerExtra(int parFitxer) const;
    QString DonaAssumpteFitxerExtra(int parFitxer) const;
    QString DonaTaulaCercaFitxerExtra(int parFitxer) const;
    int NombreFitxersDestinataris() const;
    bool EsFitxerExtra() const;
    int DonaFitxerExtraActual() const;
    QString DonaNomTaulaDestinataris() const;
    quint8 DonaMitjaPerDefecte() const;
    // Field names of a recipient table (also the merge engine's question).
    TM61CampsDestinatari DonaCampsDestinatari(TM61Taula& parTaula) const;
    // The memo the search window shows beside a recipient; empty when the table has none.
    QString DonaCampObservacions(TM61Taula& parTaula) const;
    // The company's parameters use prospective clients ("I_PRECLI" yes).
    bool ClientsPotencialsMail() const;

    // --- Keys, buttons and layout (M61MAILT.Teclat.cpp).
    // True when the key was taken.
    bool FormKeyDown(QKeyEvent* parTecla);
    void FormResize();
    void ColocaControls();
    void PosaFocusPrimerBuit();
    void BotoINIClick();
    void BotoF2Click();
    void BotoF3Click();
    void M61BotoDELClick();
    void M61BotoINS1Click();
    void SortirClick();
    void BotoAdjuntClick();
    void BotoConfigurarClick();
    // Ctrl with the left button on FIN asks for the print dialog.
    void BotoFINMouseDown(const QMouseEvent* parRatoli);
    // The window was reset as INI does at the codes that clear (also exit's first press).
    void ReiniciaFinestra();
    // Series sending on or off (button EnviosSerie, keys S and I).
    void EnviosSerieClick();
    // The recipient file of a series: the source follows the entry chosen.
    void ComboFicheroChange();
    void OmpleComboFichero();
    void OmpleCampsEMail();

    // The extra recipient files the application's hook gave when the tables opened.
    TM61FitxersExtra FitxersExtra;

    // --- Sending, text and attachments (M61MAILT.Envia.cpp, M61MAILT.Text.cpp)
    // Checks the message before any send (texts 1341, 1462, 1340, 1447, 1331, 1343; a fax with
    // letters under 10 points asks 1449); false with the focus on the field to correct.
    bool ValidaEnviament();
    // An e-mail this window sends itself to an SSL server (its address with a port) needs the SSL
    // add-on module; false when it is missing (the module window has said so).
    bool ModulSSLPerEnviament() const;
    // FIN (also End and Enter): the first press goes to the buttons, the second sends.
    void BotoFINClick();
    // OK: the first press goes to the buttons, the second sends with a preview.
    void AceptarClick();
    // After a send that went: embedded, the window is reset and the owner shows the spool
    // state (not after a letter); standalone, the window closes.
    void FinalitzaEnviament();
    // Sends the window's message to its one recipient; false, with everything kept, when it did
    // not go.
    bool EnviaMissatge(bool parPrevisualitza);
    // The hand-over to the merge: a single message without an ".RTF" template goes through
    // EnviaMissatge; a template or a series goes to OnEnviaFusioRTF.
    bool EnviaFusio(bool parPrevisualitza);
    // Turns one message for one recipient into a printed letter, a spool entry or a direct
    // e-mail; false, with the reason shown, when it did not go. parFitxerMissatge gives back the
    // spool writer's message file.
    bool EnviaCorreuFaxCarta(const TM61EnviamentCorreuFaxCarta& parMissatge, QString& parFitxerMissatge);
    // The editor and its toolbar (in PanellEines), called once at creation.
    void PreparaEditor();
    // Loads an ".RTF" file as the target's message text or as its attachment; false for another
    // name, a cancel, a full attachment box or a load error.
    bool CarregaPlantilla(QWidget* parPropietari, TM61MAILTF* parDesti, const QString& parFitxer);
    void AfegeixAdjunt(const QString& parNom, const QStringList& parRutes);
    // The first path of attachment entry parIndex; empty beyond the list.
    QString DonaRutaAdjunt(int parIndex) const;
    void BuidaAdjunts();
    // F3 at the attachments, the editor or the buttons (also BotoAdjunt): the file choice.
    void TriaFitxersAdjunts();
    // DEL at the attachments: removes the selected entries (and the queue's files they name).
    void EsborraAdjuntsSeleccionats();
    // On leaving a window of kind 2 to 8: deletes the files of the first attachment entry.
    void EsborraAdjuntsTemporals();
    void BotoGRAFICOClick();
    void BotoTABLAClick();
    void InsertarHyperLink1Click();
    // The editor holds no text (pictures and tables count as text).
    bool EsTextBuit() const;
    // The editor's context menu (undo as INI, cut, copy, paste, delete, select all, hyperlink).
    QMenu* PopupMenu = nullptr;
    // The file choice's start folder (the last chosen file's folder).
    QString CarpetaAdjunts;
    // The editor's default font and the toolbar's font boxes back to "Arial" 11.
    void ReiniciaFontEditor();
    void CreaBarraEines();
    void PopupMenuPopup();
    // The file choice's first folder: the last one chosen, else the common data's "TEXTOS\".
    QString CarpetaInicialAdjunts() const;
    // The picture choice's folder, shared by every mail window, and the pictures inserted.
    static inline QString CarpetaImatges;
    int NombreImatgesInserides = 0;
    // The RTF mail merge of a series or of a single message with an ".RTF" template (window,
    // preview flag) -> sent; unset until the merge engine is installed (such a send then
    // answers false and keeps the message).
    static inline std::function<bool(TM61MAILTF& parFinestra, bool parPrevisualitza)> OnEnviaFusioRTF;
    // --- end of sending, text and attachments

    // --- Series sending and sending groups (M61MAILT.Serie.cpp).
    // The group of NumGrup (the user's, from M61GEF) into the series controls; number 0 or a
    // group not found clears name and condition. The recipient file follows.
    void CarregaGrup();
    // The series controls into the user's group of NumGrup (edited, or appended); nothing for 0.
    void GravaGrup();
    // Enter or the validation of NumGrup: the group loaded; true.
    bool NumGrupValida();
    // The first empty of NumGrup, NomGrup, EditCondicion; else the subject (own table) or the
    // editor.
    void PosaFocusSerie();
    // F3 at NumGrup: the groups window; the chosen number goes into NumGrup and loads.
    void TriaGrupEnviament();
    // F3 at EditCondicion: the field list of the condition's tables; the chosen field, from after
    // its first ".", goes in at the caret.
    void TriaCampCondicio();
    // True for an empty condition or one that evaluates to a boolean (else text 346).
    bool EditCondicionValida();
    // The condition's aliases rebuilt and the evaluator set on them and on the trimmed
    // condition (dates rewritten); false when it does not give a boolean.
    bool AvaluaCondicioSerie();
    // The hand-over to the merge of a series, or of one message with an ".RTF" template (set as
    // OnEnviaFusioRTF by the correspondence's start-up).
    static bool EnviaFusioRTF(TM61MAILTF& parFinestra, bool parPrevisualitza);
    // One step of an extra recipient file: the application's hook with the step, the extra file
    // and the merge; false without the hook.
    bool ExecutaFitxerExtra(int parPas);
    // A series of a document kept in a table: the window reset and put in series, the document
    // (parTaula, parTipusDocument, parOpcio, parPerRegistre) remembered, its subject as the one
    // attachment, the own table whose first five letters are those of parTaulaFont chosen, the
    // condition (not "CIERTO") spaced, kind 1.
    void OmpleEnviamentSerie(const QString& parTaula, const QString& parTipusDocument, const QString& parAssumpte,
                             quint8 parOpcio, const std::function<void()>& parPerRegistre, const QString& parTaulaFont,
                             const QString& parCondicio);
    // The application's per-record step of an extra recipient file (step, extra file, merge) ->
    // go on; the old tax program's, which this program does not carry: unset.
    static inline std::function<bool(int Pas, int FitxerExtra, tRTFMerge& Fusio)> OnPasFitxerExtra;
    // The sending groups' table (slot 5 of the table list, created when missing) opened and closed
    // with the window's tables.
    void ObreTaulaGrups();
    void TancaTaulaGrups();
    // Positions the groups table on the user's group parNumero; false when he has none of it.
    bool BuscaGrup(int parNumero) const;
    // The entry of ComboFichero of the own table whose group code is parCodi (tables 4 to 1); -1.
    int EntradaTaulaPropia(const QString& parCodi) const;
    // The own table of an entry of ComboFichero; none for an extra file.
    TM61Taula* TaulaPropiaEntrada(int parEntrada) const;
    // Chooses the entry and runs the recipient file's change.
    void SeleccionaFitxerSerie(int parEntrada);
    // Steps of EnviaFusioRTF on this window.
    bool LliuraFusio(bool parPrevisualitza);
    // Its parts: the merge's records (none when refused, with the message) and its attachments
    // and message text.
    std::unique_ptr<TM61Taula> RegistresFusio(QString& parFiltre);
    void OmpleTexteFusio(tRTFMerge& parFusio);

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;
    void keyPressEvent(QKeyEvent* parEvent) override;
    void resizeEvent(QResizeEvent* parEvent) override;
    void showEvent(QShowEvent* parEvent) override;

private:
    void CreaControls();
    void ConnectaControls();
    void ProgramaCodiFocus(QWidget* parControl, quint8 parCodi);
    bool TeclaLocalitat(QKeyEvent* parTecla);
    bool TeclaAceptarSortir(QKeyEvent* parTecla);
    void AplicaEstatControls(const TM61EstatControlsMail& parEstat);
    void ColocaBotonsIndependent();
    TM61DadesControlsMail DadesControls(quint8 parCodiFocus) const;
    TM61DadesMitja DadesMitja() const;
    QList<TM61Edit*> CampsDestinatari() const;
    bool EmpresaObertaMail() const;
    void PosaTipusNumero();
    // Focuses a control that is shown and enabled (its focus code follows); false otherwise.
    bool Enfoca(QWidget* parControl);
    // Focuses the first of the controls that can take the focus; false when none can.
    bool EnfocaPrimer(std::initializer_list<QWidget*> parControls);
    bool TeclaRetrocesCodi(quint8 parCodi);
    bool TeclaEnterCodi(quint8 parCodi);
    // Embedded: the owner's buttons for this page and its layout.
    void ActualitzaPropietari();
    // A field got the focus: its focus code, and what entering it does.
    void EntraControl(QWidget* parControl, quint8 parCodi);
    TM61MAILEF* fPropietari = nullptr;
    bool fActivada = false;
    bool fDestruida = false;
    // The extra recipient file's tables, owned while it is selected.
    std::unique_ptr<TM61Taula> fTaulaFitxerExtra;
    std::unique_ptr<TM61Taula> fTaulaGrups;
    std::array<std::unique_ptr<TM61Taula>, kNombreTaulesEnllacades + 1> fTaulesEnllacades;
};

// Opens (or brings forward) the correspondence window on its new-message page and fills its
// mail window: recipient, subject or ".RTF" template, attachments (code 3 between items), body
// RTF, document mark and 0-based recipient source.
void ObreFinestraCorreuFax(const QString& parNumero, const QString& parEmpresa, const QString& parPersona,
                           const QString& parEMail, const QString& parFax, const QString& parDomicili,
                           const QString& parLocalitat, const QString& parPais, const QString& parAssumptePlantilla,
                           const QString& parAdjunts, const QString& parCos, quint8 parMarcaDocument, quint8 parFont);
// Opens (or brings forward) the correspondence window on its new-message page, as
// ObreFinestraCorreuFax does, and fills its mail window with the series of a stored document
// (OmpleEnviamentSerie).
void ObreFinestraCorreuFaxSerie(const QString& parTaula, const QString& parTipusDocument, const QString& parAssumpte,
                                quint8 parOpcio, const std::function<void()>& parPerRegistre,
                                const QString& parTaulaFont, const QString& parCondicio);
// The window on its own, modal, for one address and subject, e-mail only and the text editor
// focused; gone when it closes (sent or left).
void MostraFinestraCorreuAdreca(const QString& parAdreca, const QString& parAssumpte, QWidget* parPare);
// The same with the document mark 1.
void EnviaDocumentCorreuFax(const QString& parNumero, const QString& parEmpresa, const QString& parPersona,
                            const QString& parEMail, const QString& parFax, const QString& parDomicili,
                            const QString& parLocalitat, const QString& parPais, const QString& parAssumptePlantilla,
                            const QString& parAdjunts, const QString& parCos, quint8 parFont);
