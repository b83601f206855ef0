#include "platform/base/refusal.h"
#include "platform/workbooks/compound_file.h"
#include "platform/workbooks/xls_reader.h"

namespace {

void read_or_refuse(QByteArrayView file)
{
    try {
        korvel::parse_xls(file);
    } catch (const korvel::Refusal&) { // the only way in which the reader may fail
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView input(data, static_cast<qsizetype>(size));
    read_or_refuse(input);
    // Once more as the bare stream of records, where a change of length does not break the container.
    read_or_refuse(korvel::compound_file("Workbook", input.toByteArray()));
    return 0;
}
