// TFormula's run half (Formula split): evaluation, accumulation, publication to other
// formulas, the text of its value through its format, and its print on a canvas, into a
// text-mode line and into an export.

#include "Avaluador.h"
#include "Formula.h"
#include "FormulaCompilada.h"
#include "PreviewHintArea.h"
#include "Informe.h"
#include "OldUtilities.h"
#include "TextDrawing.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// Looks for the nearest enclosing report, starting at the parent and not at the item itself, and
// falls back on the owner. The result can be null, so callers have to test it.
TInforme* InformeDeFormula(const TComponentInforme& parItem)
{
    for (TComponentInforme* c = parItem.Pare(); c; c = c->Pare())
        if (TInforme* informe = c->ComInforme())
            return informe;
    return parItem.Owner() ? parItem.Owner()->ComInforme() : nullptr;
}

// In a preview TextPregunta returns this mark followed by the question's number instead of an
// answer.
const QString kMarcaPregunta = QStringLiteral("XIDENTIFXQUENTAROXPREGX");

// Thousands separators out, "." as the decimal separator.
QString ArreglaNumeroExportacioFormula(const QString& parText)
{
    QString text = parText;
    const QString milers = m61::SeparadorMilers();
    const QString decimal = m61::SeparadorDecimal();
    // The thousands separators must go before the decimal one becomes a point: "1.234,50" turns
    // into "1234,50" and then "1234.50". If both separators were the same text, removing one would
    // lose the decimals, so that step is skipped.
    if (!milers.isEmpty() && milers != decimal)
        text.remove(milers);
    if (decimal != QLatin1String("."))
        text.replace(decimal, QStringLiteral("."));
    return text;
}

// The formatted value; a format that cannot be applied prints nothing.
QString TextFormatatOBuit(const TFormula& parFormula)
{
    try {
        // Only EM72Error is turned into an empty text; other exceptions pass on to the caller.
        return parFormula.TextFormatat();
    } catch (const EM72Error&) {
        return QString();
    }
}

// A formula's text as the old reports draw it in its box: without trailing blanks; right-justified
// also without leading ones, and an italic one followed by one blank.
void AjustaTextAlineat(QString& parText, TNouAlignment parAlineacio, bool parCursiva)
{
    while (parText.endsWith(u' '))
        parText.chop(1);
    if (parAlineacio == TNouAlignment::taRightJustify) {
        while (parText.startsWith(u' '))
            parText.remove(0, 1);
        // Added after the trimming, so an all-blank text that is italic and right-justified ends
        // as one blank.
        if (parCursiva)
            parText.append(u' ');
    }
}

}  // namespace

// Reads a format into its parts; type 8 stands for whatever is not recognised, including a letter
// such as n with text after it. "%-10.2n" gives left-justified, width 10, 2 decimals, type 2 and
// thousands separators.
TFormatAnalitzat AnalitzaFormat(const QString& parFormat)
{
    TFormatAnalitzat r;
    if (parFormat.isEmpty())
        return r;
    r.Tipus = 8;
    if (!parFormat.startsWith(u'%'))
        return r;
    qsizetype i = 1;
    if (i < parFormat.size() && parFormat.at(i) == u'-') {
        r.Esquerra = true;
        ++i;
    }
    int amplada = -1;
    while (i < parFormat.size() && parFormat.at(i).isDigit())
        amplada = (amplada < 0 ? 0 : amplada * 10) + parFormat.at(i++).digitValue();
    // The cap leaves 255 free, the value that TextExportacio tests before it pads to a width.
    if (amplada >= 0)
        r.Amplada = quint8(qMin(amplada, 254));
    if (i < parFormat.size() && parFormat.at(i) == u'.') {
        ++i;
        if (i < parFormat.size() && (parFormat.at(i) == u'i' || parFormat.at(i) == u'q')) {
            // 254 and 253 stand for the i and q marks, whose decimals come from the report;
            // written decimals are capped at 252 so they cannot be mistaken for a mark.
            r.Decimals = parFormat.at(i) == u'i' ? 254 : 253;
            ++i;
        } else {
            int decimals = 0;
            while (i < parFormat.size() && parFormat.at(i).isDigit())
                decimals = decimals * 10 + parFormat.at(i++).digitValue();
            r.Decimals = quint8(qMin(decimals, 252));
        }
    }
    if (i >= parFormat.size())
        return r;
    const QChar lletra = parFormat.at(i);
    const bool final = i + 1 == parFormat.size();
    switch (lletra.unicode()) {
    case u's': r.Tipus = final ? 0 : 8; break;
    case u'd': r.Tipus = final ? 2 : 8; if (final) r.Decimals = 0; break;
    case u'f': r.Tipus = final ? 2 : 8; break;
    case u'n': r.Tipus = final ? 2 : 8; r.Milers = true; break;
    case u'M': r.Tipus = final ? 3 : 8; r.Milers = true; break;
    case u'm': r.Tipus = final ? 3 : 8; break;
    case u'e': r.Tipus = final ? 7 : 8; break;
    // Here the justification depends on an l after the x and replaces what a "-" set earlier:
    // "%xl" is left-justified and "%-x" is not.
    case u'x': r.Tipus = 4; r.Esquerra = i + 1 < parFormat.size() && parFormat.at(i + 1) == u'l'; break;
    case u'h': r.Tipus = 5; break;
    default: break;
    }
    return r;
}

// The evaluator's list holds a bare pointer to fVariable, whose provider calls this object, so the
// entry has to go before the formula does.
TFormula::~TFormula() { RetiraVariable(); }

// Erases the entry only if it is still this formula's own variable, so another identifier under
// the same name survives. fVariable itself is kept and can be published again.
void TFormula::RetiraVariable()
{
    if (fAvaluadorVariable && !fNomVariable.isEmpty())
        if (fAvaluadorVariable->Identificadors().Busca(QStringLiteral("M.") + fNomVariable) == fVariable.get())
            fAvaluadorVariable->Identificadors().Esborra(QStringLiteral("M.") + fNomVariable);
    fAvaluadorVariable = nullptr;
    fNomVariable.clear();
}

// Makes the formula's value readable by name in other formulas. It can be called repeatedly: a
// name already published in the same evaluator is left alone, and a changed evaluator withdraws
// the old entry first.
void TFormula::PublicaVariable()
{
    TAvaluadorBasic* avaluador = Avaluador();
    if (!avaluador) {
        // Withdrawn before the reset, since the list would otherwise keep a pointer to a destroyed
        // variable.
        RetiraVariable();
        fVariable.reset();
        return;
    }
    if (fIdentificador.trimmed().isEmpty() || (fAvaluadorVariable == avaluador && fNomVariable == fIdentificador.toUpper()))
        return;
    RetiraVariable();
    TIdentificador* existent = nullptr;
    try {
        existent = avaluador->BuscaIdentificador(fIdentificador);
    } catch (const EM72Error&) {
        existent = nullptr;
    }
    // A name that already exists keeps its holder and this formula stays unpublished; a search
    // that throws counts as not found.
    if (existent)
        return;
    if (!fVariable) {
        fVariable = std::make_unique<TIdenVarFormula>();
        // The value is not copied into the variable: reading it calls DonaValorFormula, which
        // evaluates this formula first if needed. Formulas can therefore refer to one another in
        // whatever order they are printed.
        fVariable->Proveidor = [this] { return DonaValorFormula(); };
    }
    fVariable->Nom = fIdentificador;
    avaluador->AfegeixIdentificador(fIdentificador, fVariable.get());
    fAvaluadorVariable = avaluador;
    fNomVariable = fIdentificador.toUpper();
}

void TFormula::SetAvaluador(TAvaluadorBasic* parAvaluador)
{
    // The base class goes first because PublicaVariable asks Avaluador() for the evaluator.
    TNouCustomEdit::SetAvaluador(parAvaluador);
    PublicaVariable();
}

void TFormula::SetIdentificador(const QString& parNom)
{
    if (parNom == fIdentificador)
        return;
    RetiraVariable();
    fIdentificador = parNom;
    // Without an evaluator the name just waits, as SetAvaluador publishes it later.
    if (Avaluador() && !Carregant())
        PublicaVariable();
}

// Gives the value that other formulas see; for an accumulating formula that is the running total,
// not the last increment. If A reads B and B reads A, the second request for A finds fAvaluant set
// and throws instead of recursing without end.
TValorAval TFormula::DonaValorFormula()
{
    if (!Avaluat) {
        if (fAvaluant)
            throw EM72Error(QStringLiteral("Error referencia cruzada"));
        Avalua();
    }
    return fValor;
}

// Computes the value once and then returns at once until Avaluat is cleared, as ReiniciaAcumulats
// does for types 0 and 1. A text that names one field is read straight from its table; anything
// else goes to the evaluator.
void TFormula::Avalua()
{
    if (Avaluat)
        return;
    if (fAvaluant)
        throw EM72Error(QStringLiteral("Referencia Cruzada"));
    fAvaluant = true;
    // Clears fAvaluant on every way out, exceptions included; a flag left set would make later
    // evaluations report a cross reference.
    struct tGuarda {
        bool& f;
        ~tGuarda() { f = false; }
    } guarda{fAvaluant};
    TAvaluadorBasic* avaluador = Avaluador();
    TLlistaAliases* aliases = avaluador ? avaluador->LlistaAliases() : nullptr;
    if (!fVinculacioProvada && aliases) {
        // Set before the search, so a text that names no field is not looked up again for each
        // record.
        fVinculacioProvada = true;
        const QString text = Text.trimmed();
        const qsizetype punt = text.indexOf(u'.');
        // The point must have text on both sides. An expression such as "A.B+1" is split into A
        // and "B+1", and as no field has that name it stays with the evaluator.
        if (punt > 0 && punt < text.size() - 1) {
            TDataSetInforme* taula = aliases->BuscaTaula(text.left(punt).toUpper());
            const QString camp = text.mid(punt + 1);
            if (taula && taula->TeCamp(camp)) {
                fTaulaCamp = taula;
                fCampVinculat = camp;
            }
        } else if (punt < 0 && !text.isEmpty() && !avaluador->Identificadors().Busca(text)
                   && !avaluador->Identificadors().Busca(QStringLiteral("M.") + text)) {
            // A bare name is tried as a field only after the identifiers, with and without "M.",
            // have failed. If several tables have the field, the first in the alias list wins.
            for (const TLlistaAliasItem& item : std::as_const(aliases->Lista))
                if (item.Taula && item.Taula->TeCamp(text)) {
                    fTaulaCamp = item.Taula;
                    fCampVinculat = text;
                    break;
                }
        }
    }
    TValorAval r;
    // The search in the text is repeated only when Text has changed since the last one.
    if (!fLGASCMirat || fTextMiratLGASC != Text) {
        fTextMiratLGASC = Text;
        fLlegeixLGASC = Text.toUpper().contains(QStringLiteral("LGASC."));
        fLGASCMirat = true;
    }
    const bool lgasc = fLlegeixLGASC;
    if (fTaulaCamp) {
        if (fCompilada && !fCompilada->LectorProvat) {
            // Binding is tried once per compilation, whatever its result; if it fails, or Llegeix
            // later refuses, the plain field reader below gives the value.
            fCompilada->LectorProvat = true;
            fCompilada->CampLligat = fCompilada->Lector.Lliga(fTaulaCamp, fCampVinculat);
        }
        if (!fCompilada || !fCompilada->CampLligat || !fCompilada->Lector.Llegeix(r)) {
            if (!fLectorCamp)
                fLectorCamp = std::make_unique<TIdenCamp>();
            fLectorCamp->Taula = fTaulaCamp;
            fLectorCamp->Camp = fCampVinculat;
            fLectorCamp->DonaValor(r);
        }
        if (lgasc && aliases) {
            auto* taula = dynamic_cast<NouTTableInforme*>(aliases->BuscaTaula(QStringLiteral("LGASC")));
            // A formula that mentions LGASC shows an empty text when that table is open but at its
            // end, even though a value has just been read.
            if (taula && taula->Oberta() && taula->Taula()->Eof())
                r = TValorAval::Text(QString());
        }
    } else if (fFallaLGASC || !avaluador) {
        r = TValorAval::Text(QString());
    } else {
        try {
            r = avaluador->AvaluaFormula(Text);
        } catch (const EM72Error&) {
            r = TValorAval::Text(QString());
            if (lgasc)
                fFallaLGASC = true;
        }
    }
    // An accumulating formula must not overwrite its total here: the result waits in fIncrement
    // until ReiniciaAcumulats adds it.
    if (TipusAcum != TTipusAcum::Acumno)
        fIncrement = std::move(r);
    else
        fValor = std::move(r);
    // Reached only if no exception escaped, so a formula that threw is not marked as evaluated.
    PosaAvaluat(*this, true);
}

// Evaluates the lines of VInicial as one formula; a blank one, or no evaluator, gives a zero.
// Errors are not caught here and reach the caller of ReiniciaAcumulats.
TValorAval TFormula::ValorInicial()
{
    TAvaluadorBasic* avaluador = Avaluador();
    const QString text = VInicial.join(QStringLiteral("\r\n"));
    if (!avaluador || text.trimmed().isEmpty())
        return TValorAval::DeEnter(TTipusVariant::Byte, 0);
    avaluador->SetFormula(text);
    avaluador->Avalua();
    return avaluador->Resultat();
}

// Type 1 restarts every kind of accumulator, 2 those by page, 3 those of the group named, and 0
// adds the current record. With an initial value of 10 and increments of 5 and 7, a call with 1
// sets 10 and two calls with 0 give 15 and 22.
void TFormula::ReiniciaAcumulats(quint8 parTipus, const QString& parGrup)
{
    TNouCustomEdit::ReiniciaAcumulats(parTipus, parGrup);
    // After a restart the first value is printed even if it equals the last one printed.
    if (parTipus >= 1 && parTipus <= 3)
        PrimeraImpressio = true;
    if (parTipus <= 1)
        Avaluat = false;
    // A formula that does not accumulate only needs its value marked as out of date, which is done
    // above.
    if (TipusAcum == TTipusAcum::Acumno)
        return;
    switch (parTipus) {
    case 1:
        if (Text.trimmed().isEmpty())
            throw EM72Error(TextInforme(FitxerIdioma(), 45015));
        fValor = ValorInicial();
        break;
    case 2:
        if (TipusAcum == TTipusAcum::AcumPlana)
            fValor = ValorInicial();
        break;
    case 3:
        // Other groups' restarts leave the total as it is.
        if (TipusAcum == TTipusAcum::AcumGrup && parGrup == Grupo)
            fValor = ValorInicial();
        break;
    case 0:
        Avaluat = false;
        Avalua();
        fValor = OperaSuma(fValor, fIncrement);
        break;
    default: break;
    }
}

// parMarca is left untouched when there is no mark, so callers must pass it empty; parDecimals is
// then -1. If a format holds both marks, ".q" wins.
void TFormula::MarcaDecimals(const TInforme* parInforme, QString& parMarca, int& parDecimals) const
{
    parDecimals = -1;
    // Most formats have no decimals mark: one character search before the two mark searches.
    if (!fFormato.contains(u'.'))
        return;
    if (fFormato.contains(QStringLiteral(".q"))) {
        parMarca = QStringLiteral(".q");
        parDecimals = parInforme ? parInforme->DecimalsQuantitat : 0;
    } else if (fFormato.contains(QStringLiteral(".i"))) {
        parMarca = QStringLiteral(".i");
        parDecimals = parInforme ? parInforme->DecimalsImport : 0;
        const bool dadesEuros = parInforme && parInforme->MonedaDadesEuros;
        // Amounts shown in euros from data that is not in euros get two more decimals, so 0
        // becomes 2. Money formulas are left out because TextFormatat adds those two itself.
        if (TipusMonedaAMostrar == TTipusMonedaAMostar::tmmEuro && !fEsMoneda && !dadesEuros)
            parDecimals += 2;
    }
}

// Replaces the mark by the report's decimals: with 3 quantity decimals "%8.qn" becomes "%8.3n".
// Without a point, "%10n" becomes "%10.0n", since n and f alone would take the default decimals.
QString TFormula::FormatNoMonetari(const TInforme* parInforme) const
{
    QString format = fFormato;
    QString marca;
    int decimals = -1;
    MarcaDecimals(parInforme, marca, decimals);
    if (marca.isEmpty()) {
        if ((format.endsWith(u'n') || format.endsWith(u'f')) && !format.contains(u'.'))
            format.insert(format.size() - 1, QStringLiteral(".0"));
    } else {
        format.replace(marca, u'.' + QString::number(decimals));
    }
    return format;
}

// Works on fValor as it stands and does not evaluate. Without a format the value is written
// plainly; a money formula has its format rewritten and its amount converted before both go to the
// formatter.
QString TFormula::TextFormatat() const
{
    if (fFormato.isEmpty())
        return TextDeValor(fValor);
    const TInforme* informe = InformeDeFormula(*this);
    if (!fEsMoneda)
        return FormataValorSegur(FormatNoMonetari(informe), fValor, Manual);
    const bool dadesEuros = informe && informe->MonedaDadesEuros;
    const bool mostratEuros = informe && informe->MonedaMostradaEuros;
    QString format = fFormato;
    int decimals = -1;
    QString marca;
    MarcaDecimals(informe, marca, decimals);
    if (decimals < 0)
        decimals = 0;
    // The mark is taken out because the decimals found for it are inserted again below, with the
    // two extra ones for euros.
    if (!marca.isEmpty())
        format.remove(marca);
    const qsizetype lletra = format.indexOf(QRegularExpression(QStringLiteral("[Mm]")));
    const bool enEuros = TipusMonedaAMostrar == TTipusMonedaAMostar::tmmEuro
                         || (TipusMonedaAMostrar == TTipusMonedaAMostar::tmmDefProg && mostratEuros);
    if (lletra >= 0) {
        // M becomes n, with thousands separators, and m becomes f, without them. Shown in euros
        // with no decimals set, "%12M" ends as "%12.2n"; in pesetas it ends as "%12.0n".
        format[lletra] = format.at(lletra) == u'M' ? u'n' : u'f';
        if (!format.contains(u'.'))
            format.insert(lletra, u'.' + QString::number(decimals + (enEuros ? 2 : 0)));
    }
    qint64 unitats = 0;
    try {
        // Amounts are handled in ten-thousandths, so 12.5 becomes 125000; a value that is not
        // numeric counts as 0.
        unitats = fValor.EsNumeric() ? qint64(std::llround(fValor.ComReal() * 10000.0)) : 0;
    } catch (const EM72Error&) {
        throw EM72Error(TextInforme(FitxerIdioma(), 45016));
    }
    switch (TipusMonedaAMostrar) {
    case TTipusMonedaAMostar::tmmDefProg:
        // The conversion runs only when the currency of the data differs from the one shown, as a
        // second conversion would change the amount.
        if (dadesEuros != mostratEuros)
            unitats = dadesEuros ? m61::EurosAPessetes(unitats) : m61::PessetesAEuros(unitats);
        break;
    case TTipusMonedaAMostar::tmmPts:
        if (dadesEuros)
            unitats = m61::EurosAPessetes(unitats);
        break;
    case TTipusMonedaAMostar::tmmEuro:
        if (!dadesEuros)
            unitats = m61::PessetesAEuros(unitats);
        break;
    }
    return FormataValorSegur(format, TValorAval::Moneda(unitats), Manual);
}

// Decides and also remembers: a value let through becomes the one the next is compared with, so it
// must be called once per print. With repeats off, the values 5, 5 and 7 print 5 and 7. An empty
// value dropped by the first test leaves the memory unchanged.
bool TFormula::ImpressioSuprimida(bool parPrefix)
{
    if (!ImpNuls && EsValorBuit(fValor))
        return true;
    if (!ImpREpetits) {
        if (!PrimeraImpressio && (parPrefix ? ComparaIgualPrefix(fValor, fUltimImpres) : ComparaExacte(fValor, fUltimImpres)))
            return true;
        PrimeraImpressio = false;
        fUltimImpres = fValor;
    }
    return false;
}

// The number depends on ComptadorImpressions, so Imprimeix must raise the counter only after this
// call. An empty result means no question or no answer.
QString TFormula::TextPregunta(bool parPreview)
{
    TInforme* informe = InformeDeFormula(*this);
    if (!informe || TipusPreguntaUsuari != tTipusPreguntaUsuari::ttpu_Registre)
        return QString();
    const int numero = informe->NumeroPregunta(this, ComptadorImpressions);
    if (parPreview)
        return kMarcaPregunta + QString::number(numero);
    return informe->RespostesPreguntes.value(numero);
}

// Prepares what stays fixed for a page. Cases that ImprimeixCompilada does not handle, such as
// rotation, money, user questions or the alternative font, are refused, and the formula keeps its
// full print.
void TFormula::CompilaPerPagina(const TInforme& parInforme)
{
    // Dropped before the tests, so a refused formula cannot go on printing with an earlier page's
    // preparation.
    fCompilada.reset();
    if (!parInforme.Impressio.ExecucioCompilada || parInforme.Impressio.ImpressioRapida || parInforme.FuenteAlternativa
        || parInforme.ModeEtiquetesText() || TipusPreguntaUsuari == tTipusPreguntaUsuari::ttpu_Registre
        || RotacionEtiqueta() != TAnglesRotacionEtiqueta::re0 || fEsMoneda || InformeDeFormula(*this) != &parInforme)
        return;
    auto c = std::make_unique<TFormulaCompilada>();
    c->Informe = const_cast<TInforme*>(&parInforme);
    c->SenseCondicio = Condicion.join(QStringLiteral("\r\n")).trimmed().isEmpty();
    c->FormatCompilat = !fFormato.isEmpty() && c->Format.Compila(FormatNoMonetari(&parInforme), Manual);
    // Font, flags and colours are copies; changing them in the formula does not reach the compiled
    // print until the next compilation.
    c->Font = FontLL(Font);
    c->Flags = FlagsTextItem(Alineacio, ClipTExt) | (Multilinea() ? m61::dtWordBreak : m61::dtSingleLine);
    c->Opac = !TransParent;
    c->ColorFons = ColorLL(Color);
    fCompilada = std::move(c);
}

// From here on Imprimeix takes its full route and Avalua reads with the plain field reader.
void TFormula::DescartaCompilacio() { fCompilada.reset(); }

// Needs fCompilada to be set, which Imprimeix checks. It follows the same steps as the full print,
// less the cases that CompilaPerPagina refuses.
void TFormula::ImprimeixCompilada(TCanvasInforme& parCanvas, qint32 parX, qint32 parY)
{
    TFormulaCompilada& c = *fCompilada;
    // The condition comes first, so a record that is not printed does not become the last value
    // remembered by ImpressioSuprimida.
    if (!(c.SenseCondicio || AvaluaCondicio(*this)) || ImpressioSuprimida(false))
        return;
    QString text;
    if (!c.FormatCompilat || !c.Format.Aplica(fValor, text))
        text = TextFormatatOBuit(*this);
    // The canvas's own rectangle of the frame, its columns worked out once for the place.
    if (c.DispositiuX != &parCanvas.Dispositiu() || c.X != parX) {
        c.DispositiuX = &parCanvas.Dispositiu();
        c.X = parX;
        c.PixelX1 = parCanvas.PixelsX(parX);
        c.PixelX2 = parCanvas.PixelsX(parX + TWidth());
    }
    const int y1 = parCanvas.PixelsY(parY);
    const int y2 = parCanvas.PixelsY(parY + THeight());
    // QRect takes inclusive corners, hence the -1, while marc below ends one past the last pixel.
    // Columns 100 and 180 give a rectangle from 100 to 179 and a marc that ends at 180.
    const QRect rect(QPoint(qMin(c.PixelX1, c.PixelX2), qMin(y1, y2)),
                     QPoint(qMax(c.PixelX1, c.PixelX2) - 1, qMax(y1, y2) - 1));
    if (parCanvas.Tipus() == TTipusCanvasInforme::tciPreview)
        AfegeixAreaHintPreview(*c.Informe, *this, rect);
    const m61::TRect marc{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
    TCanvasTextInforme canvasText(parCanvas.Dispositiu(), c.Font);
    if (c.Opac)
        parCanvas.Dispositiu().FillRect(rect, c.ColorFons);
    // A number too wide for its box becomes asterisks, because clipped digits would read as
    // another amount. It is measured before the trimming, so the blanks of its format width count
    // too.
    if (ClipTExt && (fTipusFormato == 2 || fTipusFormato == 3) && canvasText.AmpladaText(text) > rect.width())
        text = QString(38, u'*');
    AjustaTextAlineat(text, Alineacio, Font.Italic);
    m61::DibuixaText(canvasText, text, marc, c.Flags, Alineacio, TAnglesRotacionEtiqueta::re0);
}

// Has three routes: the compiled print, the export when there is no canvas, and the full drawing.
// The condition is worked out before the last two part, since both need it.
void TFormula::Imprimeix(TCanvasInforme* parCanvas, qint32 parX, qint32 parY, const m61::TRect& parArea)
{
    if (fCompilada && parCanvas) {
        // A formula without items of its own draws nothing before its text.
        if (!Controls().isEmpty())
            TNouCustomEdit::Imprimeix(parCanvas, parX, parY, parArea);
        ImprimeixCompilada(*parCanvas, parX, parY);
        return;
    }
    TNouCustomEdit::Imprimeix(parCanvas, parX, parY, parArea);
    TInforme* informe = InformeDeFormula(*this);
    // In a quick print the formula is evaluated here, just before its value is used.
    if (informe && informe->Impressio.ImpressioRapida)
        Avalua();
    const bool imprimible = AvaluaCondicio(*this);
    if (!parCanvas) {
        TSortidaExportacio* sortida = informe ? informe->Impressio.SortidaExportacio : nullptr;
        if (CoordenadaExport == 0 || !sortida || !informe->Impressio.ExportantAFitxer)
            return;
        // The export is told of the formula even when its condition fails, then with an empty
        // text. Repeated or empty values are not suppressed on this route.
        sortida->EscriuFormula(*this, TextExportacio(imprimible), fValor, imprimible);
        return;
    }
    if (!imprimible || ImpressioSuprimida(false))
        return;
    QString text;
    const bool pregunta = TipusPreguntaUsuari == tTipusPreguntaUsuari::ttpu_Registre;
    if (pregunta) {
        text = TextPregunta(!parCanvas->EsImpressora());
        ++ComptadorImpressions;
    }
    // On a printer a question without an answer falls back on the formula's value; a preview keeps
    // the mark.
    if (!pregunta || (parCanvas->EsImpressora() && text.isEmpty()))
        text = TextFormatatOBuit(*this);
    const bool fontAlternativa = informe && informe->FuenteAlternativa;
    // Called before FontLinia is read for the drawing font below.
    if (fontAlternativa)
        informe->PreparaFontLinia(*this, parCanvas, Pas);
    tLLFont font = FontLL(fontAlternativa ? FontLinia : Font);
    // Negative amounts in red on colour devices.
    if (fEsMoneda && fValor.EsNumeric() && fValor.ComReal() < 0 && font.Color == 0 && informe
        && informe->Impressio.ImpressioColor) {
        Ajusta = false;
        font.Color = ColorLL(clRed);
    }
    const QRect rect = parCanvas->Rectangle(parX, parY, TWidth(), THeight());
    if (informe && parCanvas->Tipus() == TTipusCanvasInforme::tciPreview)
        AfegeixAreaHintPreview(*informe, *this, rect);
    const m61::TRect marc{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
    quint16 flags = FlagsTextItem(Alineacio, ClipTExt && !fontAlternativa);
    flags |= Multilinea() ? m61::dtWordBreak : m61::dtSingleLine;
    const bool opac = !TransParent && !fontAlternativa;
    TCanvasTextInforme canvasText(parCanvas->Dispositiu(), font);
    // In label text mode the text is handed over with its rectangle and flags, and the function
    // returns before anything is filled or drawn.
    if (informe && informe->ModeEtiquetesText()) {
        m61::AfegeixTextOut(&(fontAlternativa ? FontLinia : Font), text, marc, Color, !opac, flags);
        return;
    }
    if (opac)
        parCanvas->Dispositiu().FillRect(rect, ColorLL(Color));
    if (ClipTExt && (fTipusFormato == 2 || fTipusFormato == 3) && canvasText.AmpladaText(text) > rect.width())
        text = QString(38, u'*');
    // Rotated text leaves here, so its blanks are not trimmed.
    if (RotacionEtiqueta() != TAnglesRotacionEtiqueta::re0) {
        m61::DibuixaTextRotat(RotacionEtiqueta(), canvasText, marc, flags, Alineacio, text);
        return;
    }
    AjustaTextAlineat(text, Alineacio, Font.Italic);
    m61::DibuixaText(canvasText, text, marc, flags, Alineacio, TAnglesRotacionEtiqueta::re0);
}

QString TFormula::TextExportacio(bool parCondicio) const
{
    if (!parCondicio)
        return QString();
    QString text = TextFormatatOBuit(*this);
    // Only values that are not texts are rewritten, since points and commas inside a text are
    // content.
    if (!fValor.EsText()) {
        const QString arreglat = ArreglaNumeroExportacioFormula(text);
        const TFormatAnalitzat format = AnalitzaFormat(fFormato);
        // Removing separators shortens the text, so the width is filled again: "    1.234,50"
        // through "%12.2n" drops to 11 characters and gets one more blank on the left.
        if (arreglat.size() < text.size() && format.Amplada != 255)
            text = format.Esquerra ? arreglat.leftJustified(format.Amplada) : arreglat.rightJustified(format.Amplada);
        else
            text = arreglat;
    }
    // A text of a single null character is exported as empty.
    if (text == QString(QChar(0)))
        text.clear();
    return text;
}

// Writes the value into a line of characters at the given column. If the condition fails or the
// value is suppressed, parLinia stays as it was.
void TFormula::ImprimeixText(qint32 parColumna, QString& parLinia, TPasFont /*parPas*/)
{
    TInforme* informe = InformeDeFormula(*this);
    if (informe && informe->Impressio.ImpressioRapida)
        Avalua();
    if (!AvaluaCondicio(*this))
        return;
    // Text mode compares repeats with ComparaIgualPrefix, where the canvas routes use
    // ComparaExacte.
    if (ImpressioSuprimida(true))
        return;
    EscriuColumnaText(parColumna, parLinia, Pas, Alineacio, TextFormatatOBuit(*this), TWidth());
}
