#pragma once

// TM61SPELCF: the spelling configuration window of the logged-in user (unit M61SPELC): the
// language (main dictionary), the options, and the three lists of the user dictionary of the
// chosen language (added words, auto-correct pairs, excluded words). OK takes the language and
// the options into the service's configuration; the lists go to the user dictionaries, which
// are saved when the window goes, with OK and with Exit alike.

#include "M61MantG.h"
#include "SpellingDictionaries.h"

#include <array>
#include <memory>

class QLabel;
class QTabWidget;
class TM61BotoAceptar;
class TM61BotoSalir;
class TM61CheckBox;
class TM61ComboBox;
class TM61Edit;
class TM61Marc;
class TM61SGrid;
class QPushButton;
class tW23CorrectorOrtografic;

class TM61SPELCF : public TM61MantGF {
    Q_OBJECT
public:
    explicit TM61SPELCF(QWidget* parOwner = nullptr);
    ~TM61SPELCF() override;

    TM61BotoAceptar* BotoAceptar;
    TM61BotoSalir* BotoSalir;
    QTabWidget* Pagecontrol;
    QWidget* TabSheetOpciones;
    QWidget* TabSheetPalAnadidas;
    QWidget* TabSheetAutoCorreccion;
    QWidget* TabSheetPalExcluidas;
    QLabel* LComboIdiomas;
    TM61ComboBox* ComboIdiomas;
    TM61Marc* MarcOpcGen;
    TM61CheckBox* CheckEscribe;
    TM61CheckBox* CheckMayDoble;
    TM61CheckBox* CheckPalRepe;
    TM61Marc* MarcIgnorar;
    TM61CheckBox* CheckIgnoraMaius;
    TM61CheckBox* CheckIgnoraPalNumeros;
    TM61CheckBox* CheckIgnoraHTML;
    TM61CheckBox* CheckIgnoraDirInternet;
    TM61CheckBox* CheckIgnoraAbrevia;
    TM61CheckBox* CheckIgnoraLineasEmpieza;
    TM61Edit* EditIgnoraLineasCaracteres;
    TM61Edit* EditPalAnadidas;
    QPushButton* BotoPalAnadidasAnadir;
    QPushButton* BotoPalAnadidasBorrar;
    TM61SGrid* LVPalAnadidas;
    TM61Edit* EditAutoCorreccionReemplazar;
    TM61Edit* EditAutoCorreccionCon;
    QPushButton* BotoAutoCorreccionAnadir;
    QPushButton* BotoAutoCorreccionBorrar;
    TM61SGrid* LVAutoCorreccion;
    TM61Edit* EditPalExcluidas;
    QPushButton* BotoPalExcluidasAnadir;
    QPushButton* BotoPalExcluidasBorrar;
    TM61SGrid* LVPalExcluidas;

    bool RetrocesConsumit = false;

    // The user dictionary of the language chosen in ComboIdiomas, opened on first need and kept
    // until the window goes; none without a language.
    tM72DiccionariUsuari* DonaDiccionariUsuari();
    // The main dictionaries offered, in the combo's order.
    const QList<tM72DiccionariPrincipal>& Disponibles() const { return fDisponibles; }

    void FormCreate();
    void CarregaParaulesAfegides();
    void CarregaParaulesExcloses();
    void CarregaAutoCorreccio();
    void ActualitzaParaulesAfegides();
    void ActualitzaParaulesExcloses();
    void ActualitzaAutoCorreccio();
    void BotoAceptarClick();
    void ComboIdiomasChange();

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;
    void resizeEvent(QResizeEvent* parEvent) override;

private:
    // One of the two one-word lists (added or excluded words).
    struct tLlistaParaules {
        TM61Edit* Edit;
        QPushButton* Afegeix;
        QPushButton* Esborra;
        TM61SGrid* Graella;
        bool Excloses;
    };
    QWidget* CreaPaginaParaules(const QString& parTitol, const QString& parText, const QString& parEtiqueta,
                                const QString& parPrefix, TM61Edit*& parEdit, QPushButton*& parAfegeix,
                                QPushButton*& parEsborra, TM61SGrid*& parGraella);
    TM61CheckBox* CreaCheck(QWidget* parPare, const QString& parNom, const QString& parText, int parY);
    void CarregaLlista(const tLlistaParaules& parLlista);
    void OrdenaGraella(TM61SGrid* parGraella, bool parParelles);
    void ActualitzaLlista(const tLlistaParaules& parLlista);
    void AfegeixParaula(const tLlistaParaules& parLlista);
    void EsborraParaula(const tLlistaParaules& parLlista);
    void AfegeixAutoCorreccio();
    void EsborraAutoCorreccio();
    void EnllacaGraella(TM61SGrid* parGraella, const std::function<QString()>& parText, bool parParelles);
    tLlistaParaules Afegides() const;
    tLlistaParaules Excloses() const;
    bool PassaPagina(int parPas);
    bool TeclaPremuda(QWidget* parControl, QKeyEvent* parTecla);
    void FormResize();

    tW23CorrectorOrtografic* fServei = nullptr;
    QList<tM72DiccionariPrincipal> fDisponibles;
    std::array<std::unique_ptr<tM72DiccionariUsuari>, 10> DiccionarisUsuari;
};
