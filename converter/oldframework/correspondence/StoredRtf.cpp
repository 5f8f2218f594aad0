/*
 * Returns the field name and the format text as given, and empty results for the merge fields. The
 * load reports true without writing to the device.
 */
#include "StoredRtf.h"

#include "M61TAULA.h"

#include <QIODevice>

QString DonaCampRTF(TM61Taula&, const QString& parCamp) { return parCamp; }
bool CarregaRTFDeCamp(QIODevice&, TM61Taula&, const QString&) { return true; }
TCampFusio AnalitzaCampFusio(const QString&) { return {}; }
QString TextCampFusio(const QString&) { return {}; }
QString FormatLecturaRTF(const QString& parFormat) { return parFormat; }
