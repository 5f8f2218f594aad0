#pragma once

// TM72MantTerminalMFF: the terminal window, the working set-up kept in a user's USUARIOS row:
// screen language, working date, the tiles F5 to F12, the programmable keys, the field colours
// and, on its printing tab, the printer with tray, language, letterhead, ruled paper and colour.
// A supervisor sees every user; anyone else only his own row. Tile and colour changes are saved
// at once; a change to the logged-in user's own row takes effect in the program at once.

#include "M72.Finestres.MantenimentR.h"

#include <QPointer>

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class tM72CheckBox;
class tM72ComboBox;
class tM72CUSMFF_B;
class tM72Descripcio;
class tM72RadioGroup;
class tM72ServeiImpressores;
class tM72SpeedButton;

class TM72MantTerminalMFF : public TM72MANTRF {
    Q_OBJECT
public:
    TM72MantTerminalMFF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);

    // The printers and their bins (the system's; tests put their own before opening).
    static std::shared_ptr<tM72ServeiImpressores>& ServeiImpressores();
    // The tile chooser: key, picture in and out; true on OK (tests replace it).
    static std::function<bool(int parTecla, int& parValor)>& EscollirIcona();
    // The colour dialog: the colour in and out; true on OK (tests replace it).
    static std::function<bool(QColor& parColor, QStringList& parPersonalitzats)>& DemanaColor();

    tM72Descripcio* DescrNomUsu;
    tM72Label* DetallNomTerminal;
    tM72RadioGroup* Idioma;
    tM72RadioGroup* CanviData;
    tM72SpeedButton* SpeedButtons[8];
    tM72Edit* EditIcones;
    tM72Edit* Tecles[7];
    tM72Edit* EditColorActTx;
    tM72Edit* EditColorActFo;
    tM72Edit* EditColorInactTx;
    tM72Edit* EditColorInactFo;
    QLabel* LabelActius;
    QLabel* LabelInactius;
    QPushButton* BotoCTCA;
    QPushButton* BotoCFCA;
    QPushButton* BotoCTCI;
    QPushButton* BotoCFCI;
    QWidget* TabImpresion;
    tM72ComboBox* ComboImpressora;
    tM72ComboBox* ComboSafata;
    tM72Edit* EditSafata;
    tM72RadioGroup* RadioGroupIdioma;
    tM72CheckBox* CheckMembrete;
    tM72CheckBox* CheckPautat;
    tM72CheckBox* CheckColor;
    QStringList LlistaColorsPersonalitzats;

    void ObraTaules() override;
    void PosaTotEnBlanc() override;
    void NotificacioLecturaRegistre() override;
    // After a save of the logged-in user's own row: his language, tiles and colours at once.
    int GravaSiCal(bool parPreguntar, bool parForzarGravacio) override;
    bool EsPestanyaManteniment() const override;
    void CarregaIdioma() override;

    // Tile k (5 to 12): the right button chooses its command, the left one makes it the pressed
    // tile (again: none); either is saved at once.
    void TileClick(int parTecla, bool parBotoDret);
    // Colour button: 0 active text, 1 active background, 2 inactive text, 3 inactive background.
    void ColorClick(int parQuin);
    // The initial values of the shown tab's group, after the question.
    void ReiniciaClick();
    void OmpleSafates();

protected:
    void FormCreate() override;
    void OmpleLlistaObjectes() override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void DistribueixMant() override;
    void PageControlChange() override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    tM72CUSMFF_B* Logica() const;
    bool EsUsuariPropi() const;
    void CarregaTiles();
    void RefrescaMostres();
    void RefrescaTitol();
    void AplicaCanvisPropis();
    void MostraFilaPropia();
    void GravaAra();
};

extern QPointer<TM72MantTerminalMFF> M72MantTerminalMFF;
