#pragma once

// The on-screen controls of a table's extra fields, built from its layout: in a maintenance
// window as bound data controls, in the extra-fields designer as plain ones.

#include "M72.CampsExtra.Tipus0.h"
#include "StoredValueCombo.h"

#include <QColor>
#include <QWidget>

class QScrollArea;
class tM72Label;
class tM72Memo;
class tM72Pagecontrol;

// The titled, rounded frame of an extra-fields tab.
class tM72MarcCampsExtra : public QWidget {
    Q_OBJECT
public:
    explicit tM72MarcCampsExtra(QWidget* parent = nullptr);
    QColor ColorMarc() const { return fColorMarc; }
    // Repaints only on a change.
    void SetColorMarc(const QColor& parColor);
    QString Caption() const { return fCaption; }
    void PosaCaption(const QString& parCaption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fColorMarc;
    QString fCaption;
};

// Marks the value-list combos of extra fields.
class tM72cExtraComboDisseny : public tM72ComboBox {
    Q_OBJECT
public:
    using tM72ComboBox::tM72ComboBox;
};

// The container of an extra-fields tab's controls (the "scrollbox" of the tab).
QWidget* ContenidorScrollBox(QScrollArea* parScrollBox);

// The controls of one tab of the layout into its scroll box (the entry's fPtrControl).
void ConstrueixControlsCampsExtra(bool parDisseny, tM72cExtraControlScrollbox& parEntrada,
                                  const tM72cExtraEstructura& parEstructura, tM72cExtraControls& parControls);
QWidget* CreaControlCampExtra(bool parDisseny, tM72cExtraControlScrollbox& parEntrada,
                              const tM72cExtraEstructura& parEstructura, tM72cExtraControl& parControl);
bool DonaEstructuraCampExtra(const QString& parNomCamp, const tM72cExtraEstructura& parEstructura, QChar& parTipus,
                             int& parLongitud, int& parDecimals, QString& parPredefinit);
void OrdenaTabulacioCampsExtra(QWidget* parContenidor);
void PosaColorMarcPestanyesExtra(tM72Pagecontrol* parPageControl, const QColor& parColor);

// Shows, hides, creates and places the observation memos of a maintenance window's first tab
// for the table's observations columns (empty names: none); a column already shown by an
// extra-field memo of the layout (parControls, none allowed) is not shown twice.
void PosicionaCampsMemoOBSERVACIOaPanelPrimeraPestanya(const tM72cExtraControls* parControls, QWidget* parPanelOBSERVACIO,
                                                        const QString& parNomCampMemoOBSERVACIO,
                                                        tM72Label* parLabelOBSERVACIO, tM72Memo* parMemoOBSERVACIO,
                                                        const QString& parNomCampMemoOBSERVACIO2,
                                                        tM72Label*& parLabelOBSERVACIO2, tM72Memo*& parMemoOBSERVACIO2);
