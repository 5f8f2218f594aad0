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

#include <QDateTime>
#include <QDialog>
#include <QStringList>

#include <memory>

class QAbstractButton;
class QSplitter;
class TM61BotoQ9;
class QIODevice;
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
class TM61DUPDades;

// The window's modes: the operation the copy state runs.
enum : quint8 { kModeCopiaCSDP = 0, kModeDuplicatCSDP = 1, kModeRecuperaCopiaCSDP = 2, kModeRecuperaDuplicatCSDP = 3 };

class TM61CSDPF : public QDialog {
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
    // What ObreFitxerOrigen opened for the entry in hand; a fresh table is made with the window.
    std::unique_ptr<QIODevice> StreamOrigen;
    std::unique_ptr<TM61Taula> TaulaOrigen;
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

    // --- The window (M61CSDP.cpp).
    void MostraPanell(int parPanell);
    void MostraProgres(bool parAmbMides);
    void PosaMaximProgres();
    void MostraNumeroFitxer(int parNumero);
    void MostraEmpresa(const QString& parText);
    void BotoMarcarClick();
    void BotoMarcarTodoClick();
    void CalculaDiscsNecessaris();
    // Copies every file of the entry in hand to parDesti; the first one from parPrimerOrigen
    // when given (the source locked at preparation). Counts the files in parComptador.
    void CopiaFitxersAStream(QIODevice& parDesti, QIODevice* parPrimerOrigen, int& parComptador);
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
    // Writes the password header of a protected archive (five key bytes, length, password).
    void GravaCapcaleraClau(QIODevice& parStream);
    // Writes a description file; parCreat tells whether the file could be made at all.
    bool GravaDescripcio(const QString& parCami, const QByteArray& parText, bool& parCreat);

    // --- Options and remembered settings (M61CSDP.Opcions.cpp).
    void OmpleConjuntsCopia();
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
    // The operation works on the client's disk (always here: there is no data server).
    bool EsDiscClient() const { return true; }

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
    // --- end of restores and lists ---

protected:
    void closeEvent(QCloseEvent* parEvent) override;
    void keyPressEvent(QKeyEvent* parEvent) override;
    void showEvent(QShowEvent* parEvent) override;
    void resizeEvent(QResizeEvent* parEvent) override;
    bool event(QEvent* parEvent) override;
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;

private:
    void FormCreate();
    void CreaPanellFerCopia();
    void CreaPanellFerDuplicat();
    void CreaPanellProces();
    void AfegeixCarpetesNuvol();
    void PosaTitols();
    void AcabaOperacio();
    void EscriuRegistreFinal();
    void MostraRutesDades();
    QWidget* Panell(int parPanell) const;
    QList<QAbstractButton*> BotonsPanell(int parPanell) const;

    // Made with the window (shared only so that this header needs no more than the name).
    std::shared_ptr<TM61DUPDades> fDades;
};

// parTancant: the program is closing (else the company is being changed). Offers the main
// menu's make-duplicate command (item 10202 under 9605); true to go on, false to stay (the
// user chose "Regresar").
bool RecordaDuplicat(bool parTancant);
