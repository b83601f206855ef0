#pragma once

#include <QString>

namespace korvel {

/// Characters that a hash can take.
inline constexpr int password_hash_width = 128;

/// The salted Argon2id hash of the password, in its usual text form.
QString hash_password(const QString& password);

/// `stored` is a hash, or the plain password of older data.
bool verify_password(const QString& password, const QString& stored);
/// False for a hash that is not whole, as one that was cut short, which no password matches.
bool is_whole_hash(const QString& stored);

} // namespace korvel
