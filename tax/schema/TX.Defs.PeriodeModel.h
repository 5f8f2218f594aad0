#pragma once

// The period kind of a return model, as the period question of its reports and filing dialogs
// takes it.

#include <QChar>
#include <QString>

// N for 111, 115, 123 and 303; S for the annual 180, 184, 190, 193, 200, 347 and 390; T for 202;
// R for 340; L for 349; Q for any other model.
QChar DonaTipusPeriodeModel(const QString& parModel);
