#pragma once

// M61DEDIT: the data-aware controls of the old maintenance windows. Each shows one field of its
// data source's current record and writes a change back as soon as it is left, telling the
// window's maintenance bar (DataControlBar.h) while the record is being modified:
//   TM61DEdit   the typed edit; the edit named "CODI" finds, creates and renumbers records
//   TM61DCombo  a choice among items standing for short stored values, or free text
//   TM61DMemo   a free text field
// The rules without widgets are in M61DEDIT.Regles; the unit's file M61DEDIT.cpp holds the edit,
// M61DEDIT.Combo.cpp the combo and M61DEDIT.Memo.cpp the memo.

#include "DataControlBar.h"
#include "M61Controls.h"
#include "M61DEDIT.Regles.h"
#include "M61Edit.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>

class TM61DataSource;
class TM61Camp;

enum class TDireccioTransformaDades { tddLectura, tddEscritura };
// Converts a text between its stored and its shown form.
using TAdaptaCampEvent = std::function<QString(TDireccioTransformaDades Direccio, const QString& ATransformar)>;

// The data-aware controls' shared wiring: the link, and the window's bars told of a change.
class TM61ControlDades {
public:
    TM61FieldDataLink DataLink;
    TM61ActivaEvent OnActiva;
    bool Actualitzant = false;
};

class TM61DEdit : public TM61Edit, public TM61ControlAmbEnllac {
    Q_OBJECT
public:
    explicit TM61DEdit(QWidget* parPare = nullptr);
    ~TM61DEdit() override;

    QString DataField() const { return fDades.DataLink.FieldName(); }
    void PosaDataField(const QString& parCamp);
    TM61DataSource* DataSource() const { return fDades.DataLink.DataSource(); }
    void PosaDataSource(TM61DataSource* parFont);
    bool ReadOnlyEnllac() const { return fDades.DataLink.ReadOnly; }
    void PosaReadOnlyEnllac(bool parValor) { fDades.DataLink.ReadOnly = parValor; }
    TM61FieldDataLink& DataLink() { return fDades.DataLink; }
    TM61FieldDataLink& EnllacDades() override { return fDades.DataLink; }

    bool Actualitzant() const { return fDades.Actualitzant; }
    bool CodiValidat = false;
    bool DonantAlta = false;
    // The value this control gave the bar's last search by typed values, shown in red while set.
    QString MarcaCerca() const { return fMarcaCerca; }
    void PosaMarcaCerca(const QString& parValor);

    TAdaptaCampEvent OnAdaptaCamp;
    TM61ActivaEvent& OnActiva() { return fDades.OnActiva; }

    // The field the link is bound to; none when unbound or the table lacks it.
    std::optional<TM61Camp> DonaCamp() const;
    // Takes the type, length, decimals and handlers of the field's definition in the table list
    // (done by itself the first time the edit shows); a warning sound when the field is not
    // defined.
    void AplicaDefinicioCamp();

    // The code's acceptance while a record is inserted: true when a new record was created.
    bool ValidaCodi(bool ConfirmaAlta);
    // The code's acceptance when a new record is started by typing its code: true when it is
    // free and the bar positioned the window for it.
    bool ValidaCampEdit();
    // Tells every bar of the window that the record is (or is no longer) being modified.
    void AvisaModificat(bool Modificat);

    // The link's handlers.
    void DataChange();
    void UpdateData();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TM61ConfigEdit ConfigDades() const;
    bool TractaTeclaDades(QKeyEvent* event);
    bool TractaTeclaPreviaDades(QKeyEvent* event);
    void TractaIntroDades(QKeyEvent* event, bool& parConsumida);
    bool RenumeraCodi(const QString& parValor);
    TM61ControlDades fDades;
    QString fMarcaCerca;
    bool fDefinicioFeta = false;
};

// What Insert does in a combo: always open the list, open it only while the first item is
// selected, never open it.
enum class TOperacioAlFerIns { tINSDefecte, tINSDesplegaSiPrimer, tINSNoDesplega };

class TM61DCombo : public TM61ComboBox, public TM61ControlAmbEnllac {
    Q_OBJECT
public:
    explicit TM61DCombo(QWidget* parPare = nullptr);
    ~TM61DCombo() override;

    QString DataField() const { return fDades.DataLink.FieldName(); }
    void PosaDataField(const QString& parCamp);
    TM61DataSource* DataSource() const { return fDades.DataLink.DataSource(); }
    void PosaDataSource(TM61DataSource* parFont);
    TM61FieldDataLink& DataLink() { return fDades.DataLink; }
    TM61FieldDataLink& EnllacDades() override { return fDades.DataLink; }
    bool Actualitzant() const { return fDades.Actualitzant; }
    TM61ActivaEvent& OnActiva() { return fDades.OnActiva; }

    // The shown items; entry i of ItemsFitxer (when not empty) is the stored value of item i.
    QStringList Items() const;
    void PosaItems(const QStringList& parItems);
    QStringList ItemsFitxer() const { return fItemsFitxer; }
    void PosaItemsFitxer(const QStringList& parItems) { fItemsFitxer = parItems; }
    // The item selected when the stored value matches none; -1 selects none.
    int IndexDefecte = 0;
    // Free text: the list is the stored value alone, and the shown text is stored unchanged.
    bool TextLliure = false;
    TOperacioAlFerIns DesplegaAlFerINS = TOperacioAlFerIns::tINSDefecte;
    bool MostraItemsenDesactivat = true;
    // The stored value the bar's global-edit pass recorded; while not empty the text is red.
    QString Marca() const { return fMarca; }
    void PosaMarca(const QString& parMarca);
    // Nullable numbers: an empty value empties the field.
    bool AdmetNull = false;
    // The value this control gave the bar's last search by typed values, shown in red while set.
    QString MarcaCerca() const { return fMarcaCerca; }
    void PosaMarcaCerca(const QString& parValor);


    std::optional<TM61Camp> DonaCamp() const;
    void AplicaDefinicioCamp();
    int DonaIndexValor(const QString& Valor) const;
    int DonaIndexText(const QString& Text) const;
    void AvisaModificat(bool Modificat);

    void DataChange();
    void UpdateData();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool TractaTeclaPreviaCombo(QKeyEvent* event);
    void SeleccionaIndex(int parIndex);
    TM61ControlDades fDades;
    QStringList fItemsFitxer;
    QString fMarca;
    QString fMarcaCerca;
    bool fDefinicioFeta = false;
};

class TM61DMemo : public TM61Memo, public TM61ControlAmbEnllac {
    Q_OBJECT
public:
    explicit TM61DMemo(QWidget* parPare = nullptr);
    ~TM61DMemo() override;

    QString DataField() const { return fDades.DataLink.FieldName(); }
    void PosaDataField(const QString& parCamp);
    TM61DataSource* DataSource() const { return fDades.DataLink.DataSource(); }
    void PosaDataSource(TM61DataSource* parFont);
    TM61FieldDataLink& DataLink() { return fDades.DataLink; }
    TM61FieldDataLink& EnllacDades() override { return fDades.DataLink; }
    bool Actualitzant() const { return fDades.Actualitzant; }
    TM61ActivaEvent& OnActiva() { return fDades.OnActiva; }

    std::optional<TM61Camp> DonaCamp() const;
    void AvisaModificat(bool Modificat);

    void DataChange();
    void UpdateData();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    TM61ControlDades fDades;
    bool fCarregant = false;
};

// The shared behaviour of the data controls (M61DEDIT.cpp).
// The bars of the control's window told that the record is (or is no longer) being modified,
// skipping a bar while the window's active control is its OK button (TM61BotoAceptar) and the
// bar is in its just-created state; their INS buttons disabled.
void AvisaBarresModificat(QWidget* parControl, bool parModificat, const std::function<bool()>& parOmetBarra = {});
// Whether the user may edit the control on entry; when not, the bar takes bPeu and its OK button
// the focus.
bool ComprovaAccesEntrada(QWidget* parControl, TM61FieldDataLink& parEnllac);
// The language text of the bar's title (its parent's Tag), for messages 171.
QString TitolBarra(TM61BarraControlsDades* parBarra);
// Puts the record in edit mode, assigns the value through parAssigna, posts; re-reads the record
// when it cannot enter edit mode. A refused value is reported naming the field and the control
// keeps it (answer false); true when written.
bool EscriuCampRegistre(QWidget* parControl, TM61FieldDataLink& parEnllac, const std::function<void(TM61Camp&)>& parAssigna);
