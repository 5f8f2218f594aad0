#pragma once

// tM72Edit, the typed single-line edit on which every data-entry field stands: it knows the
// data type of its value (which keys it accepts, the date and time masks, how the value is shown
// and read back), completes and checks the value when it is left, moves the focus with Enter and
// Backspace, and draws its own block caret, focus frame and inner button. The rules live in
// EditRules.h; this class applies them to a QLineEdit.

#include "EditRules.h"
#include "Money.h"

#include <QColor>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

#include <functional>

class QToolButton;

class tM72Edit : public QLineEdit {
    Q_OBJECT
    // The caret is a block (overwrite mode, masks); tests read it instead of pixels.
    Q_PROPERTY(bool CaretBloc READ CaretBloc)
public:
    explicit tM72Edit(QWidget* parent = nullptr);
    ~tM72Edit() override;

    // Events of the owner.
    using tM72ObteColors = std::function<void(tM72Edit* parSender, QColor& parFontColor, QColor& parBrushColor)>;
    using tM72EditValidaEvent = std::function<bool(tM72Edit* parSender, QString& parStringAValidar,
                                                   bool parMostrarMissatges)>;
    std::function<void(tM72Edit* parSender)> OnPulsaBusca;
    tM72ObteColors OnObteColors;
    tM72EditValidaEvent OnValida;
    tM72ValidaEvent OnValidaSegonsCamp = nullptr;
    // Run by the date picker once it is created for this edit, with the picker as sender.
    std::function<void(QObject* parSender)> OnMostraCalendari;

    QString vOriginal;
    QString TexteInicial;
    bool ReplaceModeAlEnfocar = true;
    QChar UltimKeyPressRealPolsat;
    QString CampTaula;
    int Longitud = 30;
    bool ManualINTRO = false;
    bool ManualRETRO = false;
    bool MostraCondicions = true;
    QString vBusca;
    QVariant Maxim;
    QVariant Minim;
    bool JaValidatOK = false;
    bool Majuscules = false;
    bool Minuscules = false;
    QSet<QChar> CaractersValids;
    // Completes dates and times; null: the user's working date.
    QDateTime DataDefecte;
    bool DataAcceptaDia0Mes0Any0 = false;
    bool SimulaMemo = false;
    // The whole text is selected on entry.
    bool AutoSelect = true;

    tM72TipusDada Tipus() const { return fTipus; }
    // Also sets the alignment; a time edit loses its default date, a date edit its length.
    virtual void PosaTipus(tM72TipusDada parTipus);
    bool Formatat() const { return fFormatat; }
    void PosaFormatat(bool parFormatat) { fFormatat = parFormatat; }
    int LongitudDecimals() const { return fLongitudDecimals; }
    void PosaLongitudDecimals(int parDecimals) { fLongitudDecimals = parDecimals; }
    tM72EditSetOpcions Opcions() const { return fOpcions; }
    void PosaOpcions(tM72EditSetOpcions parOpcions) { fOpcions = parOpcions; }
    bool ObligaAlineacioDreta() const { return fObligaAlineacioDreta; }
    void PosaObligaAlineacioDreta(bool parDreta);
    bool DataAmbAny4Digits() const { return fDataAmbAny4Digits; }
    // The maximum length of a date edit follows its year (10 or 8; a day-and-month edit keeps 5).
    void PosaDataAmbAny4Digits(bool parAny4);

    // The value without display formatting; writing shows a value.
    QString TextSenseFormat() const;
    void PosaTextSenseFormat(const QString& parValor);
    QString TexteInicialSenseFormat() const;
    int TextAsInteger() const;
    Money TextAsCurrency() const;
    // The current date and time when the text is no date.
    QDateTime Date() const;
    void PosaDate(const QDateTime& parData);

    // The full check: parTexteAValidar comes back as the value to keep.
    virtual bool Valida(QString& parTexteAValidar, bool parMostrarMissatges, bool parAplicarMaxMin);
    // Validates TextSenseFormat with limits applied and writes the result back.
    bool Valida(bool parMostrarMissatges);
    // Says that parText is no date, for a date edit (true); false and silent otherwise.
    bool AvisaSiNoEsData(const QString& parText);

    tM72TipusBotoDinsEdit TipusBoto() const { return fTipusBoto; }
    void PosaTipusBoto(tM72TipusBotoDinsEdit parTipus);
    QToolButton* Boto() const { return fBoto; }
    // The inner button or a drop-down key was pressed.
    virtual void PolsaBotoEdit();
    // Places the caret: a block in overwrite mode and in masks.
    virtual void ArreglaCaret();
    void PosaCaretDinsLongitud();
    bool CaretBloc() const { return fCaretBloc; }
    // 8 pixels a character plus 7, and the button's width; nothing without a maximum length.
    void RecalculaWidthSegonsMaxLen();

    // The edit's own list of items.
    QStringList ComboItems() const { return fComboItems; }
    void PosaComboItems(const QStringList& parItems) { fComboItems = parItems; }
    // The index of the first item equal to TextSenseFormat; -1 when none.
    int ComboItemIndex() const;
    void PosaComboItemIndex(int parIndex);
    // The items become the pieces of parItems separated by '|'.
    void PosaItemsAEditCombo(const QString& parItems);

    // The settings the rules read.
    tM72ConfigEdit Config() const;
    // Replaces the selection by cleaned clipboard text.
    void Enganxa();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    // What leaving the field by Enter or Backspace does; true when the key was consumed.
    virtual bool SortidaPerTecla(QKeyEvent* event, bool parEndavant);
    // The window that hears 1624 and 1625.
    QWidget* FinestraQueConte() const;

private:
    tM72EstatText Estat() const;
    void AplicaEstat(const tM72EstatText& parEstat);
    void ProcessaCaracter(QKeyEvent* event, QChar parCaracter);
    void ObreCalculadora();
    void ProcessaSortida();
    // The limits and checks of this field, as the validation rules take them.
    tM72ValidacioEdit Validacio();
    void ColocaBotoEdit();
    void AplicaAlineacio();
    void AjustaLongitudData();
    void PintaDesactivat(QPainter& parCanvas, const QColor& parFons, const QColor& parText);
    void PintaAmbTextBusca(QPainter& parCanvas, const QColor& parFons, const QColor& parText);
    void PintaMarc(QPainter& parCanvas);
    void PostaAFinestra(int parMissatge);
    // Says that the field cannot hold the number (or code) typed; the focus stays.
    void AvisaNoCap(tM72ExcesNumero parExces);
    void Avisa(const QString& parText);

    tM72TipusDada fTipus = tCaracter;
    bool fFormatat = true;
    int fLongitudDecimals = 0;
    tM72EditSetOpcions fOpcions;
    bool fObligaAlineacioDreta = false;
    bool fDataAmbAny4Digits = false;
    tM72TipusBotoDinsEdit fTipusBoto = TbCapBoto;
    QPointer<QToolButton> fBoto;
    bool fCaretBloc = false;
    bool fDecimalsMonedaAplicats = false;
    bool fSortint = false;
    // The caret was put on the last character of the full field by typing past it (not by the user).
    bool fCaretAparcat = false;
    bool fCaretAparcatAbans = false;
    // The edit is its window's focused control (set on entry, cleared on leaving, kept over window switches).
    bool fEnfocatAFinestra = false;
    QStringList fComboItems;
};

// An edit for a condition expression over the tables it names.
class tM72EditCondicions : public tM72Edit {
    Q_OBJECT
public:
    using tM72Edit::tM72Edit;
    QString Taules;
};

// An edit for a formula over the tables and variables it names.
class tM72EditFormules : public tM72Edit {
    Q_OBJECT
public:
    using tM72Edit::tM72Edit;
    QString Taules;
    QString Variables;
};
