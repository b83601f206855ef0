#pragma once

#include "platform/workbooks/biff.h"
#include "platform/workbooks/bytes.h"

#include <QString>

namespace korvel::biff {

/// Goes through the records of a stream. Long records go on in continuation records; the fields of the
/// current record are read as if they were one.
class Records {
public:
    explicit Records(QByteArrayView stream, qint64 offset = 0) : stream_(stream, offset) {}

    /// Moves to the next record, whatever is left of this one.
    Type next();

    /// What is left of the record, or of its current continuation. Numbers never straddle two of them.
    ByteReader& fields();

    /// A BIFF8 text, whose length in characters has just been read.
    QString unicode_text(int length);

private:
    void skip(qint64 count);
    void continue_record();

    ByteReader stream_;
    ByteReader fields_;
};

} // namespace korvel::biff
