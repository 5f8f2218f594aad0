#pragma once

// The preview window's key table: what a key does given where the focus is and what shows.

#include <Qt>

enum class tLLAccioTecla {
    Cap,
    CaptionNomDocument,
    Cancelar,
    ClicPagina,
    StripAmunt,
    StripAvall,
    PlanaAnterior,
    PrimeraPlana,
    PlanaSeguent,
    UltimaPlana,
    Imprimir,
    PrimeraPregunta,
    ScrollEsquerra,
    ScrollDreta,
    ScrollAmunt,
    ScrollAvall,
    BuscaAnterior,
    BuscaSeguent,
    BotoF2,
    BotoF3,
    BotoF4,
    BotoThumbs,
    BotoPautat,
    BotoHint,
    ZoomMes,
    ZoomMenys
};

struct tLLContextTecla {
    bool Imprimiendo = false;
    bool StripVisible = false;
    bool FocusEditable = false;   // the search edit or a question field has the focus
    bool FocusPreguntaMemo = false;
    bool ModePlana = false;       // whole page fits
    bool BarraBuscaOberta = false;
};

tLLAccioTecla AccioTeclaPreview(int parTecla, Qt::KeyboardModifiers parModificadors, const tLLContextTecla& parContext);
// Character keys: "+" and "-".
tLLAccioTecla AccioCaracterPreview(QChar parCaracter, const tLLContextTecla& parContext);

// The scroll step: the horizontal bar's increment x 10 (x 1 with Shift); with Ctrl the box's
// client width when it is narrower than high, else its height.
int PasScrollPreview(int parIncrement, Qt::KeyboardModifiers parModificadors, int parAmpleCaixa, int parAltCaixa);
