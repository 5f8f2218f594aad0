#include "FLLCAMPS.h"

#include "Avaluador.h"

TFLlistaCamps::TFLlistaCamps(QWidget* parPare) : TM61MantGF(parPare) {}
TFLlistaCamps::~TFLlistaCamps() = default;
void TFLlistaCamps::MostraModal(TFLlistaCamps*, TAvaluadorBasic*, const TFitxerDLL*, int, int, bool, const QStringList*,
                                bool, bool, bool, bool, bool, const QString&, const std::array<int, 5>&,
                                QString& parResultat)
{
    parResultat.clear();
}
void TFLlistaCamps::ExecutaAssistentColumnes(TFLlistaCamps&, TAvaluadorBasic*, const TFitxerDLL*) {}
void TFLlistaCamps::Inicialitza() {}
void TFLlistaCamps::LlistaFitxersChange() {}
TEntradaLlistaCamps TFLlistaCamps::EntradaSeleccionada() const { return TEntradaLlistaCamps::Fitxer; }
void TFLlistaCamps::M61BotoF3Click() {}
bool TFLlistaCamps::Cerca(int) { return false; }
void TFLlistaCamps::AcabaCerca() {}
void TFLlistaCamps::AceptarClick() {}
void TFLlistaCamps::SortirClick() {}
void TFLlistaCamps::showEvent(QShowEvent* parEvent) { TM61MantGF::showEvent(parEvent); }
void TFLlistaCamps::resizeEvent(QResizeEvent* parEvent) { TM61MantGF::resizeEvent(parEvent); }
void TFLlistaCamps::keyPressEvent(QKeyEvent* parEvent) { TM61MantGF::keyPressEvent(parEvent); }
bool TFLlistaCamps::eventFilter(QObject* parObjecte, QEvent* parEvent) { return TM61MantGF::eventFilter(parObjecte, parEvent); }
void TFLlistaCamps::FormResize() {}
bool TFLlistaCamps::FormKeyDown(QKeyEvent*) { return false; }
QColor TFLlistaCamps::LlistaObteColor(int, int) { return {}; }
void TFLlistaCamps::CarregaFitxer(int) {}
void TFLlistaCamps::PosaFilesFitxer(int) {}
void TFLlistaCamps::PosaCapcaleresFitxer() {}
void TFLlistaCamps::CreaComponents() {}
void TFLlistaCamps::FormShow() {}
void TFLlistaCamps::MarcaCerca() {}

void MostraLlistaCamps(TAvaluadorBasic*, const TFitxerDLL*, int, int, bool, const QString&, const std::array<int, 5>&,
                       QString& parResultat)
{
    parResultat.clear();
}
void MostraLlistaCampsText(TAvaluadorBasic*, const TFitxerDLL*, int, int, const QStringList*, bool, QString& parResultat)
{
    parResultat.clear();
}
void MostraLlistaCampsSimple(TAvaluadorBasic*, const TFitxerDLL*, int, int, bool, QString& parResultat)
{
    parResultat.clear();
}
void MostraLlistaCampsFormula(TAvaluadorBasic*, const TFitxerDLL*, int, int, bool, const QString&, QString& parResultat)
{
    parResultat.clear();
}
