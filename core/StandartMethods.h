#pragma once

#include <QByteArray>
#include <QString>

// Helpers shared by the whole program.
namespace StandartMethods {

// A saved folder reference as text: each byte's decimal value followed by one blank.
QString Code(const QByteArray &reference);
// The bytes that Code wrote; an empty reference for a text Code never writes.
QByteArray Decode(const QString &coded);

// The item that entry `index` of the copy's work list names below `base`, at
// the same relative place. The flag has no effect.
QString AddFinFile(const QString &base, qint32 index, bool unused);
// The item named by the last name of work-list entry `index`, directly in
// `base`. The flag has no effect.
QString AddFinFileLocal(const QString &base, qint32 index, bool unused);
// Flat lookup of `path` in `base` when `flat` is true, mirrored otherwise.
QString AddFinFileAutoSave(const QString &base, const QString &path, bool flat);

// Puts a stored selection back into the main window: ticks exactly the named
// applications (key names) and folders (display names), shows destination
// kind `index`, selects the row that `dests` names, then re-evaluates the
// copy buttons.
void LoadProfileInWindow(const QString &apps, const QString &folders, qint32 index, const QString &dests);

QString MakeBoolStr(bool value);
// True for "True" in any letter case, false for every other text.
bool MakeStrBool(const QString &text);

} // namespace StandartMethods
