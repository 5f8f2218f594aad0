#include "M72.MantTerminal_B.h"

#include "M72.Finestres.Icons.h"
#include "UserPreferences.h"

void tM72CUSMFF_B::PosaValorsInicialsaRegistreActual(TipusPestanyes parTipus)
{
    if (Taula.State() != dsEdit && Taula.State() != dsInsert)
        Taula.Edit();
    PosaValorsInicialsUsuari(Taula, parTipus);
    Taula.Post();
    RecarregaUsuariSiCal(Taula.FieldByName(QStringLiteral("U_CODIGO")).toString().trimmed());
}

bool tM72CUSMFF_B::Moure(tM72MantenimentMoviment parMoviment, const tM72LlistaObj& parLlistaObj)
{
    const bool mogut = tM72NUSMFF_B::Moure(parMoviment, parLlistaObj);
    for (tM72ControlEnllacat* control : parLlistaObj)
        if (control->Tipus == tM72TipusControl::ComboBox && control->Index < 0 && !control->ItemsFitxer.isEmpty())
            control->Index = 0;
    return mogut;
}

namespace {

QString BaseCadena(const QString& parCadena, const QString& parDefecte)
{
    const QString base = parCadena.trimmed().isEmpty() ? parDefecte : parCadena;
    return base.leftJustified(cLlargadaCadenaIcones, QLatin1Char(' '), true);
}

}  // namespace

QString CanviaIconaTerminal(const QString& parCadena, const QString& parDefecte, int parTecla, int parIcona)
{
    return PosaBitmapTile(BaseCadena(parCadena, parDefecte), parTecla, parIcona);
}

QString PremTileTerminal(const QString& parCadena, const QString& parDefecte, int parTecla)
{
    QString cadena = BaseCadena(parCadena, parDefecte);
    const QString tile = QStringLiteral("%1").arg(parTecla - 4, 2, 10, QLatin1Char('0'));
    cadena.replace(0, 2, cadena.left(2) == tile ? QStringLiteral("00") : tile);
    return cadena;
}

QString FormataColorTerminal(const QColor& parColor)
{
    const uint valor = (uint(parColor.blue()) << 16) | (uint(parColor.green()) << 8) | uint(parColor.red());
    return QStringLiteral("%1").arg(valor, 8, 16, QLatin1Char(' '));
}

QColor LlegeixColorTerminal(const QString& parText, const QColor& parDefecte)
{
    const tM72Color defecte = 0xFF000000u | (parDefecte.rgb() & 0xFFFFFF);
    return QColor::fromRgb(DonaColorUsuari(parText, defecte));
}

QString TitolTerminal(const QString& parText1433, const QString& parCodi, const QString& parNom)
{
    return parText1433 + QStringLiteral("   ") + parCodi.trimmed() + QLatin1Char(' ') + parNom.trimmed();
}

QList<tM72ItemSafata> DonaItemsSafata(const QStringList& parSafates, const QString& parText1432)
{
    QList<tM72ItemSafata> items{{QStringLiteral("0.") + parText1432, QStringLiteral("0")}};
    for (qsizetype i = 0; i < parSafates.size(); ++i)
        items.append({QStringLiteral("%1.%2").arg(i + 1).arg(parSafates.at(i).trimmed()), QString::number(i + 1)});
    return items;
}

int DonaIndexSafata(const QList<tM72ItemSafata>& parItems, const QString& parGuardada)
{
    bool ok = false;
    const int numero = parGuardada.trimmed().toInt(&ok);
    for (qsizetype i = 0; ok && i < parItems.size(); ++i)
        if (parItems.at(i).Valor.toInt() == numero)
            return int(i);
    return 0;
}
