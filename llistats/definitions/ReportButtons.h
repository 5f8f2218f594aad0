#pragma once

// The buttons of a report's options window and of the reports window's panel: what each
// button shows for the focus position and the flags of the document name, and what a click
// does. The windows apply these records and carry out the actions.

#include "ButtonBarRules.h"
#include "ButtonImages.h"
#include "ReportRunHooks.h"

#include <functional>

// Focus positions: the three grids of the reports window, a question, anything else.
constexpr int cPosicioReixaFixes = 0;
constexpr int cPosicioReixaLlistes = 1;
constexpr int cPosicioReixaGrafics = 2;
constexpr int cPosicioPregunta = 3;
constexpr int cPosicioCap = 4;

struct tM72EstatBotonsLlista {
    int Posicio = cPosicioCap;
    QString NomDocument;            // with its flags ("{SinPreview}"...)
    bool FinestraLlistats = false;  // the panel is the reports window's
    bool Rectificable = false;      // the user's rights let the selected report be redefined
    bool ActivaSUP = true;          // as the reports window decides
    bool TePrimerControl = false;
    int CodiBuscaPregunta = 0;      // the search F3 opens from the focused question (0: none)
};

void PreparaBotonsLlista(tModificacionsAFerAControls& parBotons, const tM72EstatBotonsLlista& parEstat);

// The buttons of the window's own bar: F2 (mail), language, ruled paper and letterhead.
struct tM72BotonsPropisLlista {
    bool F2 = true;
    bool Idioma = true;
    bool Pautat = true;
    bool Membret = true;
};
// parProgramaPropi: the program runs as itself; parAccesCorrespondencia: the user may open 1044.
tM72BotonsPropisLlista EstatBotonsPropisLlista(const QString& parNomDocument, bool parIdiomaActiu, bool parProgramaPropi,
                                               bool parAccesCorrespondencia);

enum class tM72AccioBoto { Res, Executa, EnfocaPrimer, EnfocaINT, Tanca, CanviaIdioma, CanviaPautat, CanviaMembret };
struct tM72AccioBotoLlista {
    tM72AccioBoto Accio = tM72AccioBoto::Res;
    tM72DestiLlista Desti = tM72DestiLlistaPantalla;
    bool AmbImpressora = true;
};
// parNom: the button's name; parGlif: what the button shows now (FIN prints only with its
// printing glyph); parSpeedButton: the bar's speed buttons toggle their glyphs.
tM72AccioBotoLlista AccioBotoLlista(const QString& parNom, int parPosicio, tM72TipusImatge parGlif, bool parSpeedButton);

// Spanish, Catalan, English, then the company's own languages 4 to 6, and back.
tM72TipusImatge SeguentIdioma(tM72TipusImatge parActual, bool parEmpresaAmbIdiomes,
                              const std::function<bool(int parIdioma)>& parTeIdioma);
// The language number a glyph stands for (4 to 6 only when the company defines it).
int NumeroIdiomaDeGlif(tM72TipusImatge parGlif, bool parEmpresaAmbIdiomes,
                       const std::function<bool(int parIdioma)>& parTeIdioma);
