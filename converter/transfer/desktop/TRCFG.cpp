/*
 * Shows one box per common table and turns the boxes into marker files on accept. The constructor
 * reads the markers of the current folders and lays out the boxes; AceptarClick writes the choice
 * back, pairing both lists by index.
 */
#include "TRCFG.h"

#include "ConverterHelp.h"
#include "M61BOTO.h"
#include "M61BOTO.Marc.h"
#include "M61Controls.h"
#include "M61VGLOB.h"

#include <QLabel>

namespace {

// The notation on the right puts blue first: $EA7500 is red 00, green 75, blue EA.
const QColor cBlauRetraspas(0x00, 0x75, 0xEA);   // $EA7500
const QColor cFonsRetraspas(0xD5, 0xEA, 0xFF);   // $FFEAD5

}  // namespace

TTRCFGF::TTRCFGF(QWidget* parPare) : TTM61TRAR(parPare)
{
    setProperty("HelpContext", kAjudaConfiguracio);
    setObjectName(QStringLiteral("TTRCFGF"));
    setWindowTitle(M61GLOB->Texte(19100));
    Titol->setText(M61GLOB->Texte(19101));
    Grup = new TM61Marc(Panell);
    Grup->setObjectName(QStringLiteral("Grup"));
    Grup->PosaColorMarc(cBlauRetraspas);
    Grup->PosaColorRelleu(cFonsRetraspas);
    // The height of 184 holds six rows of 26; a seventh marker would end at 196 and be cut off.
    Grup->setGeometry(16, 44, 360, 28 + 6 * 26);
    Marcadors = MarcadorsRetraspas(M61GLOB->CarpetaArrel, M61GLOB->CarpetaEmpresa, M61GLOB->CodiModulFitxers);
    int y = 18;
    for (const tTRMarcadorRetraspas& marcador : Marcadors) {
        auto* casella = new TM61CheckBox(Grup);
        casella->setObjectName(marcador.Casella);
        casella->setText(M61GLOB->Texte(marcador.Text));
        casella->setGeometry(20, y, 320, 22);
        // Inverted: an existing marker means the table is not transferred again, so its box starts
        // unticked.
        casella->SetChecked(!ExisteixMarcadorRetraspas(marcador));
        Caselles << casella;
        y += 26;
    }
    FormCreate();
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, cBlauRetraspas);
    Titol->setPalette(paleta);
    Panell->resize(392, Grup->geometry().bottom() + 16);
    AjustaFinestra();
    connect(Aceptar, &QAbstractButton::clicked, this, [this] { AceptarClick(); });
}

void TTRCFGF::AceptarClick()
{
    for (int i = 0; i < Marcadors.size(); ++i)
        AplicaMarcadorRetraspas(Marcadors.at(i), Caselles.at(i)->Checked());
    accept();
}
