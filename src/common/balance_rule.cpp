/*
 * Account names become Windows-1252 bytes without trailing blanks.
 */
#include "common/balance_rule.h"

#include "common/windows1252.h"

QByteArray kontoschlüssel(const QString& konto) { return ohneNachgestellteBlanks(cp1252::encode(konto)).toByteArray(); }
