// Rules of the company agenda.

#include "M61AGE.Regles.h"

namespace {

bool ModulSenseImpressioAgenda(const QString& parModul)
{
    return parModul == u"JH" || parModul == u"JW";
}

}  // namespace

bool AgendaEsMostraDespresObrir(const QString& parAgenda, bool parEmpresaBloquejada)
{
    const QString agenda = parAgenda.trimmed();
    if (agenda.isEmpty())
        return false;
    // In a locked company a single remaining character counts as the lock mark, whichever it is;
    // in an unlocked one it is shown as text.
    return !(agenda.size() == 1 && parEmpresaBloquejada);
}

bool AgendaEditable(bool parEditable, bool parEmpresaBloquejada, bool parSupervisor)
{
    return parEditable && !(parEmpresaBloquejada && !parSupervisor);
}

QStringList LiniesImpressioAgenda(const QString& parAgenda)
{
    QString text = parAgenda;
    // The pairs go first: replacing lone "\r" before them would turn each "\r\n" into two breaks
    // and add blank lines.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList linies = text.split(QLatin1Char('\n'));
    // A final line break leaves an empty last piece: "a\r\nb\r\n" splits into "a", "b" and "", and
    // gives two lines. Just one is dropped, so other blank lines stay, and an empty agenda gives
    // no lines.
    if (!linies.isEmpty() && linies.last().isEmpty())
        linies.removeLast();
    for (QString& linia : linies)
        linia = linia.left(kLongitudLiniaAgenda);
    return linies;
}

TM61EstatBotonsAgenda EstatBotonsAgenda(TM61EstatBotonsAgenda e, TM61EventAgenda parEvent, int parNivell, const QString& parModul)
{
    switch (parEvent) {
    case TM61EventAgenda::EntraBoto:
        e.OkSal = true;
        e.Rectificar = parNivell == 3;
        e.PrnFinalitza = false;
        e.Prn = !ModulSenseImpressioAgenda(parModul);
        break;
    case TM61EventAgenda::EntraMemo:
        e.OkSal = false;
        e.Rectificar = false;
        // During editing the print button already stands for "finish", so entering the memo again
        // leaves it alone.
        if (!e.Editant) {
            e.PrnFinalitza = true;
            e.Prn = true;
        }
        break;
    case TM61EventAgenda::Rectifica:
        e.Rectificar = false;
        e.PrnFinalitza = true;
        // Enabled even for modules without printing, because the button now ends the editing;
        // Finalitza applies the module's rule again.
        e.Prn = true;
        e.Editant = true;
        break;
    case TM61EventAgenda::Finalitza:
        e.OkSal = true;
        e.Rectificar = true;
        e.PrnFinalitza = false;
        e.Prn = !ModulSenseImpressioAgenda(parModul);
        e.Editant = false;
        break;
    }
    return e;
}
