// Hyperlinks of the old RTF windows handed to the browser or to the mail window.

#include "DocumentLinks.h"

#include "DocumentLinks.Regles.h"
#include "M61MAILT.h"

#include "M61VGLOB.h"

#include <QEventLoop>
#include <QPointer>
#include <QProcess>

namespace {

bool ObreAmbEscriptoriEnllac(const QString& parUrl)
{
    // One argument, no shell: the address cannot become a command.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {parUrl});
}

// The old mail window on its own, shown modally with the address in its box.
void ObreFinestraCorreuEnllac(const QString& parAdreca, QWidget* parPare)
{
    auto* finestra = new TM61MAILTF(nullptr, parPare);
    finestra->setObjectName(QStringLiteral("FinestraCorreuEnllac"));
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    finestra->setWindowFlags(Qt::Dialog);
    finestra->setWindowModality(Qt::ApplicationModal);
    finestra->MostraImpressora();
    finestra->PosaAdrecaEMail(parAdreca);
    QPointer<TM61MAILTF> viva(finestra);
    QEventLoop bucle;
    QObject::connect(finestra, &QObject::destroyed, &bucle, &QEventLoop::quit);
    finestra->show();
    if (viva)
        bucle.exec();
}

}  // namespace

bool ObreEnllacDocument(const QString& parAdreca, QWidget* parPare)
{
    const TEnllacDocument enllac = ClassificaEnllacDocument(parAdreca, M61GLOB ? M61GLOB->CodiModul : QString());
    switch (enllac.Tipus) {
    case TTipusEnllacDocument::Web:
    case TTipusEnllacDocument::CorreuSistema:
        return ObreAmbEscriptoriEnllac(enllac.Adreca);
    case TTipusEnllacDocument::Correu:
        ObreFinestraCorreuEnllac(enllac.Adreca, parPare);
        return true;
    case TTipusEnllacDocument::Cap:
        break;
    }
    return false;
}
