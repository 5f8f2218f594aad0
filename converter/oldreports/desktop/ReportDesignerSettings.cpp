#include "ReportDesignerSettings.h"

#include "ReportDesigner.h"

void EditaPaginaInforme(TFInforme&) {}
void EditaSeccionsInforme(TFInforme&) {}
void EditaReixa(TFInforme&) {}
void OmpleOpcionsTPV(TFInforme&, TDiaOpsTPV&) {}
void AplicaOpcionsTPV(TFInforme&, TDiaOpsTPV&) {}
void OmpleSeccions(TFInforme&, TFSecOpc&) {}
void AplicaSeccions(TFInforme&, TFSecOpc&) {}
void OmpleReixa(TFInforme&, TFModiReixa&) {}
void AplicaReixa(TFInforme&, TFModiReixa&) {}
