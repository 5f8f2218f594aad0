#pragma once

// TM61NUSMFF, the maintenance window " Crear / Borrar Usuarios" of the users file: a user's code,
// name, entry password, mail accounts and the folder of the mail and fax spool; users are added
// (with a new user's settings and the current folders) and deleted here, never the first one.
// The import button brings another program's users (TM61IUSFF). Opened from the old main
// window's "Crear / Borrar Usuarios".

#include "M61MANTR.h"
#include "M61MANTB.Regles.h"
#include "M61TAULA.h"

class QPushButton;
class TM61Boto2Lin;
class TM61Marc;

class TM61NUSMFF : public TTM61MANTR {
    Q_OBJECT
public:
    explicit TM61NUSMFF(QWidget* parPare = nullptr);
    ~TM61NUSMFF() override;

    TM61Taula M61US;
    TM61DEdit* Contrasenya;
    TM61Marc* MarcCorreu;
    TM61DEdit* DireccionEMail;
    TM61DEdit* ServidorSMTP;
    TM61DEdit* UsuarioSMTP;
    TM61DEdit* ContrasenyaSMTP;
    TM61DEdit* ServidorPOP3;
    TM61DEdit* UsuarioPOP3;
    TM61DEdit* ContrasenyaPOP3;
    TM61Marc* MarcPostra;
    QPushButton* PanellComboCarpetaPOSTRA7;
    TM61Boto2Lin* BotoIMPORTAR;

    bool ImportacioPossible = false;

    bool M61MantBotonsDonarAlta();
    bool M61MantBotonsClickBorra();
    bool M61MantBotonsCrearPerRef();
    bool M61MantBotonsCanviarCodi();
    bool M61MantBotonsActivaBotons(TM61PosaBotons parMode);
    void BotoIMPORTARClick();
    void UltimEditChange();
    void UltimEditExit();
    void UltimEditPulsaBusca();
    void PanellComboCarpetaPOSTRA7Click();
    void ExecutaBotoF4();
    virtual void PreparaGravacio() {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreaControls();
    bool EsUsuariActual() const;
};

// The window while it is open (the main window's variable).
extern TM61NUSMFF* FinestraNouUsuari;
