#include "Llistats.Generador.Rtf.h"

#include "RichTextEditor.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QFrame>
#include <QToolButton>

TLLRTFGeneradorBarraBotons::TLLRTFGeneradorBarraBotons(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BarraBotonsRTF"));
}

TLLRTFGeneradorBarraBotons::~TLLRTFGeneradorBarraBotons() = default;

void TLLRTFGeneradorBarraBotons::PosaEditorRTF(tM72EditorRTF* parEditor)
{
    fEditorRTF = parEditor;
}

void TLLRTFGeneradorBarraBotons::PosaNomesUnaLinea(bool parNomesUnaLinea)
{
    fNomesUnaLinea = parNomesUnaLinea;
}

void TLLRTFGeneradorBarraBotons::ImportaArxiu() {}
bool TLLRTFGeneradorBarraBotons::ExportaArxiu() { return false; }
bool TLLRTFGeneradorBarraBotons::ImportaFitxer(const QString&) { return false; }
bool TLLRTFGeneradorBarraBotons::ExportaFitxer(const QString&) { return false; }
void TLLRTFGeneradorBarraBotons::BotoMEMBRETEClick() {}
void TLLRTFGeneradorBarraBotons::BotoPAGINAClick() {}
void TLLRTFGeneradorBarraBotons::BotoCAMPOSClick() {}
void TLLRTFGeneradorBarraBotons::BotoGRAFICOClick() {}
void TLLRTFGeneradorBarraBotons::BotoTABLAClick() {}
void TLLRTFGeneradorBarraBotons::BotoBORDERSClick() {}
void TLLRTFGeneradorBarraBotons::BotoLINKClick() {}
void TLLRTFGeneradorBarraBotons::BotoLINIAClick() {}
void TLLRTFGeneradorBarraBotons::BotoREALClick() {}
void TLLRTFGeneradorBarraBotons::BotoSENCERClick() {}
void TLLRTFGeneradorBarraBotons::BotoZOOMINClick() {}
void TLLRTFGeneradorBarraBotons::BotoZOOMOUTClick() {}
void TLLRTFGeneradorBarraBotons::BotoF2Click() {}
void TLLRTFGeneradorBarraBotons::ComboInterlineatClick(int) {}
bool TLLRTFGeneradorBarraBotons::eventFilter(QObject* o, QEvent* e) { return QWidget::eventFilter(o, e); }
void TLLRTFGeneradorBarraBotons::showEvent(QShowEvent* e) { QWidget::showEvent(e); }
void TLLRTFGeneradorBarraBotons::creaComponents() {}
void TLLRTFGeneradorBarraBotons::disposa() {}
void TLLRTFGeneradorBarraBotons::actualitzaEstat() {}
void TLLRTFGeneradorBarraBotons::actualitzaFormat() {}
void TLLRTFGeneradorBarraBotons::aplicaMembreteTextes() {}
void TLLRTFGeneradorBarraBotons::obreEnllac(const QString&) {}

TLLRTFGeneradorBarraBotons* CreaBarraBotonsRTF(QWidget* parPare)
{
    return new TLLRTFGeneradorBarraBotons(parPare);
}
