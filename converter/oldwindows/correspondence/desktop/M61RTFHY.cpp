// M61RTFHY: the old RTF editor's hyperlink dialog TM61RTFHYF.

#include "M61RTFHY.h"

#include "M61VGLOB.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace m61rtfhy {

// The run of characters around the cursor that carries one address.
bool TrobaHiperenllac(const QTextCursor& parCursor, int& parInici, int& parFi, QString& parAdreca)
{
    // Only the cursor's own paragraph is searched. With a selection, position() is its moving end,
    // so the other end plays no part in the match.
    const QTextBlock bloc = parCursor.block();
    const int posicio = parCursor.position();
    for (auto it = bloc.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        // An anchor without an address, such as a named bookmark, is not a link here, so a true
        // result always comes with a non-empty address.
        if (!format.isAnchor() || format.anchorHref().isEmpty())
            continue;
        // Both ends count: a link at position 10 with length 5 matches from 10 to 15, where 15 is
        // just after its last character. When two links touch, the earlier one wins, as the loop
        // stops at the first match.
        if (posicio >= fragment.position() && posicio <= fragment.position() + fragment.length()) {
            parInici = fragment.position();
            parFi = fragment.position() + fragment.length();
            parAdreca = format.anchorHref();
            return true;
        }
    }
    return false;
}

// Starts from the given format so that font, size and weight survive. Colour and underline are set
// explicitly because the anchor property alone does not change how the text is drawn.
QTextCharFormat FormatEnllac(const QTextCharFormat& parBase, const QString& parAdreca)
{
    QTextCharFormat format = parBase;
    format.setAnchor(true);
    format.setAnchorHref(parAdreca);
    format.setForeground(QColor(Qt::blue));
    format.setFontUnderline(true);
    format.setUnderlineColor(QColor(Qt::blue));
    return format;
}

}  // namespace m61rtfhy
using namespace m61rtfhy;

TM61RTFHYF::TM61RTFHYF(QWidget* parPare) : QDialog(parPare)
{
    setObjectName(QStringLiteral("TM61RTFHYF"));
    setWindowTitle(QStringLiteral(" Diseño del Texto"));
    auto* disposicio = new QVBoxLayout(this);
    Titol = new QLabel(QStringLiteral("Crear/Modificar Hyperlink"), this);
    Titol->setObjectName(QStringLiteral("Titol"));
    QFont font = Titol->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    Titol->setFont(font);
    Titol->setStyleSheet(QStringLiteral("color: #0075EA;"));
    disposicio->addWidget(Titol);
    LabelLink = new QLabel(QStringLiteral("Ejemplos:   http://www.empresa.es      mailto:correo@empresa.es"), this);
    LabelLink->setObjectName(QStringLiteral("LabelLink"));
    disposicio->addWidget(LabelLink);
    Link = new QLineEdit(this);
    Link->setObjectName(QStringLiteral("Link"));
    Link->setMinimumWidth(420);
    disposicio->addWidget(Link);
    auto* botons = new QHBoxLayout;
    botons->addStretch(1);
    BotoAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    BotoAceptar->setObjectName(QStringLiteral("BotoAceptar"));
    BotoAceptar->setDefault(true);
    BotoCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BotoCancelar->setObjectName(QStringLiteral("BotoCancelar"));
    botons->addWidget(BotoAceptar);
    botons->addWidget(BotoCancelar);
    disposicio->addLayout(botons);
    connect(BotoAceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(BotoCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TM61RTFHYF::~TM61RTFHYF() = default;

// Runs modally and returns true when the user accepts, even if the document stays as it was: an
// empty address with no link and no selection inserts nothing. Cancelling, or a null editor, gives
// false and leaves the text alone.
bool TM61RTFHYF::EditaHiperenllac(QTextEdit* parEditor, const QString& parCaption, const QIcon& parIcona)
{
    if (!parEditor)
        return false;
    TM61RTFHYF dialeg(parEditor->window());
    if (!parCaption.trimmed().isEmpty())
        dialeg.setWindowTitle(parCaption);
    if (!parIcona.isNull())
        dialeg.setWindowIcon(parIcona);
    // Starting from the address under the cursor lets one dialog both create and modify; the field
    // is empty when there is no link.
    dialeg.Link->setText(AdrecaHiperenllacCursor(*parEditor));
    if (dialeg.exec() != QDialog::Accepted)
        return false;
    PosaHiperenllacCursor(*parEditor, dialeg.Link->text().trimmed());
    return true;
}

// An empty result means no link at the cursor.
QString AdrecaHiperenllacCursor(const QTextEdit& parEditor)
{
    int inici = 0;
    int fi = 0;
    QString adreca;
    return TrobaHiperenllac(parEditor.textCursor(), inici, fi, adreca) ? adreca : QString();
}

void PosaHiperenllacCursor(QTextEdit& parEditor, const QString& parAdreca)
{
    QTextCursor cursor = parEditor.textCursor();
    int inici = 0;
    int fi = 0;
    QString adreca;
    // Groups the changes into a single undo step; every branch below must reach endEditBlock.
    cursor.beginEditBlock();
    // An existing link takes precedence over a selection, and its visible text is kept while the
    // address changes.
    if (TrobaHiperenllac(cursor, inici, fi, adreca)) {
        // A second cursor selects the link, so the user's own cursor and selection do not move.
        QTextCursor enllac(parEditor.document());
        enllac.setPosition(inici);
        enllac.setPosition(fi, QTextCursor::KeepAnchor);
        enllac.mergeCharFormat(FormatEnllac(enllac.charFormat(), parAdreca));
    } else if (cursor.hasSelection()) {
        cursor.mergeCharFormat(FormatEnllac(cursor.charFormat(), parAdreca));
    } else if (!parAdreca.isEmpty()) {
        // The format is kept from before the insertion and put back afterwards, so that text typed
        // next does not continue the link. textCursor() returned a copy, so the editor only takes
        // this over through setTextCursor.
        const QTextCharFormat normal = cursor.charFormat();
        cursor.insertText(parAdreca, FormatEnllac(normal, parAdreca));
        cursor.setCharFormat(normal);
        parEditor.setTextCursor(cursor);
    }
    cursor.endEditBlock();
}
