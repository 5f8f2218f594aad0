#pragma once

// TCuadre: the thin black outline of the rectangle being drawn or dragged on a design page
// (the rubber band, the selection frames, the page title bars): four one-pixel TControlColor
// windows on the page. In the user-level designer it also moves the designer window's ruler
// markers.

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <array>
#include <functional>

// A plain window painted in its colour.
class TControlColor : public QWidget {
public:
    explicit TControlColor(QWidget* parPare);
    QColor Color = Qt::black;

protected:
    void paintEvent(QPaintEvent* parEvent) override;
};

class TCuadre {
public:
    enum TCostat { Dalt = 1, Baix = 2, Esquerra = 4, Dreta = 8 };

    // The four sides on the page, black; all visible.
    explicit TCuadre(QWidget* parPlana, bool parVolMarcaBaix = true);
    virtual ~TCuadre();
    TCuadre(const TCuadre&) = delete;
    TCuadre& operator=(const TCuadre&) = delete;

    // Places the sides (nothing when unchanged); the grab point is ignored.
    virtual void PosaRectangle(int parLeft, int parTop, int parWidth, int parHeight, int parGrabX = 0, int parGrabY = 0);
    void PosaTop(int parTop);
    // Sides shown: their flags, or all when more than one item is selected.
    void PosaCostats(int parFlags, bool parSeleccioMultiple = false);
    int Costats() const { return fCostats; }
    bool Colocat() const { return fColocat; }
    QRect Rectangle() const { return fRect; }
    QWidget* Plana() const { return fPlana; }
    TControlColor* Costat(TCostat parCostat) const;
    bool VolMarcaBaix() const { return fVolMarcaBaix; }
    // How many times the page was repainted for a new rectangle.
    int Repintades() const { return fRepintades; }

private:
    QPointer<QWidget> fPlana;
    std::array<QPointer<TControlColor>, 4> fCostatsW{};
    QRect fRect;
    bool fColocat = false;
    int fCostats = 15;
    bool fVolMarcaBaix = true;
    int fRepintades = 0;
};

// The user-level designer window's ruler markers of an outline: shown (0), moved (1), hidden
// (2). Set by the designer window; unset, outlines move no markers.
extern std::function<void(const TCuadre&, int parFase)> OnSeguidorsCuadre;
