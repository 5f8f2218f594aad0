#pragma once

// TFLlistaCamps: the modal window in which a user picks a field, a variable or a question value
// for an old report expression (conditions, formula texts, letter merge fields). It lists the
// files an evaluator knows with their fields, the report's variables and the "?"/"??" question
// values, searches any column (F3, with TFLlistaCampsB) and hands back the choice as the
// caller's expression needs it. The column wizard derives from it. Each Mostra... entry creates
// the window for one choice and frees it.

#include "FLLCAMPS.Regles.h"
#include "M61MantG.h"

#include <QStringList>

#include <array>
#include <memory>

class QLabel;
class QSpinBox;
class TAvaluadorBasic;
class TFitxerDLL;
class TLlistaAliases;
class TM61Bevel;
class TM61Boto2Lin;
class TM61BotoAceptar;
class TM61BotoF1;
class TM61BotoF3;
class TM61BotoSalir;
class TM61ComboBox;
class TM61Edit;
class TM61SGrid;

class TFLlistaCamps : public TM61MantGF {
    Q_OBJECT
public:
    explicit TFLlistaCamps(QWidget* parPare = nullptr);
    ~TFLlistaCamps() override;

    TM61Bevel* Requadre = nullptr;
    QLabel* Titol = nullptr;
    QLabel* LLlistaFitxers = nullptr;
    TM61ComboBox* LlistaFitxers = nullptr;
    TM61SGrid* Llista = nullptr;
    TM61Boto2Lin* BotoPreguntarValor = nullptr;
    TM61Edit* EditLonPreg = nullptr;
    QSpinBox* UpDownLonPreg = nullptr;
    TM61BotoF1* M61BotoF1 = nullptr;
    TM61BotoF3* M61BotoF3 = nullptr;
    TM61BotoAceptar* Aceptar = nullptr;
    TM61BotoSalir* Sortir = nullptr;

    int AmpladaFixa = 0;
    bool AmbDetalls = false;
    TAvaluadorBasic* Avaluador = nullptr;
    std::unique_ptr<TAvaluadorBasic> AvaluadorBase;
    const TFitxerDLL* FitxerIdioma = nullptr;
    bool DobleClic = false;
    QString TextEscollit;
    bool AmbPreguntarValor = false;
    bool AmbVariables = false;
    bool AmbPreguntes = false;
    TLlistaAliases* Aliases = nullptr;
    QStringList NomsFitxers;
    bool AmbEtiquetes = false;
    bool Complet = true;
    int AjudaCerca = 0;
    bool CercaActiva = false;
    int UltimaColumnaCerca = 0;
    QString TextCerca;
    int ColumnaCerca = 0;
    QStringList Variables;
    QStringList Preguntes;
    // The rows of each file entry, loaded the first time it is shown.
    QList<QList<TLiniaCampsFitxer>> CampsFitxer;
    QList<bool> CampsFitxerCarregats;
    // Hidden columns after the five visible ones (the column wizard keeps its row marks in one more).
    int ColumnesOcultes = 4;
    // The editor of headers lists only its own variables.
    bool EditorCapcaleres = false;

    // Creates a window unless parFinestra is given, shows it modally and composes the result
    // (empty after any close but OK). parAjudes: window, file list, grid, length edit, search.
    static void MostraModal(TFLlistaCamps* parFinestra, TAvaluadorBasic* parAvaluador, const TFitxerDLL* parFitxerIdioma,
                            int parX, int parY, bool parAmbVariables, const QStringList* parLlistaVariables,
                            bool parAmbPreguntarValor, bool parAmbPreguntes, bool parAmbDetalls, bool parAmbEtiquetes,
                            bool parAmbLongitud, const QString& parTextInicial, const std::array<int, 5>& parAjudes,
                            QString& parResultat);
    // The column wizard's run on its own window: compact layout, details only, its help contexts.
    static void ExecutaAssistentColumnes(TFLlistaCamps& parFinestra, TAvaluadorBasic* parAvaluador,
                                         const TFitxerDLL* parFitxerIdioma);

    // Colours, grid layout and hints (the column wizard adds its own).
    virtual void Inicialitza();
    // The entry shown (LlistaFitxersChange).
    void LlistaFitxersChange();
    // The selected entry's kind.
    TEntradaLlistaCamps EntradaSeleccionada() const;
    // Search: F3 starts or ends it; Cerca(0..3) as at opening, after the dialog, back, on.
    virtual void M61BotoF3Click();
    bool Cerca(int parMode);
    void AcabaCerca();
    virtual void AceptarClick();
    virtual void SortirClick();

protected:
    void showEvent(QShowEvent* parEvent) override;
    void resizeEvent(QResizeEvent* parEvent) override;
    void keyPressEvent(QKeyEvent* parEvent) override;
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;
    virtual void FormResize();
    virtual bool FormKeyDown(QKeyEvent* parEvent);
    virtual QColor LlistaObteColor(int parCol, int parRow);
    void CarregaFitxer(int parEntrada);
    void PosaFilesFitxer(int parEntrada);
    void PosaCapcaleresFitxer();

    QString fTextInicial;

private:
    void CreaComponents();
    // The file list's entries: the evaluator's files, the question entry, the variables entry.
    void OmpleEntrades(TAvaluadorBasic* parAvaluador, const TFitxerDLL* parFitxerIdioma, bool parAmbVariables,
                       const QStringList* parLlistaVariables, bool parAmbPreguntes);
    // What OK hands back for the name chosen, as the caller asked it.
    QString ComposaResultat(const QStringList* parLlistaVariables, bool parAmbLongitud) const;
    void FormShow();
    void MarcaCerca();
};

// The entries of the expression edits' search keys (each creates its window):
// conditions and expressions of the order, group, section and position dialogs;
void MostraLlistaCamps(TAvaluadorBasic* parAvaluador, const TFitxerDLL* parFitxerIdioma, int parX, int parY,
                       bool parAmbVariables, const QString& parTextInicial, const std::array<int, 5>& parAjudes,
                       QString& parResultat);
// the letter editor's field button (questions and lengths; variables of the caller's list);
void MostraLlistaCampsText(TAvaluadorBasic* parAvaluador, const TFitxerDLL* parFitxerIdioma, int parX, int parY,
                           const QStringList* parLlistaVariables, bool parAmbPreguntarValor, QString& parResultat);
// the letter editor's field button on table 18 (lengths);
void MostraLlistaCampsSimple(TAvaluadorBasic* parAvaluador, const TFitxerDLL* parFitxerIdioma, int parX, int parY,
                             bool parAmbVariables, QString& parResultat);
// the formula dialog's text (type code, length and decimals after the name).
void MostraLlistaCampsFormula(TAvaluadorBasic* parAvaluador, const TFitxerDLL* parFitxerIdioma, int parX, int parY,
                              bool parAmbVariables, const QString& parTextInicial, QString& parResultat);
