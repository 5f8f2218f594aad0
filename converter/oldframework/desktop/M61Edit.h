#pragma once

// TM61Edit, the old windows' single-line typed edit: a line edit that carries a value type
// (text, numbers, money, sub-account, date, time), filters keys and lays out dates and times
// on their mask through the rules of M61Edit.Regles, checks its value when it is left, moves the
// focus with Enter and Backspace, hands the window's keys to its button bars, and paints itself
// in the framework's colours with a two-pixel focus frame and a block caret in overwrite mode.

#include "FieldDictionary.h"
#include "M61Edit.Regles.h"

#include <QColor>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>

#include <functional>

class QKeyEvent;
class QPainter;
class QToolButton;
class tM61EditcF;

// An old-framework message to a window (1894 spelling, 1895 and 1896 the memo's parent, 2150
// close the hint), posted as an event; the window reads Missatge and Parametre.
class TM61MissatgeEvent : public QEvent {
public:
    TM61MissatgeEvent(int parMissatge, qintptr parParametre);
    static QEvent::Type Tipus();
    int Missatge;
    qintptr Parametre;
};

// The colour of focus frames and check-box focus marks: $C56A31 with themes, else navy.
QColor DonaColorVoraControls();
// The framework's colours of edits and of disabled controls.
QColor ColorFonsEdicioM61();
QColor ColorTextEdicioM61();
QColor ColorFonsDesactivatM61();
QColor ColorTextDesactivatM61();
// The edit font of the global module ("VeltronaFX8" 9 unless the module says otherwise).
QFont FontEdicioM61();
// The inner button's glyph of a kind ("EDBOTOVERIF", "EDBOTODOWN"), its bottom-left pixel's
// colour transparent.
QPixmap GlifBotoIntern(TM61TipusBotoDinsEdit parTipus);
// The two-pixel frame of a focused control, in DonaColorVoraControls.
void PintaMarcFocusM61(QPainter& parCanvas, const QRect& parRectangle);
// The outline of the old canvas's rectangle (left, top, right, bottom; right and bottom outside
// it) as a 1-pixel QPainter::drawRect takes it.
QRect RectangleExclusiu(int parEsquerra, int parDalt, int parDreta, int parBaix);

// The next (or previous) control of the parent's tab order, nested controls included, that can
// take the focus: wraps round at the ends, skips the grids' in-place editors and, from a radio
// group, its own buttons. Null when there is none.
QWidget* DonaControlSeguent(QWidget* parPare, QWidget* parActual, bool parEndavant);
// The parent's controls in tab order, nested controls included.
QList<QWidget*> OrdreTabulacioM61(QWidget* parPare);
// Ctrl+P (spelling while typing) and Ctrl+O (check now) posted to the main window; true when handled.
bool TractaDreceresOrtografia(const QKeyEvent* parTecla);
// Posts an old-framework message to the main window, when there is one.
void PostaMissatgePrincipalM61(int parMissatge, qintptr parParametre);

class TM61Edit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(bool CaretBloc READ CaretBloc)
public:
    explicit TM61Edit(QWidget* parPare = nullptr);
    ~TM61Edit() override;

    using TW18ObteColors = std::function<void(TM61Edit* Sender, QColor& FontColor, QColor& BrushColor)>;
    using TM61EditEvent = std::function<void(TM61Edit* Sender)>;

    TM61TipusEdit EditTipus() const { return fTipus; }
    // Writing tHora clears DataDefecte.
    void PosaEditTipus(TM61TipusEdit parTipus);
    quint8 Decimals() const { return fDecimals; }
    void PosaDecimals(quint8 parDecimals) { fDecimals = parDecimals; }
    TM61TipusBotoDinsEdit TipusBoto() const { return fTipusBoto; }
    void PosaTipusBoto(TM61TipusBotoDinsEdit parTipus);
    QToolButton* BotoIntern() const { return fBotoIntern; }
    bool Bloquejat() const { return fBloquejat; }
    // Locked: enabled to the program, but the edit takes no focus and shows greyed text.
    void PosaBloquejat(bool parBloquejat);
    void PosaMajuscules(bool parMajuscules) { Majuscules = parMajuscules; }

    TM61ValidaEvent OnValida;
    TM61EditEvent OnPulsaTab;
    TM61EditEvent OnPulsaBusca;
    TW18ObteColors OnObteColors;
    // Enter and Backspace go to the window's key handlers and the focus does not move.
    bool ManualIntroRetro = false;
    bool MostraCondicions = true;
    bool AutoSelect = true;

    QString CaractersPermesos;
    bool Majuscules = false;
    m61::TDateTime DataDefecte = 0;
    bool AlineaDreta = false;
    bool PintaColorFix = false;
    QColor ColorFix = Qt::white;
    bool ColorsPropis = false;
    bool SenseCursor = false;
    // The text when the focus arrived.
    QString TextEntrada;
    // Set while the keyboard's date calendar is open; the calendar clears it.
    bool CalendariObert = false;

    // Shared by every edit and memo: on at each focus entry, toggled by Insert.
    static bool ModeSobreescriure;
    // The calculator on "+" in numbers and the date calendar on "+" and Down; set by the windows
    // that provide them.
    static std::function<void(TM61Edit* Edit)> OnObreCalculadora;
    static std::function<void(TM61Edit* Edit)> OnObreCalendari;
    // Before a date edit's calendar pop-up shows: the opener may set its options.
    std::function<void(tM61EditcF* Calendari)> OnAbansCalendari;

    TM61ConfigEdit Config() const;
    TM61EstatEdit Estat() const;
    void AplicaEstat(const TM61EstatEdit& parEstat);
    // DonaValorEdit and PosaValorEdit of this edit.
    QString Valor() const;
    void PosaValor(const QString& parValor);
    void EsborraSeleccioDataHora();
    // The clipboard text filtered for this edit and inserted; the clipboard is left as it was.
    void EnganxaText();
    virtual void MostraCursor();
    bool CaretBloc() const { return fCaretBloc; }
    // Enables the window's insert, start and end buttons as the selection allows.
    void ActivaBotoINS(bool parValor);
    void ActivaBotoINI(bool parValor);
    void ActivaBotoFIN(bool parValor);
    // The window's insert button pressed while this edit has the focus: the Insert key's work.
    // True when it cleared a whole selection (the button then disables itself).
    bool InsercioDesDelBoto();

signals:
    // The platform's exit notification: the value was accepted when the focus left.
    void Sortida();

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
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Enter or the Backspace that leaves the field; true when the key was consumed.
    virtual bool SortidaPerTecla(QKeyEvent* event, bool parEndavant);

private:
    bool TractaTeclaPrevia(QKeyEvent* event);
    void TeclejaCaracter(QKeyEvent* event, QChar parTecla);
    bool DeixaPassarIniciFinal(int parTecla) const;
    // The F3 button of the list window ("M61LLISTF") follows a searching edit's focus.
    void ActivaBotoF3Llista(bool parValor);
    void ColocaBotoIntern();
    void PosaGlifBotoIntern(TM61TipusBotoDinsEdit parTipus);
    void AplicaAlineacio();
    void PintaPropi(QPainter& parCanvas);

    TM61TipusEdit fTipus = TM61TipusEdit::tCaracter;
    quint8 fDecimals = 0;
    TM61TipusBotoDinsEdit fTipusBoto = TM61TipusBotoDinsEdit::TbCapBoto;
    QPointer<QToolButton> fBotoIntern;
    bool fBloquejat = false;
    bool fCaretBloc = false;
    bool fTornantAlCamp = false;
};
