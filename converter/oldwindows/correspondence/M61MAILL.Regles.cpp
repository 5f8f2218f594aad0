// The spool list's parameters, selection and report functions.

#include "M61MAILL.Regles.h"

#include "M61MAILE.Regles.h"
#include "LanguageTexts.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"


namespace {

// A code's conditions: its state and, when it has a receipt mark and the table keeps the
// receipt, the mark.
QStringList CondicionsCodiLlistaEnviaments(const QString& parCodi, bool parTeEmailC)
{
    // The state condition uses the first letter alone, so "SR" gives (S_ESTADO = 'S') and, when
    // the receipt field exists, a second condition (S_EMAILC = 'R'); "A" gives one condition.
    QStringList condicions = {QStringLiteral("(S_ESTADO = '") + parCodi.left(1) + QStringLiteral("')")};
    if (parCodi.size() > 1 && parTeEmailC)
        condicions << QStringLiteral("(S_EMAILC = '") + parCodi.mid(1, 1) + QStringLiteral("')");
    return condicions;
}

}  // namespace

std::function<QString(int)> TextsIdiomaM61(int parIdioma)
{
    // Any language other than the current one is read from the second library; without globals or
    // that library the current texts serve for every language.
    if (!M61GLOB || parIdioma == M61GLOB->CodiIdioma || !M61GLOB->IdiomaSegon)
        return [](int parNumero) { return parNumero ? TexteSenseHintM61(parNumero) : QString(); };
    // The globals are tested again at each call, because the returned function can be kept longer
    // than the library it reads. Number 0 gives an empty text without a lookup.
    return [](int parNumero) { return parNumero && M61GLOB && M61GLOB->IdiomaSegon ? M61GLOB->IdiomaSegon->LlegeixSenseHint(parNumero) : QString(); };
}

const QStringList& CodisEstatLlistaEnviaments()
{
    // The position in this list ties a code to its tick box and to its parameter: code i belongs
    // to box i and is written in parameter 5 + i. A change of order changes the meaning of both
    // lists.
    static const QStringList codis = {QStringLiteral("@"), QStringLiteral("A"), QStringLiteral("M"),
                                      QStringLiteral("N"), QStringLiteral("O"), QStringLiteral("Z"),
                                      QStringLiteral("SN"), QStringLiteral("SR"), QStringLiteral("SE")};
    return codis;
}

QStringList ParametresLlistaEnviaments(const QString& parUsuari, const QString& parGrup, bool parTots,
                                       const QList<bool>& parMarcades)
{
    const QStringList& codis = CodisEstatLlistaEnviaments();
    // A list with fewer entries than there are codes never counts as all ticked.
    const bool totes = parMarcades.size() >= codis.size() && !parMarcades.mid(0, codis.size()).contains(false);
    QStringList parametres = {parUsuari, parGrup, QString(), QString(), parTots || totes ? QStringLiteral("1") : QStringLiteral("0")};
    // Every box adds an entry, empty when unticked, so the list keeps its 14 places; value(i)
    // reads a missing box as unticked.
    for (int i = 0; i < codis.size(); ++i)
        parametres << (!parTots && !totes && parMarcades.value(i) ? codis[i] : QString());
    return parametres;
}

TSeleccioLlistaEnviaments SeleccioLlistaEnviaments(const QStringList& parParametres, bool parTeEmailC)
{
    TSeleccioLlistaEnviaments seleccio;
    const QString usuari = parParametres.value(0);
    const QString grup = parParametres.value(1);
    // The tag must match the key built below: TAG1 for group plus state, TAG2 for group plus user
    // plus state.
    seleccio.Tag = usuari.isEmpty() ? QStringLiteral("TAG1") : QStringLiteral("TAG2");
    QStringList codis;
    // With "1" the codes are not read, so the range takes all states and no filter is set.
    if (parParametres.value(4) != QLatin1String("1"))
        for (int i = 5; i < 14; ++i)
            if (!parParametres.value(i).isEmpty())
                codis << parParametres.value(i);
    // One code: its state letter as the range, the receipt mark by filter; several: the group's
    // whole range and one condition per code.
    QString baix, alt = QString(QChar(0xFF));
    // With group "G", no user and code "SR", both bounds are "GS" and the filter checks the mark
    // R.
    if (codis.size() == 1) {
        baix = alt = codis.first().left(1);
        seleccio.Filtre = CondicionsCodiLlistaEnviaments(codis.first(), parTeEmailC).join(QStringLiteral(" and "));
    } else if (codis.size() > 1) {
        QStringList condicions;
        for (const QString& codi : codis) {
            const QStringList deCodi = CondicionsCodiLlistaEnviaments(codi, parTeEmailC);
            // A code with two conditions gets its own brackets before the "or" join: "A" and "SR"
            // give (S_ESTADO = 'A') or ((S_ESTADO = 'S') and (S_EMAILC = 'R')).
            condicions << (deCodi.size() == 1 ? deCodi.first() : QLatin1Char('(') + deCodi.join(QStringLiteral(" and ")) + QLatin1Char(')'));
        }
        seleccio.Filtre = condicions.join(QStringLiteral(" or "));
    }
    const QString clau = usuari.isEmpty() ? grup : grup + usuari;
    seleccio.RangBaix = clau + baix;
    seleccio.RangAlt = clau + alt;
    return seleccio;
}

void AplicaSeleccioLlistaEnviaments(TM61Taula& parTaula, const TSeleccioLlistaEnviaments& parSeleccio)
{
    // The tag goes first because the bounds are written for its key. The filter is off while its
    // text changes and comes back only when there is one; the move to the first row comes last, so
    // that it obeys both.
    parTaula.SetIndexName(parSeleccio.Tag);
    parTaula.SetFiltered(false);
    parTaula.SetFilter(parSeleccio.Filtre);
    parTaula.SetFiltered(!parSeleccio.Filtre.isEmpty());
    PosaRang(parTaula, parSeleccio.RangBaix, parSeleccio.RangAlt);
    parTaula.First();
}

TIdenMyFuncEst::TIdenMyFuncEst(TM61Taula* parTaula, std::function<QString(int)> parTexte)
    : fTaula(parTaula), fTexte(std::move(parTexte))
{
    Nom = QStringLiteral("ESTADO");
}

void TIdenMyFuncEst::DonaValor(TValorAval& parValor)
{
    int text = 0;
    // With no table, a closed one or one past its end, text number 0 is kept and no field is read.
    if (fTaula && fTaula->Active() && !fTaula->Eof())
        text = TextEstatSpool(DonaCampSpool(*fTaula, QStringLiteral("S_ESTADO")), DonaCampSpool(*fTaula, QStringLiteral("S_EMAILC")));
    parValor = TValorAval::Text(fTexte ? fTexte(text) : QString());
}

TIdenMyFuncDiaHora::TIdenMyFuncDiaHora(TM61Taula* parTaula, std::function<QString(int)> parTexte)
    : fTaula(parTaula), fTexte(std::move(parTexte))
{
    Nom = QStringLiteral("DIA_HORA");
}

void TIdenMyFuncDiaHora::DonaValor(TValorAval& parValor)
{
    // The tests run left to right, so the table is not touched when the pointer is null; the date
    // text is then empty.
    const QString diaHora = fTaula && fTaula->Active() && !fTaula->Eof() ? DonaCampSpool(*fTaula, QStringLiteral("S_DIAHORA")) : QString();
    parValor = TValorAval::Text(TextDiaHoraSpool(diaHora, fTexte ? fTexte(1367) : QString()));
}
