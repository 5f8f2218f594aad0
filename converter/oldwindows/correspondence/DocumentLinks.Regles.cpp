// Hyperlinks of the old RTF windows: which addresses may be opened, and how.

#include "DocumentLinks.Regles.h"

#include <QUrl>

TEnllacDocument ClassificaEnllacDocument(const QString& parAdreca, const QString& parModul)
{
    const QString adreca = parAdreca.trimmed();
    if (adreca.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) {
        if (parModul == QLatin1String("RX") || parModul == QLatin1String("RW"))
            return {TTipusEnllacDocument::CorreuSistema, adreca};
        const QString correu = adreca.mid(7).trimmed();
        if (correu.isEmpty())
            return {};
        return {TTipusEnllacDocument::Correu, correu};
    }
    // A web address only as a whole URL of its own scheme: a text that merely holds "http:" (a
    // path, a command) is not one.
    const QUrl url(adreca, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    if (url.isValid() && (esquema == QLatin1String("http") || esquema == QLatin1String("https")) && !url.host().isEmpty())
        return {TTipusEnllacDocument::Web, url.toString(QUrl::FullyEncoded)};
    return {};
}
