#pragma once

#include <QString>

#include <optional>

// The password of a copy, held only while the copy needs it. Its own copy of
// the characters is wiped when it is replaced or forgotten, and while it holds
// one the process leaves no core dump that could show it.
class HeldPassword
{
public:
    HeldPassword() = default;
    ~HeldPassword();
    HeldPassword(const HeldPassword &) = delete;
    HeldPassword &operator=(const HeldPassword &) = delete;

    // Holds a copy of `password` of its own (ownCopy), which it hands out
    // shared only; an empty one forgets.
    HeldPassword &operator=(const QString &password);
    // Wipes the characters held, and every text that shares them, and lets
    // the process dump again as it could before.
    void forget();

    const QString &text() const { return m_text; }
    operator const QString &() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }

    // A text of the same characters that shares them with no other, so that
    // wiping it wipes them all; the password held is one.
    static QString ownCopy(const QString &text);
    // Overwrites the characters of `text`, and so of every text that shares
    // them, with zeros.
    static void wipe(const QString &text);

private:
    QString m_text;
    std::optional<bool> m_dumpableBefore; // set while a password is held
};
