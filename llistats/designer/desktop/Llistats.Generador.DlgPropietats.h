#pragma once

// The report designer's property dialog: a page of captions and editors for the objects
// selected in the structure tree, rebuilt whenever the selection changes. What is typed,
// ticked or chosen there is applied to every selected object at once; the frames, the band
// zones, the tree's titles and the paper follow.

#include "DesignerDialogs.h"
#include "PropertyValues.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class QScrollArea;
class tLLCombo;
class tLLGeneradorF;
class tLLImagen;
class tLLPropEditBase;
class tLLSpeedButton;

class TLLDlgPropietatsF : public QWidget, public tLLDialegPropietats {
    Q_OBJECT
public:
    TLLDlgPropietatsF(tLLGeneradorF& parGenerador, QWidget* parPare);
    ~TLLDlgPropietatsF() override;

    // tLLDialegPropietats
    QWidget* Widget() override { return this; }
    void CarregaPropietats() override;
    void CanviadaPosicioOMida(tLLSprite* parSprite, bool parX, bool parY, bool parWidth, bool parHeight) override;
    QObject* BuscaComponent(const QString& parNom) override;
    QList<QObject*> ObjectesReferenciats() override { return fObjectes; }
    bool AssignaValorPropietat(const QString& parPropietat, const QString& parValor) override;
    void EnfocaEditor(const QString& parPropietat) override;

    // The current page (a new one on every rebuild).
    QScrollArea* ScrollBox = nullptr;
    bool SemaforCarregantPropietats = false;

    // Applies a control's value to every object shown; raises EM72Error
    // "vBuscaGenerador=nil en LLObjProcessaValor" for a control of no page.
    void LLObjProcessaValor(QObject* parControl, const QString& parPropietat);
    QVariant LlegeixValorPropietat(QObject* parObjecte, const QString& parPropietat) const;
    void PosaVermellLabelsExpressionsIncorrectes(QScrollArea* parScrollBox);

    // The exit checks of expression and SQL editors.
    void EditExpressioExit(tLLPropEditBase* parEditor);
    void EditSQLExit(tLLPropEditBase* parEditor);
    void VerificaCanviExpressio(tLLPropEditBase* parEditor, bool parEsSQL);
    void BotoExpressioClick(tLLSpeedButton* parBoto);
    void BotoFontClick(tLLSpeedButton* parBoto);
    void BotoImatgeClick(tLLSpeedButton* parBoto);

    tLLGeneradorF& Generador() const { return fGenerador; }
    tLLContextValors ContextValors() const;

protected:
    void resizeEvent(QResizeEvent* parEvent) override;

private:
    QWidget* construeixPagina(QScrollArea* parPagina, const QList<tLLFilaPropietat>& parFiles, QObject* parReferencia);
    QObject* objecteReferencia() const;
    void refrescaObjecte(QObject* parObjecte);
    void refrescaEditPosicio(QObject* parObjecte, const QString& parPropietat);

    tLLGeneradorF& fGenerador;
    QList<QObject*> fObjectes;
};

// The dialog of a designer, parented to parPare (the panel it is docked in); the designer
// keeps it for as long as it lives.
std::unique_ptr<tLLDialegPropietats> CreaDialegPropietats(tLLGeneradorF& parGenerador, QWidget* parPare);

// The picture open dialog; the chosen file, empty when cancelled.
QString DemanaFitxerImatge(QWidget* parPare);
// Loads a picture file into an image item (the extension, without regard to case, tells its
// kind; the path is used as chosen). Empty when loaded or when nothing could be read; the
// reason in Spanish for a kind that cannot be loaded (enhanced metafiles).
QString CarregaImatgeDeFitxer(const QString& parFitxer, tLLImagen* parImatge);
