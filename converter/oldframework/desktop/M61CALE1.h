#pragma once

// TM61BmCalendar: the old framework's owner-painted month calendar, one month as six weeks of
// seven days under a title row with arrows and the day names, with ISO week numbers and a
// "today" button on request. Its rules are in M61CALE1.Regles.h.

#include "M61CALE1.Regles.h"

#include <QColor>
#include <QFrame>
#include <QTimer>

#include <functional>

class QMenu;

enum class TBevelCut : quint8 { bvNone, bvLowered, bvRaised };
enum class TBorderStyle : quint8 { bsNone, bsSingle };

// The current framework's calendar has types of these names of its own: these live apart, so a
// program that carries both calendars has one definition of each.
namespace m61cale {

enum class TTrackStyle : quint8 { tsOwnerDraw, tsButton, tsEllipse };

struct TM61CalendarColors {
    QColor ColorArrow = Qt::black;
    QColor ColorDates = Qt::black;
    QColor ColorWeekEnd = Qt::red;
    QColor ColorTitle = QColor(0, 0, 128);
    QColor ColorValid = Qt::blue;
};

}  // namespace m61cale

class TM61BmCalendar : public QFrame {
    Q_OBJECT
public:
    explicit TM61BmCalendar(QWidget* parPare = nullptr);

    QDate Date() const { return fData; }
    // Raises no OnDateChange; a null date leaves nothing marked.
    void PosaDate(const QDate& parData);

    m61cale::TM61CalendarColors Colors;
    // Monday first; January first.
    QStringList DayNames;
    QStringList MonthNames;
    int KeyRepeat = 200;
    bool OnlyMonth = false;
    bool OnlyValidDates = false;
    bool ShowNumWeek = false;
    bool ShowToday = true;
    int StartOfWeek = 1;
    int StartOfWeekEnd = 6;
    int WeekEndDays = 2;
    m61cale::TTrackStyle TrackStyle = m61cale::TTrackStyle::tsButton;
    int Correccio = 0;
    TBevelCut BevelInner = TBevelCut::bvNone;
    TBevelCut BevelOuter = TBevelCut::bvRaised;
    TBorderStyle BorderStyle = TBorderStyle::bsNone;
    bool MostraFletxes = true;
    bool MarcaSenseFocus = true;
    bool CanviMesLliure = true;
    QList<QDate> DatesValides;
    QList<QDate> DatesMarcades;
    // Days and months that are holidays in any year.
    QList<QDate> Festius;

    std::function<void(TM61BmCalendar* Sender, const QDate& FromDate, const QDate& TillDate)> BeforeNewMonth, AfterNewMonth;
    std::function<void(TM61BmCalendar* Sender)> OnDateChange, OnKeyEnter, OnKeyCancel, OnKillFocus, OnEnter;
    std::function<void(TM61BmCalendar* Sender, int Index)> OnDateClick, OnDateMouseDown;
    std::function<void(TM61BmCalendar* Sender, int ParIndex, QFont& Font)> OnObteFontDia;
    std::function<void(TM61BmCalendar* Sender, QPainter& Canvas, const QRect& TrackRect, bool IsUp)> OnDrawTrack;
    // The bands behind a day (ParIndex: the day of the month); they come as none in the
    // background colour.
    std::function<void(TM61BmCalendar* Sender, int ParIndex, m61cale::TM61TipusTramat& TipusTramatSup,
                       m61cale::TM61TipusTramat& TipusTramatInf, QColor& ColorFonsSup, QColor& ColorFonsInf)>
        OnObteColorFons;
    // A drag over the days ended on another day than it started (grid cells).
    std::function<void(TM61BmCalendar* Sender, int IndexAnt, int IndexSeg)> OnDateMouseUp;
    // The drag's anchor and end cells while the button is held (0: none).
    int CasellaAncora() const { return fAncora; }
    int CasellaFiArrossegament() const { return fFiArrossegament; }

    QStringList CarregaNomsMesos() const { return MonthNames; }
    // Month and day names from the language texts 42513 to 42531 (38 higher in Catalan); a
    // text the library lacks keeps the name in use.
    void AplicaIdioma();
    void DesplacaData(int parDies);
    void CalculaMides();

    // Layout, in client coordinates.
    int Unitat() const { return fU; }
    int AlcadaFila() const { return fR; }
    QRect RectCasella(int parCasella) const;
    // The cell under a point, 0 outside the grid.
    int CasellaEn(const QPoint& parPunt) const;
    QRect RectFletxa(int parFletxa) const;  // 0 year back, 1 month back, 2 month on, 3 year on
    QRect RectAvui() const;
    QRect RectTitol() const;
    int CasellaActual() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }

private:
    void CanviaData(const QDate& parData, bool parAvisa);
    void RefaMes(const QDate& parAnterior);
    bool DiaPermes(const QDate& parData) const;
    // The days' background: pale yellow in the month-only view, white otherwise.
    QColor ColorFons() const;
    void PasFletxa(int parFletxa);
    void PintaDies(QPainter& parCanvas);
    // The days' own bands, and those the running drag gives them.
    QList<m61cale::TTramatDia> TramatsDies() const;
    void PintaTramat(QPainter& parCanvas, const QRect& parCella, const m61cale::TTramatDia& parTramat, const QColor& parFons);
    int FiArrossegamentEn(const QPoint& parPunt) const;
    void PintaFletxa(QPainter& parCanvas, int parFletxa);
    m61cale::TOpcionsMoviment Opcions() const;

    QDate fData;
    int fU = 0, fR = 0, fA = 16, fM = 3, fW = 0, fH = 0;
    int fFletxaPremuda = -1;
    int fAncora = 0;
    int fFiArrossegament = 0;
    QTimer fRepeticio;
    QMenu* fMenuMesos = nullptr;
};
