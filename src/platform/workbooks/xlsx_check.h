#pragma once

#include <QByteArrayView>

namespace korvel {

/// Whether every part of a freshly written workbook reaches its closing tag. libxlsxwriter ignores failed
/// writes to its scratch files, so on a full disk it packs parts that are cut short and reports success.
bool is_complete_xlsx(QByteArrayView file);

} // namespace korvel
