/*
 * Builds the programmable-keys window and fills its seven read-only rows from the current user's
 * record. The constructor creates the frame, labels and edits first and calls FormCreate last,
 * because FormCreate writes into those edits and then fixes the window's size. FormResize runs
 * there and again at each resize, so that the OK button keeps to the right edge of Requadre.
 */
#include "M61MACFI.h"

#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61Edit.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Errors.h"
#include "TableList.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

constexpr int kTagFinestraMacfi = 1100;
constexpr int kTagTitolMacfi = 1101;
constexpr quint32 kBlauMacfi = 0xEA7500;
constexpr quint32 kRelleuMacfi = 0xFFEAD5;
constexpr int kAlcadaClientMacfi = 334;

}  // namespace

TM61MACFI::TM61MACFI(QWidget* parPare) : TTM61TRAR(parPare)
{
    setObjectName(QStringLiteral("M61MACFI"));
    setProperty("Tag", kTagFinestraMacfi);
    setWindowTitle(QStringLiteral(" Configuración del Programa"));
    Titol->setText(QStringLiteral("Teclas Programables"));
    Titol->setProperty("Tag", kTagTitolMacfi);
    MarcGeneral = new TM61Marc(Panell);
    MarcGeneral->setObjectName(QStringLiteral("MarcGeneral"));
    MarcGeneral->setGeometry(16, 61, 477, 206);
    // Goes below Panell's other children, so that its fill covers none of them.
    MarcGeneral->lower();
    for (int i = 0; i < 7; ++i) {
        // Row i shows key F(i + 2): i = 0 is F2 at y 84, i = 6 is F8 at y 234, still above the
        // frame's lower edge at 267.
        const int n = i + 2;
        auto* etiqueta = new QLabel(QStringLiteral("[MAY + F%1]").arg(n), Panell);
        etiqueta->setObjectName(QStringLiteral("LabelF%1").arg(n));
        etiqueta->setGeometry(32, 84 + 25 * i + 2, 85, 17);
        auto* edit = new TM61Edit(Panell);
        edit->setObjectName(QStringLiteral("M61EditF%1").arg(n));
        edit->setProperty("Tag", n);
        edit->setGeometry(121, 84 + 25 * i, 355, 21);
        edit->PintaColorFix = true;
        edit->ColorFix = Qt::white;
        edit->setEnabled(false);
        etiqueta->setBuddy(edit);
        Etiquetes[i] = etiqueta;
        Edits[i] = edit;
    }
    for (int i = 6; i > 0; --i)
        setTabOrder(Edits[i], Edits[i - 1]);
    Aceptar->ModalResult = 1;
    Cancelar->hide();
    // The window has no search nor help of its own.
    M61BotoF1->hide();
    M61BotoF3->hide();
    FormCreate();
}

void TM61MACFI::FormCreate()
{
    TTM61TRAR::FormCreate();
    Requadre->show();
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, ColorDeBGR(kBlauMacfi));
    Titol->setPalette(paleta);
    MarcGeneral->PosaColorMarc(ColorDeBGR(kBlauMacfi));
    MarcGeneral->PosaColorRelleu(ColorDeBGR(kRelleuMacfi));
    try {
        TM61Taula& usuaris = DonaTaulaFitxer(0);
        // A user without a record leaves the edits empty; a found one supplies U_TECPRO2 to
        // U_TECPRO8.
        if (BuscaRegistre(usuaris, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {QString(M61GLOB->LletraUsuari)}))
            for (int i = 0; i < 7; ++i)
                Edits[i]->setText(usuaris.FieldByName(QStringLiteral("U_TECPRO%1").arg(i + 2)).AsString().trimmed());
    } catch (const EM72Error&) {
        // Without the users table or its fields the texts stay empty.
    }
    // Cancelar is hidden, yet its height still reserves the button row: a height of 25 gives 334 -
    // 7 - 25 - 8 = 294.
    Panell->resize(508, kAlcadaClientMacfi - 7 - Cancelar->height() - 8);
    AjustaFinestra({Aceptar});
    FormResize();
}

void TM61MACFI::FormResize()
{
    Aceptar->move(Requadre->x() + Requadre->width() - Aceptar->width() - 1, Aceptar->y());
}

void TM61MACFI::resizeEvent(QResizeEvent* event)
{
    TTM61TRAR::resizeEvent(event);
    FormResize();
}

bool TM61MACFI::eventFilter(QObject* parObjecte, QEvent* event)
{
    // The type tests come first because the casts hold only for a key press on a widget.
    const bool esc = event->type() == QEvent::KeyPress && parObjecte->isWidgetType()
                     && static_cast<QWidget*>(parObjecte)->window() == this
                     && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    const bool presa = TTM61TRAR::eventFilter(parObjecte, event);
    // The base filter's answer is dropped for Esc: the key ends here and the focused widget never
    // gets it.
    if (esc) {
        Aceptar->click();
        return true;
    }
    return presa;
}
