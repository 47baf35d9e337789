// The stored form of a user: name and rights enciphered with the user-table key in F1 and F3, the
// password only as a salted slow hash (Argon2id) of the whole password in F5, F2 left blank. Names
// and rights are 10 characters, filled with blanks. A record still in the older form (F5 empty, the
// enciphered password in F2) is checked through the cipher once and then stored in the new form.
#pragma once

#include <QString>
#include <cstdint>

// The key as delivered; the settings file may name another in [BENUTZER] SCHLUESSEL.
inline constexpr const char* kDefaultUserTableKey = "Qw7)4§mTzr";

// The user-table key: the settings file's entry, else the delivered one.
QString userTableKey();

// The text cut or filled with blanks to 10 characters.
QString tenCharacters(const QString& text);
// Enciphers (or, applied to a stored text, deciphers) the 10-character form of `text`.
QString scrambleUserText(const QString& text);

// The rights value as 10 decimal digits with leading zeros, and back (a text that is no number
// reads as 0).
QString rechteText(std::uint32_t rechte);
std::uint32_t rechteWert(const QString& text);

// The longest password the edits take; the whole of it counts.
inline constexpr int kMaxPasswordLength = 64;
// The longest user name: the name fields take no more.
inline constexpr int kMaxUserNameLength = 10;

// The stored form of the whole password; empty when hashing failed (out of memory).
QString hashPassword(const QString& password);

enum class PasswordCheck {
    Wrong,
    Right,
    RightButStale,  // matches a hash of its first 10 characters filled with blanks, as stored before
};
PasswordCheck checkPassword(const QString& stored, const QString& password);
// True when `password` is the one `stored` was made from (in either form).
bool passwordMatches(const QString& stored, const QString& password);

// What the user table knows of a name and password.
struct UserMatch {
    bool nameFound = false;     // a record holds the name
    bool matched = false;       // a record holds the name with that password
    QString storedName;         // as typed, of the last matching record
    std::uint32_t rechte = 0;   // of the last matching record
};
// Walks every user record; of several matching records the last one counts. A matching record
// whose password is stored in an older form (enciphered in F2, or hashed from its first 10
// characters) gets the hash of the whole password in F5 and a blank F2.
UserMatch findUser(const QString& name, const QString& password);
