#pragma once

// TM72FinestraCorrectorOrtograficConfiguracio: the spell checker's language and options and the
// three lists of the user dictionary of each language (added words, auto-correct pairs, excluded
// words). Option "AddictSpell": the checker. OK writes the language and options into the
// checker; the word lists go to the user dictionaries, saved when the dialog goes (ESC keeps the
// changes of the language shown from being saved).

#include "SpellingEngine.h"
#include "ToolDialog.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QTableWidget;
class QTabWidget;
class TM72CorrectorOrtografic;

class TM72FinestraCorrectorOrtograficConfiguracio : public TM72TRAREspecialF {
    Q_OBJECT
public:
    TM72FinestraCorrectorOrtograficConfiguracio(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TM72FinestraCorrectorOrtograficConfiguracio() override;

    QTabWidget* Pagecontrol;
    QWidget* TabSheetOpciones;
    QWidget* TabSheetPalAnadidas;
    QWidget* TabSheetAutoCorreccion;
    QWidget* TabSheetPalExcluidas;
    QComboBox* ComboIdiomas;
    QGroupBox* MarcOpcGen;
    QGroupBox* MarcIgnorar;
    QCheckBox* CheckEscribe;
    QCheckBox* CheckMayDoble;
    QCheckBox* CheckPalRepe;
    QCheckBox* CheckIgnoraMaius;
    QCheckBox* CheckIgnoraPalNumeros;
    QCheckBox* CheckIgnoraHTML;
    QCheckBox* CheckIgnoraDirInternet;
    QCheckBox* CheckIgnoraAbrevia;
    QCheckBox* CheckIgnoraLineasEmpieza;
    QLineEdit* EditIgnoraLineasCaracteres;
    QLineEdit* EditPalAnadidas;
    QPushButton* BotoPalAnadidasAnadir;
    QPushButton* BotoPalAnadidasBorrar;
    QTableWidget* LVPalAnadidas;
    QLineEdit* EditAutoCorreccionReemplazar;
    QLineEdit* EditAutoCorreccionCon;
    QPushButton* BotoAutoCorreccionAnadir;
    QPushButton* BotoAutoCorreccionBorrar;
    QTableWidget* LVAutoCorreccion;
    QLineEdit* EditPalExcluidas;
    QPushButton* BotoPalExcluidasAnadir;
    QPushButton* BotoPalExcluidasBorrar;
    QTableWidget* LVPalExcluidas;

    // The user dictionary of the selected language (none without a language).
    tM72DiccionariUsuari* DiccionariSeleccionat();

protected:
    void FormCreate() override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CarregaLlistes();
    void Reordena(QTableWidget* parGraella);
    void RefrescaBotons();
    void Afegeix(int parPagina);
    void Esborra(int parPagina);
    void Accepta();
    void Cancela();
    bool JaHiEs(const QString& parParaula);

    tM72MotorOrtografic* fMotor = nullptr;
    QList<tM72DiccionariPrincipal> fDisponibles;
    std::array<std::unique_ptr<tM72DiccionariUsuari>, 10> fPropis;
    std::array<tM72DiccionariUsuari*, 10> FCustomDictionary{};
};

// Opens the dialog for the service's checker; on OK its configuration is stored for the user.
int ObreConfiguracioCorrector(TM72CorrectorOrtografic& parServei, tM72MotorOrtografic* parMotor);
