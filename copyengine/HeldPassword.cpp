#include "HeldPassword.h"

#include "ProcessDumps.h"

#include <string.h>

HeldPassword::~HeldPassword()
{
    forget();
}

HeldPassword &HeldPassword::operator=(const QString &password)
{
    // Copied first: `password` may share the characters that go.
    QString own = ownCopy(password);
    forget();
    if (own.isEmpty())
        return *this;
    m_dumpableBefore = ProcessDumps::isDumpable();
    ProcessDumps::setDumpable(false);
    m_text = std::move(own);
    return *this;
}

QString HeldPassword::ownCopy(const QString &text)
{
    return text.isEmpty() ? QString() : QString(text.constData(), text.size());
}

void HeldPassword::forget()
{
    wipe(m_text);
    m_text.clear();
    if (m_dumpableBefore)
        ProcessDumps::setDumpable(*m_dumpableBefore);
    m_dumpableBefore.reset();
}

void HeldPassword::wipe(const QString &text)
{
    // A text of no characters, or one the program holds as a constant, has
    // nothing to wipe.
    if (text.isEmpty() || !text.data_ptr()->isMutable())
        return;
    explicit_bzero(const_cast<QChar *>(text.constData()), size_t(text.size()) * sizeof(QChar));
}
