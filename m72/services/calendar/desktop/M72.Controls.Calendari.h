#pragma once

// tM72Calendari, the framework's month calendar control: a month as six weeks of seven days
// under its title and weekday names, optional ISO week numbers, navigation buttons, cancel and
// today buttons, per-day colours, bands and restrictions. It draws on its own surface by
// repaint levels (a key redraws one or two cells, not the whole control) and the same routines
// draw it on any other painter (a PDF or printer page) once DimensionarSegonsEspaiDisponible
// has put it in print mode. The date rules live in tM72CalendariModel.

#include "M72.Calendari.Model.h"

#include <QColor>
#include <QImage>
#include <QWidget>

class QMenu;
class QPainter;
class QTimer;

// Band kinds and colours of one date cell's upper and lower halves.
using TObteColorFonsEvent = std::function<void(QObject* Sender, int ParIndex, TM61TipusTramat& TipusTramatSup,
                                               TM61TipusTramat& TipusTramatInf, QColor& ColorFonsSup,
                                               QColor& ColorFonsInf)>;
using TNotifyDateClick = std::function<void(QObject* Sender, int Index)>;
using TNotifyDateIntervalClick = std::function<void(QObject* Sender, int IndexAnt, int IndexSeg)>;
using TObteFontDia = std::function<void(QObject* Sender, int ParIndex, QFont& Font)>;
using TDrawTrackEvent = std::function<void(QObject* Sender, QPainter& Canvas, const QRect& TrackRect, bool IsUp)>;

class tM72Calendari : public QWidget, public tM72CalendariModel {
    Q_OBJECT
public:
    explicit tM72Calendari(QWidget* parent = nullptr);
    ~tM72Calendari() override;

    TDayName& DayNames() { return FDayName; }
    TMonthName& MonthNames() { return FMonthName; }
    TM61CalendarColors& Colors() { return FColors; }
    // The names drawn, read from the active language's texts at each use (the stored names
    // without a text library).
    TDayArray GetDayArray() const;
    TMonthArray GetMonthArray() const;
    TDayArray DayArray() const { return GetDayArray(); }
    TMonthArray MonthArray() const { return GetMonthArray(); }
    // Stores the active language's names when any differs, and refreshes.
    void RefrescaIdioma();

    int KeyRepeat() const { return FKeyRepeat; }
    void SetKeyRepeat(int parMs);
    void SetOnlyMonth(bool parValor);
    bool ShowNumWeek() const { return fShowNumWeek; }
    void SetShowNumWeek(bool parValor);
    bool ShowToday() const { return fShowToday; }
    void SetShowToday(bool parValor);
    bool ShowCancel() const { return fShowCancel; }
    void SetShowCancel(bool parValor);
    TTrackStyle TrackStyle = tsButton;
    int Correccio() const { return FCorreccio; }
    void SetCorreccio(int parValor);
    QColor ColorMarc() const { return FColorMarc; }
    void SetColorMarc(const QColor& parColor);
    QColor ColorMarcClar() const { return FColorMarcClar; }
    void SetColorMarcClar(const QColor& parColor);
    bool MostraDiaQuanNoEnfocat = true;
    // The outer frame is drawn (the panel's single-line border style).
    bool BorderSingle = false;

    // Geometry, in pixels of the device last measured on.
    void SetIdealSize();
    void SetIdealSizeIntern(QPaintDevice* parDispositiu);
    QRect GetRectFromIndex(int parIndex) const;
    int GetIndexFromPoint(int parLeft, int parTop) const;
    QRect GetCalendarRect() const;
    static bool PointInRect(const QRect& parRect, int parX, int parY);
    QRect RectTitol() const;
    QRect RectAnyAnterior() const;
    QRect RectMesAnterior() const;
    QRect RectMesSeguent() const;
    QRect RectAnySeguent() const;
    QRect RectCancel() const;
    QRect RectAvui() const;

    // Screen repaint by level: 0 all, 1 the current cell, 2 dates, 3 month header and dates,
    // 4 weekday header and dates, 5 both headers and dates; any other nothing.
    void CalRefresh(int parNivell) override;
    void EraseDateFrame(int parIndex);
    void DrawFocusFrame(int parIndex, bool parIsUp);
    QColor ObteColorFonsDates() const;
    // The surface the control shows: what the repaint levels have drawn.
    const QImage& Superficie() const { return fSuperficie; }

    // Print path: the whole calendar with its top-left corner at the origin.
    void PrintTo(QPainter& fCanvas, int OrigenX, int OrigenY);
    void DimensionarSegonsEspaiDisponible(QPainter& fCanvas, int Files, int Columnes, int Amplada, int Alcada,
                                          int EspaiInterFiles);
    void DrawBackGroundCalendarTo(QPainter& fCanvas, int OrigenX, int OrigenY);
    void DrawMonthHeaderTo(QPainter& fCanvas, int OrigenX, int OrigenY);
    void DrawDaysHeaderTo(QPainter& fCanvas, int OrigenX, int OrigenY);
    void DrawDatesTo(QPainter& fCanvas, int OrigenX, int OrigenY);
    void DrawCalendarBorderTo(QPainter& fCanvas, int OrigenX, int OrigenY);
    void DrawM61MarcTo(QPainter&, int, int) {}

    int FontWidth = 0, FontHeight = 0, ButtonWidth = 0, ButtonHeight = 0, Border = 0, TextIndent = 0;
    std::uint16_t NumWeekWidth = 0, IdealWidth = 0, IdealHeight = 0;
    int IndexMouseMove = 0;
    bool MouseIsDown = false;
    TM61CalendarButtons FRepeatBtn = cbtNone;
    // Steps taken by the held button (at once and one per tick).
    int PassosRepeticio = 0;
    QTimer* Timer() const { return FTimer; }
    QMenu* MonthPopup() const { return FMonthPopup; }

    // Events.
    std::function<void(int& Key, Qt::KeyboardModifiers Shift)> OnKeyDown;
    std::function<void()> OnEnter;
    std::function<void()> OnKillFocus;
    TNotifyDateClick OnDateClick;
    TNotifyDateClick OnDateMouseDown;
    TNotifyDateIntervalClick OnDateMouseUp;
    TObteColorFonsEvent OnObteColorFons;
    TObteFontDia OnObteFontDia;
    TDrawTrackEvent OnDrawTrack;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct tBandes {
        TM61TipusTramat Sup = tW18ttCale_Cap, Inf = tW18ttCale_Cap;
        QColor ColorSup, ColorInf;
    };
    tBandes bandesCela(int parCela, const QColor& parFons);
    tBandes bandesPropies(int parCela, const QColor& parFons);
    void DibuixaTramat(QPainter& p, const QRect& parCela, const QColor& parInf, const QColor& parSup,
                       TM61TipusTramat parTipusInf, TM61TipusTramat parTipusSup);
    void DibuixaBotonsSuperiors(QPainter& p);
    void DibuixaBotonsInferiors(QPainter& p);
    void DibuixaMarc(QPainter& p);
    void dibuixaCela(QPainter& p, int parCela, int OrigenX, int OrigenY, bool parPla);
    QColor colorDia(const QDate& parData) const;
    void passaBoto();
    bool pantallaPreparada();
    void repintaTot();

    TDayName FDayName;
    TMonthName FMonthName;
    TM61CalendarColors FColors;
    int FKeyRepeat = 200;
    int FCorreccio = 0;
    bool fShowNumWeek = false;
    bool fShowToday = true;
    bool fShowCancel = false;
    QColor FColorMarc = Qt::black;
    QColor FColorMarcClar = QColor(192, 192, 192);
    QImage FBitmapTrama;
    QImage FBmpToday;
    QMenu* FMonthPopup = nullptr;
    QTimer* FTimer = nullptr;
    QImage fSuperficie;
    QPainter* fPintor = nullptr;
};
