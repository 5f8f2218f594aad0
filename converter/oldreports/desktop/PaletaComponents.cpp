/*
 * Builds the strip of tool buttons and keeps two things in step: the button that is down and the
 * current tool held by the TEstatPaleta base. A click goes from the button's stored tool number to
 * the base state; a change made in code goes through SetEinaActual or PremPunter, which set the
 * state first and then press the matching button. The button list is indexed by tool number, so
 * hints and lookups need no search.
 */
#include "PaletaComponents.h"

#include "ResourceLibrary.h"
#include "WindowRoutines.h"

#include <QButtonGroup>
#include <QPainter>
#include <QToolButton>

namespace {

constexpr int kCostatBoto = 34;

// The palette's own glyph of a tool when the installation ships no picture of that name.
QIcon GlifPropiPaleta(int parEina)
{
    // Starts transparent so that only the strokes show over the button's face. An unknown tool
    // number gives an empty icon.
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    switch (parEina) {
    case -1: p.drawPolygon(QPolygon({{6, 3}, {6, 19}, {10, 15}, {13, 21}, {15, 20}, {12, 14}, {18, 14}})); break;
    case 0: p.setFont(QFont(QStringLiteral("Arial"), 13, QFont::Bold)); p.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("A")); break;
    case 1: p.setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold)); p.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("[x]")); break;
    case 2: p.drawLine(4, 20, 20, 4); break;
    case 3: p.drawRect(4, 6, 16, 12); break;
    case 4: p.drawRect(3, 4, 18, 16); p.drawLine(5, 18, 10, 11); p.drawLine(10, 11, 14, 15); p.drawLine(14, 15, 19, 9); break;
    case 7: p.drawRect(3, 4, 18, 16); p.setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold)); p.drawText(QRect(3, 4, 18, 16), Qt::AlignCenter, QStringLiteral("?")); break;
    case 5:
        for (int x : {4, 6, 9, 12, 13, 16, 19})
            p.drawLine(x, 4, x, 20);
        break;
    case 6: p.drawEllipse(4, 4, 16, 16); break;
    default: break;
    }
    return QIcon(pixmap);
}

}  // namespace

TPaletaComponents::TPaletaComponents(QWidget* parOwner) : QWidget(parOwner)
{
    setGeometry(5, 5, 272, kCostatBoto);
    auto* grup = new QButtonGroup(this);
    // Checking one button releases the others, so the code that presses a button never has to lift
    // the previous one.
    grup->setExclusive(true);
    fPunter = CreaBoto(0, QStringLiteral("PUNTERO"), -1);
    grup->addButton(fPunter);
    // Listed in strip order, not tool order: tool 7 sits between 4 and 5. Eina, not the row,
    // decides where the button goes in perEina.
    const struct {
        int Left;
        const char* Glif;
        int Eina;
    } kBotons[] = {{34, "ETIQUETA", 0}, {68, "TEXTO", 1},            {102, "LINIA", 2}, {136, "GRAFICO", 3},
                   {170, "IMAGEN", 4},  {204, "IMAGEN_VARIABLE", 7}, {238, "EAN", 5},   {272, "CIRCULO", 6}};
    QList<QToolButton*> perEina(8, nullptr);
    for (const auto& b : kBotons) {
        QToolButton* boto = CreaBoto(b.Left, QString::fromLatin1(b.Glif), b.Eina);
        grup->addButton(boto);
        perEina[b.Eina] = boto;
    }
    // The circle tool keeps its class and hint but is not offered.
    perEina[6]->hide();
    // Entry i must stay tool i, because Boto and the hint loops index by tool number. The hidden
    // circle keeps its entry 6 for that reason.
    for (int eina = 0; eina < 8; ++eina)
        fEines.append({TEstatPaleta::ClasseEina(eina), perEina[eina]});
    fPunter->setChecked(true);
    // The program's own hints until a language file gives its own.
    fPunter->setToolTip(DonaHintORecurs(nullptr, 40520));
    for (int eina = 0; eina < 8; ++eina)
        fEines[eina].second->setToolTip(DonaHintORecurs(nullptr, 40521 + eina));
}

QToolButton* TPaletaComponents::CreaBoto(int parLeft, const QString& parGlif, int parEina)
{
    auto* boto = new QToolButton(this);
    boto->setObjectName(parGlif);
    boto->setGeometry(parLeft, 0, kCostatBoto, kCostatBoto);
    boto->setCheckable(true);
    boto->setAutoRaise(true);
    boto->setIconSize(QSize(24, 24));
    boto->setProperty("Tag", parEina);
    if (!CarregaBitmapDeRecurs(boto, parGlif))
        boto->setIcon(GlifPropiPaleta(parEina));
    // clicked is not emitted by setChecked, so pressing a button from code does not come back
    // through BotoClick.
    connect(boto, &QToolButton::clicked, this, [this, boto] { BotoClick(boto); });
    return boto;
}

void TPaletaComponents::SetFitxerIdioma(TFitxerDLL* parFitxer)
{
    fFitxer = parFitxer;
    // Without a file the hints already on the buttons stay.
    if (!parFitxer)
        return;
    QString hint;
    DonaHint(parFitxer, 40520, hint);
    fPunter->setToolTip(hint);
    for (int eina = 0; eina < fEines.size(); ++eina) {
        // Emptied on each turn so that one tool's text cannot carry over to the next.
        hint.clear();
        DonaHint(parFitxer, 40521 + eina, hint);
        fEines[eina].second->setToolTip(hint);
    }
}

void TPaletaComponents::BotoClick(QAbstractButton* parBoto)
{
    // The click has already pressed the button, so the base setter is enough here.
    if (auto* boto = qobject_cast<QToolButton*>(parBoto))
        TEstatPaleta::SetEinaActual(boto->property("Tag").toInt());
}

QToolButton* TPaletaComponents::Boto(int parEina) const
{
    if (parEina < 0)
        return fPunter;
    return parEina < fEines.size() ? fEines[parEina].second : nullptr;
}

void TPaletaComponents::SetEinaActual(int parEina)
{
    TEstatPaleta::SetEinaActual(parEina);
    // Boto gives null from 8 upwards; the button already down then stays down.
    if (QToolButton* boto = Boto(parEina))
        boto->setChecked(true);
}

void TPaletaComponents::PremPunter()
{
    TEstatPaleta::PremPunter();
    fPunter->setChecked(true);
}
