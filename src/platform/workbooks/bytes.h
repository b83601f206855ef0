#pragma once

#include "platform/base/refusal.h"

#include <QByteArray>
#include <QtEndian>

#include <bit>

// The little-endian fields of which the binary workbook formats consist.
namespace korvel {

[[noreturn]] inline void refuse_damaged_workbook()
{
    throw Refusal("该Excel文件已经损坏，无法读取！");
}

/// Reads fields one after the other. Nothing is read from a file but through it, and it refuses to pass
/// the end of its bytes, so no offset or length in a file has to be trusted.
class ByteReader {
public:
    explicit ByteReader(QByteArrayView bytes = {}, qint64 offset = 0) : rest_(bytes) { skip(offset); }

    qsizetype remaining() const { return rest_.size(); }
    bool at_end() const { return rest_.isEmpty(); }

    QByteArrayView bytes(qint64 count)
    {
        if (count < 0 || count > rest_.size())
            refuse_damaged_workbook();
        const QByteArrayView taken = rest_.first(count);
        rest_ = rest_.sliced(count);
        return taken;
    }
    void skip(qint64 count) { bytes(count); }

    quint8 u8() { return field<quint8>(); }
    quint16 u16() { return field<quint16>(); }
    quint32 u32() { return field<quint32>(); }
    quint64 u64() { return field<quint64>(); }
    double f64() { return std::bit_cast<double>(u64()); }

private:
    template <class T>
    T field()
    {
        return qFromLittleEndian<T>(bytes(sizeof(T)).data());
    }

    QByteArrayView rest_;
};

class ByteWriter {
public:
    const QByteArray& written() const { return written_; }
    qsizetype size() const { return written_.size(); }

    ByteWriter& bytes(QByteArrayView more)
    {
        written_.append(more);
        return *this;
    }
    ByteWriter& zeros(qsizetype count) { return bytes(QByteArray(count, '\0')); }

    ByteWriter& u8(qint64 value) { return field<quint8>(value); }
    ByteWriter& u16(qint64 value) { return field<quint16>(value); }
    ByteWriter& u32(qint64 value) { return field<quint32>(value); }
    ByteWriter& f64(double value) { return field<quint64>(std::bit_cast<qint64>(value)); }

private:
    template <class T>
    ByteWriter& field(qint64 value)
    {
        const T stored = qToLittleEndian(static_cast<T>(value));
        return bytes({reinterpret_cast<const char*>(&stored), sizeof stored});
    }

    QByteArray written_;
};

} // namespace korvel
