/*
 * Puts a user's choice of commands on a window's eight tool buttons and on the function keys of
 * its menu. CarregaIconesMainUsuari looks up the current user's record and hands the table to
 * CarregaIconesUsuari, which reads the order string, replaces unusable numbers from the generic
 * order and applies one BotonsOperacio record to each position. Enabling, click handlers and the
 * glyph cache concern the main form alone; another window shows its initial button pressed
 * instead. M61GLOB must exist before any of this runs.
 */
#include "UserToolButtons.h"

#include "LanguageTexts.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"
#include "OperationAccess.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QAction>
#include <QCoreApplication>
#include <QToolButton>
#include <QWidget>

#include <array>

namespace {

// The record whose glyph each main-form position shows, so an unchanged glyph is not loaded again.
std::array<QString, 8> glifsPrincipal;

// -1 is allowed without a check and 0 is never allowed; any other number needs an access level
// other than 0.
bool OperacioPermesa(int parOperacio)
{
    return parOperacio == -1 || (parOperacio != 0 && DonaNivellAccesOperacio(parOperacio) != 0);
}

int NumeroPosicio(const QString& parOrdre, int parPosicio)
{
    // Position 0 is the initial one. In "020102030406070844" position 0 reads 02, position 1 reads
    // 01 and position 8 reads 44.
    return int(m61::TexteAEnter(parOrdre.mid(2 * parPosicio, 2)));
}

const TM61BotoOperacio& Registre(int parNumero)
{
    // Records are numbered from 1. A number out of range is clamped to the first or last record,
    // so a caller that must reject it has to test the range itself.
    return M61GLOB->BotonsOperacio[size_t(qBound(1, parNumero, kNombreBotonsOperacio) - 1)];
}

void TreuTeclesFuncio(QWidget* parFinestra)
{
    for (QAction* accio : parFinestra->findChildren<QAction*>()) {
        const QKeySequence tecla = accio->shortcut();
        if (tecla.isEmpty())
            continue;
        const int codi = tecla[0].key();
        // Only the first key of a sequence is looked at, and only plain or with Ctrl: Shift+F5
        // stays.
        if (codi >= Qt::Key_F5 && codi <= Qt::Key_F12 &&
            (tecla[0].keyboardModifiers() == Qt::NoModifier || tecla[0].keyboardModifiers() == Qt::ControlModifier))
            accio->setShortcut(QKeySequence());
    }
}

void DonaTeclaMenu(QWidget* parFinestra, int parOperacio, QKeyCombination parTecla)
{
    // -1 counts as permitted but gets no shortcut.
    if (!OperacioPermesa(parOperacio) || parOperacio == -1)
        return;
    for (QAction* accio : parFinestra->findChildren<QAction*>())
        if (accio->property("Tag").toInt() == parOperacio) {
            accio->setShortcut(QKeySequence(parTecla));
            return;
        }
}

}  // namespace

QString DonaNomGlifBoto(int parRegistre)
{
    return QStringLiteral("BOTO%1").arg(parRegistre, 2, 10, QLatin1Char('0'));
}

QString DonaOrdreBotonsGeneric()
{
    return QStringLiteral("020102030406070844");
}

void CarregaIconesUsuari(QWidget* parFinestra, TM61Taula& parUsuaris)
{
    TM61GLOB& glob = *M61GLOB;
    if (glob.CodiModul == u"RH" || glob.CodiModul == u"RJ")
        return;
    const bool principal = parFinestra == FinestraPrincipalM61();
    // Cleared before the order is read, so a user without one does not inherit the previous
    // initial button.
    if (principal)
        glob.BotoInicial = nullptr;
    const QString ordre = parUsuaris.FieldByName(QStringLiteral("U_ICONOS")).AsString().trimmed();
    if (ordre.isEmpty())
        return;
    // The old keys go first. Two actions sharing a shortcut are ambiguous to Qt and neither would
    // be triggered.
    TreuTeclesFuncio(parFinestra);
    const int inicial = NumeroPosicio(ordre, 0);
    for (int posicio = 1; posicio <= 8; ++posicio) {
        int numero = NumeroPosicio(ordre, posicio);
        // The range is tested before Registre is called, since its clamping would hide a bad
        // number. A record with TextHint 0 counts as empty.
        if (numero > kNombreBotonsOperacio || numero < 1 || Registre(numero).TextHint == 0)
            numero = NumeroPosicio(DonaOrdreBotonsGeneric(), posicio);
        const TM61BotoOperacio& registre = Registre(numero);
        if (auto* boto = parFinestra->findChild<QToolButton*>(QStringLiteral("SpeedButton%1").arg(posicio + 4))) {
            const QString numeroText = QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
            if (!principal || glifsPrincipal[size_t(posicio - 1)] != numeroText) {
                if (principal)
                    glifsPrincipal[size_t(posicio - 1)] = numeroText;
                CarregaBitmapDeRecurs(boto, DonaNomGlifBoto(numero));
            }
            boto->setProperty("Tag", registre.TextHint);
            boto->setToolTip(glob.Idioma->LlegeixHint(registre.TextHint));
            if (principal) {
                boto->setEnabled(registre.TextHint != 1128 && OperacioPermesa(registre.Operacio));
                // Drops the handler of an earlier call; otherwise one click would run both the old
                // and the new command.
                QObject::disconnect(boto, &QToolButton::clicked, nullptr, nullptr);
                if (registre.Click)
                    QObject::connect(boto, &QToolButton::clicked, boto, registre.Click);
            }
            if (posicio == inicial) {
                if (principal)
                    glob.BotoInicial = registre.Operacio != 0 && OperacioPermesa(registre.Operacio) ? boto : nullptr;
                else
                    boto->setDown(true);
            } else {
                boto->setDown(false);
            }
        }
        // Position 1 gives F5 and position 8 gives F12, even when the window lacks the matching
        // button.
        DonaTeclaMenu(parFinestra, registre.Operacio, QKeyCombination(Qt::Key(Qt::Key_F4 + posicio)));
        DonaTeclaMenu(parFinestra, registre.OperacioCtrl, QKeyCombination(Qt::ControlModifier, Qt::Key(Qt::Key_F4 + posicio)));
    }
    // Message 1224 (the main form refreshes its labels' hints) comes with the old main form.
    if (principal)
        QCoreApplication::processEvents();
}

void CarregaIconesMainUsuari()
{
    QWidget* principal = FinestraPrincipalM61();
    if (!principal)
        return;
    TM61Taula usuaris;
    ObreTaula(usuaris, 0);
    BuscaRegistre(usuaris, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {QString(M61GLOB->LletraUsuari)});
    CarregaIconesUsuari(principal, usuaris);
}
