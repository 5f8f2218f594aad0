#pragma once

// M61BOTO: the old framework's standard buttons. Every picture comes from one shared table
// (tImatgeaPosar, M61BOTO.Imatges.h) loaded once at start-up; the buttons draw, switch their
// focus pictures, repeat their click while held (the record buttons) and pass their keys to
// the framework's key routing first.
//   TM61BotoQ9Llarg and its four kinds   102 x 34 wide buttons of the message dialog
//   TM61BotoQ9 and its four kinds        34 x 34 focusable picture buttons (exit, accept...)
//   TM61SpeedBotoQ9 and its twelve kinds 34 x 34 function-key buttons of the button bars
//   TM61BotoFn                           34 x 34 button whose picture a window chooses
//   TM61Boto2Lin                         102 x 34 two-line caption with a big letter

#include "M61BOTO.Imatges.h"

#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

class QKeyEvent;

// ---- The shared picture table

// Loads the 117 pictures (the high-colour "X" set unless parColor16) and the five grid
// pictures; answers the names found in neither set. Called again, it reloads.
QStringList CarregaImatgesM61(bool parColor16 = false);
void AlliberaImatgesM61();
// The picture of a value; empty for tCap and before loading.
QPixmap ImatgeM61(tImatgeaPosar parImatge);
// A grid picture by its name (NomsImatgesGridM61); empty when missing.
QPixmap ImatgeGridM61(const QString& parNom);
// The two pictures of the point-of-sale button, empty until that button fills them.
QPixmap& ImatgeTPVM61(int parIndex);

// ---- What the buttons read of the framework

// The look the buttons draw for, set at start-up by the framework's look routines.
struct tM61AspecteBotons {
    bool TemesActius = true;  // the platform draws themed buttons
    bool Color16 = false;     // 16-colour mode: no key pictures, platform layouts
};
extern tM61AspecteBotons M61AspecteBotons;
// The framework's key routing, called first with every key a windowed button receives; true
// when it handled the key. Set by the framework's start-up.
extern std::function<bool(QWidget* Control, QKeyEvent* Tecla)> OnTractaTeclaControl;
// Shows the help of a context (0 shows context 1 for the F1 button). Set by the help viewer.
extern std::function<void(int Context)> OnMostraAjudaContext;

// A control's help context: its dynamic property "HelpContext", 0 when none.
int ContextAjuda(const QObject* parControl);

// ---- What a kind of button sets before its base builds it

struct tM61DefinicioBoto {
    tImatgeaPosar TipusImatge = tCap;
    tImatgeaPosar ImatgeTecla = tCap;  // the key picture; tCap none
    QString Etiqueta;                  // short name kept by the button
    int Tag = 0;                       // the language text of its caption
    bool RepeticioAutomatica = false;
    int Amplada = 34;
    int Alcada = 34;
};

// The press-and-hold repetition of the record buttons: 500 ms after the press, then every
// 100 ms, the button's click runs while it is enabled; a disabled button stops repeating.
class tM61RepeticioBoto : public QObject {
    Q_OBJECT
public:
    explicit tM61RepeticioBoto(QAbstractButton* parBoto);
    void Comenca();
    void Atura();
    // The timer while the button is held; null otherwise.
    QTimer* Temporitzador() const { return fTemporitzador.get(); }
    // One tick of the timer (tests drive it).
    void Tic();
    // Whether the button's click has a handler (the button answers it).
    std::function<bool()> TeGestorClic;
    // Extra condition of a repeated click (TM61BotoAnterior: the button has the focus).
    std::function<bool()> CondicioAddicional;

private:
    QAbstractButton* fBoto;
    std::unique_ptr<QTimer> fTemporitzador;
};

// ---- Wide buttons

class TM61BotoQ9Llarg : public QPushButton {
    Q_OBJECT
public:
    explicit TM61BotoQ9Llarg(QWidget* parPare = nullptr);
    tImatgeaPosar TipusImatge() const { return fDefinicio.TipusImatge; }
    bool AcceptaFletxes = true;
    // The result that closes its dialog when clicked; 0 none.
    int ModalResult = 0;
    // Shows its picture (or none).
    void MostraGlyph(bool parMostra);

protected:
    TM61BotoQ9Llarg(const tM61DefinicioBoto& parDefinicio, QWidget* parPare);
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Inicialitza();
    tM61DefinicioBoto fDefinicio;
};

class TM61BotoOkLlarg : public TM61BotoQ9Llarg {
    Q_OBJECT
public:
    explicit TM61BotoOkLlarg(QWidget* parPare = nullptr);
};
class TM61BotoCancelLlarg : public TM61BotoQ9Llarg {
    Q_OBJECT
public:
    explicit TM61BotoCancelLlarg(QWidget* parPare = nullptr);
};
class TM61BotoRetryLlarg : public TM61BotoQ9Llarg {
    Q_OBJECT
public:
    explicit TM61BotoRetryLlarg(QWidget* parPare = nullptr);
};
class TM61BotoPRNLlarg : public TM61BotoQ9Llarg {
    Q_OBJECT
public:
    explicit TM61BotoPRNLlarg(QWidget* parPare = nullptr);
};

// ---- Square focusable picture buttons

class TM61BotoQ9 : public QPushButton {
    Q_OBJECT
public:
    explicit TM61BotoQ9(QWidget* parPare = nullptr);
    ~TM61BotoQ9() override;

    tImatgeaPosar TipusImatge() const { return fDefinicio.TipusImatge; }
    tImatgeaPosar ImatgeTecla() const { return fDefinicio.ImatgeTecla; }
    QString Etiqueta() const { return fDefinicio.Etiqueta; }
    bool AcceptaFletxes = false;
    int ModalResult = 0;
    bool RepeticioAutomatica() const { return fDefinicio.RepeticioAutomatica; }
    void PosaRepeticioAutomatica(bool parRepeticio) { fDefinicio.RepeticioAutomatica = parRepeticio; }
    tM61RepeticioBoto& Repeticio() { return *fRepeticio; }

    tImatgeaPosar DibuixEnfocat() const { return fDibuixEnfocat; }
    tImatgeaPosar DibuixDesEnfocat() const { return fDibuixDesEnfocat; }
    void SetDibuixEnfocat(tImatgeaPosar parValor);
    void SetDibuixDesEnfocat(tImatgeaPosar parValor);
    // The picture the button shows now.
    tImatgeaPosar ImatgeMostrada() const { return fMostrada; }

protected:
    TM61BotoQ9(const tM61DefinicioBoto& parDefinicio, QWidget* parPare);
    // Connections of the button's own click to itself (not a window's handler).
    int ConnexionsPropies = 0;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // The picture on receiving and on losing the focus; the base keeps the overrides.
    virtual tImatgeaPosar ImatgeEnfocat() const;
    virtual tImatgeaPosar ImatgeDesenfocat() const;
    void Mostra(tImatgeaPosar parImatge);

private:
    void Inicialitza();
    tM61DefinicioBoto fDefinicio;
    tImatgeaPosar fDibuixEnfocat = tCap;
    tImatgeaPosar fDibuixDesEnfocat = tCap;
    tImatgeaPosar fMostrada = tCap;
    std::unique_ptr<tM61RepeticioBoto> fRepeticio;
};

class TM61BotoSalir : public TM61BotoQ9 {
    Q_OBJECT
public:
    explicit TM61BotoSalir(QWidget* parPare = nullptr);
protected:
    tImatgeaPosar ImatgeEnfocat() const override;
    tImatgeaPosar ImatgeDesenfocat() const override;
};
class TM61BotoAceptar : public TM61BotoQ9 {
    Q_OBJECT
public:
    explicit TM61BotoAceptar(QWidget* parPare = nullptr);
protected:
    tImatgeaPosar ImatgeEnfocat() const override;
    tImatgeaPosar ImatgeDesenfocat() const override;
};
class TM61BotoPantalla : public TM61BotoQ9 {
    Q_OBJECT
public:
    explicit TM61BotoPantalla(QWidget* parPare = nullptr);
protected:
    tImatgeaPosar ImatgeEnfocat() const override;
    tImatgeaPosar ImatgeDesenfocat() const override;
};
class TM61BotoAnterior : public TM61BotoQ9 {
    Q_OBJECT
public:
    explicit TM61BotoAnterior(QWidget* parPare = nullptr);
};

// ---- Function-key buttons of the button bars (they take no focus)

class TM61SpeedBotoQ9 : public QToolButton {
    Q_OBJECT
public:
    explicit TM61SpeedBotoQ9(QWidget* parPare = nullptr);
    ~TM61SpeedBotoQ9() override;

    tImatgeaPosar TipusImatge() const { return fDefinicio.TipusImatge; }
    void PosaTipusImatge(tImatgeaPosar parImatge);
    tImatgeaPosar ImatgeTecla() const { return fDefinicio.ImatgeTecla; }
    QString Etiqueta() const { return fDefinicio.Etiqueta; }
    bool AcceptaFletxes = false;
    bool RepeticioAutomatica() const { return fDefinicio.RepeticioAutomatica; }
    void PosaRepeticioAutomatica(bool parRepeticio) { fDefinicio.RepeticioAutomatica = parRepeticio; }
    tM61RepeticioBoto& Repeticio() { return *fRepeticio; }
    // The Insert button follows the string grids (Insert enabled only where a grid allows it).
    bool SegueixGrid = true;
    QSize sizeHint() const override { return {fDefinicio.Amplada, fDefinicio.Alcada}; }

protected:
    TM61SpeedBotoQ9(const tM61DefinicioBoto& parDefinicio, QWidget* parPare);
    // Connections of the button's own click to itself (not a window's handler).
    int ConnexionsPropies = 0;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Draws the key picture over the face (the family's drawing after the platform's).
    void DibuixaTecla(QPainter& parCanvas, tImatgeaPosar parTecla);

private:
    void Inicialitza();
    tM61DefinicioBoto fDefinicio;
    std::unique_ptr<tM61RepeticioBoto> fRepeticio;
};

class TM61BotoConfig : public TM61SpeedBotoQ9 { Q_OBJECT public: explicit TM61BotoConfig(QWidget* parPare = nullptr); };
class TM61BotoF3 : public TM61SpeedBotoQ9 { Q_OBJECT public: explicit TM61BotoF3(QWidget* parPare = nullptr); };
class TM61BotoF4 : public TM61SpeedBotoQ9 { Q_OBJECT public: explicit TM61BotoF4(QWidget* parPare = nullptr); };
class TM61BotoAnteriorReg : public TM61SpeedBotoQ9 { Q_OBJECT public: explicit TM61BotoAnteriorReg(QWidget* parPare = nullptr); };
class TM61BotoSeguentReg : public TM61SpeedBotoQ9 { Q_OBJECT public: explicit TM61BotoSeguentReg(QWidget* parPare = nullptr); };
class TM61BotoDEL : public TM61SpeedBotoQ9 { Q_OBJECT public: explicit TM61BotoDEL(QWidget* parPare = nullptr); };
class TM61BotoINI : public TM61SpeedBotoQ9 { Q_OBJECT public: explicit TM61BotoINI(QWidget* parPare = nullptr); };
class TM61BotoFIN : public TM61SpeedBotoQ9 { Q_OBJECT public: explicit TM61BotoFIN(QWidget* parPare = nullptr); };
class TM61BotoImprimir : public TM61SpeedBotoQ9 { Q_OBJECT public: explicit TM61BotoImprimir(QWidget* parPare = nullptr); };

// After its click the help of the focused control (or of the active window) is shown.
class TM61BotoF1 : public TM61SpeedBotoQ9 {
    Q_OBJECT
public:
    explicit TM61BotoF1(QWidget* parPare = nullptr);
    // The context the click asks for: the focused control's, else its window's; 0 none.
    static int ContextActiu();
};

// Draws its F2 key picture itself, centred.
class TM61BotoF2 : public TM61SpeedBotoQ9 {
    Q_OBJECT
public:
    explicit TM61BotoF2(QWidget* parPare = nullptr);
protected:
    void paintEvent(QPaintEvent* event) override;
};

// Without a click handler its click is the Insert of the focused control.
class TM61BotoINS : public TM61SpeedBotoQ9 {
    Q_OBJECT
public:
    explicit TM61BotoINS(QWidget* parPare = nullptr);
    // The focused control's Insert when nothing handles the click; set by the controls that
    // take it (typed edit, string grid).
    static std::function<bool(QWidget* Control, TM61BotoINS* Boto)> OnInsercioControl;
private:
    void InsercioPropia();
};

// A function-key button whose picture the window chooses.
class TM61BotoFn : public QToolButton {
    Q_OBJECT
public:
    explicit TM61BotoFn(QWidget* parPare = nullptr);
    tImatgeaPosar Imatge() const { return fImatge; }
    void PosaImatge(tImatgeaPosar parValor);
    QSize sizeHint() const override { return {34, 34}; }
protected:
    void paintEvent(QPaintEvent* event) override;
private:
    tImatgeaPosar fImatge = tCap;
};

// A two-line caption ("upper#lower") with a big letter on the left.
class TM61Boto2Lin : public QToolButton {
    Q_OBJECT
public:
    explicit TM61Boto2Lin(QWidget* parPare = nullptr);

    QString Caption2Lin() const { return fCaption2Lin; }
    void PosaCaption2Lin(const QString& parValor);
    QString CaptionLlGran() const { return fCaptionLlGran; }
    // Keeps the first character, or it, "#" and the character after "#" when not a blank.
    void PosaCaptionLlGran(const QString& parValor);
    bool TresPuntsSotaCaptionLlGran() const { return fTresPunts; }
    void PosaTresPuntsSotaCaptionLlGran(bool parValor);
    bool MostraNoAccessible() const { return fNoAccessible; }
    void PosaMostraNoAccessible(bool parValor);
    tW16Boto2LinGlyphEspecial GlyphEspecial() const { return fGlyph; }
    void PosaGlyphEspecial(tW16Boto2LinGlyphEspecial parValor);
    int Margin() const { return fMargin; }
    void PosaMargin(int parValor);
    QSize sizeHint() const override { return {102, 34}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DibuixaLletraGran(QPainter& parCanvas, const QRect& parClient, int parInici);
    void DibuixaLinies(QPainter& parCanvas, QRect parClient, int parInici);
    QString fCaption2Lin;
    QString fCaptionLlGran;
    bool fTresPunts = false;
    bool fNoAccessible = false;
    tW16Boto2LinGlyphEspecial fGlyph = t06b2lg_Cap;
    int fMargin = 4;
    QColor fColorVora;
};
