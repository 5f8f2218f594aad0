#include "M72.PreguntaIntervalPagines.h"

namespace {

// 9175 already names the tax offices list; the "to page" label has a number of its own.
constexpr int kTextFinsA = 46250;

tM72DialegDefObjecteFormulari objecte(tM72DialegDefTipusObjecte parTipus, int parTag, const QString& parNom = QString())
{
    tM72DialegDefObjecteFormulari objecte;
    objecte.Tipus = parTipus;
    objecte.Tag = parTag;
    objecte.Name = parNom;
    return objecte;
}

tM72DialegDefObjecteFormulari pagina(const QString& parNom, int parX)
{
    tM72DialegDefObjecteFormulari edit = objecte(tM72DialegDefTipusObjecteEdit, 0, parNom);
    edit.TipusEdit = tNumericPositiu;
    edit.Longitud = 4;
    edit.ValorPredefinit = 1;
    edit.CoordenadaX = parX;
    edit.FormulaEnabled = QStringLiteral("Interval.itemindex=1");
    return edit;
}

tM72DialegDefObjecteFormulari etiqueta(int parTag, int parX)
{
    tM72DialegDefObjecteFormulari label = objecte(tM72DialegDefTipusObjecteLabel, parTag);
    label.CoordenadaX = parX;
    label.FormulaEnabled = QStringLiteral("Interval.itemindex=1");
    return label;
}

}  // namespace

tM72LisrDefArrayObjecteFormulari tM72PreguntaIntervalPaginesCorrespondencia::DefineixPreguntes(tM72DadesDeThread*)
{
    tM72DialegDefObjecteFormulari titol = objecte(tM72DialegDefTipusObjecteTitol, 9171);
    titol.Color = 0x00EA7500;
    tM72DialegDefObjecteFormulari marc = objecte(tM72DialegDefTipusObjecteMarc, 9172);
    marc.LiniesDinsMarc = 5;
    tM72DialegDefObjecteFormulari interval = objecte(tM72DialegDefTipusObjecteRadioGroup, 9173, QStringLiteral("Interval"));
    interval.NumeroColumnes = 1;
    return {titol, marc, interval, etiqueta(9174, 205), pagina(QStringLiteral("DesDe"), 210), etiqueta(kTextFinsA, 275),
            pagina(QStringLiteral("FinsA"), 280)};
}

void tM72PreguntaIntervalPaginesCorrespondencia::ExecutaProces(tM72ParemetresProces& parParametres)
{
    parParametres.Resultat = rp_Ok;
}

QString IntervalDeRespostes(const tM72Opcions& parRespostes)
{
    if (parRespostes.fBuscaValorOpcio(QStringLiteral("Interval")).toInt() == 0)
        return {};
    return QString::number(parRespostes.fBuscaValorOpcio(QStringLiteral("DesDe")).toInt()) + u'-'
           + QString::number(parRespostes.fBuscaValorOpcio(QStringLiteral("FinsA")).toInt());
}
