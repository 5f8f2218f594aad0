/*
 * Answers each spool call with a fixed result: empty text or lists, false, null or -1, while the
 * folder normaliser returns its argument. The tables and devices passed in are not touched.
 */
#include "MailSpool.h"

#include <QIODevice>

bool M61CorreuFaxActiu = false;

QList<M61EstrucCamp> EstructuraTaulaSpool() { return {}; }
QString ClausTaulaSpool(bool) { return {}; }
bool ObreTaulaSpool(TM61Taula&, const QString&, bool, bool) { return false; }
std::unique_ptr<TM61Taula> ObreTaulaSpool(const QString&, bool, bool) { return nullptr; }
bool ActualitzaTaulaSpool(TM61Taula&, bool& parTeEmailD)
{
    // Set before returning, so the caller's variable does not keep an earlier value even though
    // the result is false.
    parTeEmailD = false;
    return false;
}
QString NormalitzaCarpetaSpool(const QString& parCarpeta) { return parCarpeta; }
bool ComprovaCapcaleraSpool(QIODevice&) { return false; }
qint64 DonaPartSpool(QIODevice&, int, TCapcaleraPartSpool&) { return -1; }
// -1 cannot be mistaken for a part, since 0 would be a valid index.
int DonaIndexPartHTML(QIODevice&) { return -1; }
bool ExtreuAdjuntSpool(const QString&, const QString&, QString&) { return false; }
QString CarpetaAdjuntsUsuari() { return {}; }
QString ExtreuNomFitxerText(const QString&) { return {}; }
QString DonaDiaHoraReintent(int, const QDateTime&) { return {}; }
QString DataTallNetejaSpool(int, const QDate&) { return {}; }
void NetejaSpool(int, const QString&, const QDate&) {}
