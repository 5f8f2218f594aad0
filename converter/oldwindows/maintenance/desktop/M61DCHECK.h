#pragma once

// The data-aware check box and radio group of the old maintenance windows: a table field bound
// to a choice, written straight into the table when it is left while the table is browsing, and
// left alone when the user leaves through the cancel button.
//   TM61DCheckBox    stores ValueChecked or ValueUnChecked
//   TMD61RadioGroup  stores the entry of Values of the chosen item

#include "M61Controls.h"
#include "M61DEDIT.h"

#include <QStringList>

class TM61DataSource;

class TM61DCheckBox : public TM61CheckBox, public TM61ControlAmbEnllac {
    Q_OBJECT
public:
    explicit TM61DCheckBox(QWidget* parPare = nullptr);
    ~TM61DCheckBox() override;

    QString DataField() const { return fEnllac.FieldName(); }
    void PosaDataField(const QString& parCamp);
    TM61DataSource* DataSource() const { return fEnllac.DataSource(); }
    void PosaDataSource(TM61DataSource* parFont);
    bool ReadOnlyEnllac() const { return fEnllac.ReadOnly; }
    void PosaReadOnlyEnllac(bool parValor) { fEnllac.ReadOnly = parValor; }
    TM61FieldDataLink& DataLink() { return fEnllac; }
    TM61FieldDataLink& EnllacDades() override { return fEnllac; }
    QString ValueChecked = QStringLiteral("S");
    QString ValueUnChecked = QStringLiteral("N");
    TM61ActivaEvent OnActiva;
    // The value this control gave the bar's last search by typed values, shown in red while set.
    QString MarcaCerca() const { return fMarcaCerca; }
    void PosaMarcaCerca(const QString& parValor);

    // Takes the activation routine of the field's definition (done the first time it shows); a
    // warning sound when the field is not defined.
    void AplicaDefinicioCamp();
    void SetChecked(bool parValor) override;

    void DataChange();
    void UpdateData();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TM61FieldDataLink fEnllac;
    QString fMarcaCerca;
    bool fMarcatEntrada = false;
    bool fActualitzant = false;
    bool fCarregant = false;
    bool fDefinicioFeta = false;
};

class TMD61RadioGroup : public TM61RadioGroup, public TM61ControlAmbEnllac {
    Q_OBJECT
public:
    explicit TMD61RadioGroup(QWidget* parPare = nullptr);
    ~TMD61RadioGroup() override;

    QString DataField() const { return fEnllac.FieldName(); }
    void PosaDataField(const QString& parCamp);
    TM61DataSource* DataSource() const { return fEnllac.DataSource(); }
    void PosaDataSource(TM61DataSource* parFont);
    bool ReadOnlyEnllac() const { return fEnllac.ReadOnly; }
    void PosaReadOnlyEnllac(bool parValor) { fEnllac.ReadOnly = parValor; }
    TM61FieldDataLink& DataLink() { return fEnllac; }
    TM61FieldDataLink& EnllacDades() override { return fEnllac; }
    // The stored text of each item, by item index.
    QStringList Values() const { return fValues; }
    void PosaValues(const QStringList& parValues) { fValues = parValues; }

    void DataChange();
    // Raises EM72Error "TMD61RadioGroup : Elemento no incluido en lista Values" when the chosen
    // item has no entry in Values.
    void UpdateData();

protected:
    bool eventFilter(QObject* parObjecte, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    // The focus came to one of the group's buttons from outside, or left them all.
    void Entra();
    void Surt();
    TM61FieldDataLink fEnllac;
    QStringList fValues;
    int fIndexEntrada = -1;
    bool fActualitzant = false;
    bool fDins = false;
};
