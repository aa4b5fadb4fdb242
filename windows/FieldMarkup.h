#pragma once

#include <QList>
#include <QString>
#include <QTextCharFormat>

#include <optional>

// The bracket markup of the marked-up text field. A tag "[" letters, an
// optional "|" and parameter, "=" text "]" styles the text between "=" and
// "]"; everything else is plain text. The letters are tested as substrings
// (upper case), so several tags share one bracket ("[BI=x]" is bold italic):
//
//   URL|target  a link, blue and underlined (C, S and P then have no effect)
//   C|RRGGBB    colour        S|n   size        P|name  font
//   B  bold     U  underlined I  italic
//   H1 bold, 20; H2 grey, italic, 11; H3 underlined, bold, 14 (over B, C and S)
//   G, M, D     the paragraph of the tagged text left, centred, right
//
// URL, C, S and P act only with a parameter. A link target ends at the first
// "=", the tagged text at the first "]" after it; a "[" that opens no tag
// becomes part of the next tag's letters.
namespace FieldMarkup {

// One run of text in one style, in the order they make up the text.
struct MarkedRun
{
    QString text;
    QTextCharFormat format;
    // The target, when the run is a link.
    std::optional<QString> link;
    // The alignment the paragraph holding the run takes once the run is in it.
    std::optional<Qt::Alignment> alignment;
};

// The runs of `markup`: for each tag the plain text before it (even when
// empty) and the tagged text, then the plain rest (even when empty).
QList<MarkedRun> parse(const QString &markup);

} // namespace FieldMarkup
