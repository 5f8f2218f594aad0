// TFLlistaCampsB: the field list's search dialog (column and value).

#include "FLLCAMPB.h"

#include "FLLCAMPS.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "M61SGRID.h"
#include "ResourceLibrary.h"

#include <QLabel>
#include <QTimer>

// Builds the small modal dialog that asks for a column and a value, and checks the value before it
// closes. The constructor offers the titles of the grid's visible columns and sits over the corner
// of the list window. While the dialog is open, a column choice is written straight into the list
// window and its grid; the column and value are read by the caller after exec.
TFLlistaCampsB::TFLlistaCampsB(TFLlistaCamps& parLlista, QWidget* parPare) : TTM61TRAR(parPare), LlistaCamps(&parLlista)
{
    setObjectName(QStringLiteral("TFLlistaCampsB"));
    setWindowTitle(DonaTitolORecurs(nullptr, 380));
    Titol->setText(DonaTitolORecurs(nullptr, 381));
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, QColor(0, 117, 234));
    Titol->setPalette(paleta);
    Panell->resize(330, 118);
    Titol->setGeometry(0, Titol->y(), Panell->width(), Titol->height());
    Titol->setAlignment(Qt::AlignCenter);
    LColumna = new QLabel(DonaTitolORecurs(nullptr, 382), Panell);
    LColumna->setObjectName(QStringLiteral("LColumna"));
    LColumna->setGeometry(16, 54, 80, 20);
    ComboColumna = new TM61ComboBox(Panell);
    ComboColumna->setObjectName(QStringLiteral("ComboColumna"));
    ComboColumna->setGeometry(100, 52, 210, 22);
    LColumna->setBuddy(ComboColumna);
    LValor = new QLabel(DonaTitolORecurs(nullptr, 383), Panell);
    LValor->setObjectName(QStringLiteral("LValor"));
    LValor->setGeometry(16, 86, 80, 20);
    Valor = new TM61Edit(Panell);
    Valor->setObjectName(QStringLiteral("Valor"));
    Valor->setGeometry(100, 84, 210, 21);
    LValor->setBuddy(Valor);
    FormCreate();
    AjustaFinestra();
    M61BotoF3->setEnabled(false);

    // The titles of the grid's visible columns; the last search's column proposed.
    TM61SGrid* graella = parLlista.Llista;
    QList<int> columnes;
    for (int c = 0; c < graella->ColCount(); ++c)
        if (!graella->isColumnHidden(c)) {
            ComboColumna->addItem(graella->Cells(c, 0));
            columnes << c;
        }
    int proposta = parLlista.UltimaColumnaCerca;
    // The last column may be hidden in the entry shown now, for example 3 when only column 0 is
    // visible; the proposal then falls back to 1 or 0.
    if (!columnes.contains(proposta))
        proposta = parLlista.BotoPreguntarValor->isVisible() ? 1 : 0;
    // With no visible column the count is 0, so the index becomes -1, no selection.
    ComboColumna->setCurrentIndex(qMin(int(columnes.indexOf(proposta) >= 0 ? columnes.indexOf(proposta) : 0),
                                       ComboColumna->count() - 1));
    ComboColumna->setEnabled(ComboColumna->count() > 1);
    connect(ComboColumna, qOverload<int>(&QComboBox::activated), this, [this] { ComboColumnaChange(); });
    // Drops the connections the button already has to this dialog, so a click reaches AceptarClick
    // and its test for an empty value.
    disconnect(Aceptar, nullptr, this, nullptr);
    connect(Aceptar, &QAbstractButton::clicked, this, [this] { AceptarClick(); });
    // The bottom-right corner on the list window's.
    const QRect llista = parLlista.frameGeometry();
    // QRect::right() is left + width - 1, hence the + 1: a list ending at 869 puts a 350 wide
    // dialog at 520.
    move(llista.right() - frameGeometry().width() + 1, llista.bottom() - frameGeometry().height() + 1);
    QTimer::singleShot(0, this, [this] {
        if (ComboColumna->isEnabled())
            ComboColumna->setFocus(Qt::OtherFocusReason);
        else
            Valor->setFocus(Qt::OtherFocusReason);
    });
}

void TFLlistaCampsB::AceptarClick()
{
    if (Valor->text().trimmed().isEmpty()) {
        Valor->setFocus(Qt::OtherFocusReason);
        return;
    }
    accept();
}

void TFLlistaCampsB::ComboColumnaChange()
{
    // UltimaColumnaCerca is left alone here; the caller updates it only after acceptance.
    LlistaCamps->ColumnaCerca = ComboColumna->currentIndex();
    LlistaCamps->Llista->ColumnaCerca = ComboColumna->currentIndex();
    LlistaCamps->Llista->viewport()->update();
}
