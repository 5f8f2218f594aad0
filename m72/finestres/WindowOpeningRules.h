#pragma once

// The parts of window opening that need no window: the numbers of a help link, the window
// variables that are cleared before the next window opens, and the opening flag of the global
// object, set for the span of one opening.

#include "M72.Defs.Tipus.h"

#include <QPointer>
#include <QString>

#include <QStringList>

#include <functional>
#include <optional>

class tM72GLOB;

// A numeric part of a help link "#?tagmenu=m&tagfinestra=f&tagsheet=s&tagfocus=c&tagclick=k"
// plus one closing character: 0 menu, 1 window, 2 sheet, 3 focus, 4 click; 0 when the part is
// missing or parPart is out of range.
int DonaTagEnllac(const QString& parEnllac, int parPart);

// Where an add-on's command line places the main window (it lies 10000 pixels above the
// visible area): "/LEFT:", "/TOP:", "/CLIENTWIDTH:", "/CLIENTHEIGHT:" (each the next 5
// characters) and "/HELPDOCKED".
struct tM72PosicioComplement {
    std::optional<int> Left;
    std::optional<int> Top;  // already less 10000
    std::optional<int> ClientWidth;
    std::optional<int> ClientHeight;
    bool AjudaAcoblada = false;
    // Whether any of the four placement switches was given.
    bool TePosicio() const { return Left || Top || ClientWidth || ClientHeight; }
};
tM72PosicioComplement LlegeixPosicioComplement(const QStringList& parArguments);

// The control a record window is opened from (its F2 link), as the code field sees it.
enum class tM72CridadorObertura { Edit, Pregunta, CellaReixa };
struct tM72CampCridador {
    tM72CridadorObertura Tipus = tM72CridadorObertura::Edit;
    tM72TipusDada TipusDada = tCaracter;  // the edit's type, the question's editor or the cell's
    QString TextSenseFormat;
};
// Whether a grid cell of type parTipusCella may hand its value to a code of type parTipusCodi:
// the same type, both numeric, or a character code.
bool CodiAdmetCella(tM72TipusDada parTipusCella, tM72TipusDada parTipusCodi);
// What the empty code field (of type parTipusCodi, maximum length parLongitudCodi, counted
// only from 1) of a record window opened from that control takes: the link's forced code
// when there is one, else the control's value; none when the types do not match or there is
// nothing to put. An edit's value is cut to the length, a question's or a cell's is not; a
// negative number of a numeric edit or question becomes positive for a positive code.
std::optional<QString> DonaCodiObertura(const tM72CampCridador& parCridador, tM72TipusDada parTipusCodi,
                                        int parLongitudCodi, const QString& parCodiForcat);

// Registers an action that clears a window variable at the next AnullaPuntersRegistrats.
void RegistraAnullacio(std::function<void()> parAnulla);
// Registers a window variable to be set to none.
template <typename T>
void RegistraPunterAAnullar(QPointer<T>* parVariable)
{
    RegistraAnullacio([parVariable] { *parVariable = nullptr; });
}
// Clears every registered variable, the last registered first, and empties the list.
void AnullaPuntersRegistrats();
// How many variables wait to be cleared.
int NombrePuntersRegistrats();

// Sets SemaforObrintFinestra of the global object (when there is one) and clears it when it
// goes, on every path.
class tM72SemaforObrintFinestra {
public:
    tM72SemaforObrintFinestra();
    ~tM72SemaforObrintFinestra();
    tM72SemaforObrintFinestra(const tM72SemaforObrintFinestra&) = delete;
    tM72SemaforObrintFinestra& operator=(const tM72SemaforObrintFinestra&) = delete;

private:
    tM72GLOB* fGlob;
};
