#pragma once

// The preview hint areas of the report engine: a formula printed on a preview page asks the
// embedding program's hook whether the field becomes a hint area (with the table number and the
// key of the record behind it); the accepted areas of the page go with it to the preview.
// Unset, no area is recorded.

#include <QRect>
#include <QString>

#include <functional>

class TFormula;
class TInforme;

using tDonaAreaHintPreview = std::function<bool(const TFormula& parFormula, int& parTaula, QString& parClau)>;
extern tDonaAreaHintPreview DonaAreaHintPreview;

// A formula printed on a preview canvas in the rectangle (device pixels): the hook's area, when
// it accepts the field, is added to the report's areas of the page.
void AfegeixAreaHintPreview(TInforme& parInforme, const TFormula& parFormula, const QRect& parRect);
