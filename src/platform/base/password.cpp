/*
 * Hashes passwords with libsodium and checks them against stored values. The prefix
 * crypto_pwhash_STRPREFIX alone decides whether a stored value is treated as a hash or compared
 * directly as a password.
 */
#include "platform/base/password.h"

#include <QRegularExpression>

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace korvel {
namespace {

// Stops the build if libsodium's hash string could outgrow the declared width.
static_assert(password_hash_width >= crypto_pwhash_STRBYTES);

void start_sodium()
{
    // A repeated call returns 1, not an error, so each entry point can call this first.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot start");
}

} // namespace

QString hash_password(const QString& password)
{
    start_sodium();
    const QByteArray bytes = password.toUtf8();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), bytes.constData(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromUtf8(hash.data());
}

bool is_whole_hash(const QString& stored)
{
    // A plain password has no form to check, so it counts as whole.
    if (!stored.startsWith(crypto_pwhash_STRPREFIX))
        return true;
    // As `hash_password` writes it: the parameters, then 16 bytes of salt and 32 of hash in Base64.
    static const QRegularExpression form(QRegularExpression::anchoredPattern(
        R"(\$argon2id\$v=[0-9]+\$m=[0-9]+,t=[0-9]+,p=[0-9]+\$[A-Za-z0-9+/]{22}\$[A-Za-z0-9+/]{43})"));
    return form.match(stored).hasMatch();
}

bool verify_password(const QString& password, const QString& stored)
{
    if (!stored.startsWith(crypto_pwhash_STRPREFIX))
        return password == stored;
    start_sodium();
    const QByteArray bytes = password.toUtf8();
    // The salt and cost parameters are read from the stored string, so hashes made with other
    // settings still verify.
    return crypto_pwhash_str_verify(stored.toUtf8().constData(), bytes.constData(), bytes.size()) == 0;
}

} // namespace korvel
