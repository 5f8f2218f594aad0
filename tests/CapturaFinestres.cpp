#include "CapturaFinestres.h"

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

QString DirectoriCaptures()
{
    const QString arrel = qEnvironmentVariable("TAXORA_CAPTURE_DIR");
    if (arrel.isEmpty())
        return {};
    QString nom = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString pantalles = qEnvironmentVariable("TAXORA_SCREENS");
    if (!pantalles.isEmpty())
        nom += u'_' + pantalles;
    const QString directori = QDir(arrel).filePath(nom);
    QDir().mkpath(directori);
    return directori;
}

QString CapturaFinestra(QWidget* parFinestra, const QString& parNom)
{
    const QString directori = DirectoriCaptures();
    if (directori.isEmpty() || !parFinestra)
        return {};
    const QString fitxer = QDir(directori).filePath(parNom + QStringLiteral(".png"));
    parFinestra->grab().save(fitxer);
    return fitxer;
}

int CapturaTotesLesFinestres(const QString& parPrefix)
{
    if (DirectoriCaptures().isEmpty())
        return 0;
    int n = 0;
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (finestra->isVisible())
            CapturaFinestra(finestra, QStringLiteral("%1_%2_%3").arg(parPrefix).arg(++n).arg(finestra->objectName()));
    return n;
}

namespace {

// Turns of the event loop a modal window gets to become active before it is answered as it is.
constexpr int tornsPerActivar = 1000;

// Answers posted before the last OblidaRespostesModals stop waiting.
int generacioRespostes = 0;

// The modal windows being answered: another answer due while one runs (its events run inside
// the answer) leaves that window to it and waits for the next one.
QList<QPointer<QWidget>>& modalsEnResposta()
{
    static QList<QPointer<QWidget>> modals;
    return modals;
}

bool EnResposta(const QWidget* parModal)
{
    return std::any_of(modalsEnResposta().cbegin(), modalsEnResposta().cend(),
                       [parModal](const QPointer<QWidget>& parAltre) { return parAltre == parModal; });
}

void respon(const char* parClasse, std::function<void(QWidget*)> parResposta, int parTorn, int parGeneracio)
{
    QTimer::singleShot(0, [parClasse, parResposta = std::move(parResposta), parTorn, parGeneracio]() mutable {
        if (parGeneracio != generacioRespostes)
            return;
        // Shown and active, so that its initial focus is in place.
        QWidget* modal = QApplication::activeModalWidget();
        const bool seva = modal && modal->isVisible() && (!parClasse || modal->inherits(parClasse)) && !EnResposta(modal);
        if (!seva || (QApplication::activeWindow() != modal && parTorn < tornsPerActivar)) {
            // Only the turns its window is there count towards answering it inactive.
            respon(parClasse, std::move(parResposta), seva ? parTorn + 1 : 0, parGeneracio);
            return;
        }
        modalsEnResposta().append(modal);
        parResposta(modal);
        modalsEnResposta().removeIf([modal](const QPointer<QWidget>& parAltre) { return !parAltre || parAltre == modal; });
    });
}

}  // namespace

void ResponModal(std::function<void(QWidget* parModal)> parResposta)
{
    respon(nullptr, std::move(parResposta), 0, generacioRespostes);
}

void ResponModal(const char* parClasse, std::function<void(QWidget* parModal)> parResposta)
{
    respon(parClasse, std::move(parResposta), 0, generacioRespostes);
}

void OblidaRespostesModals()
{
    ++generacioRespostes;
}
