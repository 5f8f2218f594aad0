#pragma once

// TM61CUSMFF, the maintenance window " Configurar Terminal Usuario" of a user's terminal settings
// in the users file: on "Identificación" the language, work-date mode, Shift+F2 to Shift+F8 keys,
// the eight shortcut icons and the input fields' colours; on "Impresión" the two printers, their
// modes, text fonts, listing languages, centring offsets and the list fonts (M61CUSMF.Impressio.cpp).
// A supervisor edits every user, anyone else only himself; what changes in the current user's
// record takes effect at once in the running program. The rules are in ../M61CUSMF.Regles.h.

#include "M61CUSMF.Regles.h"
#include "M61DEDIT.Regles.h"
#include "M61MANTR.h"
#include "M61TAULA.h"

#include <QMap>

#include <array>

class QComboBox;
class QLabel;
class QSpinBox;
class QToolButton;
class TM61Boto2Lin;
class TM61CheckBox;
class TM61Descripcio;
class TM61Marc;
class TM61RadioGroup;

class TM61CUSMFF : public TTM61MANTR {
    Q_OBJECT
public:
    explicit TM61CUSMFF(QWidget* parPare = nullptr);
    ~TM61CUSMFF() override;

    TM61Taula M61US;

    // Identification sheet.
    QLabel* LUsuari;
    TM61DEdit* Contrasenya;
    TM61Marc* MarcOperacio;
    TM61RadioGroup* Idioma;
    TM61RadioGroup* CanviData;
    TM61Marc* MarcTecles;
    std::array<TM61DEdit*, 7> Tecles {};          // TeclaF2 .. TeclaF7, then UltimEdit (Shift+F8)
    std::array<QToolButton*, 8> SpeedButtons {};  // SpeedButton5 .. SpeedButton12
    TM61Marc* MarcPantalla;
    QLabel* MostraActius;
    QLabel* MostraInactius;
    std::array<TM61Boto2Lin*, 4> BotonsColor {};  // BotoCTCA, BotoCFCA, BotoCTCI, BotoCFCI
    TM61Boto2Lin* BotoRestaurar;

    // Printing sheet (M61CUSMF.Impressio.cpp), by printer (0 printer 1, 1 printer 2).
    QWidget* FullaImpressio;
    TM61Descripcio* DescripcioImpressio;
    std::array<TM61Marc*, 2> MarcImpressora {};
    std::array<QComboBox*, 2> NomImp {};
    std::array<TM61RadioGroup*, 2> ModoImp {};
    std::array<QComboBox*, 2> FonTxtImp {};
    std::array<QLabel*, 2> LFonTxtImp {};
    std::array<TM61RadioGroup*, 2> IdiomaLlistesImp {};
    std::array<QSpinBox*, 2> MEsqImp {};
    std::array<QSpinBox*, 2> MSupImp {};
    std::array<TM61CheckBox*, 2> CheckColorImp {};
    std::array<TM61CheckBox*, 2> CheckMembret {};
    std::array<TM61CheckBox*, 2> CheckPautado {};
    std::array<QToolButton*, 2> BtnCentraImpre {};
    std::array<TM61Boto2Lin*, 3> BotoFontsImp {};  // N, C, E
    std::array<QLabel*, 3> DescripcioFont {};
    std::array<QLabel*, 3> MidaFont {};

    bool ImpressoresCanviades = false;

    // The user of the record shown is the one running the program.
    bool EsUsuariActual();
    void MostraDadesPantalla();
    void ActivaControlsUsuari(bool parActiva);
    // The colour dialog for a sample ('T' its text, 'F' its background) stored in the field.
    void TriaColor(QLabel* parMostra, QChar parTextOFons, const QString& parCamp);
    void AplicaFontsIColorsUsuari();
    void AplicaColorsFinestresObertes();
    void ActualitzaBotonsUsuari();
    void TancaFinestra();
    // Stores the icon order of the eight buttons.
    void SpeedButtonClick();
    // The chooser of the operation a button runs (right button).
    void SpeedButtonMouseDown(int parBoto, Qt::MouseButton parBotoRatoli);
    void IdiomaClick(QObject* parSender);
    void BotoRestaurarClick();
    // The initial values of the active sheet's visible and enabled controls into the record.
    virtual void PreparaGravacio();
    bool M61MantBotonsActivaBotons(TM61PosaBotons parMode);

    // Printing sheet.
    void CarregaLlistaImpressores();
    void CarregaFontsImpressora(int parImpressora);
    void NomImpChange(int parImpressora);
    void ModoImpClick();
    void FonTxtImpChange(int parImpressora);
    void IdiomaLlistesImpClick();
    void CheckImpClick();
    void MostraMarges();
    void GravaMarges();
    void TriaFontLlistat(int parFont);
    void AplicaImpressoresUsuari();
    void BtnCentraImpreClick(int parImpressora);
    void M61USBeforePost();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    void CreaFullaIdentificacio();
    void CreaTecles();
    void CreaIcones();
    void CreaMostresColor();
    void ConnectaRadios();
    void CreaFullaImpressio();
    void MostraDadesImpressio();
    void PreparaGravacioImpressio();
    void AplicaModeImpressores();
    // Writes the fields into the record and posts it (waiting for its lock); false when the
    // record could not be edited, the window then showing the stored values again.
    bool GravaCamps(const QMap<QString, QString>& parCamps);
    QString Camp(const QString& parCamp);
    void PosaCapcalera();
    bool fPreparada = false;
    bool fMostrant = false;
    bool fDinsActivaBotons = false;
};

// The window while it is open (the main window's variable).
extern TM61CUSMFF* FinestraConfiguracioUsuari;

// Recolours the form's input controls with the current user's colours.
void AplicaColorsFinestra(QWidget* parForm);
// Shows the current user's own record in the open window (a user who is not a supervisor).
void PosicionaUsuariActual(TM61CUSMFF* parFinestra);
// Closes every open user configuration and new-user window (the change of user).
void TancaFinestresUsuaris();
