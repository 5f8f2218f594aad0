// E-mailing a spool entry, and the text conversions of the correspondence's e-mails.
#include "SpoolEmail.h"

void EnviaEntradaSpoolPerCorreu(const QString&, bool, const QString&, const QString&, bool, const QString&, TM61Taula&,
                                QString& parEstat)
{
    // The state goes back through the last argument, with the same "O" that
    // EnviaEntradaSpoolDesDeCua returns.
    parEstat = QStringLiteral("O");
}

void DonaDadesSMTPUsuari(QString& parServidor, bool& parAutenticar, QString& parUsuari, QString& parClau,
                         QString& parAdreca)
{
    parServidor.clear();
    parAutenticar = false;
    parUsuari.clear();
    parClau.clear();
    // The quotes are part of the value. EsRemitentSenseEspecificar compares with this exact text,
    // so both literals have to change together.
    parAdreca = QStringLiteral("\"Sin especificar\"");
}

bool EsRemitentSenseEspecificar(const QString& parAdreca)
{
    // An exact match: the same words without the quotes give false, and so does an empty address.
    return parAdreca == QStringLiteral("\"Sin especificar\"");
}

void ConverteixRTFaHTML(const QByteArray&, QStringList&, QStringList&, QString& parHTML, int)
{
    parHTML.clear();
}

QString ConverteixTextaHTML(const QString& parText)
{
    return parText;
}

void PartirLinia(QString& parText, bool, QString& parLinia)
{
    // The whole text becomes the line and the rest is emptied, so a loop that runs until the text
    // is empty ends after one pass. The copy has to come before the clear.
    parLinia = parText;
    parText.clear();
}

int DonaAmplada80ColumnesPixels()
{
    return 0;
}

int DonaAmplada80ColumnesTwips()
{
    return 0;
}

int PixelsATwips(int parPixels)
{
    // 1440 twips to the inch at 96 pixels to the inch gives 15 per pixel: 100 pixels are 1500
    // twips.
    return parPixels * 15;
}

bool CopiaBlocsAStream(QIODevice&, qint64, QByteArray&)
{
    // The output buffer is left as the caller had it.
    return false;
}

QString CarpetaTreballCorreu()
{
    return QString();
}

QString EnviaEntradaSpoolDesDeCua(TM61Taula&)
{
    return QStringLiteral("O");
}
