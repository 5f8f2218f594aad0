/*
 * Translates keys, modifiers and the window's state into an action or a scroll distance, without
 * touching the window. The functions keep no state, so the answer depends on the arguments alone.
 * Within a key, the order of the tests sets which condition wins.
 */
#include "PreviewKeys.h"

#include <QChar>

tLLAccioTecla AccioTeclaPreview(int parTecla, Qt::KeyboardModifiers parModificadors, const tLLContextTecla& c)
{
    using A = tLLAccioTecla;
    // While printing, no key does anything, not even Escape.
    if (c.Imprimiendo)
        return A::Cap;
    const bool ctrl = parModificadors & Qt::ControlModifier;
    const bool shift = parModificadors & Qt::ShiftModifier;
    const bool alt = parModificadors & Qt::AltModifier;
    switch (parTecla) {
    case Qt::Key_Z:
        return ctrl && alt ? A::CaptionNomDocument : A::Cap;
    case Qt::Key_Escape:
        return A::Cancelar;
    case Qt::Key_Space:
        return c.FocusEditable ? A::Cap : A::ClicPagina;
    case Qt::Key_PageUp:
        // With the strip showing, Shift wins over Ctrl; with it hidden, Shift is ignored.
        if (c.StripVisible && shift)
            return A::StripAmunt;
        return ctrl ? A::PrimeraPlana : A::PlanaAnterior;
    case Qt::Key_PageDown:
        if (c.StripVisible && shift)
            return A::StripAvall;
        return ctrl ? A::UltimaPlana : A::PlanaSeguent;
    case Qt::Key_End:
        return A::Imprimir;
    case Qt::Key_Home:
        return A::PrimeraPregunta;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (c.FocusEditable || c.ModePlana)
            return A::Cap;
        return parTecla == Qt::Key_Left ? A::ScrollEsquerra : A::ScrollDreta;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const bool amunt = parTecla == Qt::Key_Up;
        // The memo keeps its own up and down keys. After it, an open search bar wins over
        // whole-page mode, and plain scrolling is what remains.
        if (c.FocusPreguntaMemo)
            return A::Cap;
        if (c.BarraBuscaOberta)
            return amunt ? A::BuscaAnterior : A::BuscaSeguent;
        if (c.ModePlana)
            return amunt ? A::PlanaAnterior : A::PlanaSeguent;
        return amunt ? A::ScrollAmunt : A::ScrollAvall;
    }
    case Qt::Key_F2:
        return A::BotoF2;
    case Qt::Key_F3:
        return A::BotoF3;
    case Qt::Key_F4:
        return A::BotoF4;
    case Qt::Key_F5:
        return A::BotoThumbs;
    case Qt::Key_F6:
        return A::BotoPautat;
    case Qt::Key_F7:
        return A::BotoHint;
    default:
        return A::Cap;
    }
}

tLLAccioTecla AccioCaracterPreview(QChar parCaracter, const tLLContextTecla& c)
{
    // An editable field must receive "+" and "-" as text.
    if (c.Imprimiendo || c.FocusEditable)
        return tLLAccioTecla::Cap;
    if (parCaracter == u'+')
        return tLLAccioTecla::ZoomMes;
    if (parCaracter == u'-')
        return tLLAccioTecla::ZoomMenys;
    return tLLAccioTecla::Cap;
}

int PasScrollPreview(int parIncrement, Qt::KeyboardModifiers parModificadors, int parAmpleCaixa, int parAltCaixa)
{
    // Ctrl wins over Shift and ignores the increment. Otherwise an increment of 8 gives 80, or 8
    // with Shift.
    if (parModificadors & Qt::ControlModifier)
        return parAmpleCaixa < parAltCaixa ? parAmpleCaixa : parAltCaixa;
    return parIncrement * ((parModificadors & Qt::ShiftModifier) ? 1 : 10);
}
