#pragma once

// The on-screen keyboard's rules without its window: the full keyboard's keys at their design
// places, the captions of its two character sets and of the pocket keyboard's three pages, where
// every key lies in the flat, scaled and pocket layouts, and what a click on a key asks for.

#include <QChar>
#include <QList>
#include <QRect>
#include <QString>

// One key of the full keyboard: its button's name and its design place (client pixels).
struct TTeclaTECVF {
    QString Nom;
    QRect Disseny;
};
// The 52 keys in the order of the form's components.
const QList<TTeclaTECVF>& TeclesTeclatComplet();
// The 34 pocket keys' names, "SB00" to "SB38".
const QList<QString>& TeclesTeclatPOD();

// A full keyboard key's caption in the capitals set (true: capitals and digits) or the small set.
QString CaptionTeclaComplet(const QString& parNom, bool parMajuscules);

enum class TPaginaPOD { Lletres, Numeros, Simbols };
// A pocket key's caption on a page; the letters page in capitals when parMajuscules.
QString CaptionTeclaPOD(const QString& parNom, TPaginaPOD parPagina, bool parMajuscules);
// The page the pocket keyboard shows, told by the caption of SB00 ("1" digits, "[" symbols).
TPaginaPOD PaginaPOD(const QString& parCaptionSB00);

// Layout 3: the flat panel of a key with that design place on a window parW x parH.
QRect RectanglePanellPla(const QString& parNom, const QRect& parDisseny, int parW, int parH);
// Layout 4: a key's place scaled onto a window parW x parH, parD being twice the first key's top
// plus five times its height (242 at design).
QRect RectangleTeclaEscalada(const QRect& parLloc, int parW, int parH, int parD);
// Layout 5: the place of pocket key "SB" + row + column on a pocket panel parW x parH.
QRect RectangleTeclaPOD(const QString& parNom, int parW, int parH);
// The pocket keyboard's height: 240 on a terminal in mode "S", 182 in mode "B", else parActual.
int AlcadaPOD(const QString& parModeTerminal, int parActual);

// What a click on a key (or on its flat panel: the name without its leading "P") asks for.
enum class TAccioTecla {
    Caracter,          // send Codi
    CanviaMajuscules,  // switch the character set
    PaginaLletres,     // the pocket letters page in the current set
    PaginaNumeros,
    PaginaSimbols
};
struct TClicTecla {
    TAccioTecla Accio = TAccioTecla::Caracter;
    ushort Codi = 0;
};
// parCaption: the key's caption; parCaptionSB00: the pocket keyboard's first key's caption.
TClicTecla DonaClicTecla(const QString& parNom, const QString& parCaption, const QString& parCaptionSB00);

// The key name of a flat panel ("PSpeedButtonQ" is "SpeedButtonQ"); other names as they are.
QString NomTeclaDePanell(const QString& parNom);
// The keys whose panels keep their own captions when the character set changes.
bool TeclaAmbCaptionFixa(const QString& parNom);
