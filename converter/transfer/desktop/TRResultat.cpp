/*
 * Shows which companies a transfer moved and which it did not, in a modal window with one
 * read-only list for each group. Mostra is the way in: it builds the window on the stack, fills
 * both lists and blocks until the user closes it. The clipboard text is read back from the same
 * lists, so it matches what is on screen.
 */
#include "TRResultat.h"

#include "ConverterHelp.h"
#include "M61BOTO.h"
#include "M61BOTO.Marc.h"
#include "M61Controls.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "TM61FDLG.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>

namespace {

// The trailing notes give the same colour with blue first: $EA7500 is blue EA, green 75, red 00.
const QColor cBlauResultat(0x00, 0x75, 0xEA);       // $EA7500
const QColor cFonsBlauResultat(0xD5, 0xEA, 0xFF);   // $FFEAD5
const QColor cVermellResultat(0xEA, 0x00, 0x00);    // $0000EA
const QColor cFonsVermellResultat(0xFF, 0xD5, 0xD5);  // $D5D5FF

TM61Memo* MemoResultat(TM61Marc* parMarc, const char* parNom)
{
    auto* memo = new TM61Memo(parMarc);
    memo->setObjectName(QLatin1String(parNom));
    memo->setReadOnly(true);
    // The size is taken from the frame, so the frame must have its geometry before this call: 496
    // by 120 gives a list of 472 by 86.
    memo->setGeometry(12, 22, parMarc->width() - 24, parMarc->height() - 34);
    return memo;
}

}  // namespace

TRMultipleResultat::TRMultipleResultat(QWidget* parPare) : QDialog(parPare)
{
    setProperty("HelpContext", kAjudaResultat);
    setObjectName(QStringLiteral("TRMultipleResultat"));
    setWindowTitle(M61GLOB->Texte(19820));
    setFixedSize(520, 420);
    Titol = new QLabel(M61GLOB->Texte(19821), this);
    Titol->setObjectName(QStringLiteral("Titol"));
    Titol->setGeometry(12, 8, 496, 28);
    MarcOk = new TM61Marc(this);
    MarcOk->setObjectName(QStringLiteral("MarcOk"));
    MarcOk->PosaCaption(M61GLOB->Texte(19822));
    MarcOk->setGeometry(12, 42, 496, 120);
    MemoEmpresesOk = MemoResultat(MarcOk, "MemoEmpresesOk");
    MarcError = new TM61Marc(this);
    MarcError->setObjectName(QStringLiteral("MarcError"));
    MarcError->PosaCaption(M61GLOB->Texte(19823));
    MarcError->setGeometry(12, 170, 496, 192);
    MemoEmpresesError = MemoResultat(MarcError, "MemoEmpresesError");
    BotoINS = new TM61BotoINS(this);
    BotoINS->setObjectName(QStringLiteral("BotoINS"));
    BotoINS->setGeometry(12, 374, 36, 36);
    connect(BotoINS, &QAbstractButton::clicked, this, [this] { BotoINSClick(); });
    BotoOk = new TM61BotoOkLlarg(this);
    BotoOk->setObjectName(QStringLiteral("BotoOk"));
    BotoOk->setGeometry(398, 376, 110, 32);
    connect(BotoOk, &QAbstractButton::clicked, this, &QDialog::accept);
    // Comes last because it styles the title and both frames, which must exist by then.
    FormCreate();
}

void TRMultipleResultat::FormCreate()
{
    QFont lletra = Titol->font();
    lletra.setBold(true);
    lletra.setPointSize(lletra.pointSize() + 3);
    Titol->setFont(lletra);
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, cBlauResultat);
    Titol->setPalette(paleta);
    MarcOk->PosaColorMarc(cBlauResultat);
    MarcOk->PosaColorRelleu(cFonsBlauResultat);
    MarcError->PosaColorMarc(cVermellResultat);
    MarcError->PosaColorRelleu(cFonsVermellResultat);
}

QString TRMultipleResultat::TexteResultat() const
{
    const QString salt = QStringLiteral("\r\n");
    const auto bloc = [&salt](const TM61Marc* parMarc, const TM61Memo* parMemo) {
        // The list's text parts its lines with a bare line feed, widened here to carriage return
        // and line feed like the rest. A caption of five letters gets five dashes, and the closing
        // pair of breaks leaves a blank line before the next block.
        const QString titol = parMarc->Caption();
        return titol + salt + QString(titol.size(), u'-') + salt + parMemo->toPlainText().replace(u'\n', salt) + salt + salt;
    };
    return bloc(MarcOk, MemoEmpresesOk) + bloc(MarcError, MemoEmpresesError);
}

void TRMultipleResultat::BotoINSClick()
{
    if (QClipboard* portaretalls = QGuiApplication::clipboard())
        portaretalls->setText(TexteResultat());
    MostraMissatgeIdiomaM61(19824, m61Informacio, m61b::Ok, 0, 19821);
}

void TRMultipleResultat::Mostra(const QStringList& parTraspassades, const QStringList& parErrors)
{
    TRMultipleResultat finestra(FinestraPrincipalM61());
    finestra.setWindowIcon(QApplication::windowIcon());
    PosicionaFinestra(&finestra);
    // The transferred companies share one line, as in "1, 3, 7", while each error below ends its
    // own line; an empty list leaves its frame blank.
    finestra.MemoEmpresesOk->setPlainText(parTraspassades.join(QStringLiteral(", ")));
    QString errors;
    for (const QString& error : parErrors)
        errors += error + QStringLiteral("\r\n");
    finestra.MemoEmpresesError->setPlainText(errors);
    finestra.BotoOk->setFocus();
    // Sounded before exec, which does not return until the window closes.
    SoAvis(48);
    finestra.exec();
}
