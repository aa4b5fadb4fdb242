#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>
#include <variant>

// The system scripts the program runs by number. Each is a function of its
// parameters giving a text; tests may install another script under a number.

// One parameter as a script receives it: an integer, or any other value as text.
using ScriptParameter = std::variant<qint32, QString>;
using SystemScript = std::function<QString(const QList<ScriptParameter> &)>;

namespace ScriptNumber {
constexpr int SystemVersion = 168;
constexpr int MainAddress = 169;
constexpr int ComputerName = 170;
constexpr int AllAddresses = 172;
constexpr int Notification = 173;
} // namespace ScriptNumber

// Turns a parameter list into script parameters: integers stay integers, every
// other value becomes its text (a Boolean "True" or "False").
QList<ScriptParameter> scriptParameters(const QVariantList &params);

// Runs script `number` with the parameters; an unknown number is a missing object.
QString runSystemScript(int number, const QVariantList &params);

// Replaces the script under `number` (an empty function restores the built-in one).
void installSystemScript(int number, SystemScript script);

// The system version: "10.5" on Linux.
QString sysvers(const QVariantList &params);
// The IPv4 address of the interface of the default route.
QString returnIP(const QVariantList &params);
// The mDNS host name, else the machine's host name, as UTF-8 text.
QString sysCompName(const QVariantList &params);
// Every IPv4 address of this computer, separated by CR.
QString listIPs(const QVariantList &params);
// Posts a desktop notification: name, application name, message.
void NotifGrowl(const QVariantList &params);
