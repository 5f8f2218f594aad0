#pragma once

// E-mailing a spool entry when the mail and fax product is not there: the entry's message file
// becomes an HTML body (from its HTML, plain text or RTF parts, with the message pages after it),
// inline JPEG pictures "Imagen<n>@Q9", one PDF of its report pages and its attachments, sent
// through EnviaCorreuSMTP. Also the text conversions the message report and the mail window share
// (RTF and plain text to HTML, the 80-column width) and the user's SMTP settings. Work files go to
// the user's private folder and are removed after the send.

#include "Llistats.Motor.Canvas.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;
class TM61Taula;

// The state of one RTF-to-HTML conversion: the picture counter (0, or 99 for the pages of kind 2,
// so that theirs are numbered from 100) and the caller's lists of picture files and names.
class tExportaIMG {
public:
    tExportaIMG(QStringList& parImatges, QStringList& parNoms, int parComptador)
        : Comptador(parComptador), Imatges(parImatges), Noms(parNoms)
    {
    }
    int Comptador;
    QStringList& Imatges;
    QStringList& Noms;
};

// Sends the entry the spool table stands on. parEstat becomes "S" when it was sent, else "O"
// (nothing to send, a file that cannot be read, the server's refusal).
void EnviaEntradaSpoolPerCorreu(const QString& parServidor, bool parAutenticar, const QString& parUsuari,
                                const QString& parClau, bool parAvisRecepcio, const QString& parBustiaRecepcio,
                                TM61Taula& parSpool, QString& parEstat);

// The spool writer's immediate send of the entry the table stands on: the current user's SMTP
// settings, EnviamentDesDeCua raised around the send, a read receipt to the user's address when
// the entry asks for one (S_EMAILC "E"); answers the state ("S" or "O").
QString EnviaEntradaSpoolDesDeCua(TM61Taula& parSpool);

// The current user's SMTP settings from the users table; the sender is the company's e-mail when
// the user has none, "\"Sin especificar\"" when neither has one. Authentication is on when the
// password is not blank.
void DonaDadesSMTPUsuari(QString& parServidor, bool& parAutenticar, QString& parUsuari, QString& parClau,
                         QString& parAdreca);

// RTF to HTML; every picture is written as a JPEG work file (its path added to parImatges, its
// name "<Imagen<n>@Q9>" + character 2 + "Imagen<n>.jpeg" to parNoms) and referred to as
// "cid:Imagen<n>@Q9". Part kind 2 numbers pictures from 100. Empty when the bytes are no RTF.
void ConverteixRTFaHTML(const QByteArray& parRTF, QStringList& parImatges, QStringList& parNoms, QString& parHTML,
                        int parTipusPart);
// A plain text as an HTML document in Courier New, cut in lines of 80 characters.
QString ConverteixTextaHTML(const QString& parText);
// Cuts the next line of at most 80 characters off parText into parLinia. With parHTML the line is
// right-trimmed and ends in "<br>" CR LF; without it an empty line becomes one space.
void PartirLinia(QString& parText, bool parHTML, QString& parLinia);

// Width of 80 letters "A" of Courier New 11 on the screen, plus 8 pixels; the same in twips.
int DonaAmplada80ColumnesPixels();
int DonaAmplada80ColumnesTwips();
int PixelsATwips(int parPixels);

// Copies parMida bytes from the stream's position into parDesti in blocks of 61440.
bool CopiaBlocsAStream(QIODevice& parOrigen, qint64 parMida, QByteArray& parDesti);

// A recorded page of a message file (a ".001" page as the metafile export writes it); false when
// the bytes hold none.
bool LlegeixPaginaGravadaSpool(const QByteArray& parBytes, tLLPaginaGravada& parPagina, double& parDpi);
// Draws it on a report canvas, its recording resolution turned into the canvas's.
void ReprodueixPaginaGravadaSpool(const tLLPaginaGravada& parPagina, double parDpi, tLLCanvas& parCanvas);

// The folder of the work files (the user's own, owner only); empty when it cannot be had.
QString CarpetaTreballCorreu();
