/*
 * Keeps a table from script numbers to functions and runs whichever function is installed under a
 * number. The named calls at the end go through that same table, so a replacement script affects
 * them too. Parameters are converted to integers or text before a script sees them, and the table
 * lasts for the life of the process.
 */
#include "SystemScripts.h"

#include "ComputerName.h"
#include "Exceptions.h"
#include "NetworkAddresses.h"
#include "Notifier.h"

#include <QMap>

namespace {

QString parameterText(const QList<ScriptParameter> &params, int index)
{
    // A script may be called with fewer parameters than it reads: the absent ones count as empty
    // text.
    if (index >= params.size())
        return {};
    if (const auto *text = std::get_if<QString>(&params[index]))
        return *text;
    return QString::number(std::get<qint32>(params[index]));
}

QMap<int, SystemScript> builtInScripts()
{
    return {
        {ScriptNumber::SystemVersion,
         [](const QList<ScriptParameter> &) { return QStringLiteral("10.5"); }},
        {ScriptNumber::MainAddress,
         [](const QList<ScriptParameter> &) { return NetworkAddresses::mainAddress(); }},
        {ScriptNumber::ComputerName,
         [](const QList<ScriptParameter> &) { return ComputerName::current(); }},
        {ScriptNumber::AllAddresses,
         [](const QList<ScriptParameter> &) {
             return NetworkAddresses::allAddresses().join(QLatin1Char('\r'));
         }},
        {ScriptNumber::Notification,
         [](const QList<ScriptParameter> &params) {
             // The first parameter, at index 0, is not passed on: for ("a", "b", "c") the notifier
             // gets "b" and "c".
             Notifier::post(parameterText(params, 1), parameterText(params, 2));
             return QString();
         }},
    };
}

QMap<int, SystemScript> &scripts()
{
    // Built at the first call and returned by reference, so that later installations change this
    // one table.
    static QMap<int, SystemScript> installed = builtInScripts();
    return installed;
}

} // namespace

QList<ScriptParameter> scriptParameters(const QVariantList &params)
{
    QList<ScriptParameter> result;
    for (const QVariant &value : params) {
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            // These types all fit in 32 bits. Wider or unsigned 32-bit integers take the default
            // branch and become decimal text, so a qlonglong 5 arrives as "5".
            result.append(ScriptParameter(qint32(value.toInt())));
            break;
        case QMetaType::Bool:
            result.append(ScriptParameter(value.toBool() ? QStringLiteral("True")
                                                         : QStringLiteral("False")));
            break;
        default:
            result.append(ScriptParameter(value.toString()));
        }
    }
    return result;
}

QString runSystemScript(int number, const QVariantList &params)
{
    // A lookup with [] would insert an empty function for an unknown number; constFind leaves the
    // table as it is.
    const auto found = scripts().constFind(number);
    if (found == scripts().constEnd())
        throw NilObjectException("no such system script");
    return (*found)(scriptParameters(params));
}

void installSystemScript(int number, SystemScript script)
{
    // The built-in script comes from a newly built table, since the installed one may already have
    // lost it.
    if (script)
        scripts()[number] = std::move(script);
    else
        scripts()[number] = builtInScripts().value(number);
}

QString sysvers(const QVariantList &params)
{
    return runSystemScript(ScriptNumber::SystemVersion, params);
}

QString returnIP(const QVariantList &params)
{
    return runSystemScript(ScriptNumber::MainAddress, params);
}

QString sysCompName(const QVariantList &params)
{
    return runSystemScript(ScriptNumber::ComputerName, params);
}

QString listIPs(const QVariantList &params)
{
    return runSystemScript(ScriptNumber::AllAddresses, params);
}

void NotifGrowl(const QVariantList &params)
{
    runSystemScript(ScriptNumber::Notification, params);
}
