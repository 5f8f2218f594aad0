/*
 * Hands the missing modules to a dialog as named text options and builds the form back from them.
 * MostraDialegModulsAbsents writes the options and ObreDialegTractament opens the window;
 * DefineixPreguntes reads them, so the key names must stay the same on both sides.
 */
#include "MissingModulesDialog.h"

#include "M72.GLOB.h"
#include "M72.TrarF.h"
#include "OperationProgressWindow.h"

namespace {

constexpr tM72Color cColorTitolModuls = 0xEA7500;

tM72DialegDefObjecteFormulari richEdit(const QString& parText)
{
    tM72DialegDefObjecteFormulari o;
    o.Tipus = tM72DialegDefTipusObjecteRichEdit;
    o.TexteLabelSenseTag = parText;
    return o;
}

}  // namespace

tM72LisrDefArrayObjecteFormulari tM72FinestraActualitzacioModuls::DefineixPreguntes(tM72DadesDeThread*,
                                                                                     const tM72Opcions& parOpcionsConstants)
{
    // Options are read back as text, which is why the count stored with QString::number needs
    // toInt.
    const auto opcio = [&](const QString& parClau) { return parOpcionsConstants.fBuscaValorOpcio(parClau).toString(); };
    const int n = opcio(QStringLiteral("#numerrors#")).toInt();
    tM72LisrDefArrayObjecteFormulari objectes;
    tM72DialegDefObjecteFormulari titol;
    titol.Tipus = tM72DialegDefTipusObjecteTitol;
    titol.Tag = 3601;
    titol.Color = cColorTitolModuls;
    objectes << titol;
    const QString modul = opcio(QStringLiteral("#nommodulainstalar#"));
    // A single module whose code starts with TXO is named by the four characters after the prefix:
    // "TXO12345" puts "1234" into text 3605.
    if (n == 1 && modul.startsWith(QLatin1String("TXO")))
        objectes << richEdit(TextPrograma(3605).arg(modul.mid(3, 4)));
    else if (n == 1)
        objectes << richEdit(TextPrograma(3603).arg(opcio(QStringLiteral("#titol#"))));
    else
        objectes << richEdit(TextPrograma(3602));
    // Indexes run from 0 to n - 1, matching the keys written by MostraDialegModulsAbsents.
    for (int i = 0; i < n; ++i)
        objectes << richEdit(QStringLiteral("      {b}- ") + opcio(QStringLiteral("#error_%1#").arg(i)) + QStringLiteral("{n}"));
    objectes << richEdit(TextPrograma(3604));
    return objectes;
}

bool MostraDialegModulsAbsents(const QList<tM72ModulAbsent>& parAbsents)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("#numerrors#"), QString::number(parAbsents.size()));
    for (int i = 0; i < parAbsents.size(); ++i)
        opcions.fPosaValorOpcio(QStringLiteral("#error_%1#").arg(i), parAbsents[i].Titol);
    // These two options exist only for one module; DefineixPreguntes uses them only when n is 1.
    if (parAbsents.size() == 1) {
        opcions.fPosaValorOpcio(QStringLiteral("#titol#"), parAbsents.first().Descripcio);
        opcions.fPosaValorOpcio(QStringLiteral("#nommodulainstalar#"), parAbsents.first().Codi);
    }
    // The progress window is hidden first, so that it does not stay up while the dialog waits for
    // an answer.
    AmagaOperacioEnProces();
    tM72Opcions respostes;
    return ObreDialegTractament<tM72FinestraActualitzacioModuls>(3600, 0, respostes, opcions) == 1;
}
