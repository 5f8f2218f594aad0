#pragma once

// TM61CSDPF: the old framework's data utilities ("Utilidades"): backups of a program's data to
// removable disks, the CD writer, folders, cloud folders or e-mail, duplicates of a company into
// a duplicate folder, and the restores of either. Seven panels lie on top of each other and one
// shows at a time (0 backup options, 1 duplicate options, 2 restore origin, 3 backup list,
// 4 destination company, 5 duplicate restore, 6 operation running, 7 operation ended); the
// operation runs inside the window with its progress panel.
//
// The class is split by topic: the window, its panels and progress (M61CSDP.cpp), the backup and
// duplicate run (M61CSDP.Copia.cpp), the backup options and remembered settings
// (M61CSDP.Opcions.cpp), the restore (M61CSDP.Recupera.cpp) and the backup and duplicate lists
// (M61CSDP.LlistaCopies.cpp, M61CSDP.LlistaDuplicats.cpp).
//
// Also here: the duplicate reminder asked before the main window closes and before the company
// list leaves the open company.

#include "BackupArchive.h"
#include "BackupRestore.Regles.h"
#include "BackupState.h"

#include <QDateTime>
#include <QDialog>
#include <QStringList>

#include <memory>

class QAbstractButton;
class QSplitter;
class TM61BotoQ9;
class QFile;
class QIODevice;
class QKeyEvent;
class QEvent;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTimer;
class QWidget;
class TM61Bevel;
class TM61Boto2Lin;
class TM61BotoAceptar;
class TM61BotoDEL;
class TM61BotoF1;
class TM61BotoF3;
class TM61BotoSalir;
class TM61BotoAnterior;
class TM61CheckBox;
class TM61Edit;
class TM61Marc;
class TM61RadioGroup;
class TM61SGrid;
class TM61Taula;
class TM61TreeView;
class TRmvDskComboDlg;

// The window's modes: the operation the copy state runs.
enum : quint8 { kModeCopiaCSDP = 0, kModeDuplicatCSDP = 1, kModeRecuperaCopiaCSDP = 2, kModeRecuperaDuplicatCSDP = 3 };

class TM61CSDPF : public QDialog, public tM61FinestraCopia {
    Q_OBJECT
public:
    explicit TM61CSDPF(QWidget* parPare = nullptr);
    ~TM61CSDPF() override;

    // --- Panel 0: backup options.
    QWidget* PanellFerCopia;
    QLabel* TitolCopiaSeguretat;
    TM61Marc* MarcDesti;
    TM61Marc* MarcINCLUIR;
    TM61Marc* MarcSeguritat;
    TM61Marc* MarcPROGRAMES;
    TRmvDskComboDlg* DiscDesti;
    QLabel* LDiscNecess;
    QLabel* LNdiscs;
    TM61CheckBox* CheckDatos;
    TM61CheckBox* Orden;
    TM61CheckBox* CheckImagenesEMPRESASELECCIONADA;
    TM61CheckBox* CheckImagenesTODASLASEMPRESAS;
    TM61CheckBox* CheckDissDoc;
    TM61CheckBox* CheckTerminales;
    TM61CheckBox* CheckIncidenciasBorka7;
    TM61CheckBox* Compresion;
    TM61CheckBox* CheckBoxBorrarDiskette;
    QLabel* LContrasenya;
    QLineEdit* Contrasenya;
    TM61RadioGroup* RadioGrupCopia;
    QLabel* LRutaDadesPrg;
    QLabel* LRutaDadesTots;
    TM61BotoAceptar* BtIniciaCop;
    TM61BotoSalir* Button3;

    // --- Panel 1: duplicate options.
    QWidget* PanellFerDuplicat;
    QLabel* TitolDuplicat;
    QLabel* LCarpDesti;
    TM61Marc* MarcCSD;
    TM61RadioGroup* ClienteoServidorD;
    TM61TreeView* TreeViewDuplicat;
    TM61TreeView* TreeViewDuplicatServidor;
    TM61CheckBox* CompresionD;
    TM61CheckBox* OrdenD;
    QWidget* Titol2;
    QLabel* Numero;
    QLabel* Concepte;
    TM61BotoAceptar* BtIniciaDup;
    TM61BotoSalir* Button5;

    // --- Panels 2 to 5 (their controls are made by CreaControlsRecuperacio) and the bevel that
    // frames the panel shown.
    QWidget* PanellRecuperaCopia;
    QWidget* PanellRecuperaCopia1;
    QWidget* PanellRecuperaCopia2;
    QWidget* PanellRecuperaDuplicat;
    TM61Bevel* Requadre;

    // --- Panel 6 and 7: the operation running and ended.
    QWidget* PanellProces;
    QLabel* TitProces;
    QLabel* Mensaje;
    QLabel* LabelNumArch;
    QLabel* LabelTiempo;
    QLabel* LKbCopiats;
    QLabel* LabelEmpresa;
    QProgressBar* ProgressBar1;
    QProgressBar* ProgressBarCS;
    QLabel* Image1;
    QLabel* Image2;
    QLabel* Image3;
    QLabel* ImageCandau;
    QLabel* Animate1;
    TM61BotoAceptar* Salir;
    TM61BotoSalir* Cancelar;

    // Every panel's F1 and F3 buttons, by panel number (0 to 6; 7 uses 6's).
    TM61BotoF1* BotoF1[7];
    TM61BotoF3* BotoF3[7];
    QTimer* TimerCS;

    // --- Private state shared by the window's units.
    quint8 PanellActual = 0;
    // The kind of the backup chosen for a restore: 0 data, 1 images of all companies, 2 images
    // of one company, 3 document designs, 4 terminal configuration, 5 communications, 6 incidents.
    int TipusRecuperacio = 0;
    bool CalculantDiscs = false;
    // Request to the disk estimate: 0 none, 1 cancel and close, 2 start again, 3 stop and back up.
    int PeticioCalcul = 2;
    QString NomEmpresaArxiu;
    QString ExerciciArxiu;
    QStringList NomsEmpreses;
    bool BloquejaFitxers = false;
    QStringList LiniesInforme;
    // Two blanks until a restore puts a company number here; the main window opens it after.
    QString EmpresaRecuperada = QStringLiteral("  ");
    QString CarpetaDuplicatsInicial;
    bool ResultatVerificacio = false;
    int AmpladaFixa = 0;
    int AlcadaFixa = 0;
    bool HiHaDropBox = false;
    bool HiHaGoogleDrive = false;
    bool HiHaSkyDrive = false;
    QString CarpetaDropBox;
    QString CarpetaGoogleDrive;
    QString CarpetaSkyDrive;
    // The backup's password box held a text when the run started.
    bool AmbClau = false;

    // The copy state of this window (also reachable through the unit's global reference while
    // the window exists).
    TM61DUPDades& Dades() const { return *fDades; }

    // --- What the copy routines ask of the window.
    void ProcessaMissatges() override;
    void AturaAnimacio() override;
    void ReprenAnimacio() override;
    void SoAvis() override;
    void MostraProgres(bool parAmbMides) override;
    int TextTitol() const override;
    QString ContrasenyaCopia() const override;
    QString DonaNomEmpresaArxiu() const override;
    bool EsDiscClient() const override { return true; }
    bool IndexsDemanats() const override;
    void RegistraRecuperacio(int parTipusRegistre) override;

    // --- The window (M61CSDP.cpp).
    void MostraPanell(int parPanell);
    void PosaMaximProgres();
    void MostraNumeroFitxer(int parNumero);
    void MostraEmpresa(const QString& parText);
    void BotoMarcarClick();
    void BotoMarcarTodoClick();
    void CalculaDiscsNecessaris();
    // Copies every file of the entry in hand to parDesti; the first one from parPrimerOrigen
    // when given (the source locked at preparation). Counts the files in parComptador.
    void CopiaFitxersAStream(tM61CompressorArxiu& parDesti, QFile* parPrimerOrigen, int& parComptador);
    // Prepares a restore (2 backup, 3 duplicate); false when it was cancelled.
    bool IniciaRecuperacio(quint8 parTipus, bool parBloqueja);
    // Prepares a backup (0) or a duplicate (1) of the open company.
    bool IniciaCopia(quint8 parMode);
    void NumeroEmpresaExit();
    void CancelarClick();
    // The system icons of the origin and destination drives.
    void RefrescaIconesUnitats();

    // --- The backup and duplicate run (M61CSDP.Copia.cpp).
    void BotoIniciaCopia();
    void PreparaCopia();
    // Opens the mail window for the archive in hand; parAdreca proposes and keeps the address.
    bool EnviaCopiaPerCorreu(QString& parAdreca);

    // --- Options and remembered settings (M61CSDP.Opcions.cpp).
    void ConstrueixEntrades();
    void ActualitzaOpcionsDades();
    void ActualitzaBorrarPreviament();
    void MostraDiscsNecessaris();
    void RadioGrupCopiaClick();
    void CheckCanviat();
    void CompresionClick();
    void DiscDestiChange();
    void Button3Click();
    void GravaConfiguracioCopia(quint8 parMode);
    void LlegeixConfiguracioCopia(quint8 parMode);
    // Posts message 1068 (options changed: the estimate starts again) when the window is visible.
    void PosaMissatgeActualitzaOpcions();

    // --- restores and lists (M61CSDP.Recupera/LlistaCopies/LlistaDuplicats.cpp) ---
    // --- Panel 2: restore of a backup, origin.
    QLabel* TitolRecCopia;
    TM61Marc* MarcRecCopia;
    TRmvDskComboDlg* DiscOrg;
    TM61BotoAceptar* BtInicRecCop;
    TM61BotoSalir* M61BotoSalir1;

    // --- Panel 3: the backups found.
    QLabel* Label1;
    TM61SGrid* GridRecCopLis;
    TM61BotoAceptar* BotoRecCop1;
    TM61BotoAnterior* BotoAtras1;
    TM61BotoDEL* BotoDELRC;
    TM61Boto2Lin* Boto2LinRecTotesEmpreses1;
    TM61Boto2Lin* BotoMarcar;

    // --- Panel 4: restore of a backup, destination company.
    QLabel* TitolInfCopiaSeguridad;
    QLabel* LEDest;
    TM61Edit* NumeroEmpresa;
    QLabel* LCarp;
    QLabel* CarpDesc;
    TM61BotoF3* BotoF3InfCopiaSeguridad;
    TM61BotoAceptar* BtnRestauCp;
    TM61BotoAnterior* BtnAtras;

    // --- Panel 5: restore of a duplicate.
    QLabel* TitolRecDuplicat;
    QLabel* Label13;
    QLabel* LabEmpresa;
    TM61Marc* MarcCSRD;
    TM61RadioGroup* ClienteoServidorR;
    TM61SGrid* LListaEmpreses;
    TM61TreeView* TreeViewRecDuplicat;
    TM61TreeView* TreeViewRecDuplicatServidor;
    TM61BotoAceptar* RecuperaBtn;
    TM61BotoSalir* CancelRD;
    TM61BotoDEL* BotoDELRD;

    // Makes the controls of panels 2 to 5 (called by the creation, before the cloud items).
    void CreaControlsRecuperacio();
    // The duplicate trees and list when the window shows; the lists' heights on a resize.
    void FormShowRecuperacio();
    void FormResizeRecuperacio();
    void ConfiguraColumnesCopies();
    // The first row of the duplicate list holds a duplicate the user may restore.
    bool PrimeraFilaDuplicatValida();
    void Recupera();
    void BtInicRecCopClick();
    void BotoRecCop1Click();

    // The archive reader's questions that concern a restore.
    QString EmpresaDesti() const override;
    QString EmpresaArxiuTriat() const override;
    int DonaTipusRecuperacio() const override;
    bool DemanaClau() override;

    // The copies list (M61CSDP.LlistaCopies.cpp).
    void InstallaEventsRecuperacio();
    bool FiltraEventsRecuperacio(QObject* parObjecte, QEvent* parEvent);
    bool GridRecCopLisKeyDown(QKeyEvent* parTecla);
    // The list's rows (hidden columns too), from the first data row.
    QList<QStringList> FilesLlistaCopies() const;
    void OmpleLlistaCopies(const QList<QStringList>& parFiles);
    bool HiHaFilesMarcades() const;
    // Row parFila (from 1) is the newest copy of its group.
    bool EsCopiaMesRecent(int parFila) const;
    bool EsFitxerUsuariActual(const QString& parPrefix) const;
    void GridRecCopLisSelectCell(int parFila, int parAnterior);
    // The all-companies button in its mark ("T", 615) or unmark ("D", 616) state.
    void PosaBotoTotesEmpreses(bool parMarcar);
    void Boto2LinRecTotesEmpreses1Click();
    void RebCopiaPerCorreu();
    void BotoDELRCClick();
    void BotoF3InfCopiaSeguridadClick();

    // The duplicates list (M61CSDP.LlistaDuplicats.cpp).
    QSplitter* Splitter1 = nullptr;
    void CreaControlsDuplicats();
    void InstallaEventsDuplicats();
    void ConfiguraColumnesDuplicats();
    bool FiltraEventsDuplicats(QObject* parObjecte, QEvent* parEvent);
    // Row selection is on: a duplicate counts as chosen.
    bool SeleccioDuplicat() const;
    void PosaSeleccioDuplicat(bool parSeleccio);
    void TreeViewRecDuplicatChange(TM61TreeView* parArbre);
    QList<QStringList> FilesLlistaDuplicats() const;
    void OmpleLlistaDuplicats(const QList<QStringList>& parFiles);
    bool FilaDuplicatValida(int parFila) const;
    void LListaEmpresesSelectCell(int parFila);
    void BotoDELRDClick();
    void Splitter1Moved();

    // The restore (M61CSDP.Recupera.cpp).
    void TriaCopiaDeFila(int parFila);
    bool LlegeixCapcaleraRestore();
    void ExpandeixDadesCopia(bool parDuplicat);
    void ReservaFitxerDesti(const QString& parDesti);
    void AlliberaReserva();
    void VerificaCopiaRecuperada();
    void ColocaCopiaRecuperada(int parTipus);
    void ObreEmpresaRecuperada(bool parDuplicat, const QString& parEmpresaOrigen);
    // A copy received by e-mail: its header, data and the mail reader's folder go.
    void EsborraCopiaCorreu();
    void AlliberaCopiaCorreu();

    // Set for a single restore and for the last copy of a batch: the run ends in the end panel.
    bool FiRecuperacio = true;
    int ColumnaOrdreCopies = -1;
    bool OrdreCopiesDescendent = false;
    int ColumnaOrdreDuplicats = 0;
    bool OrdreDuplicatsDescendent = false;
    bool fOmplintLlista = false;
    bool fMovimentMarques = false;
    bool fPosicionantArbres = false;
    bool fClicTitolDuplicats = false;
    bool fRecuperacioEnLot = false;
    bool fReservaCreada = false;
    bool fCopiaAmbIndexs = false;
    // The copy chosen: header file, name, company of its name, data-exchange prefix.
    QString fFitxerCapcaleraTriada;
    QString fNomCopiaTriada;
    QString fEmpresaCopiaTriada;
    QString fPrefixQuelda;
    QString fCamiReservat;
    QStringList fAdjuntsCorreu;
    TCapcaleraRecuperacio fCapcalera;
    QList<TFitxerRecuperat> fFitxersRecuperats;
    std::shared_ptr<QFile> fFitxerReservat;
    // --- end of restores and lists ---

protected:
    void closeEvent(QCloseEvent* parEvent) override;
    void keyPressEvent(QKeyEvent* parEvent) override;
    void showEvent(QShowEvent* parEvent) override;
    void resizeEvent(QResizeEvent* parEvent) override;
    bool event(QEvent* parEvent) override;
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;
    // Closing waits for a running estimate, which closes the window once it has stopped; the
    // settings are remembered.
    void done(int parResultat) override;

private:
    void FormCreate();
    void CreaPanellFerCopia();
    void CreaPanellFerDuplicat();
    void CreaPanellProces();
    void AfegeixCarpetesNuvol();
    void PosaTitols();
    void PreparaControlsPanell(int parPanell, QWidget*& parFocus);
    void PosaItemsAbast();
    void AcabaOperacio();
    void EscriuRegistreFinal();
    void MostraRutesDades();
    QWidget* Panell(int parPanell) const;
    QList<QAbstractButton*> BotonsPanell(int parPanell) const;
    qint64 MidaEstimadaEntrada(int parIndex);
    void AvancaAnimacio();
    void EscriuRegistreArxiu();
    QString DestiCopia();
    bool CopiaEntrada(int parIndex, int& parComptador, QString& parAdrecaCorreu);
    bool GravaDescripcioEntrada(int parIndex, const QByteArray& parDescripcio);
    bool PreparaEntradaDades(int parIndex);
    bool ArxiuJaExisteix();
    QByteArray CompletaEmpresaDescripcio(const QByteArray& parDescripcio) const;
    // The mail window shown modally for an archive, and the loop that waits for it.
    QWidget* fCorreuObert = nullptr;
    class QEventLoop* fEsperaCorreu = nullptr;
    void GravaCD();
    int fAnimacio = 0;
    bool fAnimacioAturada = false;

    std::unique_ptr<TM61DUPDades> fDades;
};

// parTancant: the program is closing (else the company is being changed). Offers the main
// menu's make-duplicate command (item 10202 under 9605); true to go on, false to stay (the
// user chose "Regresar").
bool RecordaDuplicat(bool parTancant);

// A language text of the window without its hint, and one whose "%s" and "%d" are filled in order.
QString TexteCSDP(int parNumero);
QString TexteFormatatCSDP(int parNumero, const QStringList& parValors);
