#include "FieldMarkup.h"

#include "Fonts.h"
#include "TextNumbers.h"

#include <QRegularExpression>

namespace FieldMarkup {

namespace {

// Every quantifier is lazy and "." takes line ends too. The groups: the plain
// text before the tag, the letters, "|" and the parameter (or nothing), the
// tagged text, and an empty group where the next search starts.
const QRegularExpression &tagExpression()
{
    static const QRegularExpression expression(
        QStringLiteral("(.*)\\[(.*)(|\\|.*)=(.*)\\](.*)"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::InvertedGreedinessOption);
    return expression;
}

// The value of the hexadecimal digits `text` starts with; 0 without any.
int leadingHex(QStringView text)
{
    int value = 0;
    for (const QChar c : text) {
        const int digit = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.unicode() - '0'
            : (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ? c.unicode() - 'a' + 10
            : (c >= QLatin1Char('A') && c <= QLatin1Char('F')) ? c.unicode() - 'A' + 10
                                                               : -1;
        if (digit < 0)
            break;
        value = value * 16 + digit;
    }
    return value;
}

// "RRGGBB"; each pair that cannot be read gives 0.
QColor colourOf(QStringView parameter)
{
    return QColor(leadingHex(parameter.mid(0, 2)), leadingHex(parameter.mid(2, 2)), leadingHex(parameter.mid(4, 2)));
}

// A size of 0 or less is the field's own size.
void setSize(QTextCharFormat &format, int size)
{
    if (size > 0)
        format.setProperty(QTextFormat::FontPixelSize, size);
    else
        format.clearProperty(QTextFormat::FontPixelSize);
}

MarkedRun tagged(const QString &letters, const QString &bar, const QString &text)
{
    MarkedRun run{text, {}, {}, {}};
    QTextCharFormat &format = run.format;
    const auto has = [&letters](const char *tag) { return letters.contains(QLatin1String(tag)); };

    if (!bar.isEmpty()) {
        const QString parameter = bar.mid(1);
        if (has("URL")) {
            format.setForeground(QColor(0, 0, 255));
            run.link = parameter;
        } else {
            if (has("C"))
                format.setForeground(colourOf(parameter));
            if (has("S"))
                setSize(format, leadingInteger(parameter));
            if (has("P"))
                format.setFontFamilies(QStringList{Fonts::named(parameter, 0).family()});
        }
    }
    format.setFontWeight(has("B") ? QFont::Bold : QFont::Normal);
    format.setFontUnderline(has("U"));
    format.setFontItalic(has("I"));
    if (has("H1")) {
        format.setFontWeight(QFont::Bold);
        setSize(format, 20);
    } else if (has("H2")) {
        format.setForeground(QColor(96, 96, 96));
        format.setFontItalic(true);
        setSize(format, 11);
    } else if (has("H3")) {
        format.setFontUnderline(true);
        format.setFontWeight(QFont::Bold);
        setSize(format, 14);
    }

    if (has("G"))
        run.alignment = Qt::AlignLeft;
    if (has("M"))
        run.alignment = Qt::AlignHCenter;
    if (has("D"))
        run.alignment = Qt::AlignRight;
    return run;
}

} // namespace

QList<MarkedRun> parse(const QString &markup)
{
    QList<MarkedRun> runs;
    qsizetype position = 0;
    for (;;) {
        const QRegularExpressionMatch match = tagExpression().match(markup, position);
        if (!match.hasMatch()) {
            runs.append({markup.mid(position), {}, {}, {}});
            return runs;
        }
        runs.append({match.captured(1), {}, {}, {}});
        runs.append(tagged(match.captured(2), match.captured(3), match.captured(4)));
        position = match.capturedStart(5);
    }
}

} // namespace FieldMarkup
