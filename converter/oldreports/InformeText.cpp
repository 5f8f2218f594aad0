// Text-mode printing of an old report (Informe split): a section's items printed as lines of
// text, written to a direct-print device with line breaks and control codes, or drawn in the
// printer's own fonts at the left print edge.

#include "Formula.h"
#include "Informe.h"

namespace {

// Six lines per inch.
qint32 NumeroLiniaText(qint32 parY) { return parY * 6 / 1440; }

// Red must exceed both green and blue by more than 25, with red in the lowest byte. So 200, 170,
// 100 counts as red, while 200, 180, 100 does not, since 200 - 180 is only 20.
bool ColorEsVermell(qint32 parColor)
{
    const quint32 c = ColorLL(parColor);
    const int r = int(c & 0xFF), g = int((c >> 8) & 0xFF), b = int((c >> 16) & 0xFF);
    return r - g > 25 && r - b > 25;
}

bool PasMesAmple(TPasFont parPas) { return parPas == TPasFont::cpi6 || parPas == TPasFont::cpi5; }

constexpr QChar kMarcadorCodiText(0x00AC);  // "¬"

// The text without its trailing blanks, each "¬" and digit 0 to 3 sent as the marker code
// 9, 11, 12 or 13 (its place left blank), any other "¬" as a blank.
void EnviaTextAmbCodis(TDispositiuDirecte& parDispositiu, const QString& parText)
{
    QString text = parText;
    while (text.endsWith(u' '))
        text.chop(1);
    QString tros;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != kMarcadorCodiText) {
            tros.append(text.at(i));
            continue;
        }
        // A marker at the very end has no next character; the null QChar fails the digit test, so
        // the marker becomes a blank.
        const QChar seguent = i + 1 < text.size() ? text.at(i + 1) : QChar();
        static const int codis[] = {9, 11, 12, 13};
        if (seguent >= u'0' && seguent <= u'3') {
            // The text gathered so far goes out first, so that the code arrives at its own place
            // in the line. "AB¬2CD" is sent as "AB", code 12, then " CD".
            if (!tros.isEmpty())
                parDispositiu.EnviaTexte(tros);
            tros.clear();
            parDispositiu.EnviaCodi(codis[seguent.unicode() - u'0']);
            // The digit's place stays a blank.
            tros.append(u' ');
            ++i;
        } else {
            tros.append(u' ');
        }
    }
    if (!tros.isEmpty())
        parDispositiu.EnviaTexte(tros);
}

}  // namespace

// The result is kept in the item: the pitch of the first call decides FontLinia, and later calls
// return at once until the flag is cleared, as Imprimeix does between lines. Font itself is left
// unchanged.
void TInforme::PreparaFontLinia(TItemInforme& parItem, TCanvasInforme* parCanvas, TPasFont parPas) const
{
    if (parItem.FontLiniaPreparada)
        return;
    parItem.FontLiniaPreparada = true;
    parItem.FontLinia = parItem.Font;
    TFontText font{parItem.FontLinia.Name, parItem.FontLinia.Size()};
    AjustaFontImpressora(parCanvas && parCanvas->EsImpressora(), Impressio.FontsImpressora, NomBaseFont(font.Nom),
                         parPas, font);
    parItem.FontLinia.Name = font.Nom;
    parItem.FontLinia.SetSize(font.Mida);
}

bool TInforme::ModeText() const
{
    if (Impressio.ImpressioDirecta)
        return true;
    return FuenteAlternativa && fCanvas && fCanvas->EsImpressora() && Impressio.ImpressoraVertical
           && !fModeEtiquetesText;
}

void TInforme::EnviaLiniaDirecta(TDispositiuDirecte& parDispositiu, qint32 parY, const QString& parText,
                                 TPasFont parPas)
{
    // y grows upwards, so lower lines have smaller values. With UltimaLiniaText at -480 and parY
    // at -960 the line numbers are -2 and -4, and two breaks are sent. A line that is not lower
    // gives no break and lands on the next line of paper.
    const qint32 salts = NumeroLiniaText(UltimaLiniaText) - NumeroLiniaText(parY);
    for (qint32 i = 0; i < salts; ++i)
        parDispositiu.EnviaTexte(QStringLiteral("\r\n"));
    const bool ample = PasMesAmple(parPas);
    const bool vermell = ColorEsVermell(ColorText);
    if (ample)
        parDispositiu.EnviaCodi(3);
    if (SubratllatText)
        parDispositiu.EnviaCodi(5);
    if (vermell)
        parDispositiu.EnviaCodi(7);
    EnviaTextAmbCodis(parDispositiu, parText);
    if (ample)
        parDispositiu.EnviaCodi(4);
    if (SubratllatText)
        parDispositiu.EnviaCodi(6);
    if (vermell)
        parDispositiu.EnviaCodi(8);
    parDispositiu.EnviaTexte(QStringLiteral("\r\n"));
    // 240 twips is one line at six per inch. The break just sent has already moved the paper
    // there, so the next call counts from this point.
    UltimaLiniaText = parY - 240;
}

void TInforme::EscriuLiniaText(TItemInforme& parItem, TCanvasInforme* parCanvas, qint32 parY, const QString& parText,
                               TPasFont parPas)
{
    if (Impressio.ImpressioDirecta) {
        if (Impressio.DispositiuDirecte)
            EnviaLiniaDirecta(*Impressio.DispositiuDirecte, parY, parText, parPas);
        return;
    }
    if (!parCanvas)
        return;
    PreparaFontLinia(parItem, parCanvas, parPas);
    const QPoint origen = parCanvas->Punt(fAreaImprimible.Left, parY);
    parCanvas->Dispositiu().DrawText(QRect(origen, QSize(1, 1)), parText, FontLL(parItem.FontLinia),
                                     tllTextLeft | tllTextNoClip | tllTextNoPrefix);
}

// Prints what remains when a row of records stops before its last column: with three across and
// seven records, the seventh leaves its lines pending. Clearing each text keeps a second call from
// printing it again.
void TInforme::BuidaLiniesText()
{
    if (!ModeText() || RegHoritzontals <= 1)
        return;
    for (TComponentInforme* c : Components()) {
        auto* item = dynamic_cast<TNouWinControl*>(c);
        if (!item || item->LiniaPendent.Text.trimmed().isEmpty())
            continue;
        EscriuLiniaText(*item, fCanvas, item->LiniaPendent.Y, item->LiniaPendent.Text, item->LiniaPendent.Pas);
        item->LiniaPendent.Text.clear();
    }
}

// Consecutive text items with the same top and pitch share one line; a change in either closes it.
// The items are taken in the order of Controls() without sorting, so that order decides which of
// them join.
void TNouCustomControl::Imprimeix(TCanvasInforme* parCanvas, qint32 parX, qint32 parY, const m61::TRect& parArea)
{
    auto* informe = dynamic_cast<TInforme*>(Pare());
    if (!informe || !informe->ModeText()) {
        TItemInforme::Imprimeix(parCanvas, parX, parY, parArea);
        return;
    }
    const bool variosRegistres = informe->RegHoritzontals > 1;
    const bool ultimaColumna = informe->ColumnaActual() == informe->RegHoritzontals;
    QString linia;
    qint32 liniaY = 0;
    TPasFont liniaPas = TPasFont::cpi10;
    bool hiHaLinia = false;
    TNouWinControl* iniciador = nullptr;
    // Captures by reference, so it must run before linia, liniaY and liniaPas are replaced by
    // those of the next line.
    const auto escriu = [&] { informe->EscriuLiniaText(*this, parCanvas, parY + liniaY, linia, liniaPas); };
    for (TComponentInforme* c : Controls()) {
        auto* item = dynamic_cast<TItemInforme*>(c);
        if (!item)
            continue;
        auto* text = dynamic_cast<TNouWinControl*>(item);
        if (!text) {
            item->Imprimeix(parCanvas, parX + item->TLeft(), parY + item->TTop(), parArea);
            continue;
        }
        const bool imprimible = AvaluaCondicio(*text);
        if (imprimible && (!hiHaLinia || text->TTop() != liniaY || text->Pas != liniaPas)) {
            if (!variosRegistres) {
                if (hiHaLinia)
                    escriu();
                linia.clear();
                PosaFontLiniaPreparada(*this, false);
            } else if (iniciador) {
                if (ultimaColumna) {
                    escriu();
                    iniciador->LiniaPendent.Text.clear();
                } else {
                    iniciador->LiniaPendent = {linia, parY + liniaY, liniaPas};
                }
            }
            // With several records across, a line lives between calls in the item that starts it.
            // Of three columns, the first stores its text there, the second takes it up and stores
            // it longer, and the third prints and clears it.
            if (variosRegistres) {
                iniciador = text;
                linia = text->LiniaPendent.Text;
            }
            liniaY = text->TTop();
            liniaPas = text->Pas;
            hiHaLinia = true;
        }
        // The report holds one colour and one underline for the whole line, so a directly printed
        // line goes out with those of the last item visited before it is sent.
        informe->ColorText = text->Font.Color;
        informe->SubratllatText = text->Font.Underline;
        text->ImprimeixText(parX + text->TLeft() - informe->AreaImprimible().Left, linia, liniaPas);
    }
    if (linia.isEmpty())
        return;
    // The loop writes a line only when another begins, so the last one is printed or stored here.
    if (!variosRegistres || ultimaColumna) {
        escriu();
        if (iniciador)
            iniciador->LiniaPendent.Text.clear();
    } else if (iniciador) {
        iniciador->LiniaPendent = {linia, parY + liniaY, liniaPas};
    }
}
